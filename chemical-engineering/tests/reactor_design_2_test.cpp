// The closed-form reactor capabilities end to end (batch reactors, one
// stirred tank, equal tanks in series, first-order plug flow): engine
// requests on the model's stored package, checked against a table made with
// CPython; and, for what no request can reach, the bodies, the shared
// reactor checks and the tracer-curve integral called directly.
#include "olv/model/procedures/reactor_checks.hpp"
#include "olv/model/procedures/reactor_design_2.hpp"

#include "capability_request.hpp"
#include "olv/runtime/py/methods.hpp"
#include "olv/runtime/py/sequence.hpp"
#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using capability_test::Dispatched;
using capability_test::expect_primary;
using capability_test::expect_refused;
using capability_test::expect_residual_zero;
using capability_test::find_value;
using capability_test::floats;
using capability_test::In;
using capability_test::PrimaryCase;
using capability_test::procedure_of;
using capability_test::Request;
using capability_test::solve;
using capability_test::split;
using engine::InputValue;
using py::ErrorKind;
using py::PyResult;
using py::Value;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------
// Requests

double parse_double(std::string_view s) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(ec == std::errc() && end == s.data() + s.size()) << s;
    return v;
}

// One line of reactor_design_2_cases.txt: the request and the rounded
// outputs in the order the capability reports them.
struct TableCase {
    std::string name;
    std::string key;
    engine::InputPairs inputs; // a value "#x" is the number x, any other a text
    std::vector<std::pair<std::string, double>> outputs;
};

std::vector<TableCase> read_table() {
    std::vector<TableCase> cases;
    for (const std::string& line : capability_test::data_lines("reactor_design_2_cases.txt")) {
        if (line[0] == '#') continue;
        std::vector<std::string> fields = split(line, "|");
        if (fields.size() != 4) {
            ADD_FAILURE() << "bad line: " << line;
            continue;
        }
        TableCase c{fields[0], fields[1], {}, {}};
        for (const std::string& item : split(fields[2], ";")) {
            std::size_t eq = item.find('=');
            std::string symbol = item.substr(0, eq);
            std::string value = item.substr(eq + 1);
            if (value.starts_with('#'))
                c.inputs.emplace_back(symbol,
                                      InputValue(InputValue::Float{parse_double(std::string_view(value).substr(1))}));
            else c.inputs.emplace_back(symbol, InputValue(InputValue::Str{value}));
        }
        for (const std::string& item : split(fields[3], ";")) {
            std::size_t eq = item.find('=');
            c.outputs.emplace_back(item.substr(0, eq), parse_double(std::string_view(item).substr(eq + 1)));
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(SolvedRequest, AnswersMatchTheGeneratedTable) {
    const std::vector<TableCase> cases = read_table();
    ASSERT_GE(cases.size(), 40u);
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Answer answer = solve(c.key, c.inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        // Every output, in the documented order, with its rounded value.
        ASSERT_EQ(answer.values.size(), c.outputs.size());
        for (std::size_t i = 0; i < c.outputs.size(); ++i) {
            EXPECT_EQ(answer.values[i].symbol, c.outputs[i].first);
            ASSERT_TRUE(answer.values[i].value.is_number());
            EXPECT_EQ(answer.values[i].value.as_double(), c.outputs[i].second) << c.outputs[i].first;
        }
    }
}

// Documented questions in other units reach the SI answers of the worked
// examples.
TEST(SolvedRequest, OtherUnitsGiveTheSameAnswer) {
    struct Case {
        const char* key;
        std::vector<In> inputs;
        const char* output;
        double value;
    };
    const Case cases[] = {
        {"chemeng_batch_time_first_order", {{"k", "0.06 1/min"}, {"X", 0.9}}, "t", 2302.58509299},
        {"chemeng_batch_time_second_order", {{"k", "0.1 L/(mol*s)"}, {"CA0", "1 mol/L"}, {"X", 0.8}}, "t", 40.0},
        {"chemeng_batch_conversion_first_order", {{"k", "0.06 1/min"}, {"t", "1000 s"}}, "X", 0.632120558829},
        {"chemeng_cstr_volume_first_order", {{"v0", "36 m^3/h"}, {"k", "0.06 1/min"}, {"X", 0.9}}, "V", 90.0},
        {"chemeng_cstr_volume_first_order", {{"v0", "36 m^3/h"}, {"k", "0.06 1/min"}, {"X", 0.9}}, "tau", 9000.0},
        {"chemeng_pfr_conversion_first_order",
         {{"v0", "36 m^3/h"}, {"V", "20000 L"}, {"k", "0.06 1/min"}},
         "X",
         0.864664716763},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.output);
        engine::Answer answer = solve(c.key, c.inputs);
        ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
        const engine::ValueEntry* entry = find_value(answer, c.output);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value.as_double(), c.value);
    }
}

TEST(SolvedRequest, PrimaryValueAndUnitFollowTheDeclaration) {
    const PrimaryCase cases[] = {
        {"chemeng_batch_time_first_order", {{"k", "0.001 1/s"}, {"X", 0.9}}, "t", 2302.58509299, "s"},
        {"chemeng_batch_conversion_second_order",
         {{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"t", "40 s"}},
         "X",
         0.8,
         ""},
        {"chemeng_cstr_volume_second_order",
         {{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 0.8}},
         "V",
         20.0,
         "m^3"},
        {"chemeng_cstrs_in_series_second_order",
         {{"v0", "0.01 m^3/s"}, {"V", "1 m^3"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"N", "3"}},
         "X",
         0.674358784586,
         ""},
    };
    for (const PrimaryCase& c : cases) expect_primary(c);
}

// The two runs of every worked example agree exactly.
TEST(SelfCheck, WorkedExamplesHaveResidualZero) {
    using coerce::Arg;
    const Dispatched cases[] = {
        {"chemeng_batch_time_first_order", {{"k", Arg::Number{0.001}}, {"X", Arg::Number{0.9}}}},
        {"chemeng_batch_time_second_order",
         {{"k", Arg::Number{0.0001}}, {"CA0", Arg::Number{1000}}, {"X", Arg::Number{0.8}}}},
        {"chemeng_batch_conversion_first_order", {{"k", Arg::Number{0.001}}, {"t", Arg::Number{1000}}}},
        {"chemeng_batch_conversion_second_order",
         {{"k", Arg::Number{0.0001}}, {"CA0", Arg::Number{1000}}, {"t", Arg::Number{40}}}},
        {"chemeng_cstr_conversion_first_order",
         {{"v0", Arg::Number{0.01}}, {"V", Arg::Number{20}}, {"k", Arg::Number{0.001}}}},
        {"chemeng_cstr_conversion_second_order",
         {{"v0", Arg::Number{0.01}}, {"V", Arg::Number{2}}, {"k", Arg::Number{1e-05}}, {"CA0", Arg::Number{1000}}}},
        {"chemeng_cstr_volume_first_order",
         {{"v0", Arg::Number{0.01}}, {"k", Arg::Number{0.001}}, {"X", Arg::Number{0.9}}}},
        {"chemeng_cstr_volume_second_order",
         {{"v0", Arg::Number{0.01}}, {"k", Arg::Number{1e-05}}, {"CA0", Arg::Number{1000}}, {"X", Arg::Number{0.8}}}},
        {"chemeng_cstrs_in_series_first_order",
         {{"v0", Arg::Number{0.01}}, {"V", Arg::Number{5}}, {"k", Arg::Number{0.001}}, {"N", Arg::Integer{3}}}},
        {"chemeng_cstrs_in_series_second_order",
         {{"v0", Arg::Number{0.01}},
          {"V", Arg::Number{1}},
          {"k", Arg::Number{1e-05}},
          {"CA0", Arg::Number{1000}},
          {"N", Arg::Integer{3}}}},
        {"chemeng_pfr_conversion_first_order",
         {{"v0", Arg::Number{0.01}}, {"V", Arg::Number{20}}, {"k", Arg::Number{0.001}}}},
    };
    for (const Dispatched& c : cases) {
        SCOPED_TRACE(c.key);
        expect_residual_zero(c.key, c.args);
    }
}

// ---------------------------------------------------------------------------
// Refusals through requests, in the order of each body's checks

TEST(Refusal, IsAnInvalidInputWithTheDocumentedMessage) {
    const char* const batch1 = "Batch reactor time for a conversion (first order): ";
    const char* const batch2 = "Batch reactor time for a conversion (second order): ";
    const char* const conv1 = "Batch reactor conversion after a time (first order): ";
    const char* const conv2 = "Batch reactor conversion after a time (second order): ";
    const char* const cstr1 = "CSTR conversion for a volume (first order): ";
    const char* const cstr2 = "CSTR conversion for a volume (second order): ";
    const char* const vol1 = "CSTR volume for a conversion (first order): ";
    const char* const vol2 = "CSTR volume for a conversion (second order): ";
    const char* const series1 = "Equal CSTRs in series: conversion (first order): ";
    const char* const series2 = "Equal CSTRs in series: conversion (second order): ";
    const char* const pfr = "PFR conversion for a volume (first order, liquid): ";
    const std::string conversion = "the conversion X must be a fraction between 0 and 1.";
    struct Case {
        std::string key;
        std::vector<In> inputs;
        std::string message;
    };
    const Case cases[] = {
        {"chemeng_batch_time_first_order",
         {{"k", "0 1/s"}, {"X", 0.9}},
         std::string(batch1) + "k must be a positive number."},
        {"chemeng_batch_time_first_order", {{"k", "0.001 1/s"}, {"X", 1.0}}, batch1 + conversion},
        {"chemeng_batch_time_first_order", {{"k", "0.001 1/s"}, {"X", -1e-300}}, batch1 + conversion},
        // The positive check runs before the conversion check.
        {"chemeng_batch_time_first_order",
         {{"k", "-1 1/s"}, {"X", 2.0}},
         std::string(batch1) + "k must be a positive number."},
        {"chemeng_batch_time_second_order",
         {{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "0 mol/m^3"}, {"X", 0.8}},
         std::string(batch2) + "k and CA0 must be a positive number."},
        {"chemeng_batch_time_second_order",
         {{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 1.0}},
         batch2 + conversion},
        {"chemeng_batch_conversion_first_order",
         {{"k", "0 1/s"}, {"t", "-1 s"}},
         std::string(conv1) + "k must be a positive number."},
        {"chemeng_batch_conversion_first_order",
         {{"k", "0.001 1/s"}, {"t", "-1 s"}},
         std::string(conv1) + "t must be zero or positive."},
        {"chemeng_batch_conversion_second_order",
         {{"k", "-0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"t", "40 s"}},
         std::string(conv2) + "k and CA0 must be a positive number."},
        {"chemeng_batch_conversion_second_order",
         {{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"t", "-40 s"}},
         std::string(conv2) + "t must be zero or positive."},
        {"chemeng_cstr_conversion_first_order",
         {{"v0", "0.01 m^3/s"}, {"V", "0 m^3"}, {"k", "0.001 1/s"}},
         std::string(cstr1) + "v0, V and k must be a positive number."},
        {"chemeng_cstr_conversion_second_order",
         {{"v0", "0.01 m^3/s"}, {"V", "2 m^3"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "0 mol/m^3"}},
         std::string(cstr2) + "v0, V, k and CA0 must be a positive number."},
        // A wrong v0 is reported before a wrong X.
        {"chemeng_cstr_volume_first_order",
         {{"v0", "0 m^3/s"}, {"k", "0.001 1/s"}, {"X", 1.5}},
         std::string(vol1) + "v0 and k must be a positive number."},
        {"chemeng_cstr_volume_first_order", {{"v0", "0.01 m^3/s"}, {"k", "0.001 1/s"}, {"X", 1.0}}, vol1 + conversion},
        {"chemeng_cstr_volume_second_order",
         {{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "-5 mol/m^3"}, {"X", 0.8}},
         std::string(vol2) + "v0, k and CA0 must be a positive number."},
        {"chemeng_cstr_volume_second_order",
         {{"v0", "0.01 m^3/s"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 1.0}},
         vol2 + conversion},
        {"chemeng_cstrs_in_series_first_order",
         {{"v0", "0 m^3/s"}, {"V", "5 m^3"}, {"k", "0.001 1/s"}, {"N", "3"}},
         std::string(series1) + "v0, V and k must be a positive number."},
        {"chemeng_cstrs_in_series_second_order",
         {{"v0", "0.01 m^3/s"}, {"V", "1 m^3"}, {"k", "0 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"N", "3"}},
         std::string(series2) + "v0, V, k and CA0 must be a positive number."},
        {"chemeng_pfr_conversion_first_order",
         {{"v0", "0 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}},
         std::string(pfr) + "v0, V and k must be a positive number."},
        {"chemeng_pfr_conversion_first_order",
         {{"v0", "0.01 m^3/s"}, {"V", "0 m^3"}, {"k", "0.001 1/s"}},
         std::string(pfr) + "v0, V and k must be a positive number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        expect_refused(solve(c.key, c.inputs), c.message);
    }
}

// The engine bounds the tank count before the body runs; its own message is
// not the body's.
TEST(Refusal, TankCountsOutsideTheDeclarationNeverReachTheBody) {
    for (const char* N : {"2.5", "0", "51"}) {
        SCOPED_TRACE(N);
        engine::Answer answer = solve("chemeng_cstrs_in_series_first_order",
                                      {{"v0", "0.01 m^3/s"}, {"V", "5 m^3"}, {"k", "0.001 1/s"}, {"N", N}});
        EXPECT_EQ(answer.outcome, engine::Outcome::invalid_input);
        EXPECT_EQ(answer.message.find("whole number of tanks"), std::string::npos) << answer.message;
    }
}

// ---------------------------------------------------------------------------
// Internal errors

using WorkLimit = capability_test::WorkLimit;

TEST_F(WorkLimit, ExhaustedInEitherRunIsAnInternalError) {
    const Request cases[] = {
        {"chemeng_batch_time_second_order", {{"k", "0.0001 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"X", 0.8}}},
        {"chemeng_cstrs_in_series_second_order",
         {{"v0", "0.01 m^3/s"}, {"V", "1 m^3"}, {"k", "1e-05 m^3/(mol*s)"}, {"CA0", "1000 mol/m^3"}, {"N", "3"}}},
        {"chemeng_pfr_conversion_first_order", {{"v0", "0.01 m^3/s"}, {"V", "20 m^3"}, {"k", "0.001 1/s"}}},
    };
    for (const Request& c : cases) {
        SCOPED_TRACE(c.key);
        expect_either_run_can_run_out([&] { return solve(c.key, c.inputs); });
    }
}

// A divisor that underflows to zero is a division by zero, not a refusal.
TEST(InternalError, UnderflowingDivisorsAreDivisionsByZero) {
    using coerce::Arg;
    const std::pair<const char*, engine::ProcedureArgs> cases[] = {
        {"chemeng_batch_time_second_order",
         {{"k", Arg::Number{1e-170}}, {"CA0", Arg::Number{1e-170}}, {"X", Arg::Number{0.5}}}},
        {"chemeng_cstr_volume_first_order",
         {{"v0", Arg::Number{1}}, {"k", Arg::Number{5e-324}}, {"X", Arg::Number{0.5}}}},
        {"chemeng_cstr_volume_second_order",
         {{"v0", Arg::Number{1}}, {"k", Arg::Number{1e-170}}, {"CA0", Arg::Number{1e-170}}, {"X", Arg::Number{0.5}}}},
    };
    for (const auto& [key, args] : cases) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(lib::model().dispatch(key, args).is<engine::ProcedureOutcome::InternalError>());
    }
    PyResult direct = procedures::batch_time_second_order(py::real(1e-170), py::real(1e-170), py::real(0.5));
    ASSERT_FALSE(direct);
    EXPECT_EQ(direct.error().kind, ErrorKind::ZeroDivision);
}

// ---------------------------------------------------------------------------
// Bodies and checks called directly, with values no request produces

std::string refusal_of(const PyResult& result) {
    if (result) return "none";
    if (result.error().kind != ErrorKind::Value) return "kind " + std::string(py::error_kind_name(result.error().kind));
    return result.error().message;
}

const char* const conversion_message = "the conversion X must be a fraction between 0 and 1";
const char* const finite_message = "every input must be a finite number";
const char* const eps_message = "the volume-change factor eps must exceed -1";

TEST(ReactorChecks, RequireConversionHoldsXToTheHalfOpenUnitInterval) {
    const std::pair<Value, const char*> cases[] = {
        {py::real(0.0), "none"},
        {py::real(-0.0), "none"},
        {py::integer(0), "none"},
        {py::real(0.5), "none"},
        {py::real(0.9999999999999999), "none"},
        {py::real(1.0), conversion_message},
        {py::integer(1), conversion_message},
        {py::real(-1e-300), conversion_message},
        {py::real(2.0), conversion_message},
        {py::real(nan), finite_message},
        {py::real(inf), finite_message},
        {py::real(-inf), finite_message},
        {py::boolean(false), finite_message},
        {py::str("0.5"), finite_message},
        {py::none(), finite_message},
    };
    for (const auto& [X, expected] : cases) {
        SCOPED_TRACE(py::repr_text(X));
        PyResult result = procedures::require_conversion(X);
        EXPECT_EQ(refusal_of(result), expected);
        if (result) {
            EXPECT_TRUE(result->is_none());
        }
    }
}

TEST(ReactorChecks, CheckGasPfrBoundsTheVolumeChangeFactor) {
    struct Case {
        Value eps;
        Value X;
        const char* expected;
    };
    const Case cases[] = {
        {py::real(0.0), py::real(0.5), "none"},
        {py::real(-0.999), py::real(0.9), "none"},
        {py::real(10.0), py::real(0.9), "none"},
        {py::integer(2), py::real(0.5), "none"},
        {py::real(-1.0), py::real(0.5), eps_message},
        {py::real(-1.5), py::real(0.0), eps_message},
        {py::real(10.000001), py::real(0.5), eps_message},
        // Only reachable by a direct call: the expansion 1 + eps X is not positive.
        {py::real(-0.5), py::real(3.0), eps_message},
        {py::real(-0.5), py::real(2.0), eps_message},
        {py::real(nan), py::real(0.5), finite_message},
        {py::real(inf), py::real(0.5), finite_message},
        {py::real(-inf), py::real(0.5), finite_message},
        {py::boolean(true), py::real(0.5), finite_message},
        // X is not checked here; a non-finite X only enters the product.
        {py::real(0.5), py::real(inf), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(py::repr_text(c.eps) + ", " + py::repr_text(c.X));
        EXPECT_EQ(refusal_of(procedures::check_gas_pfr(c.eps, c.X)), c.expected);
    }
    // A non-number X that reaches the product fails as the runtime does.
    PyResult typed = procedures::check_gas_pfr(py::real(0.5), py::str("x"));
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error().kind, ErrorKind::Type);
}

TEST(DirectCall, RefusalsInTheOrderOfTheChecks) {
    struct Case {
        const char* name;
        PyResult result;
        const char* expected;
    };
    const Value one = py::real(1.0);
    const Case cases[] = {
        {"infinite k", procedures::batch_time_first_order(py::real(inf), py::real(0.5)), "k must be a positive number"},
        {"not-a-number k", procedures::batch_time_first_order(py::real(nan), py::real(0.5)),
         "k must be a positive number"},
        {"infinite X", procedures::batch_time_first_order(one, py::real(inf)), finite_message},
        {"not-a-number X", procedures::batch_time_second_order(one, one, py::real(nan)), finite_message},
        {"infinite t", procedures::batch_conversion_first_order(one, py::real(inf)), "t must be zero or positive"},
        {"not-a-number t", procedures::batch_conversion_second_order(one, one, py::real(nan)),
         "t must be zero or positive"},
        {"Bool k", procedures::cstr_conversion_first_order(one, one, py::boolean(true)),
         "v0, V and k must be a positive number"},
        {"infinite X in a volume", procedures::cstr_volume_second_order(one, one, one, py::real(-inf)), finite_message},
        {"tank count zero", procedures::cstrs_in_series_first_order(one, one, one, py::integer(0)),
         "N must be a whole number of tanks from 1 to 50"},
        {"tank count 51", procedures::cstrs_in_series_second_order(one, one, one, one, py::integer(51)),
         "N must be a whole number of tanks from 1 to 50"},
        {"whole Float tank count", procedures::cstrs_in_series_first_order(one, one, one, py::real(3.0)),
         "N must be a whole number of tanks from 1 to 50"},
        {"text tank count", procedures::cstrs_in_series_second_order(one, one, one, one, py::str("3")),
         "N must be a whole number of tanks from 1 to 50"},
        {"wrong v0 and wrong N", procedures::cstrs_in_series_first_order(py::real(0.0), one, one, py::integer(0)),
         "v0, V and k must be a positive number"},
        {"tank count 50", procedures::cstrs_in_series_second_order(one, one, one, one, py::integer(50)), "none"},
        {"Bool tank count", procedures::cstrs_in_series_first_order(one, one, one, py::boolean(true)), "none"},
        {"infinite v0", procedures::pfr_conversion_first_order(py::real(inf), one, one),
         "v0, V and k must be a positive number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal_of(c.result), c.expected);
    }
}

double output(const PyResult& result, const char* key) {
    EXPECT_TRUE(result) << (result ? "" : result.error().message);
    if (!result) return nan;
    PyResult value = py::get_item(*result, py::str(key));
    EXPECT_TRUE(value && value->is(py::Kind::Float));
    return value && value->is(py::Kind::Float) ? value->as_float() : nan;
}

// A Damkohler number that overflows to infinity means complete conversion,
// never NaN (inf/inf, or an infinite 4 Da times the empty stream of the tank
// before).
TEST(DirectCall, DamkohlerNumbersBeyondTheDoubleRangeConvertEverything) {
    const Value big = py::real(1e200), one = py::real(1.0);
    const PyResult single = procedures::cstr_conversion_first_order(one, big, big);
    EXPECT_EQ(output(single, "X"), 1.0);
    // Finite k V whose quotient by v0 overflows.
    const PyResult quotient = procedures::cstr_conversion_first_order(py::real(1e-300), py::real(1e10), py::real(1e10));
    EXPECT_EQ(output(quotient, "X"), 1.0);

    const PyResult batch = procedures::batch_conversion_second_order(big, big, one);
    EXPECT_EQ(output(batch, "X"), 1.0);
    EXPECT_EQ(output(batch, "CA"), 0.0);

    const Value v0 = py::real(1e-300), V = py::real(1e10), k = py::real(1e10), CA0 = py::real(1.0);
    for (std::int64_t N : {1, 2, 3, 50}) {
        SCOPED_TRACE(N);
        const PyResult tanks = procedures::cstrs_in_series_second_order(v0, V, k, CA0, py::integer(N));
        EXPECT_EQ(output(tanks, "X"), 1.0);
        EXPECT_EQ(output(tanks, "CA"), 0.0);
    }

    // Through a request the answer carries its value.
    engine::Answer answer =
        solve("chemeng_cstr_conversion_first_order", {{"v0", "1 m^3/s"}, {"V", "1e200 m^3"}, {"k", "1e200 1/s"}});
    ASSERT_EQ(answer.outcome, engine::Outcome::solved) << answer.message;
    ASSERT_TRUE(answer.value.has_value());
    EXPECT_EQ(*answer.value, 1.0);
}

// One tank of the series performs exactly the single tank's operations.
TEST(DirectCall, OneSecondOrderTankInSeriesEqualsTheSingleTank) {
    const double groups[][4] = {
        {0.01, 2.0, 1e-05, 1000.0}, {0.001, 1.0, 1e-06, 500.0}, {0.3, 7.0, 3e-07, 123.456},
        {1.0, 1e-6, 1e-9, 1e-3},    {2.5, 1e6, 1e-3, 4e4},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g[2]);
        const Value v0 = py::real(g[0]), V = py::real(g[1]), k = py::real(g[2]), CA0 = py::real(g[3]);
        const PyResult single = procedures::cstr_conversion_second_order(v0, V, k, CA0);
        const PyResult series = procedures::cstrs_in_series_second_order(v0, V, k, CA0, py::integer(1));
        EXPECT_EQ(output(single, "X"), output(series, "X"));
        EXPECT_EQ(output(single, "CA"), output(series, "CA"));
    }
}

TEST(DirectCall, OutputsComeInTheDocumentedOrder) {
    const Value one = py::real(1.0), half = py::real(0.5);
    const std::pair<PyResult, std::vector<const char*>> cases[] = {
        {procedures::batch_conversion_second_order(one, one, one), {"X", "CA"}},
        {procedures::cstr_conversion_second_order(one, one, one, one), {"X", "CA"}},
        {procedures::cstr_volume_first_order(one, one, half), {"V", "tau"}},
        {procedures::cstr_volume_second_order(one, one, one, half), {"V", "tau"}},
        {procedures::cstrs_in_series_second_order(one, one, one, one, py::integer(2)), {"X", "CA"}},
    };
    for (const auto& [result, keys] : cases) {
        ASSERT_TRUE(result);
        const auto& entries = result->entries();
        ASSERT_EQ(entries.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(entries[i].first.as_str(), keys[i]);
    }
}

// ---------------------------------------------------------------------------
// The tracer-curve integral

PyResult integrate(const Value& x, const Value& y) {
    const Value args[] = {y};
    return procedures::rtd_integral(x, args);
}

TEST(TracerIntegral, TrapezoidRuleOnUnevenAbscissae) {
    const Value times = floats({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14});
    const Value C = floats({0, 1, 5, 8, 10, 8, 6, 4, 3, 2.2, 1.5, 0.6, 0});
    const Value tC = floats({0, 1, 10, 24, 40, 40, 36, 28, 24, 19.8, 15, 7.2, 0});
    struct Case {
        const char* name;
        Value x;
        Value y;
        double expected;
    };
    const Case cases[] = {
        {"two uneven intervals", floats({0.0, 1.0, 3.0}), floats({2.0, 4.0, 0.0}), 7.0},
        {"tracer concentrations", times, C, 50.65},
        {"tracer first moment", times, tC, 259.7},
        {"equal neighbouring abscissae add nothing", floats({0.0, 1.0, 1.0, 2.0}), floats({1.0, 1.0, 5.0, 5.0}), 6.0},
        {"surplus ordinates are not used", floats({0.0, 2.0}), floats({1.0, 3.0, 100.0}), 4.0},
        {"decreasing abscissae give a negative area", floats({2.0, 0.0}), floats({1.0, 1.0}), -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PyResult area = integrate(c.x, c.y);
        ASSERT_TRUE(area) << area.error().message;
        ASSERT_TRUE(area->is(py::Kind::Float));
        EXPECT_EQ(area->as_float(), c.expected);
    }
}

TEST(TracerIntegral, FewerThanTwoAbscissaeGiveTheIntZero) {
    for (const Value& x : {floats({}), floats({3.0})}) {
        for (const Value& y : {floats({1.0}), py::none()}) {
            PyResult area = integrate(x, y);
            ASSERT_TRUE(area);
            ASSERT_TRUE(area->is(py::Kind::Int));
            EXPECT_EQ(area->as_int(), 0);
        }
        PyResult without_arguments = procedures::rtd_integral(x, {});
        ASSERT_TRUE(without_arguments);
        EXPECT_TRUE(without_arguments->is(py::Kind::Int));
    }
}

TEST(TracerIntegral, FailuresOfTheOperationsPassThrough) {
    const Value x = floats({0.0, 1.0, 2.0});
    PyResult short_y = integrate(x, floats({1.0, 2.0}));
    ASSERT_FALSE(short_y);
    EXPECT_EQ(short_y.error().kind, ErrorKind::Index);

    PyResult no_y = procedures::rtd_integral(x, {});
    ASSERT_FALSE(no_y);
    EXPECT_EQ(no_y.error().kind, ErrorKind::Type);
    EXPECT_EQ(no_y.error().message, "object is not subscriptable");

    PyResult texts = integrate(x, py::list({py::str("a"), py::str("b"), py::str("c")}));
    ASSERT_FALSE(texts);
    EXPECT_EQ(texts.error().kind, ErrorKind::Type);
}

// The closure shares the maker's list of times and keeps nothing between
// calls; each interval costs six work steps and the count one more.
TEST(TracerIntegral, ClosureSharesItsTimesAndCountsItsSteps) {
    const Value x = floats({0.0, 1.0, 3.0});
    const Value f = procedures::make_rtd_integral(x);
    const Value y = floats({2.0, 4.0, 0.0, 10.0});

    const py::WorkBudget saved = py::work_budget();
    py::work_budget() = py::WorkBudget{};
    PyResult first = py::call1(f, y);
    const std::uint64_t steps = py::work_budget().steps;
    PyResult again = py::call1(f, y);
    py::work_budget() = saved;
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->as_float(), 7.0);
    EXPECT_EQ(again->as_float(), 7.0);
    EXPECT_EQ(steps, 2u * 6u + 1u);

    // The same list, not a copy: a time appended by the maker is seen.
    ASSERT_TRUE(py::call_method(x, "append", std::vector<Value>{py::real(4.0)}));
    PyResult longer = py::call1(f, y);
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->as_float(), 12.0);
}

// ---------------------------------------------------------------------------
// The stored documents: every documented solved question and its checks
// solve with the inputs they document.

TEST(Documents, DocumentedFormsAndTheirChecksSolve) {
    const pack::Package& package = lib::model();
    const char* const keys[] = {
        "chemeng_batch_time_first_order",       "chemeng_batch_time_second_order",
        "chemeng_batch_conversion_first_order", "chemeng_batch_conversion_second_order",
        "chemeng_cstr_conversion_first_order",  "chemeng_cstr_conversion_second_order",
        "chemeng_cstr_volume_first_order",      "chemeng_cstr_volume_second_order",
        "chemeng_cstrs_in_series_first_order",  "chemeng_cstrs_in_series_second_order",
        "chemeng_pfr_conversion_first_order",
    };
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const pack::Procedure* procedure = procedure_of(key);
        ASSERT_NE(procedure, nullptr);
        EXPECT_TRUE(procedure->native);
        std::size_t solved = 0;
        for (const json::Value& form : package.forms) {
            const json::Value* form_key = form.find("key");
            if (form_key == nullptr || form_key->as_string() != key) continue;
            ++solved;
            std::vector<const json::Value*> variants = {&form};
            for (std::size_t i = 0; i < form["checks"].size(); ++i) variants.push_back(&form["checks"].at(i));
            for (const json::Value* variant : variants) {
                engine::Answer answer =
                    engine::solve(package, key, capability_test::form_inputs((*variant)["inputs"]), std::nullopt);
                EXPECT_EQ(answer.outcome, engine::Outcome::solved)
                    << (*variant)["q"].as_string() << ": " << answer.message;
            }
        }
        EXPECT_GE(solved, 2u);
    }
}

} // namespace
