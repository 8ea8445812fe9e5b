#include "olv/desktop/app/style.hpp"

#include "olv/desktop/data.hpp"
#include "olv/desktop/app/font_atlas.hpp"
#include "olv/desktop/fonts.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/engine/json.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/math.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <string>

namespace app {

namespace {

float g_ui_scale = 1.0f;

// Characters of the window's own texts beyond Latin-1 (the documents bring
// their own). A text with a character missing here draws it as "?", so a
// new one goes here.
constexpr std::string_view ui_characters = "☀☾↑↓—–•…·′″‴⟨⟩−×≤≥→←";

// The blocks engineers type or paste into the question, search and form
// fields beyond Latin-1 (which holds the degree and micro signs and ¹ ² ³):
// Greek letters, super- and subscript digits, letterlike symbols (℃ Ω Å ℓ),
// arrows and mathematical operators. Each character that DejaVu Sans, the
// last face of every family, draws is baked.
struct Block {
    char32_t first, last;
};
constexpr Block typed_blocks[] = {
    {0x0370, 0x03FF}, // Greek and Coptic
    {0x2070, 0x209F}, // Superscripts and Subscripts
    {0x2100, 0x214F}, // Letterlike Symbols
    {0x2190, 0x21FF}, // Arrows
    {0x2200, 0x22FF}, // Mathematical Operators
};

// The sizes (em, in points) at which each family is baked. Text at another
// size is drawn from the nearest larger one, scaled down, so that small
// scripts of formulas stay sharp. The `typed` sizes also hold the blocks
// people type (each adds some 560 glyphs): those that draw the fields and
// what repeats their text (the proportional family, in which fields,
// messages and the values read from a question are set, and the italic
// "Your question: …" line at Body size, drawn from the 15.5-point size).
struct Bake {
    Family family;
    std::vector<float> sizes;
    std::vector<float> typed;
};
const std::vector<Bake>& bakes() {
    static const std::vector<Bake> list = {
        {Family::Proportional, {10.0f, 12.0f, 14.5f, 20.0f}, {10.0f, 12.0f, 14.5f, 20.0f}},
        {Family::Monospace, {14.0f}, {14.0f}},
        {Family::Bold, {11.5f, 15.0f, 17.0f, 19.0f, 22.0f, 26.0f}, {}},
        {Family::Math, {8.0f, 11.0f, 13.0f, 15.5f, 21.0f}, {}},
        {Family::MathItalic, {8.0f, 11.0f, 13.0f, 15.5f, 21.0f}, {15.5f}},
        {Family::MathBold, {8.0f, 11.0f, 13.0f, 15.5f, 21.0f}, {}},
    };
    return list;
}

std::vector<fonts::Face> faces_of(Family family) {
    using fonts::Face;
    switch (family) {
    case Family::Proportional: return {Face::Sans};
    case Family::Monospace: return {Face::Mono, Face::Sans};
    case Family::Bold: return {Face::Bold, Face::Sans};
    case Family::Math: return {Face::Serif, Face::Sans};
    case Family::MathItalic: return {Face::SerifItalic, Face::Serif, Face::Sans};
    case Family::MathBold: return {Face::SerifBold, Face::Serif, Face::Sans};
    }
    return {Face::Sans};
}

const char* family_label(Family family) {
    switch (family) {
    case Family::Proportional: return "sans";
    case Family::Monospace: return "mono";
    case Family::Bold: return "bold";
    case Family::Math: return "math";
    case Family::MathItalic: return "math-it";
    case Family::MathBold: return "math-bf";
    }
    return "";
}

// The fonts installed in one atlas.
struct BakedFont {
    Family family;
    float em_px;
    ImFont* font;
};
using ClipboardReader = const char* (*)(void* user);
struct Installed {
    ImFontAtlas* atlas = nullptr;
    std::vector<BakedFont> fonts;
    // The texture's pixels, when the atlas was read from the baked one.
    std::span<const std::uint8_t> baked_pixels;
    // The glyph ranges the fonts were added with: [0] those of most sizes,
    // [1] those of the typed sizes. After a load the fonts read the same
    // lists with the loaded glyphs added (`loaded_ranges`).
    std::array<const ImWchar*, 2> base_ranges{};
    std::array<std::vector<ImWchar>, 2> loaded_ranges;
    // Glyphs loaded since, [every] for every size and [typed] for the typed
    // sizes only (sorted), and those wanted for the next build.
    std::array<std::vector<ImWchar>, 2> loaded;
    std::array<std::vector<ImWchar>, 2> wanted;
    // One flag a code point of the Basic Multilingual Plane, for every size
    // and for the typed sizes: in the atlas already, wanted, or in no face.
    // Made on the first ask.
    std::array<std::vector<bool>, 2> asked;
    // How the context read the clipboard before it asked for the glyphs of
    // pasted text too.
    ClipboardReader read_clipboard = nullptr;
};
std::vector<Installed> g_installed;

// The fonts of the current context's atlas, when `install_fonts` built it.
Installed* current_fonts() {
    if (!ImGui::GetCurrentContext()) return nullptr;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    for (Installed& installed : g_installed) {
        if (installed.atlas != atlas) continue;
        // An atlas at the address of a destroyed one holds other fonts.
        if (installed.fonts.empty() || atlas->Fonts.Size != static_cast<int>(installed.fonts.size()) ||
            atlas->Fonts[0] != installed.fonts[0].font)
            return nullptr;
        return &installed;
    }
    return nullptr;
}

void add_code_points(std::string_view text, std::vector<ImWchar>& out) {
    for (const char32_t c : math::code_points(text))
        if (c <= 0xFFFF && c != 0) out.push_back(static_cast<ImWchar>(c));
}

void add_strings(const json::Value& value, std::vector<ImWchar>& out) {
    if (value.is_string()) {
        add_code_points(value.as_string(), out);
    } else if (value.is_array()) {
        for (const json::Value& item : value.items()) add_strings(item, out);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.members()) {
            add_code_points(key, out);
            add_strings(member, out);
        }
    }
}

void add_document(std::string_view text, std::vector<ImWchar>& out) {
    if (auto parsed = json::parse(text)) add_strings(*parsed, out);
}

ImVec4 colour(unsigned hex, float alpha = 1.0f) {
    return ImVec4(static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                  static_cast<float>(hex & 0xff) / 255.0f, alpha);
}

} // namespace

float ui_scale() { return g_ui_scale; }
void set_ui_scale(float scale) { g_ui_scale = scale > 0.0f && std::isfinite(scale) ? scale : 1.0f; }

std::optional<Family> family_named(std::string_view name) {
    if (name == "prose") return Family::Proportional;
    if (name == "math") return Family::Math;
    if (name == "math-it") return Family::MathItalic;
    if (name == "math-bf") return Family::MathBold;
    return std::nullopt;
}

float text_style_size(TextStyle style) {
    switch (style) {
    case TextStyle::Heading: return 22.0f;
    case TextStyle::Body: return 14.5f;
    case TextStyle::Button: return 14.0f;
    case TextStyle::Small: return 12.0f;
    case TextStyle::Monospace: return 14.0f;
    }
    return 14.5f;
}

Family text_style_family(TextStyle style) {
    switch (style) {
    case TextStyle::Heading: return Family::Bold;
    case TextStyle::Monospace: return Family::Monospace;
    default: return Family::Proportional;
    }
}

const std::vector<ImWchar>& glyph_code_points() {
    static const std::vector<ImWchar> points = [] {
        std::vector<ImWchar> out;
        for (ImWchar c = 0x20; c <= 0x7E; ++c) out.push_back(c);
        for (ImWchar c = 0xA0; c <= 0xFF; ++c) out.push_back(c);
        add_code_points(ui_characters, out);
        for (const char32_t c : math::named_characters())
            if (c <= 0xFFFF) out.push_back(static_cast<ImWchar>(c));
        add_document(data::catalogue_index, out);
        for (const lib::ModelRegistration* registration : data::registrations())
            add_document(registration->catalogue, out);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        // Control characters have no glyph to show.
        std::erase_if(out, [](ImWchar c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); });
        return out;
    }();
    return points;
}

namespace {

// The atlas baked when the program was built, and what its header says; the
// headers are kept for good, since an atlas reads its glyph ranges whenever
// it builds.
std::span<const std::uint8_t> g_baked;
std::deque<SavedAtlasHeader> g_baked_headers;

// Pairs of first and last code point, closed by 0.
std::vector<ImWchar> ranges_of(const std::vector<ImWchar>& points) {
    std::vector<ImWchar> pairs;
    for (const ImWchar c : points) {
        if (!pairs.empty() && pairs.back() + 1 == c) pairs.back() = c;
        else pairs.insert(pairs.end(), {c, c});
    }
    pairs.push_back(0);
    return pairs;
}

// The code points of a list of glyph ranges.
std::vector<ImWchar> points_of(const ImWchar* ranges) {
    std::vector<ImWchar> points;
    for (; ranges && ranges[0] != 0; ranges += 2)
        for (unsigned c = ranges[0]; c <= ranges[1]; ++c) points.push_back(static_cast<ImWchar>(c));
    return points;
}

bool in_a_face(char32_t c) {
    return std::any_of(fonts::all_faces.begin(), fonts::all_faces.end(),
                       [c](fonts::Face face) { return fonts::has_glyph(fonts::bytes(face), c); });
}

// The first and last code point of the Unicode block that holds `c`, when it
// spans at most 256 code points: typing on in a script then finds its
// letters loaded. A larger block (the ideographs, syllabaries, private use)
// or no block: `c` alone.
std::pair<char32_t, char32_t> small_block_of(char32_t c) {
    constexpr char32_t most = 256;
    const UBlockCode block = ublock_getCode(static_cast<UChar32>(c));
    if (block == UBLOCK_NO_BLOCK || block == UBLOCK_INVALID_CODE) return {c, c};
    char32_t first = c, last = c;
    while (first > 0 && ublock_getCode(static_cast<UChar32>(first - 1)) == block && last - first + 1 <= most) --first;
    while (last < 0xFFFF && ublock_getCode(static_cast<UChar32>(last + 1)) == block && last - first + 1 <= most) ++last;
    if (last - first + 1 > most) return {c, c};
    return {first, last};
}

// Which fonts a glyph is wanted for: the index of the glyph ranges they
// were added with.
constexpr std::size_t every_size = 0;
constexpr std::size_t typed_sizes = 1;

// Notes `c` for the next build when a face has it and the fonts it is
// wanted for lack it. The typed sizes take the rest of its block too (see
// `small_block_of`); every other size only what is shown.
void want_glyph(Installed& installed, char32_t c, bool everywhere) {
    // The toolkit keeps 16-bit characters.
    if (c > 0xFFFF) return;
    auto& asked = installed.asked;
    if (asked[every_size].empty()) {
        for (const std::size_t k : {every_size, typed_sizes}) {
            asked[k].assign(0x10000, false);
            // Control characters have no glyph to show.
            for (char32_t control = 0; control < 0x20; ++control) asked[k][control] = true;
            for (char32_t control = 0x7F; control < 0xA0; ++control) asked[k][control] = true;
            for (const ImWchar done : points_of(installed.base_ranges[k])) asked[k][done] = true;
            for (const std::size_t from : {every_size, k})
                for (const ImWchar done : installed.loaded[from]) asked[k][done] = true;
        }
    }
    if (everywhere && !asked[every_size][c]) {
        asked[every_size][c] = true;
        if (in_a_face(c)) installed.wanted[every_size].push_back(static_cast<ImWchar>(c));
    }
    if (asked[typed_sizes][c]) return;
    const auto [first, last] = small_block_of(c);
    for (char32_t b = first; b <= last; ++b) {
        if (asked[typed_sizes][b]) continue;
        asked[typed_sizes][b] = true;
        if (in_a_face(b)) installed.wanted[typed_sizes].push_back(static_cast<ImWchar>(b));
    }
}

void want(std::string_view text, bool everywhere) {
    Installed* installed = current_fonts();
    if (!installed) return;
    for (const char32_t c : math::code_points(text)) want_glyph(*installed, c, everywhere);
}

const char* read_pasted_text(void* user) {
    // The reader is found by the atlas alone: pasting works whatever
    // became of the fonts.
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    const auto installed = std::find_if(g_installed.begin(), g_installed.end(),
                                        [atlas](const Installed& other) { return other.atlas == atlas; });
    if (installed == g_installed.end() || !installed->read_clipboard) return nullptr;
    const char* text = installed->read_clipboard(user);
    if (text) want(text, false);
    return text;
}

// Adds every baked size of every family to the atlas, its faces merged in
// family order, each with its glyph ranges: ranges[1] for the typed sizes,
// ranges[0] for the others.
Installed add_fonts(ImFontAtlas* atlas, const std::vector<std::vector<ImWchar>>& ranges) {
    Installed installed;
    installed.atlas = atlas;
    installed.base_ranges = {ranges[0].data(), ranges[1].data()};
    for (const Bake& bake : bakes()) {
        for (const float size : bake.sizes) {
            const float em_px = pt(size);
            const bool typed = std::find(bake.typed.begin(), bake.typed.end(), size) != bake.typed.end();
            ImFont* font = nullptr;
            bool merge = false;
            for (const fonts::Face face : faces_of(bake.family)) {
                const auto data = fonts::bytes(face);
                ImFontConfig config;
                // The stored faces live in the program's read-only data. An
                // atlas copies the data of every font it does not own (58
                // copies of up to 700 kB, two thirds of the time fonts take
                // to install), and frees only data it owns, when it is
                // cleared. So the data is handed over as owned, which
                // AddFont takes as it is, and the ownership taken back at
                // once: nothing between the two frees or clears anything.
                config.FontData = const_cast<std::uint8_t*>(data.data());
                config.FontDataSize = static_cast<int>(data.size());
                config.FontDataOwnedByAtlas = true;
                config.SizePixels = em_px * fonts::line_height_per_em(face);
                config.GlyphRanges = ranges[typed ? 1 : 0].data();
                config.MergeMode = merge;
                std::snprintf(config.Name, sizeof config.Name, "%s %g (%s)", family_label(bake.family), size,
                              std::string(fonts::data_name(face)).c_str());
                ImFont* added = atlas->AddFont(&config);
                atlas->ConfigData.back().FontDataOwnedByAtlas = false;
                if (!merge) font = added;
                merge = true;
            }
            installed.fonts.push_back({bake.family, em_px, font});
        }
    }
    return installed;
}

} // namespace

const std::vector<ImWchar>& typed_code_points() {
    static const std::vector<ImWchar> points = [] {
        std::vector<ImWchar> out = glyph_code_points();
        const auto sans = fonts::bytes(fonts::Face::Sans);
        for (const Block& block : typed_blocks)
            for (char32_t c = block.first; c <= block.last; ++c)
                if (fonts::has_glyph(sans, c)) out.push_back(static_cast<ImWchar>(c));
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return points;
}

const std::vector<std::vector<ImWchar>>& glyph_ranges() {
    static const std::vector<std::vector<ImWchar>> lists = {ranges_of(glyph_code_points()),
                                                            ranges_of(typed_code_points())};
    return lists;
}

void use_baked_fonts(std::span<const std::uint8_t> atlas) {
    std::optional<SavedAtlasHeader> header = read_atlas_header(atlas);
    g_baked = header ? atlas : std::span<const std::uint8_t>{};
    if (header) g_baked_headers.push_back(std::move(*header));
}

void install_fonts(Context&) {
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas* atlas = io.Fonts;
    Installed installed;
    // The baked atlas when it was made at this scale: its fonts are added
    // as usual, and read back instead of built.
    if (!g_baked.empty() && g_baked_headers.back().scale == ui_scale() && g_baked_headers.back().ranges.size() == 2) {
        atlas->Clear();
        installed = add_fonts(atlas, g_baked_headers.back().ranges);
        if (load_atlas(*atlas, g_baked)) installed.baked_pixels = saved_atlas_pixels(g_baked);
    }
    if (installed.baked_pixels.empty()) {
        atlas->Clear();
        installed = add_fonts(atlas, glyph_ranges());
        atlas->Build();
    }
    // Pasted text asks for its glyphs on its way into a field. A second
    // install in the same context keeps the reader the first one found.
    installed.read_clipboard = io.GetClipboardTextFn;
    if (installed.read_clipboard == read_pasted_text) {
        const auto earlier = std::find_if(g_installed.begin(), g_installed.end(),
                                          [atlas](const Installed& other) { return other.atlas == atlas; });
        installed.read_clipboard = earlier != g_installed.end() ? earlier->read_clipboard : nullptr;
    }
    io.GetClipboardTextFn = read_pasted_text;
    std::erase_if(g_installed, [atlas](const Installed& other) { return other.atlas == atlas; });
    g_installed.push_back(std::move(installed));
    io.FontDefault = sized_font(Family::Proportional, pt(text_style_size(TextStyle::Body))).font;
}

void want_glyphs(std::string_view text) { want(text, true); }

void want_typed_glyphs(std::string_view text) { want(text, false); }

bool glyphs_wanted() {
    const Installed* installed = current_fonts();
    return installed && !(installed->wanted[every_size].empty() && installed->wanted[typed_sizes].empty());
}

bool load_wanted_glyphs() {
    Installed* installed = current_fonts();
    if (!installed) return false;
    for (const ImWchar c : ImGui::GetIO().InputQueueCharacters) want_glyph(*installed, c, false);
    if (!glyphs_wanted()) return false;
    for (const std::size_t k : {every_size, typed_sizes}) {
        std::vector<ImWchar>& loaded = installed->loaded[k];
        loaded.insert(loaded.end(), installed->wanted[k].begin(), installed->wanted[k].end());
        installed->wanted[k].clear();
        std::sort(loaded.begin(), loaded.end());
        loaded.erase(std::unique(loaded.begin(), loaded.end()), loaded.end());
    }
    // Each font reads the list it was added with, its loaded glyphs added.
    ImFontAtlas& atlas = *installed->atlas;
    std::array<std::vector<ImWchar>, 2> ranges;
    for (const std::size_t k : {every_size, typed_sizes}) {
        std::vector<ImWchar> points = points_of(installed->base_ranges[k]);
        for (const std::size_t from : {every_size, k})
            points.insert(points.end(), installed->loaded[from].begin(), installed->loaded[from].end());
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());
        ranges[k] = ranges_of(points);
    }
    for (ImFontConfig& config : atlas.ConfigData) {
        for (const std::size_t k : {every_size, typed_sizes}) {
            const std::vector<ImWchar>& in_use = installed->loaded_ranges[k];
            if (config.GlyphRanges == (in_use.empty() ? installed->base_ranges[k] : in_use.data())) {
                config.GlyphRanges = ranges[k].data();
                break;
            }
        }
    }
    // The vectors move without moving their elements, which the fonts read.
    installed->loaded_ranges = std::move(ranges);
    installed->baked_pixels = {};
    // The texture as tall as its glyphs need, not the next power of two.
    const ImFontAtlasFlags flags = atlas.Flags;
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas.ClearTexData();
    atlas.Build();
    atlas.Flags = flags;
    return true;
}

AtlasPixels font_atlas_pixels() {
    AtlasPixels pixels;
    if (!ImGui::GetCurrentContext()) return pixels;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (const Installed* installed = current_fonts(); installed && !installed->baked_pixels.empty()) {
        pixels.alpha = installed->baked_pixels;
        pixels.width = atlas->TexWidth;
        pixels.height = atlas->TexHeight;
        return pixels;
    }
    unsigned char* alpha = nullptr;
    atlas->GetTexDataAsAlpha8(&alpha, &pixels.width, &pixels.height);
    if (alpha) pixels.alpha = {alpha, static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height)};
    return pixels;
}

SizedFont sized_font(Family family, float em_px) {
    const Installed* installed = current_fonts();
    if (!installed) return {};
    const BakedFont* chosen = nullptr;
    for (const BakedFont& baked : installed->fonts) {
        if (baked.family != family) continue;
        const bool large_enough = baked.em_px >= em_px * 0.999f;
        if (!chosen) {
            chosen = &baked;
            continue;
        }
        const bool chosen_large_enough = chosen->em_px >= em_px * 0.999f;
        if (large_enough && (!chosen_large_enough || baked.em_px < chosen->em_px)) chosen = &baked;
        else if (!large_enough && !chosen_large_enough && baked.em_px > chosen->em_px) chosen = &baked;
    }
    if (!chosen || !chosen->font) return {};
    return {chosen->font, em_px * chosen->font->FontSize / chosen->em_px};
}

ImU32 accent_colour(bool dark) { return dark ? IM_COL32(0xff, 0x5c, 0x93, 0xff) : IM_COL32(0xe0, 0x30, 0x6f, 0xff); }

std::array<std::uint8_t, 4> selection_fill(bool dark) {
    const ImU32 accent = accent_colour(dark);
    const float factor = dark ? 0.45f : 0.25f;
    std::array<std::uint8_t, 4> fill{};
    for (int i = 0; i < 4; ++i) {
        const float channel = static_cast<float>((accent >> (8 * i)) & 0xff);
        fill[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::clamp(channel * factor + 0.5f, 0.0f, 255.0f));
    }
    return fill;
}

void set_text_styles(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(pt(8.0f), pt(7.0f));
    style.FramePadding = ImVec2(pt(10.0f), pt(5.0f));
    // The minimum height of interactive widgets, 26 points, needs no
    // setting: a Body line (14.5 × 2384/2048) plus the padding is 26.9.
}

void apply_theme(Context&, bool dark) {
    ImGuiStyle& style = ImGui::GetStyle();
    // From the toolkit's defaults each time, scaled to the display.
    style = ImGuiStyle();
    style.ScaleAllSizes(ui_scale());
    if (dark) ImGui::StyleColorsDark(&style);
    else ImGui::StyleColorsLight(&style);

    const unsigned outline = dark ? 0x302e3b : 0xe0dee8;
    const unsigned text = dark ? 0xe8e6ef : 0x1d1b26;
    const ImVec4 accent = ImGui::ColorConvertU32ToFloat4(accent_colour(dark));
    ImVec4* c = style.Colors;
    c[ImGuiCol_Border] = colour(outline);
    c[ImGuiCol_Separator] = colour(outline);
    c[ImGuiCol_Text] = colour(text);
    style.FrameBorderSize = pt(1.0f); // outlines on buttons and fields at rest
    style.FrameRounding = pt(6.0f);
    style.GrabRounding = pt(6.0f);
    style.WindowRounding = pt(10.0f);
    c[ImGuiCol_NavHighlight] = accent;
    c[ImGuiCol_CheckMark] = accent;
    // The toolkit blends straight alpha; the fill is kept premultiplied.
    const auto fill = selection_fill(dark);
    const float alpha = static_cast<float>(fill[3]) / 255.0f;
    ImVec4 straight(0.0f, 0.0f, 0.0f, alpha);
    if (fill[3] > 0) {
        straight.x = std::min(1.0f, static_cast<float>(fill[0]) / static_cast<float>(fill[3]));
        straight.y = std::min(1.0f, static_cast<float>(fill[1]) / static_cast<float>(fill[3]));
        straight.z = std::min(1.0f, static_cast<float>(fill[2]) / static_cast<float>(fill[3]));
    }
    c[ImGuiCol_TextSelectedBg] = straight;
    c[ImGuiCol_Header] = straight;
    c[ImGuiCol_TableRowBgAlt] = colour(dark ? 0x17161d : 0xeeecf3);
    c[ImGuiCol_FrameBg] = colour(dark ? 0x14131a : 0xfaf9fc);
    c[ImGuiCol_WindowBg] = colour(dark ? 0x1d1c25 : 0xffffff);
    set_text_styles(style);
}

FontScope::FontScope(Family family, float size_points) {
    const SizedFont sized = sized_font(family, pt(size_points));
    font_ = sized.font;
    if (!font_) return;
    saved_scale_ = font_->Scale;
    font_->Scale = sized.draw_size / font_->FontSize;
    ImGui::PushFont(font_);
}

FontScope::FontScope(TextStyle style) : FontScope(text_style_family(style), text_style_size(style)) {}

FontScope::~FontScope() {
    if (!font_) return;
    // The scale is restored first: popping re-reads the scale of the font
    // underneath, which may be this same font.
    font_->Scale = saved_scale_;
    ImGui::PopFont();
}

std::string upper_case(std::string_view text) {
    std::string upper;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(upper);
    return upper;
}

void bold_label(ImU32 colour, std::string_view text) {
    const std::string upper = upper_case(text);
    FontScope font(Family::Bold, 11.5f);
    StyleColor color(ImGuiCol_Text, colour);
    ImGui::TextUnformatted(upper.data(), upper.data() + upper.size());
}

void italic_label(ImU32 colour, std::string_view text) {
    FontScope font(Family::MathItalic, text_style_size(TextStyle::Body));
    wrapped(text, colour);
}

bool link(std::string_view text, ImU32 accent) {
    wrapped(text, accent);
    if (!ImGui::IsItemHovered()) return false;
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddLine(ImVec2(min.x, max.y - 1.0f), ImVec2(max.x, max.y - 1.0f), accent,
                                        std::max(1.0f, pt(1.0f)));
    return ImGui::IsMouseClicked(ImGuiMouseButton_Left);
}

} // namespace app
