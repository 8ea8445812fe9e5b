// Glyphs beyond the baked ones, driven headless: text typed, pasted or
// shown from outside the program's documents is drawn with its own glyphs,
// each from the first face of its family that has it, and the atlas is
// built again only when something new is wanted.
#include "drawn_text.hpp"
#include "headless.hpp"
#include "question_field.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/fonts.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using headless::click_question_field;

using headless::Frames;

std::vector<unsigned int> code_points(std::string_view text) {
    std::vector<unsigned int> points;
    while (!text.empty()) {
        unsigned int c = 0;
        text.remove_prefix(static_cast<std::size_t>(ImTextCharFromUtf8(&c, text.data(), text.data() + text.size())));
        points.push_back(c);
    }
    return points;
}

// Each character as a key of its own sends it (a character beyond ASCII
// comes from a key of its own).
void type(Frames& frames, app::App& app, std::string_view text) {
    for (const unsigned int c : code_points(text)) {
        const int key = c < 128 ? std::toupper(static_cast<int>(c)) : 161;
        frames.send_key(key, app::key_press);
        frames.send(app::CharEvent{c});
        frames.send_key(key, app::key_release);
    }
    for (int i = 0; i < 50 && !frames.queue_empty(); ++i) frames.queued_frame(app);
}

// Ctrl+V in the focused field, with `text` on the clipboard.
void paste(Frames& frames, app::App& app, const std::string& text) {
    ImGui::SetClipboardText(text.c_str());
    frames.ctrl(true);
    frames.press(app, 'V');
    frames.ctrl(false);
    frames.frame(app);
}

// What the top bar drew, as read from its glyphs (a "?" where a glyph is
// missing), spaces left out.
std::string top_bar_text() {
    std::string text;
    for (const drawn::Run& run : drawn::window_runs("##top-panel")) text += run.text + "|";
    return text;
}

struct Entry {
    const char* name;
    const char* text;
};

TEST(LoadedGlyphs, TypedPastedOrAskedTextInAnyScriptOfTheFacesIsDrawnAsItsGlyphs) {
    const Entry texts[] = {
        {"Latin Extended-A, Cyrillic, Greek", "xčЖx Ωμ ŁŽ"},
        {"Cyrillic", "Привет, мир: объём 3 м³"},
        {"Greek and Greek Extended", "Ἀθῆναι ὕδωρ"},
        {"Latin Extended-B and IPA", "Șțǅ ə ʃ"},
        {"Latin Extended Additional", "Ẁạ ỹ ẞ"},
        {"Armenian, Georgian, Hebrew", "Ա ქ א"},
    };
    enum class Way { Typed, Pasted, CommandLine };
    for (const Way way : {Way::Typed, Way::Pasted, Way::CommandLine}) {
        for (const Entry& entry : texts) {
            SCOPED_TRACE(std::string(way == Way::Typed        ? "typed "
                                         : way == Way::Pasted ? "pasted "
                                                              : "asked ") +
                         entry.name);
            Frames frames;
            std::unique_ptr<app::App> app;
            if (way == Way::CommandLine) {
                // The warm-up waits for a first frame no headless run shows.
                app::first_frame_shown();
                app::LaunchOptions options;
                options.ask = entry.text;
                app = app::create_app(std::move(options), frames.context);
            } else {
                app = headless::quiet_app();
                click_question_field(frames, *app);
                if (way == Way::Pasted) paste(frames, *app, entry.text);
                else type(frames, *app, entry.text);
            }
            // The first frame may draw what it has; the atlas is built once,
            // before the next.
            frames.frames(*app, 2);
            EXPECT_EQ(app->question, entry.text);
            EXPECT_NE(drawn::find_in_window("##top-panel", entry.text), std::nullopt) << top_bar_text();
            EXPECT_EQ(frames.atlas_builds, 1);
        }
    }
}

TEST(LoadedGlyphs, TheFirstLetterOfAScriptLoadsItsBlockAndNothingIsBuiltAgain) {
    Frames frames;
    auto app = headless::quiet_app();
    click_question_field(frames, *app);
    type(frames, *app, "Ж");
    frames.frames(*app, 2);
    ASSERT_EQ(frames.atlas_builds, 1);
    // The rest of the Cyrillic block came with it at the sizes that draw
    // fields: typing on in Russian or Serbian builds nothing.
    const app::SizedFont field = app::sized_font(app::Family::Proportional, app::pt(14.5f));
    for (const char32_t c : std::u32string_view(U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяЂЉЊЋЏђљњћџ"))
        EXPECT_NE(field.font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << static_cast<unsigned>(c);
    type(frames, *app, "Њ је ђак, објашњење");
    frames.frames(*app, 3);
    EXPECT_EQ(frames.atlas_builds, 1);

    // Characters no face has ask for nothing: they draw as the fallback, and
    // the frames that draw them build nothing, however many.
    type(frames, *app, " 中文");
    frames.frames(*app, 10);
    EXPECT_EQ(frames.atlas_builds, 1);
    EXPECT_FALSE(app::glyphs_wanted());
    EXPECT_NE(top_bar_text().find("ЖЊјеђак,објашњење??"), std::string::npos) << top_bar_text();
    // A character beyond the toolkit's 16-bit ones arrives as the
    // replacement character, which the faces draw.
    type(frames, *app, "𝑥");
    frames.frames(*app, 3);
    EXPECT_EQ(frames.atlas_builds, 2);
    EXPECT_NE(top_bar_text().find("??\xEF\xBF\xBD"), std::string::npos) << top_bar_text();
}

// A font of one face alone, at a size, with the given characters: the
// glyphs that face gives.
class FaceAlone {
public:
    FaceAlone(fonts::Face face, float size_pixels, const std::vector<ImWchar>& points) {
        for (const ImWchar c : points) ranges_.insert(ranges_.end(), {c, c});
        ranges_.push_back(0);
        const auto data = fonts::bytes(face);
        ImFontConfig config;
        config.FontData = const_cast<std::uint8_t*>(data.data());
        config.FontDataSize = static_cast<int>(data.size());
        config.FontDataOwnedByAtlas = false;
        config.SizePixels = size_pixels;
        config.GlyphRanges = ranges_.data();
        font_ = atlas_.AddFont(&config);
        atlas_.Build();
    }
    const ImFontGlyph* glyph(ImWchar c) const { return font_->FindGlyphNoFallback(c); }

private:
    std::vector<ImWchar> ranges_;
    ImFontAtlas atlas_;
    ImFont* font_ = nullptr;
};

std::vector<fonts::Face> faces_of(app::Family family) {
    using fonts::Face;
    switch (family) {
    case app::Family::Proportional: return {Face::Sans};
    case app::Family::Monospace: return {Face::Mono, Face::Sans};
    case app::Family::Bold: return {Face::Bold, Face::Sans};
    case app::Family::Math: return {Face::Serif, Face::Sans};
    case app::Family::MathItalic: return {Face::SerifItalic, Face::Serif, Face::Sans};
    case app::Family::MathBold: return {Face::SerifBold, Face::Serif, Face::Sans};
    }
    return {};
}

TEST(LoadedGlyphs, TextShownFromTheEngineTakesEachGlyphFromTheFirstFaceOfItsFamily) {
    Frames frames;
    auto app = headless::quiet_app();
    app::open_capability(*app, frames.context, "chemical_engineering", "chemeng_absorber_transfer_units", false);
    app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    // An answer that repeats a typed name: its value is set in the bold
    // family, which draws no field.
    const std::string shown = "Ж ǅ ʃ ⅓ Ѻ ₴ ẞ";
    app::Computed computed;
    computed.request = app->request;
    computed.result.outcome = "SOLVED";
    computed.result.solved = true;
    computed.result.rows.push_back({"name", "", shown, shown, ""});
    app->sender.send(std::move(computed));
    frames.frames(*app, 3);
    EXPECT_EQ(frames.atlas_builds, 1);
    EXPECT_NE(drawn::find_in_window("##central-panel", shown), std::nullopt);

    // Every font of every family has each character now, and its glyph is
    // the one the first face of the family that has the character gives.
    const std::vector<unsigned int> points = code_points(drawn::without_spaces(shown));
    std::map<fonts::Face, int> taken;
    for (const app::Family family : {app::Family::Proportional, app::Family::Monospace, app::Family::Bold,
                                     app::Family::Math, app::Family::MathItalic, app::Family::MathBold}) {
        // Every baked size: each is the nearest larger one of some size.
        std::set<const ImFont*> sizes;
        for (const float em : {8.0f, 10.0f, 11.0f, 11.5f, 12.0f, 13.0f, 14.0f, 14.5f, 15.0f, 15.5f, 17.0f, 19.0f, 20.0f,
                               21.0f, 22.0f, 26.0f})
            sizes.insert(app::sized_font(family, app::pt(em)).font);
        for (const ImFont* font : sizes) {
            ASSERT_NE(font, nullptr);
            for (const unsigned int c : points) {
                SCOPED_TRACE("family " + std::to_string(static_cast<int>(family)) + " at " +
                             std::to_string(font->FontSize) + " px, U+" + std::to_string(c));
                const ImFontGlyph* loaded = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
                ASSERT_NE(loaded, nullptr);
                std::optional<fonts::Face> first;
                for (const fonts::Face face : faces_of(family))
                    if (!first && fonts::has_glyph(fonts::bytes(face), c)) first = face;
                ASSERT_TRUE(first);
                ++taken[*first];
                // Each face is added at the size that gives the family's em.
                const auto data = fonts::bytes(*first);
                const ImFontConfig* config = nullptr;
                for (const ImFontConfig& added : ImGui::GetIO().Fonts->ConfigData)
                    if (added.DstFont == font && added.FontData == data.data()) config = &added;
                ASSERT_NE(config, nullptr);
                const FaceAlone alone(*first, config->SizePixels, {static_cast<ImWchar>(c)});
                const ImFontGlyph* expected = alone.glyph(static_cast<ImWchar>(c));
                ASSERT_NE(expected, nullptr);
                EXPECT_EQ(loaded->AdvanceX, expected->AdvanceX);
                EXPECT_EQ(loaded->X1 - loaded->X0, expected->X1 - expected->X0);
                EXPECT_EQ(loaded->Y1 - loaded->Y0, expected->Y1 - expected->Y0);
            }
        }
    }
    // Some came from a family's first face, some from a later one.
    EXPECT_GT(taken[fonts::Face::Bold], 0);
    EXPECT_GT(taken[fonts::Face::Mono], 0);
    EXPECT_GT(taken[fonts::Face::Sans], static_cast<int>(points.size()));
}

} // namespace
