// A matrix drawn as a grid of shaded cells: the class tells the sign, the
// fill opacity the size against the largest entry, small grids carry each
// value, rows and columns are labelled.
#include "olv/figures/figures.hpp"

#include "olv/figures/figures/coords.hpp"
#include "olv/runtime/num.hpp"

#include <algorithm>
#include <cmath>

namespace figures {

using coords::f1;
using coords::f2;
using coords::plain;

std::string heat_map(const std::vector<std::vector<double>>& matrix, const std::vector<std::string>& row_labels,
                     const std::vector<std::string>& column_labels, std::string_view chart_title) {
    // Nothing to shade: the planner takes the empty body as no figure.
    if (matrix.empty() || matrix.front().empty()) return {};
    std::string body;
    title_text(body, chart_title);

    const double rows = static_cast<double>(matrix.size());
    const double columns = static_cast<double>(matrix.front().size());
    const double f = std::min({394.0 / columns, 254.0 / rows, 70.0});
    double g = 0.0;
    for (const auto& row : matrix)
        for (double v : row)
            if (std::isfinite(v)) g = std::max(g, std::fabs(v));
    const double fs = std::clamp(0.32 * f, 8.0, 14.0);
    const double x0 = (394.0 - f * columns) / 2 + 110;
    const bool values_shown = rows * columns <= 144;

    for (std::size_t r = 0; r < matrix.size(); ++r)
        for (std::size_t c = 0; c < matrix[r].size(); ++c) {
            const double v = matrix[r][c];
            const double x = static_cast<double>(c) * f + x0;
            const double y = static_cast<double>(r) * f + 52;
            if (!std::isfinite(v)) {
                body += "<rect class=\"olvp-f\" x=\"" + f1(x) + "\" y=\"" + f1(y) + "\" width=\"" + f1(f) +
                    "\" height=\"" + f1(f) + "\"/>";
                continue;
            }
            // -0.0 is not below zero, so it shades as a positive cell.
            const char* css = v < 0 ? "olvp-hn" : "olvp-hp";
            const double opacity = g > 0 ? std::fabs(v) * 0.78 / g + 0.12 : 0.12;
            body += std::string("<rect class=\"") + css + "\" x=\"" + f1(x) + "\" y=\"" + f1(y) + "\" width=\"" +
                f1(f - 1) + "\" height=\"" + f1(f - 1) + "\" fill-opacity=\"" + f2(opacity) + "\"/>";
            if (values_shown)
                body += "<text class=\"olvp-ht\" x=\"" + f1(x + f / 2) + "\" y=\"" + f1(y + f / 2 + 0.35 * fs) +
                    "\" text-anchor=\"middle\" font-size=\"" + plain(fs) + "\">" +
                    xml_escape(num::format_significant(v, 3)) + "</text>";
        }

    const double ls = std::clamp(0.6 * f, 8.0, 12.0);
    const std::size_t row_step = std::max<std::size_t>((matrix.size() + 15) / 16, 1);
    const std::size_t column_step = std::max<std::size_t>((matrix.front().size() + 15) / 16, 1);
    // Labels follow their own counts, not the cells: a label without a row
    // still stands where that row would be.
    for (std::size_t k = 0; k < row_labels.size(); k += row_step)
        body += "<text class=\"olvp-lt\" x=\"" + f1(x0 - 5) + "\" y=\"" + f1((static_cast<double>(k) + 0.5) * f + 56) +
            "\" text-anchor=\"end\" font-size=\"" + plain(ls) + "\">" + xml_escape(truncate_label(row_labels[k], 10)) +
            "</text>";
    const double fitting = std::floor(f * static_cast<double>(column_step) / 7.5);
    const std::size_t limit = static_cast<std::size_t>(std::clamp(fitting, 2.0, 8.0));
    for (std::size_t k = 0; k < column_labels.size(); k += column_step)
        body += "<text class=\"olvp-lt\" x=\"" + f1((static_cast<double>(k) + 0.5) * f + x0) + "\" y=\"" +
            f1(f * rows + 67) + "\" text-anchor=\"middle\" font-size=\"" + plain(ls) + "\">" +
            xml_escape(keep_end(column_labels[k], limit)) + "</text>";
    return body;
}

} // namespace figures
