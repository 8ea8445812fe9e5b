#!/usr/bin/env python3
"""Writes symparse_cases.tsv: hand-written expression texts, the text after
the reader's rewrites (done here with Python's re, whose semantics the
reader follows), and what reading should give.

The expected value comes from Python itself: the rewritten text is parsed by
ast in eval mode, so its tokenizer and grammar decide what is readable, and
the tree is evaluated with sympy's automatically evaluating constructors
(floats enter as the fraction of their shortest decimal text). The printed
form is sympy's str(). Run: python3 gen_symparse_cases.py > symparse_cases.tsv

Columns: input, rewritten, outcome. The outcome is "ok <str(expr)>",
"syntax" (Python cannot parse the rewritten text), or "refused" (it parses,
but is no expression of numbers, x, y, z, t, pi, e, + - * / **, unary signs
and calls of the known functions). Texts are escaped: \\ \t \n \r.
"""
import ast
import re
import sys

import sympy

FUNCS = ["arcsin", "arccos", "arctan", "sinh", "cosh", "tanh", "asin", "acos", "atan",
         "sqrt", "sin", "cos", "tan", "sec", "csc", "cot", "exp", "log", "ln"]
FUNC_OF = {
    "arcsin": sympy.asin, "arccos": sympy.acos, "arctan": sympy.atan, "asin": sympy.asin,
    "acos": sympy.acos, "atan": sympy.atan, "sinh": sympy.sinh, "cosh": sympy.cosh,
    "tanh": sympy.tanh, "sqrt": sympy.sqrt, "sin": sympy.sin, "cos": sympy.cos,
    "tan": sympy.tan, "sec": sympy.sec, "csc": sympy.csc, "cot": sympy.cot,
    "exp": sympy.exp, "log": sympy.log, "ln": sympy.log,
}
NAMES = {"pi": sympy.pi, "e": sympy.E, **{n: sympy.Symbol(n) for n in "xyzt"}}

CHARS = [("^", "**"), ("\u2212", "-"), ("\u00b7", "*"), ("\u00d7", "*"), ("\u03c0", "pi"),
         ("\u00b2", "**2"), ("\u00b3", "**3"), ("\u03b8", "theta"),
         ("{", "("), ("}", ")"), ("[", "("), ("]", ")")]


def rewrite(text):
    for a, b in CHARS:
        text = text.replace(a, b)
    names = sorted(FUNCS, key=len, reverse=True)
    pat = re.compile(r"\b({})\s*\*\*\s*(\d+)\s*\(".format("|".join(names)))
    for _ in range(4):
        m = pat.search(text)
        if not m:
            break
        open_ = m.end() - 1
        depth, close = 0, None
        for i in range(open_, len(text)):
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            if depth == 0:
                close = i
                break
        if close is None:
            break
        text = "{}({}{})**{}{}".format(text[:m.start()], m.group(1), text[open_:close + 1],
                                        m.group(2), text[close + 1:])

    def run(m):
        r = m.group(0)
        mark = "*" if text[m.end():m.end() + 1] == "(" else ""
        if r in ("e", "x", "y", "z", "t", "pi"):
            return r + mark
        if r in FUNCS:
            return r
        if all(c in "xyzte" for c in r):
            return "*".join(r) + mark
        return r

    text = re.sub(r"[A-Za-z_]+", run, text)
    text = re.sub(r"(\d)\s*(?![eE][-+]?\d)([A-Za-z(])", r"\1*\2", text)
    text = re.sub(r"\)\s*([A-Za-z0-9(])", r")*\1", text)
    return text


class Refused(Exception):
    pass


def ev(node):
    if isinstance(node, ast.Expression):
        return ev(node.body)
    if isinstance(node, ast.Constant) and type(node.value) is int:
        return sympy.Integer(node.value)
    if isinstance(node, ast.Constant) and type(node.value) is float:
        if node.value != node.value or node.value in (float("inf"), float("-inf")):
            raise Refused
        return sympy.Rational(repr(node.value))
    if isinstance(node, ast.Name):
        if node.id not in NAMES:
            raise Refused
        return NAMES[node.id]
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.UAdd)):
        v = ev(node.operand)
        return -v if isinstance(node.op, ast.USub) else v
    if isinstance(node, ast.BinOp) and isinstance(node.op, (ast.Add, ast.Sub, ast.Mult, ast.Div, ast.Pow)):
        a, b = ev(node.left), ev(node.right)
        if isinstance(node.op, ast.Add):
            return a + b
        if isinstance(node.op, ast.Sub):
            return a - b
        if isinstance(node.op, ast.Mult):
            return a * b
        if isinstance(node.op, ast.Div):
            if b == 0:
                raise Refused
            return a / b
        if b.is_number and not b.free_symbols and abs(float(b)) > 64:
            raise Refused
        return a ** b
    if (isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in FUNC_OF
            and len(node.args) == 1 and not node.keywords
            and not isinstance(node.args[0], ast.Starred)):
        return FUNC_OF[node.func.id](ev(node.args[0]))
    raise Refused


CASES = [
    # plain arithmetic and canonical forms
    "x", "  x  ", "x+1", "1+x", "x-y", "x - y - z", "2*x + 3*x", "x*y*z", "z*y*x",
    "x/y", "1/x", "x**2", "x**-1", "-x", "+x", "--x", "2*-x", "x--y", "-x**2",
    "x**y**z", "(x+1)**2", "2**10", "2**64", "2**-3", "(-2)**3", "4**(1/2)",
    "0.1+0.2", "1.5e3", "15e2", ".5", "5.", "1e-5", "1_000", "1_e5", "00",
    "123456789012345678901234567890", "3/4 + 1/4", "x/2", "x/x", "x - x",
    "pi", "e", "2pi", "e^x", "e**(-t)", "x*x", "x*x**2", "sqrt(4)", "sqrt(8)",
    "sqrt(x)", "sqrt(2)*sqrt(2)", "1/sqrt(2)",
    # typographic characters and brackets
    "x^2", "x\u00b2", "x\u00b3", "2\u03c0", "2\u00b7x", "3\u00d7x", "x\u22121",
    "[x+1]*{2}", "{x}^{2}", "[x+1][x-1]",
    # implicit multiplication
    "2x", "2 x", "xy", "xyz", "tx", "ex", "2(x+1)", "2 (x+1)", "(x+1)(x-1)",
    "(x+1) (x-1)", "x(x+1)", "(x+1)2", "(x+1) 2", "(x+1)x", "2e", "3e-2x", "1e5",
    "2.5E-3", "2x^2 + 3x + 1", "x2", "2xy", "3xy^2",
    # functions
    "sin(x)", "cos(x)", "tan(x)", "sec(x)", "csc(x)", "cot(x)", "asin(x)",
    "arcsin(x)", "acos(x)", "arccos(x)", "atan(x)", "arctan(x)", "sinh(x)",
    "cosh(x)", "tanh(x)", "exp(x)", "log(x)", "ln(x)", "exp(0)", "log(1)",
    "sin(0)", "cos(0)", "sin(pi)", "cos(pi)", "sin(-x)", "cos(-x)", "exp(x)*exp(y)",
    "log(e)", "sin^2(x)", "sin**2 (x)", "sin^2(x)+cos^2(x)", "2+sin^2(x)",
    "sin^2(t)\u00b7e^(-t)", "2x^2 + 3sin(x)", "3sin(x)", "arcsin^2(x)", "sinh^3(x)",
    "sin(x)cos(x)", "sin(x)^2", "exp(-x^2/2)", "x sin(x)", "ln(x)/x",
    "sin^2(x)+sin^2(y)+sin^2(z)+sin^2(t)+sin^2(x+1)",
    # refused by Python's grammar
    "x +", "sin x", "x y", "(x", "x)", "0123", "1__0", "1e", "1e+", "1.2.3", "x $ y",
    "x ! y", "x ?", "'abc", "lambda", "x if y", "not", "x not y", "f(x=1, y)",
    "f(**x, y)", "x.if", "await x", "\u03c0x", "x\n+1", "x\r\n+1",
    # readable, but without a meaning here
    "\u03b8", "theta", "w+1", "E", "X", "x1", "sin", "2sin^2(x)", "log(x, 2)",
    "sin(x, y)", "f(x)", "Abs(x)", "exp(x=1)", "x < 1", "x if y else z",
    "lambda t: t", "not x", "x and y", "x // y", "x % y", "x @ y", "x | y",
    "x & y", "x << y", "~x", "x.y", "f(*x)", "f(x for x in y)", "'abc'", "True",
    "None", "...", "(x,)", "x, y", "()", "1.j", "2j", "0x1f", "1e400", "1/0",
    "1/(2-2)", "x**65", "2**65", "x**64.5", "2**7**3", "0**-1", "x/0",
    "(x**2)**40", "x**y", "x := 1", "*x", "g(x, k=1)",
    # layout
    "x # note", "(x\n+1)", "(x # note\n +1)", "x \\\n+ 1", "x \\\r\n+ 1", "x\n# only a note\n",
    "\t x \t",
]


def escape(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def main():
    out = sys.stdout
    out.write("# input\trewritten\toutcome (made by gen_symparse_cases.py)\n")
    for text in CASES:
        rewritten = rewrite(text.strip())
        try:
            tree = ast.parse(rewritten, mode="eval")
        except SyntaxError:
            outcome = "syntax"
        else:
            try:
                outcome = "ok " + str(ev(tree))
            except Refused:
                outcome = "refused"
        out.write("{}\t{}\t{}\n".format(escape(text), escape(rewritten), outcome))


if __name__ == "__main__":
    main()
