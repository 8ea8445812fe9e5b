#!/usr/bin/env python3
"""Exact values of expression trees for the error-bound tests.

Each row is a tree in its JSON form, the variable values (JSON object of
doubles) and the exact value of the tree at those values, computed with
mpmath at 300 bits from the same double constants and inputs; the only
rounding left is the final one to a double. The test checks that the
computed value lies within its error bound of this exact value.
Rows: tree_json <TAB> vars_json <TAB> exact_re <TAB> exact_im.

Run: python3 gen_expr_bounds.py > expr_bounds.tsv
"""
import json

import mpmath

mpmath.mp.prec = 300

X = {"s": "x"}
Y = {"s": "y"}


def n(v):
    return {"n": v}


def f(name, *args):
    return {"f": name, "a": list(args)}


def add(*t):
    return {"+": list(t)}


def mul(*t):
    return {"*": list(t)}


def pw(b, e):
    return {"^": [b, e]}


def neg(t):
    return mul(n(-1), t)


# (tree, list of variable maps)
CASES = [
    (add(X, neg(Y)), [{"x": 1.0, "y": 1 - 1e-15}, {"x": 3.1, "y": 3.0999999}, {"x": 1e10, "y": -2.5}]),
    (add(*[mul(n(k + 0.1), pw(X, n(k))) for k in range(8)]), [{"x": 0.7}, {"x": -1.3}, {"x": 9.5}]),
    (mul(X, Y, n(0.1), {"q": [1, 3]}), [{"x": 1e100, "y": 3e-90}, {"x": -7.0, "y": 0.3}]),
    (mul(add(X, n(-1)), add(X, n(1))), [{"x": 1.0000001}, {"x": 0.99999999}, {"x": 1e8}]),
    (pw(X, Y), [{"x": 2.0, "y": 0.5}, {"x": 10.0, "y": 300.0}, {"x": 0.3, "y": -40.5}, {"x": -2.0, "y": 3.0}]),
    (pw(add(X, n(-1)), n(-2)), [{"x": 1.001}, {"x": 5.0}]),
    (pw(X, {"q": [1, 3]}), [{"x": 27.0}, {"x": 2.0}, {"x": -8.0}]),
    (f("exp", X), [{"x": -700.0}, {"x": 0.001}, {"x": 12.5}, {"x": 700.0}]),
    (f("expm1", X), [{"x": 1e-10}, {"x": -0.3}, {"x": 30.0}]),
    (f("log", X), [{"x": 1.0000000001}, {"x": 1e-300}, {"x": 12345.0}, {"x": -2.0}]),
    (f("log", pw(X, Y)), [{"x": 10.0, "y": 400.0}, {"x": 0.5, "y": 3.0}]),
    (f("log1p", X), [{"x": 1e-12}, {"x": -0.9}, {"x": 7.0}]),
    (f("sin", X), [{"x": 3.0}, {"x": 1e5}, {"x": -0.001}]),
    (f("cos", X), [{"x": 1.5}, {"x": 100.0}]),
    (f("tan", X), [{"x": 1.5}, {"x": -0.4}, {"x": 1.57}]),
    (f("asin", X), [{"x": 0.5}, {"x": 0.999999}, {"x": -0.1}]),
    (f("acos", X), [{"x": 0.5}, {"x": -0.9999}]),
    (f("atan", X), [{"x": 0.5}, {"x": 1e6}]),
    (f("sinh", X), [{"x": 0.001}, {"x": -20.0}]),
    (f("cosh", X), [{"x": 3.0}, {"x": -50.0}]),
    (f("tanh", X), [{"x": 0.2}, {"x": 5.0}]),
    (f("Abs", add(X, {"c": [0, 1]})), [{"x": 3.0}, {"x": -1e-9}]),
    (f("LambertW", X), [{"x": 1.0}, {"x": -0.3}, {"x": 1e20}]),
    (f("LambertW", X, n(-1)), [{"x": -0.3}, {"x": -1e-5}]),
    (f("exp", mul(n(-1), pw(X, n(2)))), [{"x": 0.5}, {"x": 20.0}]),
    (f("log", add(n(1), f("exp", X))), [{"x": -30.0}, {"x": 2.0}, {"x": 40.0}]),
    (mul(add(n(1), neg(f("cos", X))), pw(X, n(-2))), [{"x": 1e-3}, {"x": 0.5}]),
    (f("exp", mul({"c": [0, 1]}, X)), [{"x": 1.0}, {"x": 2.5}]),
    (mul({"c": [1.5, -2]}, add(X, {"c": [0, 3]})), [{"x": 0.25}]),
    (f("sin", add(X, {"c": [0.5, 0.5]})), [{"x": 1.0}]),
    (pw(add(pw(X, n(2)), n(1)), {"q": [1, 2]}), [{"x": 3.0}, {"x": 1e-8}]),
]


def ev(t, env):
    if "n" in t:
        return mpmath.mpf(t["n"])
    if "q" in t:
        return mpmath.mpf(t["q"][0]) / mpmath.mpf(t["q"][1])
    if "c" in t:
        return mpmath.mpc(t["c"][0], t["c"][1])
    if "s" in t:
        return mpmath.mpf(env[t["s"]])
    if "+" in t:
        return mpmath.fsum(ev(s, env) for s in t["+"])
    if "*" in t:
        p = mpmath.mpf(1)
        for s in t["*"]:
            p *= ev(s, env)
        return p
    if "^" in t:
        b, e = ev(t["^"][-2], env), ev(t["^"][-1], env)
        if mpmath.im(b) == 0 and mpmath.im(e) == 0 and (b > 0 or e == int(e)):
            return mpmath.mpf(b) ** mpmath.mpf(e)
        return mpmath.power(mpmath.mpc(b), e)
    name = t["f"]
    z = ev(t["a"][0], env)
    if name in ("sinh", "cosh", "tanh"):
        return getattr(mpmath, name)(mpmath.re(z))
    if name == "Abs":
        return abs(z)
    if name == "LambertW":
        branch = int(t["a"][1]["n"]) if len(t["a"]) > 1 else 0
        return mpmath.lambertw(mpmath.re(z), branch)
    if name == "log" and (mpmath.im(z) != 0 or z < 0):
        return mpmath.log(mpmath.mpc(z))
    return getattr(mpmath, name)(z)


def main():
    print("# tree\tvars\texact_re\texact_im")
    for tree, points in CASES:
        for env in points:
            v = mpmath.mpc(ev(tree, env))
            print(f"{json.dumps(tree)}\t{json.dumps(env)}\t{float(v.real)!r}\t{float(v.imag)!r}")


if __name__ == "__main__":
    main()
