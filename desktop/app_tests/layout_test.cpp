// Wrapped labels and cards side by side, with the window's own fonts in a
// headless GUI context.
#include "olv/desktop/app/capability_page.hpp"
#include "headless.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/app/palette.hpp"
#include "olv/desktop/app/style.hpp"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Body text as the captions are set: Proportional at 14 pixels.
app::SizedFont body_font() { return app::sized_font(app::Family::Proportional, 14.0f); }

float measure(std::string_view text) {
    const app::SizedFont font = body_font();
    return font.font->CalcTextSizeA(font.draw_size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

Lines wrap(std::string_view text, float width) {
    const app::SizedFont font = body_font();
    Lines lines;
    for (std::string_view line : app::wrap_lines(*font.font, font.draw_size, text, width)) lines.emplace_back(line);
    return lines;
}

TEST(WrapLines, BreakOnlyAtBlanksUnlessAWordIsWiderThanTheLine) {
    headless::Frames frames;
    ASSERT_NE(body_font().font, nullptr);
    // Each width is that of a reference text (plus a hair), so the cases
    // read as "a line as wide as ...".
    struct Row {
        const char* text;
        const char* as_wide_as;
        Lines lines;
    };
    const Row rows[] = {
        // The word wrap of the toolkit breaks after '.' and ','; these
        // would read "Z = 3." / "586", "ratio of 1." / "1", "368." / "292 K".
        {"marked: your HOG = 0.6 m gives Z = 3.586. Your inputs",
         "marked: your HOG = 0.6 m gives Z = 3.",
         {"marked: your HOG = 0.6 m gives Z =", "3.586. Your inputs"}},
        {"a heat ratio of 1.1 at the outlet", "a heat ratio of 1.", {"a heat ratio of", "1.1 at the outlet"}},
        {"T_out = 368.292 K", "T_out = 368.", {"T_out =", "368.292 K"}},
        {"n0 = 1,2,0 and nu", "n0 = 1,", {"n0 =", "1,2,0", "and nu"}},
        // Blanks at a break are swallowed; inside a line they stay.
        {"one   two", "one", {"one", "two"}},
        {"one   two  ", "one   two", {"one   two"}},
        {"  indented text", "  indented text", {"  indented text"}},
        // A line exactly as wide as the width fits.
        {"one two three", "one two", {"one two", "three"}},
        // A word wider than the whole line is broken where it must be.
        {"abcdefghij", "abcd", {"abcd", "efgh", "ij"}},
        {"see [16.6622, 3.1] here", "[16.66", {"see", "[16.66", "22,", "3.1]", "here"}},
        // Newlines always break; an empty paragraph is an empty line.
        {"a b\nc", "a b c d e f", {"a b", "c"}},
        {"a\n\nb", "a b c d e f", {"a", "", "b"}},
        {"", "x", {""}},
        // Multi-byte characters are never split.
        {"\xCE\xB1\xCE\xB1\xCE\xB1\xCE\xB1\xCE\xB1",
         "\xCE\xB1\xCE\xB1",
         {"\xCE\xB1\xCE\xB1", "\xCE\xB1\xCE\xB1", "\xCE\xB1"}},
        {"x \xC2\xB7 y \xE2\x86\x92 z", "x \xC2\xB7 y", {"x \xC2\xB7 y", "\xE2\x86\x92 z"}},
    };
    for (const Row& row : rows) EXPECT_EQ(wrap(row.text, measure(row.as_wide_as) + 0.01f), row.lines) << row.text;
    // Narrower than a single character: one character a line.
    EXPECT_EQ(wrap("a\xC3\xA9z", 1.0f), (Lines{"a", "\xC3\xA9", "z"}));
}

TEST(WrapLines, EveryWidthGivesWholeCharactersThatFitAndLoseOnlyBlanks) {
    headless::Frames frames;
    const std::string text =
        "Packed height as HOG runs from 0.15 to 1.05 m (41 solutions). Marked: \xCE\x94H = \xE2\x88\x92"
        "60000 J/mol, T\xE2\x82\x80 = 298.15 K \xC2\xB7 Wrapping\xE2\x80\x94without\xE2\x80\x94"
        "blanks.";
    auto blankless = [](std::string_view s) {
        std::string out;
        for (char c : s)
            if (c != ' ') out.push_back(c);
        return out;
    };
    for (float width = 1.0f; width < measure(text) + 20.0f; width += 3.0f) {
        const Lines lines = wrap(text, width);
        std::string joined;
        for (const std::string& line : lines) {
            ASSERT_FALSE(line.empty()) << width;
            // No line starts or ends inside a character, or with a blank.
            EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << width << ": " << line;
            const unsigned char last = static_cast<unsigned char>(line.back());
            EXPECT_TRUE(last < 0x80 ||
                        [&] {
                            // The last character is whole: its lead byte announces as
                            // many bytes as the line still has.
                            std::size_t lead = line.size() - 1;
                            while (lead > 0 && (static_cast<unsigned char>(line[lead]) & 0xC0) == 0x80) --lead;
                            const unsigned char b = static_cast<unsigned char>(line[lead]);
                            const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
                            return line.size() - lead == need;
                        }())
                << width << ": " << line;
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            // A line wider than the width holds a single character.
            if (measure(line) > width) {
                unsigned int c = 0;
                EXPECT_EQ(ImTextCharFromUtf8(&c, line.data(), line.data() + line.size()), static_cast<int>(line.size()))
                    << width << ": " << line;
            }
            joined += line;
        }
        EXPECT_EQ(blankless(joined), blankless(text)) << width;
    }
}

// A wrapped label in a window of a given width; its lines as drawn.
TEST(WrapLines, AWrappedLabelIsOneItemThatBreaksAtTheRegionEdge) {
    headless::Frames frames(600.0f, 400.0f);
    const std::string text = "Adiabatic outlet temperature: your X = 0.8 gives T_out = 932.3 K at the outlet";
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(600, 400));
    ImGui::Begin("##wrap", nullptr, ImGuiWindowFlags_NoDecoration);
    float width = 0.0f, line_height = 0.0f;
    {
        app::FontScope font(app::Family::Proportional, 14.0f);
        app::Region region(measure("Adiabatic outlet temperature: your X = 0.") + 0.01f);
        width = app::available_width();
        line_height = ImGui::GetTextLineHeight();
        ImGui::LogToBuffer();
        app::wrapped(text);
    }
    const ImVec2 size = ImGui::GetItemRectSize();
    // The window's text, as a log or a copy takes it, is the text as written.
    const std::string logged = ImGui::GetCurrentContext()->LogBuffer.c_str();
    ImGui::LogFinish();
    EXPECT_NE(logged.find(text), std::string::npos) << logged;
    ImGui::End();
    ImGui::Render();
    const Lines lines = wrap(text, width);
    EXPECT_EQ(lines.front(), "Adiabatic outlet temperature: your X =");
    EXPECT_NEAR(size.y, static_cast<float>(lines.size()) * line_height, 1.0f);
    EXPECT_GE(lines.size(), 2u);
    EXPECT_LE(size.x, width + 1.0f);
}

// Cards of unequal height side by side: the next line starts below the
// taller one, whichever side it is on.
TEST(Cards, ARowAdvancesByItsTallestCard) {
    headless::Frames frames(1000.0f, 800.0f);
    const app::Palette palette = app::Palette::of(true);
    const std::string long_caption(
        "Adiabatic outlet temperature as X runs from 0.2 to 0.98, every other input as you entered it (27 "
        "solutions). Marked: your X = 0.8 gives T_out = 932.3. Your inputs: n0 = 1, 2, 0, nu = -1, -1, 1, "
        "cp = 30 0.01; 29 0.004; 45 0.02, dH = -60000 J/mol, T_ref = 298.15 K, T_in = 400 K, key = 1, X = 0.8.");
    auto figure = [](const std::string& title, const std::string& caption) {
        app::ShownFigure shown;
        shown.figure.title = title;
        shown.figure.caption = caption;
        return shown;
    };
    // The height figure_rows takes for `figures`, and the bottom of each
    // card (the fills, drawn first in the window's draw list).
    auto height_of = [&](const std::function<void()>& draw) {
        float height = 0.0f;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(1000, 800));
        ImGui::Begin("##cards", nullptr, ImGuiWindowFlags_NoDecoration);
        const float top = ImGui::GetCursorScreenPos().y;
        draw();
        height = ImGui::GetCursorScreenPos().y - top;
        ImGui::End();
        ImGui::Render();
        return height;
    };
    std::vector<app::ShownFigure> tall, tall_short, short_tall;
    tall.push_back(figure("Conversion", long_caption));
    tall_short.push_back(figure("Conversion", long_caption));
    tall_short.push_back(figure("Heat", "Short."));
    short_tall.push_back(figure("Heat", "Short."));
    short_tall.push_back(figure("Conversion", long_caption));
    ASSERT_EQ(app::figure_columns(1000.0f - 2.0f * ImGui::GetStyle().WindowPadding.x), 2);
    const float alone = height_of([&] { app::figure_rows(tall, palette); });
    EXPECT_EQ(height_of([&] { app::figure_rows(tall_short, palette); }), alone);
    EXPECT_EQ(height_of([&] { app::figure_rows(short_tall, palette); }), alone);

    // The same with bare cards, and the card is one item as tall as itself.
    auto card = [&](int lines) {
        app::Card c(200.0f, app::page_card(palette.surface, palette.border));
        for (int i = 0; i < lines; ++i) ImGui::TextUnformatted("line");
    };
    float card_height = 0.0f;
    const float one = height_of([&] {
        card(5);
        card_height = ImGui::GetItemRectSize().y;
    });
    EXPECT_NEAR(one, card_height + ImGui::GetStyle().ItemSpacing.y, 1.0f);
    EXPECT_EQ(height_of([&] {
                  card(5);
                  ImGui::SameLine();
                  card(1);
              }),
              one);
}

} // namespace
