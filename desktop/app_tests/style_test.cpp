// Fonts, looks and the overview's small rules, in a headless GUI context.
#include "olv/desktop/app/font_atlas.hpp"
#include "olv/desktop/fonts.hpp"
#include "olv/desktop/app/guards.hpp"
#include "headless.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/app/style.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>

// Checks fonts, colours, spacing and page texts by reading ImGui's own state: glyph widths, atlas
// fields, style values and the text log. Each Frames brings a GUI context with the fonts
// installed, and what a test reads belongs to the context that is current. The interface scale and
// the saved font bytes are set outside any Frames, so a test that changes them puts them back
// before it ends, or later tests would start from them. Saved bytes must be set before the Frames
// that is to read them is made. This comparison lets the tests check ImGui's vectors for exact
// equality.
inline bool operator==(const ImVec2& a, const ImVec2& b) { return a.x == b.x && a.y == b.y; }

namespace {

using app::Family;

// Measures on one line, with no width limit and no wrapping. The draw size comes from the sized
// font because ImGui's font size is a line height and not an em. A missing font gives -1, which no
// expected width matches, so the check fails without a null being followed.
float advance(Family family, const char* text, float em_px) {
    const app::SizedFont sized = app::sized_font(family, em_px);
    if (!sized.font) return -1.0f;
    return sized.font->CalcTextSizeA(sized.draw_size, FLT_MAX, 0.0f, text).x;
}

TEST(Fonts, EachFamilyTakesItsGlyphsFromItsFacesInOrder) {
    headless::Frames frames;
    // Advances in font units of the face the glyph must come from (2048 per
    // em, read from the DejaVu 2.37 files). The Serif faces lack ℓ ∖ ∮ ∯ ☾
    // and Mono lacks ℓ ∖ ∮ ∯: those come from Sans.
    struct Row {
        Family family;
        const char* glyph;
        // Only for the failure message. The width is what tells the faces apart: an "x" is 1212
        // units in sans, 1155 in serif and 1233 in mono.
        const char* face;
        int units;
    };
    const Row rows[] = {
        {Family::Proportional, "x", "sans", 1212},
        {Family::Proportional, "\xE2\x84\x93", "sans", 846},
        {Family::Monospace, "x", "mono", 1233},
        {Family::Monospace, "\xE2\x84\x93", "sans", 846},
        {Family::Monospace, "\xE2\x88\x96", "sans", 1304},
        {Family::Bold, "x", "bold", 1321},
        {Family::Bold, "W", "bold", 2259},
        {Family::Math, "x", "serif", 1155},
        {Family::Math, "\xE2\x88\x91", "serif", 1462},
        {Family::Math, "\xE2\x84\x93", "sans", 846},
        {Family::Math, "\xE2\x88\xAE", "sans", 1067},
        {Family::Math, "\xE2\x98\xBE", "sans", 1836},
        {Family::MathItalic, "A", "serif-it", 1479},
        {Family::MathItalic, "\xE2\x88\xAF", "sans", 1616},
        {Family::MathBold, "x", "serif-bf", 1221},
        {Family::MathBold, "\xE2\x88\x96", "sans", 1304},
    };
    for (const Row& row : rows) {
        for (const float em : {21.0f, 15.5f, 10.5f}) {
            // For example, 846 units at 21 pixels are 846 / 2048 * 21 = 8.675. The closest two
            // widths of "x" in the table, 1212 and 1221, are still 0.046 apart at 10.5 pixels,
            // well beyond the tolerance, so a glyph from the wrong face is noticed.
            const float expected = static_cast<float>(row.units) / 2048.0f * em;
            EXPECT_NEAR(advance(row.family, row.glyph, em), expected, 0.005f)
                << row.glyph << " from " << row.face << " at " << em;
        }
    }
    // The measured reference: a serif "x" at 21 pixels.
    EXPECT_NEAR(advance(Family::Math, "x", 21.0f), 11.843f, 0.001f);
}

TEST(Fonts, TheAtlasReadsTheStoredFacesInPlaceAndOwnsNone) {
    // Every font of the atlas reads one of the stored faces where it lies and
    // is not the atlas's to free, after a second install on the same atlas
    // (which clears the first) as after the first; the fonts still work.
    headless::Frames frames;
    app::install_fonts(frames.context);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // With no fonts in the atlas the loop below would check nothing and pass.
    ASSERT_GT(atlas.ConfigData.Size, 0);
    for (const ImFontConfig& config : atlas.ConfigData) {
        bool stored = false;
        for (const fonts::Face face : fonts::all_faces) {
            const auto data = fonts::bytes(face);
            // The address is compared, not the content: a copy of a face would hold the same bytes
            // and still fail here.
            stored = stored || (config.FontData == data.data() && config.FontDataSize == static_cast<int>(data.size()));
        }
        EXPECT_TRUE(stored) << config.Name;
        // If this flag were set, ImGui would free the stored face when the atlas is cleared,
        // though it never allocated it.
        EXPECT_FALSE(config.FontDataOwnedByAtlas) << config.Name;
    }
    EXPECT_GT(advance(Family::Proportional, "x", 14.5f), 0.0f);
}

TEST(Fonts, EveryFamilyHasAGlyphForEveryCharacterOfTheTextsItShows) {
    headless::Frames frames;
    const auto& points = app::glyph_code_points();
    // The window's own characters beyond Latin-1 are there.
    for (const char32_t c : std::u32string_view(U"☀☾↑↓—•…′″‴⟨⟩ℓ∖∮∯"))
        EXPECT_TRUE(std::binary_search(points.begin(), points.end(), static_cast<ImWchar>(c)))
            << static_cast<unsigned>(c);
    for (const Family family :
         {Family::Proportional, Family::Monospace, Family::Bold, Family::Math, Family::MathItalic, Family::MathBold}) {
        const app::SizedFont sized = app::sized_font(family, 14.0f);
        ASSERT_NE(sized.font, nullptr);
        for (const ImWchar c : points)
            EXPECT_NE(sized.font->FindGlyphNoFallback(c), nullptr)
                << "family " << static_cast<int>(family) << " lacks U+" << std::hex << c;
    }
}

TEST(Fonts, TheSizesThatDrawTypedTextHoldWhatEngineersType) {
    headless::Frames frames;
    // Greek, degree and micro signs, super- and subscript digits, letterlike
    // symbols, arrows and operators, as typed or pasted into a field.
    const std::u32string_view typed = U"αβγμερτωΔΩ°µ²³⁴₂₀℃Å→⇌↔∞≈∂∑√∫≠±";
    struct Row {
        Family family;
        float points;
    };
    // The fields and messages (proportional, at every baked size), the
    // monospace text, and the italic "Your question" line at Body size.
    for (const Row& row :
         {Row{Family::Proportional, 10.0f}, Row{Family::Proportional, 12.0f}, Row{Family::Proportional, 13.5f},
          Row{Family::Proportional, 14.5f}, Row{Family::Proportional, 20.0f}, Row{Family::Monospace, 14.0f},
          Row{Family::MathItalic, 14.5f}}) {
        // Each size is asked for by itself, since a font baked at one size may hold characters
        // that the same family lacks at another.
        const app::SizedFont sized = app::sized_font(row.family, row.points);
        ASSERT_NE(sized.font, nullptr);
        for (const char32_t c : typed)
            EXPECT_NE(sized.font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                << "family " << static_cast<int>(row.family) << " at " << row.points << " lacks U+" << std::hex
                << static_cast<unsigned>(c);
    }
    // Only what DejaVu Sans draws is listed: no unassigned Greek code point.
    const auto& points = app::typed_code_points();
    EXPECT_FALSE(std::binary_search(points.begin(), points.end(), static_cast<ImWchar>(0x0378)));
    // The searches in this list and the inclusion check below give a meaningful answer only for
    // sorted lists.
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end()));
    // The list for typed text must contain the whole list for the window's own texts, so a font
    // made from it can show both.
    EXPECT_TRUE(
        std::includes(points.begin(), points.end(), app::glyph_code_points().begin(), app::glyph_code_points().end()));
}

// Everything of two atlases that drawing reads: texture size and
// coordinates, rectangles, and each font's metrics, glyphs and lookups.
void expect_same_atlas(const ImFontAtlas& a, const ImFontAtlas& b) {
    EXPECT_EQ(a.TexWidth, b.TexWidth);
    EXPECT_EQ(a.TexHeight, b.TexHeight);
    EXPECT_EQ(a.TexUvScale, b.TexUvScale);
    EXPECT_EQ(a.TexUvWhitePixel, b.TexUvWhitePixel);
    EXPECT_EQ(0, std::memcmp(a.TexUvLines, b.TexUvLines, sizeof a.TexUvLines));
    EXPECT_EQ(a.PackIdMouseCursors, b.PackIdMouseCursors);
    EXPECT_EQ(a.PackIdLines, b.PackIdLines);
    // The sizes are asserted before the loop, which indexes both atlases by the first one's count.
    // A failed assertion leaves this function only; the calling test goes on.
    ASSERT_EQ(a.CustomRects.Size, b.CustomRects.Size);
    for (int i = 0; i < a.CustomRects.Size; ++i) {
        EXPECT_EQ(a.CustomRects[i].X, b.CustomRects[i].X);
        EXPECT_EQ(a.CustomRects[i].Y, b.CustomRects[i].Y);
        EXPECT_EQ(a.CustomRects[i].Width, b.CustomRects[i].Width);
        EXPECT_EQ(a.CustomRects[i].Height, b.CustomRects[i].Height);
    }
    ASSERT_EQ(a.Fonts.Size, b.Fonts.Size);
    for (int f = 0; f < a.Fonts.Size; ++f) {
        const ImFont& x = *a.Fonts[f];
        const ImFont& y = *b.Fonts[f];
        EXPECT_EQ(x.FontSize, y.FontSize) << f;
        EXPECT_EQ(x.Ascent, y.Ascent) << f;
        EXPECT_EQ(x.Descent, y.Descent) << f;
        EXPECT_EQ(x.FallbackChar, y.FallbackChar) << f;
        EXPECT_EQ(x.EllipsisChar, y.EllipsisChar) << f;
        EXPECT_EQ(x.DotChar, y.DotChar) << f;
        EXPECT_EQ(x.FallbackAdvanceX, y.FallbackAdvanceX) << f;
        EXPECT_EQ(x.ConfigDataCount, y.ConfigDataCount) << f;
        EXPECT_EQ(x.MetricsTotalSurface, y.MetricsTotalSurface) << f;
        EXPECT_EQ(std::string(x.GetDebugName()), std::string(y.GetDebugName())) << f;
        // This bitmap marks which blocks of code points have glyphs at all, and ImGui consults it
        // when it looks for unused ranges.
        EXPECT_EQ(0, std::memcmp(x.Used4kPagesMap, y.Used4kPagesMap, sizeof x.Used4kPagesMap)) << f;
        ASSERT_EQ(x.Glyphs.Size, y.Glyphs.Size) << f;
        for (int g = 0; g < x.Glyphs.Size; ++g) {
            const ImFontGlyph& p = x.Glyphs[g];
            const ImFontGlyph& q = y.Glyphs[g];
            // All fields are tested in one assertion that stops at the first glyph that differs,
            // so a shifted atlas gives one message and not one for every glyph.
            ASSERT_TRUE(p.Codepoint == q.Codepoint && p.Visible == q.Visible && p.Colored == q.Colored &&
                        p.AdvanceX == q.AdvanceX && p.X0 == q.X0 && p.Y0 == q.Y0 && p.X1 == q.X1 && p.Y1 == q.Y1 &&
                        p.U0 == q.U0 && p.V0 == q.V0 && p.U1 == q.U1 && p.V1 == q.V1)
                << "font " << f << " glyph " << g;
        }
        // The lengths must agree first: the byte comparison takes its length from the first font
        // and reads as much from the second. This table leads from a code point to its glyph, the
        // next one to its width.
        ASSERT_EQ(x.IndexLookup.Size, y.IndexLookup.Size) << f;
        EXPECT_EQ(0, std::memcmp(x.IndexLookup.Data, y.IndexLookup.Data, sizeof(ImWchar) * x.IndexLookup.size())) << f;
        ASSERT_EQ(x.IndexAdvanceX.Size, y.IndexAdvanceX.Size) << f;
        EXPECT_EQ(0, std::memcmp(x.IndexAdvanceX.Data, y.IndexAdvanceX.Data, sizeof(float) * x.IndexAdvanceX.size()))
            << f;
    }
}

TEST(Fonts, ASavedAtlasReadsBackAsTheBuiltOne) {
    // Built as the window builds it without a baked atlas, then saved.
    headless::Frames built;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The saved atlas carries the scale it was built at, here 1, and the character ranges it was
    // built for.
    const std::vector<std::uint8_t> bytes = app::save_atlas(atlas, 1.0f, app::glyph_ranges());
    const app::AtlasPixels pixels = app::font_atlas_pixels();
    // One byte of alpha for each point of the texture.
    ASSERT_EQ(pixels.alpha.size(),
              static_cast<std::size_t>(atlas.TexWidth) * static_cast<std::size_t>(atlas.TexHeight));
    EXPECT_EQ(pixels.alpha.data(), atlas.TexPixelsAlpha8); // the atlas's own pixels
    // The Frames made below bring contexts of their own. This one is kept so that it can be made
    // current again before the first Frames is destroyed.
    ImGuiContext* const built_context = ImGui::GetCurrentContext();

    // Must come before the next Frames, which installs its fonts as it is made. The bytes have to
    // outlive that Frames, because the loaded atlas goes on reading its pixels from them.
    app::use_baked_fonts(bytes);
    {
        headless::Frames read;
        const ImFontAtlas& loaded = *ImGui::GetIO().Fonts;
        // Read, not built: the atlas holds no pixels; they stay in the bytes.
        EXPECT_EQ(loaded.TexPixelsAlpha8, nullptr);
        const app::AtlasPixels saved = app::font_atlas_pixels();
        EXPECT_TRUE(std::equal(saved.alpha.begin(), saved.alpha.end(), pixels.alpha.begin(), pixels.alpha.end()));
        // Together with the next line this shows that the pixels lie inside the saved bytes and
        // were not copied out of them.
        EXPECT_GE(saved.alpha.data(), bytes.data());
        EXPECT_LE(saved.alpha.data() + saved.alpha.size(), bytes.data() + bytes.size());
        expect_same_atlas(atlas, loaded);
        // The fonts draw: frames run, and text is measured as before.
        ImGui::NewFrame();
        EXPECT_NEAR(advance(Family::Math, "x", 21.0f), 11.843f, 0.001f);
        ImGui::EndFrame();

        // At another scale the saved atlas does not fit: the fonts are built.
        app::set_ui_scale(1.5f);
        app::install_fonts(read.context);
        // Pixels held by the atlas itself are the sign that the fonts were built; after reading a
        // saved atlas this pointer was null.
        EXPECT_NE(ImGui::GetIO().Fonts->TexPixelsAlpha8, nullptr);
        // Body is 14.5 points, so at this scale its em is 21.75 pixels, and times 2384 / 2048 the
        // line height is about 25.32.
        EXPECT_NEAR(ImGui::GetIO().FontDefault->FontSize, 1.5f * 14.5f * 2384.0f / 2048.0f, 0.01f);
        // Set back before the cut atlases are tried: at 1.5 they would be turned down for their
        // scale, whatever their length, and the built fonts would not match the first atlas.
        app::set_ui_scale(1.0f);
    }
    // Bytes that are not a whole saved atlas are not read: the fonts are built.
    for (const std::size_t size : {std::size_t{0}, std::size_t{8}, bytes.size() / 2, bytes.size() - 1}) {
        // Declared before the Frames of the same turn, so it is destroyed after it and the bytes
        // are there for as long as that Frames lives.
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        app::use_baked_fonts(cut);
        headless::Frames frames;
        EXPECT_NE(ImGui::GetIO().Fonts->TexPixelsAlpha8, nullptr) << size;
        // A refused atlas must leave no trace: the fonts built in its place equal the first ones
        // in every compared field.
        expect_same_atlas(atlas, *ImGui::GetIO().Fonts);
    }
    // Later tests build their fonts again, and nothing is left pointing at bytes that go away with
    // this test.
    app::use_baked_fonts({});
    ImGui::SetCurrentContext(built_context);
}

TEST(Fonts, TextStylesAreSetAtTheirEmSize) {
    headless::Frames frames;
    ImGui::NewFrame();
    struct Row {
        app::TextStyle style;
        float em;
    };
    for (const Row& row : {Row{app::TextStyle::Heading, 22.0f}, Row{app::TextStyle::Body, 14.5f},
                           Row{app::TextStyle::Small, 12.0f}, Row{app::TextStyle::Monospace, 14.0f}}) {
        // The scope sets the font for one turn of the loop and puts the former one back at its
        // end, which is why the default can be checked after the loop.
        app::FontScope font(row.style);
        // The line height is the em times (ascent - descent) / units per em.
        EXPECT_NEAR(ImGui::GetFontSize(), row.em * 2384.0f / 2048.0f, 0.01f);
    }
    // The default font is Body.
    EXPECT_NEAR(ImGui::GetFontSize(), 14.5f * 2384.0f / 2048.0f, 0.01f);
    ImGui::EndFrame();
}

// Colours are compared as packed bytes, since ImGui keeps them as floats that need not be exactly
// equal.
ImU32 packed(const ImVec4& c) { return ImGui::ColorConvertFloat4ToU32(c); }

TEST(Theme, EachLookRewritesItsFieldsAndKeepsTheTextStyles) {
    headless::Frames frames;
    struct Row {
        bool dark;
        ImU32 text, window, field, outline, faint;
        // Red, green, blue and alpha, with the colours already multiplied by the alpha.
        std::array<std::uint8_t, 4> selection;
    };
    const Row rows[] = {
        {true,
         app::rgb(0xe8e6ef),
         app::rgb(0x1d1c25),
         app::rgb(0x14131a),
         app::rgb(0x302e3b),
         app::rgb(0x17161d),
         {115, 41, 66, 115}},
        {false,
         app::rgb(0x1d1b26),
         app::rgb(0xffffff),
         app::rgb(0xfaf9fc),
         app::rgb(0xe0dee8),
         app::rgb(0xeeecf3),
         {56, 12, 28, 64}},
    };
    for (const Row& row : rows) {
        // Both looks are applied to the same context, so a field that the light look forgot to
        // write would still hold its dark value and fail.
        app::apply_theme(frames.context, row.dark);
        const ImGuiStyle& style = ImGui::GetStyle();
        EXPECT_EQ(packed(style.Colors[ImGuiCol_Text]), row.text);
        EXPECT_EQ(packed(style.Colors[ImGuiCol_WindowBg]), row.window);
        EXPECT_EQ(packed(style.Colors[ImGuiCol_FrameBg]), row.field);
        EXPECT_EQ(packed(style.Colors[ImGuiCol_Border]), row.outline);
        EXPECT_EQ(packed(style.Colors[ImGuiCol_TableRowBgAlt]), row.faint);
        EXPECT_EQ(packed(style.Colors[ImGuiCol_NavHighlight]), app::accent_colour(row.dark));
        EXPECT_EQ(app::selection_fill(row.dark), row.selection);
        // The toolkit blends straight alpha: premultiplied back, it is the fill.
        const ImVec4 fill = style.Colors[ImGuiCol_TextSelectedBg];
        // In the dark look red is 115 at alpha 115, so the straight red is 1.0 and multiplying
        // back gives 115. In the light look 56 at alpha 64 is a straight 0.875. The tolerance
        // covers the rounding on the way.
        EXPECT_NEAR(fill.x * fill.w * 255.0f, row.selection[0], 1.0f);
        EXPECT_NEAR(fill.z * fill.w * 255.0f, row.selection[2], 1.0f);
        EXPECT_NEAR(fill.w * 255.0f, row.selection[3], 0.5f);
        EXPECT_FLOAT_EQ(style.WindowRounding, 10.0f);
        EXPECT_FLOAT_EQ(style.FrameRounding, 6.0f);
        EXPECT_FLOAT_EQ(style.FrameBorderSize, 1.0f);
        EXPECT_EQ(style.ItemSpacing, ImVec2(8.0f, 7.0f));
        EXPECT_EQ(style.FramePadding, ImVec2(10.0f, 5.0f));
    }
}

TEST(Theme, SwitchingTwiceChangesOnlyTheLook) {
    headless::Frames frames;
    app::apply_theme(frames.context, true);
    // A copy, because ImGui returns a reference to the live style, which the next theme would
    // change under it.
    const ImGuiStyle before = ImGui::GetStyle();
    ImFont* const font = ImGui::GetIO().FontDefault;
    app::apply_theme(frames.context, false);
    // Shows that the light look really took effect; without this, a switch that did nothing would
    // pass the checks below.
    EXPECT_NE(packed(ImGui::GetStyle().Colors[ImGuiCol_WindowBg]), packed(before.Colors[ImGuiCol_WindowBg]));
    EXPECT_EQ(ImGui::GetStyle().ItemSpacing, before.ItemSpacing);
    app::apply_theme(frames.context, true);
    const ImGuiStyle& after = ImGui::GetStyle();
    EXPECT_EQ(after.ItemSpacing, before.ItemSpacing);
    EXPECT_EQ(after.FramePadding, before.FramePadding);
    EXPECT_EQ(after.WindowPadding, before.WindowPadding);
    EXPECT_FLOAT_EQ(after.FrameRounding, before.FrameRounding);
    EXPECT_EQ(packed(after.Colors[ImGuiCol_WindowBg]), packed(before.Colors[ImGuiCol_WindowBg]));
    // The same font object must still be the default: a theme switch may not install the fonts
    // again.
    EXPECT_EQ(ImGui::GetIO().FontDefault, font);
}

TEST(Theme, SpacingFollowsTheContentScale) {
    headless::Frames frames;
    // Set before the theme is applied, because the spacing is worked out then: 8 by 7 becomes 12
    // by 10.5, and a rounding of 10 becomes 15.
    app::set_ui_scale(1.5f);
    app::apply_theme(frames.context, true);
    EXPECT_EQ(ImGui::GetStyle().ItemSpacing, ImVec2(12.0f, 10.5f));
    EXPECT_FLOAT_EQ(ImGui::GetStyle().WindowRounding, 15.0f);
    app::set_ui_scale(1.0f);
}

TEST(About, GroupsThousands) {
    struct Row {
        std::uint64_t value;
        const char* text;
    };
    // 999 and 1000 lie on either side of the first comma, and the largest 64-bit value has the
    // most groups there can be.
    for (const Row& row : {Row{0, "0"}, Row{91, "91"}, Row{999, "999"}, Row{1000, "1,000"}, Row{1234567, "1,234,567"},
                           Row{std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"}})
        EXPECT_EQ(app::group_thousands(row.value), row.text);
}

TEST(About, SizeLineOfTheCatalogue) {
    // A search from the end that may only match at position 0 is a test of how the text starts, so
    // the rest of the line is left open.
    EXPECT_EQ(app::about_size_line(data::catalogue()).rfind("91 capabilities in 10 topics (model version 1.0.3). ", 0),
              0u)
        << app::about_size_line(data::catalogue());
    EXPECT_EQ(app::about_size_line({}), "0 models, 0 capabilities.");
    data::IndexModel big;
    big.version = "2.0";
    // 1200 topics with one capability each make both counts long enough to need a comma, so
    // grouped and plain numbers can be told apart.
    for (int i = 0; i < 1200; ++i) {
        data::IndexTopic topic;
        topic.caps.push_back({"k", "n", "relation"});
        big.topics.push_back(topic);
    }
    // The topic count is not grouped; the capability count is.
    EXPECT_EQ(app::about_size_line({big}).rfind("1,200 capabilities in 1200 topics (model version 2.0). ", 0), 0u);
    // Topics and version are named for a single model only; with two, the line gives the number of
    // models and the sum, 2 * 1200 capabilities.
    EXPECT_EQ(app::about_size_line({big, big}), "2 models, 2,400 capabilities.");
}

TEST(Overview, ColumnsPer360PointsOfWidth) {
    struct Row {
        float width;
        int columns;
    };
    // The width divided by 360, rounded down and kept between 1 and 3: 100 gives 0 and becomes 1,
    // 1079 gives 2, and 2000 gives 5 and becomes 3.
    for (const Row& row :
         {Row{100.0f, 1}, Row{700.0f, 1}, Row{720.0f, 2}, Row{1079.0f, 2}, Row{1080.0f, 3}, Row{2000.0f, 3}})
        EXPECT_EQ(app::overview_columns(row.width), row.columns) << row.width;
}

} // namespace

namespace {

// Everything the Home page writes, as the toolkit's text log records it.
std::string home_page_text(float width) {
    headless::Frames frames(width + 40.0f, 2000.0f);
    app::App app;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(width + 16.0f, 2000.0f));
    std::string text;
    {
        app::Window window("home");
        // Logging starts after the window is opened and before the page is drawn, so the buffer
        // holds the page's own texts.
        ImGui::LogToBuffer();
        app::model_page(app, "chemical_engineering", app::Palette::of(false), frames.context);
        // Copied before the log is finished, because finishing it empties the buffer.
        text = ImGui::GetCurrentContext()->LogBuffer.c_str();
        ImGui::LogFinish();
    }
    ImGui::EndFrame();
    return text;
}

TEST(Overview, HomeShowsTheHeaderAndEveryTopicWithItsCapabilities) {
    const std::string text = home_page_text(1000.0f);
    const data::IndexModel& model = *data::catalogue_entry("chemical_engineering");
    EXPECT_NE(text.find("ENGINEERING"), std::string::npos) << text; // the field, in capitals
    EXPECT_NE(text.find(model.display), std::string::npos);
    EXPECT_NE(text.find("91 capabilities in 10 topics \xC2\xB7 version 1.0.3"), std::string::npos);
    std::size_t topics = 0, links = 0;
    for (const data::IndexTopic& topic : model.topics) {
        // Adds one for each topic whose name is found, so a missing name shows up as a lower
        // count. The second string of a capability's triple is the text looked for on the page.
        topics += text.find(topic.name) != std::string::npos;
        for (const auto& triple : topic.caps) links += text.find(triple[1]) != std::string::npos;
    }
    EXPECT_EQ(topics, 10u);
    EXPECT_EQ(links, 91u);
    // A model the catalogue does not list shows nothing.
    headless::Frames frames;
    app::App app;
    ImGui::NewFrame();
    {
        app::Window window("other");
        const ImVec2 before = ImGui::GetCursorPos();
        app::model_page(app, "no_such_model", app::Palette::of(true), frames.context);
        // Anything drawn would have moved the cursor down, so an unchanged position means that
        // nothing was laid out.
        EXPECT_EQ(ImGui::GetCursorPos().y, before.y);
    }
    ImGui::EndFrame();
}

} // namespace

namespace {

// The top bar's texts for a theme.
std::string top_bar_text(bool dark) {
    headless::Frames frames;
    app::App app;
    // The app's flag and the accent colour passed below are set from the same value, so the bar is
    // drawn in one look throughout.
    app.dark = dark;
    ImGui::NewFrame();
    std::string text;
    {
        app::Window window("top");
        ImGui::LogToBuffer();
        app::top_bar(app::accent_colour(dark), app, frames.context);
        text = ImGui::GetCurrentContext()->LogBuffer.c_str();
        ImGui::LogFinish();
    }
    ImGui::EndFrame();
    return text;
}

TEST(ThemeSwitch, NamesTheThemeItSwitchesTo) {
    const std::string dark = top_bar_text(true);
    const std::string light = top_bar_text(false);
    // The label names the look a click leads to, so the dark bar offers "Light" and must not
    // contain "Dark" anywhere, and the light bar the reverse. The bytes before each name are the
    // sun and the moon in UTF-8.
    EXPECT_NE(dark.find("\xE2\x98\x80 Light"), std::string::npos) << dark;
    EXPECT_EQ(dark.find("Dark"), std::string::npos) << dark;
    EXPECT_NE(light.find("\xE2\x98\xBE Dark"), std::string::npos) << light;
    EXPECT_EQ(light.find("Light"), std::string::npos) << light;
}

} // namespace
