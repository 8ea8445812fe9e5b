// Evaluations run ahead, side by side, of the figure code that will ask for
// them.
//
// The figures spend their time evaluating the capability for many changed
// inputs, one after another on the planner's thread, under one shared
// `FigureBudget` whose counters decide what is evaluated next. Where the
// coming input sets are known (the values of a sweep, the first probe of
// every target), a `Lookahead` starts them on the helper threads at once.
// The figure code still asks for each evaluation in its own order, through
// `Lookahead::evaluate`, and gets exactly what `evaluate` would have given
// and left in the budget: a result computed ahead is used only when the
// budget would have started that evaluation with a step limit it stays
// within; anything else (an input set not planned, a planned one that no
// helper has started, one that ran out of steps, the measuring evaluation)
// is evaluated there and then by `evaluate` itself. Step counts do not
// depend on the thread, so the figures are the same as without helpers.
#pragma once

#include "olv/figures/figures.hpp"

#include <memory>
#include <vector>

namespace figures {

class Lookahead {
public:
    // Plans the input sets, to be evaluated on the helpers in order, each
    // with the step limit that the budget would give the next evaluation now
    // (the most any later one can get). Helpers start only when the first of
    // them, asked for and run on the caller's thread, takes long enough to be
    // worth sharing, and never while the budget has not measured the cost of
    // one evaluation.
    Lookahead(const FigureBudget& budget, std::vector<engine::InputPairs> planned);
    // Waits for the evaluations that are running; drops the others.
    ~Lookahead();
    Lookahead(const Lookahead&) = delete;
    Lookahead& operator=(const Lookahead&) = delete;

    // `evaluate(budget, inputs)`, with the planned evaluation of these inputs
    // used when one is ready or running; each planned one serves once.
    std::optional<engine::Answer> evaluate(FigureBudget& budget, const engine::InputPairs& inputs);

    struct Shared;

private:
    void start_helpers();

    std::shared_ptr<Shared> shared_;
    // Helpers start once the first planned evaluation, run by the caller,
    // proves slow enough to share; a cheap one never wakes them.
    bool may_start_ = false;
};

} // namespace figures
