// Figure kinds that are not drawn yet. Each gives no figure, so the planner
// passes over it; none of them evaluates anything or touches the budget.
#include "figures.hpp"

namespace figures {

std::optional<FigureParts> truth_table(FigureBudget&, const FigureContext&) { return std::nullopt; }

std::vector<FigureParts> genotype_bars(FigureBudget&, const FigureContext&) { return {}; }

std::optional<FigureParts> network(const FigureContext&) { return std::nullopt; }

std::optional<FigureParts> points_and_vectors(const FigureContext&) { return std::nullopt; }

std::optional<FigureParts> complex_roots(FigureBudget&, const FigureContext&, const SweepTarget*) {
    return std::nullopt;
}

std::optional<FigureParts> list_plot(const FigureContext&) { return std::nullopt; }

std::optional<FigureParts> keyed_bars(const FigureContext&, std::size_t) { return std::nullopt; }

// Without the logic readers no text counts as an assignment list or a
// formula, so numbers inside every text stay candidates for sweeping.
bool reads_as_logic(std::string_view) { return false; }

// Matrix cells are not drawn yet: an empty body, which the planner takes as
// no figure.
std::string heat_map(const std::vector<std::vector<double>>&, const std::vector<std::string>&,
                     const std::vector<std::string>&, std::string_view) {
    return {};
}

} // namespace figures
