// Every capability's figures as its worked example draws them, looked at as
// a reader sees them: legend entries stand apart, no two texts overlap, no
// curve runs across a label or a legend's swatch, every title lies inside
// the image and carries no hint meant for the form, a title that had to be
// shortened lost whole phrases and ends on a whole word, with the unit of
// an axis title kept, and values left out for want of time are not said to
// have no answer.
#include "olv/desktop/compute.hpp"
#include "olv/desktop/data.hpp"
#include "olv/engine/engine.hpp"
#include "olv/engine/json.hpp"
#include "olv/figures/figures.hpp"
#include "olv/model/lib.hpp"
#include "olv/engine/pack.hpp"
#include "olv/engine/units.hpp"
#include "olv/runtime/py/unicode.hpp"

#include "../../olv-figures/tests/figures_svg_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using svg_check::Element;

const std::string ellipsis_text = "\xE2\x80\xA6";

struct Drawn {
    std::string label; // key#slug
    figures::Figure figure;
    Element root;
};

// The clock stands still, so the planner's time allowance never runs out
// and every run draws the same figures, however busy the machine.
figures::Clock::time_point frozen_now() { return figures::Clock::time_point{}; }

// Every figure of every capability's worked example, read back, drawn with
// the given clock.
std::vector<Drawn> draw_every_example(figures::Clock::time_point (*now)()) {
    std::vector<Drawn> out;
    const data::IndexModel* entry = data::catalogue_entry("chemical_engineering");
    if (!entry) return out;
    for (const data::IndexTopic& topic : entry->topics)
        for (const auto& cap : topic.caps) {
            const auto form = data::form_for(cap[0]);
            if (!form) continue;
            const compute::ComputeResult result = compute::compute(lib::registration, *form);
            if (!result.solved) continue;
            const auto request = json::parse(result.request);
            if (!request) continue;
            const engine::Request read = engine::read_request(*request);
            for (figures::Figure& figure : figures::figures(lib::model(), read.key, read.inputs, read.target,
                                                            std::nullopt, std::nullopt, std::nullopt, now)) {
                auto parsed = svg_check::parse(figure.svg);
                if (!parsed.root) continue;
                out.push_back({cap[0] + "#" + figure.slug, std::move(figure), std::move(*parsed.root)});
            }
        }
    return out;
}

const std::vector<Drawn>& all_figures() {
    static const std::vector<Drawn> drawn = draw_every_example(&frozen_now);
    return drawn;
}

// A clock that moves on a little at every reading and jumps past the whole
// time allowance of the figures at every `period`-th one, so that the time
// runs out between any two of the planner's looks at it, as a busy machine
// makes it do, at a place that depends on the period.
thread_local long long clock_period = 7;
thread_local long long clock_readings = 0;
figures::Clock::time_point jumping_now() {
    ++clock_readings;
    return figures::Clock::time_point{std::chrono::microseconds(clock_readings * 100) +
                                      std::chrono::milliseconds(300) * (clock_readings / clock_period)};
}

// Every figure again, drawn as on a busy machine: the time runs out part of
// the way through, so the sweeps have fewer points and the curves other
// shapes, around which the labels must find their places too.
const std::vector<Drawn>& hurried_figures() {
    static const std::vector<Drawn> drawn = [] {
        clock_period = 23;
        return draw_every_example(&jumping_now);
    }();
    return drawn;
}

// The figures drawn both ways, for the checks of where texts stand.
std::vector<const Drawn*> every_drawing() {
    std::vector<const Drawn*> out;
    for (const Drawn& d : all_figures()) out.push_back(&d);
    for (const Drawn& d : hurried_figures()) out.push_back(&d);
    return out;
}

void collect(const Element& e, std::vector<const Element*>& out) {
    out.push_back(&e);
    for (const Element& child : e.children) collect(child, out);
}

std::vector<const Element*> elements(const Element& root) {
    std::vector<const Element*> out;
    collect(root, out);
    return out;
}

double number(const Element& e, std::string_view key) {
    const std::string* value = e.attribute(key);
    return value ? std::strtod(value->c_str(), nullptr) : 0.0;
}

bool has_class(const Element& e, std::string_view prefix) {
    const std::string* css = e.attribute("class");
    return css && css->rfind(prefix, 0) == 0;
}

// The texts every title and label is made of: the meanings of the model's
// inputs and outputs, and their symbols.
const std::vector<std::string>& model_phrases() {
    static const std::vector<std::string> phrases = [] {
        std::set<std::string> out;
        for (const pack::Procedure& procedure : lib::model().procedures) {
            for (const pack::InputSpec& input : procedure.inputs) out.insert({input.symbol, input.meaning});
            for (const pack::OutputSpec& output : procedure.outputs) out.insert({output.symbol, output.meaning});
        }
        out.erase("");
        return std::vector<std::string>(out.begin(), out.end());
    }();
    return phrases;
}

bool ends_a_word(const std::string& phrase, std::size_t at) {
    return at == phrase.size() || std::string_view(" ,;:)").find(phrase[at]) != std::string_view::npos;
}

// Whether the text before a shortening mark ends with the head of one of
// the model's phrases (at least three characters of it, the first letter in
// either case) that stops where a word of that phrase ends.
bool cut_after_a_word(std::string before) {
    while (!before.empty() && before.back() == ' ') before.pop_back();
    for (const std::string& phrase : model_phrases())
        for (std::size_t length = 3; length <= phrase.size(); ++length) {
            if (!ends_a_word(phrase, length)) continue;
            std::string head = phrase.substr(0, length);
            if (before.ends_with(head)) return true;
            head[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(head[0])));
            if (before.ends_with(head)) return true;
        }
    return false;
}

// Each shortening mark ("…" or "...") of a text that does not follow a
// whole word of the phrase it shortens; a list of values written with
// ", ..." is no shortening.
std::vector<std::string> cuts_inside_a_word(const std::string& text) {
    std::vector<std::string> bad;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool ellipsis = text.compare(at, ellipsis_text.size(), ellipsis_text) == 0;
        const bool dots = text.compare(at, 3, "...") == 0 && !(at >= 2 && text.compare(at - 2, 2, ", ") == 0);
        if (!ellipsis && !dots) continue;
        if (!cut_after_a_word(text.substr(0, at))) bad.push_back(text.substr(0, at));
        at += 2;
    }
    return bad;
}

TEST(FigureLayout, EveryCapabilityDrawsFigures) {
    // The checks below look at these; most capabilities have figures.
    EXPECT_GE(all_figures().size(), 150u);
}

TEST(FigureLayout, LegendEntriesStandApart) {
    std::size_t legends = 0;
    for (const Drawn& d : all_figures()) {
        SCOPED_TRACE(d.label);
        // A legend entry is a swatch at y 28 and its label at baseline 37.
        struct Entry {
            double swatch_x;
            double text_x;
            std::string text;
        };
        std::vector<Entry> entries;
        const auto all = elements(d.root);
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i]->name == "rect" && number(*all[i], "y") == 28.0 && all[i + 1]->name == "text" &&
                has_class(*all[i + 1], "olvp-lt") && number(*all[i + 1], "y") == 37.0)
                entries.push_back({number(*all[i], "x"), number(*all[i + 1], "x"), all[i + 1]->text});
        legends += entries.size() >= 2;
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.swatch_x < b.swatch_x; });
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const double text_end = entries[i].text_x + figures::label_width(entries[i].text);
            EXPECT_GE(entries[i].swatch_x, 0.0);
            EXPECT_LE(text_end, 520.0) << entries[i].text;
            if (i + 1 < entries.size()) {
                EXPECT_LE(text_end + 4.0, entries[i + 1].swatch_x) << entries[i].text << " runs into the next swatch";
            }
        }
    }
    EXPECT_GE(legends, 5u); // the check has legends to look at
}

// The pieces of a path's "M" and "L" commands.
std::vector<std::vector<std::pair<double, double>>> path_pieces(const std::string& d) {
    std::vector<std::vector<std::pair<double, double>>> pieces;
    std::istringstream in(d);
    for (std::string command; in >> command;) {
        const char kind = command[0];
        double x = 0, y = 0;
        if (std::sscanf(command.c_str() + 1, "%lf,%lf", &x, &y) != 2) continue;
        if (kind == 'M' || pieces.empty()) pieces.emplace_back();
        pieces.back().emplace_back(x, y);
    }
    return pieces;
}

// A text's box as drawn: its width in the face of its class, from a little
// above the capitals to a little below the baseline; a rotated axis title
// turned about its anchor.
struct Box {
    double x0, y0, x1, y1;
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::optional<Box> text_box(const Element& e) {
    const std::string css = e.attribute("class") ? *e.attribute("class") : "";
    double size = 12.0, width = 0.0;
    const double characters = static_cast<double>(unicode::length(e.text));
    if (css == "olvp-t") width = characters * 0.602 * (size = 14.0);
    else if (css == "olvp-mt") width = characters * 0.602 * (size = 15.0);
    else if (css == "olvp-vt") width = characters * 0.602 * (size = 13.0);
    else if (css == "olvp-ht") width = characters * 0.602 * size;
    else if (css == "olvp-l") width = figures::title_width(e.text, size = 15.0);
    else if (css == "olvp-bt") width = figures::title_width(e.text, size = 13.0);
    else if (css == "olvp-lt") width = figures::label_width(e.text, size = 13.0);
    else width = figures::label_width(e.text, size);
    if (e.text.empty()) return std::nullopt;
    const std::string anchor = e.attribute("text-anchor") ? *e.attribute("text-anchor") : "start";
    const double shift = anchor == "start" ? 0.0 : anchor == "end" ? -width : -width / 2;
    if (const std::string* transform = e.attribute("transform")) {
        double x = 0, y = 0;
        if (std::sscanf(transform->c_str(), "translate(%lf,%lf) rotate(-90)", &x, &y) != 2) return std::nullopt;
        return Box{x - 0.72 * size, y - shift - width, x + 0.2 * size, y - shift};
    }
    const double x = number(e, "x") + shift, y = number(e, "y");
    return Box{x, y - 0.72 * size, x + width, y + 0.2 * size};
}

// The texts of a figure with their boxes.
std::vector<std::pair<const Element*, Box>> text_boxes(const Element& root) {
    std::vector<std::pair<const Element*, Box>> out;
    for (const Element* e : elements(root))
        if (e->name == "text")
            if (auto box = text_box(*e)) out.emplace_back(e, *box);
    return out;
}

// The drawn lines of a figure as pieces of straight segments: every path
// and line of a curve class, with whether it is clipped to the plot.
struct Curve {
    std::vector<std::pair<double, double>> points;
    bool clipped;
};

void collect_curves(const Element& e, bool clipped, std::vector<Curve>& out) {
    clipped = clipped || (e.name == "g" && e.attribute("clip-path"));
    if (has_class(e, "olvp-c")) {
        if (e.name == "path")
            for (auto& piece : path_pieces(*e.attribute("d"))) out.push_back({std::move(piece), clipped});
        if (e.name == "line")
            out.push_back({{{number(e, "x1"), number(e, "y1")}, {number(e, "x2"), number(e, "y2")}}, clipped});
    }
    for (const Element& child : e.children) collect_curves(child, clipped, out);
}

// Whether the segment a-b, where drawn, passes through the box, by sampling
// it finely (a tenth of a unit), independent of the chart's own geometry.
bool drawn_across(std::pair<double, double> a, std::pair<double, double> b, const Box& box, bool clipped) {
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    const int steps = std::max(1, static_cast<int>(length * 10));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = a.first + t * (b.first - a.first), y = a.second + t * (b.second - a.second);
        if (clipped && (x < 96 || x > 504 || y < 44 || y > 278)) continue;
        if (x > box.x0 && x < box.x1 && y > box.y0 && y < box.y1) return true;
    }
    return false;
}

TEST(FigureLayout, NoCurveCrossesALabelOrASwatch) {
    std::size_t marked = 0, swatches = 0;
    for (const Drawn* drawn : every_drawing()) {
        const Drawn& d = *drawn;
        SCOPED_TRACE(d.label);
        std::vector<Curve> curves;
        collect_curves(d.root, false, curves);
        if (curves.empty()) continue;
        std::vector<std::pair<std::string, Box>> boxes;
        for (const auto& [e, box] : text_boxes(d.root)) {
            // A text of the plot's own: the ticks stand outside it.
            if (has_class(*e, "olvp-t")) continue;
            marked += has_class(*e, "olvp-mt") && number(*e, "y") != 20.0;
            boxes.emplace_back("\"" + e->text + "\"", box);
        }
        for (const Element* e : elements(d.root))
            if (e->name == "rect" && number(*e, "width") == 12.0 && number(*e, "height") == 10.0) {
                ++swatches;
                const double x = number(*e, "x"), y = number(*e, "y");
                boxes.emplace_back("the swatch at (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                                   Box{x, y, x + 12.0, y + 10.0});
            }
        for (const auto& [what, box] : boxes) {
            bool crossed = false;
            for (const Curve& curve : curves)
                for (std::size_t i = 0; i + 1 < curve.points.size() && !crossed; ++i)
                    crossed = drawn_across(curve.points[i], curve.points[i + 1], box, curve.clipped);
            EXPECT_FALSE(crossed) << "a curve runs across " << what;
        }
    }
    EXPECT_GE(marked, 50u); // the check has marked points and legends to look at
    EXPECT_GE(swatches, 20u);
}

TEST(FigureLayout, NoTwoTextsOverlap) {
    std::size_t texts = 0;
    for (const Drawn* drawn : every_drawing()) {
        const Drawn& d = *drawn;
        SCOPED_TRACE(d.label);
        const auto boxes = text_boxes(d.root);
        texts += boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.meets(boxes[j].second))
                    << "\"" << boxes[i].first->text << "\" and \"" << boxes[j].first->text << "\" overlap";
    }
    EXPECT_GE(texts, 2000u);
}

// The titles a reader reads: the figure's own and its axis titles.
std::vector<std::string> titles_of(const Drawn& d) {
    std::vector<std::string> titles{d.figure.title};
    for (const Element* e : elements(d.root))
        if (e->name == "text" && has_class(*e, "olvp-l")) titles.push_back(e->text);
    return titles;
}

// Whether a piece of a title, between commas, is a unit ("g/mol", "K",
// "in kg/s"): a unit belongs after the quantity in parentheses, if anywhere.
bool unit_clause(std::string piece) {
    for (std::string end : {" varies", ")"})
        if (piece.ends_with(end)) piece.resize(piece.size() - end.size());
    if (piece.starts_with("in ")) piece = piece.substr(3);
    return piece.find_first_of("/^") != std::string::npos && piece.find(' ') == std::string::npos &&
        units::parse_unit(piece).has_value();
}

TEST(FigureLayout, TitlesCarryNoHintMeantForTheForm) {
    // A form's hints (an example value, the input that holds the unit, the
    // unit itself) help whoever fills it in; a title names the quantity.
    for (const Drawn& d : all_figures()) {
        SCOPED_TRACE(d.label);
        for (const std::string& title : titles_of(d)) {
            EXPECT_EQ(title.find("e.g."), std::string::npos) << title;
            EXPECT_EQ(title.find("in the unit"), std::string::npos) << title;
            for (std::size_t at = title.find("_unit"); at != std::string::npos; at = title.find("_unit", at + 1))
                EXPECT_TRUE(at + 5 < title.size() &&
                            (std::isalnum(static_cast<unsigned char>(title[at + 5])) || title[at + 5] == '_'))
                    << title;
            std::size_t start = title.find(", ");
            while (start != std::string::npos) {
                const std::size_t end = title.find(", ", start + 2);
                EXPECT_FALSE(unit_clause(title.substr(start + 2, end == std::string::npos ? end : end - start - 2)))
                    << title;
                start = end;
            }
        }
    }
}

TEST(FigureLayout, TitlesGiveWayAWholePhraseAtATime) {
    // A title or axis title too long for its room loses whole qualifying
    // phrases ("in the distillate"), never a word or two of one: no
    // shortening mark is left in it. A mark with blanks on both sides is a
    // phrase's own ("e_1 ... e_n").
    for (const Drawn& d : all_figures()) {
        SCOPED_TRACE(d.label);
        for (const std::string& title : titles_of(d)) {
            EXPECT_EQ(title.find(ellipsis_text), std::string::npos) << title;
            for (std::size_t at = title.find("..."); at != std::string::npos; at = title.find("...", at + 3))
                EXPECT_TRUE(at > 0 && title[at - 1] == ' ' && at + 3 < title.size() && title[at + 3] == ' ') << title;
        }
    }
}

TEST(FigureLayout, TitlesFitAndEndOnAWholeWord) {
    for (const Drawn& d : all_figures()) {
        SCOPED_TRACE(d.label);
        auto whole_word_cut = [&](const std::string& text) {
            for (const std::string& head : cuts_inside_a_word(text))
                ADD_FAILURE() << "\"" << text << "\" is cut inside a word after \"" << head << "\"";
        };
        whole_word_cut(d.figure.title);
        for (const Element* e : elements(d.root)) {
            if (e->name != "text") continue;
            if (has_class(*e, "olvp-l")) {
                // Axis titles: inside the image, and a unit that closes the
                // title is kept when the words before it are shortened.
                const double w = figures::title_width(e->text);
                double centre = number(*e, "x"), length = 520.0;
                if (const std::string* transform = e->attribute("transform")) {
                    // "translate(16,<y>) rotate(-90)": centred at that y.
                    std::sscanf(transform->c_str(), "translate(16,%lf)", &centre);
                    length = 340.0;
                }
                EXPECT_GE(centre - w / 2, 0.0) << e->text;
                EXPECT_LE(centre + w / 2, length) << e->text;
                whole_word_cut(e->text);
                if (e->text.find(ellipsis_text) != std::string::npos && e->text.ends_with(")")) {
                    EXPECT_TRUE(e->text.find(ellipsis_text + " (") != std::string::npos) << e->text;
                }
            }
            if (has_class(*e, "olvp-mt") && number(*e, "y") == 20.0) {
                EXPECT_LE(96 + static_cast<double>(unicode::length(e->text)) * figures::heading_char_width, 520.0)
                    << e->text;
            }
            if (has_class(*e, "olvp-lt")) whole_word_cut(e->text);
        }
    }
}

} // namespace

namespace {

std::string capability_of(const Drawn& d) { return d.label.substr(0, d.label.find('#')); }

TEST(FigureLayout, ValuesLeftOutForWantOfTimeAreNotSaidToHaveNoAnswer) {
    // Whatever the moment at which the time runs out, a value not computed
    // is said to be so; only a figure that finds values without an answer
    // when time stands still may say that the inputs admit none.
    std::set<std::pair<std::string, std::string>> without_answer;
    for (const Drawn& d : all_figures())
        if (d.figure.caption.find("admit no answer") != std::string::npos)
            without_answer.emplace(capability_of(d), d.figure.title);
    std::size_t ran_out = 0;
    for (long long period : {5, 11, 23, 47, 97}) {
        clock_period = period;
        for (const Drawn& d : draw_every_example(&jumping_now)) {
            SCOPED_TRACE(d.label + " with the clock jumping at every " + std::to_string(period) + "th reading");
            ran_out += d.figure.caption.find("ran out before") != std::string::npos;
            if (d.figure.caption.find("admit no answer") == std::string::npos) continue;
            EXPECT_TRUE(without_answer.contains({capability_of(d), d.figure.title})) << d.figure.caption;
        }
    }
    EXPECT_GE(ran_out, 10u); // the allowance did run out in the middle of figures
}

} // namespace
