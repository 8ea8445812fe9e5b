// List results of a solved request, drawn without solving again: fractional
// lists against a strictly increasing list of the same length when there is
// one (an x-y plot), otherwise the first list and the lists that belong with
// it against the entry number.
#include "olv/figures/figures.hpp"

#include "olv/figures/figures/coords.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/py/unicode.hpp"

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

using coords::f1;

// The three tables are indexed by a partner list's position in xy_plot. They hold three entries
// because list_plot stops collecting partners at three, so a higher cap there needs more entries
// here.
constexpr std::array<std::string_view, 3> line_classes{"olvp-c", "olvp-c2", "olvp-c3"};
constexpr std::array<std::string_view, 3> dot_classes{"olvp-d", "olvp-d2", "olvp-d3"};
constexpr std::array<std::string_view, 3> swatch_classes{"olvp-b", "olvp-b2", "olvp-b3"};

// An answer value holding 2 to 400 finite numbers.
struct NumberList {
    // Points into the context's answer values, so a NumberList must not outlive the FigureContext
    // it was built from.
    const AnswerValue* value = nullptr;
    std::vector<double> numbers;
};

// Separates counts and indices from measured quantities: 1, 2, 3 is whole, while 1, 2.5, 3 is not.
// An empty vector counts as whole.
bool whole(const std::vector<double>& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [](double x) { return x == std::trunc(x); });
}

bool strictly_increasing(const std::vector<double>& numbers) {
    // The comparison is negated so that a NaN fails it as well as an equal or smaller neighbour.
    // Lists of zero or one number pass, which is why list_plot checks the length itself.
    for (std::size_t i = 1; i < numbers.size(); ++i)
        if (!(numbers[i] > numbers[i - 1])) return false;
    return true;
}

// Symbols that name parts of one quantity: flow_in and flow_out, x1 and x2.
bool related_names(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Names under three bytes have no three-character part to compare, so two of them count as
    // related whatever they are: x1 goes with x2, and also with y.
    if (a.size() < 3 && b.size() < 3) return true;
    // Decoded so that the three characters compared below are code points. Comparing bytes could
    // cut a non-ASCII letter in half.
    std::u32string ca = unicode::decode(a), cb = unicode::decode(b);
    if (ca.size() < 3 || cb.size() < 3) return false;
    // A shared start or a shared end is enough: flow_in and flow_out share "flo", while t_max and
    // p_max share "max".
    return ca.substr(0, 3) == cb.substr(0, 3) || ca.substr(ca.size() - 3) == cb.substr(cb.size() - 3);
}

// The lists that belong with the first one (itself first), at most `most`.
std::vector<const NumberList*> related_lists(const std::vector<NumberList>& lists, std::size_t most) {
    // The pointers refer to elements of the caller's vector, which must stay unchanged while the
    // result is in use.
    std::vector<const NumberList*> related;
    if (lists.empty()) return related;
    const NumberList& reference = lists.front();
    const bool reference_whole = whole(reference.numbers);
    // The loop begins with the reference itself, which passes its own tests and therefore comes
    // first in the result. A non-empty input with a nonzero limit thus yields at least one list.
    for (const NumberList& list : lists) {
        if (related.size() >= most) break;
        if (list.numbers.size() != reference.numbers.size()) continue;
        if (list.value->unit != reference.value->unit) continue;
        // Keeps whole-number lists and fractional lists apart, since they share one value axis
        // when drawn together.
        if (whole(list.numbers) != reference_whole) continue;
        if (!related_names(list.value->symbol, reference.value->symbol)) continue;
        related.push_back(&list);
    }
    return related;
}

std::string axis_label(const FigureContext& context, const std::string& symbol) {
    return tracked_label(context.values, TrackedValue{symbol, std::nullopt});
}

// Widens a degenerate range and pads it by 6 % on each side.
std::pair<double, double> padded(double lo, double hi) {
    // Written as a negation so that NaN bounds take this branch as well as equal ones. For lo = hi
    // = 5, u is 0.5, the range becomes 4.5 to 5.5, and the padding makes it 4.44 to 5.56. For 0
    // and 0 the step is 1, since a tenth of zero would widen nothing.
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        double u = lo == 0 ? 1 : 0.1 * std::fabs(lo);
        lo -= u;
        hi += u;
    }
    double m = 0.06 * (hi - lo);
    return {lo - m, hi + m};
}

// Needs between one and three partners, each as long as x, because the loops index the partners by
// x's positions and the class tables by partner number. list_plot ensures both.
FigureParts xy_plot(const FigureContext& context, const NumberList& x, const std::vector<const NumberList*>& partners) {
    const std::size_t count = x.numbers.size();
    auto [x_lo, x_hi] = padded(*std::min_element(x.numbers.begin(), x.numbers.end()),
                               *std::max_element(x.numbers.begin(), x.numbers.end()));
    double y_lo = INFINITY, y_hi = -INFINITY;
    for (const NumberList* y : partners)
        for (double v : y->numbers)
            if (!std::isnan(v)) {
                y_lo = std::min(y_lo, v);
                y_hi = std::max(y_hi, v);
            }
    // Zero is forced into the range so that the stems have a baseline inside the plot: values from
    // 2 to 10 give padded(0, 10), which is -0.6 to 10.6. If no value was counted, the infinities
    // fall back to 0 and 0, and padded widens that.
    std::tie(y_lo, y_hi) = padded(std::min(y_lo, 0.0), std::max(y_hi, 0.0));
    const ChartAxis x_axis{x_lo, x_hi, 96, 504, false};
    // The pixel ends run from 278 up to 44 because SVG y coordinates grow downwards, so larger
    // values land higher.
    const ChartAxis y_axis{y_lo, y_hi, 278, 44, false};
    const double y0 = axis_position(y_axis, 0.0);

    std::string x_title = axis_label(context, x.value->symbol);
    std::string y_title = partners.size() == 1 ? axis_label(context, partners.front()->value->symbol) : "Value";
    std::string body;
    axes(body, x_axis, y_axis, x_title, y_title, context.heading);
    for (std::size_t j = 0; j < partners.size(); ++j) {
        const std::vector<double>& ys = partners[j]->numbers;
        std::vector<std::optional<std::pair<double, double>>> points;
        for (std::size_t i = 0; i < count; ++i) points.emplace_back(std::pair{x.numbers[i], ys[i]});
        body +=
            "<path class=\"" + std::string(line_classes[j]) + "\" d=\"" + series_path(points, x_axis, y_axis) + "\"/>";
        // The path above runs through the whole list, but dots stop after 200 points, and the
        // stems from the zero line are left out once there are more than 40.
        for (std::size_t i = 0; i < count && i < 200; ++i) {
            std::string px = f1(axis_position(x_axis, x.numbers[i]));
            std::string py = f1(axis_position(y_axis, ys[i]));
            if (count <= 40)
                body += "<line class=\"olvp-g\" x1=\"" + px + "\" y1=\"" + f1(y0) + "\" x2=\"" + px + "\" y2=\"" + py +
                    "\"/>";
            body +=
                "<circle class=\"" + std::string(dot_classes[j]) + "\" cx=\"" + px + "\" cy=\"" + py + "\" r=\"3.5\"/>";
        }
    }
    // With several partners the y axis just says "Value", so the legend is what tells the curves
    // apart.
    if (partners.size() >= 2) {
        std::vector<LegendEntry> entries;
        for (std::size_t j = 0; j < partners.size(); ++j)
            entries.push_back(LegendEntry{partners[j]->value->symbol, std::string(swatch_classes[j])});
        legend(body, entries);
    }
    std::string title = shorten_phrase(strip_paren_suffix(y_title), 50) + " against " +
        decapitalize(shorten_phrase(strip_paren_suffix(x_title), 50));
    std::string names;
    for (const NumberList* y : partners) names += (names.empty() ? "" : " and ") + y->value->symbol;
    std::string caption = "The computed " + names + " plotted against " + x.value->symbol + " (" +
        std::to_string(count) + " points, from your inputs).";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

std::optional<FigureParts> entry_plot(const FigureContext& context, const std::vector<NumberList>& lists) {
    // list_plot calls this with at least one list, so related_lists returns at least the first one
    // and front() is valid. The limit of three applies to bars and lines alike.
    std::vector<const NumberList*> drawn = related_lists(lists, 3);
    const NumberList& first = *drawn.front();
    const std::size_t n = first.numbers.size();

    std::vector<std::string> labels;
    // The first answer value that is an array of n strings supplies the entry labels, as with a
    // list of names returned beside a list of amounts. The labels are used by the bar chart alone.
    for (const AnswerValue& v : context.values) {
        if (!v.value.is_array() || v.value.size() != n) continue;
        const auto& items = v.value.items();
        if (!std::all_of(items.begin(), items.end(), [](const json::Value& e) { return e.is_string(); })) continue;
        for (const json::Value& e : items) labels.push_back(truncate_label(e.as_string(), 10));
        break;
    }
    // Since n is at least 2, an empty vector here means that no string list matched, and the
    // entries are numbered from 1.
    if (labels.empty())
        for (std::size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));

    std::string y_title;
    if (drawn.size() == 1) {
        y_title = axis_label(context, first.value->symbol);
    } else {
        y_title = "Value";
        // One unit can stand for the whole axis because related_lists admits only lists with the
        // first one's unit. A unit of "1" is left out of the title.
        if (!first.value->unit.empty() && first.value->unit != "1") y_title += " (" + first.value->unit + ")";
    }

    std::string body;
    // Up to 40 entries are drawn as bars. Longer lists become lines over x = 1 to n, where entry i
    // sits at i + 1.
    if (n <= 40) {
        std::vector<Series> series;
        for (const NumberList* list : drawn) {
            Series s{list->value->symbol, {}};
            for (double v : list->numbers) s.values.emplace_back(v);
            series.push_back(std::move(s));
        }
        body = bar_chart(labels, series, {}, "Entry", y_title, context.heading);
    } else {
        std::vector<LineSeries> series;
        for (const NumberList* list : drawn) {
            LineSeries s{list->value->symbol, {}};
            for (std::size_t i = 0; i < n; ++i)
                s.points.emplace_back(std::pair{static_cast<double>(i + 1), list->numbers[i]});
            series.push_back(std::move(s));
        }
        body = line_chart(series, {}, 1, static_cast<double>(n), "Entry", y_title, std::nullopt, "", context.heading,
                          true, false);
    }
    if (body.empty()) return std::nullopt;

    std::string names;
    for (const NumberList* list : drawn) names += (names.empty() ? "" : ", ") + list->value->symbol;
    std::string title = drawn.size() == 1 ? result_phrase(strip_paren_suffix(y_title)) : "The computed " + names;
    std::string shown;
    // The caption quotes at most eight values, and ", ..." is added from nine entries on, so a
    // list of exactly eight is shown complete without dots.
    for (std::size_t i = 0; i < n && i < 8; ++i)
        shown += (i ? ", " : "") + num::format_significant(first.numbers[i], 4);
    std::string caption = "Every entry of " + names + " as computed for your inputs (" + std::to_string(n) +
        " entries" + (drawn.size() > 1 ? ", " + first.value->symbol + " first" : "") + ": " + shown +
        (n >= 9 ? ", ..." : "") + ").";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

} // namespace

std::optional<FigureParts> list_plot(const FigureContext& context) {
    std::vector<NumberList> lists;
    for (const AnswerValue& v : context.values) {
        if (!v.value.is_array() || v.value.size() < 1 || v.value.size() > 400) continue;
        auto numbers = number_list(v.value.items());
        // Single numbers are dropped because they give nothing to plot. The vector is filled
        // completely before the code below takes pointers to its elements, as growing it later
        // would invalidate them.
        if (numbers && numbers->size() >= 2) lists.push_back(NumberList{&v, std::move(*numbers)});
    }
    if (lists.empty()) return std::nullopt;

    // The first list in answer order that rises strictly, has at least four entries and finds a
    // partner becomes x. A rising list without partners does not end the search, and x itself may
    // hold whole numbers.
    for (const NumberList& x : lists) {
        if (x.numbers.size() < 4 || !strictly_increasing(x.numbers)) continue;
        std::vector<const NumberList*> partners;
        for (const NumberList& y : lists) {
            if (partners.size() >= 3) break;
            // Comparing symbols keeps x from being its own partner. Whole-number lists are passed
            // over, so counts and indices are left to the entry plot.
            if (y.value->symbol != x.value->symbol && y.numbers.size() == x.numbers.size() && !whole(y.numbers))
                partners.push_back(&y);
        }
        if (!partners.empty()) return xy_plot(context, x, partners);
    }
    return entry_plot(context, lists);
}

} // namespace figures
