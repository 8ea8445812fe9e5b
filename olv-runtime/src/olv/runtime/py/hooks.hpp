// The operations of the value kinds whose modules stand beside this layer
// instead of in it: multi-precision floats (Mpf) and symbolic expressions and
// polynomials (Sym, Poly). Each of those modules registers one table from the
// object file that holds the vtables of its payload classes, so a program that
// can hold a value of its kinds links the registration too. The value layer
// dispatches through the tables and names neither module.
//
// A table is registered once, before main (static initialisation), and only
// read after that. Reaching for a table that was never registered is an
// internal fault: it stops the program with a message rather than answer as
// though the operand were of no kind at all.
#pragma once

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/value.hpp"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace py {

// What the value layer asks of the multi-precision module; every receiver or
// operand named `v` is an Mpf.
struct MpfHooks {
    // a op b; nothing when neither operand is an Mpf or either is a Complex.
    std::optional<PyResult> (*binary_op)(const Value& a, const Value& b, std::string_view op);
    // a against b at full precision; Unordered for a NaN or a kind it does not take.
    Ordering (*compare)(const Value& a, const Value& b);
    double (*to_f64)(const Value& v); // the nearest double
    bool (*is_zero)(const Value& v);
    Value (*negate)(const Value& v);
    Value (*abs)(const Value& v);
    void (*append_repr)(std::string& out, const Value& v);
};

// What the value layer asks of the symbolic module; `v` is a Sym or a Poly.
struct SymHooks {
    // a op b; nothing when neither operand is a Sym or a Poly.
    std::optional<PyResult> (*binary_op)(const Value& a, const Value& b, std::string_view op);
    // a == b where either is a Sym or a Poly.
    bool (*equal)(const Value& a, const Value& b);
    // The numeric value of a Sym; nothing when it has none.
    std::optional<double> (*to_f64)(const Value& v);
    // The integer part of a Sym that is an exact number; nothing otherwise.
    std::optional<mpz_class> (*exact_trunc)(const Value& v);
    bool (*is_true)(const Value& v);
    Value (*negate)(const Value& v);
    void (*append_repr)(std::string& out, const Value& v);
    PyResult (*call_method)(const Value& receiver, std::string_view name, Args args);
};

void register_mpf_hooks(const MpfHooks& hooks);
void register_sym_hooks(const SymHooks& hooks);

// The registered tables; stop the program when none is.
const MpfHooks& mpf_hooks();
const SymHooks& sym_hooks();

} // namespace py
