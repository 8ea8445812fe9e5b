"""Each capability's worked example through the engine against CPython.

The engine side is capability_requests_bench (Google Benchmark): one whole
request through engine::solve_text, JSON text in and answer text out. The
CPython side is the plain function of the same computation: the one that
generated the capability's test cases (chemical-engineering/tests/data/gen_*),
or for the energy and material balances, whose tests were written by hand,
the one in bench/*_peers.py. By default it is called with the body's own
arguments (SI floats, lists, choice words) prepared beforehand: no parsing,
no units, no answer. Both run in the same invocation; the ratio is CPython
time over engine time, so above 1 means the engine is faster.

Before it is timed, each peer's result is compared with the outputs the body
gave for the same arguments; a peer that computes something else is listed
as differing and left out of the figures.

The benchmark also times the dispatcher alone on the same arguments (both
runs of the body and the self-check, with no request text, units or
answer), and the script prints that ratio too: it is how far ahead of
CPython a request could come if everything around the dispatch cost nothing.

Each capability's two sides are timed in turns, three rounds of each, and
each side's figure is the fastest of all its repetitions: on a shared
machine the load changes from one second to the next, and a slow spell
then slows one round rather than one side.

    python3 chemical-engineering/bench/compare_cpython.py [--same-work] [build dir]

Capabilities whose computation has no CPython peer are listed as such.

With --same-work the CPython side does the work of the engine's request
around the same peer: it reads the worked example's request text (the bytes
the benchmark sends), reads each input (a number with its unit converted to
SI, a list or matrix written as text, a choice word, a whole number), runs
the peer on arguments built from the values read and again on arguments
built anew from them, takes the self-check's residual over the outputs,
rounds the outputs to 12 significant digits (a peer that rounds its own
outputs is not rounded twice) and writes the answer text, member by member
as the engine writes it. The unit table (each kind's SI unit, and the
factor the engine's own reading gave any other unit of the worked examples)
and everything else that does not depend on the request is made before
the timing, as the engine loads its package before its own. Each peer's
answer is checked to be solved with the body's outputs before it is timed;
the summary gives the ratio to the engine's whole request, its median, its
slowest and how many lie below 2 and below 5.
"""
import ast
import functools
import inspect
import json
import math
import os
import statistics
import subprocess
import sys
import timeit

import energy_balances_peers
import material_balances_peers

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data")

# Capabilities with loops, root finders or grids.
LOOP_HEAVY = {
    "pi_loop_margins", "first_order_step_fit", "ziegler_nichols_tuning", "raoult_bubble_temperature",
    "raoult_dew_temperature", "rachford_rice_flash", "mccabe_thiele_stages", "multicomponent_underwood",
}


# The balance capabilities, whose peers live beside this script.
BALANCES = {
    "sensible_heat_cp_polynomial", "reaction_enthalpy_at_temperature", "adiabatic_reactor_temperature",
    "batch_heating_time", "batch_heating_temperature", "batch_coil_cooling", "adiabatic_flame_temperature",
    "unsteady_mixing_tank", "variable_volume_tank", "recycle_purge", "binary_separator_balance", "blending_flows",
    "mass_to_mole_fractions", "combustion_flue_gas",
}


def load_definitions(path):
    """The functions and constants of a generator, without running its main
    part (some write their tables at module level)."""
    tree = ast.parse(open(path).read(), path)
    kept = [node for node in tree.body
            if isinstance(node, (ast.Import, ast.ImportFrom, ast.FunctionDef, ast.ClassDef, ast.Assign))]
    module = ast.Module(body=kept, type_ignores=[])
    namespace = {"__name__": "peer_" + os.path.basename(path)[:-3], "__file__": path}
    exec(compile(module, path, "exec"), namespace)
    return namespace


def peers():
    g = {name: load_definitions(os.path.join(DATA, name + ".py")) for name in (
        "gen_process_control_cases", "gen_property_estimation_cases", "gen_reactor_design_1_cases",
        "gen_reactor_design_2_cases", "gen_reservoir_cases", "gen_staged_contacting_cases",
        "gen_transport_cases", "phase_equilibrium_gen")}
    pc, pe, r1, r2 = (g["gen_process_control_cases"], g["gen_property_estimation_cases"],
                      g["gen_reactor_design_1_cases"], g["gen_reactor_design_2_cases"])
    rs, sc, tr, ph = (g["gen_reservoir_cases"], g["gen_staged_contacting_cases"], g["gen_transport_cases"],
                      g["phase_equilibrium_gen"])
    table = {
        "ziegler_nichols_tuning": pc["ziegler_nichols"], "lag_frequency_response": pc["lag_frequency"],
        "fopdt_step_response": pc["fopdt"], "pi_loop_margins": pc["pi_margins"],
        "pid_controller_output": pc["pid"], "p_control_offset": pc["p_offset"],
        "first_order_step_fit": pc["step_fit"], "closed_loop_stability": pc["closed_loop"],
        "peng_robinson": lambda *a: pe["cubic_eos"]("PR", *a), "srk": lambda *a: pe["cubic_eos"]("SRK", *a),
        "virial_compressibility": pe["virial"], "rackett_liquid_volume": pe["rackett"],
        "watson_heat_of_vaporization": pe["watson"], "riedel_heat_of_vaporization": pe["riedel"],
        "pitzer_heat_of_vaporization": pe["pitzer"], "lee_kesler_vapour_pressure": pe["lee_kesler"],
        "exponential_decline": rs["exponential"], "harmonic_decline": rs["harmonic"],
        "hyperbolic_decline": rs["hyperbolic"], "radial_darcy_flow": rs["radial"],
        "line_source_drawdown": rs["line_source"], "horner_buildup": rs["horner"],
        "havlena_odeh_oil_in_place": rs["oil_in_place"], "havlena_odeh_gas_cap": rs["gas_cap"],
        "gas_well_backpressure": rs["backpressure"], "gas_pz_material_balance": rs["pz"],
        "ergun_pressure_drop": tr["ergun"], "carman_pressure_drop": tr["carman"],
        "stefan_diffusion_flux": tr["stefan"], "equimolar_counterdiffusion": tr["equimolar"],
        "mass_transfer_coefficient": tr["mass_transfer"], "pump_head": tr["pump"], "npsh_available": tr["npsh"],
        "cake_filtration_volume": tr["cake"], "filtration_constants_fit": tr["fit"],
        "antoine_vapour_pressure": ph["vapour_pressure"], "antoine_boiling_temperature": ph["boiling_temperature"],
        "raoult_bubble_pressure": ph["bubble_pressure"], "raoult_dew_pressure": ph["dew_pressure"],
        "raoult_bubble_temperature": ph["bubble_temperature"], "raoult_dew_temperature": ph["dew_temperature"],
        "rachford_rice_flash": ph["rr_flash"], "raoult_isothermal_flash": ph["raoult_flash"],
        "wilson_k_flash": ph["wilson_flash"], "wilson_activity_coefficients": ph["wilson_gamma"],
        "nrtl_activity_coefficients": ph["nrtl_gamma"], "uniquac_activity_coefficients": ph["uniquac_gamma"],
        "modified_raoult_bubble_pressure": ph["modified_raoult"],
    }
    for name in ("binary_minimum_reflux", "mccabe_thiele_stages", "fenske_minimum_stages", "multicomponent_underwood",
                 "kremser_absorber", "kremser_stripper", "absorber_transfer_units", "crosscurrent_extraction",
                 "countercurrent_extraction"):
        table[name] = sc[name]
    for module in (energy_balances_peers, material_balances_peers):
        for name, fn in vars(module).items():
            if callable(fn) and name in BALANCES:
                table[name] = fn
    for module in (r1, r2):
        for name, fn in module.items():
            if callable(fn) and name not in table and ("pfr" in name or "cstr" in name or "batch" in name or name in (
                    "series_reaction_maximum", "rtd_moments", "recycle_reactor_first_order",
                    "reversible_first_order_batch")):
                table[name] = fn
    return table


def named_parameters(fn, names):
    """The peer's parameters that take the body's arguments by name, when its
    required parameters are all the body's symbols (their order may differ);
    None when it takes them in order."""
    try:
        params = inspect.signature(fn).parameters
    except (TypeError, ValueError):
        return None
    if params and all(p in names for p, spec in params.items() if spec.default is inspect._empty):
        return [p for p in params if p in names]
    return None


def call_of(fn, names, args):
    """A call with the body's arguments: by name when the peer's parameters
    are the body's symbols (their order may differ), else in order."""
    named = named_parameters(fn, names)
    if named is not None:
        given = dict(zip(names, args))
        kwargs = {p: given[p] for p in named}
        return lambda: fn(**kwargs)
    return lambda: fn(*args)


def agrees(peer, body):
    """Whether a peer's value is the body's output: numbers to a relative
    1e-9, lists entry by entry, a complex as the body's {"re", "im"}."""
    if isinstance(body, bool) or isinstance(peer, bool) or isinstance(body, str) or body is None:
        return peer == body
    if isinstance(body, (int, float)) and isinstance(peer, (int, float)):
        return peer == body or abs(peer - body) <= 1e-9 * max(abs(peer), abs(body))
    if isinstance(body, list) and isinstance(peer, (list, tuple)):
        return len(peer) == len(body) and all(agrees(p, b) for p, b in zip(peer, body))
    if isinstance(body, dict) and isinstance(peer, complex):
        return agrees(peer.real, body.get("re")) and agrees(peer.imag, body.get("im"))
    return False


def differing_outputs(call, outputs):
    """The body's outputs that the peer gives otherwise, or does not give."""
    try:
        result = call()
    except Exception as error:  # a peer that refuses the worked example differs in every output
        return [f"{name} ({type(error).__name__})" for name in outputs] or ["(refused)"]
    if not isinstance(result, dict):
        return list(outputs) or ["(no result)"]
    return [name for name, value in outputs.items() if name not in result or not agrees(result[name], value)]


def time_python(call):
    call()
    number, elapsed = 1, 0.0
    while True:
        elapsed = timeit.timeit(call, number=number)
        if elapsed > 0.2:
            break
        number *= 2 if elapsed > 0.02 else 10
    runs = [timeit.timeit(call, number=number) / number for _ in range(3)]
    return min(runs)


def fastest(a, b):
    """The smaller of two times, either of which may be missing."""
    return b if a is None else a if b is None else min(a, b)


def time_engine(bench, *names):
    """The fastest of each named engine benchmark's repetitions, in seconds,
    in the order named (None for one that did not run), all from one run of
    the benchmark."""
    pattern = "|".join(names)
    report = json.loads(subprocess.run([bench, "--benchmark_format=json", "--benchmark_repetitions=3",
                                        "--benchmark_min_time=0.1", f"--benchmark_filter=^({pattern})$"],
                                       check=True, capture_output=True, text=True).stdout)
    best = {}
    for b in report["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        t = b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[b["time_unit"]]
        best[b["run_name"]] = fastest(best.get(b["run_name"]), t)
    return tuple(best.get(name) for name in names)


def summary(ratios):
    """Median, slowest and count at 1 or above of (ratio, capability) pairs."""
    values = [r for r, _ in ratios]
    slowest = min(ratios)
    return (f"median {statistics.median(values):.2f}, slowest {slowest[0]:.2f} ({slowest[1]}), "
            f"{sum(1 for r in values if r >= 1.0)} at 1 or above")


# --- the same-work peer ------------------------------------------------------

CAPABILITIES = os.path.join(HERE, "..", "data", "capabilities")
KINDS = os.path.join(HERE, "..", "data", "shared", "kinds.json")

# A result the self-check accepts.
ACCEPTED_RESIDUAL = 1e-9


def capability_sources():
    """Each capability's source by key: its procedure and its forms."""
    out = {}
    for name in os.listdir(CAPABILITIES):
        if name.endswith(".json"):
            with open(os.path.join(CAPABILITIES, name), encoding="utf-8") as f:
                source = json.load(f)
            out[source["key"]] = source
    return out


def request_text(source):
    """The worked example's request, as the benchmark writes it: the key and
    the first form's inputs."""
    return json.dumps({"key": source["key"], "inputs": source["forms"][0]["inputs"]}, separators=(",", ":"),
                      ensure_ascii=False)


def unit_table(kinds, sources, examples):
    """Unit text -> (factor, offset, dimension), made before anything is
    timed: each kind's SI unit (factor 1, offset 0), and every other unit
    text of the worked examples with the factor the engine's own reading of
    it gave (its SI value over the number given)."""
    table = {kind["unit"]: (1.0, 0.0, tuple(kind["dim"])) for kind in kinds.values()}
    for example in examples:
        source = sources[example["key"]]
        specs = {spec["symbol"]: spec for spec in source["procedure"]["inputs"]}
        engine_args = dict(zip(example["names"], example["args"]))
        for symbol, given in source["forms"][0]["inputs"].items():
            spec = specs[symbol]
            if spec.get("type", "number") != "number" or spec["kind"] not in kinds or not isinstance(given, str):
                continue
            number, _, unit = given.strip().partition(" ")
            unit = unit.strip()
            if unit not in table and float(number) != 0.0 and symbol in engine_args:
                table[unit] = (engine_args[symbol] / float(number), 0.0, tuple(kinds[spec["kind"]]["dim"]))
    return table


def round12(v):
    """A value rounded to 12 significant digits, as the bodies round their
    outputs."""
    if isinstance(v, float):
        if v == 0.0:
            return 0.0
        return float("%.12g" % v) + 0.0 if v - v == 0.0 else v
    if isinstance(v, (bool, int, str)) or v is None:
        return v
    if isinstance(v, (list, tuple)):
        return [round12(x) for x in v]
    if isinstance(v, complex):
        return complex(round12(v.real), round12(v.imag))
    return round12(float(v))


def residual(a, b):
    """How far apart two runs' values of one output lie, relative to the
    larger: 0 within 1e-15 of zero, +inf for values that cannot be
    compared."""
    a_seq, b_seq = isinstance(a, (list, tuple)), isinstance(b, (list, tuple))
    if a_seq or b_seq:
        if not (a_seq and b_seq) or len(a) != len(b):
            return math.inf
        return max([residual(x, y) for x, y in zip(a, b)] + [0.0])
    if isinstance(a, (str, bool)) or isinstance(b, (str, bool)):
        return 0.0 if a == b else math.inf
    try:
        a, b = float(a), float(b)
    except (TypeError, ValueError):
        return math.inf
    d = abs(a - b)
    if d == 0:
        return 0.0
    abs_a, abs_b = abs(a), abs(b)
    if abs_a < 1e-15 and abs_b < 1e-15:
        return 0.0
    return d / max(abs_a, abs_b)


def to_json(v):
    """An output as the answer holds it: a list for a tuple, {"re", "im"} for
    a complex, null for a float that is not finite."""
    if isinstance(v, float):
        return v if v - v == 0.0 else None
    if isinstance(v, (list, tuple)):
        return [to_json(x) for x in v]
    if isinstance(v, complex):
        return {"re": to_json(v.real), "im": to_json(v.imag)}
    return v


def entries(text):
    """The entries of a list written as a text: brackets at either end
    dropped, separated by commas, semicolons or white space."""
    t = text.strip()
    if len(t) >= 2 and t[0] == "[" and t[-1] == "]":
        t = t[1:-1]
    return t.replace(",", " ").replace(";", " ").split()


def reader(spec, kinds, units):
    """A function that reads one given value of an input into the value the
    body takes (a number in SI units, a list, a choice word), and whether it
    is one of the answer's SI numbers. It refuses what the engine refuses of
    the worked examples' kinds of value with a ValueError."""
    symbol, kind_name, input_type = spec["symbol"], spec.get("kind", "number"), spec.get("type", "number")
    low, high = spec.get("min_length", 0), spec.get("max_length", math.inf)

    def bounded(values):
        if not low <= len(values) <= high:
            raise ValueError(f"{symbol}: wrong number of entries")
        return values

    if input_type == "number" and kind_name in kinds:
        kind = kinds[kind_name]
        default_unit, dim, difference = kind["unit"], tuple(kind["dim"]), kind["difference"]

        def read_quantity(given):
            if isinstance(given, str):
                number, _, unit = given.strip().partition(" ")
                number, unit = float(number), unit.strip() or default_unit
            else:
                number, unit = float(given), default_unit
            factor, offset, unit_dim = units[unit]
            if unit_dim != dim:
                raise ValueError(f"{symbol}: its unit must be like {default_unit}")
            si = number * factor if difference else number * factor + offset
            if not math.isfinite(si):
                raise ValueError(f"{symbol} is too large")
            return si, True
        return read_quantity
    if input_type == "number":
        def read_number(given):
            number = float(given.replace(" ", "") if isinstance(given, str) else given)
            if not math.isfinite(number):
                raise ValueError(f"{symbol} is too large")
            return number, True
        return read_number
    if input_type == "vector":
        def read_vector(given):
            values = [float(e) for e in (entries(given) if isinstance(given, str) else given)]
            if not all(map(math.isfinite, values)):
                raise ValueError(f"{symbol}: not a finite number")
            return bounded(values), False
        return read_vector
    if input_type == "matrix":
        def read_matrix(given):
            if isinstance(given, str):
                rows = [[float(e) for e in entries(row)] for row in given.split(";") if row.strip()]
            else:
                rows = [[float(e) for e in row] for row in given]
            if not rows or not rows[0] or any(len(row) != len(rows[0]) for row in rows):
                raise ValueError(f"{symbol}: expected a rectangular matrix (rows of equal length)")
            if not all(math.isfinite(x) for row in rows for x in row):
                raise ValueError(f"{symbol}: not a finite number")
            return rows, False
        return read_matrix
    if input_type == "choice":
        choices = {choice.lower(): choice for choice in spec["choices"]}

        def read_choice(given):
            return choices[str(given).strip().lower()], False
        return read_choice
    if input_type == "integer":
        least, most = spec.get("min", -math.inf), spec.get("max", math.inf)

        def read_integer(given):
            n = int(given.strip().replace(",", "").replace("_", "")) if isinstance(given, str) else int(given)
            if not least <= n <= most:
                raise ValueError(f"{symbol}: out of bounds")
            return n, False
        return read_integer
    if input_type == "text":
        def read_text(given):
            if not isinstance(given, str):
                raise ValueError(f"{symbol}: expected text")
            return bounded(given), False
        return read_text
    raise ValueError(f"{symbol}: no reader for a {input_type} input")


def same_work_request(fn, source, example, kinds, units):
    """The whole request in CPython, as the engine does it: the request text
    read, each input read and converted to SI, the peer run on arguments
    built from the values read, run again on arguments built anew from them,
    the self-check's residual, the outputs rounded to 12 significant digits
    (unless the peer rounds them itself) and the answer text written.
    Everything that does not depend on the request (the input specs, the
    unit table, the procedure's texts) is prepared beforehand, as the
    engine's package is."""
    procedure = source["procedure"]
    readers = {spec["symbol"]: reader(spec, kinds, units) for spec in procedure["inputs"]}
    required = [spec["symbol"] for spec in procedure["inputs"] if spec.get("required", True)]
    names = example["names"]
    # What the body takes for an optional input that is not given.
    fallbacks = dict(zip(names, example["args"]))
    named = named_parameters(fn, names)
    by_name, call_names = named is not None, named if named is not None else names
    outputs = list(example["outputs"])
    # A peer whose outputs are already rounded rounds them itself: they are
    # not rounded a second time.
    peer_rounds = all(round12(v) == v for v in call_of(fn, names, example["args"])().values())
    units_of = {output["symbol"]: "" if output["kind"] == "number" else kinds[output["kind"]]["unit"]
                for output in procedure["outputs"]}
    primary = procedure["primary"]
    primary_unit = units_of.get(primary, "")
    phrase = procedure["outputs"][0]["meaning"] if procedure["outputs"] else ""
    texts = [(key, value) for key, value in (("phrase", phrase), ("assumptions", procedure["assumptions"]),
                                              ("name", procedure["name"]), ("equation", procedure["method"]))
             if value]
    dumps = json.JSONEncoder(separators=(",", ":"), ensure_ascii=False).encode

    def arguments(read):
        """The body's arguments from the values read: lists copied, as the
        engine builds each run's runtime values anew from its map."""
        values = []
        for name in call_names:
            v = read[name] if name in read else fallbacks[name]
            if isinstance(v, list):
                v = [list(row) for row in v] if v and isinstance(v[0], list) else list(v)
            values.append(v)
        return values

    def run(read):
        args = arguments(read)
        result = fn(**dict(zip(call_names, args))) if by_name else fn(*args)
        if peer_rounds:
            return {name: result[name] for name in outputs}
        return {name: round12(result[name]) for name in outputs}

    def solve(text):
        request = json.loads(text)
        read, si = {}, []
        for symbol, given in request["inputs"].items():
            read_input = readers.get(symbol)
            if read_input is None:
                return dumps({"outcome": "INVALID_INPUT", "message": f"'{symbol}' is not an input"})
            value, is_number = read_input(given)
            read[symbol] = value
            if is_number:
                si.append([symbol, value])
        missing = [symbol for symbol in required if symbol not in read]
        if missing:
            return dumps({"outcome": "NEEDS_INPUT", "message": "needs " + ", ".join(missing)})
        first = run(read)
        second = run(read)
        worst = 0.0
        for name, value in second.items():
            if name not in first:
                worst = math.inf
                break
            r = residual(first[name], value)
            if r > worst:
                worst = r
        values = [[name, to_json(value), units_of.get(name, "")] for name, value in first.items()]
        value = first.get(primary)
        solved = worst <= ACCEPTED_RESIDUAL and value is not None
        answer = {"outcome": "SOLVED" if solved else "INTERNAL_ERROR",
                  "message": "" if solved else "I computed a value but it did not pass the checks, so I am not "
                                               "showing it.",
                  "value": float(value) if solved and isinstance(value, (int, float)) and not isinstance(value, bool)
                  and math.isfinite(value) else None,
                  "unit": primary_unit, "solved_for": primary}
        if si:
            answer["si"] = si
        if solved:
            answer["values"] = values
        answer["target"] = primary
        answer.update(texts)
        return dumps(answer)

    return solve, peer_rounds


def answer_differs(solve, text, outputs):
    """What is wrong with the same-work peer's answer to the request: not
    solved, or outputs other than the body's; None when it is the engine's
    answer."""
    try:
        answer = json.loads(solve(text))
    except Exception as error:  # a peer that cannot read the request differs in the whole answer
        return f"answer ({type(error).__name__}: {error})"
    if answer.get("outcome") != "SOLVED":
        return "answer (" + str(answer.get("outcome")) + ")"
    values = {name: value for name, value, _ in answer.get("values", [])}
    wrong = [name for name, value in outputs.items() if name not in values or not agrees(values[name], value)]
    return "answer " + ", ".join(wrong) if wrong else None


def same_work(bench, examples):
    """Each worked example's whole request: the engine's solve_text against
    the same work in CPython."""
    table, sources = peers(), capability_sources()
    with open(KINDS, encoding="utf-8") as f:
        kinds = json.load(f)
    units = unit_table(kinds, sources, examples)
    rows, ratios, rounding = [], [], 0
    for example in examples:
        name = example["key"][len("chemeng_"):]
        fn = table.get(name)
        if fn is None:
            rows.append((name, *time_engine(bench, "solve_text/" + example["key"]), "no peer", None))
            continue
        differing = differing_outputs(call_of(fn, example["names"], example["args"]), example["outputs"])
        text = request_text(sources[example["key"]])
        if not differing:
            solve, peer_rounds = same_work_request(fn, sources[example["key"]], example, kinds, units)
            wrong = answer_differs(solve, text, example["outputs"])
            differing = [wrong] if wrong else []
        if differing:
            rows.append((name, *time_engine(bench, "solve_text/" + example["key"]),
                         "differs: " + ", ".join(differing), None))
            continue
        rounding += peer_rounds
        ours, theirs = None, None
        for _ in range(3):
            (engine_time,) = time_engine(bench, "solve_text/" + example["key"])
            theirs = fastest(theirs, time_python(functools.partial(solve, text)))
            ours = fastest(ours, engine_time)
        if ours is None:
            rows.append((name, None, None, None))
            continue
        rows.append((name, ours, theirs, theirs / ours))
        ratios.append((theirs / ours, name))

    print(f"{'capability':40} {'engine us':>10} {'CPython us':>11} {'ratio':>7}")
    for name, ours, theirs, ratio in rows:
        mark = " *" if name in LOOP_HEAVY else ""
        if ratio is None:
            note = theirs if isinstance(theirs, str) else "no time"
            print(f"{name:40} {ours * 1e6 if ours else float('nan'):10.1f} {note:>11}")
        else:
            print(f"{name:40} {ours * 1e6:10.1f} {theirs * 1e6:11.1f} {ratio:7.2f}{mark}")
    values = [r for r, _ in ratios]
    print(f"\n{len(ratios)} capabilities with a peer that agrees ({rounding} of them round their outputs "
          f"themselves); ratio same-work CPython/engine: {summary(ratios)}")
    if values:
        below = {limit: sorted((r, n) for r, n in ratios if r < limit) for limit in (2.0, 5.0)}
        for limit, found in below.items():
            print(f"below {limit:g}: {len(found)}" + (": " + ", ".join(f"{n} {r:.2f}" for r, n in found)
                                                    if found and limit == 2.0 else ""))
    untimed = [row[0] for row in rows if row[3] is None]
    if untimed:
        print(f"not compared ({len(untimed)}): " + ", ".join(untimed))
    heavy = [(r, n) for r, n in ratios if n in LOOP_HEAVY]
    if heavy:
        print("loop-heavy (*): " + ", ".join(f"{n} {r:.2f}" for r, n in sorted(heavy)))


def main():
    arguments = [a for a in sys.argv[1:] if a != "--same-work"]
    build = arguments[0] if arguments else os.path.join(HERE, "..", "..", "build")
    bench = os.path.join(build, "chemical-engineering", "capability_requests_bench")
    lines = subprocess.run([bench, "--print-args"], check=True, capture_output=True, text=True).stdout.splitlines()
    examples = [json.loads(line) for line in lines]
    if len(arguments) < len(sys.argv) - 1:
        same_work(bench, examples)
        return

    table = peers()
    rows, ratios, dispatch_ratios = [], [], []
    for example in examples:
        name = example["key"][len("chemeng_"):]
        fn = table.get(name)
        if fn is None:
            rows.append((name, *time_engine(bench, "solve_text/" + example["key"]), None, None, None))
            continue
        call = call_of(fn, example["names"], example["args"])
        differing = differing_outputs(call, example["outputs"])
        if differing:
            rows.append((name, *time_engine(bench, "solve_text/" + example["key"]),
                         "differs: " + ", ".join(differing), None, None))
            continue
        ours, dispatch, theirs = None, None, None
        for _ in range(3):
            engine_time, dispatch_time = time_engine(bench, "solve_text/" + example["key"],
                                                     "dispatch/" + example["key"])
            theirs = fastest(theirs, time_python(call))
            ours, dispatch = fastest(ours, engine_time), fastest(dispatch, dispatch_time)
        if ours is None:
            rows.append((name, None, None, None, None))
            continue
        rows.append((name, ours, theirs, theirs / ours, dispatch))
        ratios.append((theirs / ours, name))
        if dispatch is not None:
            dispatch_ratios.append((theirs / dispatch, name))
    (load,) = time_engine(bench, "model_load")

    print(f"{'capability':40} {'engine us':>10} {'CPython us':>11} {'ratio':>7} {'dispatch us':>12} {'ratio':>7}")
    for name, ours, theirs, ratio, dispatch in rows:
        mark = " *" if name in LOOP_HEAVY else "  "
        if ratio is None:
            note = theirs if isinstance(theirs, str) else "no peer"
            print(f"{name:40} {ours * 1e6 if ours else float('nan'):10.1f} {note:>11}")
        elif dispatch is None:
            print(f"{name:40} {ours * 1e6:10.1f} {theirs * 1e6:11.1f} {ratio:7.2f}{mark}")
        else:
            print(f"{name:40} {ours * 1e6:10.1f} {theirs * 1e6:11.1f} {ratio:7.2f}{mark}"
                  f"{dispatch * 1e6:10.1f} {theirs / dispatch:7.2f}")
    print(f"\n{len(ratios)} capabilities with a peer that agrees; ratio CPython/engine: {summary(ratios)}")
    if dispatch_ratios:
        print(f"the dispatch alone (both runs and the self-check), CPython/dispatch: {summary(dispatch_ratios)}")
    untimed = [name for name, _, _, ratio, _ in rows if ratio is None]
    if untimed:
        print(f"not compared ({len(untimed)}): " + ", ".join(untimed))
    heavy = [(r, n) for r, n in ratios if n in LOOP_HEAVY]
    if heavy:
        print("loop-heavy (*): " + ", ".join(f"{n} {r:.2f}" for r, n in sorted(heavy)))
    if load is not None:
        print(f"model load: {load * 1e3:.2f} ms")


if __name__ == "__main__":
    main()
