/*
 * Checks the way from a filled-in form to an answer and its drawings. A form becomes request text,
 * the computation carries that same text in its result beside rows, heading and explanation, and
 * the figure calls start again from the text rather than from the form. A solved computation also
 * leaves its answer in a cache held per thread, keyed by the parsed request, and a later unsolved
 * one clears it, so the order of the computations within a test matters. The remaining tests pin
 * how typed text becomes explanation values and how one asked output is moved to the front of the
 * rows.
 */
#include "olv/desktop/compute.hpp"
#include "olv/figures/figures.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// Hands out a copy, so a test may overwrite fields without touching another test's form. The check
// is an EXPECT because ASSERT macros need a function that returns void.
data::Form absorber() {
    auto form = data::form_for("chemeng_absorber_transfer_units");
    EXPECT_TRUE(form);
    return *form;
}

data::FormField field(std::string symbol, std::string value, std::string unit, std::string si_unit,
                      std::string type = "number") {
    data::FormField f;
    f.symbol = std::move(symbol);
    f.value = std::move(value);
    f.unit = std::move(unit);
    f.si_unit = std::move(si_unit);
    f.type = std::move(type);
    return f;
}

// Field b is only white space and drops out. Fields c and d were given "kg", but an SI unit of "1"
// or "" marks them as dimensionless, so the bare numbers "3" and "4" are sent. Once t becomes the
// target, its own value leaves the inputs.
TEST(Request, FieldsThatTakePart) {
    data::Form form;
    form.key = "k";
    form.fields = {field("a", "  2 ", " cm ", "m"), field("b", " \t", "m", "m"), field("c", "3", "kg", "1"),
                   field("d", "4", "kg", ""), field("t", "9", "m", "m")};
    EXPECT_EQ(compute::request_text(form),
              R"({"key":"k","inputs":{"a":"2 cm","c":"3","d":"4","t":"9 m"},"target":null})");
    form.target = "t";
    EXPECT_EQ(compute::request_text(form), R"({"key":"k","inputs":{"a":"2 cm","c":"3","d":"4"},"target":"t"})");
    // A target that is set but empty stays distinct from no target: it is written as "" and not as
    // null.
    form.target = "";
    EXPECT_TRUE(compute::request_text(form).ends_with(R"(,"target":""})"));
}

TEST(Request, TrimsUnicodeWhiteSpace) {
    // Values and units lose Unicode White_Space at both ends, not inside; a
    // value of white space alone is left out.
    data::Form form;
    form.key = "k";
    // Field c has neither a unit nor a dimension, so nothing is appended to its value, not even a
    // blank, and its inner blank stays.
    form.fields = {field("a", "\u00a0\u3000 0.5\u2003\n", "\u2003cm\u00a0", "m"), field("b", "\u2003", "m", "m"),
                   field("c", "a b", "", "1")};
    EXPECT_EQ(compute::request_text(form), R"({"key":"k","inputs":{"a":"0.5 cm","c":"a b"},"target":null})");
}

struct ValueCase {
    const char* type;
    const char* text;
    const char* json; // compact JSON of the explanation value
};

class ExplanationValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ExplanationValue, ReadsTypedText) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(json::write(compute::explanation_value(c.type, c.text)), c.json) << c.text;
}

// Only the declared type decides the reading: "true" becomes a boolean under "boolean" but stays a
// string under "number". Whole numbers lose leading zeros and a plus sign yet keep a minus, so
// "-000" gives -0, while an exponent makes a floating value, so "1e3" gives 1000.0. Text that is
// no finite number, such as "1e999", which overflows a double, comes back unchanged as a string.
INSTANTIATE_TEST_SUITE_P(Cases, ExplanationValue,
                         ::testing::Values(ValueCase{"boolean", "TRUE", "true"}, ValueCase{"boolean", "False", "false"},
                                           ValueCase{"boolean", "yes", "\"yes\""},
                                           ValueCase{"number", "true", "\"true\""}, ValueCase{"number", "007", "7"},
                                           ValueCase{"number", "-0", "-0"}, ValueCase{"number", "+5", "5"},
                                           ValueCase{"number", "-000", "-0"}, ValueCase{"number", "1e3", "1000.0"},
                                           ValueCase{"number", "1.50", "1.5"}, ValueCase{"number", ".5", "0.5"},
                                           ValueCase{"number", "1e999", "\"1e999\""},
                                           ValueCase{"number", "1,5", "\"1,5\""}, ValueCase{"number", "2 m", "\"2 m\""},
                                           ValueCase{"number", "e5", "\"e5\""}, ValueCase{"number", "", "\"\""}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so texts like "+5" or "2 m" have to be
                             // spelled out first.
                             return std::string(info.param.type) + "_" + param_names::spelled(info.param.text);
                         });

TEST(Compute, SolvedWorkedExample) {
    const data::Form form = absorber();
    compute::ComputeResult r = compute::compute(lib::registration, form);
    ASSERT_TRUE(r.solved) << r.outcome << " " << r.message;
    EXPECT_EQ(r.outcome, "SOLVED");
    ASSERT_FALSE(r.rows.empty());
    for (const auto& row : r.rows) {
        EXPECT_FALSE(row.digits.empty()) << row.symbol;
        // A dimensionless row must not show the SI placeholder "1" as if it were a unit.
        EXPECT_NE(row.unit, "1");
    }
    EXPECT_FALSE(r.heading.empty());
    EXPECT_TRUE(r.explanation.has_value());
    EXPECT_GE(r.ms, 0.0);
    EXPECT_EQ(r.request, compute::request_text(form));
    EXPECT_EQ(r.request.find("\"HOG\":\"0.6 m\"") != std::string::npos, true);

    // The solved answer waits in this thread's cache for the figures.
    const std::string key = figures::request_key(*json::parse(r.request));
    // The key is built from the parsed request and not from its raw text, so whoever wants the
    // answer back must go through the same two steps.
    auto cached = compute::recall_answer(key);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->first.outcome, engine::Outcome::solved);
    EXPECT_GT(cached->second, 0u);
    EXPECT_TRUE(compute::recall_answer(key)); // recalling leaves it in place
    EXPECT_FALSE(compute::recall_answer(key + " "));
    // Another thread has its own cache.
    bool other_thread_sees_it = true;
    // The flag starts as true, so the check below passes only if the thread really ran and found
    // nothing. Joining at once keeps the captured references alive and finishes the write before
    // the flag is read.
    std::thread([&] { other_thread_sees_it = compute::recall_answer(key).has_value(); }).join();
    EXPECT_FALSE(other_thread_sees_it);
}

// A procedure answers with every output in its own order; the one a question
// asked for is put first, the others keep their order, and no row changes.
TEST(Compute, TheAskedOutputLeadsAndTheOthersKeepTheirOrder) {
    // One question: the capability, the changes to its form, the output asked for, and the row
    // order expected before and after that output is moved. For P_hydraulic, third of four, the
    // two rows before it each shift down by one and P_shaft stays last.
    struct Row {
        const char* key;
        std::map<std::string, std::string> values; // set on the worked example's form
        const char* asked;
        std::vector<std::string> own_order, asked_order;
    };
    const Row rows[] = {
        {"chemeng_nrtl_activity_coefficients",
         {},
         "gamma",
         {"gamma1", "gamma", "GE_RT"},
         {"gamma", "gamma1", "GE_RT"}},
        {"chemeng_pump_head",
         {{"p1", "1"}, {"p2", "5"}, {"Q", "0.01"}, {"eta", "0.7"}},
         "P_shaft",
         {"H", "dp_equivalent", "P_hydraulic", "P_shaft"},
         {"P_shaft", "H", "dp_equivalent", "P_hydraulic"}},
        {"chemeng_pump_head",
         {{"p1", "1"}, {"p2", "5"}, {"Q", "0.01"}, {"eta", "0.7"}},
         "P_hydraulic",
         {"H", "dp_equivalent", "P_hydraulic", "P_shaft"},
         {"P_hydraulic", "H", "dp_equivalent", "P_shaft"}},
        // Already first: the order stays, the row is still the asked one.
        {"chemeng_pump_head",
         {{"p1", "1"}, {"p2", "5"}, {"Q", "0.01"}, {"eta", "0.7"}},
         "H",
         {"H", "dp_equivalent", "P_hydraulic", "P_shaft"},
         {"H", "dp_equivalent", "P_hydraulic", "P_shaft"}},
        {"chemeng_mass_to_mole_fractions", {}, "MW_mean", {"z", "MW_mean"}, {"MW_mean", "z"}},
    };
    auto symbols = [](const compute::ComputeResult& r) {
        std::vector<std::string> out;
        for (const auto& row : r.rows) out.push_back(row.symbol);
        return out;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " asked " + row.asked);
        auto form = data::form_for(row.key);
        ASSERT_TRUE(form);
        // Only the symbols listed in the case are overwritten; an empty map leaves the worked
        // example as it is. The pressures also get their unit set, so that 1 and 5 are read as bar
        // whatever unit the form came with.
        for (data::FormField& f : form->fields)
            if (auto value = row.values.find(f.symbol); value != row.values.end()) {
                f.value = value->second;
                if (f.symbol == "p1" || f.symbol == "p2") f.unit = "bar";
            }
        const compute::ComputeResult own = compute::compute(lib::registration, *form);
        ASSERT_TRUE(own.solved) << own.outcome << " " << own.message;
        EXPECT_FALSE(own.asked_first);
        EXPECT_EQ(symbols(own), row.own_order);

        // Reordering works in place, so it is done on a copy and the untouched result stays as the
        // reference for order and contents.
        compute::ComputeResult asked = own;
        EXPECT_TRUE(compute::lead_with(asked, row.asked));
        EXPECT_TRUE(asked.asked_first);
        EXPECT_EQ(symbols(asked), row.asked_order);
        // Rows are paired by symbol because their positions now differ; comparing by index would
        // report every moved row as changed.
        for (const compute::AnswerRow& shown : asked.rows) {
            auto same = std::find_if(own.rows.begin(), own.rows.end(),
                                     [&](const auto& r) { return r.symbol == shown.symbol; });
            ASSERT_NE(same, own.rows.end());
            EXPECT_EQ(shown.meaning, same->meaning);
            EXPECT_EQ(shown.value_text, same->value_text);
            EXPECT_EQ(shown.digits, same->digits);
            EXPECT_EQ(shown.unit, same->unit);
        }

        // An output the answer does not have changes nothing.
        compute::ComputeResult unknown = own;
        // Refusal is signalled by the return value, and both the flag and the order must stay as
        // they were.
        EXPECT_FALSE(compute::lead_with(unknown, "not_an_output"));
        EXPECT_FALSE(unknown.asked_first);
        EXPECT_EQ(symbols(unknown), row.own_order);
    }
}

// The PI loop's worked example shows its integral time in minutes, the unit
// it means beside lags in minutes, and answers with the margins of 5 min.
TEST(Compute, PiLoopWorkedExampleKeepsItsMargins) {
    auto form = data::form_for("chemeng_pi_loop_margins");
    ASSERT_TRUE(form);
    const auto tauI = std::find_if(form->fields.begin(), form->fields.end(),
                                   [](const data::FormField& f) { return f.symbol == "tauI"; });
    ASSERT_NE(tauI, form->fields.end());
    EXPECT_EQ(tauI->value, "5");
    EXPECT_EQ(tauI->unit, "min");
    compute::ComputeResult r = compute::compute(lib::registration, *form);
    ASSERT_TRUE(r.solved) << r.outcome << " " << r.message;
    // The request has to carry the unit shown on the form, not a value already converted to
    // seconds.
    EXPECT_NE(r.request.find("\"tauI\":\"5 min\""), std::string::npos) << r.request;
    std::map<std::string, std::string> shown;
    // Looking up a symbol that is absent from this map yields an empty string, so a missing margin
    // fails its comparison instead of ending the run.
    for (const auto& row : r.rows) shown[row.symbol] = row.value_text;
    EXPECT_EQ(shown["GM"], "3.22094");
    EXPECT_EQ(shown["PM_deg"], "51.0531");
    ASSERT_TRUE(r.explanation);
    EXPECT_NE(r.explanation->find("5 min"), std::string::npos) << *r.explanation;
}

// An answer without an explanation is still a solved one, so callers must test the optional before
// reading it.
TEST(Compute, SrkHasNoExplanation) {
    auto form = data::form_for("chemeng_srk");
    ASSERT_TRUE(form);
    compute::ComputeResult r = compute::compute(lib::registration, *form);
    ASSERT_TRUE(r.solved) << r.message;
    EXPECT_FALSE(r.explanation);
}

// The good computation has to come first: it fills the cache, and only then does the failed lookup
// further down show that the bad one emptied it.
TEST(Compute, UnsolvedEmptiesTheCache) {
    data::Form form = absorber();
    const compute::ComputeResult good = compute::compute(lib::registration, form);
    ASSERT_TRUE(good.solved);
    // Text that is no number makes the run unsolved. The result then carries an outcome and a
    // message, while rows, heading and explanation stay empty.
    form.fields[0].value = "abc";
    const compute::ComputeResult bad = compute::compute(lib::registration, form);
    EXPECT_FALSE(bad.solved);
    EXPECT_NE(bad.outcome, "SOLVED");
    EXPECT_FALSE(bad.message.empty());
    EXPECT_TRUE(bad.rows.empty());
    EXPECT_TRUE(bad.heading.empty());
    EXPECT_FALSE(bad.explanation);
    EXPECT_FALSE(compute::recall_answer(figures::request_key(*json::parse(good.request))));

    // A blank value is left out of the request altogether, so the engine sees an absent input, not
    // a malformed one, and answers with a different outcome.
    form.fields[0].value = "";
    const compute::ComputeResult missing = compute::compute(lib::registration, form);
    EXPECT_EQ(missing.outcome, "NEEDS_INPUT");
}

// A key the engine does not know is reported through the ordinary result, with the engine's own
// outcome name, so callers need no separate error path.
TEST(Compute, UnknownCapabilityPassesTheEngineOutcome) {
    data::Form form;
    form.key = "chemeng_nothing_here";
    const compute::ComputeResult r = compute::compute(lib::registration, form);
    EXPECT_EQ(r.outcome, "INVALID_INPUT");
    EXPECT_FALSE(r.solved);
}

TEST(Figures, DrawnForASolvedRequestWithoutImagesInThisBuild) {
    const compute::ComputeResult r = compute::compute(lib::registration, absorber());
    ASSERT_TRUE(r.solved);
    // Drawing takes the request text, so the form is no longer needed at this point.
    const auto figures = compute::figures(&lib::model, r.request, false, 1.0f);
    ASSERT_FALSE(figures.empty());
    EXPECT_LE(figures.size(), 4u);
    for (const auto& figure : figures) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; the SVG check below works the same way.
        EXPECT_EQ(figure.slug.rfind("chemeng-absorber-transfer-units-live-", 0), 0u) << figure.slug;
        EXPECT_EQ(figure.svg.rfind("<svg", 0), 0u);
        EXPECT_FALSE(figure.title.empty());
        // Whether an image is present depends on the build, so it is compared with the
        // rasteriser's own answer. Title, slug and SVG are required either way.
        EXPECT_EQ(figure.image != nullptr, rasterise::rasteriser_available());
    }
    EXPECT_TRUE(compute::figures(&lib::model, "not json", false, 1.0f).empty());
    EXPECT_FALSE(rasterise::render_svg("", false, 1.0f));
}

TEST(Figures, PlannedAreTheDrawnOnesWithoutImages) {
    // The self-test plans figures on one thread and draws them on another.
    const compute::ComputeResult r = compute::compute(lib::registration, absorber());
    ASSERT_TRUE(r.solved);
    const auto planned = compute::planned_figures(&lib::model, r.request);
    const auto drawn = compute::figures(&lib::model, r.request, true, 0.5f);
    // Equal lengths are asserted before the loop because it indexes both lists with one counter.
    ASSERT_EQ(planned.size(), drawn.size());
    ASSERT_FALSE(planned.empty());
    for (std::size_t i = 0; i < planned.size(); ++i) {
        EXPECT_EQ(planned[i].slug, drawn[i].slug);
        EXPECT_EQ(planned[i].title, drawn[i].title);
        EXPECT_EQ(planned[i].caption, drawn[i].caption);
        EXPECT_EQ(planned[i].svg, drawn[i].svg);
        EXPECT_EQ(planned[i].image, nullptr);
        // Rendering the planned SVG with the same flag and scale as the drawn figures must give
        // identical pixels, which is what lets planning and drawing be split between threads.
        auto image = rasterise::render_svg(planned[i].svg, true, 0.5f);
        ASSERT_TRUE(image && drawn[i].image);
        EXPECT_EQ(image->pixels, drawn[i].image->pixels) << planned[i].slug;
    }
    EXPECT_TRUE(compute::planned_figures(&lib::model, "not json").empty());
}

} // namespace
