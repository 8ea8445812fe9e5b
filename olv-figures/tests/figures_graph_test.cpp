// The network figure and the points and vectors figure, built from
// hand-made contexts: neither evaluates anything, so no package is needed.
#include "olv/figures/figures/network.hpp"
#include "olv/figures/figures/points.hpp"

#include "figures_svg_check.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

using engine::InputValue;

// A context over declared inputs; specs live as long as the fixture.
class FigureBuilder {
public:
    // The info entry keeps a pointer to the spec just pushed, so the spec has to go in first. The
    // one name given serves as symbol, as meaning and as the key of the input pair. Returning the
    // builder lets calls be chained.
    FigureBuilder& input(std::string name, std::string type, std::string text, std::string unit = "") {
        specs_.push_back(pack::InputSpec{name, "number", name, type, true, {}, {}, {}, {}, {}});
        context.infos.push_back(figures::InputInfo{{}, {}, &specs_.back(), name, name, type, unit, {}});
        context.inputs.emplace_back(name, InputValue(InputValue::Str{std::move(text)}));
        return *this;
    }
    // The text has to be valid JSON, so a string answer carries its own quotes, as in "\"B\""
    // further down.
    FigureBuilder& value(std::string symbol, std::string json_text, std::string unit = "") {
        context.values.push_back(figures::AnswerValue{symbol, unit, "", json::parse(json_text).value()});
        return *this;
    }
    figures::FigureContext context = [] {
        figures::FigureContext c;
        c.heading = "result";
        return c;
    }();

private:
    // A deque, because push_back on it leaves earlier elements where they are. A vector could move
    // them when it grows, and the &specs_.back() pointers held in context.infos would dangle.
    // Copying a builder would leave the copy's infos pointing into the source's specs.
    std::deque<pack::InputSpec> specs_;
};

// Owns the parsed tree, while all() hands out pointers into it. A Drawn has to outlive the
// elements taken from it, which is why tests that loop over elements keep it in a named local. A
// temporary will do when the result is used up within the same expression.
struct Drawn {
    svg_check::Element root;
    // Walks parents before children, so elements come back in document order and can be indexed.
    // The class has to equal css as a whole: an element with two class names would not match
    // either one. An empty css accepts any class, and also no class.
    std::vector<const svg_check::Element*> all(std::string_view name, std::string_view css = {}) const {
        std::vector<const svg_check::Element*> found;
        std::function<void(const svg_check::Element&)> walk = [&](const svg_check::Element& e) {
            const std::string* c = e.attribute("class");
            if (e.name == name && (css.empty() || (c && *c == css))) found.push_back(&e);
            for (const auto& child : e.children) walk(child);
        };
        walk(root);
        return found;
    }
};

// Goes through the whole document writer rather than parsing the bare parts, so each use also
// checks that the finished image has no problem reported by figure_problem.
Drawn drawn(const figures::FigureParts& parts) {
    std::vector<figures::Figure> list;
    figures::svg_document("", "fig-graph", list, parts);
    EXPECT_EQ(svg_check::figure_problem(list.front().svg), "");
    return Drawn{*svg_check::parse(list.front().svg).root};
}

// Compares positions as printed text, so the tests fix the one-decimal format along with the
// place. The element must carry both cx and cy.
std::pair<std::string, std::string> at(const svg_check::Element* e) {
    return {*e->attribute("cx"), *e->attribute("cy")};
}

// --- the network ----------------------------------------------------------------

TEST(Network, EdgesInputOnAnEllipse) {
    FigureBuilder b;
    b.input("G", "edges", "A-B, B-C, C-A");
    auto parts = figures::network(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The network of G (3 nodes, 3 edges)");
    EXPECT_EQ(parts->caption, "The 3 edges as given, drawn with the nodes on a circle.");
    auto d = drawn(*parts);
    auto nodes = d.all("circle", "olvp-d4");
    ASSERT_EQ(nodes.size(), 3u);
    // The three positions fit an ellipse centred at (300, 165) with half-height 109 and half-width
    // about 136.25. The first node is at the top, 165 - 109 = 56. The others are a third of a turn
    // to either side, at 165 + 109 / 2 = 219.5 and 300 plus or minus 118.
    EXPECT_EQ(at(nodes[0]), (std::pair<std::string, std::string>{"300.0", "56.0"}));
    EXPECT_EQ(at(nodes[1]), (std::pair<std::string, std::string>{"418.0", "219.5"}));
    EXPECT_EQ(at(nodes[2]), (std::pair<std::string, std::string>{"182.0", "219.5"}));
    EXPECT_EQ(*nodes[0]->attribute("r"), "13");
    EXPECT_EQ(d.all("line", "olvp-k").size(), 3u);
}

TEST(Network, EdgesFromTheAnswer) {
    FigureBuilder b;
    // With no input of type edges, the pairs come from an answer value, and the title takes its
    // other form. The list mixes strings and numbers on purpose, so that node names have to be
    // compared as text.
    b.value("tree_edges", R"([["1","2"],[2,3]])");
    auto parts = figures::network(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The computed tree_edges as a graph");
    EXPECT_EQ(drawn(*parts).all("circle").size(), 3u); // "2" and 2 are one node

    // "C" is not a pair. The malformed list withholds the whole figure, even though path_edges
    // beside it is well formed.
    FigureBuilder bad;
    bad.value("edges", R"([["A","B"],"C"])").value("path_edges", R"([["A","B"]])");
    EXPECT_FALSE(figures::network(bad.context));

    std::string seventy = "[";
    // Seventy pairs around a ring of 20 names, so the same 20 edges come round again and again.
    // The 60 lines expected below show both a cap on the lines drawn and that repeated pairs are
    // not merged, since merging would leave 20.
    for (int i = 0; i < 70; ++i)
        seventy += (i ? ",[\"n" : "[\"n") + std::to_string(i % 20) + "\",\"n" + std::to_string((i + 1) % 20) + "\"]";
    seventy += "]";
    FigureBuilder many;
    many.value("edges", seventy);
    auto sixty = figures::network(many.context);
    ASSERT_TRUE(sixty);
    EXPECT_EQ(drawn(*sixty).all("line").size(), 60u);
    // Added to the same context, this second list brings it to 75 pairs over 22 names, and the
    // figure that was cut to 60 lines before is now not drawn at all.
    many.value("more_edges", R"([["a","b"],["a","b"],["a","b"],["a","b"],["a","b"]])");
    EXPECT_FALSE(figures::network(many.context));
}

TEST(Network, NodeCountsRadiiAndRings) {
    // A path of n nodes has n - 1 edges: chain(3) gives "N0-N1, N1-N2". For 33 nodes that is 32
    // edges, well under the 60 lines drawn above, so the edge count is not what refuses it.
    auto chain = [](int n) {
        std::string text;
        for (int i = 0; i + 1 < n; ++i) text += (i ? ", N" : "N") + std::to_string(i) + "-N" + std::to_string(i + 1);
        return text;
    };
    // An empty ring_radius means that no figure is expected for that many nodes.
    struct Row {
        int nodes;
        std::optional<std::string> ring_radius;
    };
    // 16 and 17 lie on the two sides of a step in size: one more node takes the ring from 18 to
    // 14.
    for (Row row : {Row{16, "18.0"}, Row{17, "14.0"}, Row{33, std::nullopt}}) {
        FigureBuilder b;
        // The text of "start" equals the name of a node, and this is what puts a ring around N3
        // and the sentence into the caption.
        b.input("G", "edges", chain(row.nodes)).input("start", "text", "N3");
        auto parts = figures::network(b.context);
        ASSERT_EQ(parts.has_value(), row.ring_radius.has_value()) << row.nodes;
        if (!parts) continue;
        const Drawn d = drawn(*parts);
        auto rings = d.all("circle", "olvp-k");
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_EQ(*rings[0]->attribute("r"), *row.ring_radius);
        EXPECT_NE(parts->caption.find(" Ringed: nodes named in the inputs (N3)."), std::string::npos);
    }
}

TEST(Network, WeightsCoordinatesAndLabels) {
    std::string weighted;
    // 5 and 7 share no factor, so the pair (i % 5, i % 7) first repeats at i = 35. The 31 edges
    // are therefore distinct, between 5 + 7 = 12 nodes.
    for (int i = 0; i < 31; ++i)
        weighted += (i ? ", a" : "a") + std::to_string(i % 5) + "-b" + std::to_string(i % 7) + " 2.5";
    FigureBuilder b;
    b.input("G", "edges", weighted);
    auto parts = figures::network(b.context);
    ASSERT_TRUE(parts);
    // With this many edges the weight texts are left out of the drawing. The two-edge graph below
    // does show its weights.
    EXPECT_TRUE(drawn(*parts).all("text", "olvp-vt").empty());
    EXPECT_NE(parts->caption.find(" (weights written on them)"), std::string::npos);

    FigureBuilder coords;
    // Nodes named 0, 1 and 2 serve as row numbers into the three rows of xy, which is what allows
    // the matrix to be taken as coordinates.
    coords.input("G", "edges", "0-1 4, 1-2 5").input("xy", "matrix", "0 0; 2 0; 2 1");
    parts = figures::network(coords.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->caption, "The 2 edges as given (weights written on them), drawn at the given coordinates.");
    EXPECT_EQ(drawn(*parts).all("text", "olvp-vt").front()->text, "4");

    FigureBuilder ellipse;
    // Node 5 has no row in a matrix of three, so the coordinates are given up for the whole graph
    // and the nodes go back on the circle.
    ellipse.input("G", "edges", "0-1, 1-5").input("xy", "matrix", "0 0; 2 0; 2 1");
    EXPECT_NE(figures::network(ellipse.context)->caption.find("on a circle"), std::string::npos);

    FigureBuilder same;
    // Three equal points have no extent to scale by, and the drawing must still give finite
    // positions. That all the nodes share one spot also shows that "+2" was read as row 2: on the
    // circle they would stand apart.
    same.input("G", "edges", "0-1, 1-+2").input("xy", "matrix", "0 0; 0 0; 0 0");
    const Drawn same_drawn = drawn(*figures::network(same.context));
    for (const auto* node : same_drawn.all("circle"))
        EXPECT_EQ(at(node), (std::pair<std::string, std::string>{"300.0", "161.0"}));

    FigureBuilder names;
    // Labels hold four characters. "Beta" and "Gamm" just fit, while "Alpha" is cut to one letter
    // and three dots.
    names.input("G", "edges", "Alpha-Beta, Beta-Gamm");
    std::vector<std::string> labels;
    const Drawn names_drawn = drawn(*figures::network(names.context));
    for (const auto* t : names_drawn.all("text", "olvp-bt")) labels.push_back(t->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"A...", "Beta", "Gamm"}));
}

TEST(Network, NodesNamedByTheAnswer) {
    FigureBuilder b;
    // The values cover the different ways an answer can refer to nodes. The caption lists B twice,
    // because best and farthest both name it, then A and C from path. "all" adds nothing to that
    // list: it names the whole graph and so singles out no node. "score" has one number for each
    // node and is written beneath them.
    b.input("G", "edges", "A-B, B-C")
        .value("best", "\"B\"")
        .value("farthest", "\"B\"")
        .value("score", "[1.5, 2, 0.25]")
        .value("all", R"(["A","B","C"])")
        .value("path", R"(["A","C"])");
    auto parts = figures::network(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->caption,
              "The 2 edges as given, drawn with the nodes on a circle. Filled: nodes named by the answer "
              "(B, B, A, C). Under each node: its score.");
    auto d = drawn(*parts);
    std::vector<std::string> values;
    for (const auto* t : d.all("text", "olvp-vt")) values.push_back(t->text);
    EXPECT_EQ(values, (std::vector<std::string>{"1.5", "2", "0.25"}));
    // B comes from best and farthest, A and C from path, so the three nodes are filled although
    // four names are listed.
    EXPECT_EQ(d.all("circle", "olvp-d").size(), 3u);

    FigureBuilder digits;
    // The numbers in order could be read as node names or as one score per node. The caption
    // expected below makes neither claim.
    digits.input("G", "edges", "0-1, 1-2").value("order", "[0, 1, 2]");
    parts = figures::network(digits.context);
    EXPECT_EQ(parts->caption, "The 2 edges as given, drawn with the nodes on a circle.");
}

TEST(ScaleBox, OneScaleCentred) {
    auto [xr, yr] = figures::equal_scale_box({0, 0}, {0, 10});
    // The y span of 10 gains 8% at each end: 10 x 1.16 = 11.6. The x range has no extent of its
    // own, so it is widened around 0 until both axes share one scale: 11.6 x 408 / 234 is about
    // 20.2.
    EXPECT_DOUBLE_EQ(yr.second - yr.first, 11.6);
    EXPECT_DOUBLE_EQ(xr.first + xr.second, 0.0);
    EXPECT_DOUBLE_EQ((xr.second - xr.first) / (yr.second - yr.first), 408.0 / 234.0);
    // The second argument is a set of single separators, and a run of them counts as one: the two
    // spaces before D give no empty name.
    EXPECT_EQ(figures::split_names("A, B;C  D", ",; "), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(figures::split_names(",,", ",; ").empty());
}

// --- points and vectors -----------------------------------------------------

TEST(Points, WhichMatrixIsThePointSet) {
    struct Row {
        std::string matrix;
        bool drawn;
    };
    std::string big;
    // 401 two-column rows, to go past the largest point set that is drawn. Two rows are too few
    // and three are enough.
    for (int i = 0; i < 401; ++i) big += (i ? "; " : "") + std::to_string(i) + " 1";
    for (const Row& row : {Row{"1 2; 3 4", false}, Row{"1 2; 3 4; 5 6", true}, Row{big, false}}) {
        FigureBuilder b;
        b.input("X", "matrix", row.matrix);
        // Reports the length of the matrix text on failure, as printing the 401 rows would bury
        // the message.
        EXPECT_EQ(figures::points_and_vectors(b.context).has_value(), row.drawn) << row.matrix.size();
    }
    FigureBuilder edges;
    // Beside an edges input a two-column matrix is not taken as a point set; the network figure
    // can use it as node coordinates.
    edges.input("X", "matrix", "1 2; 3 4; 5 6").input("G", "edges", "A-B");
    EXPECT_FALSE(figures::points_and_vectors(edges.context));
}

TEST(Points, ColouringAndLegend) {
    FigureBuilder b;
    // One label per row of X makes cls a colouring. Classes are handed out by first appearance: a
    // gets olvp-d, b gets olvp-d2, and the third point returns to olvp-d.
    b.input("X", "matrix", "0 0; 1 1; 2 0").value("cls", R"(["a","b","a"])");
    auto parts = figures::points_and_vectors(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The points of X in the plane");
    EXPECT_EQ(parts->caption, "The 3 rows of X as points (first column across, second up), coloured by cls.");
    auto d = drawn(*parts);
    std::vector<std::string> classes;
    for (const auto* c : d.all("circle")) classes.push_back(*c->attribute("class"));
    EXPECT_EQ(classes, (std::vector<std::string>{"olvp-d", "olvp-d2", "olvp-d"}));
    std::vector<std::string> legend;
    for (const auto* t : d.all("text", "olvp-lt")) legend.push_back(t->text);
    EXPECT_EQ(legend, (std::vector<std::string>{"cls a", "cls b"}));

    FigureBuilder five;
    // Five different labels are too many to colour. The points fall back to the plain class and
    // the legend goes away, whereas the three values of k below still get one.
    five.input("X", "matrix", "0 0; 1 1; 2 0; 3 3; 4 4").value("cls", R"(["a","b","c","d","e"])");
    d = drawn(*figures::points_and_vectors(five.context));
    EXPECT_EQ(*d.all("circle").back()->attribute("class"), "olvp-d");
    EXPECT_TRUE(d.all("text", "olvp-lt").empty());

    FigureBuilder numbers;
    numbers.input("X", "matrix", "0 0; 1 1; 2 0").value("k", "[1, 2.5, 3]");
    d = drawn(*figures::points_and_vectors(numbers.context));
    legend.clear();
    for (const auto* t : d.all("text", "olvp-lt")) legend.push_back(t->text);
    EXPECT_EQ(legend, (std::vector<std::string>{"k 1", "k 2.5", "k 3"}));
}

TEST(Points, SeparatingLine) {
    // Whether the line is drawn and whether the caption mentions it are separate expectations,
    // since w = (0, 0) has the sentence without the line. The check receives x1, y1, x2 and y2 in
    // that order.
    struct Row {
        std::string w, b;
        bool element, sentence;
        std::function<void(double, double, double, double)> check;
    };
    auto pts = "0 0; 4 4; 0 4";
    // For w = (0, 2) and b = -4 the line is 2y - 4 = 0, that is y = 2, so both ends share one y.
    // For w = (2, 0) it is x = 2, and they share one x. Writing the line as y in terms of x would
    // divide by zero there. With b = "abc" there is no number to use, so neither line nor sentence
    // appears.
    std::vector<Row> rows{
        {"1, -1", "0", true, true, nullptr}, // checked below
        {"0, 2", "-4", true, true, [](double, double y1, double, double y2) { EXPECT_EQ(y1, y2); }},
        {"2, 0", "-4", true, true, [](double x1, double, double x2, double) { EXPECT_EQ(x1, x2); }},
        {"0, 0", "1", false, true, nullptr},
        {"1, 1", "abc", false, false, nullptr},
    };
    for (const Row& row : rows) {
        FigureBuilder b;
        b.input("X", "matrix", pts).input("w", "vector", row.w).input("b", "number", row.b);
        auto parts = figures::points_and_vectors(b.context);
        ASSERT_TRUE(parts);
        const Drawn d = drawn(*parts);
        auto lines = d.all("line", "olvp-c4");
        EXPECT_EQ(lines.size(), row.element ? 1u : 0u) << row.w;
        EXPECT_EQ(parts->caption.ends_with(" Line: where w.x + b = 0."), row.sentence) << row.w;
        // The size test keeps lines[0] from being read when the line is absent, as the EXPECT
        // above does not stop the loop.
        if (row.check && lines.size() == 1)
            row.check(std::stod(*lines[0]->attribute("x1")), std::stod(*lines[0]->attribute("y1")),
                      std::stod(*lines[0]->attribute("x2")), std::stod(*lines[0]->attribute("y2")));
    }
    // y = x from the left edge of the plot box to the right one.
    FigureBuilder diagonal;
    diagonal.input("X", "matrix", pts).input("w", "vector", "1, -1").input("b", "number", "0");
    const Drawn diagonal_drawn = drawn(*figures::points_and_vectors(diagonal.context));
    auto line = diagonal_drawn.all("line", "olvp-c4");
    // The ends lie on the edges of the plot box: 504 - 96 = 408, the same width as in the ratio of
    // the scale box test.
    EXPECT_EQ(*line[0]->attribute("x1"), "96.0");
    EXPECT_EQ(*line[0]->attribute("x2"), "504.0");
}

TEST(Points, SquaresAndStars) {
    // Gives "0 2; 1 2; ..." with n rows. 20 rows are still drawn as squares and 21 are not, so
    // exactly 20 rectangles also proves that Z added none.
    auto rows = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += (i ? "; " : "") + std::to_string(i) + " 2";
        return text;
    };
    FigureBuilder b;
    b.input("X", "matrix", "0 0; 1 1; 2 0")
        .input("Y", "matrix", rows(20))
        .input("Z", "matrix", rows(21))
        .input("v", "vector", "1, 2");
    auto parts = figures::points_and_vectors(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->caption,
              "The 3 rows of X as points (first column across, second up). Squares: Y (20 points). "
              "Star: v = (1, 2).");
    auto d = drawn(*parts);
    EXPECT_EQ(d.all("rect", "olvp-k").size(), 20u);
    EXPECT_EQ(d.all("path", "olvp-m").size(), 1u);
}

TEST(Vectors, OneUnitFromTheOrigin) {
    FigureBuilder b;
    // An input vector and an answer vector in the same unit can share one frame. The cases below
    // each break one condition: different units, no answer among the vectors, and an answer of
    // zero length.
    b.input("a", "vector", "3, 4", "m").value("u", "[1, 2]", "m");
    auto parts = figures::points_and_vectors(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->title, "The vectors in the plane");
    EXPECT_EQ(parts->caption, "Each vector drawn from the origin: a = (3, 4), u = (1, 2) (answers drawn bold).");
    auto d = drawn(*parts);
    std::vector<std::string> classes;
    for (const auto* l : d.all("line"))
        if (l->attribute("class")->starts_with("olvp-c")) classes.push_back(*l->attribute("class"));
    // Takes the last two lines, so that any earlier line whose class also begins with olvp-c does
    // not disturb the comparison.
    EXPECT_EQ(std::vector<std::string>(classes.end() - 2, classes.end()),
              (std::vector<std::string>{"olvp-c4", "olvp-c2"}));

    FigureBuilder other_unit;
    other_unit.input("a", "vector", "3, 4", "m").value("u", "[1, 2]", "m/s");
    EXPECT_FALSE(figures::points_and_vectors(other_unit.context));
    FigureBuilder inputs_only;
    inputs_only.input("a", "vector", "3, 4").input("c", "vector", "1, 1");
    EXPECT_FALSE(figures::points_and_vectors(inputs_only.context));
    FigureBuilder zero;
    zero.input("a", "vector", "1, 1").value("u", "[0, 0]");
    EXPECT_FALSE(figures::points_and_vectors(zero.context));
}

TEST(Vectors, LabelsStayWhollyInsideTheImage) {
    // Tips at the right end of the frame: their coordinates would run past
    // the image's edge on their right, so they stand on the tip's left.
    struct Row {
        const char* input;
        const char* answer;
    };
    for (Row row :
         {Row{"0.4, 0.6", "[0.622, 0.378]"}, Row{"0.1, 0.1", "[1234.5678, 0.001234]"}, Row{"-5, 1", "[0.5, 0.25]"}}) {
        FigureBuilder b;
        b.input("x", "vector", row.input).value("y", row.answer);
        auto parts = figures::points_and_vectors(b.context);
        ASSERT_TRUE(parts) << row.answer;
        auto d = drawn(*parts);
        auto labels = d.all("text", "olvp-bt");
        ASSERT_EQ(labels.size(), 2u);
        for (const auto* t : labels) {
            double x = std::stod(*t->attribute("x"));
            double width = figures::title_width(t->text, 13);
            // Without a text-anchor SVG starts the text at x, so the label covers x to x + width.
            // With "end" it covers x - width to x. A label 80 wide at x = 510 would run to 590 if
            // it started there, but spans 430 to 510 when it ends there.
            bool end = t->attribute("text-anchor") && *t->attribute("text-anchor") == "end";
            EXPECT_GE(end ? x - width : x, 0.0) << t->text;
            EXPECT_LE(end ? x : x + width, 520.0) << t->text;
        }
    }
}

TEST(Vectors, FirstFiveAndTheOriginInView) {
    FigureBuilder b;
    // Seven nonzero vectors, of which the first five are drawn; u6 and u7 are missing from the
    // caption too. The zero vector z does not use up a place and is named apart.
    for (int i = 1; i <= 7; ++i) b.value("u" + std::to_string(i), "[0, " + std::to_string(i) + "]");
    b.value("z", "[0, 0]");
    auto parts = figures::points_and_vectors(b.context);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->caption,
              "Each vector drawn from the origin: u1 = (0, 1), u2 = (0, 2), u3 = (0, 3), u4 = (0, 4), "
              "u5 = (0, 5) (answers drawn bold). Zero (not drawn): z.");
    auto d = drawn(*parts);
    EXPECT_EQ(d.all("circle").size(), 5u);
    // The vectors have x = 0, which falls midway between the box edges: (96 + 504) / 2 = 300.
    for (const auto* c : d.all("circle")) EXPECT_EQ(*c->attribute("cx"), "300.0");
    // Components are written with four significant digits and no trailing zeros.
    EXPECT_EQ(figures::component_texts({1.0 / 3, 2}), (std::vector<std::string>{"0.3333", "2"}));
    figures::FigureContext empty;
    // A name that the context does not know still matches the empty unit.
    EXPECT_TRUE(figures::unit_matches(empty, "", {"nowhere", false}));
}

} // namespace
