// The points and vectors figure. A two-column matrix input is drawn as
// points in the plane (coloured by a per-row list, with further matrices as
// squares, two-entry vectors as stars and the line w.x + b = 0); without one,
// the two-entry vectors of the inputs and of the answer are drawn from the
// origin.
#include "olv/figures/figures/points.hpp"

#include "olv/engine/coerce.hpp"
#include "olv/figures/figures/network.hpp"
#include "olv/runtime/num.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace figures {

namespace {

// A matrix input needs 3 to 400 rows to become the point set. The limit of 20 rows holds for the
// other input matrices drawn as squares. Matrices of the answer have no row limit, but drawing
// stops after 40 squares per set.
constexpr std::size_t min_points = 3;
constexpr std::size_t max_points = 400;
constexpr std::size_t max_square_rows = 20;
constexpr std::size_t squares_drawn = 40;
constexpr std::size_t vectors_drawn = 5;
// Indexed by the position of a label modulo 4, so the modulus and the legend test in points_figure
// must change together with the size of this array.
constexpr std::array<std::string_view, 4> dot_classes{"olvp-d", "olvp-d2", "olvp-d3", "olvp-d4"};

// Formats a pixel coordinate with one decimal. The buffer holds even the largest double, which
// needs 309 digits before the point, plus sign, point and decimal. The text does not depend on the
// locale, so the decimal mark stays a point as SVG needs.
std::string f1(double x) {
    std::array<char, 400> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("nan");
}

std::string sig(double x) { return num::format_significant(x, 4); }

// Linear search in which the first match wins. The pointer refers into `infos`, so it holds only
// while that vector lives unchanged.
const InputInfo* info_for(const std::vector<InputInfo>& infos, std::string_view symbol) {
    for (const InputInfo& info : infos)
        if (info.symbol == symbol) return &info;
    return nullptr;
}

// The coerced value of a declared input; nothing without a declaration or
// when the value does not coerce.
std::optional<coerce::Arg> coerced(const FigureContext& context, const std::string& name,
                                   const engine::InputValue& value) {
    const InputInfo* info = info_for(context.infos, name);
    if (!info || !info->spec) return std::nullopt;
    auto arg = coerce::coerce_input(*info->spec, value);
    if (!arg) return std::nullopt;
    return std::move(*arg);
}

using Points = std::vector<std::pair<double, double>>;

// Fills `out` and returns its address, so callers can use the result as a yes or no. On a refusal
// `out` is left as it was. Only the width of the first row is tested: the matrix must have at
// least one row, and its rows must be equally wide.
const Points* two_columns(const coerce::Arg& arg, Points& out) {
    if (!arg.is<coerce::Arg::Matrix>()) return nullptr;
    const auto& rows = arg.as<coerce::Arg::Matrix>().rows;
    if (rows.front().size() != 2) return nullptr;
    out.clear();
    for (const auto& row : rows) out.emplace_back(row[0], row[1]);
    return &out;
}

// A two-entry vector under the symbol it is drawn with. `answer` separates computed vectors from
// inputs, which decides styling, unit lookup and whether vectors_figure has anything to show.
struct VectorRecord {
    std::string name;
    double x = 0.0;
    double y = 0.0;
    bool answer = false;
};

// Maps data to pixels: x runs from 96 to 504, y from 278 up to 44, because SVG's y grows
// downwards. With both ranges -2 to 2, the point (1, 1) lands at 96 + 408 * 3/4 = 402 and 278 -
// 234 * 3/4 = 102.5. Neither range may have zero width, as both formulas divide by it.
struct Frame {
    std::pair<double, double> xr, yr;
    double px(double x) const { return 96 + 408 * (x - xr.first) / (xr.second - xr.first); }
    double py(double y) const { return 278 - 234 * (y - yr.first) / (yr.second - yr.first); }
};

Frame frame_of(const std::vector<double>& xs, const std::vector<double>& ys) {
    auto [xr, yr] = equal_scale_box(xs, ys);
    return Frame{xr, yr};
}

// The pixel ends given here must equal those in Frame::px and Frame::py, or the marks would no
// longer line up with the axes. The clip rectangle in points_figure repeats the same plot area.
void frame_axes(std::string& body, const Frame& f, std::string_view x_title, std::string_view y_title,
                std::string_view heading) {
    axes(body, ChartAxis{f.xr.first, f.xr.second, 96, 504, false}, ChartAxis{f.yr.first, f.yr.second, 278, 44, false},
         x_title, y_title, heading);
}

// Works in a fixed order: choose the colouring, gather squares, line and stars, fit the frame to
// them, then draw. The frame has to come after the gathering because every mark's pixel position
// depends on it. `vectors` holds input vectors only; the one named w supplies the line and the
// others become stars.
std::optional<FigureParts> points_figure(const FigureContext& context, const std::string& source, const Points& points,
                                         const std::vector<VectorRecord>& vectors) {
    std::size_t count = points.size();
    // Colouring: a per-point list of the answer, else a vector input.
    std::optional<std::pair<std::string, std::vector<std::string>>> colouring;
    // The first array of the answer with exactly one entry per row wins, and inputs are tried only
    // when there is none. Numbers and strings may be mixed, but any other kind of entry rules the
    // array out.
    for (const AnswerValue& v : context.values) {
        if (!v.value.is_array() || v.value.size() != count) continue;
        const auto& items = v.value.items();
        if (!std::all_of(items.begin(), items.end(),
                         [](const json::Value& e) { return e.is_number() || e.is_string(); }))
            continue;
        std::vector<std::string> labels;
        for (const json::Value& e : items) {
            // Labels are compared as text later, so numbers that agree to 4 significant digits
            // share a colour: 1.00001 and 1 both count as one group. A number that is not finite
            // is labelled as 0.
            double x = e.is_number() ? e.as_double() : 0.0;
            labels.push_back(e.is_string() ? e.as_string() : sig(std::isfinite(x) ? x : 0.0));
        }
        colouring = std::pair{v.symbol, std::move(labels)};
        break;
    }
    if (!colouring)
        for (const auto& [name, value] : context.inputs) {
            auto arg = coerced(context, name, value);
            if (!arg || !arg->is<coerce::Arg::Vector>() || arg->as<coerce::Arg::Vector>().values.size() != count)
                continue;
            // component_texts rounds as the answer branch does, so numeric labels look alike
            // whichever side they come from.
            colouring = std::pair{name, component_texts(arg->as<coerce::Arg::Vector>().values)};
            break;
        }

    // Squares: two-column matrices of the answer, then of the other inputs.
    std::vector<std::pair<std::string, Points>> squares;
    for (const AnswerValue& v : context.values) {
        auto matrix = matrix_value(v.value);
        if (!matrix || matrix->front().size() != 2) continue;
        Points set;
        for (const auto& row : *matrix) set.emplace_back(row[0], row[1]);
        squares.emplace_back(v.symbol, std::move(set));
    }
    for (const auto& [name, value] : context.inputs) {
        // The source matrix is already drawn as circles, so it must not appear again as squares.
        if (name == source) continue;
        auto arg = coerced(context, name, value);
        Points set;
        // An input matrix of 21 rows or more is left out entirely, not cut down to 20.
        if (!arg || !two_columns(*arg, set) || set.size() > max_square_rows) continue;
        squares.emplace_back(name, std::move(set));
    }

    // The separating line w.x + b = 0.
    std::optional<std::pair<double, double>> w;
    for (const VectorRecord& v : vectors)
        if (v.name == "w") {
            w = std::pair{v.x, v.y};
            break;
        }
    std::optional<double> b;
    for (const auto& [name, value] : context.inputs)
        if (name == "b") {
            // Reads `b` from the text of the raw value and keeps only the number, dropping any
            // unit. If the text cannot be read, `b` stays empty and no line is drawn.
            if (auto text = json_text(value))
                if (auto read = split_number_unit(*text)) b = read->first;
            break;
        }
    bool line = w && b;
    std::vector<const VectorRecord*> stars;
    // w is the normal of the line, not a place in the plane, so it gets no star. The pointers
    // refer into `vectors`, which must not change while `stars` is in use.
    for (const VectorRecord& v : vectors)
        if (v.name != "w") stars.push_back(&v);

    // The frame is fitted to points, squares and stars. The line adds nothing here, since it has
    // no end and is simply drawn across whatever range results.
    std::vector<double> xs, ys;
    for (const auto& [x, y] : points) {
        xs.push_back(x);
        ys.push_back(y);
    }
    for (const auto& [name, set] : squares)
        for (const auto& [x, y] : set) {
            xs.push_back(x);
            ys.push_back(y);
        }
    for (const VectorRecord* s : stars) {
        xs.push_back(s->x);
        ys.push_back(s->y);
    }
    Frame f = frame_of(xs, ys);

    std::string body;
    frame_axes(body, f, "First column", "Second column", context.heading);
    // At the left and right edges the line may lie far above or below the plot, so the marks are
    // drawn in a clipped group. The id must read the same in the definition and in the reference.
    body += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g "
            "clip-path=\"url(#CLIPID)\">";
    if (line) {
        auto [w1, w2] = *w;
        std::optional<std::array<double, 4>> ends;
        // Solves for the second coordinate at both x edges. For w = (1, 2), b = -4 and x from 0 to
        // 6 the ends are (0, 2) and (6, -1). When the second entry of w is practically zero the
        // line is vertical at -b / w1 and spans the y range instead; when both are, `ends` stays
        // empty and nothing is divided by zero.
        if (std::fabs(w2) > 1e-300)
            ends = std::array{f.xr.first, -(w1 * f.xr.first + *b) / w2, f.xr.second, -(w1 * f.xr.second + *b) / w2};
        else if (std::fabs(w1) > 1e-300) ends = std::array{-*b / w1, f.yr.first, -*b / w1, f.yr.second};
        if (ends)
            body += "<line class=\"olvp-c4\" stroke-dasharray=\"6 4\" x1=\"" + f1(f.px((*ends)[0])) + "\" y1=\"" +
                f1(f.py((*ends)[1])) + "\" x2=\"" + f1(f.px((*ends)[2])) + "\" y2=\"" + f1(f.py((*ends)[3])) + "\"/>";
    }
    std::vector<std::string> distinct;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view css = dot_classes[0];
        if (colouring) {
            const std::string& label = colouring->second[i];
            auto at = std::find(distinct.begin(), distinct.end(), label);
            // Colours are given in order of first appearance: labels a, b, a take classes 0, 1, 0,
            // and a fifth distinct label shares class 0 again. insert may reallocate, so `at` has
            // to be taken from its return value.
            if (at == distinct.end()) at = distinct.insert(distinct.end(), label);
            css = dot_classes[static_cast<std::size_t>(at - distinct.begin()) % 4];
        }
        body += "<circle class=\"" + std::string(css) + "\" cx=\"" + f1(f.px(points[i].first)) + "\" cy=\"" +
            f1(f.py(points[i].second)) + "\" r=\"5\"/>";
    }
    for (const auto& [name, set] : squares)
        for (std::size_t i = 0; i < set.size() && i < squares_drawn; ++i)
            body += "<rect class=\"olvp-k\" x=\"" + f1(f.px(set[i].first) - 6) + "\" y=\"" +
                f1(f.py(set[i].second) - 6) + "\" width=\"12\" height=\"12\"/>";
    for (const VectorRecord* s : stars) {
        double px = f.px(s->x), py = f.py(s->y);
        // Five strokes from the top through alternate corners form a five-pointed star around the
        // position.
        body += "<path class=\"olvp-m\" d=\"M" + f1(px) + "," + f1(py - 9) + " L" + f1(px + 8) + "," + f1(py + 6) +
            " L" + f1(px - 8) + "," + f1(py - 3) + " L" + f1(px + 8) + "," + f1(py - 3) + " L" + f1(px - 8) + "," +
            f1(py + 6) + " Z\"/>";
    }
    body += "</g>";
    // With more than four labels the colours repeat, so a legend would be ambiguous, and
    // dot_classes[k] would run past its end. It is added after the group closes so that the
    // clipping does not cut it.
    if (colouring && distinct.size() <= 4) {
        std::vector<LegendEntry> entries;
        for (std::size_t k = 0; k < distinct.size(); ++k)
            entries.push_back(LegendEntry{colouring->first + " " + distinct[k], std::string(dot_classes[k])});
        legend(body, entries);
    }

    std::string title = "The points of " + source + " in the plane";
    std::string caption =
        "The " + std::to_string(count) + " rows of " + source + " as points (first column across, second up)";
    if (colouring) caption += ", coloured by " + colouring->first;
    caption += ".";
    for (const auto& [name, set] : squares)
        caption += " Squares: " + name + " (" + std::to_string(set.size()) + " points).";
    for (const VectorRecord* s : stars) caption += " Star: " + s->name + " = (" + sig(s->x) + ", " + sig(s->y) + ").";
    if (line) caption += " Line: where w.x + b = 0.";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

// Takes its own copy of the input vectors, because it appends the answer's and then removes
// entries. The removals come before the count, so only vectors that can really be drawn together
// decide whether there is a figure.
std::optional<FigureParts> vectors_figure(const FigureContext& context, std::vector<VectorRecord> vectors) {
    for (const AnswerValue& v : context.values) {
        if (!v.value.is_array() || v.value.size() != 2) continue;
        auto numbers = number_list(v.value.items());
        if (!numbers) continue;
        vectors.push_back(VectorRecord{v.symbol, (*numbers)[0], (*numbers)[1], true});
    }
    auto first_answer = std::find_if(vectors.begin(), vectors.end(), [](const VectorRecord& v) { return v.answer; });
    // Vectors on one pair of axes need one unit, and the first answer vector sets it. If that
    // answer is in m, an input in N is dropped. The first answer itself always passes the test.
    if (first_answer != vectors.end()) {
        std::string unit;
        for (const AnswerValue& v : context.values)
            if (v.symbol == first_answer->name) {
                unit = v.unit;
                break;
            }
        std::erase_if(vectors, [&](const VectorRecord& v) { return !unit_matches(context, unit, {v.name, v.answer}); });
    }
    std::vector<std::string> zero;
    // A zero vector has no direction to draw, so its name is only kept for the caption. The
    // predicate records names as a side effect, which works because each element is tested exactly
    // once.
    std::erase_if(vectors, [&](const VectorRecord& v) {
        if (v.x != 0 || v.y != 0) return false;
        zero.push_back(v.name);
        return true;
    });
    // Needs two nonzero vectors, at least one of them from the answer; otherwise there is no
    // figure.
    if (vectors.size() < 2 ||
        std::none_of(vectors.begin(), vectors.end(), [](const VectorRecord& v) { return v.answer; }))
        return std::nullopt;
    if (vectors.size() > vectors_drawn) vectors.resize(vectors_drawn);

    // Starting with the origin keeps it inside the frame, since each line begins there.
    std::vector<double> xs{0.0}, ys{0.0};
    for (const VectorRecord& v : vectors) {
        xs.push_back(v.x);
        ys.push_back(v.y);
    }
    Frame f = frame_of(xs, ys);
    double ox = f.px(0), oy = f.py(0);
    static constexpr std::array<std::string_view, 3> answer_lines{"olvp-c", "olvp-c2", "olvp-c3"};
    static constexpr std::array<std::string_view, 3> answer_dots{"olvp-d", "olvp-d2", "olvp-d3"};

    std::string body;
    frame_axes(body, f, "First entry", "Second entry", context.heading);
    std::vector<std::string> listed;
    // The lines and tips first; each label then takes the first place beside
    // its tip that meets no line, tip or label already placed (right of the
    // tip and above it when that is free), within the plot and the margin
    // right of it, below the heading.
    Clearance clearance;
    clearance.area = LabelBox{96, 26, 520 - edge_margin, 286};
    for (const VectorRecord& v : vectors) {
        const double px = f.px(v.x), py = f.py(v.y);
        clearance.lines.push_back({{ox, oy}, {px, py}});
        clearance.circles.push_back({px, py, 4.5});
    }
    std::string labels;
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const VectorRecord& v = vectors[i];
        double px = f.px(v.x), py = f.py(v.y);
        // The class follows the place in the whole list, not among the answers: after two inputs
        // the first answer has i = 2 and takes the third class. Inputs share one class.
        std::string_view line_class = v.answer ? answer_lines[i % 3] : "olvp-c4";
        std::string_view dot_class = v.answer ? answer_dots[i % 3] : "olvp-d4";
        std::string coordinates = "(" + sig(v.x) + ", " + sig(v.y) + ")";
        std::string label = v.name + " " + coordinates;
        const double width = title_width(label, 13);
        struct Place {
            double x, y;
            bool end; // anchored at its end
        };
        std::vector<Place> places;
        // Beside the tip, or above or below it ending at the image's edge.
        const double at_edge = std::min(px + 7, 520 - edge_margin - width);
        for (double dy : {-7.0, 17.0, -21.0, 31.0, -35.0, 45.0})
            for (const Place& p :
                 {Place{px + 7, py + dy, false}, Place{px - 7, py + dy, true}, Place{at_edge, py + dy, false}})
                places.push_back(p);
        for (double dy : {-12.0, 24.0}) places.push_back({px - width / 2, py + dy, false});
        std::vector<LabelBox> boxes;
        for (const Place& p : places) {
            // Text anchored at its end grows leftwards: at x = 293 with a width of 80 it covers
            // 213 to 293. The y of a place is the text's baseline, so the box reaches 10 above it
            // and 3 below.
            const double left = p.end ? p.x - width : p.x;
            boxes.push_back(LabelBox{left, p.y - 10, left + width, p.y + 3});
        }
        // `boxes` and `places` run in parallel, so one index serves both. The chosen box is
        // recorded at once so that the next labels avoid it.
        const std::size_t at = clearest(boxes, clearance);
        clearance.boxes.push_back(boxes[at]);
        const Place& place = places[at];
        body += "<line class=\"" + std::string(line_class) + "\" x1=\"" + f1(ox) + "\" y1=\"" + f1(oy) + "\" x2=\"" +
            f1(px) + "\" y2=\"" + f1(py) + "\"/><circle class=\"" + std::string(dot_class) + "\" cx=\"" + f1(px) +
            "\" cy=\"" + f1(py) + "\" r=\"4.5\"/>";
        // Collected apart and appended after the loop, so that the text is painted over all lines
        // and tips.
        labels += "<text class=\"olvp-bt\" x=\"" + f1(place.x) + "\"" + (place.end ? " text-anchor=\"end\"" : "") +
            " y=\"" + f1(place.y) + "\">" + xml_escape(label) + "</text>";
        listed.push_back(v.name + " = " + coordinates);
    }
    body += labels;
    std::string caption = "Each vector drawn from the origin: ";
    for (std::size_t i = 0; i < listed.size(); ++i) caption += (i ? ", " : "") + listed[i];
    caption += " (answers drawn bold).";
    if (!zero.empty()) {
        caption += " Zero (not drawn): ";
        for (std::size_t i = 0; i < zero.size(); ++i) caption += (i ? ", " : "") + zero[i];
        caption += ".";
    }
    return FigureParts{"The vectors in the plane", std::move(body), std::move(caption)};
}

} // namespace

std::vector<std::string> component_texts(const std::vector<double>& values) {
    std::vector<std::string> texts;
    for (double v : values) texts.push_back(sig(v));
    return texts;
}

bool unit_matches(const FigureContext& context, std::string_view unit, const QuantityRef& quantity) {
    if (quantity.output) {
        // An output that is not found falls through to the last return, like an unknown input: it
        // matches the empty unit and no other.
        for (const AnswerValue& v : context.values)
            if (v.symbol == quantity.name) return v.unit == unit;
    } else if (const InputInfo* info = info_for(context.infos, quantity.name)) {
        return info->unit == unit;
    }
    return unit.empty();
}

// Sorts the coerced inputs into at most one point set and a list of two-entry vectors, then hands
// over to one of the two figures. Inputs that do not coerce are passed over.
std::optional<FigureParts> points_and_vectors(const FigureContext& context) {
    // A graph input belongs to the network figure.
    for (const auto& [name, value] : context.inputs)
        for (const InputInfo& info : context.infos)
            if (info.symbol == name && info.type == "edges") return std::nullopt;

    std::optional<std::pair<std::string, Points>> point_set;
    std::vector<VectorRecord> vectors;
    for (const auto& [name, value] : context.inputs) {
        auto arg = coerced(context, name, value);
        if (!arg) continue;
        Points set;
        // The first matrix that fits wins. Later ones are not stored here; points_figure goes
        // through the inputs again and may draw them as squares.
        if (!point_set && two_columns(*arg, set) && set.size() >= min_points && set.size() <= max_points) {
            point_set = std::pair{name, std::move(set)};
        } else if (arg->is<coerce::Arg::Vector>() && arg->as<coerce::Arg::Vector>().values.size() == 2) {
            const auto& v = arg->as<coerce::Arg::Vector>().values;
            vectors.push_back(VectorRecord{name, v[0], v[1], false});
        }
    }
    if (point_set) return points_figure(context, point_set->first, point_set->second, vectors);
    return vectors_figure(context, std::move(vectors));
}

} // namespace figures
