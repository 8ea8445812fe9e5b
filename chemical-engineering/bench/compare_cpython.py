"""Each capability's worked example through the engine against CPython.

The engine side is capability_requests_bench (Google Benchmark): one whole
request through engine::solve_text, JSON text in and answer text out. The
CPython side is the plain function of the same computation: the one that
generated the capability's test cases (chemical-engineering/tests/data/gen_*),
or for the energy and material balances, whose tests were written by hand,
the one in bench/*_peers.py. It is called with the body's own arguments (SI
floats, lists, choice words) prepared beforehand: no parsing, no units, no
answer. Both run in the same invocation; the ratio is CPython time over
engine time, so above 1 means the engine is faster.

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

    python3 chemical-engineering/bench/compare_cpython.py [build dir]

Capabilities whose computation has no CPython peer are listed as such.
"""
import ast
import inspect
import json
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


def call_of(fn, names, args):
    """A call with the body's arguments: by name when the peer's parameters
    are the body's symbols (their order may differ), else in order."""
    try:
        params = list(inspect.signature(fn).parameters)
    except (TypeError, ValueError):
        params = []
    named = dict(zip(names, args))
    if params and all(p in named for p in params if inspect.signature(fn).parameters[p].default is inspect._empty):
        kwargs = {p: named[p] for p in params if p in named}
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


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "build")
    bench = os.path.join(build, "chemical-engineering", "capability_requests_bench")
    lines = subprocess.run([bench, "--print-args"], check=True, capture_output=True, text=True).stdout.splitlines()
    examples = [json.loads(line) for line in lines]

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
