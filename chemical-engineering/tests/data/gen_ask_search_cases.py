#!/usr/bin/env python3
"""Expected capability-search results on the model data, written as
ask_search_cases.json (a list of {"query", "limit", "result"}).

An independent reading of the search rules: tokeniser, word normalisation,
reader index (term weights in single precision), query expansion, ranking
with the name bonus, the search's own bonuses, rounding and snippets.
Single-precision arithmetic is emulated by rounding every result to the
nearest float32 (exact for one +, -, * or / of float32 operands).

usage: gen_ask_search_cases.py <model_data.json> <output.json>
The model data is the assembled document the build writes to
<build>/chemical-engineering/generated/model_data.json.
"""
import json
import math
import struct
import sys
import unicodedata


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


WHITE = set("\t\n\x0b\x0c\r \x85\xa0\u1680\u2028\u2029\u202f\u205f\u3000") | {chr(c) for c in range(0x2000, 0x200B)}


def is_digit(c):
    return "0" <= c <= "9"


def is_alpha(c):
    return c.isalpha()


def is_alnum(c):
    return is_alpha(c) or is_digit(c) or unicodedata.category(c) in ("Nd", "Nl", "No")


REPLACE = {"\u2212": "-", "\u2013": "-", "\u2014": "-", "\u2018": "'", "\u2019": "'", "\u201c": '"', "\u201d": '"',
           "\xa0": " ", "\xb7": "*", "\xd7": "*", "\u22c5": "*", "\u2264": "<=", "\u2265": ">="}


def decimal_ok(s):
    import re
    return re.fullmatch(r"[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?", s) is not None


def tokenize(text):
    c = "".join(REPLACE.get(ch, ch) for ch in text[:2000])
    n, k, toks = len(c), 0, []

    def push(kind, a, b, sb):
        t = c[a:b]
        toks.append({"kind": kind, "text": t, "lower": t.lower(), "sb": sb})

    while len(toks) < 400 and k < n:
        if c[k] in WHITE:
            k += 1
            continue
        sb = k == 0 or c[k - 1] in WHITE
        if c[k] == "(" and k + 1 < n:
            e = k + 1
            while e < n and c[e] not in "()":
                e += 1
            if e < n and c[e] == ")":
                pieces = [p.strip("".join(WHITE)) for p in c[k + 1:e].split(",")]
                if 2 <= len(pieces) <= 2000 and all(
                        p and any(is_digit(x) for x in p) and all(is_digit(x) or x in "+-.eE" for x in p)
                        and decimal_ok(p) for p in pieces):
                    t = "(" + ", ".join(pieces) + ")"
                    toks.append({"kind": "L", "text": t, "lower": t, "sb": sb})
                    k = e + 1
                    continue
        if c[k] == "[":
            depth, e, done = 0, k, False
            while e < n and e - k < 4001:
                if c[e] == "[":
                    depth += 1
                elif c[e] == "]":
                    depth = max(depth - 1, 0)
                    if depth == 0:
                        push("L", k, e + 1, sb)
                        k = e + 1
                        done = True
                        break
                e += 1
            if not done:
                push("P", k, k + 1, sb)
                k += 1
            continue
        ch = c[k]
        sign = (ch in "+-" and k + 1 < n and (is_digit(c[k + 1]) or (c[k + 1] == "." and k + 2 < n and is_digit(c[k + 2])))
                and (k == 0 or c[k - 1] in WHITE or c[k - 1] in "([{,=:;<>"))
        if sign or is_digit(ch) or (ch == "." and k + 1 < n and is_digit(c[k + 1])):
            p = k + 1 if sign else k
            while p < n and is_digit(c[p]):
                p += 1
            if p + 1 < n and c[p] == "." and is_digit(c[p + 1]):
                p += 1
                while p < n and is_digit(c[p]):
                    p += 1
            if p < n and c[p] in "eE":
                q = p + 1
                if q < n and c[q] in "+-":
                    q += 1
                if q < n and is_digit(c[q]):
                    while q < n and is_digit(c[q]):
                        q += 1
                    if not (q < n and is_alpha(c[q])):
                        p = q
            push("N", k, p, sb)
            k = p
            continue
        if is_alpha(ch) or ch == "_":
            p = k + 1
            while p < n:
                if is_alnum(c[p]) or c[p] == "_":
                    p += 1
                elif c[p] in "-'" and p + 1 < n and is_alpha(c[p + 1]):
                    p += 2
                else:
                    break
            push("W", k, p, sb)
            k = p
            continue
        push("P", k, k + 1, sb)
        k += 1
    return toks


STOP = ("a an the of in on at to for and or is are was were be been by with from as that this these those it its "
        "what which who whom find compute calculate determine given give using use how does do if when where there "
        "then than into per has have had will would can could should must we you your our i me my they their he she "
        "his her them so such each any all some about after before over under between through during out up down off "
        "not no only also very just please evaluate obtain get whats what's let suppose assume consider value result "
        "answer").split()
assert len(STOP) == 110
STOP = set(STOP)
GREEK = {"\u03c3": "sigma", "\u03bc": "mu", "\xb5": "mu", "\u03bb": "lambda", "\u03b1": "alpha", "\u03b2": "beta",
         "\u03c1": "rho", "\u03b8": "theta", "\u03c9": "omega", "\u03b4": "delta", "\u0394": "delta", "\u03c0": "pi"}


def normalize(w):
    if w in GREEK:
        w = GREEK[w]
    if w == "times" or len(w) < 4:
        return w
    if len(w) > 4 and w.endswith("ies"):
        return w[:-3] + "y"
    if w.endswith("s") and not w.endswith(("ss", "us", "is")):
        return w[:-1]
    return w


def word_set(text):
    out = []
    for t in tokenize(text):
        if t["kind"] != "W":
            continue
        w = t["lower"].replace("'", "")
        nw = normalize(w)
        if w not in STOP and nw not in STOP:
            out.append(nw)
        if "-" in w:
            for piece in w.split("-"):
                if piece and piece not in STOP:
                    out.append(normalize(piece))
    return out


def build_index(model):
    docs = []
    for p in model["procedures"]:
        topic = p.get("topic", "")
        groups = [(4.0, [p["name"]]), (3.5, [p["key"].replace("_", " ")]), (3.0, p.get("keywords", [])),
                  (2.0, [topic.replace("_", " ")]),
                  (1.5, [i["meaning"] for i in p["inputs"]] + [o["meaning"] for o in p["outputs"]]),
                  (1.0, p.get("templates", []) + p.get("questions", [])), (0.7, [p["method"]])]
        bag = [(f32(w), {x for t in texts for x in word_set(t)}) for w, texts in groups]
        docs.append({"key": p["key"], "name": p["name"], "topic": topic.replace("_", " ") if topic else "other",
                     "bag": bag, "texts": p.get("templates", []) + p.get("questions", []) + [p["method"]],
                     "summary": p["method"], "kind": "procedure"})
    df = {}
    for d in docs:
        for w in set().union(*[s for _, s in d["bag"]]):
            df[w] = df.get(w, 0) + 1
    n = f32(max(len(docs), 1))
    weights = {w: f32(math.log(f32(f32(n / f32(c)) + 1.0))) for w, c in df.items()}
    terms = sorted(weights, key=lambda t: t.encode())
    for d in docs:
        words = sorted(set(word_set(d["name"])), key=lambda t: t.encode())
        total = f32(0.0)
        for w in words:
            total = f32(total + weights.get(w, 0.0))
        d["name_words"], d["name_weight"] = words, total
    return docs, terms, weights


def lev(a, b, k):
    row = list(range(len(b) + 1))
    for i in range(1, len(a) + 1):
        new = [i]
        for j in range(1, len(b) + 1):
            new.append(min(row[j] + 1, new[j - 1] + 1, row[j - 1] + (a[i - 1] != b[j - 1])))
        if min(new) > k:
            return None
        row = new
    return row[-1] if row[-1] <= k else None


def expand(terms, word, prefix):
    c = len(word)
    k = 1 if c <= 6 else 2
    out = []
    for t in terms:
        if t == word:
            out.append((t, f32(1.0)))
        elif (c >= 3 or (c == 2 and prefix)) and len(t.encode()) > len(word.encode()) and t.encode().startswith(word.encode()):
            out.append((t, f32(0.85 if prefix else 0.7)))
        elif c >= 4:
            a, b = word[:40], t[:40]
            if abs(len(a) - len(b)) > k:
                continue
            d = lev(a, b, k)
            if d is not None:
                out.append((t, f32(0.65 if d <= 1 else 0.5)))
    out.sort(key=lambda x: (-x[1], x[0].encode()))
    return out[:40]


def rank(docs, weights, query):
    ranked = []
    for i, d in enumerate(docs):
        score = f32(0.0)
        for lst in query:
            best = f32(0.0)
            for term, factor in lst:
                for fw, fs in d["bag"]:
                    if fs and term in fs:
                        best = max(best, f32(f32(fw * factor) * weights.get(term, 0.0)))
            score = f32(score + best)
        if score > 0:
            ranked.append([i, score])
    exact = {t for lst in query for t, f in lst if f >= 1.0}
    for r in ranked:
        d = docs[r[0]]
        if d["name_weight"] > 0:
            s = f32(0.0)
            for w in d["name_words"]:
                if w in exact:
                    s = f32(s + weights.get(w, 0.0))
            r[1] = f32(r[1] + f32(f32(4.0 * s) / d["name_weight"]))
    ranked.sort(key=lambda r: (-r[1], docs[r[0]]["key"].encode()))
    return ranked


def search(index, text, limit):
    docs, terms, weights = index
    q = text[:200]
    typing = q == "" or q[-1] not in WHITE
    words = [t["lower"].replace("'", "") for t in tokenize(q) if t["kind"] == "W"][:12]
    query = []
    for i, w in enumerate(words):
        typed = typing and i == len(words) - 1
        if w in STOP and not typed:
            continue
        query.append(expand(terms, normalize(w), typed))
        if "-" in w:
            for piece in w.split("-"):
                if len(piece.encode()) >= 2:
                    query.append(expand(terms, normalize(piece), False))
    T = q.strip("".join(WHITE)).lower()
    ranked = rank(docs, weights, query)
    if not ranked or limit == 0:
        return []
    for r in ranked:
        d = docs[r[0]]
        if d["name_words"]:
            b = f32(0.0)
            for w in d["name_words"]:
                best = f32(0.0)
                for lst in query:
                    for t, f in lst:
                        if t == w:
                            best = max(best, f)
                b = f32(b + best)
            r[1] = f32(r[1] + f32(f32(3.0 * b) / f32(len(d["name_words"]))))
        if T:
            if d["key"].lower() == T.replace(" ", "_"):
                r[1] = f32(r[1] + 10.0)
            elif len(T) >= 3 and T in d["name"].lower():
                r[1] = f32(r[1] + 3.0)
    ranked.sort(key=lambda r: (-r[1], docs[r[0]]["key"].encode()))
    ranked = ranked[:limit]
    C = {t for lst in query for t, _ in lst}
    hits = []
    for i, s in ranked:
        d = docs[i]
        source = d["summary"]
        for t in d["texts"]:
            if any(w in C for w in word_set(t)):
                source = t
                break
        snippet = source[:160] + ("\u2026" if len(source) > 160 else "")
        scaled = abs(s) * 1000.0
        whole = math.floor(scaled)
        if scaled - whole >= 0.5:  # halves away from zero
            whole += 1
        score = math.copysign(whole / 1000.0, s)
        hits.append({"key": d["key"], "name": d["name"], "kind": d["kind"], "topic": d["topic"],
                     "score": score, "snippet": snippet})
    return hits


QUERIES = [
    ("energy", 1), ("energy", 60), ("flame temp", 20), ("vapour-liquid equilibrium", 20),
    ("raoult bubble pressure ", 20), ("the", 6), ("the ", 6), ("ab", 10), ("ab ", 10),
    ("chemeng absorber transfer units", 6), ("Packed absorber", 6), ("presure drop in packed bed", 10),
    ("cstr volume second order", 10), ("Adiabatic flame temperature: fuel = CH4, excess_air = 0.2, T_in = 310.0 K", 20),
    ("values", 5), ("n-the", 5), ("x-ray distillation", 5),
    ("one two three four five six seven eight nine ten eleven twelve distillation", 5),
    ("one two three four five six seven eight nine ten eleven distillation", 5),
    ("Wilson", 60), ("decline curve", 6), ("\u0394H reaction", 6), ("minimum reflux Underwood", 60),
    ("", 5), ("   ", 5), ("zzzzqqq", 5),
]


def main():
    model = json.load(open(sys.argv[1], encoding="utf-8"))
    index = build_index(model)
    cases = [{"query": q, "limit": limit, "result": search(index, q, limit)} for q, limit in QUERIES]
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(cases, out, indent=1, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    main()
