// Two figure kinds drawn from the planner's records: the grid of answer
// categories over two varied inputs, and the computed numbers of one unit
// side by side.
#include "olv/figures/figures.hpp"

#include "olv/runtime/num.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace figures {

namespace {

// Indexed by a category's order of first appearance. grid gives up at a fifth category, so the
// index stays below 4.
constexpr std::array<std::string_view, 4> category_classes{"olvp-b", "olvp-b2", "olvp-b3", "olvp-b4"};

// A linear axis over the first to the last value, widened when degenerate
// and padded by 6 % on each side.
ChartAxis value_axis(const std::vector<double>& values, double lo_px, double hi_px) {
    // The list must not be empty and runs in ascending order. A lone 5 is widened to 4.5 to 5.5
    // and then padded to 4.44 to 5.56; a lone 0 becomes -1.12 to 1.12. Without the widening,
    // axis_position would divide by zero.
    double lo = values.front(), hi = values.back();
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        double p = lo == 0 ? 1 : std::fabs(lo) * 0.1;
        lo -= p;
        hi += p;
    }
    double m = (hi - lo) * 0.06;
    return ChartAxis{lo - m, hi + m, lo_px, hi_px, false};
}

// The value-space edges of cell i over the given centres.
std::pair<double, double> cell_edges(const std::vector<double>& v, std::size_t i) {
    // Neighbours share the midpoint between their centres, so cells meet without gaps; an
    // outermost cell reaches as far outwards as inwards. Centres 1, 2 and 4 give the edges 0.5,
    // 1.5, 3 and 5.
    std::size_t c = v.size();
    double left = c == 1 ? v[0] : i == 0 ? v[0] - (v[1] - v[0]) / 2 : (v[i - 1] + v[i]) / 2;
    double right = c == 1 ? v[0] : i + 1 < c ? (v[i] + v[i + 1]) / 2 : v[i] + (v[i] - v[i - 1]) / 2;
    return {left, right};
}

std::string f1(double x) {
    // The largest double has 309 digits before the point, so with a sign and one decimal it still
    // fits in the buffer.
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

} // namespace

// Evaluates the package once for each column and row pair, turns every answer into a category and
// colours the cell by it. Returns nothing when the budget allows too few cells, or when the
// answers would make a poor picture: a single category, more than four, or fewer than eight filled
// cells.
std::optional<FigureParts> grid(FigureBudget& budget, const FigureContext& context, const SweepTarget& a,
                                const SweepTarget& b) {
    std::uint64_t n = points_budget(budget);
    // Takes 60 % of the points left, but up to 25 of them when that is more, and makes a square of
    // it. 30 points give 25 cells and a side of 5; 100 give 60 and a side of 7; 20 give a side of
    // 4, which is refused below.
    std::uint64_t s = std::max<std::uint64_t>(std::min<std::uint64_t>(n, 25),
                                              static_cast<std::uint64_t>(0.6 * static_cast<double>(n)));
    std::size_t k =
        static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(std::min<std::uint64_t>(s, 121)))));
    if (k < 5) return std::nullopt;
    std::size_t side = std::min<std::size_t>(k, 11);
    std::vector<double> columns = thin_out(sweep_values(a, side - 1), side);
    std::vector<double> rows = thin_out(sweep_values(b, side - 1), side);
    if (columns.empty() || rows.empty()) return std::nullopt;

    struct Cell {
        std::size_t column, row, category;
    };
    std::vector<Cell> cells;
    std::vector<std::string> categories;
    std::size_t not_computed = 0;
    Refusal refusal = Refusal::time;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The inner call sets the first target and the outer one sets the second on its
            // result, so a cell starts from the entered inputs and not from the cell before it.
            auto inputs = with_target_value(with_target_value(context.inputs, a, columns[c]), b, rows[r]);
            auto answer = evaluate(budget, inputs);
            // A refused cell is counted apart from one that was evaluated without an answer,
            // because the caption words the two differently. The latest refusal gives the reason
            // named there.
            if (budget.refused) {
                ++not_computed;
                refusal = *budget.refused;
            }
            if (!answer) continue;
            auto category = answer_category(answer_values(*budget.package, budget.key, *answer), a.text_output);
            if (!category) continue;
            auto it = std::find(categories.begin(), categories.end(), *category);
            if (it == categories.end()) {
                if (categories.size() >= 4) return std::nullopt;
                categories.push_back(*category);
                it = categories.end() - 1;
            }
            cells.push_back(Cell{c, r, static_cast<std::size_t>(it - categories.begin())});
        }
    if (categories.size() < 2 || cells.size() < 8) return std::nullopt;

    ChartAxis x_axis = value_axis(columns, 96, 504);
    // The pixel range runs downwards, 278 to 44, since SVG y grows towards the bottom. A cell's
    // upper value edge therefore gives the smaller y.
    ChartAxis y_axis = value_axis(rows, 278, 44);
    std::string body;
    for (const Cell& cell : cells) {
        auto [left, right] = cell_edges(columns, cell.column);
        auto [bottom, top] = cell_edges(rows, cell.row);
        // An outer cell reaches half a step past its centre, while the axis is padded by only 6 %
        // of the span. With centres 0 to 4 the first cell starts at -0.5 and the axis at -0.24, so
        // the rectangle is cut at the plot's edge.
        double x0 = std::max(axis_position(x_axis, left), 96.0);
        double x1 = std::min(axis_position(x_axis, right), 504.0);
        double y0 = std::max(axis_position(y_axis, top), 44.0);
        double y1 = std::min(axis_position(y_axis, bottom), 278.0);
        if (x1 > x0 && y1 > y0)
            body += "<rect class=\"" + std::string(category_classes[cell.category]) + "\" x=\"" + f1(x0) + "\" y=\"" +
                f1(y0) + "\" width=\"" + f1(x1 - x0) + "\" height=\"" + f1(y1 - y0) + "\"/>";
    }
    // Drawn after the cells, so that the grid lines stay visible over them; the ring and dot
    // follow and lie on top.
    axes(body, x_axis, y_axis, target_axis_title(a), target_axis_title(b), context.heading);
    std::string cx = f1(axis_position(x_axis, a.value));
    std::string cy = f1(axis_position(y_axis, b.value));
    body += "<circle class=\"olvp-k\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"8\"/><circle class=\"olvp-m\" cx=\"" +
        cx + "\" cy=\"" + cy + "\" r=\"4\"/>";
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < categories.size(); ++i)
        entries.push_back(LegendEntry{categories[i], std::string(category_classes[i])});
    legend(body, entries);

    std::string name = capitalize(output_label(context.values, a.text_output.value_or("")));
    std::string title = shorten_phrase(name, 50) + " over " + target_name(a) + " and " + target_name(b);
    std::string caption = name + " for " + std::to_string(cells.size()) + " " + std::to_string(columns.size()) + " x " +
        std::to_string(rows.size()) + " combinations of " + target_name(a) + " and " + target_name(b) +
        " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
        answer_category(context.values, a.text_output).value_or("") + ".";
    // Blank cells not computed for want of time are not said to have no answer.
    const std::size_t blank = columns.size() * rows.size() - cells.size();
    // With 49 cells, 40 filled and 5 refused, 9 are blank; 9 exceeds 5, so some cells were
    // evaluated and gave no category.
    if (blank > not_computed) caption += " Blank cells admit no answer.";
    if (not_computed > 0) caption += not_computed_note(refusal, not_computed, "cell");
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

std::optional<FigureParts> side_by_side(const FigureContext& context, std::size_t least) {
    // Both lists grow together, so numbers[i] is the value of numeric[i] throughout.
    std::vector<const AnswerValue*> numeric;
    std::vector<double> numbers;
    for (const AnswerValue& v : context.values)
        if (v.value.is_number() && std::isfinite(v.value.as_double())) {
            numeric.push_back(&v);
            numbers.push_back(v.value.as_double());
        }
    if (numeric.empty()) return std::nullopt;

    // The largest group of one unit; the earliest unit wins a tie.
    std::vector<std::string> units;
    std::vector<std::size_t> counts;
    for (const AnswerValue* v : numeric) {
        auto it = std::find(units.begin(), units.end(), v->unit);
        if (it == units.end()) {
            units.push_back(v->unit);
            counts.push_back(1);
        } else {
            ++counts[static_cast<std::size_t>(it - units.begin())];
        }
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < units.size(); ++i)
        if (counts[i] > counts[best]) best = i;
    std::size_t size = counts[best];
    if (size < least) return std::nullopt;

    std::vector<std::string> categories;
    Series series;
    std::string listed;
    // The chart and the caption stop together at 12 values, while size still counts the whole
    // group and decides the wording.
    for (std::size_t i = 0; i < numeric.size() && categories.size() < 12; ++i) {
        const AnswerValue& v = *numeric[i];
        if (v.unit != units[best]) continue;
        categories.push_back(truncate_label(v.symbol, 12));
        series.values.emplace_back(numbers[i]);
        if (!listed.empty()) listed += "; ";
        listed += v.symbol + " (" + (v.meaning.empty() ? v.symbol : v.meaning) +
            ") = " + num::format_significant(numbers[i], 4);
    }
    const std::string& unit = units[best];
    std::string y_title = unit.empty() || unit == "1" ? "Value" : "Value (" + unit + ")";
    std::string body = bar_chart(categories, {series}, {}, "", y_title, context.heading);
    if (body.empty()) return std::nullopt;
    std::string title;
    if (size == 1) {
        const AnswerValue* only = nullptr;
        // The group has one member here, so the first value with this unit is the one drawn.
        for (const AnswerValue* v : numeric)
            if (v->unit == unit) {
                only = v;
                break;
            }
        title = result_phrase(strip_paren_suffix(tracked_label(context.values, TrackedValue{only->symbol, {}})));
    } else {
        title = "The computed values side by side";
    }
    std::string caption =
        std::string(size == 1 ? "The answer" : "Every answer of one unit") + " for your inputs: " + listed + ".";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

} // namespace figures
