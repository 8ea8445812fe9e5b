// One engine request per reservoir and petroleum capability, each its worked
// example on the model's stored package: input reading and unit conversion,
// the dispatcher, both runs of the body and the answer; and the exponential
// integral on both of its branches.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "solve_example.hpp"
#include "olv/model/procedures/reservoir.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using engine::InputValue;

using bench::request;
using bench::solve_example;

void BM_ExponentialDecline(benchmark::State& state) {
    solve_example(state, "chemeng_exponential_decline",
                  request({{"qi", "0.0018401307283333335 m^3/s"},
                           {"Di", "9.506426344208685e-09 1/s"},
                           {"t", "63115200.0 s"}}));
}
// Di * t is 1.2 here, so harmonic decline divides qi by 1 + 1.2 = 2.2.
void BM_HarmonicDecline(benchmark::State& state) {
    solve_example(state, "chemeng_harmonic_decline",
                  request({{"qi", "0.0018401307283333335 m^3/s"},
                           {"Di", "1.2675235125611581e-08 1/s"},
                           {"t", "94672800.0 s"}}));
}
// b has no unit and goes in as a plain number. With Di * t = 1.5, hyperbolic decline divides qi by
// (1 + 0.5 * 1.5)^(1 / 0.5) = 1.75^2, about 3.06.
void BM_HyperbolicDecline(benchmark::State& state) {
    solve_example(state, "chemeng_hyperbolic_decline",
                  request({{"qi", "0.0018401307283333335 m^3/s"},
                           {"Di", "1.5844043907014474e-08 1/s"},
                           {"b", 0.5},
                           {"t", "94672800.0 s"}}));
}
// Radial flow depends on pe - pw, about 3.45e6 Pa here, over ln(re / rw) = ln(3333.3), about 8.11;
// equal radii would make that logarithm zero.
void BM_RadialDarcyFlow(benchmark::State& state) {
    solve_example(state, "chemeng_radial_darcy_flow",
                  request({{"k", "9.869233e-14 m^2"},
                           {"h", "9.144 m"},
                           {"mu", "0.0015 Pa*s"},
                           {"pe", "20684271.879505083 Pa"},
                           {"pw", "17236893.232920904 Pa"},
                           {"re", "304.8 m"},
                           {"rw", "0.09144000000000001 m"}}));
}
// The line-source argument phi * mu * ct * r^2 / (4 * k * t) is 2e-15 / 1.44e-9, about 1.4e-6, far
// below 1.
void BM_LineSourceDrawdown(benchmark::State& state) {
    solve_example(state, "chemeng_line_source_drawdown",
                  request({{"q", "0.001 m^3/s"},
                           {"mu", "0.001 Pa*s"},
                           {"k", "1e-13 m^2"},
                           {"h", "10.0 m"},
                           {"phi", 0.2},
                           {"ct", "1e-09 1/Pa"},
                           {"r", "0.1 m"},
                           {"t", "3600.0 s"},
                           {"pi", "30000000.0 Pa"}}));
}
// The series are texts whose units stand apart in t_unit and p_unit, while tp carries its own:
// 1800000 s is 500 h, so the Horner ratio (tp + dt) / dt runs from 502 / 2 = 251 down to 524 / 24,
// about 21.8.
void BM_HornerBuildup(benchmark::State& state) {
    solve_example(state, "chemeng_horner_buildup",
                  request({{"dt", "[2.0, 4.0, 8.0, 16.0, 24.0]"},
                           {"pws", "[2960.0, 3015.0, 3069.0, 3122.0, 3150.0]"},
                           {"t_unit", "h"},
                           {"p_unit", "psi"},
                           {"tp", "1800000.0 s"},
                           {"q", "0.0005520392185 m^3/s"},
                           {"mu", "0.0008 Pa*s"},
                           {"h", "6.096 m"}}));
}
// F / Et stays near 5.75e7 at all four points, as a straight line through the origin needs.
void BM_HavlenaOdehOilInPlace(benchmark::State& state) {
    solve_example(state, "chemeng_havlena_odeh_oil_in_place",
                  request({{"F", "[580700.0, 1600000.0, 2800000.0, 4100000.0]"},
                           {"Et", "[0.0101, 0.0278, 0.0485, 0.0712]"},
                           {"v_unit", "bbl"}}));
}
// F / Eo climbs from 5.0e8 to about 5.42e8 while Eg / Eo climbs from 2.5 to 3.06, so the points
// are spread enough to fix both a slope and an intercept.
void BM_HavlenaOdehGasCap(benchmark::State& state) {
    solve_example(state, "chemeng_havlena_odeh_gas_cap",
                  request({{"F", "[5000000.0, 9300000.0, 14300000.0, 19500000.0]"},
                           {"Eo", "[0.01, 0.018, 0.027, 0.036]"},
                           {"Eg", "[0.025, 0.05, 0.08, 0.11]"},
                           {"v_unit", "bbl"}}));
}
// pr is in Pa but the test pressures are in psi: 2814439.9 Pa is 408.2 psi, above the highest pwf
// of 403.1, so pr^2 - pwf^2 is positive at each point.
void BM_GasWellBackpressure(benchmark::State& state) {
    solve_example(state, "chemeng_gas_well_backpressure",
                  request({{"q", "[4288.0, 9265.0, 15552.0, 20177.0]"},
                           {"pwf", "[403.1, 394.0, 378.5, 362.6]"},
                           {"q_unit", "Mscf_per_day"},
                           {"p_unit", "psi"},
                           {"pr", "2814439.927071325 Pa"}}));
}
// p / z falls from about 3765 to 2591 psi as Gp grows from 0 to 55, close to the straight line of
// the material balance.
void BM_GasPzMaterialBalance(benchmark::State& state) {
    solve_example(state, "chemeng_gas_pz_material_balance",
                  request({{"p", "[3200.0, 2925.0, 2525.0, 2125.0]"},
                           {"z", "[0.85, 0.84, 0.83, 0.82]"},
                           {"Gp", "[0.0, 15.0, 35.0, 55.0]"},
                           {"p_unit", "psi"},
                           {"gp_unit", "Bscf"}}));
}

// The series near 1 takes the most terms; the continued fraction converges
// slowest just above 1.
void BM_ExponentialIntegral(benchmark::State& state) {
    // Benchmark arguments are integers, so x is passed in thousandths: 1001 becomes 1.001. The
    // value is made before the loop and is not part of the time.
    const py::Value x = py::real(static_cast<double>(state.range(0)) / 1000.0);
    for (auto _ : state) {
        py::PyResult e1 = procedures::exponential_integral(x);
        benchmark::DoNotOptimize(e1);
    }
}

BENCHMARK(BM_ExponentialDecline);
BENCHMARK(BM_HarmonicDecline);
BENCHMARK(BM_HyperbolicDecline);
BENCHMARK(BM_RadialDarcyFlow);
BENCHMARK(BM_LineSourceDrawdown);
BENCHMARK(BM_HornerBuildup);
BENCHMARK(BM_HavlenaOdehOilInPlace);
BENCHMARK(BM_HavlenaOdehGasCap);
BENCHMARK(BM_GasWellBackpressure);
BENCHMARK(BM_GasPzMaterialBalance);
// 1000 and 1001 put x at 1 and just above it, the costly end of each method; 1 and 50000 give the
// far ends, 0.001 and 50.
BENCHMARK(BM_ExponentialIntegral)->Arg(1)->Arg(1000)->Arg(1001)->Arg(50000);

} // namespace
