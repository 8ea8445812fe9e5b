// The figure document and the chart pieces every figure shares: ticks,
// axes, series paths, legends, the line chart and the bar chart. All of
// them append SVG text; coordinates are user units of the 520 x 340 view box
// with the plot area from x 96 to 504 and y 44 to 278.
#include "olv/figures/figures.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace figures {

namespace {

// Entry k has the same hue in all four arrays, so a series' line, dots and legend swatch match:
// olvp-c2, olvp-d2 and olvp-b2 all use #18a874. Keep the order in step when changing one of them.
constexpr std::array<std::string_view, 4> line_classes{"olvp-c", "olvp-c2", "olvp-c3", "olvp-c4"};
constexpr std::array<std::string_view, 4> dot_classes{"olvp-d", "olvp-d2", "olvp-d3", "olvp-d4"};
constexpr std::array<std::string_view, 4> bar_classes{"olvp-b", "olvp-b2", "olvp-b3", "olvp-b4"};
constexpr std::array<std::string_view, 4> band_classes{"olvp-s", "olvp-s2", "olvp-s3", "olvp-s4"};

// Order matters here: the shared rule for the second to fourth lines sets a width of 2.4, and the
// later .olvp-c4 rule overrides it with 1.8. Put before the shared rule, it would have no effect.
constexpr std::string_view style_rules =
    ".olvp-g{stroke:#8a879455;stroke-width:1}"
    ".olvp-f{fill:none;stroke:#8a8794}"
    ".olvp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".olvp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
    ".olvp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".olvp-c2,.olvp-c3,.olvp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".olvp-c2{stroke:#18a874}"
    ".olvp-c3{stroke:#7a5cf0}"
    ".olvp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".olvp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".olvp-mt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".olvp-d{fill:#e0306f}"
    ".olvp-d2{fill:#18a874}"
    ".olvp-d3{fill:#7a5cf0}"
    ".olvp-d4{fill:#8a8794}"
    ".olvp-b{fill:#e0306f99}"
    ".olvp-b2{fill:#18a87499}"
    ".olvp-b3{fill:#7a5cf099}"
    ".olvp-b4{fill:#8a879473}"
    ".olvp-s{fill:#e0306f40}"
    ".olvp-s2{fill:#18a87440}"
    ".olvp-s3{fill:#7a5cf040}"
    ".olvp-s4{fill:#8a879440}"
    ".olvp-bt{fill:#7f7c8a;font-size:13px;font-weight:600}"
    ".olvp-lt{fill:#7f7c8a;font-size:13px}"
    ".olvp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".olvp-vt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
    ".olvp-hp{fill:#e0306f}"
    ".olvp-hn{fill:#7a5cf0}"
    ".olvp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}";

// A coordinate with exactly one decimal: 96.0, 1.3.
std::string f1(double x) {
    // std::to_chars ignores the locale, so the decimal mark is a point, as SVG needs. A locale
    // with a decimal comma would otherwise break the path data, where a comma separates x from y.
    std::array<char, 400> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 1);
    if (ec != std::errc()) return "nan";
    return std::string(buffer.data(), ptr);
}

void replace_all(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

int saturating_i32(double x) {
    // Converting a double outside the int range is undefined behaviour, so the ends are tested
    // first. The logarithm of zero, minus infinity, becomes INT_MIN.
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

} // namespace

std::string_view style_sheet() { return style_rules; }

// Wraps the parts of one figure into a complete SVG element and appends it to the list. Parts that
// are absent add nothing, so a builder's empty result can be passed straight in.
void svg_document(std::string_view inputs_note, std::string_view key_text, std::vector<Figure>& list,
                  const std::optional<FigureParts>& parts) {
    if (!parts) return;
    std::string description = parts->caption + std::string(inputs_note);
    // The list holds at most four figures; further ones are dropped. The number comes from the
    // list's size, so figures count 1 to 4 without gaps.
    if (list.size() >= 4) return;
    std::string n = std::to_string(list.size() + 1);
    std::string id = "olvr-" + std::string(key_text) + "-" + n;
    std::string body = parts->body;
    // line_chart writes CLIPID where the clip path's id belongs, as it does not know the figure's
    // number. Ids are shared by a whole HTML page, so two inlined charts with one id would both
    // use the first chart's clip path. The second figure of key abc gets olvr-abc-2-k.
    replace_all(body, "CLIPID", id + "-k");
    std::string svg;
    svg.reserve(style_rules.size() + body.size() + 600);
    svg += "<svg class=\"olvp\" viewBox=\"0 0 520 340\" role=\"img\" aria-labelledby=\"" + id +
        "-t\" aria-describedby=\"" + id +
        "-d\" xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\" "
        "width=\"520\" height=\"340\">";
    svg += "<style>";
    svg += style_rules;
    svg += "</style>";
    // Title and description are plain text and are escaped here. The body is already SVG and goes
    // in as it is, so whoever builds it must escape its labels.
    svg += "<title id=\"" + id + "-t\">" + xml_escape(parts->title) + "</title>";
    svg += "<desc id=\"" + id + "-d\">" + xml_escape(description) + "</desc>";
    svg += body;
    svg += "</svg>";
    // The description is moved last, after the svg text has taken its copy. The caption in the
    // list thus equals the desc element before escaping.
    list.push_back(Figure{std::string(key_text) + "-live-" + n, parts->title, std::move(svg), std::move(description)});
}

json::Value figure_json(const Figure& figure) {
    json::Value object = json::Value::object();
    object.append("slug", figure.slug);
    object.append("title", figure.title);
    object.append("svg", figure.svg);
    object.append("caption", figure.caption);
    return object;
}

std::string fit_heading(std::string_view heading) {
    // The heading face is monospaced, so the room from the plot's left edge to the right margin
    // can be counted in characters.
    constexpr auto room = static_cast<std::size_t>((520 - edge_margin - 96) / heading_char_width);
    if (unicode::length(heading) <= room) return std::string(heading);
    // Cut before a space, so that no number or unit is shown in part: the
    // value texts hold no spaces.
    constexpr std::string_view more = " \xE2\x80\xA6";
    // The space and ellipsis added at the end take two characters. One character more than fits is
    // kept, to see whether a word ends exactly at the limit. With room for 10, "alpha be 12345" is
    // first cut to "alpha be ", whose last space shows that "be" is whole, and the result is
    // "alpha be" with the ellipsis.
    std::string_view head = heading.substr(0, unicode::byte_offset(heading, room - 2 + 1));
    std::size_t space = head.rfind(' ');
    // A first word too long for the room has no space to cut at and is split between characters.
    // byte_offset turns the character count into bytes, so a multi-byte character stays whole.
    head = space == std::string_view::npos ? head.substr(0, unicode::byte_offset(head, room - 2))
                                           : strings::trim_end(head.substr(0, space));
    // Only a leading space was found, which leaves nothing before it; the plain cut is used
    // instead.
    if (head.empty()) head = heading.substr(0, unicode::byte_offset(heading, room - 2));
    return std::string(head) + std::string(more);
}

void title_text(std::string& body, std::string_view title) {
    if (title.empty()) return;
    body += "<text class=\"olvp-mt\" x=\"96\" y=\"20\">" + xml_escape(fit_heading(title)) + "</text>";
}

double axis_position(const ChartAxis& axis, double v) {
    // The pixel range may run either way: 5 on an axis from 0 to 10 with pixels 278 to 44 lands at
    // 161. Values outside the axis are carried on past its ends, not clamped, so callers clip or
    // skip them. The ends must differ, and a logarithmic axis needs positive ends and a positive
    // value.
    double t = axis.logarithmic ? (std::log10(v) - std::log10(axis.lo)) / (std::log10(axis.hi) - std::log10(axis.lo))
                                : (v - axis.lo) / (axis.hi - axis.lo);
    return t * (axis.hi_px - axis.lo_px) + axis.lo_px;
}

std::vector<double> axis_ticks(const ChartAxis& axis) {
    std::vector<double> ticks;
    if (axis.logarithmic) {
        // Ticks are the whole powers of ten inside the range: 0.5 to 2000 gives 1, 10, 100 and
        // 1000.
        int m = saturating_i32(std::ceil(std::log10(axis.lo)));
        int e = saturating_i32(std::floor(std::log10(axis.hi)));
        if (e < m) {
            // No power of ten lies in the range, so the geometric middle stands alone: 2 to 8
            // gives 4, halfway along the logarithmic axis.
            ticks.push_back(std::sqrt(axis.hi / axis.lo) * axis.lo);
            return ticks;
        }
        long long n = std::max<long long>(static_cast<long long>(e) - m + 1, 1);
        // Rounds n / 6 up, which leaves at most six ticks. Thirteen powers are taken in steps of
        // 3, giving five. The arithmetic is in long long because the difference of two saturated
        // ints would overflow an int.
        long long k = std::max<long long>((n + 5) / 6, 1);
        for (long long j = m; j <= e; j += k) ticks.push_back(std::pow(10.0, static_cast<double>(j)));
        return ticks;
    }
    double span = axis.hi - axis.lo;
    if (!(std::isfinite(span) && span > 0)) {
        ticks.push_back(axis.lo);
        return ticks;
    }
    // A fifth of the span is rounded to 1, 2, 5 or 10 times a power of ten. For 3 to 45 the raw
    // step is 8.4, the power 1 and the factor 10, so the ticks are 10, 20, 30 and 40.
    double raw = span / 5;
    double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double r = raw / mag;
    double factor = r < 1.5 ? 1 : r < 3 ? 2 : r < 7 ? 5 : 10;
    double step = mag * factor;
    double t = std::ceil(axis.lo / step) * step;
    // The small allowance keeps a last tick that repeated adding has pushed just past the end, and
    // turns a tick next to zero, or a negative zero, into plain 0.
    double eps = step * 1e-9;
    double limit = axis.hi + eps;
    // The cap on the count also ends the loop when the step is too small against t to change it.
    while (t <= limit && ticks.size() < 12) {
        ticks.push_back(std::fabs(t) < eps ? 0.0 : t);
        t = t + step;
    }
    return ticks;
}

// The label comes back escaped already, unlike the plain text that tick_text expects and escapes
// itself.
std::string tick_label(double t) { return xml_escape(num::format_significant(t, 4)); }

namespace {

double tick_text_width(std::string_view text) { return static_cast<double>(unicode::length(text)) * tick_char_width; }

// Where a label of this width, wanted centred at x, is placed so that it
// lies wholly inside the image; a label wider than the image starts at its
// left edge.
PlacedLabel inside_image(std::size_t index, std::string text, double x, double width) {
    // At an edge the anchor changes together with x, so that the label's end, not its middle,
    // stands on the margin.
    if (x + width / 2 > 520 - edge_margin && width <= 520 - 2 * edge_margin)
        return {index, std::move(text), 520 - edge_margin, "end"};
    if (x - width / 2 < edge_margin) return {index, std::move(text), edge_margin, "start"};
    return {index, std::move(text), x, "middle"};
}

// Undoes the anchor: place_tick_labels compares labels by their left and right ends, whichever
// point x stands for.
double left_of(const PlacedLabel& label, double width) {
    return label.anchor == "start" ? label.x : label.anchor == "end" ? label.x - width : label.x - width / 2;
}

std::string tick_text(std::string_view text, std::string_view x, std::string_view y, std::string_view anchor) {
    return "<text class=\"olvp-t\" x=\"" + std::string(x) + "\" y=\"" + std::string(y) + "\" text-anchor=\"" +
        std::string(anchor) + "\">" + xml_escape(text) + "</text>";
}

// The label placed for tick i, if any; `next` walks the placed labels,
// which come in the order of their ticks.
void placed_label(std::string& body, std::size_t i, const std::vector<PlacedLabel>& labels, std::size_t& next) {
    // Callers start `next` at 0 and pass i in ascending order. A tick whose label was dropped
    // matches no index and leaves `next` where it is.
    if (next >= labels.size() || labels[next].index != i) return;
    const PlacedLabel& label = labels[next++];
    body += tick_text(label.text, f1(label.x), "298", label.anchor);
}

} // namespace

std::vector<PlacedLabel> place_tick_labels(const std::vector<std::pair<double, std::string>>& centres,
                                           std::size_t min_stride, long long phase) {
    // Tries wider and wider strides until neighbouring labels stand at least one character apart.
    // This must end, since a stride of n or more leaves a single label.
    std::size_t n = centres.size();
    std::vector<PlacedLabel> placed;
    for (std::size_t stride = std::max<std::size_t>(min_stride, 1);; ++stride) {
        long long k = static_cast<long long>(stride);
        // The first index i with (phase + i) a multiple of the stride.
        auto first = static_cast<std::size_t>(((-phase) % k + k) % k);
        if (first >= n) first = 0;
        placed.clear();
        bool clear = true;
        // Minus infinity lets the first label pass the gap test wherever it stands.
        double right = -INFINITY;
        for (std::size_t i = first; i < n; i += stride) {
            const auto& [x, text] = centres[i];
            double width = tick_text_width(text);
            PlacedLabel label = inside_image(i, text, x, width);
            double left = left_of(label, width);
            if (left < right + tick_char_width) clear = false;
            right = left + width;
            placed.push_back(std::move(label));
        }
        // One label alone always stands clear.
        if (clear || placed.size() <= 1) return placed;
    }
}

// Draws the frame all charts share: grid lines, tick labels, the plot's border, axis titles and
// the heading. An absent axis gets no lines or labels; bar_chart passes no x axis and places
// category names itself. Text is appended in drawing order, so whatever the body already holds
// lies beneath.
void axes(std::string& body, const std::optional<ChartAxis>& x_axis, const std::optional<ChartAxis>& y_axis,
          std::string_view x_title, std::string_view y_title, std::string_view chart_title) {
    if (x_axis) {
        std::vector<double> ticks = axis_ticks(*x_axis);
        std::vector<std::pair<double, std::string>> centres;
        for (double t : ticks) centres.emplace_back(axis_position(*x_axis, t), num::format_significant(t, 4));
        // Counted from zero, so the labels left standing are round multiples
        // of the wider step.
        long long phase = 0;
        if (!x_axis->logarithmic && ticks.size() >= 2) {
            // The first tick as a multiple of the step: ticks from 30 in steps of 10 give 3. The
            // bound keeps the conversion to an integer within range.
            double index = std::round(ticks[0] / (ticks[1] - ticks[0]));
            if (std::isfinite(index) && std::fabs(index) < 1e15) phase = static_cast<long long>(index);
        }
        std::vector<PlacedLabel> labels = place_tick_labels(centres, 1, phase);
        std::size_t next = 0;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            std::string x = f1(centres[i].first);
            // Every tick keeps its grid line, even where its label was left out for lack of room.
            body += "<line class=\"olvp-g\" x1=\"" + x + "\" y1=\"44\" x2=\"" + x + "\" y2=\"278\"/>";
            placed_label(body, i, labels, next);
        }
    }
    if (y_axis)
        for (double t : axis_ticks(*y_axis)) {
            double y = axis_position(*y_axis, t);
            std::string text = num::format_significant(t, 4);
            // Right-aligned beside the plot, unless that would cut it at the
            // image's left edge.
            bool fits = tick_text_width(text) <= 90 - edge_margin;
            // A fitting label ends at x 90, six units before the plot; the 5 added to y lowers the
            // baseline so that the digits sit about level with the line.
            body += "<line class=\"olvp-g\" x1=\"96\" y1=\"" + f1(y) + "\" x2=\"504\" y2=\"" + f1(y) + "\"/>" +
                (fits ? tick_text(text, "90", f1(y + 5), "end") : tick_text(text, f1(edge_margin), f1(y + 5), "start"));
        }
    body += "<rect class=\"olvp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
    // Titles are centred where the plot is. A title too long for the room
    // around that centre moves towards the image's middle, as far as it
    // must and the image allows, and only a title longer than the image's
    // side is shortened.
    auto centre_for = [](std::string_view title, double centre, double length) {
        // Taking length / 2 into both bounds keeps the lower one from passing the upper, which
        // std::clamp requires, even when the title fills the whole side.
        const double half = title_width(title) / 2;
        return std::clamp(centre, std::min(edge_margin + half, length / 2),
                          std::max(length - edge_margin - half, length / 2));
    };
    if (!x_title.empty()) {
        const std::string fitted = fit_title(x_title, 520 - 2 * edge_margin);
        body += "<text class=\"olvp-l\" x=\"" + f1(centre_for(fitted, 300, 520)) +
            "\" y=\"326\" text-anchor=\"middle\">" + xml_escape(fitted) + "</text>";
    }
    if (!y_title.empty()) {
        const std::string fitted = fit_title(y_title, 340 - 2 * edge_margin);
        // The text is moved first and turned about its own centre, so its length runs along the
        // image's height. That is why it is fitted to 340 and centred on 161, the middle of 44 to
        // 278.
        body += "<text class=\"olvp-l\" transform=\"translate(16," + f1(centre_for(fitted, 161, 340)) +
            ") rotate(-90)\" text-anchor=\"middle\">" + xml_escape(fitted) + "</text>";
    }
    title_text(body, chart_title);
}

namespace {

// The pieces of a series' path: a gap, an undrawable point or a jump across
// a pole starts a new piece.
std::vector<std::vector<std::pair<double, double>>> drawn_pieces(
    const std::vector<std::optional<std::pair<double, double>>>& points, const ChartAxis& x_axis,
    const ChartAxis& y_axis) {
    std::vector<std::vector<std::pair<double, double>>> pieces;
    bool broken = true;
    double last_y = 0.0, last_py = 0.0;
    for (const auto& point : points) {
        if (!point) {
            broken = true;
            continue;
        }
        auto [x, y] = *point;
        // These values have no logarithm to place them by. Ending the piece here keeps the line
        // from being drawn straight across the missing point.
        if ((x_axis.logarithmic && x <= 0) || (y_axis.logarithmic && y <= 0)) {
            broken = true;
            continue;
        }
        const double px = axis_position(x_axis, x), py = axis_position(y_axis, y);
        if (!std::isfinite(px) || !std::isfinite(py)) {
            broken = true;
            continue;
        }
        // A jump counts as a pole when the sign changes and the step exceeds 140.4 units, 60 % of
        // the plot's 234. On an axis from -100 to 100, going from 90 to -90 spans 210.6 units and
        // starts a new piece, while 10 to -10 spans 23.4 and stays joined.
        if (broken || pieces.empty() || (last_y * y < 0 && std::fabs(py - last_py) > 140.4)) pieces.emplace_back();
        pieces.back().emplace_back(px, py);
        broken = false;
        last_y = y;
        last_py = py;
    }
    return pieces;
}

} // namespace

std::string series_path(const std::vector<std::optional<std::pair<double, double>>>& points, const ChartAxis& x_axis,
                        const ChartAxis& y_axis) {
    // Each piece opens with a move and goes on with lines, as in "M96.0,278.0 L504.0,44.0". With
    // nothing to draw the text is empty, and line_chart then leaves the path element out.
    std::string d;
    for (const auto& piece : drawn_pieces(points, x_axis, y_axis))
        for (std::size_t i = 0; i < piece.size(); ++i)
            d += (i == 0 ? "M" : "L") + f1(piece[i].first) + "," + f1(piece[i].second) + " ";
    return std::string(strings::trim_end(d));
}

std::size_t Clearance::hits(const LabelBox& box) const {
    // Outside the room a label has is worse than any crossing inside it.
    if (box.x0 < area.x0 || box.x1 > area.x1 || box.y0 < area.y0 || box.y1 > area.y1) return 1000;
    // Crossings with circles, line segments and other boxes add up without weights, and `clearest`
    // compares the sums. The test i + 1 < size also copes with empty and one-point lines, which
    // have no segment.
    std::size_t n = 0;
    for (const auto& [cx, cy, r] : circles) n += box.crosses_circle(cx, cy, r);
    for (const auto& line : lines)
        for (std::size_t i = 0; i + 1 < line.size(); ++i) n += box.crosses_segment(line[i], line[i + 1]);
    for (const LabelBox& other : boxes) n += box.meets(other);
    return n;
}

std::size_t clearest(const std::vector<LabelBox>& candidates, const Clearance& clearance) {
    // Candidates must come in order of preference: the first without a hit wins at once, and the
    // strict comparison gives a tie to the earlier one. An empty list would return 0, which is no
    // valid index, so callers pass at least one.
    std::size_t best = 0, fewest = SIZE_MAX;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::size_t n = clearance.hits(candidates[i]);
        if (n == 0) return i;
        if (n < fewest) {
            fewest = n;
            best = i;
        }
    }
    return best;
}

void legend(std::string& body, const std::vector<LegendEntry>& entries) {
    // The last four entries with a label, measured in the label face: each
    // is a swatch, a gap and its label, with a clear space before the next
    // swatch. The row ends at the plot's right edge and may start as far
    // left as the y-axis title allows; labels too long for that give way,
    // the longest first, so that no label runs into the next swatch.
    constexpr double swatch = 16.0; // the 12-unit swatch and the gap after it
    constexpr double spacing = 12.0;
    constexpr double right_edge = 504.0;
    constexpr double left_edge = 26.0;
    struct Shown {
        const LegendEntry* entry;
        std::string label;
        double width;
    };
    std::vector<Shown> shown;
    // Walks backwards to find the last four and turns them round afterwards to restore the order
    // of the series. An entry without a label takes up no place.
    for (auto it = entries.rbegin(); it != entries.rend() && shown.size() < 4; ++it) {
        if (it->label.empty()) continue;
        std::string label = shorten_words(it->label, 22);
        shown.push_back({&*it, label, label_width(label)});
    }
    std::reverse(shown.begin(), shown.end());
    // The spacing counts only between entries, one fewer than there are labels.
    auto total = [&] {
        double sum = shown.empty() ? 0.0 : spacing * static_cast<double>(shown.size() - 1);
        for (const Shown& s : shown) sum += swatch + s.width;
        return sum;
    };
    // The row has 478 units. Four labels of 150, 100, 90 and 120 need 460, plus 64 for swatches
    // and 36 for spacing, which is 560; the 150 label is then asked to give up all 82. If it
    // cannot, the next pass turns to whichever label is longest by then. Each pass must narrow a
    // label or break, so the loop ends.
    for (double excess = total() - (right_edge - left_edge); excess > 0.0;
         excess = total() - (right_edge - left_edge)) {
        auto longest = std::max_element(shown.begin(), shown.end(),
                                        [](const Shown& a, const Shown& b) { return a.width < b.width; });
        const double room = std::max(longest->width - excess, 0.0);
        std::string cut = fit_width(longest->label, room, &label_width, 13.0);
        const double width = label_width(cut);
        // A label down to its ellipsis cannot give more; the row then starts
        // where it must.
        if (width >= longest->width) break;
        longest->label = std::move(cut);
        longest->width = width;
    }
    double x = right_edge - total();
    for (const Shown& s : shown) {
        body += "<rect class=\"" + s.entry->css_class + "\" x=\"" + f1(x) +
            "\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"olvp-lt\" x=\"" + f1(x + swatch) + "\" y=\"37\">" +
            xml_escape(s.label) + "</text>";
        x += swatch + s.width + spacing;
    }
}

// Works out both ranges first, then draws in layers: category bands, axes, clipped curves with
// dots, the legends and last the marker. The curves' pieces are gathered as obstacles before the
// band legend is placed, and the legend's box joins them before the marker label is placed. The
// body still contains CLIPID, which svg_document fills in.
std::string line_chart(const std::vector<LineSeries>& series, const std::vector<BandSample>& bands, double x_lo,
                       double x_hi, std::string_view x_title, std::string_view y_title,
                       const std::optional<std::pair<double, double>>& marker, std::string_view marker_label,
                       std::string_view chart_title, bool discrete, bool log_requested) {
    std::vector<double> ys;
    for (const LineSeries& s : series)
        for (const auto& p : s.points)
            if (p) ys.push_back(p->second);
    // The marker takes part in the vertical range, so the user's own point is in view even when no
    // curve reaches it.
    if (marker) ys.push_back(marker->second);

    // The horizontal axis.
    bool log_x = log_requested && x_lo > 0 && x_hi > x_lo;
    // Decided before the range is changed, as x_lo and x_hi no longer agree once a single value
    // has been widened. A lone 5 becomes 4.5 to 5.5 and then 4.44 to 5.56.
    bool widen = x_lo == x_hi || discrete;
    if (log_x) {
        if (widen) {
            // Dividing and multiplying by one factor adds the same distance at both ends of a
            // logarithmic axis and keeps the lower end positive.
            x_lo /= 1.3;
            x_hi *= 1.3;
        }
    } else {
        if (!(x_lo < x_hi) || !std::isfinite(x_hi - x_lo)) {
            double p = x_lo == 0 ? 1 : std::fabs(x_lo) * 0.1;
            x_lo -= p;
            x_hi += p;
        }
        if (widen) {
            double m = (x_hi - x_lo) * 0.06;
            x_lo -= m;
            x_hi += m;
        }
    }
    ChartAxis x_axis{x_lo, x_hi, 96, 504, log_x};

    // The vertical axis.
    std::optional<ChartAxis> y_axis;
    if (!ys.empty()) {
        double ymin = INFINITY, ymax = -INFINITY;
        for (double y : ys)
            if (!std::isnan(y)) {
                ymin = std::min(ymin, y);
                ymax = std::max(ymax, y);
            }
        // Positive values spread over more than a factor of 1000 get a logarithmic axis: 0.1 to
        // 500 is drawn from about 0.077 to 650.
        if (ymin > 0 && ymax / ymin > 1000) {
            y_axis = ChartAxis{ymin / 1.3, (ymin < ymax ? ymax : 10 * ymin) * 1.3, 278, 44, true};
        } else {
            // Keeps a few extreme values, such as those next to a pole, from flattening the rest.
            // If the whole range exceeds eight times the distance between the tenth and ninetieth
            // percentiles, it is cut to one such distance beyond each. With those at 1 and 3 and a
            // range of 100, the axis covers at most -1 to 5 before padding.
            if (ys.size() >= 10) {
                std::vector<double> sorted = ys;
                std::sort(sorted.begin(), sorted.end(), [](double a, double b) {
                    // Not-a-number sorts last so that the order is strict.
                    if (std::isnan(a)) return false;
                    if (std::isnan(b)) return true;
                    return a < b;
                });
                std::size_t c = sorted.size();
                double q1 = sorted[c / 10];
                double q9 = sorted[9 * c / 10];
                if (q9 > q1 && ymax - ymin > 8 * (q9 - q1)) {
                    double w = q9 - q1;
                    ymin = std::max(ymin, q1 - w);
                    ymax = std::min(ymax, q9 + w);
                    // The cut may have left the marker outside, so the range is stretched to take
                    // it in again.
                    if (marker && !std::isnan(marker->second)) {
                        ymin = std::min(ymin, marker->second);
                        ymax = std::max(ymax, marker->second);
                    }
                }
            }
            // A flat curve has no height to scale by: a constant 0 is drawn on -1 to 1, and a
            // constant 50 on 45 to 55, before padding.
            if (!(ymin < ymax) || !std::isfinite(ymax - ymin)) {
                double p = ymin == 0 ? 1 : std::fabs(ymin) * 0.1;
                ymin -= p;
                ymax += p;
            }
            double m = (ymax - ymin) * 0.06;
            y_axis = ChartAxis{ymin - m, ymax + m, 278, 44, false};
        }
    }

    std::string body;
    std::vector<std::string> band_labels; // the first four, for the band legend
    // Bands of the category that holds along x.
    if (!bands.empty()) {
        std::vector<std::string> labels;
        // A label keeps the index of its first appearance, so a category that returns further
        // along x gets the same colour again.
        auto label_index = [&](const std::string& label) {
            auto it = std::find(labels.begin(), labels.end(), label);
            if (it != labels.end()) return static_cast<std::size_t>(it - labels.begin());
            labels.push_back(label);
            return labels.size() - 1;
        };
        std::size_t n = bands.size();
        std::size_t i = 0;
        while (i < n) {
            if (!bands[i].label) {
                ++i;
                continue;
            }
            // Neighbouring samples with the same label are merged into one rectangle; samples
            // without a label were skipped above and leave a gap.
            std::size_t j = i;
            while (j + 1 < n && bands[j + 1].label && *bands[j + 1].label == *bands[i].label) ++j;
            std::size_t index = label_index(*bands[i].label);
            // A change of category is put midway between the two samples around it, while the
            // first and last bands end at their own sample. For A, A, B, B at 0, 1, 2 and 3, A
            // covers 0 to 1.5 and B 1.5 to 3.
            double left = i == 0 ? bands[0].x : (bands[i - 1].x + bands[i].x) * 0.5;
            double right = j + 1 < n ? (bands[j].x + bands[j + 1].x) * 0.5 : bands[j].x;
            double px0 = std::max(axis_position(x_axis, left), 96.0);
            double px1 = std::min(axis_position(x_axis, right), 504.0);
            if (px1 > px0)
                body += "<rect class=\"" + std::string(band_classes[index % 4]) + "\" x=\"" + f1(px0) +
                    "\" y=\"44\" width=\"" + f1(px1 - px0) + "\" height=\"234\"/>";
            i = j + 1;
        }
        band_labels.assign(labels.begin(), labels.begin() + std::min<std::size_t>(labels.size(), 4));
    }

    axes(body, x_axis, y_axis, x_title, y_title, chart_title);
    // The band legend, a swatch and a label a row, in the plot's corner
    // where no curve runs across it (the lower left when all are free).
    auto band_legend = [&](const Clearance& clearance) {
        const std::size_t m = band_labels.size();
        // Without labels nothing is drawn, and the box returned lies at the image's origin, away
        // from the plot where the marker label is placed.
        if (m == 0) return LabelBox{0, 0, 0, 0};
        double width = 0;
        for (const std::string& label : band_labels) width = std::max(width, label_width(truncate_label(label, 40)));
        // The distance from the first baseline to the last, so four rows take 48 units and a lower
        // corner starts at 222 to end at 270.
        const double height = 16.0 * static_cast<double>(m - 1);
        // The block's first baseline and left edge, in each corner.
        const std::pair<double, double> corners[] = {{270.0 - height, 104.0},
                                                     {58.0, 104.0},
                                                     {270.0 - height, 496.0 - 16.0 - width},
                                                     {58.0, 496.0 - 16.0 - width}};
        std::vector<LabelBox> places;
        for (const auto& [top, left] : corners)
            places.push_back(LabelBox{left - 2, top - 11, left + 18 + width, top + height + 3});
        const std::size_t at = clearest(places, clearance);
        const auto [top, left] = corners[at];
        for (std::size_t k = 0; k < m; ++k) {
            const double y = top + 16.0 * static_cast<double>(k);
            body += "<rect class=\"" + std::string(band_classes[k % 4]) + "\" x=\"" + f1(left) + "\" y=\"" + f1(y - 9) +
                "\" width=\"12\" height=\"10\"/><text class=\"olvp-lt\" x=\"" + f1(left + 16) + "\" y=\"" + f1(y) +
                "\">" + xml_escape(truncate_label(band_labels[k], 40)) + "</text>";
        }
        return places[at];
    };
    // No series has a point and there is no marker, since a marker would have added a value. Only
    // the bands, the axes and the band legend are left to show.
    if (!y_axis) {
        band_legend(Clearance{});
        return body;
    }

    // series_path does not hold points inside the plot, and the vertical range may have been cut
    // on purpose, so the clip path keeps the curves from running over labels and titles.
    body +=
        "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#CLIPID)\">";
    for (std::size_t k = 0; k < series.size(); ++k) {
        const LineSeries& s = series[k];
        std::string d = series_path(s.points, x_axis, *y_axis);
        if (!d.empty()) body += "<path class=\"" + std::string(line_classes[k % 4]) + "\" d=\"" + d + "\"/>";
        // A sparse series gets dots, since a point between two gaps has no line to show it. At
        // most 64 are drawn for each series.
        std::size_t present = 0;
        for (const auto& p : s.points) present += p.has_value();
        if (discrete || present <= 12) {
            std::size_t taken = 0;
            for (const auto& p : s.points) {
                if (!p) continue;
                if (taken++ >= 64) break;
                if (y_axis->logarithmic && p->second <= 0) continue;
                body += "<circle class=\"" + std::string(dot_classes[k % 4]) + "\" cx=\"" +
                    f1(axis_position(x_axis, p->first)) + "\" cy=\"" + f1(axis_position(*y_axis, p->second)) +
                    "\" r=\"3\"/>";
            }
        }
    }
    body += "</g>";

    // What labels in the plot keep clear of: the curves and their dots.
    Clearance clearance;
    // The test for dots must match the one used in drawing, or labels would avoid dots that are
    // not there or cover some that are. A piece is moved away only after its dots have been read
    // from it.
    for (const LineSeries& s : series) {
        std::size_t present = 0;
        for (const auto& p : s.points) present += p.has_value();
        for (auto& piece : drawn_pieces(s.points, x_axis, *y_axis)) {
            if (discrete || present <= 12)
                for (const auto& [dx, dy] : piece) clearance.circles.push_back({dx, dy, 3});
            clearance.lines.push_back(std::move(piece));
        }
    }
    clearance.boxes.push_back(band_legend(clearance));

    // A single series needs no legend. The swatches use the bar classes, which have the hues of
    // the lines.
    if (series.size() >= 2) {
        std::vector<LegendEntry> entries;
        for (std::size_t k = 0; k < series.size(); ++k)
            entries.push_back(LegendEntry{series[k].name, std::string(bar_classes[k % 4])});
        legend(body, entries);
    }

    if (marker && (!y_axis->logarithmic || marker->second > 0)) {
        double mx = axis_position(x_axis, marker->first);
        double my = axis_position(*y_axis, marker->second);
        std::string label = truncate_label(marker_label, 40);
        // The first choice is to the right of the point, then to the left, then centred in the
        // plot. With the point at 480 and a label of 100, the right side would reach 590, so the
        // label ends at 470.
        double w = static_cast<double>(unicode::length(label)) * heading_char_width;
        std::string anchor;
        double tx;
        if (mx + 10 + w <= 504) {
            anchor = "start";
            tx = mx + 10;
        } else if (mx - 10 - w >= 96) {
            anchor = "end";
            tx = mx - 10;
        } else {
            anchor = "middle";
            tx = std::clamp(300.0, 96 + w / 2, std::max(96 + w / 2, 504 - w / 2));
        }
        // Near the top the label goes below the point, as it would otherwise reach above the plot:
        // a point at 50 puts the baseline at 72.
        double ty = my < 74 ? my + 22 : my - 10;
        // That place may put the label across a curve, a marker or the band
        // legend. Then the first of the places around the point, and failing
        // those of the places across the plot, nearest first, where it meets
        // nothing is taken; with none free, the one that meets least.
        // The box is a little larger than the text, so that a curve passes
        // at a visible distance.
        auto box_of = [&](double x, std::string_view a, double y) {
            const double left = a == "start" ? x : a == "end" ? x - w : x - w / 2;
            return LabelBox{left - 2.0, y - 13.0, left + w + 2.0, y + 3.0};
        };
        struct Place {
            double x;
            std::string_view anchor;
            double y;
        };
        std::vector<Place> places{{tx, anchor, ty},          {mx + 10, "start", my - 10},
                                  {mx - 10, "end", my - 10}, {mx + 10, "start", my + 22},
                                  {mx - 10, "end", my + 22}, {mx, "middle", my - 14},
                                  {mx, "middle", my + 26},   {mx + 10, "start", my - 30},
                                  {mx - 10, "end", my - 30}, {mx + 10, "start", my + 42},
                                  {mx - 10, "end", my + 42}};
        std::vector<Place> across;
        // Gives 14 rows, from 60 to 268, with three places each. The stable sort orders rows by
        // distance from the point and keeps right, left, middle within a row.
        for (double y = 60; y <= 274; y += 16)
            for (const Place& p : {Place{500, "end", y}, Place{100, "start", y}, Place{300, "middle", y}})
                across.push_back(p);
        std::stable_sort(across.begin(), across.end(),
                         [&](const Place& a, const Place& b) { return std::fabs(a.y - my) < std::fabs(b.y - my); });
        places.insert(places.end(), across.begin(), across.end());
        std::vector<LabelBox> boxes;
        for (const Place& place : places) boxes.push_back(box_of(place.x, place.anchor, place.y));
        // A copy, to which the marker's own dot is added so that the label does not cover the
        // point it names.
        Clearance marker_clearance = clearance;
        marker_clearance.area = LabelBox{94, 42, 506, 280}; // the plot, with the boxes' margin
        marker_clearance.circles.push_back({mx, my, 6});
        const Place& chosen = places[clearest(boxes, marker_clearance)];
        tx = chosen.x;
        anchor = std::string(chosen.anchor);
        ty = chosen.y;
        // Drawn outside the clipped group, so a marker on the plot's edge still shows its whole
        // circle.
        body += "<circle class=\"olvp-m\" cx=\"" + f1(mx) + "\" cy=\"" + f1(my) +
            "\" r=\"6\"/><text class=\"olvp-mt\" x=\"" + f1(tx) + "\" y=\"" + f1(ty) + "\" text-anchor=\"" + anchor +
            "\">" + xml_escape(label) + "</text>";
    }
    return body;
}

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<Series>& series,
                      const std::vector<std::size_t>& highlights, std::string_view x_title, std::string_view y_title,
                      std::string_view chart_title) {
    // An empty result means there is nothing to chart, and side_by_side gives up its figure on it.
    // Values that are present but not finite pass this test; if there are no others, the axes are
    // drawn without bars.
    std::vector<double> present;
    for (const Series& s : series)
        for (const auto& v : s.values)
            if (v) present.push_back(*v);
    if (categories.empty() || present.empty()) return {};
    // Only finite values set the scale; a not-a-number or infinite value
    // draws no bar, since it has no place on the axis.
    double max = -INFINITY, min = INFINITY;
    for (double v : present)
        if (std::isfinite(v)) {
            max = std::max(max, v);
            min = std::min(min, v);
        }
    // Bars turn logarithmic only beyond a factor of 10000, as the axis then has no zero for them
    // to stand on.
    bool logarithmic = min > 0 && max / min > 10000;
    double low, high;
    if (logarithmic) {
        low = min / 1.3;
        high = max * 1.3;
    } else {
        // Zero is taken into the range so that bar lengths are in proportion to their values: 5
        // and 20 give an axis from -1.2 to 21.2.
        double lo = std::min(min, 0.0);
        double hi = std::max(max, 0.0);
        if (!(hi > lo) || hi - lo == INFINITY) {
            double u = lo == 0 ? 1 : 0.1 * std::fabs(lo);
            lo -= u;
            hi += u;
        }
        low = lo - 0.06 * (hi - lo);
        high = hi + 0.06 * (hi - lo);
    }
    std::string body;
    axes(body, std::nullopt, ChartAxis{low, high, 278, 44, logarithmic}, x_title, y_title, chart_title);

    std::size_t n = categories.size();
    std::size_t s = std::max<std::size_t>(series.size(), 1);
    // Each category gets an equal share of the plot's width, and its bars fill 78 % of that. Three
    // categories with two series have bands of 136 and bars of about 53; a single bar would be 318
    // wide and is held to 60.
    double band = 408.0 / static_cast<double>(n);
    double w = std::min(0.78 * band / static_cast<double>(s), 60.0);
    auto y_of = [&](double v) {
        double t = logarithmic ? (std::log10(v) - std::log10(low)) / (std::log10(high) - std::log10(low))
                               : (v - low) / (high - low);
        return 278 - 234 * t;
    };
    // A logarithmic axis has no zero, so its bars rise from the bottom of the plot.
    double y0 = logarithmic ? 278.0 : y_of(0.0);
    // Rounds n / 14 up: 30 categories name every third one at most, and place_tick_labels may thin
    // them further.
    std::size_t k = std::max<std::size_t>((n + 13) / 14, 1);
    std::size_t limit = n <= 8 ? 12 : 6;
    bool value_labels = s * n <= 16;
    // Highlights count only with a single series: the chosen bars take the first colour and the
    // others the grey one. Several series need the colours to tell them apart.
    bool series_mode = highlights.empty() || series.size() > 1;
    std::vector<std::pair<double, std::string>> centres;
    for (std::size_t c = 0; c < n; ++c)
        centres.emplace_back((static_cast<double>(c) + 0.5) * band + 96, truncate_label(categories[c], limit));
    std::vector<PlacedLabel> labels = place_tick_labels(centres, k);
    std::vector<LabelBox> value_boxes;
    std::size_t next = 0;
    for (std::size_t c = 0; c < n; ++c) {
        double xc = (static_cast<double>(c) + 0.5) * band + 96;
        for (std::size_t i = 0; i < series.size(); ++i) {
            // A series may be shorter than the list of categories; its missing places stay empty.
            if (c >= series[i].values.size() || !series[i].values[c]) continue;
            double v = *series[i].values[c];
            if (!std::isfinite(v) || (logarithmic && !(v > 0))) continue;
            // Centres the group on the category: with two series, a width of 50 and the centre at
            // 200, the bars start at 150 and 200.
            double x = xc - static_cast<double>(s) * w / 2 + static_cast<double>(i) * w;
            double yv = y_of(v);
            // SVG has no negative heights, so the rectangle starts at whichever is higher, the
            // value or the baseline. A negative bar thus hangs down from zero.
            double y = std::min(yv, y0);
            double h = std::fabs(yv - y0);
            std::string_view css = series_mode                                           ? bar_classes[i % 4]
                : std::find(highlights.begin(), highlights.end(), c) != highlights.end() ? bar_classes[0]
                                                                                         : bar_classes[3];
            // One unit is left between neighbours, and the least height keeps a value of zero
            // visible as a thin line.
            body += "<rect class=\"" + std::string(css) + "\" x=\"" + f1(x) + "\" y=\"" + f1(y) + "\" width=\"" +
                f1(std::max(w - 1, 1.0)) + "\" height=\"" + f1(std::max(h, 0.5)) + "\"/>";
            if (value_labels) {
                // The value stands above a bar that rises and below one that hangs; the lower
                // bound of 55 keeps the text under the plot's top edge at 44.
                double ly = v >= 0 || logarithmic ? y - 4 : y + h + 13;
                ly = std::max(ly, 55.0);
                const std::string text = num::format_significant(v, 4);
                // Neighbouring bars of different heights put their labels
                // side by side; one that would run into a label already
                // placed steps up, row by row, above it.
                const double half = title_width(text, 13.0) / 2;
                // Over its bar, but inside the plot: a label wider than the
                // bar of the first or last position would reach the tick
                // labels beside the plot or the image's edge.
                const double cx = std::clamp(x + w / 2, 96 + half + 2, std::max(96 + half + 2, 504 - half - 2));
                auto overlaps = [&](double at) {
                    for (const LabelBox& b : value_boxes)
                        if (cx - half < b.x1 + 4 && cx + half > b.x0 - 4 && at - 11 < b.y1 && at + 3 > b.y0)
                            return true;
                    return false;
                };
                // A step of 14 is the height of a label's box, 11 above the baseline and 3 below,
                // so one step just clears a label on the same row. After six steps, or once above
                // the plot's top row, the value is left out rather than printed over another.
                for (int step = 0; step < 6 && overlaps(ly); ++step) ly -= 14;
                if (overlaps(ly) || ly < 55.0) continue;
                value_boxes.push_back({cx - half, ly - 11, cx + half, ly + 3});
                body += "<text class=\"olvp-bt\" x=\"" + f1(cx) + "\" y=\"" + f1(ly) + "\" text-anchor=\"middle\">" +
                    xml_escape(text) + "</text>";
            }
        }
        // Called once for each category in ascending order, which `next` depends on, even when the
        // category has no bar.
        placed_label(body, c, labels, next);
    }
    if (series.size() > 1) {
        std::vector<LegendEntry> entries;
        for (std::size_t i = 0; i < series.size(); ++i)
            entries.push_back(LegendEntry{series[i].name, std::string(bar_classes[i % 4])});
        legend(body, entries);
    }
    return body;
}

std::string bar_chart_marked(const std::vector<std::string>& labels, const Series& series,
                             std::optional<std::size_t> highlighted, std::string_view x_title, std::string_view y_title,
                             std::string_view chart_title) {
    // Without a highlighted position the list stays empty, and bar_chart then draws all bars in
    // the first colour instead of grey.
    std::vector<std::size_t> highlights;
    if (highlighted) highlights.push_back(*highlighted);
    return bar_chart(labels, {series}, highlights, x_title, y_title, chart_title);
}

// Accepts only a rectangle of 1 to 40 rows by 1 to 40 columns. Any row that is no array, is
// refused by number_list or differs in length from the first makes the whole value unusable.
std::optional<std::vector<std::vector<double>>> matrix_value(const json::Value& value) {
    if (!value.is_array() || value.size() < 1 || value.size() > 40) return std::nullopt;
    std::vector<std::vector<double>> rows;
    for (const json::Value& row : value.items()) {
        if (!row.is_array()) return std::nullopt;
        auto numbers = number_list(row.items());
        if (!numbers) return std::nullopt;
        if (!rows.empty() && numbers->size() != rows.front().size()) return std::nullopt;
        rows.push_back(std::move(*numbers));
    }
    // The first row exists, since an empty array was refused at the start, and it speaks for all,
    // as their lengths were compared with it.
    if (rows.front().empty() || rows.front().size() > 40) return std::nullopt;
    return rows;
}

} // namespace figures
