/*
 * Carries values between the engine and the Python-like runtime: `from_arg` turns a coerced
 * argument into a runtime `Value`, and `to_json` turns a `Value` into JSON, calling itself through
 * `json_array` for nested containers. `to_json` has no error result, so what it cannot express
 * becomes null. The remaining functions take the `name` keyword out of a call's arguments and read
 * or write a global cell, which is reached through a pointer, so a write is seen by whoever holds
 * the same cell.
 */
#include "olv/engine/py/bridge.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/pympf.hpp"
#include "olv/runtime/sym.hpp"

#include <cmath>
#include <string>

namespace py {

namespace {

// Shortest text in the JSON layout; -0.0 is written as 0.0 and what is not
// finite becomes null.
json::Value json_double(double x) {
    if (!std::isfinite(x)) return json::Value();
    // Under default rounding -0.0 + 0.0 is 0.0 and every other finite value is unchanged, so the
    // addition must not be simplified away.
    return json::Value(x + 0.0);
}

// Elements that become null keep their place: [1.0, nan, 2.0] gives three elements with null in
// the middle.
json::Value json_array(const std::vector<Value>& items) {
    std::vector<json::Value> out;
    out.reserve(items.size());
    for (const Value& item : items) out.push_back(to_json(item));
    return json::Value::array(std::move(out));
}

} // namespace

Value from_arg(const coerce::Arg& arg) {
    using coerce::Arg;
    return std::visit(
        [](const auto& a) -> Value {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, Arg::Number>) {
                return Value::real(a.value);
            } else if constexpr (std::is_same_v<T, Arg::Integer>) {
                return Value::integer(a.value);
            } else if constexpr (std::is_same_v<T, Arg::Text>) {
                return new_str(a.value);
            } else if constexpr (std::is_same_v<T, Arg::Boolean>) {
                return Value::boolean(a.value);
            } else if constexpr (std::is_same_v<T, Arg::Vector>) {
                return list_of_floats(a.values);
            } else if constexpr (std::is_same_v<T, Arg::Matrix>) {
                std::vector<Value> rows;
                rows.reserve(a.rows.size());
                for (const auto& row : a.rows) rows.push_back(list_of_floats(row));
                return new_list(std::move(rows));
            } else {
                // The last branch takes whatever the tests above leave, which is the edge list. A
                // new alternative in `Arg` needs its own branch before this one.
                std::vector<Value> edges;
                edges.reserve(a.edges.size());
                for (const coerce::Edge& e : a.edges) {
                    // An edge without a weight becomes a pair, not a triple with None: ("a", "b")
                    // against ("a", "b", 2.0). Code that unpacks edges has to tell them apart by
                    // length.
                    if (e.weight) edges.push_back(new_tuple({new_str(e.u), new_str(e.v), Value::real(*e.weight)}));
                    else edges.push_back(new_tuple({new_str(e.u), new_str(e.v)}));
                }
                return new_list(std::move(edges));
            }
        },
        arg.value);
}

json::Value to_json(const Value& v) {
    switch (v.kind()) {
    case Kind::None: return json::Value();
    case Kind::Bool: return json::Value(v.as_bool());
    case Kind::Int: return json::Value(v.as_int());
    case Kind::BigInt: {
        auto text = bigint_text(v.as_bigint());
        if (!text) return json::Value();
        // Passing the digits as number text keeps a big integer exact, which a trip through a
        // double would not.
        return json::Value::number(*text).value_or(json::Value());
    }
    case Kind::Float: return json_double(v.as_float());
    case Kind::Complex: {
        json::Value out = json::Value::object();
        out.append("re", json_double(v.re()));
        out.append("im", json_double(v.im()));
        return out;
    }
    // The exact ratio is given up here: 1/3 is written as the nearest double.
    case Kind::Fraction: return json_double(ratio_to_f64(v.as_fraction()));
    case Kind::Str: return json::Value(v.as_str());
    case Kind::List:
    case Kind::Tuple: return json_array(v.items());
    case Kind::Set: return json_array(v.members());
    case Kind::Dict: {
        json::Value out = json::Value::object();
        // set(): a later key with the same text replaces the value in place.
        for (const auto& [key, value] : v.entries()) out.set(str_text(key), to_json(value));
        return out;
    }
    case Kind::Function:
    case Kind::Regex:
    case Kind::Match: return json::Value();
    case Kind::Sym: {
        const sym::Expr& e = sym::expr_of(v);
        // A constant expression has no symbols to look up, so the lookup can answer "no value"
        // each time. If evaluation fails, the expression is written as text like one with symbols;
        // if it gives a value that is not finite, the result is null.
        if (sym::is_constant(e)) {
            auto x = sym::eval_f64(e, [](const std::string&) { return std::optional<double>(); });
            if (x) return json_double(*x);
        }
        return json::Value(sym::to_text(e));
    }
    case Kind::Poly: return json::Value(sym::to_text(sym::poly_to_expr(v.payload<sym::Poly>())));
    case Kind::Mpf: return json_double(pympf::mpf_to_f64(v.payload<pympf::Mpf>()));
    }
    // The switch has no default label, which lets a compiler warn about a `Kind` without a case.
    return json::Value();
}

// Removes the entry as well as returning it, so the caller's remaining keywords no longer contain
// `name`. Without such an entry `kwargs` is unchanged.
std::optional<Value> take_name_kwarg(KeywordArgs& kwargs) {
    for (auto it = kwargs.begin(); it != kwargs.end(); ++it) {
        if (it->first.is(Kind::Str) && it->first.as_str() == "name") {
            // The value must be moved out before `erase` destroys the entry. Returning at once
            // also means the invalidated iterator is not used again.
            Value value = std::move(it->second);
            kwargs.erase(it);
            return value;
        }
    }
    return std::nullopt;
}

// A cell that holds no value yet gives a NameError, as reading an unassigned global does in
// Python; a stored None is an ordinary value. The pointer itself is not tested, so it must not be
// null.
PyResult global_get(const GlobalCell& cell) {
    if (!cell->value) return std::unexpected(other_error("NameError"));
    return *cell->value;
}

void global_set(const GlobalCell& cell, Value value) { cell->value = std::move(value); }

} // namespace py
