// The chemical-engineering model's procedures as the engine sees them: one
// table entry per capability (its key, the parameters of its compute body in
// order, the body itself), the dispatcher that the model installs as its
// package's dispatch hook, and the driver that runs every body a second time
// as a self-check.
//
// Writing a compute body. Each topic has one header and one source file in
// this folder (material_balances.hpp/.cpp, ...). A body takes one `py::Value`
// per parameter, in the order of its table entry, and reads like the steps
// that define it; every operation goes through the runtime and every failure
// travels with TRY:
//
//     py::PyResult unsteady_mixing_tank(py::Value V, py::Value q, py::Value C_in,
//                                       py::Value C0, py::Value t) {
//         TRY(require_positive("the volume V and flow q", {V, q}));
//         TRY(require_nonnegative("the concentrations and time", {C_in, C0, t}));
//         auto C = TRY(C_in + (C0 - C_in) * TRY(exp(((-q) * t) / V)));
//         return round_outputs(py::dict({{py::str("C"), C}}));
//     }
//
// The topic header is included by dispatch.cpp, and the capability's table
// entry names the body with `body<unsteady_mixing_tank>`; a compile-time
// check holds the body's parameter count to the entry's.
#pragma once

#include "olv/engine/outcome.hpp"
#include "olv/runtime/py/value.hpp"

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace procedures {

// A compute body behind one uniform signature: the arguments in parameter
// order, owned by the body.
using Body = py::PyResult (*)(std::vector<py::Value> args);

namespace detail {
template <class F>
struct BodyArity;
template <class... P>
struct BodyArity<py::PyResult (*)(P...)> {
    static_assert((std::same_as<P, py::Value> && ...), "a compute body takes py::Value parameters");
    static constexpr std::size_t value = sizeof...(P);
};

template <auto Fn>
py::PyResult call_body(std::vector<py::Value> args) {
    constexpr std::size_t arity = BodyArity<decltype(Fn)>::value;
    assert(args.size() == arity);
    return [&]<std::size_t... I>(std::index_sequence<I...>) { return Fn(std::move(args[I])...); }
    (std::make_index_sequence<arity>{});
}
} // namespace detail

// A compute body with the number of parameters it takes.
struct BoundBody {
    Body run = nullptr;
    std::size_t arity = 0;
};

// The table's form of a body written with one named parameter per input.
template <auto Fn>
inline constexpr BoundBody body = {&detail::call_body<Fn>, detail::BodyArity<decltype(Fn)>::value};

// What a parameter receives when the request leaves its input out.
enum class Fallback : std::uint8_t {
    Required, // nothing: the call is an internal error
    Zero, // a new Float 0.0
    None, // a new None
};

struct Parameter {
    std::string_view symbol;
    Fallback fallback = Fallback::Required;

    constexpr Parameter() = default;
    // A required parameter, written in the table as its bare symbol.
    constexpr Parameter(const char* required_symbol) : symbol(required_symbol) {}
    constexpr Parameter(std::string_view s, Fallback f) : symbol(s), fallback(f) {}
};

constexpr Parameter or_zero(std::string_view symbol) { return {symbol, Fallback::Zero}; }
constexpr Parameter or_none(std::string_view symbol) { return {symbol, Fallback::None}; }

// No procedure takes more parameters than this.
inline constexpr std::size_t max_parameters = 9;

// One capability of the model.
struct ProcedureEntry {
    std::string_view key;
    // The parameters in the body's order; unused slots have an empty symbol.
    Parameter slots[max_parameters] = {};
    // Empty while the capability's body is not built: calling it is then an
    // internal error.
    BoundBody body = {};

    constexpr std::span<const Parameter> parameters() const {
        std::size_t n = 0;
        while (n < max_parameters && !slots[n].symbol.empty()) ++n;
        return {slots, n};
    }
};

// All 91 capabilities, ordered by key length and then by the key's bytes.
std::span<const ProcedureEntry> procedure_table();
// The entry whose key equals `key` byte for byte, or nullptr.
const ProcedureEntry* find_procedure(std::string_view key);

// The model's dispatch hook: runs the capability's body on its arguments
// (defaults filled in) and hands the result to `drive`. An unknown key or a
// missing required argument is an internal error, and the body is not run.
engine::ProcedureOutcome dispatch(std::string_view key, const engine::ProcedureArgs& args);

// As `dispatch`, with `substitute` run in place of the entry's body in both
// runs; a recording body shows what the table passes for every key, and a
// null one stands for a body that is not built.
engine::ProcedureOutcome dispatch_with(std::string_view key, const engine::ProcedureArgs& args, Body substitute);

// The outcome of the first run of `entry`'s body, checked against a second
// run on arguments rebuilt from `args` (same thread, same work budget). A
// refusal (kind Value) is an invalid input, any other error or a result that
// is not a Dict an internal error; a Dict is solved, with the residual of the
// two runs. With OLV_DEBUG in the environment it explains failures on
// standard error.
engine::ProcedureOutcome drive(const ProcedureEntry& entry, py::PyResult first, const engine::ProcedureArgs& args);

// A double in plain decimal with the fewest digits that read back: no
// exponent, no ".0" on whole numbers, "inf" and "NaN" ("0.00000025").
std::string plain_decimal(double x);

} // namespace procedures
