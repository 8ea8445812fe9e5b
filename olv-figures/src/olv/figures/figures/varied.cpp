// The range and sample values of a varied input and the names under which
// it and the outputs appear on axes, in titles and in captions.
#include "olv/figures/figures.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace figures {

// Works out how far one input is varied around its current value, which sample points are used,
// and how that input is worded in figures. sweep_values takes its interval from sweep_range, picks
// points by category and makes sure the current value is among them. bisection_order and thin_out
// then work on indexes and values: the first orders indexes from coarse to fine, the second cuts a
// list down evenly. The wording functions build on target_phrase, and nothing here keeps state
// between calls.
std::pair<double, double> sweep_range(const SweepTarget& target) {
    double v = target.value;
    double lo, hi;
    if (target.category == SweepCategory::Step && target.step != 0) {
        lo = v - 8 * target.step;
        hi = 8 * target.step + v;
    } else if (target.category == SweepCategory::Logarithmic && v > 0) {
        lo = v / 10;
        hi = v * 10;
    } else if (target.category == SweepCategory::Wide) {
        // The distance scales with the size of v, so v = 5 gives -5 to 15; at zero that would give
        // no width, hence the fixed 3.
        double d = v == 0 ? 3 : 2 * std::fabs(v);
        lo = v - d;
        hi = d + v;
    } else if (target.integer && v >= 10) {
        lo = v - 20;
        hi = v + 20;
    } else if (target.integer) {
        // The floor of 4 keeps small integers from getting a tiny range: v = 3 gives c = 4 and,
        // cut at zero, 0 to 7, while v = 8 gives c = 6 and 2 to 14.
        double c = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
        lo = v < 0 ? v - c : std::max(v - c, 0.0);
        hi = c + v;
    } else if (v != 0) {
        // For a negative v the two products swap order: v = -4 gives -1 and -7, so min and max are
        // needed to get lo = -7 and hi = -1.
        lo = std::min(0.25 * v, 1.75 * v);
        hi = std::max(0.25 * v, 1.75 * v);
    } else {
        lo = -1;
        hi = 1;
    }
    if (target.min && !std::isnan(*target.min)) lo = std::max(lo, *target.min);
    if (target.max && !std::isnan(*target.max)) hi = std::min(hi, *target.max);
    if (lo >= hi) hi = lo + (target.integer ? 4 : 1);
    return {lo, hi};
}

std::vector<double> sweep_values(const SweepTarget& target, std::size_t count) {
    double v = target.value;
    auto [lo, hi] = sweep_range(target);
    std::vector<double> values;
    if (target.explicit_values) {
        for (double x : *target.explicit_values) {
            // The cap counts accepted values, so skipped non-finite entries use none of the 64; v
            // may still be added below as one more.
            if (values.size() >= 64) break;
            if (std::isfinite(x)) values.push_back(x);
        }
    } else if (target.category == SweepCategory::Step && target.step != 0) {
        long long h = std::clamp<long long>(static_cast<long long>(count / 2), 1, 8);
        for (long long k = -h; k <= h; ++k) {
            double x = static_cast<double>(k) * target.step + v;
            if (lo <= x && x <= hi) values.push_back(x);
        }
    } else if (target.integer) {
        double span = hi - lo;
        // Counts the integers in the range and rounds the stride up so that at most c remain. With
        // 0 to 7 and count 5, n = 8, st = 2 and steps = 4, giving 0, 2, 4, 6.
        unsigned long long n = span > 0 ? static_cast<unsigned long long>(span) + 1 : 1;
        unsigned long long c = std::max<unsigned long long>(count, 1);
        unsigned long long st = std::max<unsigned long long>((n + c - 1) / c, 1);
        unsigned long long steps = (n + st - 1) / st;
        for (unsigned long long i = 0; i < steps; ++i) values.push_back(lo + static_cast<double>(i * st));
    } else if (target.category == SweepCategory::Logarithmic && lo > 0) {
        // Equal ratios instead of equal gaps: 1 to 100 with count 3 gives 1, 10, 100. Treating
        // count as at least 2 avoids dividing by zero.
        double denominator = static_cast<double>(std::max<std::size_t>(count, 2) - 1);
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(lo * std::pow(hi / lo, static_cast<double>(i) / denominator));
    } else {
        double denominator = static_cast<double>(count > 1 ? count - 1 : 1);
        for (std::size_t i = 0; i < count; ++i) values.push_back(static_cast<double>(i) * (hi - lo) / denominator + lo);
    }
    double eps = std::max(std::fabs(v), 1e-300) * 1e-12;
    // The tolerance is relative, so a sample that differs from v just by rounding does not lead to
    // a near duplicate.
    bool near = std::any_of(values.begin(), values.end(), [&](double x) { return std::fabs(x - v) <= eps; });
    if (!near) {
        values.push_back(v);
        std::stable_sort(values.begin(), values.end());
    }
    return values;
}

// Breadth-first halving, so stopping early still leaves indexes spread over the whole range. For n
// = 5 the order is 0, 4, 2, 1, 3.
std::vector<std::size_t> bisection_order(std::size_t n) {
    std::vector<std::size_t> order;
    if (n == 0) return order;
    order.push_back(0);
    if (n == 1) return order;
    order.push_back(n - 1);
    std::deque<std::pair<std::size_t, std::size_t>> queue{{0, n - 1}};
    while (!queue.empty()) {
        auto [a, b] = queue.front();
        queue.pop_front();
        std::size_t m = (a + b) / 2;
        if (m == a || m == b) continue;
        order.push_back(m);
        queue.emplace_back(a, m);
        queue.emplace_back(m, b);
    }
    return order;
}

std::string target_phrase(const SweepTarget& target) {
    return target.in_text ? target.label : strip_paren_suffix(target.label);
}

std::string target_axis_title(const SweepTarget& target) {
    // The axis title shortens itself to its room, keeping the unit.
    std::string title = capitalize(target_phrase(target));
    if (!target.display_unit.empty() && target.display_unit != "1") title += " (" + target.display_unit + ")";
    return title;
}

std::string target_name(const SweepTarget& target) {
    if (target.in_text) return "the number in " + target.name;
    if (target.kind == SweepTarget::Kind::Whole) return target.name;
    if (target.in_matrix) {
        // Entries are counted from zero along the rows: entry 5 with 3 columns reads [2,3].
        std::size_t w = target.columns == 0 ? 1 : target.columns;
        return target.name + "[" + std::to_string(target.entry / w + 1) + "," + std::to_string(target.entry % w + 1) +
            "]";
    }
    return target.name + "[" + std::to_string(target.entry + 1) + "]";
}

std::vector<double> thin_out(const std::vector<double>& values, std::size_t count) {
    if (count >= values.size() || count < 2) return values;
    std::vector<double> kept;
    // The integer formula keeps both ends; 5 values cut to 3 keep indexes 0, 2 and 4.
    for (std::size_t i = 0; i < count; ++i) kept.push_back(values[i * (values.size() - 1) / (count - 1)]);
    return kept;
}

std::optional<std::string> answer_category(const std::vector<AnswerValue>& values,
                                           const std::optional<std::string>& symbol) {
    if (!symbol) return std::nullopt;
    for (const AnswerValue& v : values)
        if (v.symbol == *symbol) return short_text(v.value);
    return std::nullopt;
}

} // namespace figures
