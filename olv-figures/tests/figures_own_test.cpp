// The planner's own figures that no capability of the shipped model reaches:
// a matrix result as shaded cells, the letter shift of a text result and the
// result over growing prefixes of one or two word inputs. Each is drawn
// through the planner on a small package whose dispatcher is scripted by the
// test, so the tests see what decides whether a figure applies, which
// evaluations it spends and the texts it writes.
#include "olv/figures/figures.hpp"
#include "olv/figures/workers.hpp"

#include "figures_svg_check.hpp"
#include "figures_test_package.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using coerce::Arg;
using engine::InputValue;
using engine::ProcedureOutcome;
using svg_check::Element;

// The clock stands still, so only the point and step allowances bound the
// work.
figures::Clock::time_point fake_now() { return figures::Clock::time_point{}; }

const pack::Package& loaded_package() {
    static const pack::Package package = figures_test::load_package("figures_pieces_model.json");
    return package;
}

json::Value parsed_json(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : json::Value();
}

using Items = std::vector<engine::OutputItem>;

// Every element under `root` (itself included) whose class is `css`.
void collect(const Element& root, std::string_view css, std::vector<const Element*>& found) {
    if (const std::string* c = root.attribute("class"); c && *c == css) found.push_back(&root);
    for (const Element& child : root.children) collect(child, css, found);
}

std::vector<std::string> texts_of(const Element& root, std::string_view css) {
    std::vector<const Element*> found;
    collect(root, css, found);
    std::vector<std::string> texts;
    for (const Element* e : found) texts.push_back(e->text);
    return texts;
}

std::size_t count_of(const Element& root, std::string_view css) {
    std::vector<const Element*> found;
    collect(root, css, found);
    return found.size();
}

// The words capability: text inputs w and (optionally) v, and whatever
// outputs the test's script gives back for them.
class OwnFigures : public testing::Test {
protected:
    OwnFigures() : package(loaded_package()) {
        package.dispatch = [this](std::string_view, const engine::ProcedureArgs& args) -> ProcedureOutcome {
            std::string w = args.at("w").as<Arg::Text>().value;
            std::string v = args.contains("v") ? args.at("v").as<Arg::Text>().value : "";
            seen.emplace_back(w, v);
            auto items = script(w, v);
            if (!items) return ProcedureOutcome::InvalidInput{"refused"};
            return ProcedureOutcome::Solved{std::move(*items), 0.0};
        };
    }

    // No answer (a refusal) where the script gives none.
    std::function<std::optional<Items>(const std::string&, const std::string&)> script;

    std::vector<figures::Figure> plan(std::vector<std::pair<std::string, std::string>> texts,
                                      std::optional<std::uint64_t> points = std::nullopt) {
        engine::InputPairs inputs;
        for (auto& [name, value] : texts) inputs.emplace_back(name, InputValue(InputValue::Str{value}));
        seen.clear();
        auto list =
            figures::figures(package, "fig_words", inputs, std::nullopt, points, std::nullopt, std::nullopt, &fake_now);
        for (const figures::Figure& f : list) EXPECT_EQ(svg_check::figure_problem(f.svg), "") << f.title;
        return list;
    }

    // The one figure whose title contains `words`, or none.
    static const figures::Figure* titled(const std::vector<figures::Figure>& list, std::string_view words) {
        const figures::Figure* found = nullptr;
        for (const figures::Figure& f : list)
            if (f.title.find(words) != std::string::npos) {
                EXPECT_EQ(found, nullptr) << "two figures titled " << words;
                found = &f;
            }
        return found;
    }

    pack::Package package;
    std::vector<std::pair<std::string, std::string>> seen; // (w, v) of every evaluation
    // The scripted dispatcher records every call, on this thread: nothing is
    // evaluated ahead on other threads.
    workers::WithoutHelpers alone;
};

// --- a matrix result as shaded cells -------------------------------------------

TEST_F(OwnFigures, MatrixResultIsShadedCellByCell) {
    script = [](const std::string&, const std::string&) -> std::optional<Items> {
        return Items{{"cells", parsed_json("[[1, -2], [3, 4], [5, 6]]")}};
    };
    auto list = plan({{"w", "ab"}});
    const figures::Figure* f = titled(list, "transfer matrix");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->title, "The computed transfer matrix (3 x 2)");
    EXPECT_EQ(f->caption,
              "Each cell is one entry of transfer matrix for your inputs (row by row; shade by size and "
              "sign). Your inputs: w = ab.");
    EXPECT_EQ(f->slug, "fig-words-live-" + std::to_string(f - list.data() + 1));
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    const Element& root = *document.root;
    EXPECT_EQ(count_of(root, "olvp-hn"), 1u); // the one negative entry
    EXPECT_EQ(count_of(root, "olvp-hp"), 5u);
    EXPECT_EQ(texts_of(root, "olvp-ht"), (std::vector<std::string>{"1", "-2", "3", "4", "5", "6"}));
    // Rows and columns are numbered from 1.
    EXPECT_EQ(texts_of(root, "olvp-lt"), (std::vector<std::string>{"1", "2", "3", "1", "2"}));
    EXPECT_EQ(seen.size(), 1u); // the cells come from the answer itself
}

TEST_F(OwnFigures, WhichMatrixResultIsShaded) {
    struct Row {
        const char* name;
        Items items;
        std::optional<std::string> title; // of the heat map, when there is one
    };
    auto j = parsed_json;
    std::vector<double> wide(41, 1.0);
    json::Value wide_row = json::Value::array();
    for (double x : wide) wide_row.push_back(json::Value(x));
    json::Value too_wide = json::Value::array();
    too_wide.push_back(wide_row);
    const Row rows[] = {
        {"one row of two cells", {{"cells", j("[[1, 2]]")}}, "The computed transfer matrix (1 x 2)"},
        {"one cell is no grid", {{"cells", j("[[7]]")}}, std::nullopt},
        {"rows of different lengths", {{"cells", j("[[1, 2], [3]]")}}, std::nullopt},
        {"a text entry", {{"cells", j(R"([[1, "x"], [2, 3]])")}}, std::nullopt},
        {"a null entry", {{"cells", j("[[1, null], [2, 3]]")}}, std::nullopt},
        {"an empty row", {{"cells", j("[[]]")}}, std::nullopt},
        {"a plain list", {{"cells", j("[1, 2, 3]")}}, std::nullopt},
        {"41 columns", {{"cells", too_wide}}, std::nullopt},
        // A value named for edges is a graph's, never a grid of cells.
        {"named for edges", {{"edge_cells", j("[[1, 2], [3, 4]]")}}, std::nullopt},
        // The first matrix in answer order with more than one cell is drawn.
        {"a single cell passed over",
         {{"note", j("[[9]]")}, {"cells", j("[[1, 2], [3, 4]]")}},
         "The computed transfer matrix (2 x 2)"},
        {"the first of two",
         {{"note", j("[[1, 2]]")}, {"cells", j("[[1, 2], [3, 4]]")}},
         "The computed remark (1 x 2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        script = [&](const std::string&, const std::string&) -> std::optional<Items> { return row.items; };
        auto list = plan({{"w", "ab"}});
        std::optional<std::string> title;
        for (const figures::Figure& f : list)
            if (f.caption.starts_with("Each cell is one entry of ")) title = f.title;
        EXPECT_EQ(title, row.title);
    }
}

// --- the letter shift of a text result ------------------------------------------

TEST_F(OwnFigures, LetterShiftBarsEachLetterPair) {
    script = [](const std::string&, const std::string&) -> std::optional<Items> {
        return Items{{"code", json::Value("Khoor, Zruog")}};
    };
    auto list = plan({{"w", "Hello, World"}});
    const figures::Figure* f = titled(list, "moves");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->title, "How far each letter of w moves");
    EXPECT_EQ(f->caption,
              "For each letter of w and the same position of code: how many places along the alphabet "
              "(A to Z, wrapping round) it moved. Your inputs: w = Hello, World.");
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    // Ten letters, punctuation and blanks skipped; each label is the input
    // letter and then the output letter as written.
    std::vector<std::string> labels = texts_of(*document.root, "olvp-t");
    std::vector<std::string> pairs = {"HK", "eh", "lo", "lo", "or", "WZ", "or", "ru", "lo", "dg"};
    ASSERT_GE(labels.size(), pairs.size());
    EXPECT_EQ(std::vector<std::string>(labels.end() - 10, labels.end()), pairs);
    EXPECT_EQ(texts_of(*document.root, "olvp-bt"), std::vector<std::string>(10, "3"));
}

TEST_F(OwnFigures, LetterShiftWrapsRoundTheAlphabetWhateverTheCase) {
    script = [](const std::string&, const std::string&) -> std::optional<Items> {
        return Items{{"code", json::Value("zAbB")}};
    };
    auto list = plan({{"w", "AzBb"}});
    const figures::Figure* f = titled(list, "moves");
    ASSERT_NE(f, nullptr);
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    // A to z moves 25, z to A moves 1, and a change of case alone is no move.
    EXPECT_EQ(texts_of(*document.root, "olvp-bt"), (std::vector<std::string>{"25", "1", "0", "0"}));
}

TEST_F(OwnFigures, WhenALetterShiftIsDrawn) {
    struct Row {
        const char* name;
        std::string w;
        Items items;
        std::optional<std::string> caption_start; // when drawn
        std::size_t bars = 0;
    };
    const std::string forty_one(41, 'a'), forty(40, 'b');
    const std::string four_hundred(400, 'a'), four_hundred_one(401, 'a');
    const Row rows[] = {
        {"forty-one letters draw forty bars",
         forty_one,
         {{"code", json::Value(std::string(41, 'c'))}},
         "For each letter of w and the same position of code: how many places along the alphabet (A to Z, wrapping "
         "round) it moved (first 40 letters).",
         40},
        {"forty-one letters against forty", forty_one, {{"code", json::Value(forty)}}, std::nullopt},
        {"one letter is too few", "a", {{"code", json::Value("b")}}, std::nullopt},
        {"400 letters",
         four_hundred,
         {{"code", json::Value(four_hundred)}},
         "For each letter of w and the same position of code",
         40},
        {"401 letters are too many", four_hundred_one, {{"code", json::Value(four_hundred_one)}}, std::nullopt},
        {"a number is no text result", "ab", {{"code", json::Value(12.0)}}, std::nullopt},
        // Only the ASCII letters count, on both sides.
        {"other letters are skipped",
         "\xC3\xA4"
         "bc d",
         {{"code", json::Value("c-d-e")}},
         "For each letter of w and the same position of code",
         3},
        // The first text result with as many letters is the one drawn.
        {"a shorter text result is passed over",
         "abc",
         {{"note", json::Value("x")}, {"code", json::Value("bcd")}},
         "For each letter of w and the same position of code",
         3},
        {"the first of two",
         "abc",
         {{"note", json::Value("xyz")}, {"code", json::Value("bcd")}},
         "For each letter of w and the same position of note",
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        script = [&](const std::string&, const std::string&) -> std::optional<Items> { return row.items; };
        auto list = plan({{"w", row.w}});
        const figures::Figure* f = titled(list, "moves");
        ASSERT_EQ(f != nullptr, row.caption_start.has_value());
        if (!f) continue;
        EXPECT_TRUE(f->caption.starts_with(*row.caption_start)) << f->caption;
        auto document = svg_check::parse(f->svg);
        ASSERT_TRUE(document.root) << document.error;
        EXPECT_EQ(count_of(*document.root, "olvp-b"), row.bars);
    }
}

TEST_F(OwnFigures, MatrixCellsComeBeforeTheLetterShift) {
    script = [](const std::string&, const std::string&) -> std::optional<Items> {
        return Items{{"code", json::Value("bcd")}, {"cells", parsed_json("[[1, 2], [3, 4]]")}};
    };
    auto list = plan({{"w", "a.b.c"}});
    const figures::Figure* cells = titled(list, "transfer matrix");
    const figures::Figure* shift = titled(list, "moves");
    ASSERT_NE(cells, nullptr);
    ASSERT_NE(shift, nullptr);
    EXPECT_LT(cells, shift);
}

// --- growing prefixes of word inputs ---------------------------------------------

// The score of one word is its length squared, of two 10 |w| + |v|.
std::optional<Items> scored(const std::string& w, const std::string& v) {
    double score = v.empty() ? static_cast<double>(w.size() * w.size()) : 10.0 * w.size() + v.size();
    return Items{{"score", json::Value(score)}};
}

TEST_F(OwnFigures, PrefixesOfOneWordAsALine) {
    script = scored;
    auto list = plan({{"w", "planet"}});
    const figures::Figure* f = titled(list, "prefixes");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->title, "Word score for growing prefixes of w");
    EXPECT_EQ(f->caption,
              "Word score for the first 1, 2, ... letters of w; the last point is your full input "
              "(score = 36). Your inputs: w = planet.");
    // The full word is the answer already given: only its prefixes are
    // solved again, shortest first.
    std::vector<std::pair<std::string, std::string>> expected = {{"planet", ""}, {"p", ""},    {"pl", ""},
                                                                 {"pla", ""},    {"plan", ""}, {"plane", ""}};
    EXPECT_EQ(seen, expected);
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    std::vector<const Element*> lines;
    collect(*document.root, "olvp-c", lines);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& d = *lines.front()->attribute("d");
    EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 1);
    EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 5);
    EXPECT_NE(f->svg.find("your full input"), std::string::npos);
}

TEST_F(OwnFigures, WhenPrefixesOfOneWordAreDrawn) {
    struct Row {
        const char* name;
        std::string w;
        std::function<std::optional<Items>(const std::string&, const std::string&)> script;
        std::optional<std::uint64_t> points;
        std::vector<std::string> evaluated; // after the answer itself
        bool drawn;
    };
    auto refuse = [](std::vector<std::string> refused) {
        return [refused](const std::string& w, const std::string& v) -> std::optional<Items> {
            if (std::find(refused.begin(), refused.end(), w) != refused.end()) return std::nullopt;
            return scored(w, v);
        };
    };
    auto flat = [](const std::string&, const std::string&) -> std::optional<Items> {
        return Items{{"score", json::Value(5.0)}};
    };
    const Row rows[] = {
        {"two values are too few",
         "planet",
         refuse({"pl", "pla", "plan", "plane"}),
         std::nullopt,
         {"p", "pl", "pla", "plan", "plane"},
         false},
        {"a flat result", "planet", flat, std::nullopt, {"p", "pl", "pla", "plan", "plane"}, false},
        // The answer spends one of the points; three lengths fit in the rest.
        {"four points", "planet", scored, 4, {"p", "pla"}, true},
        {"three points", "planet", scored, 3, {"p"}, false},
        {"two characters are no word", "pl", scored, std::nullopt, {}, false},
        {"an apostrophe is no letter", "it's", scored, std::nullopt, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        script = row.script;
        auto list = plan({{"w", row.w}}, row.points);
        EXPECT_EQ(titled(list, "prefixes") != nullptr, row.drawn);
        std::vector<std::string> evaluated;
        for (std::size_t i = 1; i < seen.size(); ++i) evaluated.push_back(seen[i].first);
        EXPECT_EQ(evaluated, row.evaluated);
    }
}

TEST_F(OwnFigures, RefusedPrefixBreaksTheLine) {
    script = [](const std::string& w, const std::string& v) -> std::optional<Items> {
        if (w == "pla") return std::nullopt;
        return scored(w, v);
    };
    auto list = plan({{"w", "planet"}});
    const figures::Figure* f = titled(list, "prefixes");
    ASSERT_NE(f, nullptr);
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    std::vector<const Element*> lines;
    collect(*document.root, "olvp-c", lines);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& d = *lines.front()->attribute("d");
    EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 2); // p, pl | plan, plane, planet
    EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 3);
}

TEST_F(OwnFigures, PrefixesOfTwoWordsAsAGrid) {
    script = [](const std::string& w, const std::string& v) -> std::optional<Items> {
        if (w == "al") return std::nullopt;
        return scored(w, v);
    };
    auto list = plan({{"w", "alpha"}, {"v", "beta"}});
    const figures::Figure* f = titled(list, "prefixes");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->title, "Word score for the prefixes of w and v");
    EXPECT_EQ(f->caption,
              "Each cell: word score for the first letters of w (row, its last letters shown) and of v "
              "(column); the bottom-right cell is your full input. Your inputs: w = alpha, v = beta.");
    // Every prefix pair but the full one is solved, row by row.
    ASSERT_EQ(seen.size(), 20u);
    EXPECT_EQ(seen[1], (std::pair<std::string, std::string>{"a", "b"}));
    EXPECT_EQ(seen[2], (std::pair<std::string, std::string>{"a", "be"}));
    EXPECT_EQ(seen[19], (std::pair<std::string, std::string>{"alpha", "bet"}));
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    const Element& root = *document.root;
    EXPECT_EQ(count_of(root, "olvp-hp"), 16u);
    EXPECT_EQ(count_of(root, "olvp-f"), 4u); // the refused row "al" has no values
    std::vector<std::string> values = texts_of(root, "olvp-ht");
    EXPECT_EQ(values.front(), "11");
    EXPECT_EQ(values.back(), "54");
    EXPECT_EQ(texts_of(root, "olvp-lt"),
              (std::vector<std::string>{"a", "al", "alp", "alph", "alpha", "b", "be", "bet", "beta"}));
}

TEST_F(OwnFigures, PrefixGridNeedsThreeByThreePointsAndFourValues) {
    script = scored;
    // Nine points: eight are left after the answer, and 2 x 2 is no grid.
    EXPECT_EQ(titled(plan({{"w", "alpha"}, {"v", "beta"}}, 9), "prefixes"), nullptr);
    EXPECT_EQ(seen.size(), 1u);

    auto list = plan({{"w", "alpha"}, {"v", "beta"}}, 10);
    const figures::Figure* f = titled(list, "prefixes");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(seen.size(), 9u);
    auto document = svg_check::parse(f->svg);
    ASSERT_TRUE(document.root) << document.error;
    EXPECT_EQ(texts_of(*document.root, "olvp-lt"), (std::vector<std::string>{"a", "alp", "alpha", "b", "be", "beta"}));

    // Only the answer's own cell has a value.
    script = [](const std::string& w, const std::string& v) -> std::optional<Items> {
        if (w != "alpha" || v != "beta") return std::nullopt;
        return scored(w, v);
    };
    EXPECT_EQ(titled(plan({{"w", "alpha"}, {"v", "beta"}}), "prefixes"), nullptr);
    EXPECT_EQ(seen.size(), 20u);
}

} // namespace
