// Complex results drawn in the complex plane: one marker per result and,
// when an input is varied, the line each result traces while that input runs
// over its range. Both axes share one scale so that angles and circles look
// as they are.
#include "olv/figures/figures.hpp"

#include "olv/figures/figures/coords.hpp"
#include "olv/runtime/num.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace figures {

namespace {

using coords::f1;
using Point = std::pair<double, double>;

constexpr std::array<std::string_view, 4> line_classes{"olvp-c", "olvp-c2", "olvp-c3", "olvp-c4"};

// The result for the inputs as entered, drawn as a labelled marker.
struct ComplexRoot {
    std::string name;
    double re = 0.0;
    double im = 0.0;
};

// The results at one value of the varied input. roots[k] belongs to symbols[k] and is empty when
// that result is absent or not complex there, so positions stay aligned.
struct RootSample {
    double x = 0.0;
    std::vector<std::optional<Point>> roots; // one per complex result
};

// The first answer with the symbol decides, even if its value does not read as complex.
std::optional<Point> root_of(const std::vector<AnswerValue>& values, const std::string& symbol) {
    for (const AnswerValue& v : values)
        if (v.symbol == symbol) return complex_value(v.value);
    return std::nullopt;
}

// How many values the sweep asks for: min(B, 9) or 30 % of the points left,
// whichever is larger, kept between 2 and 31.
std::size_t requested_count(std::uint64_t points) {
    // With 20 points left this gives max(9, 6) = 9, with 45 it gives 13, with 200 the 60 is cut to
    // 31, and with 1 it is raised to 2.
    std::uint64_t c =
        std::max<std::uint64_t>(std::min<std::uint64_t>(points, 9),
                                static_cast<std::uint64_t>(std::floor(0.3 * static_cast<double>(points))));
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(c, 2, 31));
}

// Evaluates the answer once per value of the varied input and stops early when the budget is
// spent, so fewer samples than requested may come back. A failed evaluation is skipped.
// budget.package must be set, because it is dereferenced here; complex_roots checks that first.
std::vector<RootSample> sweep_roots(FigureBudget& budget, const FigureContext& context, const SweepTarget& varied,
                                    const std::vector<std::string>& symbols) {
    std::vector<double> values = sweep_values(varied, requested_count(points_budget(budget)));
    std::vector<RootSample> samples;
    for (std::size_t i : bisection_order(values.size())) {
        if (budget_spent(budget)) break;
        auto answer = evaluate(budget, with_target_value(context.inputs, varied, values[i]));
        if (!answer) continue;
        std::vector<AnswerValue> got = answer_values(*budget.package, budget.key, *answer);
        RootSample sample{values[i], {}};
        for (const std::string& symbol : symbols) sample.roots.push_back(root_of(got, symbol));
        samples.push_back(std::move(sample));
    }
    // The values were visited in bisection order. The traces join neighbouring samples, so they
    // must be put back in order of x or the lines would jump to and fro.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const RootSample& a, const RootSample& b) { return a.x < b.x; });
    return samples;
}

// A degenerate or unbounded range is widened by 1 around 0, else by a tenth
// of its low end.
void widen(double& lo, double& hi) {
    // For example 5 to 5 becomes 4.5 to 5.5, and 0 to 0 becomes -1 to 1. A normal range is left
    // alone.
    if (lo >= hi || !std::isfinite(hi - lo)) {
        double u = lo == 0 ? 1 : 0.1 * std::fabs(lo);
        lo -= u;
        hi += u;
    }
}

} // namespace

// Gathers the markers and, if an input is varied, the traces, fits one equal-scale box around them
// and draws. `varied` may be null, which leaves the markers alone. Without a result that has both
// re and im there is no figure.
std::optional<FigureParts> complex_roots(FigureBudget& budget, const FigureContext& context,
                                         const SweepTarget* varied) {
    std::vector<std::string> symbols;
    for (const AnswerValue& v : context.values)
        if (v.value.is_object() && v.value.contains("re") && v.value.contains("im")) symbols.push_back(v.symbol);
    if (symbols.empty()) return std::nullopt;

    std::vector<ComplexRoot> base;
    // A result that does not read as complex is left out, so positions in `base` need not match
    // those in `symbols` and `traces`.
    for (const std::string& symbol : symbols)
        if (auto z = root_of(context.values, symbol)) base.push_back(ComplexRoot{symbol, z->first, z->second});

    std::vector<std::vector<std::optional<Point>>> traces(symbols.size());
    if (varied && budget.package)
        for (const RootSample& sample : sweep_roots(budget, context, *varied, symbols))
            for (std::size_t k = 0; k < symbols.size(); ++k)
                if (sample.roots[k]) traces[k].push_back(sample.roots[k]);

    bool circle = false;
    for (const AnswerValue& v : context.values)
        if (v.meaning.find("radius") != std::string::npos || v.symbol == "radius") circle = true;

    std::vector<double> res, ims;
    for (const auto& trace : traces)
        for (const auto& p : trace) {
            res.push_back(p->first);
            ims.push_back(p->second);
        }
    for (const ComplexRoot& r : base) {
        res.push_back(r.re);
        ims.push_back(r.im);
    }
    // Keeps the origin in view, and ensures that extremes finds at least one number even if the
    // others are NaN.
    res.push_back(0.0);
    ims.push_back(0.0);
    if (circle) {
        // Makes room for the whole unit circle on both axes.
        res.insert(res.end(), {-1.0, 1.0});
        ims.insert(ims.end(), {-1.0, 1.0});
    }
    auto extremes = [](const std::vector<double>& xs) {
        double lo = INFINITY, hi = -INFINITY;
        for (double x : xs)
            if (!std::isnan(x)) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        return std::pair{lo, hi};
    };
    auto [xmin, xmax] = extremes(res);
    auto [ymin, ymax] = extremes(ims);
    const double cx = (xmax + xmin) * 0.5;
    const double cy = (ymax + ymin) * 0.5;
    double span = 1e-300;
    for (double s : {xmax - xmin, ymax - ymin})
        if (!std::isnan(s)) span = std::max(span, s);
    // Half the height is 0.58 of the larger extent, which leaves 8 % of it free at each end. The
    // width follows from the 408 by 234 pixel plot so that a unit is equally long both ways: for a
    // span of 2, h is 1.16 and w about 2.02, roughly 101 pixels per unit on either axis.
    const double h = 0.58 * span;
    const double w = 408 * h / 234;
    double x_lo = cx - w, x_hi = cx + w, y_lo = cy - h, y_hi = cy + h;
    widen(x_lo, x_hi);
    widen(y_lo, y_hi);
    const ChartAxis x_axis{x_lo, x_hi, 96, 504, false};
    const ChartAxis y_axis{y_lo, y_hi, 278, 44, false};
    auto px = [&](double v) { return axis_position(x_axis, v); };
    auto py = [&](double v) { return axis_position(y_axis, v); };

    std::string body;
    axes(body, x_axis, y_axis, "Real part", "Imaginary part", context.heading);
    body += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g "
            "clip-path=\"url(#CLIPID)\">";
    if (circle)
        body += "<circle class=\"olvp-c4\" stroke-dasharray=\"5 4\" cx=\"" + f1(px(0)) + "\" cy=\"" + f1(py(0)) +
            "\" r=\"" + f1(std::fabs(px(1) - px(0))) + "\"/>";
    for (std::size_t k = 0; k < traces.size(); ++k) {
        std::string d = series_path(traces[k], x_axis, y_axis);
        if (!d.empty()) body += "<path class=\"" + std::string(line_classes[k % 4]) + "\" d=\"" + d + "\"/>";
    }
    // The markers and labels come after the clipped group, so they are not cut at the plot's edge.
    body += "</g>";
    std::string labels;
    for (std::size_t k = 0; k < base.size(); ++k) {
        std::string label = base[k].name + " = " + complex_text(base[k].re, base[k].im);
        double mx = px(base[k].re), my = py(base[k].im);
        body += "<circle class=\"olvp-m\" cx=\"" + f1(mx) + "\" cy=\"" + f1(my) +
            "\" r=\"6\"/><text class=\"olvp-mt\" x=\"" + f1(mx + 9) + "\" y=\"" +
            f1((my - 8) + 16 * static_cast<double>(k)) + "\">" + xml_escape(label) + "</text>";
        labels += (labels.empty() ? "" : ", ") + label;
    }

    std::string title = "The roots in the complex plane";
    std::string caption = "Your inputs give " + labels + ".";
    if (varied) {
        std::string name = target_name(*varied);
        title += " as " + name + " varies";
        auto [lo, hi] = sweep_range(*varied);
        caption += " The lines trace each root as " + name + " runs from " + num::format_significant(lo, 4) + " to " +
            num::format_significant(hi, 4) + " (the other inputs as entered).";
    }
    if (circle) caption += " Dashed: the unit circle.";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

} // namespace figures
