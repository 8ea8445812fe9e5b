// The fixed-point exponential and sine against MPFR's own at the same
// precision, on both sides of the four-word limit (203 bits for exp, 187 for
// sin), and the closed-loop pole search as the process-control procedures
// run it.
#include "olv/runtime/pympf.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Times the series functions and MPFR's own over the same 256 arguments, then a polynomial root
// search at raised precision and on doubles. Both loops draw from one seed and one range, so runs
// at equal precision work on equal inputs. The arguments are made with 64 bits, which hold each
// drawn double exactly; the benchmark's Arg sets the precision asked of the result.
std::vector<pympf::MpfRef> arguments(double lo, double hi) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> dist(lo, hi);
    std::vector<pympf::MpfRef> xs;
    for (int i = 0; i < 256; ++i) {
        pympf::MpfRef m = pympf::new_mpf(64);
        mpfr_set_d(m->v, dist(rng), MPFR_RNDN);
        xs.push_back(m);
    }
    return xs;
}

void series(benchmark::State& state, pympf::MpfRef (*f)(const pympf::Mpf&, std::uint64_t, pympf::MpConstants&)) {
    auto p = static_cast<std::uint64_t>(state.range(0));
    auto xs = arguments(-20.0, 20.0);
    // Borrowed once, outside the timing. Each call receives what get() returns, so the loan has to
    // last until the loop ends.
    auto borrow = pympf::borrow_constants();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(*xs[i++ % xs.size()], p, borrow->get()));
    }
}

void library(benchmark::State& state, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    auto p = state.range(0);
    auto xs = arguments(-20.0, 20.0);
    std::size_t i = 0;
    for (auto _ : state) {
        // MPFR writes into a number the caller provides, so creating the result is part of the
        // measured time.
        pympf::MpfRef r = pympf::new_mpf(static_cast<std::uint64_t>(p));
        f(r->v, xs[i++ % xs.size()]->v, MPFR_RNDN);
        benchmark::DoNotOptimize(r);
    }
}

void BM_exp_series(benchmark::State& s) { series(s, pympf::exp_mp); }
void BM_exp_library(benchmark::State& s) { library(s, mpfr_exp); }
void BM_sin_series(benchmark::State& s) { series(s, pympf::sin_mp); }
void BM_sin_library(benchmark::State& s) { library(s, mpfr_sin); }
// 202 and 203 are neighbours across the four-word limit, so their difference shows the cost of
// crossing it rather than of one more bit.
BENCHMARK(BM_exp_series)->Arg(103)->Arg(202)->Arg(203)->Arg(1000);
BENCHMARK(BM_exp_library)->Arg(103)->Arg(202)->Arg(203)->Arg(1000);
BENCHMARK(BM_sin_series)->Arg(103)->Arg(186)->Arg(187)->Arg(1000);
BENCHMARK(BM_sin_library)->Arg(103)->Arg(186)->Arg(187)->Arg(1000);

// A sixth-order characteristic polynomial at 30 digits, maxsteps 400 and
// extraprec 80.
void BM_polyroots_closed_loop(benchmark::State& state) {
    // mpmath turns 30 digits into bits as (30 + 1) * 3.3219, about 102.98, rounded to 103. The
    // scope comes first so that it already holds when the coefficients are read.
    pympf::PrecisionScope scope(103);
    std::vector<py::Value> coefficients;
    // The coefficients are passed as text because 6.3 has no exact binary form, and a double would
    // fix its error at 53 bits.
    for (const char* t : {"1", "6.3", "16.2", "22.1", "16.9", "6.9", "2.4"})
        coefficients.push_back(*pympf::call_mpmath("mpf", py::str(t)));
    py::Value list = py::new_list(coefficients);
    std::vector<pympf::Keyword> keywords{{"maxsteps", py::integer(400)}, {"extraprec", py::integer(80)}};
    for (auto _ : state) benchmark::DoNotOptimize(pympf::call_mpmath("polyroots", list, keywords));
}
BENCHMARK(BM_polyroots_closed_loop);

void BM_polyroots_double(benchmark::State& state) {
    // The same polynomial as doubles, without a precision scope or keywords, so the defaults of
    // the call apply.
    py::Value list = py::list(
        {py::real(1), py::real(6.3), py::real(16.2), py::real(22.1), py::real(16.9), py::real(6.9), py::real(2.4)});
    for (auto _ : state) benchmark::DoNotOptimize(pympf::call_mpmath("polyroots", list));
}
BENCHMARK(BM_polyroots_double);

} // namespace
