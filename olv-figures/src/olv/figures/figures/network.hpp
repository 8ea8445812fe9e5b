// The network figure's pieces: one scale for both axes of a plot box (also
// used by the points and vectors figure) and the node names read from a
// text.
#pragma once

#include "olv/figures/figures.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace figures {

// An x range and a y range that show the values centred in the 408 x 234
// plot box with one scale on both axes; values that are not numbers are
// left out.
std::pair<std::pair<double, double>, std::pair<double, double>> equal_scale_box(const std::vector<double>& xs,
                                                                                const std::vector<double>& ys);
// The pieces of a text cut at any of the separator characters, each trimmed
// of white space; empty pieces are left out.
std::vector<std::string> split_names(std::string_view text, std::string_view separators);

} // namespace figures
