#include "olv/model/procedures/helpers.hpp"
#include "olv/model/procedures/body.hpp"

#include "olv/runtime/py/builtins.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/pyfmt.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace procedures {
namespace {

using py::Kind;
using py::PyResult;
using py::Value;

const double infinity = std::numeric_limits<double>::infinity();

// isinstance(x, (int, float)) and not isinstance(x, bool), in that order.
bool is_number(const Value& x) {
    const bool int_or_float = x.is(Kind::Bool) || x.is(Kind::Int) || x.is(Kind::BigInt) || x.is(Kind::Float);
    return int_or_float && !x.is(Kind::Bool);
}

// math.isfinite: the value as a double, then the test.
py::Expected<bool> is_finite(const Value& x) {
    double d = TRY(py::to_float(x));
    return std::isfinite(d);
}

// The same for the checks written once for runtime values and Counted
// doubles: math.isfinite, and a finite number (a Counted is a Float).
py::Expected<bool> finite(const Value& x) { return is_finite(x); }
py::Checked<bool> finite(py::Counted x) { return std::isfinite(x.value()); }
py::Expected<bool> finite_number(const Value& x) { return is_number(x) && TRY(is_finite(x)); }
py::Checked<bool> finite_number(py::Counted x) { return std::isfinite(x.value()); }

bool is_sequence(const Value& x) { return x.is(Kind::List) || x.is(Kind::Tuple); }

// format(label, ""): a Str's own text.
py::Expected<std::string> label_text(const Value& label) {
    Value text = TRY(pyfmt::format_value(label, ""));
    return text.as_str();
}

// The loop of the per-element validators: `holds` is the and-chain of one
// element, `clause` follows the label in the refusal.
template <class Holds>
PyResult require_each(const Value* label, std::string_view clause, const Value& values, Holds holds) {
    py::ValueIter it = TRY(py::iter_begin(values));
    while (std::optional<Value> x = py::iter_next(it)) {
        // The refusal is worded only when it is given.
        if (TRY(holds(*x))) continue;
        return require(false, label ? TRY(label_text(*label)) + std::string(clause) : std::string(clause));
    }
    return py::none();
}

// The quoted message of a debug text: Rust-style escapes, printable
// characters (non-ASCII ones too) as they are.
bool is_printable(char32_t c) {
    if (c == U' ') return true;
    switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SPACE_SEPARATOR: return false;
    default: return true;
    }
}

void append_quoted(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t from = at;
        const char32_t c = strings::decode_at(text, at);
        switch (c) {
        case U'"': out += "\\\""; continue;
        case U'\\': out += "\\\\"; continue;
        case U'\t': out += "\\t"; continue;
        case U'\r': out += "\\r"; continue;
        case U'\n': out += "\\n"; continue;
        case U'\0': out += "\\0"; continue;
        default: break;
        }
        if (is_printable(c)) {
            out.append(text.substr(from, at - from));
            continue;
        }
        out += "\\u{";
        bool leading = true;
        for (int shift = 20; shift >= 0; shift -= 4) {
            const unsigned digit = (static_cast<unsigned>(c) >> shift) & 0xF;
            if (leading && digit == 0 && shift > 0) continue;
            leading = false;
            out += hex[digit];
        }
        out += '}';
    }
    out += '"';
}

// Whether a float() failure means "cannot be compared" rather than a fault.
bool is_incomparable(const py::PyError& error) {
    return error.kind == py::ErrorKind::Value || error.kind == py::ErrorKind::Type ||
        (error.kind == py::ErrorKind::Other && error.message == "TypeError");
}

} // namespace

// --- Outputs ---------------------------------------------------------------

// float(format(x, ".12g")) for a finite Float: the twelve significant
// digits correctly rounded (as format gives them), read back correctly
// rounded (as float does). The text's layout does not matter, only its digits.
double round_12_digits_by_text(double x) {
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 11);
    double back = 0.0;
    std::from_chars(text, written.ptr, back);
    return back;
}

// The same number without the text, for nearly every x: scaled by an exact
// power of ten to twelve integer digits in one correctly rounded operation,
// the value lies within 2^-14 of the exact scaled x; unless that is near a
// half, its nearest integer is the twelve digits format() would give. Those
// digits (below 2^40) and the power (at most 10^22) are exact doubles, so one
// more correctly rounded operation gives the double nearest to the decimal
// number, as reading the text would. Near a half, and outside the powers
// that are exact, the text decides.
double round_12_digits(double x) {
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double a = std::fabs(x);
    if (!(a >= 1e-11 && a < 1e33)) return round_12_digits_by_text(x);
    // floor(log10(2^e)) from the binary exponent: the decimal exponent or one less.
    int k = 11 - ((std::ilogb(a) * 78913) >> 18);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (k < -22 || k > 22) break;
        const double p = powers[k >= 0 ? k : -k];
        const double y = k >= 0 ? a * p : a / p;
        if (y >= 1e12) {
            --k;
            continue;
        }
        if (y < 1e11) break;
        const double whole = std::floor(y);
        if (std::fabs(y - whole - 0.5) < 1e-3) break;
        const double digits = y - whole < 0.5 ? whole : whole + 1.0;
        if (digits >= 1e12) break;
        return std::copysign(k >= 0 ? digits / p : digits * p, x);
    }
    return round_12_digits_by_text(x);
}

py::Value result_key(const char* literal) {
    thread_local std::unordered_map<const char*, Value> keys;
    auto [at, added] = keys.try_emplace(literal);
    if (added) at->second = py::str(literal);
    return at->second;
}

PyResult round_outputs(Value&& result) {
    // A result nothing else holds, as a body's fresh Dict, is rounded in
    // place: the same values rounded in the same order, without a second Dict.
    if (!result.is(Kind::Dict) || result.payload<py::DictObject>().ref_count() != 1)
        return round_outputs(static_cast<const Value&>(result));
    for (auto& entry : result.payload<py::DictObject>().entries) entry.second = TRY(round_value(entry.second));
    return std::move(result);
}

PyResult round_outputs(const Value& result) {
    if (result.is(Kind::Dict)) {
        // The entries as items() would list them, without the view.
        const auto& entries = result.entries();
        std::vector<std::pair<Value, Value>> rounded;
        rounded.reserve(entries.size());
        for (const auto& [key, value] : entries) rounded.emplace_back(key, TRY(round_value(value)));
        return py::new_dict(std::move(rounded));
    }
    Value items = TRY(py::call_method(result, "items", {}));
    std::vector<Value> pairs = TRY(py::iter_values(items));
    std::vector<std::pair<Value, Value>> rounded;
    rounded.reserve(pairs.size());
    for (const Value& pair : pairs) {
        std::vector<Value> kv = TRY(py::iter_values(pair));
        rounded.emplace_back(kv[0], TRY(round_value(kv[1])));
    }
    return py::new_dict(std::move(rounded));
}

namespace {

// float(format(x, ".12g")): by the text for a runtime value, without it for
// a Float (round_12_digits agrees with the text bit for bit).
PyResult twelve_digits(const Value& x) {
    const Value text = TRY(pyfmt::format_value(x, ".12g"));
    return py::builtin_float(text);
}
py::CountedResult twelve_digits(py::Counted x) { return py::Counted(round_12_digits(x.value())); }

// A number that is not an integer rounded: zero of either sign becomes 0.0,
// a value that is not finite stays, the rest float(format(x, ".12g")) + 0.0.
template <class N>
py::Result<N> rounded_number(const N& x) {
    if (py::op_eq(x, number<N>(0))) return number<N>(0.0);
    if (!TRY(finite(x))) return x;
    const N digits = TRY(twelve_digits(x));
    return TRY(digits + 0.0);
}

// A Float rounded as a Counted double; on its own, so that the Float is
// built in place.
[[gnu::noinline]] PyResult rounded_float(double x) {
    const py::Counted rounded = TRY(py::settled(rounded_number(py::Counted(x))));
    return py::real(rounded.value());
}

} // namespace

PyResult round_value(const Value& v) {
    if (v.is(Kind::Bool) || v.is(Kind::Str) || v.is_none()) return v;
    if (v.is(Kind::Int) || v.is(Kind::BigInt)) return v;
    if (v.is(Kind::Complex)) {
        Value re = TRY(round_value(py::real(v.re())));
        Value im = TRY(round_value(py::real(v.im())));
        return pympf::make_complex(re, im);
    }
    if (is_sequence(v)) {
        std::vector<Value> items;
        items.reserve(v.items().size());
        // Read in place: rounding an element never changes the sequence.
        for (const Value& item : v.items()) items.push_back(TRY(round_value(item)));
        return py::new_list(std::move(items));
    }
    if (native_loops() && v.is(Kind::Float)) return rounded_float(v.as_float());
    return rounded_number(v);
}

// The residual of two numbers, written once for runtime values and for
// Counted doubles (two Floats): the relative difference, 0.0 when they are
// equal or both below 1e-15 in size.
template <class N>
static py::Result<N> residual_of(const N& a, const N& b) {
    const N d = TRY(py::builtin_abs(TRY(a - b)));
    if (py::op_eq(d, number<N>(0))) return number<N>(0.0);
    const N abs_a = TRY(py::builtin_abs(a));
    const N abs_b = TRY(py::builtin_abs(b));
    const N floor = number<N>(1e-15);
    if (TRY(py::op_lt(abs_a, floor)) && TRY(py::op_lt(abs_b, floor))) return number<N>(0.0);
    const N largest = TRY(max_of(abs_a, abs_b));
    return TRY(d / largest);
}

// The residual of two Floats as Counted doubles; on its own, so that the
// Float is built in place.
[[gnu::noinline]] static PyResult float_residual(double a, double b) {
    const py::Counted r = TRY(py::settled(residual_of(py::Counted(a), py::Counted(b))));
    return py::real(r.value());
}

PyResult residual(const Value& first, const Value& second) {
    if (is_sequence(first) || is_sequence(second)) {
        if (!is_sequence(first) || !is_sequence(second)) return py::real(infinity);
        Value n_first = TRY(py::builtin_len(first));
        Value n_second = TRY(py::builtin_len(second));
        if (!py::op_eq(n_first, n_second)) return py::real(infinity);
        const auto pairs = TRY(zipped(first, second));
        std::vector<Value> residuals;
        residuals.reserve(pairs.size() + 1);
        for (const auto& [a, b] : pairs) residuals.push_back(TRY(residual(a, b)));
        residuals.push_back(py::real(0.0));
        const Value largest_of[] = {py::new_list(std::move(residuals))};
        return py::builtin_min_max(largest_of, true);
    }
    if (first.is(Kind::Str) || first.is(Kind::Bool) || second.is(Kind::Str) || second.is(Kind::Bool))
        return py::real(py::op_eq(first, second) ? 0.0 : infinity);
    if (native_loops() && first.is(Kind::Float) && second.is(Kind::Float))
        return float_residual(first.as_float(), second.as_float());

    PyResult a = py::builtin_float(first);
    if (!a) return is_incomparable(a.error()) ? PyResult(py::real(infinity)) : a;
    PyResult b = py::builtin_float(second);
    if (!b) return is_incomparable(b.error()) ? PyResult(py::real(infinity)) : b;

    return residual_of(*a, *b);
}

std::string fmt_error_debug(const py::PyError& error) {
    std::string out = py::error_kind_name(error.kind);
    switch (error.kind) {
    case py::ErrorKind::ZeroDivision:
    case py::ErrorKind::Overflow:
    case py::ErrorKind::Index: return out;
    default:
        out += '(';
        append_quoted(out, error.message);
        out += ')';
        return out;
    }
}

// --- Refusals --------------------------------------------------------------

PyResult require(const Value& condition, const Value& message) {
    if (py::truthy(condition)) return py::none();
    return std::unexpected(py::value_error(py::str_text(message)));
}

PyResult require(bool condition, std::string_view message) {
    if (condition) return py::none();
    return std::unexpected(py::value_error(std::string(message)));
}

py::PyError beyond_doubles(std::string_view message) { return {py::ErrorKind::Overflow, std::string(message)}; }

py::PyError below_doubles(std::string_view message) { return {py::ErrorKind::ZeroDivision, std::string(message)}; }

py::PyResult explaining_float_failures(py::PyResult result, std::string_view message) {
    if (result) return result;
    py::PyError& error = result.error();
    if ((error.kind == py::ErrorKind::Overflow || error.kind == py::ErrorKind::ZeroDivision) && error.message.empty())
        error.message = std::string(message);
    return result;
}

py::Status refused(std::string_view message) { return std::unexpected(py::value_error(std::string(message))); }

// A finite number above zero (at least zero), written once for runtime
// values and Counted doubles.
template <class N>
static py::Expected<bool> positive_number(const N& x) {
    if (!TRY(finite_number(x))) return false;
    return TRY(py::op_lt(number<N>(0), x));
}
template <class N>
static py::Expected<bool> nonnegative_number(const N& x) {
    if (!TRY(finite_number(x))) return false;
    return TRY(py::op_le(number<N>(0), x));
}

// A Float, what the checks nearly always see, is told as a Counted double.
static py::Expected<bool> holds_positive(const Value& x) {
    if (native_loops() && x.is(Kind::Float)) return positive_number(py::Counted(x.as_float()));
    return positive_number(x);
}
static py::Expected<bool> holds_nonnegative(const Value& x) {
    if (native_loops() && x.is(Kind::Float)) return nonnegative_number(py::Counted(x.as_float()));
    return nonnegative_number(x);
}

// require_each over values the body lists in place, with a label given as
// text: format() of a Str is its own text, so neither the tuple nor the Str
// needs to be built.
template <class T, class Holds>
static PyResult require_each_listed(std::string_view label, std::string_view clause, std::initializer_list<T> values,
                                    Holds holds) {
    for (const T& x : values) {
        if (TRY(holds(x))) continue;
        return require(false, std::string(label) + std::string(clause));
    }
    return py::none();
}

PyResult require_positive(const Value& label, const Value& values) {
    return require_each(&label, " must be a positive number", values, holds_positive);
}

PyResult require_positive(std::string_view label, std::initializer_list<Value> values) {
    return require_each_listed(label, " must be a positive number", values, holds_positive);
}

PyResult require_nonnegative(const Value& label, const Value& values) {
    return require_each(&label, " must be zero or positive", values, holds_nonnegative);
}

PyResult require_nonnegative(std::string_view label, std::initializer_list<Value> values) {
    return require_each_listed(label, " must be zero or positive", values, holds_nonnegative);
}

PyResult require_finite(const Value& values) {
    const auto holds = [](const Value& x) { return finite_number(x); };
    return require_each(nullptr, "every input must be a finite number", values, holds);
}

PyResult require_finite(std::initializer_list<Value> values) {
    const auto holds = [](const Value& x) { return finite_number(x); };
    return require_each_listed({}, "every input must be a finite number", values, holds);
}

PyResult require_finite(std::initializer_list<py::Counted> values) {
    const auto holds = [](py::Counted x) { return finite_number(x); };
    return require_each_listed({}, "every input must be a finite number", values, holds);
}

// 0 < value or 0 <= value, then value < 1 or value <= 1 when the first holds.
static py::Expected<bool> fraction_holds(const Value& value, bool strict_low, bool strict_high) {
    TRY(require_finite({value}));
    const Value zero = py::integer(0);
    const Value one = py::integer(1);
    bool holds = strict_low ? TRY(py::op_lt(zero, value)) : TRY(py::op_le(zero, value));
    if (holds) holds = strict_high ? TRY(py::op_lt(value, one)) : TRY(py::op_le(value, one));
    return holds;
}

PyResult require_fraction(const Value& label, const Value& value, const Value& strict_low, const Value& strict_high) {
    const bool holds = TRY(fraction_holds(value, py::truthy(strict_low), py::truthy(strict_high)));
    std::string message = TRY(label_text(label)) + " must be a fraction between 0 and 1";
    return require(holds, message);
}

// The same checks and steps as above, with the refusal worded only when it
// is given: the label is already text, so wording it cannot fail.
PyResult require_fraction(std::string_view label, const Value& value, bool strict_low, bool strict_high) {
    if (TRY(fraction_holds(value, strict_low, strict_high))) return py::none();
    return require(false, std::string(label) + " must be a fraction between 0 and 1");
}

// One entry of a composition, -1e-15 <= x <= 1 + 1e-15 with each bound
// formed when it is reached, and the sum's test; written once for runtime
// values and Counted doubles.
template <class N>
static py::Expected<bool> fraction_in_range(const N& x) {
    if (!TRY(finite(x))) return false;
    const N low = TRY(-number<N>(1e-15));
    if (!TRY(py::op_le(low, x))) return false;
    const N high = TRY(number<N>(1) + 1e-15);
    return TRY(py::op_le(x, high));
}
template <class N>
static py::Expected<bool> sums_to_one(const N& total, const N& tolerance) {
    const N deviation = TRY(total - 1.0);
    return TRY(py::op_le(TRY(py::builtin_abs(deviation)), tolerance));
}

PyResult check_fractions(const Value& label, const Value& values, const Value& tolerance) {
    const char* const outside = ": every fraction must lie between 0 and 1";
    const char* const off_sum = ": the fractions must sum to 1";
    // A List or Tuple of Floats and a Float tolerance in doubles.
    if (native_loops() && tolerance.is(Kind::Float)) {
        if (const auto x = float_items(values)) {
            for (const double v : *x)
                if (!TRY(fraction_in_range(py::Counted(v)))) return require(false, TRY(label_text(label)) + outside);
            const py::Counted total = runtime_sum(x->data(), x->size());
            if (TRY(sums_to_one(total, py::Counted(tolerance.as_float())))) return py::none();
            return require(false, TRY(label_text(label)) + off_sum);
        }
    }
    TRY(require_each(&label, outside, values, fraction_in_range<Value>));
    const Value total = TRY(py::builtin_sum(values));
    if (TRY(sums_to_one(total, tolerance))) return py::none();
    return require(false, TRY(label_text(label)) + off_sum);
}

PyResult check_fractions(std::string_view label, const Value& values, double tolerance) {
    return check_fractions(py::str(label), values, py::real(tolerance));
}

// --- Native loops -----------------------------------------------------------

namespace {
thread_local bool native_loops_on = true;
} // namespace

bool native_loops() { return native_loops_on; }
void set_native_loops(bool on) { native_loops_on = on; }

namespace {
double plain(double x) { return x; }
double plain(py::Counted x) { return x.value(); }

template <class T>
double compensated_sum(const T* values, std::size_t n) {
    CompensatedSum sum;
    for (std::size_t i = 0; i < n; ++i) sum.add(plain(values[i]));
    return sum.total();
}
} // namespace

double runtime_sum(const double* values, std::size_t n) { return compensated_sum(values, n); }

py::CountedResult sum_terms(std::span<const py::Counted> terms) {
    return py::Counted(compensated_sum(terms.data(), terms.size()));
}

std::optional<std::vector<double>> float_items(const Value& values) {
    if (!values.is(Kind::List) && !values.is(Kind::Tuple)) return std::nullopt;
    std::vector<double> out;
    out.reserve(values.items().size());
    for (const Value& v : values.items()) {
        if (!v.is(Kind::Float)) return std::nullopt;
        out.push_back(v.as_float());
    }
    return out;
}

// --- Roots and ranges ------------------------------------------------------

PyResult bisect(const Value& f, const Value& lo, const Value& hi, const Value& n) {
    return bisect_with([&f](const Value& x) { return py::call1(f, x); }, lo, hi, n);
}

std::vector<Value> int_range(std::int64_t start, std::int64_t stop, std::int64_t step) {
    std::vector<Value> values;
    values.reserve(4);
    if (step == 0) return values;
    for (std::int64_t i = start; step > 0 ? i < stop : i > stop;) {
        values.push_back(py::integer(i));
        // A next value beyond the 64-bit range would also lie beyond stop.
        if (__builtin_add_overflow(i, step, &i)) break;
    }
    return values;
}

} // namespace procedures
