// The truth-table figure: the readers of assignment lists and formulas, the
// rewriting of a text for one row, the table and Karnaugh drawings, and the
// figure itself on a small package whose dispatcher evaluates the formulas.
#include "olv/figures/figures/logic.hpp"

#include "olv/runtime/py/value.hpp"

#include "figures_svg_check.hpp"
#include "figures_test_package.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using coerce::Arg;
using engine::InputValue;
using engine::ProcedureOutcome;

// --- readers ----------------------------------------------------------------

TEST(AssignmentList, AcceptsTruthValuesInAnyStyle) {
    struct Row {
        std::string text;
        std::vector<std::string> names;
    };
    // The rows mix "=" with ":" and separate entries by comma, semicolon, newline or a plain
    // blank. The last one has six names, the most accepted here; a seventh is refused in the next
    // test.
    for (const Row& row :
         {Row{"p = 1, q = 0", {"p", "q"}}, Row{"a: TRUE; b: f", {"a", "b"}}, Row{"x=True", {"x"}},
          Row{"  _v1 :t\n w = F ", {"_v1", "w"}}, Row{"a=1 b=0 c=1 d=0 e=1 f=0", {"a", "b", "c", "d", "e", "f"}}}) {
        auto entries = figures::parse_assignments(row.text);
        ASSERT_TRUE(entries) << row.text;
        std::vector<std::string> names;
        for (const auto& e : *entries) names.push_back(e.name);
        EXPECT_EQ(names, row.names) << row.text;
    }
    auto entries = figures::parse_assignments("a: TRUE; b: f");
    // Offsets are half open and cover the value without the blank before it: in "a: TRUE; b: f"
    // the T is at 3 and the semicolon at 7. They let a row replace the value in place and leave
    // the rest of the text as typed.
    EXPECT_EQ(entries->at(0).value_start, 3u);
    EXPECT_EQ(entries->at(0).value_end, 7u);
}

TEST(AssignmentList, RefusesWhatIsNotOne) {
    // Covers a repeated name, values that are not truth values, a missing or doubled sign, a
    // missing value, a name starting with a digit, and a seventh entry, which would mean 2^7 = 128
    // rows. The last text is 405 characters long: trailing blanks count towards the length.
    for (std::string text :
         std::vector<std::string>{"", "p = 1, p = 0", "p = yes", "p = 2", "p == 1", "p 1", "p =", "1p = 1", "p = 1.",
                                  "a=1 b=0 c=1 d=0 e=1 f=0 g=1", "p = 1" + std::string(400, ' ')})
        EXPECT_FALSE(figures::parse_assignments(text)) << text;
}

TEST(LogicFormula, FindsVariablesAndOccurrences) {
    struct Row {
        std::string text;
        std::vector<std::string> variables;
    };
    // Variables come in order of first appearance with their case kept, while operator words match
    // in either case and 1 and true are constants. "p and" passes, so this is a scan for names and
    // operators, not a check of grammar. One literal is split before its b because b is a hex
    // digit and would otherwise be read as part of the \xAC escape.
    for (const Row& row :
         {Row{"p and q or not r", {"p", "q", "r"}}, Row{"a -> b", {"a", "b"}}, Row{"a <=> b", {"a", "b"}},
          Row{"a <-> b", {"a", "b"}},
          Row{"a \xE2\x88\xA7 \xC2\xAC"
              "b",
              {"a", "b"}},
          Row{"x xor 1", {"x"}}, Row{"B and a", {"B", "a"}}, Row{"p and", {"p"}}, Row{"(p & q) | true", {"p", "q"}},
          Row{"ab and abc AND ab", {"ab", "abc"}}, Row{"a b c d e f and a", {"a", "b", "c", "d", "e", "f"}}}) {
        auto scan = figures::parse_logic(row.text);
        ASSERT_TRUE(scan) << row.text;
        EXPECT_EQ(scan->variables, row.variables) << row.text;
    }
    auto scan = figures::parse_logic("ab and abc AND ab");
    ASSERT_EQ(scan->occurrences.size(), 3u);
    // Occurrences are half-open ranges of whole names, here characters 7 to 10. The "ab" inside
    // "abc" is not one, so a later substitution cannot damage the longer name.
    EXPECT_EQ(scan->occurrences[1], (figures::VariableOccurrence{7, 10, "abc"}));
    EXPECT_EQ(scan->occurrences[2], (figures::VariableOccurrence{15, 17, "ab"}));
}

TEST(LogicFormula, RefusesNonFormulas) {
    // Refused are arithmetic signs, numbers other than 0 and 1, texts with no operator such as
    // "(p)" and "p q", seven variables, characters outside the scanned alphabet, a formula with no
    // variable to vary, and a text of 406 characters.
    for (std::string text :
         std::vector<std::string>{"a - b", "a < b", "a <= b", "2 and p", "p and 10", "p and 1.5", "(p)", "p q", "",
                                  "a b c d e f g and a", "p and q?", "p and \xC3\xA9t\xC3\xA9", "1 and 0",
                                  "p and " + std::string(400, 'q')})
        EXPECT_FALSE(figures::parse_logic(text)) << text;
    // True for either form, an assignment list or a formula.
    EXPECT_TRUE(figures::reads_as_logic("p = 1"));
    EXPECT_TRUE(figures::reads_as_logic("p or q"));
    EXPECT_FALSE(figures::reads_as_logic("pipe 12 m"));
}

TEST(TruthRows, BitsTextsAndSubstitution) {
    // The first variable is the highest bit: 5 = 4 + 0 + 1 gives 1, 0, 1. Rows therefore count
    // upwards with the last variable changing fastest.
    EXPECT_EQ(figures::row_bits(3, 5), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(figures::row_bits(3, 0), (std::vector<int>{0, 0, 0}));
    // Padded to the given width, so a width of 0 leaves nothing to write.
    EXPECT_EQ(figures::bit_text(6, 3), "110");
    EXPECT_EQ(figures::bit_text(1, 0), "");
    EXPECT_EQ(figures::bit_assignments({"A", "B"}, {1, 0}), (std::vector<std::string>{"A = 1", "B = 0"}));
    auto scan = figures::parse_logic("A and not B or  A");
    ASSERT_TRUE(scan);
    // Replacement goes by the recorded offsets and copies the text in between, which is why the
    // double blank before the last A survives.
    EXPECT_EQ(figures::substitute_variables("A and not B or  A", scan->occurrences, scan->variables, {1, 0}, "1", "0"),
              "1 and not 0 or  1");
    EXPECT_EQ(figures::substitute_variables("A and not B or  A", scan->occurrences, scan->variables, {1, 0}, "true",
                                            "false"),
              "true and not false or  true");
    // A name outside the variables counts as false.
    EXPECT_EQ(figures::substitute_variables("A and not B or  A", scan->occurrences, {"A"}, {1}, "1", "0"),
              "1 and not 0 or  1");
}

// --- drawings -----------------------------------------------------------------

svg_check::Element parsed(const std::string& body) {
    // The drawing functions return a run of sibling elements, and XML needs a single root, so a
    // group is put around them.
    auto result = svg_check::parse("<g>" + body + "</g>");
    EXPECT_EQ(result.error, "");
    // Falls back to an empty element, so a body that does not parse shows up as failed
    // expectations instead of a read of an empty optional.
    return result.root.value_or(svg_check::Element{});
}

// Looks at direct children alone, unlike a walk through the whole tree, and returns pointers into
// root, which has to stay alive while they are used.
std::vector<const svg_check::Element*> with_class(const svg_check::Element& root, std::string_view css) {
    std::vector<const svg_check::Element*> found;
    for (const auto& child : root.children)
        if (const std::string* c = child.attribute("class"); c && *c == css) found.push_back(&child);
    return found;
}

TEST(TruthTableBody, TwoVariablesOneColumn) {
    // One value for each kind of cell: zero, nonzero, missing and not a number. Missing and NaN
    // differ: the missing one shows a dash, while NaN is counted with the nonzero cells below.
    figures::Series column{"ok", {0.0, 1.0, std::nullopt, NAN}};
    // The last-but-one argument is the ringed row. Three columns of 72 and five rows of 24 make a
    // table of 216 by 120. Centred in an area of 440 by 300 that starts at (40, 34), it begins at
    // x = 40 + 112 = 152 and y = 34 + 90 = 124, the origins used in the notes below.
    auto root = parsed(figures::truth_table_body({"p", "q"}, {column}, 2, "Whether it holds"));
    auto headings = with_class(root, "olvp-bt");
    ASSERT_GE(headings.size(), 3u);
    EXPECT_EQ(*headings[0]->attribute("x"), "188.0"); // (0 + 0.5) 72 + 152
    EXPECT_EQ(*headings[0]->attribute("y"), "141.3"); // 124 + 0.72 x 24
    EXPECT_EQ(*headings[0]->attribute("font-size"), "14");
    EXPECT_EQ(headings[2]->text, "ok");
    // Bits of the rows in order 00, 01, 10, 11.
    std::string bits;
    for (const auto* t : with_class(root, "olvp-t")) bits += t->text;
    EXPECT_EQ(bits, "000110-11"); // row 2 has no value: a dash after its bits
    EXPECT_EQ(with_class(root, "olvp-b4").size(), 1u); // the zero
    EXPECT_EQ(with_class(root, "olvp-b").size(), 2u); // one and NaN
    auto ring = with_class(root, "olvp-k");
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(*ring[0]->attribute("y"), "196.0"); // (2 + 1) 24 + 124
    EXPECT_EQ(*ring[0]->attribute("x"), "150.0");
    // The ring stands 2 outside the table on either side: it starts at 152 - 2 and is 3 x 72 + 4 =
    // 220 wide.
    EXPECT_EQ(*ring[0]->attribute("width"), "220.0");
    EXPECT_TRUE(
        with_class(parsed(figures::truth_table_body({"p", "q"}, {column}, std::nullopt, "")), "olvp-k").empty());
}

TEST(TruthTableBody, FourVariablesThreeColumnsShortenHeadings) {
    // The series hold one value for a table of 2^4 = 16 rows. Rows past the end of a series count
    // as having no value, and are not read out of range.
    std::vector<figures::Series> columns(3, figures::Series{"a_rather_long_name", {1.0}});
    auto root = parsed(figures::truth_table_body({"p", "q", "r", "s"}, columns, std::nullopt, "T & <x>"));
    auto headings = with_class(root, "olvp-bt");
    EXPECT_EQ(headings[4]->text, "a_rath..."); // floor((440 / 7) / 6.8) = 9 characters
    EXPECT_EQ(*headings[0]->attribute("x"), "71.4"); // 0.5 x 440 / 7 + 40
    EXPECT_EQ(*headings[0]->attribute("y"), "46.7"); // 34 + 0.72 x 300 / 17
    // The title holds characters that are special in XML. It comes back unchanged only if the body
    // escaped them; otherwise the parse would already have failed.
    EXPECT_EQ(with_class(root, "olvp-mt").front()->text, "T & <x>");
    // Only row 0 of each column has a value; the other 15 rows show dashes.
    std::size_t dashes = 0;
    for (const auto* t : with_class(root, "olvp-t")) dashes += t->text == "-";
    EXPECT_EQ(dashes, 45u);
}

TEST(KarnaughBody, FiveVariablesInGrayOrder) {
    std::vector<std::optional<double>> values;
    // Each value equals its own row number, so the text in a cell tells which row was placed
    // there.
    for (int k = 0; k < 32; ++k) values.emplace_back(k);
    // 7 is 00 111 in binary, so the empty cell lies in the first grid row, under column 111.
    values[7] = std::nullopt;
    auto root = parsed(figures::karnaugh_body({"a", "b", "c", "d", "e"}, values, 26, ""));
    std::vector<std::string> labels;
    for (const auto* t : with_class(root, "olvp-lt")) labels.push_back(t->text);
    // The column labels come first, then each row's label before its cells.
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 8),
              (std::vector<std::string>{"000", "001", "011", "010", "110", "111", "101", "100"}));
    EXPECT_EQ(std::vector<std::string>(labels.begin() + 8, labels.end()),
              (std::vector<std::string>{"00", "01", "11", "10"}));
    auto names = with_class(root, "olvp-l");
    EXPECT_EQ(names[0]->text, "c d e");
    EXPECT_EQ(names[1]->text, "a b");
    // Cells in row-major grid order: the third row, second column shows 25;
    // the third row, fourth column 26.
    std::vector<std::string> shown;
    for (const auto* t : with_class(root, "olvp-bt")) shown.push_back(t->text);
    ASSERT_EQ(shown.size(), 31u);
    // The third grid row is ab = 11, which stands for 24, and column 001 adds 1. Its place in the
    // grid is 2 x 8 + 1 = 17, less one because the empty cell adds no text to the list.
    EXPECT_EQ(shown[2 * 8 + 1 - 1], "25"); // one empty cell (7) comes earlier, in row 01
    EXPECT_EQ(shown[2 * 8 + 3 - 1], "26");
    EXPECT_EQ(with_class(root, "olvp-f").size(), 1u);
    auto ring = with_class(root, "olvp-k");
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(*ring[0]->attribute("x"), "260.5"); // 3 x 47.5 + 120 - 2
    EXPECT_EQ(*ring[0]->attribute("y"), "167.0"); // 2 x 47.5 + 74 - 2
    // Row 0 holds the single zero and so the single olvp-b4 cell. Cells are 47.5 apart and 2
    // narrower than that, which leaves the gap between them.
    auto first_cell = with_class(root, "olvp-b4").front();
    EXPECT_EQ(*first_cell->attribute("width"), "45.5");
}

TEST(KarnaughBody, SixVariablesMakeEightByEight) {
    std::vector<std::optional<double>> values(64, 1.0);
    auto root = parsed(figures::karnaugh_body({"a", "b", "c", "d", "e", "f"}, values, std::nullopt, ""));
    auto cells = with_class(root, "olvp-b");
    ASSERT_EQ(cells.size(), 64u);
    // 28 plus the gap of 2 gives a step of 30, so eight columns run from 190 to 430. Their middle
    // is 310, the same as for the five-variable map, which runs from 120 to 500.
    EXPECT_EQ(*cells[0]->attribute("x"), "190.0");
    EXPECT_EQ(*cells[0]->attribute("width"), "28.0");
    EXPECT_EQ(*with_class(root, "olvp-bt")[0]->attribute("font-size"), "12");
}

// --- the figure ---------------------------------------------------------------

const pack::Package& loaded_package() {
    // Loaded on first use and then shared. The fixture copies it, because each test installs its
    // own dispatch.
    static const pack::Package package = figures_test::load_package("figures_pieces_model.json");
    return package;
}

// A tiny reader of the formulas the figure writes: constants, not, and, or
// and parentheses; anything else is refused.
struct Tiny {
    // A view, so the text has to outlive the reader.
    std::string_view s;
    std::size_t i = 0;
    // Stays set once an operand is missing. It does not catch words left over at the end: "1 1"
    // stops after the first 1 with bad still false, so the caller also compares i with the length.
    bool bad = false;
    // Skips blanks, then returns a parenthesis by itself or a run up to the next blank or
    // parenthesis. At the end of the text it returns an empty string, which atom() treats as a
    // missing operand.
    std::string word() {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i < s.size() && (s[i] == '(' || s[i] == ')')) return std::string(1, s[i++]);
        std::size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '(' && s[i] != ')') ++i;
        return std::string(s.substr(b, i - b));
    }
    // Reads a word and puts the position back, so that all() and any() can stop at an operator
    // that belongs to their caller.
    std::string peek() {
        std::size_t at = i;
        std::string w = word();
        i = at;
        return w;
    }
    bool atom() {
        std::string w = word();
        // Calls itself, so "not" binds tighter than "and", and "not not 1" reads as true.
        if (w == "not") return !atom();
        if (w == "(") {
            bool v = any();
            word();
            return v;
        }
        if (w == "1" || w == "true") return true;
        if (w.empty() || w == ")" || w == "and" || w == "or") bad = true;
        // A variable does not set bad. The fixture solves the entered formula before the figure is
        // drawn, and that text still has its variables: "p and not q" reads as false.
        return false; // 0, false, and the variables of the entered formula
    }
    bool all() {
        bool v = atom();
        while (peek() == "and") {
            word();
            // atom() has to stand on the left. With v first, a false v would skip the call and
            // leave the operand unread, and the position would be wrong from there on.
            v = atom() && v;
        }
        return v;
    }
    bool any() {
        bool v = all();
        while (peek() == "or") {
            word();
            // all() comes first for the same reason: a true v would otherwise skip it and leave
            // its words unread.
            v = all() || v;
        }
        return v;
    }
};

class TruthTableTest : public testing::Test {
protected:
    // The dispatch captures this and looks up script at each call, so a test can exchange script
    // after the fixture is built.
    TruthTableTest() : package(loaded_package()) {
        package.dispatch = [this](std::string_view, const engine::ProcedureArgs& args) -> ProcedureOutcome {
            std::vector<std::string> texts;
            // Collects f before g, leaving out whichever is not among the arguments, so
            // texts.front() is f whenever f was given.
            for (std::string key : {"f", "g"})
                if (auto it = args.find(key); it != args.end()) texts.push_back(it->second.as<Arg::Text>().value);
            // Logged before the script runs, so refused evaluations appear in the record too.
            seen.push_back(texts);
            return script(texts);
        };
    }

    // Every formula text read as true/false; "ok" is their conjunction.
    std::function<ProcedureOutcome(const std::vector<std::string>&)> script =
        [this](const std::vector<std::string>& texts) -> ProcedureOutcome {
        bool ok = true;
        for (const std::string& text : texts) {
            Tiny t{text};
            bool v = t.any();
            // Refuses both a missing operand and unread text, so a badly rewritten formula cannot
            // pass for a value.
            if (t.bad || t.i < text.size()) return ProcedureOutcome::InvalidInput{"unreadable"};
            ok = ok && v;
        }
        // ok is a JSON boolean, which the formula table depends on; a test below makes it a number
        // and gets no table. model is read from the fixture at each call.
        return ProcedureOutcome::Solved{{{"ok", json::Value(ok)},
                                         {"val", json::Value(ok ? 2.5 : 0.0)},
                                         {"model", model}},
                                        0.0};
    };

    // Solves the entered inputs, builds the context from that answer as a caller would, and then
    // draws. A test sets script and model beforehand because the first solve already uses them.
    std::optional<figures::FigureParts> draw(std::vector<std::pair<std::string, std::string>> texts,
                                             std::optional<std::uint64_t> points = std::nullopt) {
        // Appends to the context, so a second draw in the same test has to reset it first or the
        // earlier f would still be there.
        for (auto& [name, value] : texts) context.inputs.emplace_back(name, InputValue(InputValue::Str{value}));
        auto answer = engine::solve(package, "fig_logic", context.inputs, std::nullopt);
        context.values = figures::answer_values(package, "fig_logic", answer);
        context.primary = "ok";
        context.heading = "ok = yes";
        for (const pack::InputSpec& spec : package.procedures.front().inputs)
            context.infos.push_back(figures::InputInfo{
                {}, {}, &spec, spec.symbol, spec.meaning, spec.type.empty() ? "number" : spec.type, "", {}});
        // Drops the solve of the entered inputs from the record, so that seen holds just the
        // evaluations made by the figure.
        seen.clear();
        budget = figures::make_budget(package, "fig_logic", std::nullopt, points, std::nullopt);
        // A fixed figure keeps the budget the same from run to run, leaving points as what a test
        // varies.
        budget.measured = 2000;
        return figures::truth_table(budget, context);
    }

    pack::Package package;
    figures::FigureContext context;
    figures::FigureBudget budget;
    json::Value model = json::Value(nullptr);
    std::vector<std::vector<std::string>> seen;
};

// An assignment list is read by the test dispatcher as "p and not q".
ProcedureOutcome assignment_script(const std::vector<std::string>& texts) {
    auto entries = figures::parse_assignments(texts.front());
    if (!entries) return ProcedureOutcome::InvalidInput{"bad"};
    auto truth = [&](std::size_t i) {
        std::string v =
            texts.front().substr(entries->at(i).value_start, entries->at(i).value_end - entries->at(i).value_start);
        return v == "1" || v == "true" || v == "True" || v == "TRUE" || v == "t" || v == "T";
    };
    // With a single entry the result is that entry's own value, since the size test keeps truth(1)
    // from reading past the end.
    bool ok = truth(0) && !(entries->size() > 1 && truth(1));
    return ProcedureOutcome::Solved{{{"ok", json::Value(ok)},
                                     {"val", json::Value(1.0)},
                                     {"model", json::Value(nullptr)}},
                                    0.0};
}

TEST_F(TruthTableTest, AssignmentListVariesEveryRowButTheEntered) {
    script = assignment_script;
    auto parts = draw({{"f", "p = 1, q = 0"}});
    // "p and not q" holds in row 10 alone, hence "1 of 4" in the caption. That is also the entered
    // row, index 2, so the ring is at (2 + 1) x 24 + 124 = 196.
    ASSERT_TRUE(parts);
    EXPECT_EQ(seen.size(), 3u); // the entered row reuses the answer
    EXPECT_EQ(parts->title, "Truth table: ok for every value of p, q");
    EXPECT_EQ(
        parts->caption,
        "Whether it holds for each of the 4 assignments of 0 and 1 to p, q, each computed with that assignment as f "
        "and your other inputs as entered; 1 of 4 give a nonzero value. Ringed row: your f (p = 1, q = 0) gives ok = 1.");
    auto root = parsed(parts->body);
    auto ring = with_class(root, "olvp-k");
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(*ring[0]->attribute("y"), "196.0"); // row 2
}

TEST_F(TruthTableTest, AssignmentValuesKeepTheirStyle) {
    script = assignment_script;
    ASSERT_TRUE(draw({{"f", "a: TRUE; b: f"}}));
    std::vector<std::string> texts;
    for (const auto& s : seen) texts.push_back(s.front());
    // The entered row 10 is missing; 00, 01 and 11 remain, in that order. Each value is flipped in
    // its own spelling: TRUE becomes FALSE and f becomes t.
    EXPECT_EQ(texts, (std::vector<std::string>{"a: FALSE; b: f", "a: FALSE; b: t", "a: TRUE; b: t"}));
    context = {};
    ASSERT_TRUE(draw({{"f", "x=True"}}));
    // One variable gives two rows, and the entered one needs no evaluation.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().front(), "x=False");
}

TEST_F(TruthTableTest, TooSmallABudgetGivesNoTable) {
    script = assignment_script;
    // Four variables make 16 rows, less the entered one. With 14 allowed, nothing is evaluated:
    // the budget is compared before the work starts, so no partial table is paid for.
    EXPECT_FALSE(draw({{"f", "a=1 b=0 c=0 d=0"}}, 14)); // 15 evaluations needed
    EXPECT_TRUE(seen.empty());
    context = {};
    EXPECT_TRUE(draw({{"f", "a=1 b=0 c=0 d=0"}}, 15));
}

TEST_F(TruthTableTest, OneRelevantFormulaIsItsOwnColumn) {
    // With one formula the answer for a row is the formula's value, so a separate column for ok
    // would repeat it.
    auto parts = draw({{"f", "p and not q"}});
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "Truth table of f over p, q");
    EXPECT_EQ(
        parts->caption,
        "Every assignment of true (1) and false (0) to p, q (4 rows), each computed with the variables of f replaced "
        "by those values. Column f: the formula's value in that row; 1 of 4 rows make it true.");
    // Probe with "1", relevance, then the 4 rows.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].front(), "1");
    EXPECT_EQ(seen[1].front(), "0");
    // The rows start at index 2 of the record, so index 4 is row 10: p = 1, q = 0.
    EXPECT_EQ(seen[4].front(), "1 and not 0");
}

TEST_F(TruthTableTest, TwoFormulasAddTheAnswerColumnAndRing) {
    // Gives p as a boolean and q as a number, and leaves out r. The ring's caption reads them as 1
    // and 0 and takes the missing r as 0.
    model = json::parse(R"({"p": true, "q": 0})").value();
    auto parts = draw({{"f", "p or q"}, {"g", "not r"}});
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "Truth table of f and g over p, q, r");
    // The answer is (p or q) and not r. It needs r = 0, and three of those four rows have p or q
    // true, which gives 3 of 8.
    EXPECT_EQ(
        parts->caption,
        "Every assignment of true (1) and false (0) to p, q, r (8 rows), each computed with the variables of f and g "
        "replaced by those values. Columns f, g: each formula's value in that row; column ok (whether it holds): the "
        "answer for that row's values alone; 3 of 8 rows give true. Ringed: model (p = 1, q = 0, r = 0).");
    auto root = parsed(parts->body);
    std::vector<std::string> headings;
    // Keeps the texts on the same height as the first one, which is the heading row.
    for (const auto* t : with_class(root, "olvp-bt"))
        if (t->attribute("y") && *t->attribute("y") == with_class(root, "olvp-bt").front()->attribute("y")->c_str())
            headings.push_back(t->text);
    EXPECT_EQ(headings, (std::vector<std::string>{"p", "q", "r", "f", "g", "ok"}));
}

TEST_F(TruthTableTest, WordConstantsWhenDigitsAreRefused) {
    script = [this](const std::vector<std::string>& texts) -> ProcedureOutcome {
        // Refuses digits but lets the entered formula through, as it contains none. The first
        // probe with "1" fails, and the figure has to try "true" next, seen at index 1.
        if (texts.front().find_first_of("01") != std::string::npos) return ProcedureOutcome::InvalidInput{"digits"};
        Tiny t{texts.front()};
        bool ok = t.any();
        return ProcedureOutcome::Solved{{{"ok", json::Value(ok)}, {"val", json::Value(0.0)}, {"model", model}}, 0.0};
    };
    // Five variables give 32 rows, which are drawn as a map of 8 by 4 cells in place of a table;
    // the label count at the end adds up its two edges.
    auto parts = draw({{"f", "a and b and c and d and e"}});
    ASSERT_TRUE(parts);
    EXPECT_NE(parts->caption.find("(32 cells, ordered as a Karnaugh map)"), std::string::npos);
    EXPECT_EQ(seen[1].front(), "true");
    EXPECT_EQ(with_class(parsed(parts->body), "olvp-lt").size(), 8u + 4u);
}

TEST_F(TruthTableTest, NoBooleanAnswerNoFormulaTable) {
    script = [this](const std::vector<std::string>&) -> ProcedureOutcome {
        // ok is the number 1.0 and not a boolean. The figure sees this in the answer it was given,
        // so it stops before any evaluation.
        return ProcedureOutcome::Solved{{{"ok", json::Value(1.0)}, {"val", json::Value(1.0)}, {"model", model}}, 0.0};
    };
    EXPECT_FALSE(draw({{"f", "p and q"}}));
    EXPECT_TRUE(seen.empty());
}

TEST_F(TruthTableTest, DocumentIsWellFormed) {
    model = json::parse(R"({"p": true})").value();
    auto parts = draw({{"f", "p or q"}, {"g", "not r"}});
    std::vector<figures::Figure> list;
    // Runs the finished drawing, ring included, through the document writer together with a
    // sentence about the inputs, so the texts are checked in place and not just the body.
    figures::svg_document(" Your inputs: f = p or q.", "fig-logic", list, parts);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(svg_check::figure_problem(list.front().svg), "");
}

TEST_F(TruthTableTest, ThePlannerDrawsItAndKeepsFormulaDigitsUnswept) {
    // The name p1 ends in a digit. The planner must treat it as part of the variable: a figure
    // that took that 1 for a quantity to vary would have "the number" in its title, which the last
    // loop rules out.
    engine::InputPairs in{{"f", InputValue(InputValue::Str{"p1 and not q"})}};
    auto list = figures::figures(package, "fig_logic", in, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().title, "Truth table of f over p1, q");
    EXPECT_EQ(list.front().slug, "fig-logic-live-1");
    for (const auto& figure : list) EXPECT_EQ(svg_check::figure_problem(figure.svg), "") << figure.slug;
    for (const auto& figure : list) EXPECT_EQ(figure.title.find("the number"), std::string::npos) << figure.title;
}

} // namespace
