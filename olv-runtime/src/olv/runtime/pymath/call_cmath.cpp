#include "olv/runtime/pymath/pymath.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/pymath/cmath_kernels.hpp"

#include <array>
#include <cmath>
#include <string>

namespace pymath {
namespace {

using py::PyResult;
using py::Value;

// How a trigonometric function reaches its hyperbolic kernel: sin(z) =
// -i·sinh(iz), cos(z) = cosh(iz), and likewise tan, asin and atan.
enum class Turn {
    None, // the kernel's own function
    In, // kernel(i·z): the kernel gets (-b, a)
    InAndOut, // -i·kernel(i·z): from the kernel's (p, q), the result (q, -p)
};

// Kinds of functions that compute no complex value and refuse nothing.
enum class Plain { Kernel, Phase, Polar, IsNan, IsFinite };

struct CmathFunction {
    std::string_view name;
    // The kernel's name: refusals of non-finite arguments name it, so that
    // cmath.sin of an infinity reports sinh, the function that did the work.
    std::string_view kernel_name;
    ComplexResult (*kernel)(Complex);
    Turn turn = Turn::None;
    Plain plain = Plain::Kernel;
};

// The kernels that cannot fail, in the shape of those that can.
ComplexResult sqrt_k(Complex z) { return c_sqrt(z); }
ComplexResult tanh_k(Complex z) { return c_tanh(z); }
ComplexResult asinh_k(Complex z) { return c_asinh(z); }
ComplexResult acosh_k(Complex z) { return c_acosh(z); }
ComplexResult acos_k(Complex z) { return c_acos(z); }

constexpr std::array<CmathFunction, 20> functions{{
    {"exp", "exp", c_exp},
    {"log", "log", c_log},
    {"log10", "log", c_log10},
    {"sqrt", "sqrt", sqrt_k},
    {"sin", "sinh", c_sinh, Turn::InAndOut},
    {"cos", "cosh", c_cosh, Turn::In},
    {"tan", "tanh", tanh_k, Turn::InAndOut},
    {"asin", "asinh", asinh_k, Turn::InAndOut},
    {"acos", "acos", acos_k},
    {"atan", "atanh", c_atanh, Turn::InAndOut},
    {"sinh", "sinh", c_sinh},
    {"cosh", "cosh", c_cosh},
    {"tanh", "tanh", tanh_k},
    {"asinh", "asinh", asinh_k},
    {"acosh", "acosh", acosh_k},
    {"atanh", "atanh", c_atanh},
    {"phase", "", nullptr, Turn::None, Plain::Phase},
    {"polar", "", nullptr, Turn::None, Plain::Polar},
    {"isnan", "", nullptr, Turn::None, Plain::IsNan},
    {"isfinite", "", nullptr, Turn::None, Plain::IsFinite},
}};

const CmathFunction* find_function(std::string_view name) {
    for (const CmathFunction& fn : functions)
        if (fn.name == name) return &fn;
    return nullptr;
}

py::PyError failure(MathFailure f) {
    if (f == MathFailure::Overflow) return py::overflow_error();
    return py::value_error("math domain error");
}

PyResult run_kernel(const CmathFunction& fn, Complex z) {
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return std::unexpected(
            py::unsupported("cmath." + std::string(fn.kernel_name) + " of an infinite or nan argument"));
    if (fn.turn != Turn::None) z = Complex{-z.imag(), z.real()};
    ComplexResult r = fn.kernel(z);
    if (!r) return std::unexpected(failure(r.error()));
    if (fn.turn == Turn::InAndOut) return Value::complex(r->imag(), -r->real());
    return Value::complex(r->real(), r->imag());
}

} // namespace

PyResult call_cmath(std::string_view name, const Value& arg) {
    const CmathFunction* fn = find_function(name);
    if (!fn) return std::unexpected(py::unsupported("cmath." + std::string(name)));
    auto parts = py::to_complex(arg);
    if (!parts) return std::unexpected(py::type_error("unsupported operand for " + std::string(name)));
    Complex z{parts->first, parts->second};
    switch (fn->plain) {
    case Plain::Kernel: return run_kernel(*fn, z);
    case Plain::Phase: return Value::real(c_phase(z));
    case Plain::Polar: {
        auto polar = c_polar(z);
        if (!polar) return std::unexpected(failure(polar.error()));
        return py::tuple({Value::real(polar->first), Value::real(polar->second)});
    }
    case Plain::IsNan: return Value::boolean(std::isnan(z.real()) || std::isnan(z.imag()));
    case Plain::IsFinite: return Value::boolean(std::isfinite(z.real()) && std::isfinite(z.imag()));
    }
    return std::unexpected(py::other_error("unreachable cmath function kind"));
}

} // namespace pymath
