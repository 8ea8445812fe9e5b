/*
 * Turns a filled-in form into a JSON request, solves it through the engine and shapes the JSON
 * answer into rows, a heading, assumptions and an explanation. For a request it also plans figures
 * and draws them as images. The two halves meet in a one-entry cache per thread: `compute` leaves
 * a solved answer there, and `figures`, called next on the same thread with the same request,
 * hands it to the planner together with the steps it took. On another thread, or after a different
 * request, the planner gets no such answer.
 */
#include "olv/desktop/compute.hpp"

#include "olv/engine/explain.hpp"
#include "olv/figures/figures.hpp"
#include "olv/runtime/py/value.hpp"
#include "olv/runtime/strings.hpp"
#include "olv/figures/workers.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>

namespace compute {

namespace {

// Being per thread, the entry needs no lock, but it is visible only to figure planning that runs
// on the thread that solved.
thread_local std::optional<CachedAnswer> last_answer;

// The unit sent with a field: none for inputs without a unit of their own.
std::string sent_unit(const data::FormField& field) {
    // A unit of "1" marks a dimensionless quantity, so nothing is appended to its value.
    if (field.si_unit.empty() || field.si_unit == "1") return {};
    return std::string(strings::trim(field.unit));
}

// The request object and the explanation inputs of a form.
std::pair<json::Value, json::Value> build_request(const data::Form& form) {
    json::Value inputs = json::Value::object();
    json::Value explained = json::Value::object();
    for (const data::FormField& field : form.fields) {
        // The target is the unknown, so a value left in its field must not be sent as a given.
        // Blank fields are left out too, rather than sent as empty text.
        if (form.target && field.symbol == *form.target) continue;
        std::string value(strings::trim(field.value));
        if (value.empty()) continue;
        std::string unit = sent_unit(field);
        // The same field goes out in two shapes: value "3" with unit "kg" becomes the text "3 kg"
        // for the engine, and the pair of 3 and "kg" for the explanation template.
        inputs.set(field.symbol, json::Value(unit.empty() ? value : value + " " + unit));
        json::Value entry = json::Value::object();
        entry.append("value", explanation_value(field.type, value));
        entry.append("unit", json::Value(unit));
        explained.set(field.symbol, std::move(entry));
    }
    json::Value request = json::Value::object();
    request.append("key", json::Value(form.key));
    request.append("inputs", std::move(inputs));
    request.append("target", form.target ? json::Value(*form.target) : json::Value());
    return {std::move(request), std::move(explained)};
}

// Whole seconds and the remainder are converted apart: 1,234,567,890 ns gives 1 + 0.23456789 s, so
// 1234.56789 ms. A start later than now counts as 0.
double elapsed_ms(std::chrono::steady_clock::time_point start) {
    const auto now = std::chrono::steady_clock::now();
    if (now < start) return 0.0;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - start).count();
    const double seconds = static_cast<double>(ns / 1'000'000'000) + static_cast<double>(ns % 1'000'000'000) / 1e9;
    return seconds * 1000.0;
}

// The engine's JSON entry as the desktop drives it: reads the request, solves
// it on this thread, keeps a solved answer in the thread's cache, and writes
// the answer.
std::string run_engine(const pack::Package& package, std::string_view request_text) {
    auto request = json::parse(request_text);
    // Unreadable text is answered in the same JSON form as any other outcome, and the cached
    // answer is left as it was.
    if (!request) {
        json::Value answer = json::Value::object();
        answer.append("outcome", engine::outcome_code(engine::Outcome::unrecognized_format));
        answer.append("message", "not a JSON request: " + request.error().message);
        return json::write(answer);
    }
    engine::Request read = engine::read_request(*request);
    // The counter is read on both sides of the solve, so the difference is what this solve added,
    // whatever the thread had counted before.
    const std::uint64_t steps_before = py::work_budget().steps;
    engine::Answer answer = engine::solve(package, read.key, read.inputs, read.target);
    const std::uint64_t steps_after = py::work_budget().steps;
    // `planned_figures` derives its key with the same function from the same text; the two must
    // stay in step or the cached answer is never found.
    std::string key = figures::request_key(*request);
    // An unsolved request clears the cache, so an earlier answer does not linger behind it.
    if (answer.outcome == engine::Outcome::solved)
        remember_answer(CachedAnswer{answer, std::move(key), steps_after - steps_before});
    else remember_answer(std::nullopt);
    return engine::answer_text(answer);
}

// Null and booleans are settled before `value_text` is asked; whatever that cannot word is shown
// as plain JSON.
std::string row_value_text(const json::Value& value) {
    if (value.is_null()) return "none";
    if (value.is_bool()) return value.as_bool() ? "true" : "false";
    if (auto text = explain::value_text(value)) return *text;
    return json::write(value);
}

// Keeps a number's own text instead of the worded form in `row_value_text`. Strings come without
// quotes, anything else as JSON.
std::string row_digits(const json::Value& value) {
    if (value.is_number()) return value.number_text();
    if (value.is_string()) return value.as_string();
    return json::write(value);
}

// Returns a reference, hence the static null: it outlives the call. Otherwise the result is the
// argument itself and lives only as long as that does.
const json::Value& string_or_null(const json::Value& value) {
    static const json::Value null;
    return value.is_string() ? value : null;
}

} // namespace

// Tries the narrowest reading first: boolean (only for that type), whole number, decimal, and
// finally the text as typed. So "3/4" stays a string, because the slash fits none of the earlier
// forms.
json::Value explanation_value(std::string_view type, std::string_view v) {
    if (type == "boolean") {
        if (strings::equals_ignoring_ascii_case(v, "true")) return json::Value(true);
        if (strings::equals_ignoring_ascii_case(v, "false")) return json::Value(false);
    }
    const bool negative = !v.empty() && v.front() == '-';
    std::string_view s = v;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return strings::is_ascii_digit(c); })) {
        // Leading zeros are dropped because JSON numbers may not have them: "-007" loses its sign,
        // is cut to "7" and becomes "-7". All zeros leave no first digit and give "0". The digits
        // are passed on as text, not through a double, which could round a long integer.
        std::size_t first = s.find_first_not_of('0');
        std::string digits = first == std::string_view::npos ? "0" : std::string(s.substr(first));
        if (negative) digits = std::string("-") + digits;
        if (auto number = json::Value::number(digits)) return *number;
    }
    const bool decimal_chars = std::all_of(s.begin(), s.end(), [](char c) {
        return strings::is_ascii_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
    // `all_of` is true for empty text, hence the separate check. After one optional sign a digit
    // or a point must follow, so "e5" and "--3" remain text although all their characters are
    // allowed.
    if (!s.empty() && decimal_chars && (strings::is_ascii_digit(s.front()) || s.front() == '.')) {
        // The sign is still in `v`, so that is what gets parsed. A result that is not finite is
        // refused, and the input stays text.
        if (auto x = engine::parse_decimal(v); x && std::isfinite(*x)) return json::Value(*x);
    }
    return json::Value(std::string(v));
}

// The rotation moves the asked row to the front and keeps the others in order: a, b, c with c
// asked becomes c, a, b. If no row has the symbol, the result is unchanged and false comes back.
bool lead_with(ComputeResult& result, std::string_view asked) {
    auto row = std::find_if(result.rows.begin(), result.rows.end(),
                            [&](const AnswerRow& r) { return r.symbol == asked; });
    if (row == result.rows.end()) return false;
    std::rotate(result.rows.begin(), row, row + 1);
    result.asked_first = true;
    return true;
}

// Built by the same function as in `compute`, so an unchanged form gives the text that
// `ComputeResult::request` holds.
std::string request_text(const data::Form& form) { return json::write(build_request(form).first); }

void remember_answer(std::optional<CachedAnswer> entry) { last_answer = std::move(entry); }

// Hands out a copy and keeps the entry, so the same request can be recalled again until the next
// solve on this thread.
std::optional<std::pair<engine::Answer, std::uint64_t>> recall_answer(std::string_view request_key) {
    if (!last_answer || last_answer->request_key != request_key) return std::nullopt;
    return std::pair{last_answer->answer, last_answer->steps};
}

// Solves the form on the calling thread. Request and answer both pass through JSON text, and the
// answer is then read back field by field, with a fallback wherever a field is absent or of
// another type.
ComputeResult compute(const lib::ModelRegistration& registration, const data::Form& form) {
    const pack::Package& package = registration.model();
    auto [request, explanation_inputs] = build_request(form);

    ComputeResult result;
    result.request = json::write(request);

    // The time covers reading the request, solving and writing the answer, but not building the
    // request or shaping the rows.
    const auto start = std::chrono::steady_clock::now();
    const std::string answer_text = run_engine(package, result.request);
    result.ms = elapsed_ms(start);

    json::Value answer;
    if (auto read = json::parse(answer_text)) answer = std::move(*read);
    // This and the later references point into `answer`, which must therefore not be changed or
    // moved from while they are in use.
    const json::Value& outcome = answer["outcome"];
    result.outcome =
        outcome.is_string() ? outcome.as_string() : std::string(engine::outcome_code(engine::Outcome::internal_error));
    result.solved = result.outcome == engine::outcome_code(engine::Outcome::solved);
    if (const json::Value& message = answer["message"]; message.is_string()) result.message = message.as_string();
    // An unsolved result carries only the request, time, outcome and message; rows, heading and
    // explanation keep their defaults.
    if (!result.solved) return result;

    // The capability document of the model, when the registration is one the
    // desktop knows.
    const data::CapData* cap = nullptr;
    // Both pointers stay null for an unknown registration or key. The rows are still shown then,
    // only without the document's meanings and explanation.
    const data::Explain* explain = nullptr;
    if (auto index = data::registration_index(registration.id)) {
        const data::ModelDoc& doc = data::model_doc(*index);
        if (auto it = doc.caps.find(form.key); it != doc.caps.end()) cap = &it->second;
        if (auto it = doc.explain.find(form.key); it != doc.explain.end()) explain = &it->second;
    }

    struct RawRow {
        std::string symbol;
        json::Value value;
        std::string unit;
    };
    std::vector<RawRow> raw;
    // Several results come as a list of triples such as ["v", 4, "m/s"], a single one as separate
    // value, target and unit. Both are brought to `RawRow` so that the loop below handles one
    // shape; missing or mistyped parts keep their defaults.
    if (const json::Value& values = answer["values"]; values.is_array() && values.size() > 0) {
        for (const json::Value& item : values.items()) {
            RawRow row;
            if (item.is_array()) {
                if (item.size() > 0 && item.at(0).is_string()) row.symbol = item.at(0).as_string();
                if (item.size() > 1) row.value = item.at(1);
                if (item.size() > 2 && item.at(2).is_string()) row.unit = item.at(2).as_string();
            }
            raw.push_back(std::move(row));
        }
    } else if (const json::Value& value = answer["value"]; !value.is_null()) {
        RawRow row;
        const json::Value& target = string_or_null(answer["target"]);
        // The row is named by the answer's target, else by the form's, else by the plain word
        // "value".
        row.symbol = target.is_string() ? target.as_string() : form.target ? *form.target : "value";
        row.value = value;
        if (const json::Value& unit = answer["unit"]; unit.is_string()) row.unit = unit.as_string();
        raw.push_back(std::move(row));
    }

    json::Value outputs = json::Value::object();
    for (const RawRow& row : raw) {
        AnswerRow shown;
        shown.symbol = row.symbol;
        auto field = std::find_if(form.fields.begin(), form.fields.end(),
                                  [&](const data::FormField& f) { return f.symbol == row.symbol; });
        // The form's own wording for a symbol wins; the capability's outputs are searched only for
        // symbols that are not form fields.
        if (field != form.fields.end()) {
            shown.meaning = field->meaning;
        } else if (cap) {
            auto output = std::find_if(cap->outputs.begin(), cap->outputs.end(),
                                       [&](const data::Output& o) { return o.symbol == row.symbol; });
            if (output != cap->outputs.end()) shown.meaning = output->meaning;
        }
        shown.value_text = row_value_text(row.value);
        shown.digits = row_digits(row.value);
        shown.unit = row.unit == "1" ? std::string() : row.unit;
        result.rows.push_back(std::move(shown));

        // The template gets the raw value and the unit as the engine gave it, including "1", which
        // the displayed row leaves blank.
        json::Value entry = json::Value::object();
        entry.append("value", row.value);
        entry.append("unit", json::Value(row.unit));
        outputs.set(row.symbol, std::move(entry));
    }

    const json::Value& name = answer["name"];
    const json::Value& equation = answer["equation"];
    const std::string name_text = name.is_string() ? name.as_string() : std::string();
    const std::string equation_text = equation.is_string() ? equation.as_string() : std::string();
    // The equation follows the name after a colon, unless it is empty or merely repeats the name.
    result.heading =
        !equation_text.empty() && equation_text != name_text ? name_text + ": " + equation_text : name_text;

    if (const json::Value& assumptions = answer["assumptions"]; assumptions.is_array())
        for (const json::Value& item : assumptions.items())
            if (item.is_string()) result.assumptions.push_back(item.as_string());

    if (explain) {
        json::Value values = json::Value::object();
        // `explanation_inputs` and `outputs` are emptied by these moves and must not be read
        // afterwards.
        values.append("inputs", std::move(explanation_inputs));
        values.append("outputs", std::move(outputs));
        // The standard text is tried first, then the short one. An absent or empty text, or one
        // that cannot be filled from these values, is passed over; if both are, the explanation
        // stays unset.
        for (const std::optional<std::string>* text : {&explain->standard, &explain->short_}) {
            if (!*text || (*text)->empty()) continue;
            if (auto filled = explain::fill_template(**text, values)) {
                result.explanation = std::move(*filled);
                break;
            }
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// Figures: planned for a solved request, drawn by the rasteriser

std::vector<RenderedFigure> planned_figures(const pack::Package& (*model)(), std::string_view request_text) {
    const pack::Package& package = model();
    auto request = json::parse(request_text);
    if (!request) return {};

    constexpr std::size_t max_figure_inputs = 64;
    engine::Request read = engine::read_request(*request, max_figure_inputs);

    // Requests built from a form carry neither `budget` nor `ms`, so both stay unset for them and
    // matter only to requests that set them.
    std::optional<std::uint64_t> budget;
    if (const json::Value& b = (*request)["budget"]; b.is_number()) {
        std::string_view digits = b.number_text();
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        std::uint64_t n = 0;
        // `from_chars` takes no leading plus, hence the strip above. The number must use up the
        // whole text: "500" is accepted, while "1e6" stops at the "e" and is ignored, as are
        // negative and overflowing numbers.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size()) budget = n;
    }
    std::optional<double> ms;
    if (const json::Value& m = (*request)["ms"]; m.is_number()) {
        const double x = m.as_double();
        if (std::isfinite(x) && x > 0) ms = x;
    }

    // Holds the answer and its step count only if this thread last solved the same request;
    // otherwise it is empty.
    const auto base = recall_answer(figures::request_key(*request));
    const std::vector<figures::Figure> planned =
        figures::figures(package, read.key, read.inputs, read.target, budget, ms, base);

    // The figures pass through their JSON list form, as any other consumer of
    // the planner reads them.
    json::Value list = json::Value::array();
    for (const figures::Figure& figure : planned) list.push_back(figures::figure_json(figure));
    auto reread = json::parse(json::write(list));
    if (!reread || !reread->is_array()) return {};

    std::vector<RenderedFigure> out;
    for (const json::Value& item : reread->items()) {
        // A missing or non-string member becomes empty text, so one incomplete figure does not
        // cost the others.
        auto text = [&](std::string_view key) {
            const json::Value& v = item[key];
            return v.is_string() ? v.as_string() : std::string();
        };
        RenderedFigure figure;
        figure.svg = text("svg");
        figure.slug = text("slug");
        figure.title = text("title");
        figure.caption = text("caption");
        out.push_back(std::move(figure));
    }
    return out;
}

std::vector<RenderedFigure> figures(const pack::Package& (*model)(), std::string_view request_text, bool dark,
                                    float scale) {
    // The planned figures have texts but no images yet; `draw_figures` fills those in and may
    // throw.
    std::vector<RenderedFigure> out = planned_figures(model, request_text);
    draw_figures(out, dark, scale);
    return out;
}

void draw_figures(std::vector<RenderedFigure>& figures, bool dark, float scale) {
    // One slot per figure, sized before the work starts. Each task writes only to its own index
    // here and in `figures`, so the tasks need no lock between them.
    std::vector<std::exception_ptr> faults(figures.size());
    workers::run_side_by_side(figures.size(), [&](std::size_t i) {
        try {
            std::optional<rasterise::RgbaImage> image = rasterise::render_svg(figures[i].svg, dark, scale);
            // No picture from the renderer means a null image, not a fault. The image is shared
            // and constant, so copies of a figure do not copy its pixels.
            figures[i].image = image ? std::make_shared<const rasterise::RgbaImage>(std::move(*image)) : nullptr;
        } catch (...) {
            figures[i].image = nullptr;
            // Catching inside the task lets the other drawings finish. Only then is the first
            // fault by index thrown again, so a caller that catches it, as the re-rendering worker
            // does, still has the figures that succeeded.
            faults[i] = std::current_exception();
        }
    });
    // A drawing that failed fails the whole, as when they are drawn in turn.
    for (const std::exception_ptr& fault : faults)
        if (fault) std::rethrow_exception(fault);
}

} // namespace compute
