// The heat map, the keyed-values figure, the list plot, the roots in the
// complex plane, the bar chart's scales and the word-input helpers: the
// geometry the figures promise, what makes a figure apply or not, and that
// every document they make is well formed.
#include "olv/figures/figures.hpp"
#include "olv/figures/workers.hpp"

#include "figures_svg_check.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using engine::InputValue;
using svg_check::Element;

// Checks the figure builders by feeding them small JSON answers and reading back the SVG they
// return. Text goes through j into answer values, context_of wraps those for a builder, and
// document turns the resulting body into a full figure, checks it and parses it into an element
// tree. with_class and attr then read counts and coordinates from that tree, while contains looks
// for exact markup in the raw body. The RootsSweep fixture adds a scripted package, so that the
// evaluations behind a sweep can be counted.
json::Value j(std::string_view text) {
    auto parsed = json::parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed ? *parsed : json::Value();
}

// The body wrapped as the planner wraps it; fails the test when the document
// is not a well-formed figure.
Element document(const std::string& body, std::string title = "t", std::string caption = "c") {
    std::vector<figures::Figure> list;
    // The title and caption are moved, but the body is copied, because it is still needed as the
    // failure message below.
    figures::svg_document("", "k", list, figures::FigureParts{std::move(title), body, std::move(caption)});
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(svg_check::figure_problem(list.front().svg), "") << body;
    auto parsed = svg_check::parse(list.front().svg);
    // An unparsed document gives an empty element, so the counts and lookups in the calling test
    // report the problem instead of reading an empty optional.
    return parsed.root ? *parsed.root : Element{};
}

// Compares the whole class attribute, so a search for olvp-c does not pick up olvp-c3. The parent
// is added before its children, which gives document order; tests that index the result, such as
// the first cell or the second label, rely on that.
void collect(const Element& e, std::string_view css, std::vector<const Element*>& out) {
    if (const std::string* c = e.attribute("class"); c && *c == css) out.push_back(&e);
    for (const Element& child : e.children) collect(child, css, out);
}

// The pointers lead into the tree passed in, so the caller must keep that tree in a named variable
// for as long as it uses the result.
std::vector<const Element*> with_class(const Element& root, std::string_view css) {
    std::vector<const Element*> out;
    collect(root, css, out);
    return out;
}

// The placeholder makes a missing attribute show up in a failed text comparison. Where a test
// converts the result with std::stod, the placeholder throws, and that also fails the test.
std::string attr(const Element* e, std::string_view key) {
    const std::string* v = e->attribute(key);
    return v ? *v : "<none>";
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Sets just the values and the heading; the inputs stay at their defaults, which is enough for
// builders that are called without a varied input.
figures::FigureContext context_of(std::vector<figures::AnswerValue> values) {
    figures::FigureContext context;
    context.values = std::move(values);
    context.heading = "Heading";
    return context;
}

using Matrix = std::vector<std::vector<double>>;

// With one value throughout, shading and value texts are uniform, so tests that use it depend on
// the grid size alone.
Matrix filled(std::size_t rows, std::size_t columns, double v = 1.0) {
    return Matrix(rows, std::vector<double>(columns, v));
}

std::vector<std::string> numbered(std::size_t n) {
    std::vector<std::string> labels;
    for (std::size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));
    return labels;
}

// --- the heat map ---------------------------------------------------------------

TEST(HeatMap, ReadsOnlyRectangularFiniteMatrices) {
    struct Case {
        std::string json;
        bool accepted;
    };
    // Builds 41 rows of one entry, and below it one row of 41 entries, so that the limit is tried
    // in both directions. A 40 by 40 grid is drawn in the next test.
    std::string rows41 = "[";
    for (int i = 0; i < 41; ++i) rows41 += std::string(i ? "," : "") + "[1]";
    rows41 += "]";
    std::string row41 = "[[";
    for (int i = 0; i < 41; ++i) row41 += std::string(i ? "," : "") + "1";
    row41 += "]]";
    // The refused cases cover an empty outer list, an empty row, rows of unequal length, entries
    // that are not numbers, and 1e999, which is valid JSON but too large for a finite double.
    const Case cases[] = {
        {"[[1, 2], [3, 4]]", true}, {"[[5]]", true},         {"[]", false},     {"[[]]", false},
        {"[[1, 2], [3]]", false},   {"[[1, \"2\"]]", false}, {"[1, 2]", false}, {"[[1e999]]", false},
        {"{\"a\": 1}", false},      {"[[1, null]]", false},  {rows41, false},   {row41, false},
    };
    for (const Case& c : cases) EXPECT_EQ(figures::matrix_value(j(c.json)).has_value(), c.accepted) << c.json;
    auto m = figures::matrix_value(j("[[1, 2], [3, 4]]"));
    // Compares the content as well, so that a reader which accepts the text but mixes up rows and
    // columns would fail.
    EXPECT_EQ(*m, (Matrix{{1, 2}, {3, 4}}));
}

TEST(HeatMap, CellSizeValuesAndLabelsFollowTheGridSize) {
    struct Case {
        std::size_t rows, columns;
        std::string first_cell; // x, y, width of the first cell
        std::size_t value_texts;
        std::size_t row_labels;
    };
    // The expected numbers fit a cell pitch f of 254 / rows, held at 70, and a grid centred on x =
    // 307. For 12 x 13, f = 21.17 and the left edge is 307 - 13 * 21.17 / 2 = 169.4. A cell is
    // drawn one unit narrower than the pitch, hence 20.2.
    const Case cases[] = {
        // 3 x 3: f = 70, x0 = 202, every value shown.
        {3, 3, "202.0 52.0 69.0", 9, 3},
        // 12 x 12: 144 cells still carry their values.
        {12, 12, "180.0 52.0 20.2", 144, 12},
        // 12 x 13: 156 cells, no values.
        {12, 13, "169.4 52.0 20.2", 0, 12},
        // 40 x 40: f = 6.35, every third row labelled.
        {40, 40, "180.0 52.0 5.3", 0, 14},
    };
    for (const Case& c : cases) {
        Element root =
            document(figures::heat_map(filled(c.rows, c.columns), numbered(c.rows), numbered(c.columns), "H"));
        auto cells = with_class(root, "olvp-hp");
        // Must stop the test on a mismatch, because the first cell is read right after it.
        ASSERT_EQ(cells.size(), c.rows * c.columns);
        EXPECT_EQ(attr(cells[0], "x") + " " + attr(cells[0], "y") + " " + attr(cells[0], "width"), c.first_cell)
            << c.rows << "x" << c.columns;
        EXPECT_EQ(with_class(root, "olvp-ht").size(), c.value_texts);
        auto labels = with_class(root, "olvp-lt");
        std::size_t row_labels = 0;
        // Row and column labels share one class; the anchor tells them apart, since row labels end
        // at the grid and column labels are centred. With 40 rows, labels at 0, 3, ..., 39 make
        // 14.
        for (const Element* e : labels) row_labels += attr(e, "text-anchor") == "end";
        EXPECT_EQ(row_labels, c.row_labels) << c.rows << "x" << c.columns;
    }
}

TEST(HeatMap, ThreeByThreeGeometry) {
    // The first cell starts at (202, 52) with a pitch of 70, so its centre is (237, 87). The text
    // coordinates checked below sit at that centre, shifted down a little for the baseline: 91.9
    // for the value and 91.0 for the row label.
    std::string body = figures::heat_map(filled(3, 3, 2.0), {"a", "b", "c"}, {"first col", "b", "c"}, "H");
    EXPECT_TRUE(contains(body, "<text class=\"olvp-mt\" x=\"96\" y=\"20\">H</text>"));
    // Value text centred in the cell, font 14 (0.32 f held at 14).
    EXPECT_TRUE(contains(body,
                         "<text class=\"olvp-ht\" x=\"237.0\" y=\"91.9\" text-anchor=\"middle\" "
                         "font-size=\"14\">2</text>"));
    // Row label left of the grid, column labels under it (y = 3 f + 67), cut
    // from the front to 8 characters.
    EXPECT_TRUE(
        contains(body, "<text class=\"olvp-lt\" x=\"197.0\" y=\"91.0\" text-anchor=\"end\" font-size=\"12\">a</text>"));
    // The label has 9 characters, one too many. Two dots and the last 6 characters make up the 8
    // allowed. The y of 277 is 3 * 70 + 67.
    EXPECT_TRUE(contains(body,
                         "<text class=\"olvp-lt\" x=\"237.0\" y=\"277.0\" text-anchor=\"middle\" "
                         "font-size=\"12\">..st col</text>"));
}

TEST(HeatMap, ShadingBySignAndSize) {
    struct Case {
        Matrix matrix;
        std::vector<std::string> classes; // of the cells, in order
        std::vector<std::string> opacities; // of the shaded cells, in order
    };
    // Opacity runs from 0.12 at zero to 0.90 at the largest magnitude: with a maximum of 4, the
    // entry 2 gets 0.12 + 0.78 * 0.5 = 0.51. The sign picks the class, and negative zero counts as
    // positive. A matrix of zeros has no maximum to divide by and must still give 0.12.
    const Case cases[] = {
        {{{0, 0}, {0, 0}}, {"olvp-hp", "olvp-hp", "olvp-hp", "olvp-hp"}, {"0.12", "0.12", "0.12", "0.12"}},
        {{{-0.0, 4}, {2, -4}}, {"olvp-hp", "olvp-hp", "olvp-hp", "olvp-hn"}, {"0.12", "0.90", "0.51", "0.90"}},
        // Not-a-number is an outline and takes no part in the shading.
        {{{NAN, 4}, {2, INFINITY}}, {"olvp-f", "olvp-hp", "olvp-hp", "olvp-f"}, {"0.90", "0.51"}},
    };
    for (const Case& c : cases) {
        std::string body = figures::heat_map(c.matrix, {}, {}, "");
        Element root = document(body);
        std::vector<std::string> classes, opacities;
        // One walk gathers all three classes together, because separate with_class calls would
        // lose the order of the cells between classes. It is a std::function so that the lambda
        // can call itself.
        std::function<void(const Element&)> walk = [&](const Element& e) {
            if (e.name == "rect" && e.attribute("class")) {
                std::string css = *e.attribute("class");
                if (css == "olvp-hp" || css == "olvp-hn" || css == "olvp-f") {
                    // A rectangle of class olvp-f at x = 96 is not a cell: the two-column grids
                    // here start at 307 - 70 = 237. Without this test it would add an extra entry
                    // to the list of classes.
                    if (css != "olvp-f" || attr(&e, "x") != "96") classes.push_back(css);
                    if (e.attribute("fill-opacity")) opacities.push_back(*e.attribute("fill-opacity"));
                }
            }
            for (const Element& child : e.children) walk(child);
        };
        walk(root);
        EXPECT_EQ(classes, c.classes);
        EXPECT_EQ(opacities, c.opacities);
    }
    // The outline is one unit larger than a shaded cell, and carries no value.
    std::string body = figures::heat_map({{NAN, 1}}, {}, {}, "");
    // With one row and two columns the pitch is 70 and the grid starts at 237. The outline fills
    // the whole pitch, where a shaded cell would be 69 wide.
    EXPECT_TRUE(contains(body, "<rect class=\"olvp-f\" x=\"237.0\" y=\"52.0\" width=\"70.0\" height=\"70.0\"/>"));
    EXPECT_EQ(document(body).count("text"), 1u); // the value of the finite cell only
}

TEST(HeatMap, LabelsFollowTheirOwnCounts) {
    // More labels than rows: all drawn; fewer: the last rows unlabelled.
    Element more = document(figures::heat_map(filled(2, 2), {"a", "b", "c", "d"}, {"x", "y", "z"}, ""));
    // Four row labels and three column labels, although the grid has just two rows and two
    // columns.
    EXPECT_EQ(with_class(more, "olvp-lt").size(), 7u);
    Element fewer = document(figures::heat_map(filled(3, 3), {"a"}, {}, ""));
    EXPECT_EQ(with_class(fewer, "olvp-lt").size(), 1u);
    // 40 columns: labels limited to 2 characters.
    std::vector<std::string> columns(40, "123");
    // One label that fits the limit of 2 characters and 39 that do not. For the longer ones the
    // two dots use up all the room, so no character of the label is left.
    columns[0] = "12";
    std::string body = figures::heat_map(filled(40, 40), {}, columns, "");
    EXPECT_TRUE(contains(body, "font-size=\"8\">12</text>"));
    EXPECT_TRUE(contains(body, "font-size=\"8\">..</text>"));
    // An empty matrix yields an empty body, even though a heading was given.
    EXPECT_EQ(figures::heat_map({}, {}, {}, "H"), "");
}

// --- the keyed-values figure ------------------------------------------------

TEST(KeyedBars, WhichValueQualifies) {
    // Builds an object of 31 entries, all of them numbers, so that its size is the one thing that
    // can rule it out.
    std::string entries31 = "{";
    for (int i = 0; i < 31; ++i) entries31 += std::string(i ? "," : "") + "\"k" + std::to_string(i) + "\": 1";
    entries31 += "}";
    struct Case {
        std::string json;
        std::size_t least;
        bool drawn;
    };
    // The least count refers to usable numbers: an object with one number and one text passes with
    // 1 and fails with 2, and 1e999 does not count as a number. An object with exactly re and im
    // is a complex number and is refused, but re beside another key is an ordinary entry.
    const Case cases[] = {
        {R"({"A": 1.5, "B": 2})", 2, true},
        {R"({"re": 1, "im": 2})", 1, false},
        {R"({"re": 1, "x": 2})", 2, true},
        {R"({"A": 1, "B": "text"})", 2, false},
        {R"({"A": 1, "B": "text"})", 1, true},
        {R"({"A": 1e999, "B": 2})", 2, false},
        {R"({})", 1, false},
        {R"([1, 2])", 1, false},
        {entries31, 1, false},
    };
    for (const Case& c : cases) {
        auto parts = figures::keyed_bars(context_of({{"n", "mol", "amount of each component", j(c.json)}}), c.least);
        EXPECT_EQ(parts.has_value(), c.drawn) << c.json << " least " << c.least;
        // Runs for the check inside document; the returned tree is not needed.
        if (parts) document(parts->body, parts->title, parts->caption);
    }
}

TEST(KeyedBars, TitlesCaptionAndBars) {
    // Three values in order: a plain number that is passed over, an object that qualifies, and a
    // second object that would qualify too. The title and caption expected below show that the
    // first suitable one is drawn.
    auto parts = figures::keyed_bars(context_of({{"x", "1", "", j("3")},
                                                 {"n", "mol", "amount of each component",
                                                  j(R"({"A": 1.5, "Benzene and more": 2})")},
                                                 {"m", "kg", "second", j(R"({"C": 1, "D": 2})")}}),
                                     2);
    ASSERT_TRUE(parts);
    // The meaning keeps its small first letter inside the title and gets a capital where it opens
    // the caption or the axis title.
    EXPECT_EQ(parts->title, "The computed amount of each component");
    EXPECT_EQ(parts->caption, "Amount of each component for your inputs: A 1.5, Benzene and more 2.");
    Element root = document(parts->body, parts->title, parts->caption);
    EXPECT_EQ(with_class(root, "olvp-b").size(), 2u); // one series: no highlight, the first class
    // The bar's label is cut, while the caption checked above keeps the full name.
    EXPECT_TRUE(contains(parts->body, ">Benzene...</text>"));
    EXPECT_TRUE(contains(parts->body, ">Amount of each component (mol)</text>"));

    // The unit "1" adds no brackets to the axis title. A meaning that already starts with "the"
    // leads to the other title form, which avoids "The computed the share". A least count of 1
    // lets the single entry through.
    auto unitless = figures::keyed_bars(context_of({{"f", "1", "the share", j(R"({"A": 0.25})")}}), 1);
    ASSERT_TRUE(unitless);
    EXPECT_TRUE(contains(unitless->body, ">The share</text>"));
    EXPECT_EQ(unitless->title, "The share, as computed");
}

// --- the list plot --------------------------------------------------------------

figures::AnswerValue list_value(std::string symbol, std::string unit, std::string meaning, std::string json) {
    // The order is that of the AnswerValue fields: symbol, unit, meaning, value. The JSON text
    // goes through j, so a mistyped literal fails the test.
    return {std::move(symbol), std::move(unit), std::move(meaning), j(json)};
}

// Vertical lines from the baseline to a point (grid lines start at the top
// or at the left edge).
std::size_t stems(const Element& root) {
    std::size_t n = 0;
    // Stems share the class olvp-g with the grid lines. Equal x1 and x2 leave out horizontal
    // lines, and a y1 of 44, the top of the plot, marks a vertical grid line.
    for (const Element* e : with_class(root, "olvp-g"))
        n += e->name == "line" && attr(e, "x1") == attr(e, "x2") && attr(e, "y1") != "44";
    return n;
}

TEST(ListPlot, WhichListsAreDrawn) {
    // A list of 401 numbers, refused for its length alone.
    std::string long_list = "[";
    for (int i = 0; i < 401; ++i) long_list += std::string(i ? "," : "") + "1";
    long_list += "]";
    struct Case {
        std::string json;
        bool drawn;
    };
    // Two numbers are the least that is drawn. A text or a null anywhere in the list rules it out,
    // as does a nested list, even one that holds two numbers.
    const Case cases[] = {
        {"[1]", false},   {"[1, \"a\"]", false}, {"[1, null]", false}, {long_list, false},
        {"[1, 2]", true}, {"3", false},          {"[[1, 2]]", false},
    };
    for (const Case& c : cases) {
        auto parts = figures::list_plot(context_of({list_value("v", "", "", c.json)}));
        EXPECT_EQ(parts.has_value(), c.drawn) << c.json;
    }
}

TEST(ListPlot, FractionalListAgainstAnIncreasingOne) {
    // The first list has four strictly increasing entries and so can serve as the x axis; the
    // second has fractions and falls, so it becomes the curve.
    auto parts =
        figures::list_plot(context_of({list_value("t", "s", "time", "[0, 1, 2, 3]"),
                                       list_value("c", "mol/m^3", "Concentration of A", "[1, 0.5, 0.25, 0.125]")}));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "Concentration of A against time");
    EXPECT_EQ(parts->caption, "The computed c plotted against t (4 points, from your inputs).");
    Element root = document(parts->body, parts->title, parts->caption);
    // One dot for each of the 4 points, joined by the single curve checked below.
    EXPECT_EQ(with_class(root, "olvp-d").size(), 4u);
    // Four stems plus the grid lines of the axes.
    EXPECT_EQ(stems(root), 4u);
    EXPECT_EQ(with_class(root, "olvp-c").size(), 1u);
    EXPECT_TRUE(with_class(root, "olvp-lt").empty()); // one series: no legend
    EXPECT_TRUE(contains(parts->body, ">Time (s)</text>"));
}

TEST(ListPlot, ThreePartnersShareAValueAxisAndALegend) {
    // Just x increases strictly; the other three repeat a value, so none of them can take its
    // place as the axis. All meanings are empty, so the titles fall back on "Value" and the
    // symbol.
    auto parts = figures::list_plot(
        context_of({list_value("x", "m", "", "[0, 1, 2, 3]"), list_value("a", "", "", "[0.5, 1, 1, 1]"),
                    list_value("b", "", "", "[0.5, 2, 1, 1]"), list_value("c", "", "", "[0.5, 3, 1, 1]")}));
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->caption, "The computed a and b and c plotted against x (4 points, from your inputs).");
    EXPECT_EQ(parts->title, "Value against X");
    Element root = document(parts->body, parts->title, parts->caption);
    // One legend entry for each curve, and the third curve has its own class, olvp-c3.
    EXPECT_EQ(with_class(root, "olvp-lt").size(), 3u);
    EXPECT_EQ(with_class(root, "olvp-c3").size(), 1u);
}

TEST(ListPlot, NoXAxisWithoutAStrictlyIncreasingListOfFour) {
    struct Case {
        std::string x;
        bool xy;
    };
    const Case cases[] = {
        {"[0, 1, 2]", false}, // three entries are never an axis
        {"[0, 1, 1, 2]", false}, // a repeated number
        {"[0, 1, 2, 5]", true},
    };
    for (const Case& c : cases) {
        // The second list is given the same number of entries as the first, so that unequal
        // lengths cannot be the reason why an axis is refused.
        std::size_t n = c.x == "[0, 1, 2]" ? 3 : 4;
        std::string y = n == 3 ? "[0.5, 0.25, 0.125]" : "[0.5, 0.25, 0.125, 0.1]";
        auto parts = figures::list_plot(context_of({list_value("t", "", "", c.x), list_value("c", "", "", y)}));
        ASSERT_TRUE(parts);
        // A figure is drawn either way; the caption tells whether the first list became the axis
        // or both were treated as plain entries.
        EXPECT_EQ(contains(parts->caption, "plotted against"), c.xy) << c.x;
    }
    // More than 40 points: no stems; more than 200: dots for the first 200.
    std::string xs = "[", ys = "[";
    // 250 points lie beyond both limits, 40 for stems and 200 for dots. Adding .5 makes the second
    // list fractional, which is what lets it be plotted against the whole-numbered first one.
    for (int i = 0; i < 250; ++i) {
        xs += std::string(i ? "," : "") + std::to_string(i);
        ys += std::string(i ? "," : "") + std::to_string(i) + ".5";
    }
    auto big = figures::list_plot(context_of({list_value("t", "", "", xs + "]"), list_value("c", "", "", ys + "]")}));
    ASSERT_TRUE(big);
    Element root = document(big->body);
    EXPECT_EQ(with_class(root, "olvp-d").size(), 200u);
    EXPECT_EQ(stems(root), 0u);
}

TEST(ListPlot, EntryPlotsOfRelatedLists) {
    // Whole lists have no partner: t and k drawn together as bars.
    auto whole = figures::list_plot(
        context_of({list_value("t", "", "", "[0, 1, 2, 3]"), list_value("k", "", "", "[1, 2, 3, 4]")}));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->caption, "Every entry of t, k as computed for your inputs (4 entries, t first: 0, 1, 2, 3).");
    EXPECT_EQ(whole->title, "The computed t, k");
    Element root = document(whole->body);
    // Bars and legend swatches share a class, so 4 entries give 5 elements for each of the two
    // series.
    EXPECT_EQ(with_class(root, "olvp-b").size(), 5u); // four bars and the legend swatch
    EXPECT_EQ(with_class(root, "olvp-b2").size(), 5u);
    EXPECT_TRUE(contains(whole->body, ">Value</text>"));

    struct Case {
        std::string a, unit_a, b, unit_b;
        bool related;
    };
    // The numbers stay the same in all rows, so that names and units alone decide. Three entries
    // are too few for an axis, which keeps the rows on the entry plot.
    const Case cases[] = {
        {"flow_in", "kg", "flow_out", "kg", true}, // the same first three characters
        {"T_in", "K", "P_in", "K", true}, // the same last three
        {"T_in", "K", "P_out", "K", false},
        {"x1", "", "x2", "", true}, // both shorter than three bytes
        {"x1", "", "xyz", "", false},
        {"flow_in", "kg", "flow_out", "g", false}, // another unit
    };
    for (const Case& c : cases) {
        auto parts = figures::list_plot(
            context_of({list_value(c.a, c.unit_a, "", "[1, 2, 3]"), list_value(c.b, c.unit_b, "", "[4, 5, 6]")}));
        ASSERT_TRUE(parts);
        // The caption lists the drawn symbols directly before "as computed", so finding the second
        // symbol there means that both lists were drawn together.
        EXPECT_EQ(contains(parts->caption, c.b + " as computed"), c.related) << c.a << " " << c.b;
    }
    // A whole list does not go with a fractional one.
    auto mixed = figures::list_plot(
        context_of({list_value("x1", "", "", "[1, 2, 3]"), list_value("x2", "", "", "[1.5, 2, 3]")}));
    // These names and units would go together, as in the table above; the 1.5 is what keeps the
    // second list out.
    EXPECT_EQ(mixed->caption, "Every entry of x1 as computed for your inputs (3 entries: 1, 2, 3).");
    // The y title of several lists carries their unit unless it is "1".
    auto kg =
        figures::list_plot(context_of({list_value("x1", "kg", "", "[1, 2]"), list_value("x2", "kg", "", "[3, 4]")}));
    EXPECT_TRUE(contains(kg->body, ">Value (kg)</text>"));
    auto one =
        figures::list_plot(context_of({list_value("x1", "1", "", "[1, 2]"), list_value("x2", "1", "", "[3, 4]")}));
    EXPECT_TRUE(contains(one->body, ">Value</text>"));
}

TEST(ListPlot, EntryLabelsCaptionsAndLineChartBeyondForty) {
    // The list of texts is not drawn itself; having as many entries as the numbers, it supplies
    // the labels under the bars.
    auto labelled = figures::list_plot(context_of({list_value("n", "mol", "Amount", "[1.5, 2.5]"),
                                                   list_value("names", "", "", R"(["Methane", "Carbon dioxide"])")}));
    ASSERT_TRUE(labelled);
    EXPECT_TRUE(contains(labelled->body, ">Carbon...</text>"));
    // The meaning "Amount" loses its capital inside the title.
    EXPECT_EQ(labelled->title, "The computed amount");

    // Makes 0.5, 2.5, 4.5 and so on: n fractional numbers in a single list, which has no partner
    // to be plotted against.
    auto numbers = [](int n) {
        std::string s = "[";
        for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + std::to_string(i * 2) + ".5";
        return s + "]";
    };
    // Nine is one more than the eight entries that the caption spells out, so the dots must appear
    // while the count still says 9.
    auto nine = figures::list_plot(context_of({list_value("v", "", "", numbers(9))}));
    EXPECT_EQ(
        nine->caption,
        "Every entry of v as computed for your inputs (9 entries: 0.5, 2.5, 4.5, 6.5, 8.5, 10.5, 12.5, 14.5, ...).");
    // Forty and forty-one entries stand on either side of the switch: bars without a path up to
    // 40, a line without bars from 41.
    auto forty = figures::list_plot(context_of({list_value("v", "", "", numbers(40))}));
    EXPECT_FALSE(contains(forty->body, "<path"));
    EXPECT_TRUE(contains(forty->body, "class=\"olvp-b\""));
    auto forty_one = figures::list_plot(context_of({list_value("v", "", "", numbers(41))}));
    EXPECT_TRUE(contains(forty_one->body, "<path class=\"olvp-c\""));
    EXPECT_FALSE(contains(forty_one->body, "class=\"olvp-b\""));
    document(forty_one->body);
}

// --- roots in the complex plane ------------------------------------------------

TEST(ComplexRoots, WorkedExampleWithoutAVariedInput) {
    figures::FigureBudget budget;
    // The null pointer stands for no varied input, so there is nothing to trace and the title
    // lacks "as ... varies".
    auto parts =
        figures::complex_roots(budget, context_of({{"z", "", "root", j(R"({"re": -0.5, "im": 0.866})")}}), nullptr);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The roots in the complex plane");
    EXPECT_EQ(parts->caption, "Your inputs give z = -0.5 + 0.866i.");
    // With the origin at (300, 161), the marker lies 58.2 to the left for 0.5 and 100.9 up for
    // 0.866. Both come to about 116.5 per unit, so the axes share one scale and angles stay true.
    // The label starts 9 to the right of the marker and 8 above it.
    EXPECT_TRUE(contains(parts->body,
                         "<circle class=\"olvp-m\" cx=\"241.8\" cy=\"60.1\" r=\"6\"/>"
                         "<text class=\"olvp-mt\" x=\"250.8\" y=\"52.1\">z = -0.5 + 0.866i</text>"));
    EXPECT_FALSE(contains(parts->body, "stroke-dasharray"));
    EXPECT_TRUE(contains(parts->body, ">Real part</text>"));
    EXPECT_TRUE(contains(parts->body, ">Imaginary part</text>"));
    document(parts->body, parts->title, parts->caption);

    auto circled = figures::complex_roots(budget,
                                          context_of({{"z", "", "root", j(R"({"re": -0.5, "im": 0.866})")},
                                                      {"r", "", "spectral radius", j("0.5")}}),
                                          nullptr);
    ASSERT_TRUE(circled);
    // The added value 0.5 is not the radius that is drawn. The circle stands for 1, so here a unit
    // is 100.9 long instead of about 116.5: the scale gives way to make the circle fit.
    EXPECT_TRUE(contains(circled->body,
                         "<circle class=\"olvp-c4\" stroke-dasharray=\"5 4\" cx=\"300.0\" cy=\"161.0\" r=\"100.9\"/>"));
    EXPECT_EQ(circled->caption, "Your inputs give z = -0.5 + 0.866i. Dashed: the unit circle.");
}

TEST(ComplexRoots, WhichValuesAreRoots) {
    struct Case {
        std::string json;
        bool drawn;
        std::string caption;
    };
    // A root needs both re and im; a plain number or a lone re gives no figure. The caption leaves
    // out a zero imaginary part, and a negative one is written with a minus sign instead of "+
    // -2i".
    const Case cases[] = {
        {"2", false, ""},
        {R"({"re": 2})", false, ""},
        {R"({"re": 2, "im": 0})", true, "Your inputs give z = 2."},
        {R"({"re": 1, "im": -2})", true, "Your inputs give z = 1 - 2i."},
        // A root that cannot be read has no marker; the figure still stands.
        {R"({"re": "a", "im": 1})", true, "Your inputs give ."},
    };
    figures::FigureBudget budget;
    for (const Case& c : cases) {
        auto parts = figures::complex_roots(budget, context_of({{"z", "", "", j(c.json)}}), nullptr);
        EXPECT_EQ(parts.has_value(), c.drawn) << c.json;
        if (parts) {
            EXPECT_EQ(parts->caption, c.caption);
            document(parts->body, parts->title, parts->caption);
        }
    }
    // Two roots at one point: the second label 16 lower.
    auto two = figures::complex_roots(budget,
                                      context_of({{"a", "", "", j(R"({"re": 1, "im": 1})")},
                                                  {"b", "", "", j(R"({"re": 1, "im": 1})")}}),
                                      nullptr);
    ASSERT_TRUE(two);
    Element root = document(two->body);
    auto labels = with_class(root, "olvp-mt");
    // The count comes first because the labels are read by index; index 0 is the chart title, so
    // the roots begin at 1.
    ASSERT_EQ(labels.size(), 3u); // the chart title and two labels
    EXPECT_NEAR(std::stod(attr(labels[2], "y")) - std::stod(attr(labels[1], "y")), 16.0, 1e-9);
}

// A package whose one capability answers with complex roots that move with
// the input a: p = -a + i a, q = a (as a plain number from a = 3 on).
class RootsSweep : public testing::Test {
protected:
    // Loads a real package for its declarations, then replaces its dispatcher, so the answers are
    // fixed by the code below and do not depend on the package's own procedures. The replacement
    // holds a pointer to the fixture, which must therefore outlive any use of the package.
    RootsSweep() {
        std::ifstream file(std::string(OLV_TEST_DATA) + "/figures_model.json");
        std::stringstream text;
        text << file.rdbuf();
        auto loaded = pack::load(text.str());
        EXPECT_TRUE(loaded.has_value());
        package = std::move(*loaded);
        package.dispatch = [this](std::string_view, const engine::ProcedureArgs& args) -> engine::ProcedureOutcome {
            // Counted before anything else, so the total stands for evaluations asked for. A plain
            // int is enough because the helpers are kept out of this thread's work.
            ++calls;
            double a = args.at("a").as<coerce::Arg::Number>().value;
            json::Value p = json::Value::object();
            p.append("re", json::Value(-a));
            p.append("im", json::Value(a));
            json::Value q = json::Value::object();
            q.append("re", json::Value(a));
            q.append("im", json::Value(0.5));
            // Symbol z carries q and symbol m carries p. From a = 3 on, z changes from an object
            // to a plain number, so a sweep across 3 meets both forms. The other two outputs are
            // not complex and must not show up as roots.
            return engine::ProcedureOutcome::Solved{{{"y", json::Value(a)},
                                                     {"z", a >= 3 ? json::Value(a) : q},
                                                     {"regime", json::Value("low")},
                                                     {"m", p}},
                                                    0.0};
        };
    }

    // Solves once with a = 2, which also goes through the dispatcher and raises the count; tests
    // that count evaluations therefore set calls back to zero after this. The answer gives z = 2 +
    // 0.5i and m = -2 + 2i.
    figures::FigureContext context() {
        figures::FigureContext c;
        c.inputs = {{"a", InputValue(InputValue::Str{"2 m"})}};
        auto answer = engine::solve(package, "fig_line", c.inputs, std::nullopt);
        EXPECT_EQ(answer.outcome, engine::Outcome::solved);
        c.values = figures::answer_values(package, "fig_line", answer);
        c.heading = "Roots";
        return c;
    }

    // The value matches the "2 m" of the context. Without limits, the sweep runs from 0.25 * 2 =
    // 0.5 to 1.75 * 2 = 3.5, which is the range the caption names.
    figures::SweepTarget target() {
        figures::SweepTarget t;
        t.name = "a";
        t.label = "Pipe length";
        t.written_unit = "m";
        t.display_unit = "m";
        t.value = 2;
        return t;
    }

    pack::Package package;
    int calls = 0;
    // The scripted dispatcher records every call, on this thread: nothing is
    // evaluated ahead on other threads.
    workers::WithoutHelpers alone;
};

TEST_F(RootsSweep, TracesEachRootOverTheSweep) {
    auto c = context();
    auto budget = figures::make_budget(package, "fig_line", std::nullopt, std::nullopt, std::nullopt);
    auto t = target();
    // Clears the evaluation made by context, so that the count below covers the sweep alone.
    calls = 0;
    auto parts = figures::complex_roots(budget, c, &t);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The roots in the complex plane as a varies");
    EXPECT_EQ(parts->caption,
              "Your inputs give z = 2 + 0.5i, m = -2 + 2i. The lines trace each root as a runs from "
              "0.5 to 3.5 (the other inputs as entered).");
    // The step is 3 / 30 = 0.1, so the sample at index 15 is 0.5 + 1.5 = 2, the entered value
    // itself, and no extra point is added.
    EXPECT_EQ(calls, 31); // 31 values asked for, the entered one among them
    Element root = document(parts->body, parts->title, parts->caption);
    // The curve classes follow the order of the answers: z gets olvp-c and m gets olvp-c2.
    EXPECT_EQ(with_class(root, "olvp-c").size(), 1u);
    EXPECT_EQ(with_class(root, "olvp-c2").size(), 1u);
    // z comes back as a plain number from a = 3 on: those points lie on the
    // real axis, so the trace still covers the whole sweep.
    std::string z_path = attr(with_class(root, "olvp-c")[0], "d");
    // One move and 30 line commands join 31 points without a gap; a break in the trace would start
    // a second M.
    EXPECT_EQ(std::count(z_path.begin(), z_path.end(), 'M'), 1);
    EXPECT_EQ(std::count(z_path.begin(), z_path.end(), 'L'), 30);
}

TEST_F(RootsSweep, SpentBudgetKeepsTheTitleWithoutLines) {
    auto c = context();
    auto budget = figures::make_budget(package, "fig_line", std::nullopt, 1, std::nullopt);
    // Setting the used points equal to the cap of 1 makes the budget count as spent before the
    // sweep starts.
    budget.points = 1; // the point cap is reached
    auto t = target();
    calls = 0;
    auto parts = figures::complex_roots(budget, c, &t);
    ASSERT_TRUE(parts);
    // No evaluation is allowed, yet the wording of the sweep stays in the title and caption; just
    // the paths are missing.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(parts->title, "The roots in the complex plane as a varies");
    EXPECT_TRUE(contains(parts->caption, "The lines trace each root as a runs from"));
    EXPECT_FALSE(contains(parts->body, "<path"));
    document(parts->body, parts->title, parts->caption);
}

// --- the bar chart's scales --------------------------------------------------------

TEST(BarChart, ScaleLabelsAndNonFiniteValues) {
    // Values 0.001 and 100: logarithmic, bars rise from the bottom.
    std::string log = figures::bar_chart({"a", "b"}, {{"", {0.001, 100.0}}}, {}, "", "", "");
    // Parsing also checks the document; the tree is kept in a variable because the bars below
    // point into it.
    Element log_root = document(log);
    auto bars = with_class(log_root, "olvp-b");
    ASSERT_EQ(bars.size(), 2u);
    // The bottom of each bar is y plus height and must be the baseline at 278. Both numbers are
    // printed to one decimal, so each may be off by 0.05, hence the tolerance of 0.11.
    for (const Element* bar : bars)
        EXPECT_NEAR(std::stod(attr(bar, "y")) + std::stod(attr(bar, "height")), 278.0, 0.11);
    // Values 1 and 10000: linear, so zero is on the scale.
    std::string linear = figures::bar_chart({"a", "b"}, {{"", {1.0, 10000.0}}}, {}, "", "", "");
    // The values differ by a factor of 10000, against 100000 above. A logarithmic scale has no
    // zero, so a label 0 proves that the scale is linear.
    EXPECT_TRUE(contains(linear, ">0</text>"));
    // A bar hanging below zero carries its label 13 below its end; a label
    // that would stand above 55 stands on 55.
    std::string negative = figures::bar_chart({"a", "b"}, {{"", {-2.0, 1.0}}}, {}, "", "", "");
    Element negative_root = document(negative);
    auto labels = with_class(negative_root, "olvp-bt");
    auto neg_bar = with_class(negative_root, "olvp-b")[0];
    // In SVG y grows downwards, so y plus height is the lower end of the negative bar. Both
    // lookups use index 0, the category with -2.
    EXPECT_NEAR(std::stod(attr(labels[0], "y")),
                std::stod(attr(neg_bar, "y")) + std::stod(attr(neg_bar, "height")) + 13, 0.11);
    std::string top = figures::bar_chart({"a"}, {{"", {5.0}}}, {}, "", "", "");
    EXPECT_TRUE(contains(top, "y=\"55.0\" text-anchor=\"middle\">5</text>"));
    // 15 categories: every second labelled.
    std::vector<std::string> fifteen(15, "c");
    // With equal values and equal names, the number of categories is what decides how many labels
    // appear.
    std::string every_second =
        figures::bar_chart(fifteen, {{"", std::vector<std::optional<double>>(15, 1.0)}}, {}, "", "", "");
    std::size_t category_labels = 0;
    // Must be a named variable: with_class returns pointers into the tree, and a temporary inside
    // the loop header could be gone before the loop body runs.
    const Element every_second_doc = document(every_second);
    for (const Element* e : with_class(every_second_doc, "olvp-t")) category_labels += attr(e, "y") == "298";
    // Labels at 0, 2, ..., 14 make 8. The y of 298 picks out the category labels from other texts
    // of the same class.
    EXPECT_EQ(category_labels, 8u + 0u);
    // Not-a-number and infinite values draw no bar and leave the scale to
    // the finite ones.
    std::string odd = figures::bar_chart({"a", "b", "c"}, {{"", {NAN, INFINITY, 2.0}}}, {}, "", "", "");
    Element odd_root = document(odd);
    EXPECT_EQ(with_class(odd_root, "olvp-b").size(), 1u);
    // Searches the whole body, so a bad number in a coordinate is caught as well as one in a
    // label.
    EXPECT_FALSE(contains(odd, "nan"));
    EXPECT_FALSE(contains(odd, "inf"));
}

// --- word inputs and prefixes ---------------------------------------------------

figures::InputInfo text_info(std::string symbol, std::string type = "text") {
    // Fills in just the symbol and the type, which is what lets word_inputs match an input with
    // its declaration.
    figures::InputInfo info;
    info.symbol = std::move(symbol);
    info.type = std::move(type);
    return info;
}

TEST(WordInputs, WhichTextsAreWords) {
    struct Case {
        std::string text;
        bool word;
    };
    // Accepted texts here have 3 to 400 characters; "ab" and the 401 letters fall just outside.
    // Letters need not be ASCII, and a space is allowed, but a tab is not. "a-b-c" has the same
    // letters as "abc", so the hyphens make the difference.
    const Case cases[] = {
        {"Pale marigold", true},
        {"R2D2", false},
        {"ab", false},
        {"abc", true},
        {std::string(400, 'a'), true},
        {std::string(401, 'a'), false},
        {"caf\xC3\xA9", true},
        {"a-b-c", false},
        {"\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\xA4", true}, // Devanagari with a vowel sign
        {"a\tbc", false},
        {"Ⅻabc", true}, // a letter number is Alphabetic
    };
    for (const Case& c : cases) {
        engine::InputPairs inputs{{"w", InputValue(InputValue::Str{c.text})}};
        // An accepted text gives one entry and a refused one gives none, so the size alone answers
        // the question.
        EXPECT_EQ(figures::word_inputs(inputs, {text_info("w")}, 2).size(), c.word ? 1u : 0u) << c.text;
    }
    // Four inputs, of which "n" is declared as a choice and must be passed over although its text
    // would do as a word. That leaves three words, and the limit of 2 then drops "c", the last in
    // input order.
    engine::InputPairs three{{"a", InputValue(InputValue::Str{"one"})},
                             {"n", InputValue(InputValue::Str{"four"})},
                             {"b", InputValue(InputValue::Str{"two"})},
                             {"c", InputValue(InputValue::Str{"three"})}};
    auto found =
        figures::word_inputs(three, {text_info("a"), text_info("n", "choice"), text_info("b"), text_info("c")}, 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].first, "a");
    EXPECT_EQ(found[1].first, "b");
    // The word comes back as UTF-32, so that later cuts count characters and not bytes.
    EXPECT_EQ(found[1].second, U"two");
    EXPECT_TRUE(figures::word_inputs(three, {}, 2).empty()); // undeclared inputs are passed over
}

TEST(WordInputs, PrefixLengthsLabelsAndElementNames) {
    using L = std::vector<std::size_t>;
    struct Case {
        std::size_t length, most;
        L expected;
    };
    // Lengths are spread evenly from 1 to the full length and rounded down: for 12 and 10, 1 + i *
    // 11 / 9 gives 1, 2, 3, 4, 5, 7, 8, 9, 10, 12. When there is room for one or none, the full
    // length alone is kept, and an empty word has no prefixes.
    const Case cases[] = {
        {5, 10, {1, 2, 3, 4, 5}},
        {20, 5, {1, 5, 10, 15, 20}},
        {12, 10, {1, 2, 3, 4, 5, 7, 8, 9, 10, 12}},
        {4, 1, {4}},
        {4, 0, {4}},
        {3, 3, {1, 2, 3}},
        {0, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figures::prefix_lengths(c.length, c.most), c.expected) << c.length << " " << c.most;
    // Up to 6 characters a prefix is shown whole; beyond that, two dots and its last 4 characters
    // are shown, so that neighbouring prefixes still differ at the end.
    EXPECT_EQ(figures::prefix_labels({1, 6, 8}, U"marigold"), (std::vector<std::string>{"m", "marigo", "..gold"}));
    // Here the last 4 characters take 6 bytes in UTF-8; a cut by bytes would give a different
    // label or split a letter.
    EXPECT_EQ(figures::prefix_labels({7}, U"caf\u00e9s\u00e9e"), (std::vector<std::string>{"..\u00e9s\u00e9e"}));
    // Entries are stored from zero and shown from one, so 2 reads [3]; without an entry the name
    // stands alone.
    EXPECT_EQ(figures::element_label({"x", 2}), "x[3]");
    EXPECT_EQ(figures::element_label({"word", std::nullopt}), "word");
}

} // namespace

namespace {

// Runs the whole planner instead of one builder. The reopened unnamed namespace is the same one as
// above, so the fixture is visible here, and its guard keeps the evaluations on this thread.
TEST_F(RootsSweep, PlannerDrawsTheRootsAmongWellFormedFigures) {
    auto c = context();
    auto list = figures::figures(package, "fig_line", c.inputs, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    bool roots = false;
    for (const figures::Figure& f : list) {
        EXPECT_EQ(svg_check::figure_problem(f.svg), "") << f.title;
        // Compares the start of the title only, because the ending depends on whether an input is
        // varied. The flag is joined with "or", so the figure may stand anywhere in the list.
        roots |= f.title.starts_with("The roots in the complex plane");
    }
    EXPECT_TRUE(roots);
}

} // namespace
