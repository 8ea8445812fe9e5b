// The page body and the capability page: the reading card, the header with
// the typeset equation, the form, the answer, the explanation and the
// figures. What the user does while the page is drawn is collected in
// frame-local actions and applied after the whole page is drawn.
#include "olv/desktop/app/capability_page.hpp"

#include "olv/ask/ask.hpp"
#include "olv/desktop/compute.hpp"
#include "olv/desktop/math.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/keys.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/engine/shown_text.hpp"
#include "olv/runtime/strings.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui_stdlib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace app {

namespace {

// Draws the central page from top to bottom: a miss card if the last question was not read, then
// either a model's page or the cards of the open capability. `page_body` drives the rest and hands
// each card what it needs. Edits go straight into the page's form while it is drawn, whereas
// Compute, Reset and a chosen reading come back as flags or values. Those are applied after the
// cards that read the page, because they can start a computation or put another page in its place.
constexpr ImU32 white = IM_COL32(255, 255, 255, 255);
constexpr ImU32 compute_fill = rgb(0xe0306f);

void heading(std::string_view text, float size, ImU32 colour) {
    FontScope font(Family::Bold, size);
    wrapped(text, colour);
}

void heading(std::string_view text, float size) {
    FontScope font(Family::Bold, size);
    wrapped(text);
}

void small(std::string_view text, ImU32 colour) {
    FontScope font(TextStyle::Small);
    wrapped(text, colour);
}

// The frame-local actions of the page body.
struct Actions {
    bool compute = false;
    bool reset = false;
    // An alternative picked in the reading card; it is opened with the question's values.
    std::optional<CapabilityRef> other_reading;
    // A capability picked in the miss card; it is opened without read values, since a miss has
    // none.
    std::optional<CapabilityRef> miss_choice;
};

// A model missing from the catalogue is shown by its id.
std::string model_display(std::string_view model_id) {
    const data::IndexModel* entry = data::catalogue_entry(model_id);
    return entry ? entry->display : std::string(model_id);
}

// A spinning arc as tall as a standard widget.
void spinner() {
    const float size = ImGui::GetFrameHeight();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The arc goes straight to the draw list, which does not move the layout cursor, so the dummy
    // item reserves its square.
    ImGui::Dummy(ImVec2(size, size));
    const ImVec2 centre(at.x + size * 0.5f, at.y + size * 0.5f);
    const float radius = size * 0.35f;
    // The start angle grows by 6 radians a second, so a turn takes about 1.05 seconds. The arc
    // spans 4.2 of the circle's 6.28 radians, which leaves a gap that makes the turning visible.
    const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->PathArcTo(centre, radius, start, start + 4.2f, 24);
    draw->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, std::max(1.5f, size * 0.08f));
}

// The next item of a row beside the previous one when it fits there, else
// at the start of the next line, so that a narrow card keeps it inside.
void beside(float width) {
    // The room left can only be measured once the cursor is on the previous item's line, so the
    // move comes first and is taken back when `width` does not fit. The caller must pass the width
    // of the item it draws next.
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < width) ImGui::NewLine();
}

// Edits `value` in place and returns true in the frame in which Enter ended the edit. Leaving the
// field by a click or Tab returns false, so that moving through the form does not start a
// computation.
bool text_field(const char* id, std::string& value, const char* hint, float width, bool focus) {
    StyleVar padding(ImGuiStyleVar_FramePadding, ImVec2(pt(6.0f), pt(4.0f)));
    ItemWidth item(width);
    // ImGui gives the focus to the next widget submitted, so this has to stand directly before the
    // input.
    if (focus) ImGui::SetKeyboardFocusHere();
    if (hint && *hint) ImGui::InputTextWithHint(id, hint, &value);
    else ImGui::InputText(id, &value);
    // Enter in the field: it lost the focus with Enter pressed this frame.
    return ImGui::IsItemDeactivated() && enter_pressed();
}

} // namespace

// ---------------------------------------------------------------------------
// Text helpers

std::string format_ms(double ms) {
    // Fewer decimals as the time grows: 0.456 gives "0.46 ms", 12.34 gives "12.3 ms" and 250.4
    // gives "250 ms". The choice is made before rounding, so 99.96 still gets one decimal and
    // reads "100.0 ms".
    int decimals = 0;
    if (ms < 1.0) decimals = 2;
    else if (ms < 100.0) decimals = 1;
    if (std::isnan(ms)) return "NaN ms";
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, ms, std::chars_format::fixed, decimals);
    // Fixed notation writes out the whole integer part, so an enormous number can overrun the 64
    // characters; it then gets the same text as a NaN.
    if (error != std::errc()) return "NaN ms";
    return std::string(buffer, end) + " ms";
}

std::string outcome_heading(std::string_view outcome) {
    static const std::pair<std::string_view, std::string_view> headings[] = {
        {"SOLVED", "Answer"},
        {"NO_SOLUTION", "No admissible answer"},
        {"UNRECOGNIZED_FORMAT", "Not understood"},
        {"AMBIGUOUS", "More than one reading"},
        {"OUT_OF_SCOPE", "Outside this model"},
        {"MISSING_INPUT", "A value is missing"},
        {"INVALID_INPUT", "An input cannot be used"},
    };
    // A code that is not in the table falls through to "Not computed" instead of being shown raw.
    for (const auto& [code, text] : headings)
        if (code == outcome) return std::string(text);
    return "Not computed";
}

// Cuts a very long value for display after 1500 characters, counted as UTF-8 code points and not
// as bytes. A text of exactly 1500 is returned whole; the lead byte of the next character triggers
// the cut and the ellipsis.
std::string shown_value(std::string_view text) {
    constexpr std::size_t limit = 1500;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut therefore
        // falls on a lead byte and cannot split a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == limit) return std::string(text.substr(0, i)) + " \xE2\x80\xA6";
        ++count;
    }
    return std::string(text);
}

// Takes `digits` and not `value_text`, so the copy is not subject to the cut that `shown_value`
// makes in the displayed line.
std::string clipboard_text(const compute::AnswerRow& value) {
    return value.unit.empty() ? value.digits : value.digits + " " + value.unit;
}

// One column for each full pt(330) of width, held between 1 and 3. If pt(330) is 330 pixels, a
// width of 700 gives 2, 300 would give 0 and is raised to 1, and 1400 would give 4 and is lowered
// to 3.
int form_columns(float width) { return std::clamp(static_cast<int>(std::floor(width / pt(330.0f))), 1, 3); }

int figure_columns(float width) { return width >= pt(900.0f) ? 2 : 1; }

// The preferred width is 0.8 of the texture's width in points, less when the room is narrower, and
// the height follows the texture's proportions. With pt(1) equal to one pixel, a 1000 by 500
// texture with 400 available is shown at 400 by 200. A texture of zero width gets height 0 instead
// of a division by zero.
ImVec2 figure_size(float available, float texture_width, float texture_height) {
    const float w = std::min(available, pt(0.5f * texture_width * 1.6f));
    return {w, texture_width > 0.0f ? w * texture_height / texture_width : 0.0f};
}

// Joins the inputs as in "Read from the question: a = 3 m, b = 2."; an input without a unit gets
// no trailing space. An empty list would leave a bare lead-in, so the reading card checks for that
// first.
std::string read_inputs_line(const std::vector<search::ReadInput>& inputs) {
    std::string line = "Read from the question: ";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i) line += ", ";
        line += inputs[i].symbol + " = " + inputs[i].value;
        if (!inputs[i].unit.empty()) line += " " + inputs[i].unit;
    }
    return line + ".";
}

// Lists the reply's main reading first and then its alternatives, leaving out the capability now
// open. After an alternative was chosen, the main reading is thus among the links and offers the
// way back.
std::vector<search::CapabilityHit> other_readings(const search::AskReply& reply, std::string_view model,
                                                  std::string_view key) {
    std::vector<search::CapabilityHit> others;
    auto consider = [&](const search::CapabilityHit& hit) {
        if (hit.model_id != model || hit.key != key) others.push_back(hit);
    };
    consider(reply.hit);
    for (const search::CapabilityHit& hit : reply.alternatives) consider(hit);
    return others;
}

// ---------------------------------------------------------------------------
// Form editor

std::string field_meaning(std::string_view meaning, bool required) {
    // An optional field gets " (optional)" appended unless its closing remark already says so.
    // "Wall factor (default 1)" stays as it is, while "Wall factor (inner side)" becomes "Wall
    // factor (inner side) (optional)".
    std::string shown(meaning);
    if (required) return shown;
    // The remark in parentheses that closes the meaning, nested ones and all.
    std::string_view remark;
    // For a text of spaces alone the search returns npos, which wraps to 0 when one is added, so
    // the trimmed text is empty.
    std::string_view trimmed = meaning.substr(0, meaning.find_last_not_of(' ') + 1);
    if (trimmed.ends_with(')')) {
        int depth = 0;
        // Scans backwards and counts brackets to find the one that opens the closing remark. In
        // "Factor (default 1 (smooth))" the depth goes 1, 2, 1, 0, and the remark is "default 1
        // (smooth)", not just "smooth".
        for (std::size_t i = trimmed.size(); i-- > 0;) {
            if (trimmed[i] == ')') ++depth;
            if (trimmed[i] == '(' && --depth == 0) {
                // Both outer brackets are left out: in "x (ab)" the opening one is at 2 of 6
                // characters, so 6 - 2 - 2 = 2 characters are taken from position 3.
                remark = trimmed.substr(i + 1, trimmed.size() - i - 2);
                break;
            }
        }
    }
    auto starts_with_word = [&](std::string_view word) {
        if (remark.size() < word.size() || !strings::equals_ignoring_ascii_case(remark.substr(0, word.size()), word))
            return false;
        const std::string_view rest = remark.substr(word.size());
        // The word must end where the match ends: "default: 1" counts, but "defaults to 1" does
        // not. The cast is needed because `isalpha` is undefined for negative char values.
        return rest.empty() || !std::isalpha(static_cast<unsigned char>(rest.front()));
    };
    if (!starts_with_word("optional") && !starts_with_word("default")) shown += " (optional)";
    return shown;
}

namespace {

// Both runs go into one wrapping row, so a long meaning continues after the symbol. The inner
// scope ends the monospace font before the small one is set.
void field_label(const data::FormField& field, ImU32 weak_text, ImU32 accent) {
    WrapRow row;
    {
        FontScope font(TextStyle::Monospace);
        row.text(field.symbol + " ", accent);
    }
    FontScope font(TextStyle::Small);
    row.text(field_meaning(field.meaning, field.required), weak_text);
}

// An empty value stands for the default, so picking the default entry clears the text. A required
// field has no such entry.
void choice_list(const std::vector<std::string>& entries, bool required, std::string& value) {
    if (!required && ImGui::Selectable("\xE2\x80\x94 default \xE2\x80\x94", value.empty())) value.clear();
    for (const std::string& entry : entries)
        if (ImGui::Selectable(entry.c_str(), value == entry)) value = entry;
}

// Edits one field's value and unit in place. `compute` is only ever set here, not cleared, so that
// Enter in one cell survives the drawing of the cells after it.
void field_editor(data::FormField& field, std::size_t index, const std::optional<std::string>& focus, bool& compute) {
    const bool with_unit = !(field.si_unit.empty() || field.si_unit == "1");
    const float unit_room = with_unit ? pt(96.0f) : 0.0f;
    // The unit's share and a small gap come off the value's width, but the value keeps at least
    // pt(60), even if a very narrow cell then overflows.
    const float width = std::max(available_width() - unit_room - pt(8.0f), pt(60.0f));
    // The cells reuse the labels "##value" and "##unit", so the field's index is what keeps their
    // ImGui ids apart.
    Id scope(static_cast<int>(index));
    if (field.type == "choice" || field.type == "boolean") {
        static const std::vector<std::string> booleans{"true", "false"};
        const std::vector<std::string>& entries = field.type == "boolean" ? booleans : field.choices;
        const std::string shown = !field.value.empty() ? field.value
            : field.required                           ? "\xE2\x80\x94 choose \xE2\x80\x94"
                                                       : "\xE2\x80\x94 default \xE2\x80\x94";
        ItemWidth item(width);
        const std::string id = "##choice-" + field.symbol;
        if (ImGui::BeginCombo(id.c_str(), shown.c_str())) {
            choice_list(entries, field.required, field.value);
            ImGui::EndCombo();
        }
    } else {
        const char* hint = field.type == "vector" ? "e.g. 1, 2, 3"
            : field.type == "matrix"              ? "e.g. [[1, 2], [3, 4]]"
            : field.required                      ? ""
                                                  : "leave empty for the default";
        if (text_field("##value", field.value, hint, width, focus && *focus == field.symbol)) compute = true;
    }
    if (with_unit) {
        ImGui::SameLine(0.0f, pt(8.0f));
        if (text_field("##unit", field.unit, nullptr, unit_room - pt(12.0f), false)) compute = true;
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("Unit (any unit of the same kind, e.g. %s)", field.si_unit.c_str());
    }
}

std::string target_entry(const data::FormField& field) { return field.symbol + " \xE2\x80\x94 " + field.meaning; }

// Lets the user pick which field is solved for. A target that matches no field is shown by its
// bare symbol, and `target` is written only when a different entry is picked.
void target_row(const std::string& key, std::vector<data::FormField>& fields, std::optional<std::string>& target) {
    {
        FontScope font(Family::Bold, text_style_size(TextStyle::Body));
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted("Find");
    }
    ImGui::SameLine();
    std::string shown;
    if (target) {
        auto found = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.symbol == *target; });
        shown = found != fields.end() ? target_entry(*found) : *target;
    }
    ItemWidth item(std::min(available_width() - pt(8.0f), pt(460.0f)));
    const std::string id = "##find-" + key;
    if (ImGui::BeginCombo(id.c_str(), shown.c_str())) {
        for (const data::FormField& field : fields) {
            const bool selected = target == field.symbol;
            if (ImGui::Selectable(target_entry(field).c_str(), selected) && !selected) target = field.symbol;
        }
        ImGui::EndCombo();
    }
}

// Draws Compute, Reset, the spinner while work runs, and a note; `beside` moves a piece to the
// next line when the row is full. The buttons only set flags, and the form stays untouched here.
void compute_bar(bool computing, Actions& actions, ImU32 weak_text) {
    {
        FontScope font(Family::Bold, text_style_size(TextStyle::Button));
        StyleColor text(ImGuiCol_Text, white);
        StyleColor fill(ImGuiCol_Button, compute_fill);
        StyleColor hovered(ImGuiCol_ButtonHovered, rgb(0xe84a82));
        StyleColor active(ImGuiCol_ButtonActive, rgb(0xc92760));
        Disabled disabled(computing);
        const float width =
            std::max(pt(110.0f), ImGui::CalcTextSize("Compute").x + 2 * ImGui::GetStyle().FramePadding.x);
        if (ImGui::Button("Compute", ImVec2(width, pt(30.0f)))) actions.compute = true;
    }
    // A disabled item normally reports no hover; the flag keeps the tooltip available while a
    // computation runs.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("Enter");
    const float width = std::max(pt(80.0f), ImGui::CalcTextSize("Reset").x + 2 * ImGui::GetStyle().FramePadding.x);
    beside(width);
    if (ImGui::Button("Reset", ImVec2(width, pt(30.0f)))) actions.reset = true;
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Back to the worked example");
    if (computing) {
        beside(ImGui::GetFrameHeight());
        spinner();
    }
    FontScope font(TextStyle::Small);
    StyleColor colour(ImGuiCol_Text, weak_text);
    constexpr std::string_view note = "Runs on this computer, offline.";
    beside(ImGui::CalcTextSize(note.data(), note.data() + note.size()).x);
    ImGui::AlignTextToFramePadding();
    wrapped(note);
}

} // namespace

// `compute` and `reset` are both inputs and outputs: a request already set stays set, and this
// block may add one from Enter in a field or from a button.
void form_block(CapabilityPage& page, bool computing, ImU32 weak_text, ImU32 accent,
                const std::optional<std::string>& focus, bool& compute, bool& reset) {
    data::Form& form = page.form;
    heading("Compute", 17.0f);
    small(form.choose_target
              ? "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute."
              : "Fill in the inputs (prefilled with a worked example), then press Compute.",
          weak_text);
    vspace(6.0f);
    if (form.choose_target) {
        // The target is drawn before the grid's list is built, so a new choice hides its field and
        // brings back the former target's field within the same frame.
        target_row(page.key, form.fields, form.target);
        vspace(4.0f);
    }
    // Holds positions in `form.fields`, not copies. With four fields and the second one as target
    // it is 0, 2, 3; two columns then show 0 and 2 in the first row, and 3 beside an empty cell in
    // the second.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < form.fields.size(); ++i)
        if (!form.target || form.fields[i].symbol != *form.target) shown.push_back(i);
    const float width = available_width();
    const int columns = form_columns(width);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // The gaps between the columns come off first: a width of 1020 with three columns and a
    // spacing of 9 gives (1020 - 18) / 3 = 334.
    const float column_width = (width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (std::size_t row = 0; row < shown.size(); row += static_cast<std::size_t>(columns)) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = row + static_cast<std::size_t>(column);
            if (column) ImGui::SameLine(0.0f, spacing);
            Region cell(column_width);
            if (at >= shown.size()) {
                // A cell past the last field still claims its width, so that the last row is laid
                // out like the full ones.
                ImGui::Dummy(ImVec2(column_width, 0.0f));
                continue;
            }
            data::FormField& field = form.fields[shown[at]];
            field_label(field, weak_text, accent);
            // The field's position in the form is passed, not its place in the grid, so its widget
            // ids stay the same when another target shifts the cells.
            field_editor(field, shown[at], focus, compute);
        }
        vspace(4.0f);
    }
    vspace(6.0f);
    Actions actions;
    compute_bar(computing, actions, weak_text);
    compute = compute || actions.compute;
    reset = reset || actions.reset;
}

// ---------------------------------------------------------------------------
// Answer view

namespace {

// The four runs of a value line, laid out word by word and wrapping at
// `wrap` pixels, each on the line's common baseline.
void value_line(const compute::AnswerRow& value, ImU32 text, ImU32 weak_text, ImU32 accent, float wrap) {
    struct Run {
        std::string text;
        Family family;
        float size;
        ImU32 colour;
    };
    std::vector<Run> runs{{value.symbol, Family::Monospace, 17.0f, accent},
                          {" = ", Family::Monospace, 17.0f, weak_text},
                          {shown_value(value.value_text), Family::Bold, 19.0f, text}};
    if (!value.unit.empty()) runs.push_back({" " + value.unit, Family::Proportional, 16.0f, text});
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float line_height = pt(19.0f) * 1.25f;
    float x = 0.0f, y = 0.0f;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    for (const Run& run : runs) {
        FontScope font(run.family, run.size);
        // Text is placed by its top edge, so smaller runs are moved down to meet the baseline of
        // the 19 point run, taking the ascent as 0.8 of the size. A 17 point run moves by 1.6
        // points and a 16 point run by 2.4.
        const float ascent_gap = (pt(19.0f) - pt(run.size)) * 0.8f;
        std::size_t start = 0;
        while (start < run.text.size()) {
            // The search starts one past the piece's first character, so a piece keeps its leading
            // space and the loop always advances. " = " becomes " =" and " ".
            std::size_t end = run.text.find(' ', start + 1);
            end = end == std::string::npos ? run.text.size() : end;
            const char* a = run.text.data() + start;
            const char* b = run.text.data() + end;
            const float width = ImGui::CalcTextSize(a, b).x;
            // A piece at the start of a line is drawn there even when it is wider than `wrap`,
            // since another line would give it no more room.
            if (x > 0.0f && x + width > wrap) {
                x = 0.0f;
                y += line_height;
                // The space that separated the piece from the previous one is dropped at a line
                // start. This is why the width is measured again before `x` moves on.
                if (*a == ' ') ++a;
            }
            draw->AddText(ImVec2(origin.x + x, origin.y + y + ascent_gap), run.colour, a, b);
            x += ImGui::CalcTextSize(a, b).x;
            start = end;
        }
    }
    // Claims the area drawn over, so that the enclosing group has a size for layout and hovering.
    ImGui::Dummy(ImVec2(std::min(wrap, std::max(x, 1.0f)), y + line_height));
}

void copy_digits_button(const compute::AnswerRow& value) {
    if (ImGui::Button("Copy")) ImGui::SetClipboardText(clipboard_text(value).c_str());
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
}

void answer_value(const compute::AnswerRow& value, ImU32 text, ImU32 weak_text, ImU32 accent, int index,
                  bool asked) {
    Id scope(index);
    const float width = available_width();
    {
        Group line;
        // pt(60) is kept free at the right for the Copy button on the same row.
        value_line(value, text, weak_text, accent, width - pt(60.0f));
    }
    // The hover test covers the whole group, which its scope has just closed. The digits go
    // through "%s" so that they are not read as a format string.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", value.digits.c_str());
    ImGui::SameLine();
    const float button = ImGui::CalcTextSize("Copy").x + 2.0f * ImGui::GetStyle().FramePadding.x;
    const float right = ImGui::GetCursorPosX() + available_width();
    // Aligns the button to the right edge, but not left of the cursor, so that it does not slide
    // over the value in a narrow card.
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), right - button));
    copy_digits_button(value);
    if (asked) small(value.meaning.empty() ? "asked" : value.meaning + "  \xC2\xB7  asked", weak_text);
    else if (!value.meaning.empty()) small(value.meaning, weak_text);
}

} // namespace

// An unsolved outcome shows its heading and message and ends there; rows, assumptions and the time
// belong to a solved one.
void answer_block(const compute::ComputeResult& answer, const Palette& palette) {
    heading(outcome_heading(answer.outcome), 17.0f, answer.solved ? palette.success : palette.error);
    if (!answer.solved) {
        wrapped(answer.message);
        return;
    }
    for (std::size_t i = 0; i < answer.rows.size(); ++i) {
        {
            Card card(available_width(), CardStyle{palette.inset, 0, 8.0f, ImVec2(12.0f, 8.0f)});
            // The "asked" mark can only fall on the first row, because an asked output is moved to
            // the front and `asked_first` tells whether that holds for this answer.
            answer_value(answer.rows[i], palette.text, palette.weak_text, palette.accent, static_cast<int>(i),
                         i == 0 && answer.asked_first);
        }
        vspace(2.0f);
    }
    if (!answer.heading.empty()) small(answer.heading, palette.weak_text);
    if (!answer.assumptions.empty()) {
        std::string line = "Assumes: ";
        for (std::size_t i = 0; i < answer.assumptions.size(); ++i) line += (i ? "; " : "") + answer.assumptions[i];
        small(line, palette.weak_text);
    }
    small("Computed in " + format_ms(answer.ms) + " on this computer.", palette.weak_text);
}

// ---------------------------------------------------------------------------
// Figures view

void figure_view(const ShownFigure& shown, ImU32 weak_text, ImU32 error) {
    heading(shown.figure.title, 15.0f);
    // Both are needed: the texture to draw and the image for its proportions. Without either, the
    // title and caption still appear around an error line.
    if (!shown.texture.id() || !shown.figure.image) {
        wrapped("This figure could not be drawn.", error);
    } else {
        const ImVec2 size = figure_size(available_width(), static_cast<float>(shown.figure.image->width),
                                        static_cast<float>(shown.figure.image->height));
        // Centres the figure; the lower bound of zero keeps the cursor from moving left when there
        // is no room to spare.
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available_width() - size.x) * 0.5f));
        ImGui::Image(shown.texture.id(), size);
    }
    if (!shown.figure.caption.empty()) small(shown.figure.caption, weak_text);
}

void figure_rows(const std::vector<ShownFigure>& figures, const Palette& palette) {
    const float width = available_width();
    const int columns = figure_columns(width);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float column_width = (width - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (std::size_t row = 0; row < figures.size(); row += static_cast<std::size_t>(columns)) {
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = row + static_cast<std::size_t>(column);
            // A single figure in the last row of two columns keeps its column width and leaves the
            // other half empty.
            if (at >= figures.size()) break;
            if (column) ImGui::SameLine(0.0f, spacing);
            Id scope(static_cast<int>(at));
            Card card(column_width, page_card(palette.surface, palette.border));
            figure_view(figures[at], palette.weak_text, palette.error);
        }
        vspace(8.0f);
    }
}

// ---------------------------------------------------------------------------
// Header, explanation, reading card, miss card

void capability_header(std::string_view model_id, const CapabilityPage& page, const Palette& palette) {
    {
        FontScope font(Family::Bold, 11.5f);
        wrapped(upper_case(model_display(model_id) + " \xC2\xB7 " + page.topic), palette.weak_text);
    }
    heading(page.name, 24.0f);
    const data::CapData* cap = page.cap_data;
    // Without the capability's data the header ends after its topic line and name.
    if (!cap) return;
    if (!cap->eq.empty() || (cap->math && !cap->math->is_null())) {
        vspace(4.0f);
        Card box(available_width(), CardStyle{palette.inset, palette.border, 8.0f, ImVec2(14.0f, 10.0f)});
        paint_equation(*cap, palette);
    }
    if (!cap->purpose.empty()) {
        vspace(4.0f);
        wrapped(cap->purpose);
    }
    if (!cap->conditions.empty()) {
        vspace(4.0f);
        bold_label(palette.weak_text, "Holds when");
        for (std::size_t i = 0; i < cap->conditions.size(); ++i) {
            const json::Value* node = nullptr;
            // `cond_math` may be shorter than `conditions` or hold empty entries, so the index and
            // the node are checked before use. With `node` left null, the condition still goes to
            // the painter with its plain text.
            if (i < cap->cond_math.size() && cap->cond_math[i] && !cap->cond_math[i]->is_null() &&
                math::check_node(*cap->cond_math[i]))
                node = &*cap->cond_math[i];
            paint_condition(palette.text, palette.accent, node, cap->conditions[i]);
        }
    }
}

void explanation_block(std::string_view text) {
    heading("What this means", 17.0f);
    wrapped(text);
}

namespace {

// The question as the cards echo it: a pasted text of any length is cut
// after as many characters as the reader reads, as a message cuts a long
// value, so that the card stays short and quick to lay out.
std::string question_line(std::string_view question) {
    return "Your question: " + engine::shown_text(strings::trim(question), ask::max_text_chars);
}

} // namespace

// `own` is true when the page is the reply's main reading and false for an alternative the user
// picked. `chosen` is written only when a link is clicked, and the caller opens that reading after
// the page is drawn.
void reading_card(const CapabilityPage& page, std::string_view model_id, const Palette& palette, bool own,
                  const std::string& question, const search::AskReply& reply, std::optional<CapabilityRef>& chosen) {
    {
        WrapRow row;
        FontScope font(Family::Bold, text_style_size(TextStyle::Body));
        row.text("Read as: ", palette.text);
        row.text(page.name, palette.accent);
        if (!own) {
            FontScope small_font(TextStyle::Small);
            row.text(" (your choice)", palette.weak_text);
        }
    }
    italic_text(question_line(question), palette.weak_text);
    // The message and the list of read inputs belong to the main reading, so they are left out
    // when an alternative is shown.
    if (own && !reply.answered && !reply.message.empty()) wrapped(reply.message, palette.error);
    if (own && !reply.inputs.empty()) small(read_inputs_line(reply.inputs), palette.weak_text);
    const std::vector<search::CapabilityHit> others = other_readings(reply, model_id, page.key);
    if (!others.empty()) {
        FontScope font(TextStyle::Small);
        WrapRow row;
        row.text("Or read as: ", palette.weak_text);
        for (std::size_t i = 0; i < others.size(); ++i) {
            const search::CapabilityHit& hit = others[i];
            // The model's name is added only when the other reading belongs to another model than
            // the open page.
            std::string text = hit.model_id == model_id ? hit.name : hit.name + " (" + hit.model_display + ")";
            if (i + 1 < others.size()) text += "  ";
            if (row.link(text, palette.accent, std::string(hit.model_id) + "/" + hit.key))
                chosen = CapabilityRef{std::string(hit.model_id), hit.key};
        }
    }
}

// Shows why the question was not read and links the closest capabilities, which carry their
// model's name in every case. A click is reported through `chosen`.
void miss_card(const search::AskMiss& miss, const std::string& question, const Palette& palette,
               std::optional<CapabilityRef>& chosen) {
    heading("Not read", text_style_size(TextStyle::Body));
    italic_text(question_line(question), palette.weak_text);
    wrapped(miss.message, palette.error);
    if (!miss.closest.empty()) {
        WrapRow row;
        row.text("Closest capabilities: ", palette.weak_text);
        for (std::size_t i = 0; i < miss.closest.size(); ++i) {
            const search::CapabilityHit& hit = miss.closest[i];
            std::string text = hit.name + " (" + hit.model_display + ")";
            if (i + 1 < miss.closest.size()) text += "  ";
            if (row.link(text, palette.accent, std::string(hit.model_id) + "/" + hit.key))
                chosen = CapabilityRef{std::string(hit.model_id), hit.key};
        }
    }
}

// ---------------------------------------------------------------------------
// The page body

void page_body(float width, App& app, const Palette& palette, Context& context) {
    Region region(width);
    Actions actions;
    const CardStyle card = page_card(palette.surface, palette.border);
    if (app.ask_miss) {
        // A copy, so that the card's data does not depend on `app.ask_miss`, which a choice below
        // clears.
        const search::AskMiss miss = *app.ask_miss;
        {
            Card box(width, card);
            miss_card(miss, app.question, palette, actions.miss_choice);
        }
        vspace(10.0f);
        // Applied straight after its card and before `app.page` is looked at, so the code below
        // already sees the page just opened and holds no pointer to the old one.
        if (actions.miss_choice) {
            app.ask_miss.reset();
            open_capability(app, context, actions.miss_choice->first, actions.miss_choice->second, true);
        }
    }
    if (std::holds_alternative<HomePage>(app.page)) {
        // The home page has no content of its own; it shows this model's page.
        model_page(app, "chemical_engineering", palette, context);
    } else if (auto* model = std::get_if<ModelPage>(&app.page)) {
        // The id is copied because `model_page` gets the whole App and could replace `app.page`,
        // which owns the string.
        const std::string id = model->model;
        model_page(app, id, palette, context);
    } else if (CapabilityPage* page = capability_page(app)) {
        const std::string model_id(page->registration ? page->registration->id : std::string_view());
        // Taken out of the App, so the request is served once; left in place, it would pull the
        // focus back to this field in each frame.
        const std::optional<std::string> focus = std::exchange(app.focus_input, std::nullopt);
        // Raises the count to at least two without shortening a longer wait: 1 becomes 2, 5 stays
        // 5.
        if (focus) app.pending_frames = std::max(app.pending_frames, 2);
        // The reading card appears only while the open page is the one opened for the question, so
        // moving on to another capability hides it although the reply is still stored.
        if (app.asked_capability && *app.asked_capability == CapabilityRef{model_id, page->key} && app.ask_reply) {
            const search::AskReply& reply = *app.ask_reply;
            const bool own = reply.hit.model_id == model_id && reply.hit.key == page->key;
            // The page must also occur in the current reply, as its main reading or as an
            // alternative.
            const bool listed = own ||
                std::any_of(reply.alternatives.begin(), reply.alternatives.end(),
                            [&](const auto& hit) { return hit.model_id == model_id && hit.key == page->key; });
            if (listed) {
                {
                    Card box(width, card);
                    reading_card(*page, model_id, palette, own, app.question, reply, actions.other_reading);
                }
                vspace(10.0f);
            }
        }
        {
            Card box(width, card);
            capability_header(model_id, *page, palette);
        }
        vspace(10.0f);
        {
            Card box(width, card);
            form_block(*page, page->computing, palette.weak_text, palette.accent, focus, actions.compute,
                       actions.reset);
        }
        vspace(10.0f);
        if (page->answer) {
            {
                Card box(width, card);
                answer_block(*page->answer, palette);
            }
            vspace(10.0f);
            if (page->answer->explanation && page->answer->solved) {
                {
                    Card box(width, card);
                    explanation_block(*page->answer->explanation);
                }
                vspace(10.0f);
            }
        }
        if (!page->figures.empty()) {
            bold_label(palette.weak_text, "Figures for these inputs");
            // The remark that there is no figure waits for a solved answer with no computation
            // running, so that it does not appear while figures may still be on their way.
            figure_rows(page->figures, palette);
        } else if (page->answer && page->answer->solved && !page->computing) {
            small("No figure is drawn for these inputs.", palette.weak_text);
        }
        if (actions.reset) {
            // The values, the units and the target all go back to the example, and the mark of the
            // asked output goes with them, since it belonged to the question's inputs.
            for (data::FormField& field : page->form.fields) {
                field.value = field.example_value;
                field.unit = field.example_unit;
            }
            page->form.target = page->form.example_target;
            page->asked.reset();
            // A field being edited keeps its own copy of the text; let go of
            // it so that the worked example shows.
            ImGui::ClearActiveID();
        }
        // Runs after the form has been restored, so Reset computes the worked example. One call
        // serves both flags.
        if (actions.compute || actions.reset) spawn_compute(app, context);
        // Comes last because opening another reading can replace `app.page` and destroy the object
        // `page` points to; nothing after this line uses it.
        if (actions.other_reading)
            open_with_request(app, context, actions.other_reading->first, actions.other_reading->second);
    }
    vspace(24.0f);
}

} // namespace app
