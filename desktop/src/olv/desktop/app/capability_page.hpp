// The capability page's cards and the small rules they follow (headings,
// time and value texts, column counts, figure sizes), which tests check
// without drawing.
#pragma once

#include "olv/desktop/app/app.hpp"
#include "olv/desktop/app/palette.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// "0.42 ms", "12.3 ms", "250 ms".
std::string format_ms(double ms);
// The answer card's heading for an outcome code.
std::string outcome_heading(std::string_view outcome);
// A value text cut at 1500 characters, then " …".
std::string shown_value(std::string_view text);
// What "Copy" puts on the clipboard: every digit, then the unit.
std::string clipboard_text(const compute::AnswerRow& value);
// A form field's meaning as its label shows it: " (optional)" is added for
// a field that is not required, unless the meaning already ends in a remark
// in parentheses that says so or names the default ("(optional, with Q)",
// "(default 0)").
std::string field_meaning(std::string_view meaning, bool required);
// Form columns for a width (1 to 3), figure columns (1 or 2).
int form_columns(float width);
int figure_columns(float width);
// A figure's drawn size in a width, for a texture of that many pixels.
ImVec2 figure_size(float available, float texture_width, float texture_height);
// "Read from the question: a = 1 m, b = 2."
std::string read_inputs_line(const std::vector<search::ReadInput>& inputs);
// The reply's hit and alternatives other than the page's capability.
std::vector<search::CapabilityHit> other_readings(const search::AskReply& reply, std::string_view model,
                                                  std::string_view key);

// Cards (drawn inside a page card's region).
void form_block(CapabilityPage& page, bool computing, ImU32 weak_text, ImU32 accent,
                const std::optional<std::string>& focus, bool& compute, bool& reset);
void answer_block(const compute::ComputeResult& answer, const Palette& palette);
void figure_view(const ShownFigure& shown, ImU32 weak_text, ImU32 error);
void figure_rows(const std::vector<ShownFigure>& figures, const Palette& palette);
void capability_header(std::string_view model_id, const CapabilityPage& page, const Palette& palette);
void explanation_block(std::string_view text);
void reading_card(const CapabilityPage& page, std::string_view model_id, const Palette& palette, bool own,
                  const std::string& question, const search::AskReply& reply, std::optional<CapabilityRef>& chosen);
void miss_card(const search::AskMiss& miss, const std::string& question, const Palette& palette,
               std::optional<CapabilityRef>& chosen);

// The equation of a capability, a condition line and an italic line (the
// formula painter draws the first two).
void paint_equation(const data::CapData& cap, const Palette& palette);
void paint_condition(ImU32 text, ImU32 accent, const json::Value* node, std::string_view condition);
void italic_text(std::string_view text, ImU32 colour);

} // namespace app
