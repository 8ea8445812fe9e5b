// Figures of a solved request: which figures to draw, the capability solved
// again over varied inputs within one shared allowance, and each figure
// written as a complete SVG document of 520 x 340.
//
// `figures` is the one entry: it takes the request (and, when the caller has
// it, the request's own solved answer), finds the inputs worth varying, ranks
// them by how strongly the result depends on them, and calls the figure
// builders in a fixed order until four figures are made or the allowance is
// spent. Every builder reads a `FigureContext` and gives back `FigureParts`
// or nothing; `svg_document` wraps the parts into the document.
//
// All evaluations of one request share one `FigureBudget`: at most 250 ms
// from the planner's start, a point limit (at most 400 evaluations) and,
// once the cost of one evaluation is known, a step allowance enforced through
// the calling thread's runtime step budget. Everything runs on the caller's
// thread; the package is only read.
//
// The chart primitives (axes, ticks, legends, the line and bar charts) write
// SVG body text with the style sheet's "olvp-" class names, never colours.
#pragma once

#include "olv/engine/engine.hpp"
#include "olv/engine/json.hpp"
#include "olv/engine/pack.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace figures {

// ---------------------------------------------------------------------------
// Records

// One finished figure. As JSON: {"slug", "title", "svg", "caption"}.
struct Figure {
    std::string slug; // "{key with dashes}-live-{n}"
    std::string title; // plain text
    std::string svg; // the whole document
    std::string caption; // plain text, the inputs note included
};

// The figures the planner can make, in the order in which it tries them.
enum class FigureKind {
    Sweep,
    ChoiceBars,
    TruthTable,
    Genotypes,
    Network,
    PointsAndVectors,
    ComplexRoots,
    ListPlot,
    HeatMap,
    KeyedBars,
    LetterShift,
    Grid,
    TextPrefixes,
    SideBySide,
};

// What a builder gives back: a title, the SVG body (which may hold the
// placeholder "CLIPID" for the figure's clip-path id) and a caption.
struct FigureParts {
    std::string title;
    std::string body;
    std::string caption;
};

using Clock = std::chrono::steady_clock;

// The evaluation allowance that all figures of one request share.
enum class Refusal { time, points, work };

struct FigureBudget {
    const pack::Package* package = nullptr;
    std::string key;
    std::optional<std::string> target;
    std::optional<double> ms; // what the request's own computation took
    std::optional<std::uint64_t> measured; // steps of one evaluation, at least 2000
    Clock::time_point start{};
    std::uint64_t points = 0; // evaluations started
    std::uint64_t limit = 400; // point limit, 1 to 400
    std::uint64_t work_total = 0; // steps of the limited evaluations
    std::uint64_t work_count = 0; // number of limited evaluations
    std::uint64_t work_used = 0; // steps charged, the measuring one included
    bool exceeded = false; // the last evaluation ran out of steps
    // Why the last evaluation was not started, if it was not: the request's
    // allowance of time, points or work had run out. Nothing is known then
    // about whether the inputs admit an answer.
    std::optional<Refusal> refused;
    // The monotonic clock; tests replace it to make time stand still.
    Clock::time_point (*now)() = &Clock::now;
};

// Which allowance of a spent budget ran out; none while it is not spent.
std::optional<Refusal> spent_allowance(const FigureBudget& budget);
// How a caption says that `count` values were not computed because that
// allowance ran out: " The time allowance of the figures ran out before 2
// values here could be computed; they are left out."
std::string not_computed_note(Refusal refusal, std::size_t count, std::string_view what);

// A budget as the planner sets it up: the point limit from the request's
// "budget" (0 counts as 1, above 400 as 400, absent as 400), start = now.
FigureBudget make_budget(const pack::Package& package, std::string_view key, std::optional<std::string> target,
                         std::optional<std::uint64_t> budget, std::optional<double> ms,
                         Clock::time_point (*now)() = &Clock::now);

// One output of an answer.
struct AnswerValue {
    std::string symbol;
    std::string unit;
    std::string meaning; // of the declared output; empty when none
    json::Value value;
};

// A numeric result that figures follow: a whole output, or entry `entry`
// (from 0) of a list output.
struct TrackedValue {
    std::string symbol;
    std::optional<std::size_t> entry;
    bool operator==(const TrackedValue&) const = default;
};

// The planner's summary of one declared input.
struct InputInfo {
    std::optional<double> min;
    std::optional<double> max;
    const pack::InputSpec* spec = nullptr; // none for a formula capability's symbol
    std::string symbol;
    std::string meaning;
    std::string type; // "number" for an empty type
    std::string unit; // SI unit of the kind; empty when unknown
    std::vector<std::string> choices; // "true", "false" for a boolean
};

// How a sweep target is swept, decided by the probe set that moved it.
enum class SweepCategory { Plain, Step, Wide, Logarithmic, IntegerSteps };

// One input, or one part of an input, that figures may vary.
struct SweepTarget {
    enum class Kind { Whole, Entry };
    Kind kind = Kind::Whole;
    // Entries of a vector or matrix: the position, every current value and,
    // for a matrix, its number of columns.
    std::size_t entry = 0;
    std::vector<double> values;
    bool in_matrix = false;
    std::size_t columns = 0;
    std::optional<double> min;
    std::optional<double> max;
    std::string name; // the request input's name
    std::string label; // names the varied quantity in titles
    std::string written_unit; // as written with the value; may be empty
    std::string display_unit; // the written unit, or the kind's SI unit
    double value = 0.0;
    bool integer = false;
    // A whole number written inside a text: the text and the digits' byte span.
    bool in_text = false;
    std::string text;
    std::size_t span_begin = 0;
    std::size_t span_end = 0;
    // Filled in by scoring.
    SweepCategory category = SweepCategory::Plain;
    double step = 0.0; // for SweepCategory::Step
    std::optional<std::string> text_output; // a recorded text output
    std::vector<TrackedValue> tracked;
    std::optional<std::vector<double>> explicit_values;
};

struct ScoredTarget {
    double score = 0.0;
    SweepTarget target;
};

// What every builder reads.
struct FigureContext {
    std::string primary;
    std::vector<AnswerValue> values; // the base answer's values
    std::vector<TrackedValue> tracked;
    std::string heading; // at most 64 characters
    std::vector<InputInfo> infos;
    std::optional<std::string> main_symbol;
    engine::InputPairs inputs;
};

// ---------------------------------------------------------------------------
// The planner

// The figures for a solved request, at most 4. `base` is the caller's solved
// answer for exactly these inputs with the steps computing it took; without
// it (or when it is not solved) the request is solved again. An empty list
// is a normal result.
std::vector<Figure> figures(const pack::Package& package, std::string_view key, const engine::InputPairs& inputs,
                            const std::optional<std::string>& target, std::optional<std::uint64_t> budget,
                            std::optional<double> ms,
                            const std::optional<std::pair<engine::Answer, std::uint64_t>>& base,
                            Clock::time_point (*now)() = &Clock::now);

// The figure as a JSON object with "slug", "title", "svg", "caption".
json::Value figure_json(const Figure& figure);

// ---------------------------------------------------------------------------
// Evaluation and budget

// The most evaluations the budget admits: 400 when "ms" was given and one
// evaluation measured 20000 steps or more, else the point limit.
std::uint64_t point_cap(const FigureBudget& budget);
// The step allowance of all limited evaluations; meaningful once measured.
std::uint64_t work_allowance(const FigureBudget& budget);
// Whole microseconds since the start; 0 when the clock reads earlier.
std::uint64_t elapsed_us(const FigureBudget& budget);
// How many more evaluations may start now; 0 once anything is spent.
std::uint64_t points_budget(const FigureBudget& budget);
// Whether `evaluate` would refuse at once (points, steps or time spent).
bool budget_spent(const FigureBudget& budget);
// Solves the capability once more for these inputs within the budget; the
// answer only when it is SOLVED (and did not run out of steps).
std::optional<engine::Answer> evaluate(FigureBudget& budget, const engine::InputPairs& inputs);

std::vector<AnswerValue> answer_values(const pack::Package& package, std::string_view key,
                                       const engine::Answer& answer);
std::optional<double> tracked_number(const std::vector<AnswerValue>& values, const TrackedValue& tracked);
// The numbers of a JSON array; none as soon as one element is not a finite
// number.
std::optional<std::vector<double>> number_list(const std::vector<json::Value>& elements);
engine::InputPairs with_target_value(const engine::InputPairs& inputs, const SweepTarget& target, double x);
engine::InputPairs with_input_text(const engine::InputPairs& inputs, std::string_view name, std::string_view text);
// False only for a whole-number target whose digits name a node of a graph
// input while its input is a number or a vector.
bool may_vary(const std::vector<std::string>& node_names, const std::vector<InputInfo>& infos,
              const SweepTarget& target);

// ---------------------------------------------------------------------------
// The document and text helpers

// Appends the figure made of `parts` to `list`, unless parts is absent or
// the list already holds 4 figures.
void svg_document(std::string_view inputs_note, std::string_view key_text, std::vector<Figure>& list,
                  const std::optional<FigureParts>& parts);
// The fixed style sheet of every figure document.
std::string_view style_sheet();

// More than n characters: the first n - 3, trailing white space removed,
// and "...".
std::string truncate_label(std::string_view text, std::size_t n);
// The width, in user units, of a text set in the bold face of axis titles
// (DejaVu Sans Bold, which draws every figure), 15px unless said otherwise.
double title_width(std::string_view text, double font_size = 15.0);
// The width, in user units, of a text set in the regular face of legend
// labels (DejaVu Sans), 13px unless said otherwise.
double label_width(std::string_view text, double font_size = 13.0);
// The text when it is at most `room` wide as `width_of` measures it at
// `font_size`, else its longest head that fits with "…" after it: cut
// before a word rather than inside it (unless that loses more than half),
// trailing white space and dots removed.
std::string fit_width(std::string_view text, double room, double (*width_of)(std::string_view, double),
                      double font_size);
// An axis title as it fits in `room` in the axis-title face: whole, or
// shortened by `fit_width`; a closing group in parentheses (the unit) is
// kept whole and the words before it shortened.
std::string fit_title(std::string_view text, double room);
// A text of more than n characters cut to at most n: before the word that
// would be cut in two (unless that loses more than half), with "…" after
// it. For titles, which must not end inside a word.
std::string shorten_words(std::string_view text, std::size_t n);
// The part of an input's or output's meaning that names the quantity, for
// titles and axis titles: without a hint meant for the form (an example,
// the input that holds the unit, the unit itself), which captions and the
// form keep.
std::string naming_phrase(std::string_view meaning);
// A text of more than n characters cut to at most n where a phrase ends
// (before a clause, a remark in parentheses or a qualifying phrase such as
// "in the column"), with no mark, so that a title still names a whole
// thing; an entry or unit closing the text stays. `shorten_words` when no
// phrase ends early enough.
std::string shorten_phrase(std::string_view text, std::size_t n);
std::optional<std::string> json_text(const engine::InputValue& value);
std::optional<std::pair<double, std::string>> split_number_unit(std::string_view text);
// "yes", "no", or a non-empty string of at most 48 characters.
std::optional<std::string> short_text(const json::Value& value);
std::optional<std::string> value_label(const AnswerValue& value);
std::string tracked_label(const std::vector<AnswerValue>& values, const TrackedValue& tracked);
std::string capitalize(std::string_view text);
std::string decapitalize(std::string_view text);
std::string strip_paren_suffix(std::string_view text);
std::vector<std::string> choice_value_labels(const std::vector<std::string>& choices,
                                             const std::vector<std::optional<double>>& values);
// The meaning of the first value with this symbol, else that value's
// symbol; the symbol itself when no value has it.
std::string output_label(const std::vector<AnswerValue>& values, std::string_view symbol);
// "symbol" or "symbol[i]" with i counted from 1.
std::string tracked_name(const TrackedValue& tracked);
// "{}, as computed" for a label that starts with "the ", else "The computed
// {}"; the label cut to 70 characters, before a word.
std::string result_phrase(std::string_view label);
std::optional<std::pair<double, double>> complex_value(const json::Value& value);
std::string complex_text(double re, double im);

// ---------------------------------------------------------------------------
// Chart primitives

// "&", "<", ">" and the double quote as entities; nothing else changes.
std::string xml_escape(std::string_view text);
// The width of one character of the heading above a chart (15px DejaVu
// Sans Mono).
inline constexpr double heading_char_width = 0.602 * 15;
// The heading as it fits between x 96 and the image's right edge: whole, or
// cut before a space and ended with " …".
std::string fit_heading(std::string_view heading);
// Appends the chart heading element, fitted; nothing for an empty heading.
void title_text(std::string& body, std::string_view title);
// More than n characters: ".." and the last n - 2.
std::string keep_end(std::string_view text, std::size_t n);

// One axis: values lo..hi drawn at lo_px..hi_px.
struct ChartAxis {
    double lo = 0.0;
    double hi = 1.0;
    double lo_px = 96.0;
    double hi_px = 504.0;
    bool logarithmic = false;
};
// Where a value is drawn; not finite for a degenerate range.
double axis_position(const ChartAxis& axis, double v);
std::vector<double> axis_ticks(const ChartAxis& axis);
std::string tick_label(double t);
// The width of one character of tick text (14px DejaVu Sans Mono).
inline constexpr double tick_char_width = 0.602 * 14;
// Tick labels are kept this far inside the image's left and right edges.
inline constexpr double edge_margin = 2.0;

// One tick label along a horizontal axis: its text and where it is placed.
struct PlacedLabel {
    std::size_t index = 0; // of its tick
    std::string text; // not escaped
    double x = 0.0;
    std::string_view anchor; // "start", "middle" or "end"
};
// The labels to write for tick labels centred at `centres`: every stride-th
// one, the stride the smallest that leaves a character's width between
// neighbours, counted so that the label of index `phase` (mod stride) is
// kept, and no smaller than `min_stride`. A label that would run past the
// image's edge ends at it instead.
std::vector<PlacedLabel> place_tick_labels(const std::vector<std::pair<double, std::string>>& centres,
                                           std::size_t min_stride = 1, long long phase = 0);

void axes(std::string& body, const std::optional<ChartAxis>& x_axis, const std::optional<ChartAxis>& y_axis,
          std::string_view x_title, std::string_view y_title, std::string_view chart_title);
std::string series_path(const std::vector<std::optional<std::pair<double, double>>>& points, const ChartAxis& x_axis,
                        const ChartAxis& y_axis);

// A label's box, to keep it off the curves, markers and other labels.
struct LabelBox {
    double x0, y0, x1, y1;

    bool crosses_circle(double cx, double cy, double r) const {
        const double nx = std::clamp(cx, x0, x1), ny = std::clamp(cy, y0, y1);
        return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) <= r * r;
    }
    // Whether the segment passes through the box: clipped to it by its
    // parameter range on each axis (Liang-Barsky).
    bool crosses_segment(std::pair<double, double> a, std::pair<double, double> b) const {
        double t0 = 0.0, t1 = 1.0;
        const double dx = b.first - a.first, dy = b.second - a.second;
        auto clip = [&](double p, double q) {
            if (p == 0.0) return q >= 0.0;
            const double t = q / p;
            if (p < 0.0) {
                if (t > t1) return false;
                t0 = std::max(t0, t);
            } else {
                if (t < t0) return false;
                t1 = std::min(t1, t);
            }
            return true;
        };
        return clip(-dx, a.first - x0) && clip(dx, x1 - a.first) && clip(-dy, a.second - y0) &&
            clip(dy, y1 - a.second) && t0 <= t1;
    }
    bool meets(const LabelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// What a label must keep clear of: the room it has, the drawn lines (as
// pieces of segments), the dots and markers (centre and radius) and the
// labels already placed.
struct Clearance {
    LabelBox area{96, 44, 504, 278};
    std::vector<std::vector<std::pair<double, double>>> lines;
    std::vector<std::array<double, 3>> circles;
    std::vector<LabelBox> boxes;

    // How many of these the box meets; a box outside the room counts more
    // than any number of crossings.
    std::size_t hits(const LabelBox& box) const;
};
// The first of the candidate places that meets nothing, else the one that
// meets least (the first of equals). Candidates are not empty.
std::size_t clearest(const std::vector<LabelBox>& candidates, const Clearance& clearance);

struct LegendEntry {
    std::string label;
    std::string css_class;
};
void legend(std::string& body, const std::vector<LegendEntry>& entries);

struct LineSeries {
    std::string name;
    std::vector<std::optional<std::pair<double, double>>> points;
};
struct BandSample {
    double x = 0.0;
    std::optional<std::string> label;
};
std::string line_chart(const std::vector<LineSeries>& series, const std::vector<BandSample>& bands, double x_lo,
                       double x_hi, std::string_view x_title, std::string_view y_title,
                       const std::optional<std::pair<double, double>>& marker, std::string_view marker_label,
                       std::string_view chart_title, bool discrete, bool log_x);

struct Series {
    std::string name;
    std::vector<std::optional<double>> values;
};
// Empty when there is nothing to draw.
std::string bar_chart(const std::vector<std::string>& categories, const std::vector<Series>& series,
                      const std::vector<std::size_t>& highlights, std::string_view x_title, std::string_view y_title,
                      std::string_view chart_title);
std::string bar_chart_marked(const std::vector<std::string>& labels, const Series& series,
                             std::optional<std::size_t> highlighted, std::string_view x_title, std::string_view y_title,
                             std::string_view chart_title);
// A grid of shaded cells, one per entry: the class tells the sign and the
// opacity the size against the largest entry; a cell that is not finite is
// an empty outline. Empty when the matrix has no cells.
std::string heat_map(const std::vector<std::vector<double>>& matrix, const std::vector<std::string>& row_labels,
                     const std::vector<std::string>& column_labels, std::string_view chart_title);
std::optional<std::vector<std::vector<double>>> matrix_value(const json::Value& value);

// ---------------------------------------------------------------------------
// Varied inputs

std::pair<double, double> sweep_range(const SweepTarget& target);
std::vector<double> sweep_values(const SweepTarget& target, std::size_t count);
std::vector<std::size_t> bisection_order(std::size_t n);
// The varied input as titles name it: its label, without a remark in
// parentheses at its end (a hint meant for the form), except for a number
// inside a text, whose parentheses quote the text.
std::string target_phrase(const SweepTarget& target);
std::string target_axis_title(const SweepTarget& target);
std::string target_name(const SweepTarget& target);
// Every n-th of a list keeping the first and last (count >= 2).
std::vector<double> thin_out(const std::vector<double>& values, std::size_t count);
std::optional<std::string> answer_category(const std::vector<AnswerValue>& values,
                                           const std::optional<std::string>& symbol);

// ---------------------------------------------------------------------------
// Builders

std::optional<FigureParts> sweep(FigureBudget& budget, const FigureContext& context, const SweepTarget& target,
                                 std::size_t n);
std::optional<FigureParts> grid(FigureBudget& budget, const FigureContext& context, const SweepTarget& a,
                                const SweepTarget& b);
std::optional<FigureParts> side_by_side(const FigureContext& context, std::size_t least);

// Builders for answers of particular shapes: truth tables, genotypes, graphs,
// points and vectors, complex roots, list plots and keyed values. Each gives
// nothing (or an empty list) when the request does not fit its shape or the
// budget cannot pay for it, and the planner moves on to the next.
std::optional<FigureParts> truth_table(FigureBudget& budget, const FigureContext& context);
std::vector<FigureParts> genotype_bars(FigureBudget& budget, const FigureContext& context);
std::optional<FigureParts> network(const FigureContext& context);
std::optional<FigureParts> points_and_vectors(const FigureContext& context);
std::optional<FigureParts> complex_roots(FigureBudget& budget, const FigureContext& context, const SweepTarget* best);
std::optional<FigureParts> list_plot(const FigureContext& context);
std::optional<FigureParts> keyed_bars(const FigureContext& context, std::size_t least);
// Whether a text is an assignment list or a logic formula, which the planner
// keeps out of the numbers it varies inside texts.
bool reads_as_logic(std::string_view text);

// Text inputs that hold words or names, in input order, at most `most`: the
// declared type is "text" and the text has 3 to 400 characters, each a
// letter (Unicode Alphabetic) or a space. Pairs of (name, characters).
std::vector<std::pair<std::string, std::u32string>> word_inputs(const engine::InputPairs& inputs,
                                                                const std::vector<InputInfo>& infos, std::size_t most);
// The word inputs of the request for growing prefixes: at most two.
std::vector<std::pair<std::string, std::u32string>> text_prefix_inputs(const FigureContext& context);
// At most k prefix lengths of a text of n characters, rising from 1 to n.
std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t k);
// Each prefix as a label: ".." and its last 4 characters beyond 6.
std::vector<std::string> prefix_labels(const std::vector<std::size_t>& lengths, std::u32string_view text);

// A whole input, or one element (counted from 0) of a vector input.
struct InputRef {
    std::string name;
    std::optional<std::size_t> element;
};
// "x" for the whole input, "x[3]" for its element 2.
std::string element_label(const InputRef& input);

} // namespace figures
