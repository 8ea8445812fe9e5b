// mpmath.polyroots: all complex roots of a polynomial (coefficients highest
// power first) by the Durand-Kerner simultaneous iteration, in multi-precision
// above 53 bits and in complex doubles otherwise.
#include "olv/runtime/pympf.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/pymath/special.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace pympf {

namespace {

using py::Kind;
using py::PyResult;
using py::Value;

// Finds all roots of a polynomial together: each estimate is corrected by the polynomial's value
// there divided by its differences from the other estimates, until the largest correction drops
// under a tolerance. polyroots_mp screens and converts the coefficients, then hands them to
// polyroots_iterate, which computes at w bits and rounds to p bits when it builds the result.
// polyroots_f64 runs the same scheme on doubles and adds Newton steps. Both make the leading
// coefficient 1 first, because the correction formula needs that, and both clear tiny parts before
// sorting, so that real roots lead the list.
constexpr const char* zero_polynomial = "Input to polyroots must not be the zero polynomial";

// ---- multi-precision helpers ----

MpfRef exact_double(double d) {
    MpfRef m = new_mpf(64);
    mpfr_set_d(m->v, d, MPFR_RNDN);
    return m;
}

MpfRef exact_zero() {
    MpfRef m = new_mpf(64);
    mpfr_set_zero(m->v, 1);
    return m;
}

MpfRef add(const Mpf& a, const Mpf& b, std::uint64_t bits) {
    MpfRef r = new_mpf(bits);
    mpfr_add(r->v, a.v, b.v, MPFR_RNDN);
    return r;
}

MpfRef sub(const Mpf& a, const Mpf& b, std::uint64_t bits) {
    MpfRef r = new_mpf(bits);
    mpfr_sub(r->v, a.v, b.v, MPFR_RNDN);
    return r;
}

MpfRef div(const Mpf& a, const Mpf& b, std::uint64_t bits) {
    MpfRef r = new_mpf(bits);
    mpfr_div(r->v, a.v, b.v, MPFR_RNDN);
    return r;
}

MpfRef round_to(const Mpf& a, std::uint64_t bits) {
    MpfRef r = new_mpf(bits);
    mpfr_set(r->v, a.v, MPFR_RNDN);
    return r;
}

// A finite zero: the only divisor that fails.
bool finite_zero(const Mpf& m) { return mpfr_zero_p(m.v) != 0; }

// |a| < t, false when either is NaN.
bool abs_below(const Mpf& a, const Mpf& t) {
    if (mpfr_nan_p(a.v) || mpfr_nan_p(t.v)) return false;
    return mpfr_cmpabs(a.v, t.v) < 0;
}

// False when either side is NaN, so a NaN error cannot pass as converged.
bool less(const Mpf& a, const Mpf& b) { return mpfr_less_p(a.v, b.v) != 0; }

// P * x + c at `bits`: each part of the product rounded once from exact
// products, then rounded again when c is added.
MpComplex horner_step(const MpComplex& x, const MpComplex& P, const MpComplex& c, std::uint64_t bits) {
    MpfRef pr = new_mpf(bits), pi = new_mpf(bits);
    mpfr_fmms(pr->v, x.re->v, P.re->v, x.im->v, P.im->v, MPFR_RNDN);
    mpfr_fmma(pi->v, x.re->v, P.im->v, x.im->v, P.re->v, MPFR_RNDN);
    return {add(*c.re, *pr, bits), add(*c.im, *pi, bits)};
}

// The flag picks the output type: a real root leaves as an mpf, any other as a complex of two
// doubles.
struct MpRoot {
    MpfRef re, im;
    bool real = false;
};

// Ascending |im|, then re; a comparison involving NaN counts as equal.
// Insertion sort: stable, and well defined for that non-strict order.
void sort_mp_roots(std::vector<MpRoot>& roots) {
    auto abs_im = [](const MpRoot& r) -> const Mpf& { return *r.im; };
    auto before = [&](const MpRoot& a, const MpRoot& b) {
        const Mpf& ia = abs_im(a);
        const Mpf& ib = abs_im(b);
        if (mpfr_nan_p(ia.v) || mpfr_nan_p(ib.v)) return false;
        int c = mpfr_cmpabs(ia.v, ib.v);
        if (c != 0) return c < 0;
        if (mpfr_nan_p(a.re->v) || mpfr_nan_p(b.re->v)) return false;
        return mpfr_less_p(a.re->v, b.re->v) != 0;
    };
    for (std::size_t i = 1; i < roots.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && before(roots[i], roots[j - 1])) --j;
        // Moves element i down to slot j and shifts the ones between up by one, so roots that
        // compare equal keep their order.
        if (j != i)
            std::rotate(roots.begin() + static_cast<std::ptrdiff_t>(j), roots.begin() + static_cast<std::ptrdiff_t>(i),
                        roots.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// ---- double helpers ----

struct C64 {
    double re = 0.0, im = 0.0;
};

C64 operator-(C64 a, C64 b) { return {a.re - b.re, a.im - b.im}; }

// Smith's scaled division; NaN when the divisor's magnitudes are unordered.
C64 scaled_div(C64 x, C64 y) {
    double a = x.re, b = x.im;
    // Dividing by the larger part first avoids squaring the divisor, which could overflow. For
    // (1+2i)/(3+4i) the second branch runs: r = 0.75, den = 3*0.75 + 4 = 6.25, giving 2.75/6.25 =
    // 0.44 and 0.5/6.25 = 0.08.
    if (std::fabs(y.re) >= std::fabs(y.im)) {
        double r = y.im / y.re;
        double den = y.im * r + y.re;
        return {(a + b * r) / den, (b - a * r) / den};
    }
    if (std::fabs(y.re) < std::fabs(y.im)) {
        double r = y.re / y.im;
        double den = y.re * r + y.im;
        return {(a * r + b) / den, (b * r - a) / den};
    }
    double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
}

// Evaluates from the highest power down; the span must hold at least one coefficient, and with
// exactly one the result is that constant.
C64 horner_f64(std::span<const C64> c, C64 P) {
    C64 x = c[0];
    for (std::size_t k = 1; k < c.size(); ++k)
        x = C64{c[k].re + (P.re * x.re - P.im * x.im), c[k].im + (P.im * x.re + P.re * x.im)};
    return x;
}

bool finite(C64 z) { return std::isfinite(z.re) && std::isfinite(z.im); }

// IEEE total order of doubles as signed integers.
std::int64_t total_order_key(double d) {
    auto bits = std::bit_cast<std::int64_t>(d);
    // Negative doubles grow in magnitude as their bits grow, so the bits below the sign are
    // flipped to reverse them. -0.0 maps to -1 and 0.0 to 0, which puts -0.0 first.
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

Value result_with_error(std::vector<Value> roots, bool error, Value estimate) {
    Value list = py::new_list(std::move(roots));
    if (!error) return list;
    return py::new_tuple({std::move(list), std::move(estimate)});
}

} // namespace

// Multiplies through by the conjugate of y: (1+2i)/(3+4i) has den 25 and numerators 11 and 2, so
// 0.44+0.08i. The intermediates carry ten extra bits and are cut toward zero; only the two final
// divisions round to nearest at `bits`.
py::Expected<MpComplex> complex_div_mp(const MpComplex& x, const MpComplex& y, std::uint64_t bits) {
    const Mpf &a = *x.re, &b = *x.im, &c = *y.re, &d = *y.im;
    std::uint64_t wide = bits + 10;
    MpfRef den = new_mpf(wide);
    mpfr_fmma(den->v, c.v, c.v, d.v, d.v, MPFR_RNDZ);
    if (finite_zero(*den)) return std::unexpected(py::zero_division());
    MpfRef nre = new_mpf(wide), nim = new_mpf(wide);
    mpfr_fmma(nre->v, a.v, c.v, b.v, d.v, MPFR_RNDZ);
    mpfr_fmms(nim->v, b.v, c.v, a.v, d.v, MPFR_RNDZ);
    return MpComplex{div(*nre, *den, bits), div(*nim, *den, bits)};
}

MpfRef complex_abs_mp(const MpComplex& z, std::uint64_t bits) {
    const Mpf &re = *z.re, &im = *z.im;
    MpfRef r = new_mpf(bits);
    // With one part zero the magnitude is just the other part, so it is rounded once and needs no
    // square root.
    if (finite_zero(re) || finite_zero(im)) {
        mpfr_abs(r->v, finite_zero(re) ? im.v : re.v, MPFR_RNDN);
        return r;
    }
    MpfRef sum = new_mpf(bits + 4);
    mpfr_fmma(sum->v, re.v, re.v, im.v, im.v, MPFR_RNDZ);
    mpfr_sqrt(r->v, sum->v, MPFR_RNDN);
    return r;
}

// Needs a non-empty span. Comparisons with NaN are false, so a NaN in front stays the result and a
// later one is passed over.
MpfRef max_mpf(std::span<const MpfRef> values) {
    MpfRef m = values.front();
    for (std::size_t i = 1; i < values.size(); ++i)
        if (mpfr_greater_p(values[i]->v, m->v)) m = values[i];
    return m;
}

// An empty optional means the routine declines the input; Python-level errors travel inside the
// PyResult instead.
std::optional<PyResult> polyroots_mp(std::span<const Value> coefficients, std::uint64_t maxsteps,
                                     std::uint64_t extraprec, bool error) {
    if (extraprec > 4096 || maxsteps > 100000) return std::nullopt;
    std::uint64_t p = precision_bits();
    // Keeps p + extraprec, the working precision passed on below, from wrapping around.
    if (p > std::numeric_limits<std::uint64_t>::max() - extraprec) return std::nullopt;

    std::vector<MpCoefficient> coeffs;
    coeffs.reserve(coefficients.size());
    for (const Value& v : coefficients) {
        if (v.is(Kind::Complex)) {
            // The flag records the kind, not the value: 2+0j still counts as complex and selects
            // the complex division when it leads.
            coeffs.push_back({exact_double(v.re()), exact_double(v.im()), true});
            continue;
        }
        auto m = to_mpf(v);
        if (!m) return std::nullopt;
        coeffs.push_back({std::move(*m), exact_zero(), false});
    }

    if (coeffs.empty()) return PyResult(std::unexpected(py::value_error(zero_polynomial)));
    // A lone constant has no roots, unless it is zero, which is an error.
    if (coeffs.size() == 1) {
        const MpCoefficient& c = coeffs[0];
        if (finite_zero(*c.re) && finite_zero(*c.im))
            return PyResult(std::unexpected(py::value_error(zero_polynomial)));
        return PyResult(py::new_list({}));
    }
    if (p > 1000) return std::nullopt;
    return polyroots_iterate(p, coeffs, p + extraprec, maxsteps, error);
}

// Expects at least two coefficients, so that n is at least 1 and max_mpf has an element to start
// from. p sets the tolerance and the output rounding, w the precision of the arithmetic.
PyResult polyroots_iterate(std::uint64_t p, std::span<const MpCoefficient> coefficients, std::uint64_t w,
                           std::uint64_t maxsteps, bool error) {
    MpfRef tol = new_mpf(64);
    // The tolerance is 2^(1-p); for p = 100 it is 2^-99.
    mpfr_set_ui_2exp(tol->v, 1, static_cast<mpfr_exp_t>(1) - static_cast<mpfr_exp_t>(p), MPFR_RNDN);

    // Normalise by the leading coefficient.
    std::vector<MpComplex> c;
    c.reserve(coefficients.size());
    const MpCoefficient& lead = coefficients[0];
    // The mpfr_number_p test must come first: mpfr_cmp_ui returns 0 for NaN, which would look like
    // a leading 1. A monic polynomial keeps its coefficients unrounded.
    bool monic = mpfr_number_p(lead.re->v) && mpfr_cmp_ui(lead.re->v, 1) == 0 && finite_zero(*lead.im);
    if (monic) {
        for (const MpCoefficient& k : coefficients) c.push_back({k.re, k.im});
    } else if (lead.given_complex) {
        MpComplex l{lead.re, lead.im};
        for (const MpCoefficient& k : coefficients) c.push_back(TRY(complex_div_mp({k.re, k.im}, l, w)));
    } else {
        // A polynomial such as [0, 1, 2] ends here with a zero division; a complex zero in front
        // gets the same error from complex_div_mp.
        if (finite_zero(*lead.re)) return std::unexpected(py::zero_division());
        MpfRef l = lead.re;
        for (const MpCoefficient& k : coefficients)
            c.push_back({div(*k.re, *l, w), k.given_complex ? div(*k.im, *l, w) : k.im});
    }

    std::size_t n = c.size() - 1;
    std::vector<MpComplex> z;
    z.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        // The starting points are powers of 0.4+0.9i, beginning with 1. They are distinct and not
        // symmetric about the real axis, so the iteration can reach complex pairs even when all
        // coefficients are real.
        Value point = TRY(py::complex_pow(0.4, 0.9, static_cast<double>(k), 0.0));
        z.push_back({exact_double(point.re()), exact_double(point.im())});
    }
    MpfRef one = new_mpf(64);
    mpfr_set_ui(one->v, 1, MPFR_RNDN);
    // All entries share one number at first. That is fine because the loop replaces entries and
    // never writes into them. Starting at 1 also keeps the first test from stopping before any
    // sweep.
    std::vector<MpfRef> e(n, one);

    for (std::uint64_t step = 0; step < maxsteps; ++step) {
        if (less(*max_mpf(e), *tol)) break;
        for (std::size_t i = 0; i < n; ++i) {
            MpComplex P = z[i];
            MpComplex x = c[0];
            for (std::size_t k = 1; k <= n; ++k) x = horner_step(x, P, c[k], w);
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                MpComplex d{sub(*P.re, *z[j].re, w), sub(*P.im, *z[j].im, w)};
                // Two estimates that coincide would divide by zero, so that factor is left out for
                // this pass.
                if (finite_zero(*d.re) && finite_zero(*d.im)) continue;
                x = TRY(complex_div_mp(x, d, w));
            }
            // The new estimate is stored at once, and the later roots of the same sweep already
            // use it. The size of the correction serves as the error of this root.
            z[i] = {sub(*P.re, *x.re, w), sub(*P.im, *x.im, w)};
            e[i] = complex_abs_mp(x, w);
        }
    }
    MpfRef worst = max_mpf(e);
    // The loop tests before each sweep, so the last sweep is judged here. With maxsteps 0 the
    // errors are still 1 and this raises.
    if (!mpfr_nan_p(worst->v) && !less(*worst, *tol)) return std::unexpected(py::other_error("NoConvergence"));

    std::vector<MpRoot> roots;
    roots.reserve(n);
    for (const MpComplex& r : z) {
        // Order matters: a root near zero in both parts becomes a real zero before the single
        // parts are tested. Then a tiny imaginary part makes the root real, and a tiny real part
        // makes it purely imaginary.
        if (less(*complex_abs_mp(r, w), *tol)) roots.push_back({exact_zero(), exact_zero(), true});
        else if (abs_below(*r.im, *tol)) roots.push_back({r.re, exact_zero(), true});
        else if (abs_below(*r.re, *tol)) roots.push_back({exact_zero(), r.im, false});
        else roots.push_back({r.re, r.im, false});
    }
    sort_mp_roots(roots);

    std::vector<Value> values;
    values.reserve(n);
    for (const MpRoot& r : roots) {
        if (r.real) {
            values.push_back(mpf_value(round_to(*r.re, p)));
        } else {
            // A complex value stores doubles, so these roots are rounded to p bits and then to
            // double.
            values.push_back(Value::complex(mpf_to_f64(*round_to(*r.re, p)), mpf_to_f64(*round_to(*r.im, p))));
        }
    }
    if (!error) return py::new_list(std::move(values));
    MpfRef estimate = max_mpf(e);
    // The reported error is never smaller than the tolerance.
    if (mpfr_greater_p(tol->v, estimate->v)) estimate = tol;
    return result_with_error(std::move(values), true, mpf_value(round_to(*estimate, p)));
}

// Unlike polyroots_iterate, this does not raise when the tolerance is missed; the remaining error
// shows only in the estimate, and only non-finite roots are refused.
PyResult polyroots_f64(std::span<const Value> coefficients, std::int64_t maxsteps, bool error) {
    std::vector<C64> c;
    c.reserve(coefficients.size());
    for (const Value& v : coefficients) {
        if (v.is(Kind::Complex)) c.push_back({v.re(), v.im()});
        else c.push_back({TRY(py::to_float(v)), 0.0});
    }
    if (c.empty()) return py::new_list({});
    C64 lead = c[0];
    if (lead.re == 0.0 && lead.im == 0.0) {
        if (c.size() == 1) return py::new_list({});
        return std::unexpected(py::value_error(zero_polynomial));
    }
    if (c.size() == 1) return py::new_list({});

    for (C64& k : c) k = scaled_div(k, lead);
    double M = 1.0;
    for (const C64& k : c) {
        double m = pymath::hypot_f64(k.re, k.im);
        if (m > M) M = m;
    }
    // The tolerance grows with the largest normalised coefficient: for x^2 - 100, M is 100 and tol
    // is 1e-13.
    double tol = 1e-15 * M;

    std::size_t n = c.size() - 1;
    std::vector<C64> z(n);
    C64 point{1.0, 0.0};
    for (std::size_t k = 0; k < n; ++k) {
        z[k] = point;
        // Multiplies by 0.4+0.9i, so the points run 1, 0.4+0.9i, -0.65+0.72i and so on.
        point = C64{0.4 * point.re - 0.9 * point.im, 0.4 * point.im + 0.9 * point.re};
    }
    std::vector<double> e(n, 1.0);

    // At least 200 sweeps; a limit beyond 64 bits saturates.
    std::uint64_t steps = static_cast<std::uint64_t>(std::max<std::int64_t>(maxsteps, 50));
    // maxsteps 10 is raised to 50 and gives 200 sweeps; 100 gives 400.
    std::uint64_t sweeps =
        steps > std::numeric_limits<std::uint64_t>::max() / 4 ? std::numeric_limits<std::uint64_t>::max() : 4 * steps;
    // NaN entries are skipped, so if every error is NaN this returns 0 and sweeping ends; the
    // finiteness check further down then rejects the roots.
    auto largest_error = [&] {
        double m = 0.0;
        for (double x : e)
            if (x > m) m = x;
        return m;
    };
    for (std::uint64_t sweep = 0; sweep < sweeps; ++sweep) {
        if (tol > largest_error()) break;
        for (std::size_t i = 0; i < n; ++i) {
            C64 P = z[i];
            C64 x = horner_f64(c, P);
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                C64 d = P - z[j];
                if (d.re == 0.0 && d.im == 0.0) continue;
                x = scaled_div(x, d);
            }
            z[i] = P - x;
            e[i] = pymath::hypot_f64(x.re, x.im);
        }
    }

    // Newton polishing: three steps per root.
    std::vector<C64> derivative(n);
    for (std::size_t k = 0; k < n; ++k) {
        auto factor = static_cast<double>(n - k);
        // For x^2 - 3x + 2 this yields 2 and -3, the coefficients of 2x - 3.
        derivative[k] = {factor * c[k].re, factor * c[k].im};
    }
    for (C64& root : z) {
        for (int step = 0; step < 3; ++step) {
            C64 slope = horner_f64(derivative, root);
            if (slope.re == 0.0 && slope.im == 0.0) continue;
            C64 q = scaled_div(horner_f64(c, root), slope);
            // A step that is not finite would destroy a usable root, so the root stays as it was.
            if (!finite(q)) break;
            root = root - q;
        }
    }
    for (const C64& root : z)
        if (!finite(root)) return std::unexpected(py::unsupported("polyroots did not converge"));

    for (C64& root : z) {
        double m = pymath::hypot_f64(root.re, root.im);
        if (m < 1e-14) {
            root = {0.0, 0.0};
            continue;
        }
        // The threshold is relative for roots larger than 1 and absolute below: at 1e6 an
        // imaginary part under 1e-4 is dropped, at 0.5 one under 1e-10.
        double t = 1e-10 * std::max(m, 1.0);
        if (std::fabs(root.im) < t) root.im = 0.0;
        else if (std::fabs(root.re) < t) root.re = 0.0;
    }
    std::stable_sort(z.begin(), z.end(), [](const C64& a, const C64& b) {
        // Integer keys give the strict order that std::stable_sort requires, and conjugates with
        // equal real parts stay in iteration order.
        std::int64_t ia = total_order_key(std::fabs(a.im)), ib = total_order_key(std::fabs(b.im));
        if (ia != ib) return ia < ib;
        return total_order_key(a.re) < total_order_key(b.re);
    });

    std::vector<Value> values;
    values.reserve(n);
    for (const C64& root : z)
        values.push_back(root.im == 0.0 ? Value::real(root.re) : Value::complex(root.re, root.im));
    double estimate = 2.220446049250313e-16;
    // These errors date from the last sweep, before the Newton steps, so the estimate does not
    // reflect the polishing.
    for (double x : e)
        if (x > estimate) estimate = x;
    return result_with_error(std::move(values), error, Value::real(estimate));
}

} // namespace pympf
