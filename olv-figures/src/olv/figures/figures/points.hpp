// The points and vectors figure's pieces: the texts of vector components
// and the unit test that keeps only vectors of one unit.
#pragma once

#include "olv/figures/figures.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace figures {

// A quantity named in a figure: a computed output or an input.
struct QuantityRef {
    std::string name;
    bool output = false;
};

// Each value with 4 significant digits.
std::vector<std::string> component_texts(const std::vector<double>& values);
// Whether the quantity's unit is exactly `unit`: an output's unit as
// answered, an input's the SI unit of its kind; a name found nowhere has
// the empty unit.
bool unit_matches(const FigureContext& context, std::string_view unit, const QuantityRef& quantity);

} // namespace figures
