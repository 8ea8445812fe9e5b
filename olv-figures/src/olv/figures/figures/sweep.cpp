// The sweep figure: the followed outputs drawn over one input as it runs
// over a range, every other input as entered, with the user's own point
// marked and, when a text output changes along the way, the input axis
// shaded by it.
#include "olv/figures/figures.hpp"
#include "olv/figures/figures/lookahead.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/unicode.hpp"

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

// One value of the swept input and what came out of it. `numbers` runs parallel to the target's
// tracked outputs, with nullopt where one gave no number. A sample with neither number nor text
// still counts: it records that this x was tried and admits no answer.
struct SweepSample {
    std::vector<std::optional<double>> numbers;
    double x = 0.0;
    std::optional<std::string> text;

    // One tracked number or the text is enough, so a sample may count as valid and still leave a
    // gap in some of the lines.
    bool has_value() const {
        return text.has_value() ||
            std::any_of(numbers.begin(), numbers.end(), [](const auto& n) { return n.has_value(); });
    }
};

std::string series_name(const TrackedValue& tracked) { return tracked_name(tracked); }

std::string g4(double x) { return num::format_significant(x, 4); }

// Gathers the samples for sweep(). Each x handed to take() ends in exactly one of three lists:
// `samples`, `too_long` or `not_computed`. The budget, context and target are held by reference
// and must outlive the object.
class Sweeper {
public:
    Sweeper(FigureBudget& budget, const FigureContext& context, const SweepTarget& target)
        : budget_(budget), context_(context), target_(target) {}

    // Pushes one entry per tracked output, in the target's order and even when it is empty,
    // because sweep() later finds a series by its index in `numbers`.
    SweepSample from_values(double x, const std::vector<AnswerValue>& values) const {
        SweepSample sample;
        sample.x = x;
        for (const TrackedValue& t : target_.tracked) sample.numbers.push_back(tracked_number(values, t));
        if (target_.text_output)
            for (const AnswerValue& v : values)
                if (v.symbol == *target_.text_output) {
                    // short_text() turns a bool into "yes" or "no" and passes strings of 1 to 48
                    // characters; for anything else the sample stays without a text.
                    sample.text = short_text(v.value);
                    break;
                }
        return sample;
    }

    // Evaluates the inputs with x put in place of the target's value and files the outcome. The
    // budget's flags are read only when there is no answer, and `exceeded` is tested before
    // `refused`.
    void take(double x) {
        const engine::InputPairs inputs = with_target_value(context_.inputs, target_, x);
        auto answer = lookahead_ ? lookahead_->evaluate(budget_, inputs) : evaluate(budget_, inputs);
        if (answer) {
            samples.push_back(from_values(x, answer_values(*budget_.package, budget_.key, *answer)));
        } else if (budget_.exceeded) {
            too_long.push_back(x);
        } else if (budget_.refused) {
            // Not computed: nothing is known about this value.
            not_computed.emplace_back(x, *budget_.refused);
        } else {
            // No answer and no budget flag means the inputs admit none at this x. That is a
            // result, so it is kept as an empty sample: it breaks the drawn line and is counted in
            // the caption.
            SweepSample empty;
            empty.x = x;
            empty.numbers.assign(target_.tracked.size(), std::nullopt);
            samples.push_back(std::move(empty));
        }
    }

    // Steps outward from the entered value in whole units, so x0 = 10 gives 9, 11, 8, 12 and so
    // on. The entered value itself comes from the context and costs no evaluation. Samples are
    // left in this order, so sort() must follow.
    void walk(std::size_t n) {
        double x0 = target_.value;
        samples.push_back(from_values(x0, context_.values));
        std::size_t made = 0;
        // Bounds the evaluations when few values admit an answer: n = 5 gives 96, n = 30 gives
        // 120.
        std::size_t cap = 4 * std::max<std::size_t>(n, 24);
        // The walk stops once 16 values are in, so it looks that far ahead.
        constexpr std::size_t points_ahead = 16;
        std::vector<double> order;
        // The limit on k ends the loop when the bounds leave too few values: x0 = 3 with min 1 and
        // max 5 yields 2, 4, 1, 5 and then nothing more.
        for (int k = 1; k <= 400 && order.size() < cap; ++k)
            for (double x : {x0 - k, x0 + k})
                if (!(target_.min && x < *target_.min) && !(target_.max && x > *target_.max)) order.push_back(x);
        std::optional<Lookahead> ahead;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Samples without an answer do not count towards the 16, so the walk goes on past
            // them; the entered value does count if it has a result.
            std::size_t valid =
                std::count_if(samples.begin(), samples.end(), [](const auto& s) { return s.has_value(); });
            if (valid > 15 || budget_spent(budget_) || made >= cap) break;
            if (i % points_ahead == 0) {
                // `lookahead_` points into `ahead` and dangles from here until it is set again
                // below; no take() may come in between.
                ahead.reset();
                const std::size_t end = std::min(order.size(), i + points_ahead);
                ahead.emplace(budget_, planned(std::vector<double>(order.begin() + i, order.begin() + end)));
                lookahead_ = &*ahead;
            }
            take(order[i]);
            ++made;
        }
        // `ahead` ends with this method, so a pointer left behind would make a later take() use a
        // destroyed object.
        lookahead_ = nullptr;
    }

    // Evaluates the candidates in bisection order, so a budget that runs out early still leaves
    // them spread over the range. It can be called again with further candidates: those already
    // sampled or found too long are skipped.
    void round(const std::vector<double>& candidates) {
        double x0 = target_.value;
        // A candidate this close to x0 is taken as the entered value: for x0 = 250 the tolerance
        // is 2.5e-10. The floor keeps it above zero when x0 is 0.
        double eps = std::max(std::fabs(x0), 1e-300) * 1e-12;
        // Applies the same exclusions as the loop below, in the same order, so that only values
        // take() may ask for are started ahead. The entered value is left out because its answer
        // is already known.
        std::vector<double> coming;
        for (std::size_t index : bisection_order(candidates.size())) {
            double x = candidates[index];
            if (std::fabs(x - x0) <= eps || std::find(coming.begin(), coming.end(), x) != coming.end()) continue;
            if (std::any_of(samples.begin(), samples.end(), [&](const auto& s) { return s.x == x; })) continue;
            if (std::find(too_long.begin(), too_long.end(), x) == too_long.end()) coming.push_back(x);
        }
        Lookahead ahead(budget_, planned(coming));
        lookahead_ = &ahead;
        for (std::size_t index : bisection_order(candidates.size())) {
            double x = candidates[index];
            if (std::any_of(samples.begin(), samples.end(), [&](const auto& s) { return s.x == x; })) continue;
            if (std::find(too_long.begin(), too_long.end(), x) != too_long.end()) continue;
            if (std::fabs(x - x0) <= eps) {
                // Stored under x0 rather than the candidate, so the sample lies exactly where the
                // marker is drawn.
                samples.push_back(from_values(x0, context_.values));
                continue;
            }
            // Goes on instead of stopping, because the entered value may still come later in the
            // order and needs no budget.
            if (budget_spent(budget_)) continue;
            take(x);
        }
        lookahead_ = nullptr;
    }

    // The search for the answered stretch, the ends of the range and the drawn lines all read the
    // samples by rising x.
    void sort() {
        std::stable_sort(samples.begin(), samples.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    }

    std::vector<SweepSample> samples;
    std::vector<double> too_long;
    // Values the budget refused, with the reason. round() does not check this list, so a value can
    // be tried again and appear here twice or also in `samples`.
    std::vector<std::pair<double, Refusal>> not_computed;

private:
    // The input sets of these values of the target, for a look ahead.
    std::vector<engine::InputPairs> planned(const std::vector<double>& xs) const {
        std::vector<engine::InputPairs> sets;
        sets.reserve(xs.size());
        for (double x : xs) sets.push_back(with_target_value(context_.inputs, target_, x));
        return sets;
    }

    FigureBudget& budget_;
    const FigureContext& context_;
    const SweepTarget& target_;
    Lookahead* lookahead_ = nullptr; // the evaluations started ahead, if any
};

} // namespace

// Samples the target, refines where answers are sparse, then builds chart, title and caption.
// Returns nullopt when there is no output to follow, too few values have a result, or neither the
// numbers nor the text change.
std::optional<FigureParts> sweep(FigureBudget& budget, const FigureContext& context, const SweepTarget& target,
                                 std::size_t n) {
    if (target.tracked.empty() && !target.text_output) return std::nullopt;
    bool discrete = target.integer || target.category == SweepCategory::Step;
    double x0 = target.value;
    Sweeper sweeper(budget, context, target);

    if (target.category == SweepCategory::IntegerSteps) {
        sweeper.walk(n);
    } else {
        sweeper.round(sweep_values(target, std::max<std::size_t>(n, 3)));
        sweeper.sort();
        // Discrete inputs and values listed explicitly are not refined, since points in between
        // would not belong to them.
        if (!discrete && !target.explicit_values) {
            const auto& s = sweeper.samples;
            std::size_t valid = std::count_if(s.begin(), s.end(), [](const auto& x) { return x.has_value(); });
            std::uint64_t b = points_budget(budget);
            // Refines only when fewer than half of the samples have a result: 3 of 9 qualifies, 5
            // of 9 does not. At least one valid sample is also what makes the two scans below stop
            // inside the vector.
            if (valid >= 1 && 2 * valid < s.size() && b >= 8) {
                std::size_t first = 0, last = s.size() - 1;
                while (!s[first].has_value()) ++first;
                while (!s[last].has_value()) --last;
                // Takes in one empty neighbour on each side, since the edge of the answers lies
                // somewhere before it. With samples at 0 to 10 and answers at 4, 5 and 6, the
                // stretch is 3 to 7.
                double lo = first == 0 ? s[0].x : s[first - 1].x;
                double hi = last + 1 == s.size() ? s[last].x : s[last + 1].x;
                // Half of the remaining points, but at least 8 and at most 25 intervals: b = 8
                // gives 8, b = 30 gives 15, b = 80 gives 25.
                std::size_t k =
                    std::min<std::size_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(b, 8), b / 2), 25);
                std::vector<double> more;
                // Only inner points are added, as both ends are sampled already. From 3 to 7 with
                // k = 8 the step is 0.5; round() skips 4, 5 and 6, which it finds among the
                // samples.
                for (std::size_t i = 1; i < k; ++i)
                    more.push_back(lo + static_cast<double>(i) * (hi - lo) / static_cast<double>(k));
                sweeper.round(more);
            }
        }
    }
    sweeper.sort();
    std::vector<SweepSample>& samples = sweeper.samples;

    // These pointers go into `samples`, which must not grow or be reordered from here on.
    std::vector<const SweepSample*> valid;
    for (const SweepSample& s : samples)
        if (s.has_value()) valid.push_back(&s);
    if (valid.size() < (discrete ? 2u : 3u)) return std::nullopt;

    std::vector<std::string> texts;
    for (const SweepSample* s : valid)
        if (s->text && std::find(texts.begin(), texts.end(), *s->text) == texts.end()) texts.push_back(*s->text);
    // With five or more different texts the shading is given up, and a flat sweep then yields no
    // figure.
    bool text_varies = texts.size() >= 2 && texts.size() <= 4;

    double nmin = INFINITY, nmax = -INFINITY;
    bool any_number = false;
    for (const SweepSample* s : valid)
        for (const auto& number : s->numbers)
            if (number) {
                any_number = true;
                nmin = std::min(nmin, *number);
                nmax = std::max(nmax, *number);
            }
    // The spread is taken over all tracked outputs together, so two constant outputs at 1 and 2
    // are not flat. All zeros are, because the comparison includes equality.
    bool flat = !any_number || nmax - nmin <= std::max(std::fabs(nmax), std::fabs(nmin)) * 1e-12;
    if (flat && !text_varies) return std::nullopt;

    // The range ends at the outermost values with a result, widened if needed to hold the entered
    // value. Empty samples inside it are kept as gaps; those outside are dropped.
    double xlo = valid.front()->x, xhi = valid.back()->x;
    double range_lo = std::min(xlo, x0), range_hi = std::max(xhi, x0);
    std::vector<SweepSample> kept;
    for (const SweepSample& s : samples)
        if (s.x >= range_lo && s.x <= range_hi) kept.push_back(s);

    std::vector<LineSeries> series;
    if (!flat)
        for (std::size_t t = 0; t < target.tracked.size(); ++t) {
            LineSeries line{series_name(target.tracked[t]), {}};
            std::size_t present = 0;
            for (const SweepSample& s : kept) {
                if (t < s.numbers.size() && s.numbers[t]) {
                    line.points.emplace_back(std::pair{s.x, *s.numbers[t]});
                    ++present;
                } else {
                    // Keeps one slot per sample, so the line is interrupted here instead of
                    // joining its neighbours.
                    line.points.emplace_back(std::nullopt);
                }
            }
            if (present >= 2) series.push_back(std::move(line));
        }

    std::vector<BandSample> bands;
    if (text_varies)
        for (const SweepSample& s : kept) bands.push_back(BandSample{s.x, s.text});

    std::string short_name = target_name(target);
    std::optional<double> y0;
    if (!target.tracked.empty()) y0 = tracked_number(context.values, target.tracked.front());
    // The marker needs a number from the first tracked output at the entered inputs; otherwise
    // only the input's value is named.
    bool marked = !flat && y0.has_value();
    std::optional<std::pair<double, double>> marker;
    std::string marker_text;
    std::string first_name = target.tracked.empty() ? std::string() : series_name(target.tracked.front());
    if (marked) {
        marker = std::pair{x0, *y0};
        marker_text = first_name + " = " + g4(*y0) + " at " + short_name + " = " + g4(x0);
    } else {
        marker_text = "your " + short_name + " = " + g4(x0);
    }

    std::string y_title;
    if (!series.empty()) {
        if (target.tracked.size() == 1 || series.size() == 1) {
            y_title = tracked_label(context.values, target.tracked.front());
            if (unicode::length(y_title) >= 35) {
                y_title = first_name;
                for (const AnswerValue& v : context.values)
                    if (v.symbol == target.tracked.front().symbol) {
                        if (!v.unit.empty() && v.unit != "1") y_title += " (" + v.unit + ")";
                        break;
                    }
            }
        } else {
            y_title = "Value";
            if (!target.tracked.front().entry)
                for (const AnswerValue& v : context.values)
                    if (v.symbol == target.tracked.front().symbol) {
                        if (!v.unit.empty() && v.unit != "1") y_title = "Value (" + v.unit + ")";
                        break;
                    }
        }
    }

    std::string body =
        line_chart(series, bands, range_lo, range_hi, target_axis_title(target), y_title, marker, marker_text,
                   context.heading, discrete, target.category == SweepCategory::Logarithmic);

    // Never stays empty: numbers that are not flat imply a tracked output, and flat ones get this
    // far only with a varying text, which implies a text output.
    std::string m;
    if (!target.tracked.empty() && !flat) m = tracked_label(context.values, target.tracked.front());
    else if (target.text_output) m = output_label(context.values, *target.text_output);
    std::string unit_part =
        !target.display_unit.empty() && target.display_unit != "1" ? " " + target.display_unit : std::string();

    // A title is shortened a whole phrase at a time (it wraps where it is
    // shown), and a remark in parentheses after an input's meaning (a hint
    // for the form) stays out of it.
    std::string title = capitalize(shorten_phrase(strip_paren_suffix(m), 60)) + " as " +
        decapitalize(shorten_phrase(target_phrase(target), 60)) + " varies";
    std::string caption = capitalize(strip_paren_suffix(m)) + " as " + short_name + " runs from " + g4(xlo) + " to " +
        g4(xhi) + unit_part + ", every other input as you entered it (" + std::to_string(valid.size()) + " solutions).";
    std::size_t without = std::count_if(kept.begin(), kept.end(), [](const auto& s) { return !s.has_value(); });
    if (without > 0)
        caption += " Values in this range where the inputs admit no answer (" + std::to_string(without) + " of " +
            std::to_string(kept.size()) + ") are left out.";
    std::size_t slow = std::count_if(sweeper.too_long.begin(), sweeper.too_long.end(),
                                     [&](double x) { return x >= range_lo && x <= range_hi; });
    if (slow > 0)
        caption += " " + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
            " that would take too long to compute here " + (slow == 1 ? "is" : "are") + " left out.";
    // Each refused x is counted once, and not at all if another attempt gave a sample. The note
    // names a single reason, that of the last value counted.
    std::vector<double> refused;
    Refusal refusal = Refusal::time;
    for (const auto& [x, why] : sweeper.not_computed)
        if (x >= range_lo && x <= range_hi && std::find(refused.begin(), refused.end(), x) == refused.end() &&
            std::none_of(kept.begin(), kept.end(), [&](const auto& s) { return s.x == x; })) {
            refused.push_back(x);
            refusal = why;
        }
    if (!refused.empty()) caption += not_computed_note(refusal, refused.size(), "value");
    if (marked)
        caption +=
            " Marked: your " + short_name + " = " + g4(x0) + unit_part + " gives " + first_name + " = " + g4(*y0) + ".";
    if (text_varies) {
        caption += " Shaded by " + decapitalize(output_label(context.values, *target.text_output)) + ": ";
        for (std::size_t i = 0; i < texts.size(); ++i) caption += (i ? ", " : "") + texts[i];
        caption += ".";
    }
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

} // namespace figures
