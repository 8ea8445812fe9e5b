// Every capability's figures as its worked example draws them, looked at as
// a reader sees them: legend entries stand apart, the label of the marked
// point crosses no curve, every title lies inside the image, and a title or
// label that had to be shortened ends on a whole word, with the unit of an
// axis title kept.
#include "olv/desktop/compute.hpp"
#include "olv/desktop/data.hpp"
#include "olv/engine/engine.hpp"
#include "olv/engine/json.hpp"
#include "olv/figures/figures.hpp"
#include "olv/model/lib.hpp"
#include "olv/engine/pack.hpp"
#include "olv/runtime/py/unicode.hpp"

#include "../../olv-figures/tests/figures_svg_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Every figure of every capability's worked example, read back.
const std::vector<Drawn>& all_figures() {
    static const std::vector<Drawn> drawn = [] {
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
                for (figures::Figure& figure :
                     figures::figures(lib::model(), read.key, read.inputs, read.target, std::nullopt, std::nullopt,
                                      std::nullopt, &frozen_now)) {
                    auto parsed = svg_check::parse(figure.svg);
                    if (!parsed.root) continue;
                    out.push_back({cap[0] + "#" + figure.slug, std::move(figure), std::move(*parsed.root)});
                }
            }
        return out;
    }();
    return drawn;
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

// Whether the segment a-b passes through the box, by sampling it finely
// (a tenth of a unit), independent of the chart's own geometry.
bool crosses(std::pair<double, double> a, std::pair<double, double> b, double x0, double y0, double x1, double y1) {
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    const int steps = std::max(1, static_cast<int>(length * 10));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = a.first + t * (b.first - a.first), y = a.second + t * (b.second - a.second);
        if (x > x0 && x < x1 && y > y0 && y < y1) return true;
    }
    return false;
}

TEST(FigureLayout, TheMarkedPointsLabelCrossesNoCurve) {
    std::size_t marked = 0;
    for (const Drawn& d : all_figures()) {
        SCOPED_TRACE(d.label);
        const auto all = elements(d.root);
        std::vector<std::vector<std::pair<double, double>>> curves;
        for (const Element* e : all)
            if (e->name == "path" && has_class(*e, "olvp-c"))
                for (auto& piece : path_pieces(*e->attribute("d"))) curves.push_back(std::move(piece));
        for (const Element* e : all) {
            // The marked point's label: the monospace bold text that is not
            // the heading at y 20.
            if (e->name != "text" || !has_class(*e, "olvp-mt") || number(*e, "y") == 20.0 || curves.empty()) continue;
            ++marked;
            const double w = static_cast<double>(unicode::length(e->text)) * 9.0;
            const std::string anchor = e->attribute("text-anchor") ? *e->attribute("text-anchor") : "start";
            const double x = number(*e, "x"), y = number(*e, "y");
            const double x0 = anchor == "start" ? x : anchor == "end" ? x - w : x - w / 2;
            for (const auto& piece : curves)
                for (std::size_t i = 0; i + 1 < piece.size(); ++i)
                    EXPECT_FALSE(crosses(piece[i], piece[i + 1], x0, y - 11.0, x0 + w, y + 2.0))
                        << "a curve runs through \"" << e->text << "\"";
        }
    }
    EXPECT_GE(marked, 50u);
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
