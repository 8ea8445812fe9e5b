// The network figure: the edges of an "edges" input, or the edges that the
// answer returns, drawn as a graph. Nodes stand on an ellipse or at the
// coordinates that a two-column matrix input gives them; the answer's nodes
// are filled, the nodes named in the other inputs ringed.
#include "olv/figures/figures/network.hpp"

#include "olv/engine/coerce.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace figures {

namespace {

// An "edges" input with more edges than this gives no figure at all, while an answer array is read
// only up to its first 60 items.
constexpr std::size_t max_edges = 60;
constexpr std::size_t max_nodes = 32;
// With more edges than this the lines are drawn without their weight texts.
constexpr std::size_t max_weighted_edges = 30;
constexpr std::size_t max_marking_entries = 64;

// Writes a coordinate for the SVG text with one decimal. The longest finite double has 309 digits
// before the point, so with sign, point and decimal it fits the 400 bytes.
std::string f1(double x) {
    std::array<char, 400> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("nan");
}

// Returns the first entry with this symbol, or null when there is none. The pointer leads into
// infos, so it is good only while that vector lives unchanged.
const InputInfo* info_for(const std::vector<InputInfo>& infos, std::string_view symbol) {
    for (const InputInfo& info : infos)
        if (info.symbol == symbol) return &info;
    return nullptr;
}

bool contains(const std::vector<std::string>& list, std::string_view text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The node text of one item of an answer edge: a string as itself, any
// other value as its compact JSON text.
std::string item_text(const json::Value& item) { return item.is_string() ? item.as_string() : json::write(item); }

// A string, or a whole number in the 64-bit range as its digits.
std::optional<std::string> name_text(const json::Value& value) {
    if (value.is_string()) return value.as_string();
    if (value.is_number())
        if (auto n = value.as_int64()) return std::to_string(*n);
    return std::nullopt;
}

// A node text that reads as a row index: "+" at most once, then digits.
std::optional<std::size_t> row_index(std::string_view text, std::size_t rows) {
    // "+7" and "007" both read as 7. "+" alone is empty after this step, and in "++7" or "-1" the
    // remaining sign fails the digit test below.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently to a small,
        // plausible index. With value 1844674407370955161 a digit 5 still passes and gives the
        // 64-bit maximum; a digit 6 is refused.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    // Rows count from 0: of 5 rows, "4" names the last and "5" is refused.
    if (value >= rows) return std::nullopt;
    return static_cast<std::size_t>(value);
}

} // namespace

// Returns the x range and the y range to show, chosen so that one unit is equally long in both
// directions of the 408 by 234 drawing area. The larger of the two extents sets the scale and both
// ranges are centred on the data.
std::pair<std::pair<double, double>, std::pair<double, double>> equal_scale_box(const std::vector<double>& xs,
                                                                                const std::vector<double>& ys) {
    // Smallest and largest value, skipping NaN entries. Both stay NaN when there is no usable
    // value, which the code below tests for.
    auto extent = [](const std::vector<double>& values) {
        double lo = NAN, hi = NAN;
        for (double v : values) {
            if (std::isnan(v)) continue;
            if (std::isnan(lo) || v < lo) lo = v;
            if (std::isnan(hi) || v > hi) hi = v;
        }
        return std::pair{lo, hi};
    };
    auto [xl, xg] = extent(xs);
    auto [yl, yg] = extent(ys);
    double dx = xg - xl, dy = yg - yl;
    double span = std::isnan(dy) ? dx : std::max(dx, dy);
    // Nothing to show (no value at all) is drawn like a single point.
    if (!(span > 1e-300)) span = 1e-300;
    double cx = std::isnan(xl) ? 0.0 : (xl + xg) / 2;
    double cy = std::isnan(yl) ? 0.0 : (yl + yg) / 2;
    // Half the range is 0.58 of the span, which leaves a margin of 8% of the span at each end of
    // the height. The factor 408 / 234 keeps the scales equal: a span of 10 gives hy = 5.8 and hx
    // = 10.11, about 20.2 drawing units per data unit both ways.
    double hy = 0.58 * span, hx = hy * 408 / 234;
    // Around a centre far from zero a tiny half range is lost in rounding and lo equals hi, which
    // would make the caller divide by zero. A single point at x = 5 gets 4.5 to 5.5 here and so
    // lands in the middle.
    auto widened = [](double lo, double hi) {
        if (!(hi > lo) || !std::isfinite(hi - lo)) {
            double pad = lo == 0 ? 1 : 0.1 * std::fabs(lo);
            lo -= pad;
            hi += pad;
        }
        return std::pair{lo, hi};
    };
    return {widened(cx - hx, cx + hx), widened(cy - hy, cy + hy)};
}

// Each character of separators splits on its own, and pieces that are empty after trimming are
// dropped: "a, b;;c" with ",; " gives a, b and c.
std::vector<std::string> split_names(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    // Runs one step past the last character so that the final piece is closed without a separator
    // after it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && separators.find(text[i]) == std::string_view::npos) continue;
        std::string piece(strings::trim(text.substr(begin, i - begin)));
        if (!piece.empty()) pieces.push_back(std::move(piece));
        begin = i + 1;
    }
    return pieces;
}

std::optional<FigureParts> network(const FigureContext& context) {
    // 1. The edges of an "edges" input; 2. else those of the answer.
    std::vector<coerce::Edge> edges;
    std::string source;
    bool from_input = false;
    for (const auto& [name, value] : context.inputs) {
        const InputInfo* info = info_for(context.infos, name);
        if (!info || info->type != "edges" || !info->spec) continue;
        auto arg = coerce::coerce_input(*info->spec, value);
        if (!arg || !arg->is<coerce::Arg::Edges>()) continue;
        edges = arg->as<coerce::Arg::Edges>().edges;
        source = name;
        // The first "edges" input that can be read ends the search. If its list is empty,
        // from_input stays false and the answer's edges are tried instead.
        from_input = !edges.empty();
        break;
    }
    if (edges.empty()) {
        for (const AnswerValue& v : context.values) {
            // The match is on part of the symbol, and the edges of several matching values are
            // collected into one graph, which must still pass the total limit below.
            if (v.symbol.find("edge") == std::string::npos || !v.value.is_array()) continue;
            const auto& items = v.value.items();
            for (std::size_t i = 0; i < items.size() && i < max_edges; ++i) {
                // One item that is not an array of at least two entries gives up the whole figure
                // instead of drawing part of a graph. Entries after the second are ignored.
                if (!items[i].is_array() || items[i].size() < 2) return std::nullopt;
                edges.push_back(coerce::Edge{item_text(items[i].at(0)), item_text(items[i].at(1)), std::nullopt});
            }
            source = v.symbol;
        }
    }
    if (edges.empty() || edges.size() > max_edges) return std::nullopt;

    // Nodes are kept in order of first appearance: edges (b, a) and (a, c) give b, a, c. The
    // positions, the numbers under the nodes and the drawing loop share this index, so the order
    // must not change after this point.
    std::vector<std::string> nodes;
    for (const coerce::Edge& e : edges)
        for (const std::string* node : {&e.u, &e.v})
            if (!contains(nodes, *node)) nodes.push_back(*node);
    if (nodes.size() > max_nodes) return std::nullopt;
    std::size_t n = nodes.size();

    // 5. Coordinates from a two-column matrix whose rows the node texts
    // number; the last matrix that fits wins.
    std::optional<std::vector<std::pair<double, double>>> given;
    for (const auto& [name, value] : context.inputs) {
        const InputInfo* info = info_for(context.infos, name);
        if (!info || info->type != "matrix" || !info->spec) continue;
        auto arg = coerce::coerce_input(*info->spec, value);
        if (!arg || !arg->is<coerce::Arg::Matrix>()) continue;
        const auto& rows = arg->as<coerce::Arg::Matrix>().rows;
        if (rows.front().size() != 2) continue;
        std::vector<std::pair<double, double>> points;
        for (const std::string& node : nodes) {
            auto index = row_index(node, rows.size());
            // One node text that is not a valid row number leaves points shorter than n, and the
            // matrix is then passed over. Rows that no node refers to do no harm.
            if (!index) break;
            points.emplace_back(rows[*index][0], rows[*index][1]);
        }
        if (points.size() == n) given = std::move(points);
    }

    // 6. Positions.
    std::vector<std::pair<double, double>> at;
    if (given) {
        std::vector<double> xs, ys;
        for (const auto& [x, y] : *given) {
            xs.push_back(x);
            ys.push_back(y);
        }
        // The box maps to x from 96 to 504 and y from 278 up to 44. The y term is subtracted
        // because SVG coordinates grow downwards.
        auto [xr, yr] = equal_scale_box(xs, ys);
        for (const auto& [x, y] : *given)
            at.emplace_back(96 + 408 * (x - xr.first) / (xr.second - xr.first),
                            278 - 234 * (y - yr.first) / (yr.second - yr.first));
    } else {
        // The start angle of minus a quarter turn puts the first node at the top, and the rest
        // follow clockwise. Four nodes stand at (300, 56), (436.25, 165), (300, 274) and (163.75,
        // 165).
        for (std::size_t i = 0; i < n; ++i) {
            double theta =
                2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) - std::numbers::pi / 2;
            at.emplace_back(300 + 136.25 * std::cos(theta), 165 + 109 * std::sin(theta));
        }
    }

    // 7. Nodes that the answer names, and a number per node.
    std::vector<std::string> filled;
    std::optional<std::pair<std::string, std::vector<std::string>>> per_node;
    for (const AnswerValue& v : context.values) {
        if (v.value.is_array()) {
            const auto& items = v.value.items();
            // An empty array must be skipped here, because all_of is true for it and it would
            // count as a list of names.
            if (items.empty() || items.size() > max_marking_entries) continue;
            std::vector<std::optional<std::string>> texts;
            for (const json::Value& item : items) texts.push_back(name_text(item));
            bool all_names =
                std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t && contains(nodes, *t); });
            bool all_numbers = std::all_of(items.begin(), items.end(), [](const json::Value& item) {
                return item.is_number() && std::isfinite(item.as_double());
            });
            // The first array of n finite numbers goes under the nodes by position, unless its
            // entries are themselves node names: 2, 0, 1 over nodes 0, 1, 2 is a reordering, not a
            // set of measurements. Such a list marks nothing either, since only lists shorter than
            // n fill nodes.
            if (!per_node && items.size() == n && all_numbers && !all_names) {
                std::vector<std::string> shown;
                for (const json::Value& item : items) shown.push_back(num::format_significant(item.as_double(), 3));
                per_node = std::pair{v.symbol, std::move(shown)};
            } else if (all_names && items.size() < n) {
                for (const auto& t : texts)
                    if (!contains(filled, *t)) filled.push_back(*t);
            }
            continue;
        }
        // A plain number can match a node name by chance, such as a count of 3 beside a node "3",
        // so a single value fills a node only when its symbol contains one of these words.
        auto text = name_text(v.value);
        if (!text || !contains(nodes, *text)) continue;
        for (std::string_view word : {"best", "most", "node", "nearest", "farthest"})
            if (v.symbol.find(word) != std::string::npos) {
                filled.push_back(*text);
                // Stops at the first word found, so that a symbol such as "best_node" does not add
                // its node twice.
                break;
            }
    }

    // 8. Nodes named in the other inputs.
    std::vector<std::string> ringed;
    for (const auto& [name, value] : context.inputs) {
        if (name == source) continue;
        const InputInfo* info = info_for(context.infos, name);
        if (!info) continue;
        std::string text = json_text(value).value_or("");
        std::vector<std::string> pieces;
        if (info->type == "text" || info->type == "integer" || info->type == "vector")
            pieces = split_names(text, ",; ");
        else if (info->type == "number") pieces = {std::string(strings::trim(text))};
        else continue;
        // An input counts only if each piece is a node name and there are fewer pieces than nodes;
        // a vector with one entry per node is thus not taken for a selection.
        if (pieces.size() >= n ||
            !std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return contains(nodes, p); }))
            continue;
        for (const std::string& piece : pieces)
            if (!contains(ringed, piece)) ringed.push_back(piece);
    }

    // 9. The drawing.
    double r = n <= 16 ? 13 : 9;
    std::string radius = n <= 16 ? "13" : "9";
    // The lookup has no test for a missing node; it relies on nodes having been built from these
    // same edges.
    auto position = [&](const std::string& node) {
        return at[static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin())];
    };
    std::string body;
    title_text(body, context.heading);
    bool weighted = false;
    // SVG paints in document order, so the edges are written before the nodes and the circles
    // cover the line ends.
    for (const coerce::Edge& e : edges) {
        auto [x1, y1] = position(e.u);
        auto [x2, y2] = position(e.v);
        body += "<line class=\"olvp-k\" x1=\"" + f1(x1) + "\" y1=\"" + f1(y1) + "\" x2=\"" + f1(x2) + "\" y2=\"" +
            f1(y2) + "\"/>";
        weighted |= e.weight.has_value();
        // The weight stands slightly right of and above the middle of its line: ends (100, 100)
        // and (200, 160) put it at (154, 126).
        if (edges.size() <= max_weighted_edges && e.weight)
            body += "<text class=\"olvp-vt\" x=\"" + f1((x1 + x2) / 2 + 4) + "\" y=\"" + f1((y1 + y2) / 2 - 4) +
                "\" text-anchor=\"middle\">" + xml_escape(num::format_significant(*e.weight, 4)) + "</text>";
    }
    for (std::size_t i = 0; i < n; ++i) {
        auto [x, y] = at[i];
        // The ring is 5 units wider than the node and is written first, so the node's own circle
        // lies on top of it.
        if (contains(ringed, nodes[i]))
            body += "<circle class=\"olvp-k\" cx=\"" + f1(x) + "\" cy=\"" + f1(y) + "\" r=\"" + f1(r + 5) + "\"/>";
        // The extra 4.5 lowers the text baseline so that the label looks centred in the circle.
        // Only the label is shortened; the caption lists the names in full.
        body += "<circle class=\"" + std::string(contains(filled, nodes[i]) ? "olvp-d" : "olvp-d4") + "\" cx=\"" +
            f1(x) + "\" cy=\"" + f1(y) + "\" r=\"" + radius + "\"/><text class=\"olvp-bt\" x=\"" + f1(x) + "\" y=\"" +
            f1(y + 4.5) + "\" text-anchor=\"middle\">" + xml_escape(truncate_label(nodes[i], 4)) + "</text>";
        if (per_node)
            body += "<text class=\"olvp-vt\" x=\"" + f1(x) + "\" y=\"" + f1(y + r + 15) + "\" text-anchor=\"middle\">" +
                xml_escape(per_node->second[i]) + "</text>";
    }

    // 10. Title and caption.
    std::string title = from_input
        ? "The network of " + source + " (" + std::to_string(n) + " nodes, " + std::to_string(edges.size()) + " edges)"
        : "The computed " + source + " as a graph";
    std::string caption = "The " + std::to_string(edges.size()) + " edges as given" +
        (weighted ? " (weights written on them)" : "") + ", drawn " +
        (given ? "at the given coordinates" : "with the nodes on a circle") + ".";
    if (!filled.empty()) caption += " Filled: nodes named by the answer (" + strings::join(filled, ", ") + ").";
    if (!ringed.empty()) caption += " Ringed: nodes named in the inputs (" + strings::join(ringed, ", ") + ").";
    if (per_node) caption += " Under each node: its " + per_node->first + ".";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

} // namespace figures
