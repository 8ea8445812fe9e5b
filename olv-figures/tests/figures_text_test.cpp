// The texts and SVG pieces of figures: label shortening and capitalising,
// value and number texts, the document wrapper, ticks, axes, paths,
// legends, the line and bar charts, and the sweep's ranges and values.
#include "olv/figures/figures.hpp"

#include "figures_svg_check.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/py/unicode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using figures::AnswerValue;

json::Value number(const char* text) { return *json::Value::number(text); }

TEST(FigureText, TruncateLabel) {
    struct Row {
        const char* text;
        std::size_t n;
        const char* want;
    };
    for (Row row : {Row{"abcdefghij", 10, "abcdefghij"}, Row{"abcdefghij", 9, "abcdef..."},
                    Row{"abcde  fghij", 10, "abcde..."}, Row{"äöüßäöüßäö", 9, "äöüßäö..."}, Row{"", 4, ""}})
        EXPECT_EQ(figures::truncate_label(row.text, row.n), row.want) << row.text;
}

TEST(FigureText, SplitNumberUnit) {
    struct Row {
        const char* text;
        std::optional<double> value;
        const char* unit;
    };
    for (Row row : {Row{" \xE2\x88\x92"
                        "3.5e2 kPa ",
                        -350, "kPa"},
                    Row{"3e", 3, "e"}, Row{"12 /s", std::nullopt, ""}, Row{"abc", std::nullopt, ""}, Row{".5", 0.5, ""},
                    Row{"1.2.3 m", std::nullopt, ""}, Row{"+4 K", 4, "K"}, Row{"2e-3m", 0.002, "m"},
                    Row{"1e999", std::nullopt, ""}, Row{"5 (gauge)", std::nullopt, ""}, Row{".", std::nullopt, ""}}) {
        auto got = figures::split_number_unit(row.text);
        ASSERT_EQ(got.has_value(), row.value.has_value()) << row.text;
        if (got) {
            EXPECT_EQ(got->first, *row.value) << row.text;
            EXPECT_EQ(got->second, row.unit) << row.text;
        }
    }
}

TEST(FigureText, ShortAndValueLabels) {
    EXPECT_EQ(figures::short_text(json::Value(true)), "yes");
    EXPECT_EQ(figures::short_text(json::Value(std::string(48, 'x'))), std::string(48, 'x'));
    EXPECT_EQ(figures::short_text(json::Value(std::string(49, 'x'))), std::nullopt);
    EXPECT_EQ(figures::short_text(json::Value("")), std::nullopt);
    EXPECT_EQ(figures::short_text(number("3")), std::nullopt);
    struct Row {
        AnswerValue value;
        std::optional<std::string> label;
    };
    std::vector<Row> rows = {
        {{"x", "m", "", number("0.5")}, "x = 0.5 m"},
        {{"x", "1", "", number("0.5")}, "x = 0.5"},
        {{"x", "", "", number("123456")}, "x = 1.235e+05"},
        {{"v", "K", "", *json::parse("[1, 2, 3, 4, 5, 6]")}, "v = [1, 2, 3, 4, ...] K"},
        {{"v", "", "", *json::parse("[1, \"a\"]")}, std::nullopt},
        {{"z", "", "", *json::parse(R"({"re": 1.5, "im": -2})")}, "z = 1.5 - 2i"},
        {{"ok", "", "", json::Value(false)}, "ok = no"},
        {{"n", "", "", json::Value()}, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(figures::value_label(row.value), row.label) << row.value.symbol;
}

TEST(FigureText, TrackedLabelAndNames) {
    std::vector<AnswerValue> values = {{"x", "1", "mole fraction", *json::parse("[0.1, 0.2, 0.7]")},
                                       {"Q", "W", "", number("2")}};
    EXPECT_EQ(figures::tracked_label(values, {"x", 2}), "Mole fraction, entry 3");
    EXPECT_EQ(figures::tracked_label(values, {"Q", std::nullopt}), "Q (W)");
    EXPECT_EQ(figures::tracked_label(values, {"missing", std::nullopt}), "Missing");
    EXPECT_EQ(figures::tracked_name({"x", 2}), "x[3]");
    EXPECT_EQ(figures::output_label(values, "x"), "mole fraction");
    EXPECT_EQ(figures::output_label(values, "Q"), "Q");
    EXPECT_EQ(figures::output_label(values, "none"), "none");
}

TEST(FigureText, CapitalisingAndPhrases) {
    struct Row {
        const char* text;
        const char* capitalized;
        const char* decapitalized;
        const char* stripped;
    };
    for (Row row :
         {Row{"Outlet temperature (gas)", "Outlet temperature (gas)", "outlet temperature (gas)", "Outlet temperature"},
          Row{"NTU of the column", "NTU of the column", "NTU of the column", "NTU of the column"},
          Row{"pH", "PH", "pH", "pH"}, Row{"A", "A", "A", "A"},
          Row{"Heat-transfer area", "Heat-transfer area", "Heat-transfer area", "Heat-transfer area"},
          Row{"ßig (x", "SSig (x", "ßig (x", "ßig (x"}, Row{"", "", "", ""}, Row{"  ", "  ", "  ", "  "},
          Row{"Élan vital", "Élan vital", "élan vital", "Élan vital"}}) {
        EXPECT_EQ(figures::capitalize(row.text), row.capitalized) << row.text;
        EXPECT_EQ(figures::decapitalize(row.text), row.decapitalized) << row.text;
        EXPECT_EQ(figures::strip_paren_suffix(row.text), row.stripped) << row.text;
    }
    EXPECT_EQ(figures::result_phrase("the pressure drop"), "The pressure drop, as computed");
    EXPECT_EQ(figures::result_phrase("Heat duty (kW)"), "The computed heat duty (kW)");
    EXPECT_EQ(figures::result_phrase("NTU"), "The computed NTU");
    EXPECT_EQ(figures::choice_value_labels({"a", "b", "c"}, {1.23456, std::nullopt}),
              (std::vector<std::string>{"a: 1.235", "b: no answer"}));
    EXPECT_EQ(figures::complex_text(1, 0), "1");
    EXPECT_EQ(figures::complex_text(0.5, 2), "0.5 + 2i");
}

TEST(FigureText, EscapingAndKeepingTheEnd) {
    EXPECT_EQ(figures::xml_escape("a<b & c 'd' \"e\">"), "a&lt;b &amp; c 'd' &quot;e&quot;&gt;");
    EXPECT_EQ(figures::xml_escape("&amp;"), "&amp;amp;");
    EXPECT_EQ(figures::keep_end("abcdefgh", 6), "..efgh");
    EXPECT_EQ(figures::keep_end("abcdef", 6), "abcdef");
    EXPECT_EQ(figures::keep_end("abc", 2), "..");
}

// --- the document ---------------------------------------------------------

TEST(FigureDocument, WrapsPartsWithIdsAndStopsAtFour) {
    std::vector<figures::Figure> list;
    figures::FigureParts parts{"A & <B> 'c'", "<rect clip-path=\"url(#CLIPID)\"/><g id=\"CLIPID\"/>", "Caption."};
    figures::svg_document(" Your inputs: x = 1.", "chemeng-absorber-transfer-units", list, std::nullopt);
    EXPECT_TRUE(list.empty());
    for (int i = 0; i < 5; ++i)
        figures::svg_document(" Your inputs: x = 1.", "chemeng-absorber-transfer-units", list, parts);
    ASSERT_EQ(list.size(), 4u);
    const figures::Figure& fourth = list[3];
    EXPECT_EQ(fourth.slug, "chemeng-absorber-transfer-units-live-4");
    EXPECT_EQ(fourth.title, "A & <B> 'c'");
    EXPECT_EQ(fourth.caption, "Caption. Your inputs: x = 1.");
    EXPECT_NE(fourth.svg.find("<title id=\"olvr-chemeng-absorber-transfer-units-4-t\">A &amp; &lt;B&gt; 'c'</title>"),
              std::string::npos);
    EXPECT_NE(fourth.svg.find("url(#olvr-chemeng-absorber-transfer-units-4-k)"), std::string::npos);
    EXPECT_NE(fourth.svg.find("id=\"olvr-chemeng-absorber-transfer-units-4-k\""), std::string::npos);
    EXPECT_TRUE(fourth.svg.starts_with(
        "<svg class=\"olvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"olvr-chemeng-absorber-transfer-"
        "units-4-t\" aria-describedby=\"olvr-chemeng-absorber-transfer-units-4-d\" xmlns=\"http://www.w3.org/2000/svg\" "
        "font-family=\"system-ui, sans-serif\" font-size=\"12\" width=\"520\" height=\"340\"><style>.olvp-g{"));
    EXPECT_EQ(svg_check::figure_problem(fourth.svg), "");
    // Thirty rules, in a fixed order.
    std::string_view sheet = figures::style_sheet();
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '}'), 30);
    EXPECT_TRUE(sheet.ends_with(".olvp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}"));
    EXPECT_EQ(json::write(figures::figure_json(figures::Figure{"s", "t", "<svg/>", "c"})),
              R"({"slug":"s","title":"t","svg":"<svg/>","caption":"c"})");
}

} // namespace

namespace {

// --- ticks, axes, paths, legends -------------------------------------------

std::vector<std::string> labels(const figures::ChartAxis& axis) {
    std::vector<std::string> out;
    for (double t : figures::axis_ticks(axis)) out.push_back(figures::tick_label(t));
    return out;
}

TEST(FigureChart, Ticks) {
    using V = std::vector<std::string>;
    struct Row {
        double lo, hi;
        bool log;
        V want;
    };
    for (const Row& row : std::vector<Row>{
             {0, 1, false, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
             {0, 10, false, {"0", "2", "4", "6", "8", "10"}},
             {-1, 1, false, {"-1", "-0.5", "0", "0.5", "1"}},
             {-0.35, 0.35, false, {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
             {-0.3, 0.3, false, {"-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
             {5, 5, false, {"5"}},
             {5, 4, false, {"5"}},
             {0, INFINITY, false, {"0"}},
             {1, 1000, true, {"1", "10", "100", "1000"}},
             {0.5, 20, true, {"1", "10"}},
             {2, 8, true, {"4"}},
             {1e-6, 1e6, true, {"1e-06", "0.001", "1", "1000", "1e+06"}},
         })
        EXPECT_EQ(labels(figures::ChartAxis{row.lo, row.hi, 96, 504, row.log}), row.want) << row.lo << ".." << row.hi;
    // The fourth tick of 0..1 accumulates to 0.6000000000000001.
    EXPECT_EQ(figures::axis_ticks({0, 1, 96, 504, false})[3], 0.6000000000000001);
    EXPECT_EQ(figures::tick_label(0.00012), "0.00012");
    EXPECT_EQ(figures::tick_label(12346), "1.235e+04");
    EXPECT_EQ(figures::tick_label(2500), "2500");
}

TEST(FigureChart, AxesFrameTitlesAndGrid) {
    std::string body;
    figures::axes(body, std::nullopt, std::nullopt, "", "", "");
    EXPECT_EQ(body, "<rect class=\"olvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>");
    body.clear();
    figures::axes(body, figures::ChartAxis{0, 10, 96, 504, false}, std::nullopt, std::string(70, 'x'), "y <1>", "Top");
    for (const char* x : {"96.0", "177.6", "259.2", "340.8", "422.4", "504.0"})
        EXPECT_NE(body.find(std::string("<line class=\"olvp-g\" x1=\"") + x + "\" y1=\"44\" x2=\"" + x +
                            "\" y2=\"278\"/>"),
                  std::string::npos)
            << x;
    // 51 bold x's (9.675 units each) and the ellipsis fit the 516 units of
    // the image's width; the title moves left to end at its right margin.
    EXPECT_NE(body.find("x=\"263.0\" y=\"326\" text-anchor=\"middle\">" + std::string(51, 'x') + "\xE2\x80\xA6</text>"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find("rotate(-90)\" text-anchor=\"middle\">y &lt;1&gt;</text>"), std::string::npos);
    EXPECT_TRUE(body.ends_with("<text class=\"olvp-mt\" x=\"96\" y=\"20\">Top</text>"));
}

// --- tick labels and axis titles stay whole and readable ----------------------

struct ShownText {
    std::string text;
    double left = 0.0;
    double right = 0.0;
};

// The tick texts of a chart body with the extent each covers, in the order
// written: those under the plot, or with `vertical` those beside it. The tick font is monospace, so a text's width is its length times
// one character's.
std::vector<ShownText> tick_texts(const std::string& body, bool vertical = false) {
    auto parsed = svg_check::parse("<svg>" + body + "</svg>");
    EXPECT_EQ(parsed.error, "") << body;
    std::vector<ShownText> shown;
    if (!parsed.root) return shown;
    for (const svg_check::Element& e : parsed.root->children) {
        const std::string* css = e.attribute("class");
        if (e.name != "text" || !css || *css != "olvp-t" || (*e.attribute("y") == "298") == vertical) continue;
        double x = std::stod(*e.attribute("x"));
        double width = static_cast<double>(unicode::length(e.text)) * figures::tick_char_width;
        const std::string& anchor = *e.attribute("text-anchor");
        double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
        shown.push_back({e.text, left, left + width});
    }
    return shown;
}

std::string format(double t) { return num::format_significant(t, 4); }

TEST(FigureTicks, EveryLabelLiesInsideTheImageWithItsOwnText) {
    struct Row {
        double lo, hi;
        bool vertical;
        const char* edge_label; // the label that would run past an edge when centred
    };
    for (Row row : {Row{0, 0.0035, false, "0.0035"}, Row{0.0002, 0.0014, false, "0.0014"},
                    Row{1e5, 7e5, false, "7e+05"}, Row{0, 2e7, false, "2e+07"}, Row{1e6, 1.8e6, false, "1.8e+06"},
                    Row{-1.2355e-100, -1.2345e-100, true, "-1.235e-100"}}) {
        figures::ChartAxis axis{row.lo, row.hi, row.vertical ? 278.0 : 96.0, row.vertical ? 44.0 : 504.0, false};
        std::string body;
        if (row.vertical) figures::axes(body, std::nullopt, axis, "", "", "");
        else figures::axes(body, axis, std::nullopt, "", "", "");
        std::vector<std::string> wanted;
        for (double t : figures::axis_ticks(axis)) wanted.push_back(format(t));
        bool edge_label_shown = false;
        for (const ShownText& shown : tick_texts(body, row.vertical)) {
            EXPECT_GE(shown.left, 0.0) << shown.text;
            EXPECT_LE(shown.right, 520.0) << shown.text;
            EXPECT_NE(std::find(wanted.begin(), wanted.end(), shown.text), wanted.end()) << shown.text;
            edge_label_shown |= shown.text == row.edge_label;
        }
        // Kept where its neighbours leave room, else left out, never cut.
        if (row.vertical || row.hi >= 7e5) {
            EXPECT_TRUE(edge_label_shown) << row.edge_label;
        }
    }
    // A label at the right edge ends there rather than running past it.
    std::string body;
    figures::axes(body, figures::ChartAxis{0, 2e7, 96, 504, false}, std::nullopt, "", "", "");
    EXPECT_NE(body.find("<text class=\"olvp-t\" x=\"518.0\" y=\"298\" text-anchor=\"end\">2e+07</text>"),
              std::string::npos)
        << body;
}

TEST(FigureTicks, CrowdedLabelsAreThinnedWithOneStride) {
    struct Row {
        double lo, hi;
        std::vector<std::string> shown;
    };
    std::vector<Row> rows = {
        // Room for every label.
        {0, 10, {"0", "2", "4", "6", "8", "10"}},
        // Ticks 2e-05 apart, 56 units: 0.0001 and 0.00012 would meet, so every
        // second, the multiples of 4e-05.
        {2.5e-5, 1.7e-4, {"4e-05", "8e-05", "0.00012", "0.00016"}},
        // Every label fits beside its neighbour but the last, which ends at the
        // image's edge and so reaches 0.003: every second.
        {0, 0.0035, {"0", "0.001", "0.002", "0.003"}},
    };
    for (const Row& row : rows) {
        figures::ChartAxis axis{row.lo, row.hi, 96, 504, false};
        std::string body;
        figures::axes(body, axis, std::nullopt, "", "", "");
        std::vector<std::string> texts;
        for (const ShownText& shown : tick_texts(body)) texts.push_back(shown.text);
        EXPECT_EQ(texts, row.shown) << body;
        // Every tick keeps its grid line.
        std::size_t lines = 0;
        for (std::size_t at = body.find("y1=\"44\" x2="); at != std::string::npos;
             at = body.find("y1=\"44\" x2=", at + 1))
            ++lines;
        EXPECT_EQ(lines, figures::axis_ticks(axis).size());
    }

    // Unit names under the bars of the vapour-pressure charts: 58 units per
    // bar, nine characters a name.
    std::vector<std::string> units = {"mmHg_degC", "kPa_degC", "bar_degC", "mmHg_K", "Pa_K", "kPa_K", "bar_K"};
    figures::Series values{"", std::vector<std::optional<double>>(units.size(), 1.0)};
    std::vector<ShownText> labels = tick_texts(figures::bar_chart(units, {values}, {}, "", "", ""));
    std::vector<std::string> texts;
    for (const ShownText& shown : labels) texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"mmHg_degC", "bar_degC", "Pa_K", "bar_K"}));

    // Whatever the labels, the ones shown never meet and keep one stride.
    for (std::size_t n : {3u, 7u, 12u, 20u, 40u}) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < n; ++i) names.push_back(std::to_string(i) + std::string(i % 5, 'x'));
        figures::Series ones{"", std::vector<std::optional<double>>(n, 1.0)};
        std::vector<ShownText> shown = tick_texts(figures::bar_chart(names, {ones}, {}, "", "", ""));
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i > 0) {
                EXPECT_GE(shown[i].left - shown[i - 1].right, figures::tick_char_width) << n;
            }
            EXPECT_GE(shown[i].left, 0.0);
            EXPECT_LE(shown[i].right, 520.0);
            indices.push_back(
                static_cast<std::size_t>(std::find(names.begin(), names.end(), shown[i].text) - names.begin()));
        }
        ASSERT_FALSE(indices.empty()) << n;
        EXPECT_EQ(indices.front(), 0u) << n;
        for (std::size_t i = 2; i < indices.size(); ++i)
            EXPECT_EQ(indices[i] - indices[i - 1], indices[1] - indices[0]) << n;
    }
}

TEST(FigureTitles, LongAxisTitlesLosePhrasesOrEndInAnEllipsisAndFit) {
    const std::string ellipsis = "\xE2\x80\xA6";
    struct Row {
        const char* text;
        double room;
        const char* want; // null: the text shortened
    };
    // A closing group in parentheses is the unit: it is kept whole and the
    // words before it give way, a whole qualifying phrase at a time where
    // one ends early enough, else cut before a word.
    for (Row row : {Row{"Reaction time (s)", 436, "Reaction time (s)"},
                    Row{"Rate constant (m^3/(mol*s))", 200, nullptr}, Row{"abc def", 5 * 8.5 + 16.5, "abc…"},
                    Row{"Absolute pressure on the suction liquid surface (Pa)", 318, "Absolute pressure (Pa)"},
                    Row{"Second-order rate constant (-r_A = k C_A^2) (m^3/(mol*s))", 436,
                        "Second-order rate constant (m^3/(mol*s))"},
                    Row{"Amplitude ratio (output amplitude per input amplitude)", 300, "Amplitude ratio"},
                    Row{"rate (bbl/day are converted h... (m^3/s)", 285, nullptr},
                    Row{"ÄÖÜ äöü ÄÖÜ äöü ÄÖÜ", 100, nullptr}, Row{"", 10, ""},
                    // A unit that would leave the words less than two thirds
                    // of the room is shortened with them.
                    Row{"Rate (a very long unit text in parentheses)", 200, nullptr}}) {
        std::string got = figures::fit_title(row.text, row.room);
        if (row.want) {
            EXPECT_EQ(got, row.want) << row.text;
            continue;
        }
        EXPECT_LE(figures::title_width(got), row.room) << got;
        std::string_view text = row.text;
        std::string_view shown = got;
        const std::size_t unit_at = text.rfind(" (");
        if (text.ends_with(")") && unit_at != std::string_view::npos && shown.ends_with(text.substr(unit_at))) {
            text = text.substr(0, unit_at);
            shown = shown.substr(0, shown.size() - (std::string_view(row.text).size() - unit_at));
        }
        if (!shown.ends_with(ellipsis)) {
            // Whole phrases left out: what is shown is a head of the text
            // that a blank follows.
            EXPECT_TRUE(text.starts_with(shown) && text.size() > shown.size() && text[shown.size()] == ' ') << got;
            continue;
        }
        std::string head(shown.substr(0, shown.size() - ellipsis.size()));
        EXPECT_TRUE(text.starts_with(head)) << got;
        EXPECT_FALSE(head.ends_with(" ")) << got;
        EXPECT_GT(head.size(), 0u) << got;
        // The head ends where a word of the text ends.
        EXPECT_TRUE(text.size() == head.size() || text[head.size()] == ' ' || head.size() * 2 < text.size()) << got;
    }
    // In a chart: the horizontal title centred at x 300 when it fits in
    // the 436 units around it, else moved left as far as it must, up to the
    // image's 516 units; the vertical one likewise around y 161, up to 336.
    std::string x_title = "Second-order rate constant of the reaction in the plug-flow reactor (m^3/(mol*s))";
    std::string y_title = "Volume of the plug-flow reactor needed (m^3/(mol*s))";
    std::string body;
    figures::axes(body, figures::ChartAxis{0, 1, 96, 504, false}, figures::ChartAxis{0, 1, 278, 44, false}, x_title,
                  y_title, "");
    auto parsed = svg_check::parse("<svg>" + body + "</svg>");
    ASSERT_TRUE(parsed.root);
    std::vector<std::string> titles;
    for (const svg_check::Element& e : parsed.root->children)
        if (const std::string* css = e.attribute("class"); css && *css == "olvp-l") titles.push_back(e.text);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], figures::fit_title(x_title, 516));
    EXPECT_EQ(titles[1], figures::fit_title(y_title, 336));
    EXPECT_EQ(titles[0], "Second-order rate constant of the reaction (m^3/(mol*s))");
    EXPECT_EQ(titles[1], "Volume (m^3/(mol*s))");
    // A title a little too long for the room around x 300 is written whole,
    // its centre moved left so that it ends inside the image.
    const std::string suction = "Absolute pressure on the suction liquid surface (Pa)";
    const double width = figures::title_width(suction);
    ASSERT_GT(width, 436.0);
    ASSERT_LT(width, 516.0);
    body.clear();
    figures::axes(body, std::nullopt, std::nullopt, suction, "", "");
    char centre[64];
    std::snprintf(centre, sizeof centre, "x=\"%.1f\" y=\"326\" text-anchor=\"middle\">", 518.0 - width / 2);
    EXPECT_NE(body.find(std::string(centre) + suction + "</text>"), std::string::npos) << body;
    // A title that fits is written whole.
    body.clear();
    figures::axes(body, std::nullopt, std::nullopt, "Conversion of A wanted", "Reaction time (s)", "");
    EXPECT_NE(body.find(">Conversion of A wanted</text>"), std::string::npos);
    EXPECT_NE(body.find(">Reaction time (s)</text>"), std::string::npos);
}

// Titles are shortened before a word, never inside one, and a remark in
// parentheses is left out whole rather than opened and cut.
TEST(FigureTitles, MeaningsLoseTheHintsMeantForTheForm) {
    // An example, the input that holds the unit, and the unit itself, bare
    // or after "in", end the name with all that follows them; a remark in
    // parentheses that is a hint goes wherever it stands; a clause that
    // qualifies the quantity stays.
    const std::pair<const char*, const char*> rows[] =
        {{"initial nominal decline rate, e.g. 0.3 1/yr", "initial nominal decline rate"},
         {"shut-in bottom-hole pressures, in p_unit", "shut-in bottom-hole pressures"},
         {"critical pressures, in the unit p_unit", "critical pressures"},
         {"underground withdrawals, in v_unit at reservoir conditions", "underground withdrawals"},
         {"molar masses of the components, g/mol", "molar masses of the components"},
         {"cp coefficient c, J/(mol K^3) (default 0)", "cp coefficient c"},
         {"flow of every feed stream, in kg/s, in the order of the rows of W", "flow of every feed stream"},
         {"temperature of the medium (constant, e.g. condensing steam)", "temperature of the medium"},
         {"unit of the times: s, min or h", "unit of the times"},
         {"fuel: CH4, C2H6, C3H8, H2, CO", "fuel"},
         {"characteristic length: sphere or pipe diameter, plate length", "characteristic length"},
         {"CO2 mole fraction, dry basis", "CO2 mole fraction, dry basis"},
         {"feed amounts of each species, mol (or mol/s) on one basis", "feed amounts of each species"},
         {"solute mole fraction in the gas entering (bottom)", "solute mole fraction in the gas entering (bottom)"},
         {"", ""}};
    for (const auto& [meaning, name] : rows) EXPECT_EQ(figures::naming_phrase(meaning), name) << meaning;
}

TEST(FigureTitles, TitlesLoseWholePhrases) {
    const std::tuple<const char*, std::size_t, const char*> rows[] = {
        {"mole fraction of the light component in the distillate", 60,
         "mole fraction of the light component in the distillate"},
        {"mole fraction of the light component in the distillate", 50, "mole fraction of the light component"},
        {"theoretical stages including the partial reboiler", 40, "theoretical stages"},
        // A remark in parentheses goes before the words of the name do.
        {"minimum number of equilibrium stages (partial reboiler included)", 60,
         "minimum number of equilibrium stages"},
        {"largest real part of the closed-loop poles, 1/(time unit)", 48, "largest real part of the closed-loop poles"},
        // A whole clause goes before a phrase inside one.
        {"numerator coefficients of G(s), highest power of s first, entry 1", 60,
         "numerator coefficients of G(s), entry 1"},
        // The entry that closes a label stays; a remark in parentheses goes
        // (a unit of a title is never written in it).
        {"times at which the filtrate volumes were read, entry 6", 40, "times, entry 6"},
        {"pressure on the suction liquid surface (Pa)", 30, "pressure"},
        // No phrase ends early enough: the words are cut, with a mark.
        {"supercalifragilistic expialidocious", 25, "supercalifragilistic\xE2\x80\xA6"}};
    for (const auto& [text, n, want] : rows) EXPECT_EQ(figures::shorten_phrase(text, n), want) << text << " " << n;
}

TEST(FigureTitles, ShortenedTitlesEndOnAWholeWord) {
    struct Row {
        const char* text;
        std::size_t n;
        const char* want;
    };
    for (Row row : {
             Row{"Reaction time", 13, "Reaction time"},
             Row{"Excess air as a fraction of theoretical (0 = stoichiometric)", 50,
                 "Excess air as a fraction of theoretical\xE2\x80\xA6"},
             Row{"initial rate (bbl/day and STB/day are converted here)", 30, "initial rate\xE2\x80\xA6"},
             Row{"Largest real part of the closed-loop poles, 1/s here", 44,
                 "Largest real part of the closed-loop poles\xE2\x80\xA6"},
             Row{"The computed flow of every feed stream, in kg/s, in the order", 60,
                 "The computed flow of every feed stream, in kg/s, in the\xE2\x80\xA6"},
             // No space in the first half: the word itself is cut.
             Row{"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", 22, "qqqqqqqqqqqqqqqqqqqqq\xE2\x80\xA6"},
             Row{"ab cdefghijklmnopqrstuvwxyz", 10, "ab cdefgh\xE2\x80\xA6"},
             Row{"äöü äöü äöü äöü", 10, "äöü äöü\xE2\x80\xA6"},
         }) {
        const std::string got = figures::shorten_words(row.text, row.n);
        EXPECT_EQ(got, row.want) << row.text;
        EXPECT_LE(unicode::length(got), row.n) << row.text;
    }
}

TEST(FigureTitles, HeadingsFitBeforeTheRightEdgeWithoutPartNumbers) {
    // 46 characters of 9.03 units fit between x 96 and 518.
    struct Row {
        const char* heading;
        const char* want;
    };
    for (Row row :
         {Row{"t = 40 s", "t = 40 s"},
          Row{"MW_mean = 0.02306 kg/mol;  z = [0.3599, 0.64]", "MW_mean = 0.02306 kg/mol;  z = [0.3599, 0.64]"},
          Row{"u_last = 50.72;  u = [54.2, 51.56, 50.86, 50.72]",
              "u_last = 50.72;  u = [54.2, 51.56, 50.86, \xE2\x80\xA6"},
          Row{"NA = 0.00141 mol/(m^2*s);  NB = -0.00141 mol/(m^2*s)",
              "NA = 0.00141 mol/(m^2*s);  NB = -0.00141 \xE2\x80\xA6"},
          Row{"x = [0.1234, 0.5678, 0.9123, 0.4567, ...] mol/m^3",
              "x = [0.1234, 0.5678, 0.9123, 0.4567, ...] \xE2\x80\xA6"},
          Row{"long_symbol_name_without_any_space_in_it_at_all = 1",
              "long_symbol_name_without_any_space_in_it_at_ \xE2\x80\xA6"}}) {
        std::string got = figures::fit_heading(row.heading);
        EXPECT_EQ(got, row.want) << row.heading;
        EXPECT_LE(96 + static_cast<double>(unicode::length(got)) * figures::heading_char_width, 518.0) << got;
    }
    std::string body;
    figures::title_text(body, "u_last = 50.72;  u = [54.2, 51.56, 50.86, 50.72]");
    EXPECT_EQ(
        body,
        "<text class=\"olvp-mt\" x=\"96\" y=\"20\">u_last = 50.72;  u = [54.2, 51.56, 50.86, \xE2\x80\xA6</text>");
}

TEST(FigureChart, SeriesPathBreaksAtGapsPolesAndBadPoints) {
    using P = std::optional<std::pair<double, double>>;
    figures::ChartAxis x{0, 2, 96, 504, false};
    figures::ChartAxis y{0, 2, 278, 44, false};
    EXPECT_EQ(figures::series_path({P{{0, 0}}, std::nullopt, P{{1, 1}}, P{{2, 2}}}, x, y),
              "M96.0,278.0 M300.0,161.0 L504.0,44.0");
    figures::ChartAxis y10{-10, 10, 278, 44, false};
    EXPECT_EQ(figures::series_path({P{{0, 9}}, P{{1, -9}}}, x, y10), "M96.0,55.7 M300.0,266.3");
    EXPECT_EQ(figures::series_path({P{{0, 1}}, P{{1, -1}}}, x, y10), "M96.0,149.3 L300.0,172.7");
    figures::ChartAxis ylog{1, 100, 278, 44, true};
    EXPECT_EQ(figures::series_path({P{{0, 10}}, P{{1, 0}}, P{{2, 100}}}, x, ylog), "M96.0,161.0 M504.0,44.0");
    EXPECT_EQ(figures::series_path({std::nullopt, std::nullopt}, x, y), "");
}

TEST(FigureChart, LegendShowsTheLastFourEntriesRightAligned) {
    std::string body;
    figures::legend(
        body,
        {{"A", "olvp-b"}, {"", "olvp-b2"}, {"B", "olvp-b3"}, {"C", "olvp-b4"}, {"D", "olvp-b"}, {"E", "olvp-b2"}});
    EXPECT_EQ(body.find(">A<"), std::string::npos);
    std::size_t b = body.find(">B<"), c = body.find(">C<"), d = body.find(">D<"), e = body.find(">E<");
    ASSERT_NE(b, std::string::npos);
    EXPECT_TRUE(b < c && c < d && d < e);
    // E is 8.2 wide in the label face (0.632 em at 13px) and ends at 504:
    // its swatch 16 before it, at 479.8.
    EXPECT_NE(body.find(
                  "<rect class=\"olvp-b2\" x=\"479.8\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"olvp-lt\" "
                  "x=\"495.8\" y=\"37\">E</text>"),
              std::string::npos);
    body.clear();
    figures::legend(body, {{std::string(30, 'q'), "olvp-b"}});
    // 21 q and "…" (0.635 and 1 em): 186.4 wide, the swatch at 301.6.
    EXPECT_NE(body.find("x=\"301.6\""), std::string::npos);
    EXPECT_NE(body.find(">" + std::string(21, 'q') + "\xE2\x80\xA6<"), std::string::npos);
}

// Legend rows of real series names, short and long: measured in the label
// face, no label runs into the next swatch, the row ends at the plot's
// right edge and starts right of the y-axis title; names too long for the
// row give way, the longest first, cut before a word.
TEST(FigureChart, LegendEntriesNeverOverlap) {
    const std::vector<std::vector<std::string>> rows = {
        {"NPSHa", "pressure_head"},
        {"R", "P", "reactor_feed"},
        {"WWWWWWWWWW", "MMMMMMMMMM", "mmmmmmmmmm", "%%%%%%%%%%"},
        {"Outlet temperature of gas", "Outlet temperature of liquid", "Heat duty of the exchanger", "Area"},
        {"αβγ δεζ ηθι", "Δp across the bed", "x"},
    };
    for (const auto& names : rows) {
        std::vector<figures::LegendEntry> entries;
        for (std::size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], "olvp-b" + std::to_string(i + 1)});
        std::string body;
        figures::legend(body, entries);
        auto parsed = svg_check::parse("<svg>" + body + "</svg>");
        ASSERT_TRUE(parsed.root) << body;
        const auto& children = parsed.root->children;
        ASSERT_EQ(children.size(), 2 * names.size()) << body;
        double right = 0.0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const svg_check::Element& swatch = children[2 * i];
            const svg_check::Element& label = children[2 * i + 1];
            const double x = std::stod(*swatch.attribute("x"));
            const double text_x = std::stod(*label.attribute("x"));
            EXPECT_GE(x, i == 0 ? 26.0 : right + 4.0) << label.text;
            EXPECT_NEAR(text_x, x + 16.0, 0.11) << label.text;
            right = text_x + figures::label_width(label.text);
            // Whole, or a head of the name (of at most 22 characters) that
            // ends before a word or with too little of its name left to cut
            // there, and "…".
            const std::string& name = names[i];
            if (label.text != name) {
                ASSERT_TRUE(label.text.ends_with("\xE2\x80\xA6")) << label.text;
                const std::string head = label.text.substr(0, label.text.size() - 3);
                EXPECT_TRUE(name.starts_with(head)) << label.text;
            }
        }
        EXPECT_LE(right, 504.1) << body;
        EXPECT_GE(right, 503.9) << body;
    }
}

// --- the line chart ----------------------------------------------------------

std::string wrapped(const std::string& body) {
    std::vector<figures::Figure> list;
    figures::svg_document("", "k", list, figures::FigureParts{"t", body, "c"});
    return list.front().svg;
}

TEST(FigureChart, LineChartAxesMarkersAndBands) {
    figures::LineSeries s{"y", {}};
    for (int i = 1; i <= 5; ++i) s.points.emplace_back(std::pair{double(i), 2.0 * i});
    std::string body = figures::line_chart({s}, {}, 1, 5, "x", "y", std::nullopt, "", "Head", false, false);
    EXPECT_EQ(svg_check::figure_problem(wrapped(body)), "");
    // x exactly 1..5 with grid lines at the ends; y 1.52..10.48.
    EXPECT_NE(body.find("x1=\"96.0\""), std::string::npos);
    EXPECT_NE(body.find("x1=\"504.0\""), std::string::npos);
    EXPECT_NE(body.find("d=\"M96.0,"), std::string::npos);
    std::size_t d = body.find(" d=\"");
    std::string path = body.substr(d, body.find('"', d + 4) - d);
    EXPECT_EQ(std::count(path.begin(), path.end(), 'L'), 4);
    auto circles = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find("<circle"); at != std::string::npos; at = text.find("<circle", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(circles(body), 5u);
    for (int i = 6; i <= 13; ++i) s.points.emplace_back(std::pair{double(i), 2.0 * i});
    EXPECT_EQ(circles(figures::line_chart({s}, {}, 1, 13, "", "", std::nullopt, "", "", false, false)), 0u);
    EXPECT_EQ(circles(figures::line_chart({s}, {}, 1, 13, "", "", std::nullopt, "", "", true, false)), 13u);

    std::vector<figures::BandSample> bands = {{0, "A"}, {1, "A"}, {2, "B"}, {3, "B"}, {4, std::nullopt}, {5, "A"}};
    figures::LineSeries flat{"f", {std::pair{0.0, 1.0}, std::pair{5.0, 1.0}}};
    std::string banded = figures::line_chart({flat}, bands, 0, 5, "", "", std::nullopt, "", "", false, false);
    EXPECT_NE(banded.find("<rect class=\"olvp-s\" x=\"96.0\" y=\"44\" width=\"122.4\" height=\"234\"/>"),
              std::string::npos);
    EXPECT_NE(banded.find("<rect class=\"olvp-s2\" x=\"218.4\" y=\"44\" width=\"163.2\" height=\"234\"/>"),
              std::string::npos);
    EXPECT_NE(banded.find("<rect class=\"olvp-s\" x=\"463.2\" y=\"44\" width=\"40.8\" height=\"234\"/>"),
              std::string::npos);
    EXPECT_NE(banded.find("y=\"254.0\">A</text>"), std::string::npos);
    EXPECT_NE(banded.find("y=\"270.0\">B</text>"), std::string::npos);
}

TEST(FigureChart, LineChartMarkerLabelPlacement) {
    figures::LineSeries s{"y", {std::pair{0.0, 0.0}, std::pair{10.0, 10.0}}};
    std::string right =
        figures::line_chart({s}, {}, 0, 10, "", "", std::pair{10.0, 5.0}, "0123456789", "", false, false);
    EXPECT_NE(right.find("text-anchor=\"end\">0123456789</text>"), std::string::npos);
    // Neither side has room for 40 characters: centred at 300, just above
    // the point, the label would lie across the line, so it takes the first
    // free place, along the plot's top left.
    std::string wide =
        figures::line_chart({s}, {}, 0, 10, "", "", std::pair{5.0, 5.0}, std::string(40, 'w'), "", false, false);
    EXPECT_NE(wide.find("x=\"100.0\" y=\"60.0\" text-anchor=\"start\">"), std::string::npos) << wide;
    // Without a line there it stays centred above the point.
    figures::LineSeries low{"y", {std::pair{0.0, 5.0}, std::pair{10.0, 5.0}}};
    std::string centred =
        figures::line_chart({low}, {}, 0, 10, "", "", std::pair{5.0, 5.0}, std::string(40, 'w'), "", false, false);
    EXPECT_NE(centred.find("x=\"300.0\" y=\"151.0\" text-anchor=\"middle\">"), std::string::npos) << centred;
    // A point on a steep line: beside it to the right, above, the label
    // would cross the line, so it goes to the left.
    figures::LineSeries steep{"y", {std::pair{0.0, 0.0}, std::pair{10.0, 100.0}}};
    std::string beside =
        figures::line_chart({steep}, {}, 0, 10, "", "", std::pair{5.0, 50.0}, "q = 5", "", false, false);
    EXPECT_NE(beside.find("text-anchor=\"end\">q = 5</text>"), std::string::npos) << beside;
    std::string top = figures::line_chart({s}, {}, 0, 10, "", "", std::pair{0.0, 10.0}, "top", "", false, false);
    EXPECT_NE(top.find("text-anchor=\"start\">top</text>"), std::string::npos);
    // The highest point stands at y 56.5 (< 74): its label goes below it.
    EXPECT_NE(top.find("cy=\"56.5\" r=\"6\"/><text class=\"olvp-mt\" x=\"106.0\" y=\"78.5\" text-anchor=\"start\""),
              std::string::npos)
        << top;
}

TEST(FigureChart, LineChartRangesForDegenerateAndWideData) {
    figures::LineSeries s{"y", {std::pair{3.0, 1.0}, std::pair{3.0, 2000.0}}};
    std::string body = figures::line_chart({s}, {}, 3, 3, "", "", std::nullopt, "", "", false, false);
    // x 2.664..3.336: the tick at 2.8 lies at (2.8 - 2.664) / 0.672 of the width.
    EXPECT_NE(body.find(">2.8</text>"), std::string::npos);
    // y 1 and 2000: a logarithmic axis with decade ticks.
    EXPECT_NE(body.find(">1000</text>"), std::string::npos);
    EXPECT_NE(body.find(">10</text>"), std::string::npos);
    std::string log_zero = figures::line_chart({s}, {}, 0, 3, "", "", std::nullopt, "", "", false, true);
    EXPECT_NE(log_zero.find(">0</text>"), std::string::npos); // linear after all
    std::string nothing = figures::line_chart({}, {}, 0, 1, "x", "", std::nullopt, "", "", false, false);
    EXPECT_EQ(nothing.find("<clipPath"), std::string::npos);
}

// --- the bar chart -------------------------------------------------------------

TEST(FigureChart, BarChartRangesClassesAndLabels) {
    EXPECT_EQ(figures::bar_chart({}, {{"", {1.0}}}, {}, "", "", ""), "");
    EXPECT_EQ(figures::bar_chart({"a"}, {{"", {std::nullopt}}}, {}, "", "", ""), "");
    std::string zeros = figures::bar_chart({"a", "b"}, {{"", {0.0, 0.0}}}, {}, "", "", "");
    EXPECT_NE(zeros.find("height=\"0.5\""), std::string::npos);
    std::string one = figures::bar_chart({"a"}, {{"", {5.0}}}, {}, "", "", "");
    EXPECT_NE(one.find("<rect class=\"olvp-b\" x=\"270.0\" y=\"56.5\" width=\"59.0\" height=\"208.9\"/>"),
              std::string::npos)
        << one;
    std::string marked = figures::bar_chart_marked({"a", "b", "c"}, {"", {1.0, 2.0, 3.0}}, 2, "", "", "");
    EXPECT_NE(marked.find("class=\"olvp-b\""), std::string::npos);
    EXPECT_NE(marked.find("class=\"olvp-b4\""), std::string::npos);
    EXPECT_EQ(marked.find("olvp-lt"), std::string::npos); // no legend
    std::string two = figures::bar_chart({"a", "b"}, {{"s1", {1.0, 2.0}}, {"s2", {3.0, 4.0}}}, {1}, "", "", "");
    EXPECT_NE(two.find("class=\"olvp-b2\""), std::string::npos); // series classes despite the highlight
    EXPECT_NE(two.find(">s2</text>"), std::string::npos);
    std::vector<std::string> many(17, "category");
    std::vector<std::optional<double>> values(17, 1.0);
    std::string seventeen = figures::bar_chart(many, {{"", values}}, {}, "", "", "");
    EXPECT_EQ(seventeen.find("olvp-bt"), std::string::npos); // no value labels above 16 bars
    EXPECT_NE(seventeen.find(">cat...</text>"), std::string::npos);
    std::string negative = figures::bar_chart({"a"}, {{"", {-2.0}}}, {}, "", "", "");
    EXPECT_NE(negative.find(">-2</text>"), std::string::npos);
}

// --- varied inputs ---------------------------------------------------------------

figures::SweepTarget target(double v) {
    figures::SweepTarget t;
    t.name = "x";
    t.value = v;
    return t;
}

TEST(FigureVaried, SweepRangesAndValues) {
    using V = std::vector<double>;
    auto plain2 = target(2);
    EXPECT_EQ(figures::sweep_values(plain2, 5), (V{0.5, 1.25, 2, 2.75, 3.5}));
    EXPECT_EQ(figures::sweep_values(plain2, 4), (V{0.5, 1.5, 2, 2.5, 3.5}));
    EXPECT_EQ(figures::sweep_range(target(0)), (std::pair{-1.0, 1.0}));
    auto wide = target(0);
    wide.category = figures::SweepCategory::Wide;
    EXPECT_EQ(figures::sweep_range(wide), (std::pair{-3.0, 3.0}));
    wide.value = -2;
    EXPECT_EQ(figures::sweep_range(wide), (std::pair{-6.0, 2.0}));
    auto log = target(50);
    log.category = figures::SweepCategory::Logarithmic;
    EXPECT_EQ(figures::sweep_values(log, 3).size(), 3u);
    EXPECT_NEAR(figures::sweep_values(log, 3)[0], 5, 1e-12);
    EXPECT_NEAR(figures::sweep_values(log, 3)[2], 500, 1e-9);
    log.value = -50;
    EXPECT_EQ(figures::sweep_range(log), (std::pair{-87.5, -12.5}));
    auto int5 = target(5);
    int5.integer = true;
    EXPECT_EQ(figures::sweep_values(int5, 10), (V{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    auto int15 = target(15);
    int15.integer = true;
    int15.min = 0;
    EXPECT_EQ(figures::sweep_values(int15, 10), (V{0, 4, 8, 12, 15, 16, 20, 24, 28, 32}));
    auto intm3 = target(-3);
    intm3.integer = true;
    EXPECT_EQ(figures::sweep_range(intm3), (std::pair{-7.0, 1.0}));
    auto step = target(3);
    step.category = figures::SweepCategory::Step;
    step.step = 0.5;
    EXPECT_EQ(figures::sweep_values(step, 6), (V{1.5, 2, 2.5, 3, 3.5, 4, 4.5}));
    step.max = 4;
    EXPECT_EQ(figures::sweep_values(step, 6), (V{1.5, 2, 2.5, 3, 3.5, 4}));
    auto bounded = target(2);
    bounded.min = 5;
    EXPECT_EQ(figures::sweep_range(bounded), (std::pair{5.0, 6.0}));
    EXPECT_EQ(figures::sweep_values(bounded, 3), (V{2, 5, 5.5, 6}));
    auto listed = target(1);
    listed.explicit_values = V{3, NAN, 1, 2};
    EXPECT_EQ(figures::sweep_values(listed, 3), (V{3, 1, 2}));
    listed.value = 5;
    EXPECT_EQ(figures::sweep_values(listed, 3), (V{1, 2, 3, 5}));
}

TEST(FigureVaried, OrderNamesAndThinning) {
    using I = std::vector<std::size_t>;
    EXPECT_EQ(figures::bisection_order(0), I{});
    EXPECT_EQ(figures::bisection_order(1), I{0});
    EXPECT_EQ(figures::bisection_order(5), (I{0, 4, 2, 1, 3}));
    EXPECT_EQ(figures::bisection_order(9), (I{0, 8, 4, 2, 6, 1, 3, 5, 7}));
    auto t = target(1);
    t.name = "A";
    t.kind = figures::SweepTarget::Kind::Entry;
    t.in_matrix = true;
    t.columns = 3;
    t.entry = 5;
    EXPECT_EQ(figures::target_name(t), "A[2,3]");
    t.in_matrix = false;
    t.entry = 0;
    EXPECT_EQ(figures::target_name(t), "A[1]");
    t.in_text = true;
    EXPECT_EQ(figures::target_name(t), "the number in A");
    t.label = "heat duty";
    t.display_unit = "kW";
    EXPECT_EQ(figures::target_axis_title(t), "Heat duty (kW)");
    t.display_unit = "1";
    EXPECT_EQ(figures::target_axis_title(t), "Heat duty");
    EXPECT_EQ(figures::thin_out({1, 2, 3, 4, 5}, 3), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(figures::thin_out({1, 2}, 3), (std::vector<double>{1, 2}));
    EXPECT_EQ(figures::prefix_lengths(10, 4), (I{1, 4, 7, 10}));
    EXPECT_EQ(figures::prefix_lengths(3, 5), (I{1, 2, 3}));
    EXPECT_EQ(figures::prefix_lengths(7, 1), I{7});
    EXPECT_EQ(figures::prefix_labels({3, 9}, U"abcdefghij"), (std::vector<std::string>{"abc", "..fghi"}));
}

} // namespace
