// The procedure driver: the outcome of a compute body's first run, and the
// self-check that runs the body again on arguments rebuilt from the engine's
// map and measures how far the two results lie apart.
#include "olv/model/procedures/helpers.hpp"
#include "olv/model/procedures/procedures.hpp"

#include "olv/runtime/num.hpp"
#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace procedures {
namespace {

using py::PyResult;
using py::Value;

// OLV_DEBUG counts as set with any value, the empty one too; it is looked up
// anew for every line, so it can be switched while the program runs.
void debug_line(std::string line) {
    if (!std::getenv("OLV_DEBUG")) return;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Value fallback_value(Fallback fallback) { return fallback == Fallback::Zero ? py::real(0.0) : py::none(); }

// The second run, on the arguments read back by name from the engine's map:
// required ones as they are, optional ones with their default. This is
// exactly what item access and get() on a dict built from the map would give,
// without building it; neither counts a work step.
PyResult run_again(const ProcedureEntry& entry, const engine::ProcedureArgs& args) {
    std::vector<Value> values;
    values.reserve(entry.parameters().size());
    for (const Parameter& parameter : entry.parameters()) {
        const auto found = args.find(parameter.symbol);
        if (found != args.end()) values.push_back(py::from_arg(found->second));
        else if (parameter.fallback == Fallback::Required)
            return std::unexpected(py::key_error(py::repr_text(py::str(parameter.symbol))));
        else values.push_back(fallback_value(parameter.fallback));
    }
    if (!entry.body.run) return std::unexpected(py::other_error("the procedure is not built"));
    return entry.body.run(std::move(values));
}

// The first result's value under `key`: the entry a dict lookup by equality
// finds first, or nothing.
const Value* first_value(const Value& first, const Value& key) {
    if (!first.is(py::Kind::Dict)) return nullptr;
    const std::ptrdiff_t at = py::dict_find(first, key);
    return at < 0 ? nullptr : &first.entries()[static_cast<std::size_t>(at)].second;
}

// The self-check's value: the largest residual over the second result's
// outputs, +infinity when the runs cannot be compared. An error here is a
// check error: a failure of the check itself, not of the procedure.
PyResult self_check(const ProcedureEntry& entry, const Value& first, const engine::ProcedureArgs& args) {
    PyResult second = run_again(entry, args);
    if (!second) {
        // An exhausted work budget says nothing about the procedure's
        // agreement with itself; every other failure of the second run does.
        if (second.error().kind == py::ErrorKind::Unsupported) return second;
        return py::real(std::numeric_limits<double>::infinity());
    }

    Value running = py::real(0.0);
    if (second->is(py::Kind::Dict) && first.is(py::Kind::Dict)) {
        // The entries as items() would list them, read in place: nothing
        // below changes either result.
        for (const auto& [key, value] : second->entries()) {
            const Value* before = first_value(first, key);
            if (!before) return py::real(std::numeric_limits<double>::infinity());
            const Value r = TRY(residual(*before, value));
            // max keeps the running value unless r is strictly greater, so a
            // NaN residual (an output NaN or infinite in both runs) is passed
            // over. Two Floats, what the residuals nearly always are, take
            // max's one comparison as Counted doubles, and r is kept as it is.
            if (native_loops() && running.is(py::Kind::Float) && r.is(py::Kind::Float)) {
                if (TRY(py::op_lt(py::Counted(running.as_float()), py::Counted(r.as_float())))) running = r;
            } else {
                running = TRY(max_of(running, r));
            }
        }
        return running;
    }
    Value items = TRY(py::call_method(*second, "items", {}));
    for (const Value& pair : TRY(py::iter_values(items))) {
        std::vector<Value> kv = TRY(py::iter_values(pair));
        if (!TRY(py::op_in(first, kv[0]))) return py::real(std::numeric_limits<double>::infinity());
        Value before = TRY(py::get_item(first, kv[0]));
        const Value r = TRY(residual(before, kv[1]));
        // max keeps the running value unless r is strictly greater, so a
        // NaN residual (an output NaN or infinite in both runs) is passed over.
        running = TRY(max_of(running, r));
    }
    return running;
}

} // namespace

engine::ProcedureOutcome drive(const ProcedureEntry& entry, PyResult first, const engine::ProcedureArgs& args) {
    if (!first) {
        if (first.error().kind == py::ErrorKind::Value)
            return engine::ProcedureOutcome::InvalidInput{std::move(first.error().message)};
        debug_line("internal error: " + fmt_error_debug(first.error()));
        using Cause = engine::ProcedureOutcome::InternalError::Cause;
        const py::ErrorKind kind = first.error().kind;
        const Cause cause = kind == py::ErrorKind::Overflow ? Cause::overflow
            : kind == py::ErrorKind::ZeroDivision           ? Cause::division_by_zero
                                                            : Cause::other;
        return engine::ProcedureOutcome::InternalError{cause,
                                                       cause == Cause::other ? std::string()
                                                                             : std::move(first.error().message)};
    }
    if (!first->is(py::Kind::Dict)) return engine::ProcedureOutcome::InternalError{};

    // The outcome carries the first run's values, whatever the check finds.
    engine::ProcedureOutcome::Solved solved;
    solved.items.reserve(first->entries().size());
    for (const auto& [key, value] : first->entries()) solved.items.push_back({py::str_text(key), py::to_json(value)});

    PyResult check = self_check(entry, *first, args);
    py::Expected<double> residual =
        check ? py::to_float(*check) : py::Expected<double>(std::unexpected(std::move(check).error()));
    if (residual) {
        solved.residual = *residual;
    } else {
        debug_line("check error: " + fmt_error_debug(residual.error()));
        solved.residual = std::numeric_limits<double>::quiet_NaN();
    }
    if (!(solved.residual <= 1e-9)) debug_line("check failed: residual " + plain_decimal(solved.residual));
    return solved;
}

std::string plain_decimal(double x) {
    if (std::isnan(x)) return "NaN";
    std::string out = std::signbit(x) ? "-" : "";
    if (std::isinf(x)) return out + "inf";
    if (x == 0.0) return out + "0";
    const num::DecimalDigits d = num::shortest_digits(std::fabs(x));
    const long n = static_cast<long>(d.digits.size());
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    const long whole = d.exponent + 1L;
    if (n <= whole) {
        out += d.digits;
        out.append(static_cast<std::size_t>(whole - n), '0');
    } else {
        out.append(d.digits, 0, static_cast<std::size_t>(whole));
        out += '.';
        out.append(d.digits, static_cast<std::size_t>(whole));
    }
    return out;
}

} // namespace procedures
