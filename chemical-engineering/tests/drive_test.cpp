/*
 * Exercises procedures::drive, which takes a procedure entry, the finished result of a first run
 * and the engine's arguments, runs the body again and turns the disagreement between the two
 * results into a residual. The body used here is scripted_body, which counts its calls and
 * forwards to a closure that the test installs. The fixture's run does the first run and hands it
 * to drive, and run_debug wraps that with OLV_DEBUG and a stderr capture. The closure, the counter
 * and the environment variable live outside the fixture object, so they are reset around tests,
 * and a loop over cases must also zero the counter itself. The last test covers plain_decimal,
 * which writes a double without an exponent.
 */
#include "olv/model/procedures/procedures.hpp"

#include "olv/engine/py/bridge.hpp"
#include "olv/runtime/py/ops.hpp"
#include "olv/runtime/py/sequence.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::ProcedureArgs;
using engine::ProcedureOutcome;
using py::PyResult;
using py::Value;

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// The behaviour of the test body, chosen per test: it sees the run number
// (1 for the first run, 2 for the self-check) and the arguments.
thread_local std::function<PyResult(int run, std::vector<Value>& args)> script;
// Incremented before the script is called, so the first run sees 1. SetUp zeroes it once per test;
// a test that drives several times has to zero it again, or its scripts would see 3 and 4.
thread_local int runs = 0;

// The vector is owned here and passed on by reference, so a script can change its arguments in
// place.
PyResult scripted_body(std::vector<Value> args) {
    ++runs;
    return script(runs, args);
}

struct Captured {
    ProcedureOutcome outcome;
    std::string err;
};

class Drive : public ::testing::Test {
protected:
    void SetUp() override {
        runs = 0;
        // The variable may be inherited from the environment the tests are started in.
        unsetenv("OLV_DEBUG");
    }
    void TearDown() override {
        unsetenv("OLV_DEBUG");
        // Scripts capture loop variables and cases by reference; dropping the closure keeps none
        // of them behind once the test body has returned.
        script = nullptr;
    }

    // The trailing 1 matches the single parameter x; the four-parameter entry further down passes
    // 4 in the same place.
    procedures::ProcedureEntry entry{"chemeng_test", {"x"}, {scripted_body, 1}};

    // The dispatcher's part: the first run on values converted from args.
    ProcedureOutcome run(const ProcedureArgs& args) {
        // Values are built in the order of the declared parameters, whatever the order of the map.
        // A name that is absent becomes None or 0.0 according to its fallback, and undeclared
        // names in args are not looked at.
        std::vector<Value> values;
        for (const auto& p : entry.parameters()) {
            auto found = args.find(p.symbol);
            if (found != args.end()) values.push_back(py::from_arg(found->second));
            else values.push_back(p.fallback == procedures::Fallback::None ? py::none() : py::real(0.0));
        }
        // The first run is complete before drive is entered, so a test that sees runs == 1 knows
        // that drive did not call the body.
        return procedures::drive(entry, entry.body.run(std::move(values)), args);
    }

    // Passing nullptr leaves OLV_DEBUG as it stands instead of unsetting it, so a caller that has
    // set it earlier must unset it first.
    Captured run_debug(const ProcedureArgs& args, const char* olv_debug = "") {
        if (olv_debug) setenv("OLV_DEBUG", olv_debug, 1);
        testing::internal::CaptureStderr();
        // The outcome is kept in a local so that the run has finished before the capture is closed
        // and read.
        ProcedureOutcome outcome = run(args);
        return {std::move(outcome), testing::internal::GetCapturedStderr()};
    }

    static ProcedureArgs x_is(double x) {
        ProcedureArgs args;
        args.emplace("x", coerce::Arg::Number{x});
        return args;
    }
};

double residual_of(const ProcedureOutcome& outcome) {
    EXPECT_TRUE(outcome.is<ProcedureOutcome::Solved>());
    return outcome.is<ProcedureOutcome::Solved>() ? outcome.as<ProcedureOutcome::Solved>().residual : -1.0;
}

TEST_F(Drive, EmptyResultIsSolvedWithZeroResidual) {
    script = [](int, std::vector<Value>&) -> PyResult { return py::dict({}); };
    const Captured c = run_debug(x_is(1.0));
    ASSERT_TRUE(c.outcome.is<ProcedureOutcome::Solved>());
    EXPECT_TRUE(c.outcome.as<ProcedureOutcome::Solved>().items.empty());
    EXPECT_EQ(residual_of(c.outcome), 0.0);
    // Even with nothing to compare, the self-check run takes place.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(c.err, "");
}

// A value error is the body's way of refusing its input: the message is passed on word for word,
// the self-check is skipped and no diagnostic is written although OLV_DEBUG is set.
TEST_F(Drive, RefusalIsInvalidInputAfterOneRun) {
    script = [](int, std::vector<Value>&) -> PyResult {
        return std::unexpected(py::value_error("the volume V and flow q must be a positive number"));
    };
    const Captured c = run_debug(x_is(1.0));
    ASSERT_TRUE(c.outcome.is<ProcedureOutcome::InvalidInput>());
    EXPECT_EQ(c.outcome.as<ProcedureOutcome::InvalidInput>().message,
              "the volume V and flow q must be a positive number");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(c.err, "");
}

TEST_F(Drive, FirstRunFailuresAreInternalErrors) {
    struct Case {
        const char* name;
        std::function<PyResult()> result;
        const char* olv_debug; // nullptr: unset
        const char* err;
    };
    // Two groups share one outcome. An error other than a value error is written as "internal
    // error: " and its text when OLV_DEBUG is set, while a run that succeeds with something other
    // than a dict writes nothing.
    const Case cases[] = {
        {"division by zero", [] { return py::op_truediv(py::real(1.0), py::real(0.0)); }, "",
         "internal error: ZeroDivision\n"},
        {"division by zero, OLV_DEBUG=1", [] { return py::op_truediv(py::real(1.0), py::real(0.0)); }, "1",
         "internal error: ZeroDivision\n"},
        {"division by zero, quiet", [] { return py::op_truediv(py::real(1.0), py::real(0.0)); }, nullptr, ""},
        {"type error", [] { return PyResult(std::unexpected(py::type_error("a number is required"))); }, "",
         "internal error: Type(\"a number is required\")\n"},
        {"a list is no result", [] { return PyResult(py::list({py::real(1.0)})); }, "", ""},
        {"None is no result", [] { return PyResult(py::none()); }, "", ""},
    };
    for (const Case& c : cases) {
        runs = 0;
        script = [&c](int, std::vector<Value>&) { return c.result(); };
        // The preceding case may have set the variable, and the quiet case passes nullptr, which
        // would not clear it.
        unsetenv("OLV_DEBUG");
        const Captured got = run_debug(x_is(1.0), c.olv_debug);
        EXPECT_TRUE(got.outcome.is<ProcedureOutcome::InternalError>()) << c.name;
        EXPECT_EQ(got.err, c.err) << c.name;
        EXPECT_EQ(runs, 1) << c.name;
    }
}

TEST_F(Drive, ItemsComeFromTheFirstRunInResultOrder) {
    script = [](int run, std::vector<Value>&) -> PyResult {
        // The runs differ in V alone, 2.5 against 2.6, so the test can tell which run supplies the
        // items and still get a finite residual.
        return py::dict({{py::str("V"), py::real(run == 1 ? 2.5 : 2.6)},
                         {py::integer(7), py::boolean(true)},
                         {py::str("name"), py::str("water")},
                         {py::str("bad"), py::real(nan)}});
    };
    const Captured c = run_debug(x_is(1.0), nullptr);
    ASSERT_TRUE(c.outcome.is<ProcedureOutcome::Solved>());
    const auto& items = c.outcome.as<ProcedureOutcome::Solved>().items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].name, "V");
    EXPECT_EQ(items[0].value, py::to_json(py::real(2.5)));
    EXPECT_EQ(items[1].name, "7");
    EXPECT_EQ(items[2].value, py::to_json(py::str("water")));
    EXPECT_EQ(items[3].value, json::Value()); // NaN has no JSON form
    // The residual is relative: |2.5 - 2.6| / 2.6, about 0.038. The tolerance is needed because
    // 2.6 - 2.5 is not exactly 0.1 in doubles. NaN in both runs adds nothing.
    EXPECT_NEAR(residual_of(c.outcome), 0.1 / 2.6, 1e-15);
}

// How the second run's result decides the residual and the diagnostic lines.
struct CheckCase {
    const char* name;
    std::function<PyResult(int run)> body;
    double residual; // NaN: expect not-a-number
    const char* err; // with OLV_DEBUG set
};

TEST_F(Drive, SelfCheckTable) {
    // The inner lambda copies its captures, since it is stored in the table after this call has
    // returned.
    auto y = [](double first, double second) {
        return [=](int run) -> PyResult { return py::dict({{py::str("y"), py::real(run == 1 ? first : second)}}); };
    };
    auto error_on_second = [](py::PyError error) {
        return [=](int run) -> PyResult {
            if (run == 2) return std::unexpected(error);
            return py::dict({{py::str("y"), py::real(1.0)}});
        };
    };
    // The comparison follows the keys of the second result: one that the first lacks gives
    // infinity, one that only the first has is ignored. In the relative case the difference 10
    // over 40000000 gives 2.5e-7. A value error or a division by zero in the second run counts as
    // infinite disagreement, while an unsupported operation or a result that is no dict leaves the
    // residual NaN and adds a "check error" line.
    const CheckCase cases[] = {
        {"identical runs", y(1.5, 1.5), 0.0, ""},
        {"relative 2.5e-7", y(39999990.0, 40000000.0), 2.5e-7, "check failed: residual 0.00000025\n"},
        {"NaN in both runs is passed over",
         [](int) -> PyResult {
             return py::dict({{py::str("a"), py::real(nan)}, {py::str("b"), py::real(2.0)}});
         },
         0.0, ""},
        {"infinity in both runs is passed over", y(inf, inf), 0.0, ""},
        {"second run has an extra key",
         [](int run) -> PyResult {
             if (run == 1) return py::dict({{py::str("y"), py::real(1.0)}});
             return py::dict({{py::str("y"), py::real(1.0)}, {py::str("z"), py::real(1.0)}});
         },
         inf, "check failed: residual inf\n"},
        {"second run lacks a key",
         [](int run) -> PyResult {
             if (run == 2) return py::dict({{py::str("y"), py::real(1.0)}});
             return py::dict({{py::str("y"), py::real(1.0)}, {py::str("z"), py::real(9.0)}});
         },
         0.0, ""},
        {"second run refuses", error_on_second(py::value_error("no root in the interval")), inf,
         "check failed: residual inf\n"},
        {"second run divides by zero", error_on_second(py::zero_division()), inf, "check failed: residual inf\n"},
        {"second run runs out of work", error_on_second(py::unsupported("work limit")), nan,
         "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n"},
        {"second result is not a dict",
         [](int run) -> PyResult {
             if (run == 2) return py::list({});
             return py::dict({{py::str("y"), py::real(1.0)}});
         },
         nan, "check error: Other(\"'list' object has no attribute 'items'\")\ncheck failed: residual NaN\n"},
        {"texts that differ",
         [](int run) -> PyResult {
             return py::dict({{py::str("s"), py::str(run == 1 ? "a" : "b")}});
         },
         inf, "check failed: residual inf\n"},
    };
    for (const CheckCase& c : cases) {
        runs = 0;
        script = [&c](int run, std::vector<Value>&) { return c.body(run); };
        const Captured got = run_debug(x_is(1.0));
        const double r = residual_of(got.outcome);
        // NaN is unequal to itself, so this case needs isnan instead of EXPECT_EQ.
        if (std::isnan(c.residual)) EXPECT_TRUE(std::isnan(r)) << c.name << ": " << r;
        else EXPECT_EQ(r, c.residual) << c.name;
        if (std::string(c.name) == "second result is not a dict")
            EXPECT_TRUE(got.err.starts_with("check error: ") && got.err.ends_with("\ncheck failed: residual NaN\n"))
                << got.err;
        else EXPECT_EQ(got.err, c.err) << c.name;
        EXPECT_EQ(runs, 2) << c.name;

        // Without OLV_DEBUG the outcome is the same and nothing is written.
        unsetenv("OLV_DEBUG");
        // Without this the script would see runs 3 and 4 and return its second value both times.
        runs = 0;
        const Captured quiet = run_debug(x_is(1.0), nullptr);
        EXPECT_EQ(quiet.err, "") << c.name;
    }
}

// The second run draws on the budget that the first run left: running out
// there is a check error, not a failure of the procedure.
TEST_F(Drive, SecondRunSharesTheWorkBudget) {
    // Ten additions of x = 1.0 give 10.0. TRY leaves the lambda with the error as soon as an
    // addition is refused, which is what happens in the second run.
    script = [](int, std::vector<Value>& args) -> PyResult {
        Value total = py::real(0.0);
        for (int i = 0; i < 10; ++i) total = TRY(py::op_add(total, args[0]));
        return py::dict({{py::str("total"), total}});
    };
    py::WorkBudget& budget = py::work_budget();
    const py::WorkBudget saved = budget;
    // Set relative to the steps already counted: the first run's ten additions fit into the 15
    // extra steps, the second run's ten do not fit into what remains.
    budget.limit = budget.steps + 15;
    const Captured c = run_debug(x_is(1.0));
    // Restored before the assertions, because a failing ASSERT returns from the test and would
    // leave the tight limit in force for later tests.
    budget = saved;

    ASSERT_TRUE(c.outcome.is<ProcedureOutcome::Solved>());
    EXPECT_EQ(c.outcome.as<ProcedureOutcome::Solved>().items.front().value, py::to_json(py::real(10.0)));
    EXPECT_TRUE(std::isnan(residual_of(c.outcome)));
    EXPECT_EQ(c.err, "check error: Unsupported(\"work limit\")\ncheck failed: residual NaN\n");
}

// The second run gets values converted afresh from the engine's arguments,
// so a body that changes its list argument in place still agrees with itself.
TEST_F(Drive, SecondRunGetsFreshArguments) {
    script = [](int, std::vector<Value>& args) -> PyResult {
        // The list of two grows to three, so both runs report 3. Were the second run given the
        // same list, it would count 4 and the residual would not be zero.
        args[0].items().push_back(py::real(0.0));
        return py::dict({{py::str("n"), TRY(py::builtin_len(args[0]))}});
    };
    ProcedureArgs args;
    args.emplace("x", coerce::Arg::Vector{{1.0, 2.0}});
    const Captured c = run_debug(args);
    EXPECT_EQ(residual_of(c.outcome), 0.0);
    EXPECT_EQ(c.err, "");
}

TEST_F(Drive, ArgumentsAreReadBackByName) {
    entry = procedures::ProcedureEntry{"chemeng_test",
                                       {"a", "b", procedures::or_zero("c"), procedures::or_none("d")},
                                       {scripted_body, 4}};
    // The result echoes the arguments, so any difference between the runs'
    // arguments shows as a residual.
    script = [](int, std::vector<Value>& args) -> PyResult {
        return py::dict({{py::str("a"), args[0]},
                         {py::str("b"), args[1]},
                         {py::str("c"), args[2]},
                         {py::str("d_is_none"), py::boolean(args[3].is_none())}});
    };
    ProcedureArgs args;
    // Inserted in another order than declared, with c and d left out and one undeclared name
    // added; both runs must still see a = 1, b = 2, c = 0.0 and d = None.
    args.emplace("b", coerce::Arg::Number{2.0});
    args.emplace("a", coerce::Arg::Number{1.0});
    args.emplace("extra", coerce::Arg::Text{"x"});
    EXPECT_EQ(residual_of(run_debug(args).outcome), 0.0);

    // An argument the first run had but the map lacks: the read-back fails
    // with a Key error, which is a failed check, not a check error.
    runs = 0;
    // Stands in for the dispatcher's converted values, so that the first run has a b which the map
    // given to drive does not.
    const Value first_values[] = {py::real(1.0), py::real(2.0), py::real(0.0), py::none()};
    setenv("OLV_DEBUG", "", 1);
    testing::internal::CaptureStderr();
    ProcedureArgs without_b;
    without_b.emplace("a", coerce::Arg::Number{1.0});
    const ProcedureOutcome outcome =
        procedures::drive(entry, entry.body.run(std::vector<Value>(std::begin(first_values), std::end(first_values))),
                          without_b);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "check failed: residual inf\n");
    EXPECT_EQ(residual_of(outcome), inf);
    // The read-back fails before the body is called a second time.
    EXPECT_EQ(runs, 1);
}

TEST(PlainDecimal, Table) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {2.5e-7, "0.00000025"},
        {0.0, "0"},
        {1.0, "1"},
        {0.1, "0.1"},
        {123.456, "123.456"},
        {1e-9, "0.000000001"},
        {1.5e-10, "0.00000000015"},
        {1e21, "1000000000000000000000"},
        {12345678.9, "12345678.9"},
        {inf, "inf"},
        {-inf, "-inf"},
        {nan, "NaN"},
        {-2.5, "-2.5"},
    };
    // Positional notation at both extremes: 1e21 gets 22 digits and 1e-9 eight zeros after the
    // point, with no digits beyond those that identify the double.
    for (const Case& c : cases) EXPECT_EQ(procedures::plain_decimal(c.x), c.text);
    const std::string tiny = procedures::plain_decimal(5e-324);
    EXPECT_EQ(tiny, "0." + std::string(323, '0') + "5");
    // 17 significant digits followed by 292 zeros make the 309 digits of the largest double.
    EXPECT_EQ(procedures::plain_decimal(1.7976931348623157e308), "17976931348623157" + std::string(292, '0'));
}

} // namespace
