// The stored DejaVu faces, the figure fonts written from them, and the
// families the figures' text gets.
#include "olv/desktop/fonts.hpp"
#include "olv/desktop/rasterise.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

// Line height is ascent minus the negative descent, so the two add up: 1901 + 483 = 2384 units, or
// 1.164 em, and 1923 + 483 = 2406 for Serif Bold.
TEST(StoredFaces, AreTrueTypeFontsWithTheirOwnLineHeight) {
    struct Row {
        fonts::Face face;
        const char* name;
        float line_per_em;
    };
    // DejaVu's ascent and descent are 1901 and -483 per 2048 em; Serif Bold's
    // ascent is 1923.
    const Row rows[] = {
        {fonts::Face::Sans, "sans", 2384.0f / 2048.0f},
        {fonts::Face::Bold, "bold", 2384.0f / 2048.0f},
        {fonts::Face::Mono, "mono", 2384.0f / 2048.0f},
        {fonts::Face::Serif, "serif", 2384.0f / 2048.0f},
        {fonts::Face::SerifItalic, "serif-it", 2384.0f / 2048.0f},
        {fonts::Face::SerifBold, "serif-bf", 2406.0f / 2048.0f},
    };
    for (const Row& row : rows) {
        const auto data = fonts::bytes(row.face);
        // An assertion rather than an expectation, because the next lines index into the data and
        // a short or empty span must end the test first.
        ASSERT_GT(data.size(), 100'000u) << row.name;
        EXPECT_EQ(data[0], 0x00);
        EXPECT_EQ(data[1], 0x01); // sfnt version 1.0: TrueType outlines
        EXPECT_EQ(fonts::data_name(row.face), row.name);
        EXPECT_FLOAT_EQ(fonts::line_height_per_em(row.face), row.line_per_em) << row.name;
    }
    // Empty input gives an empty optional instead of metrics of zero.
    EXPECT_FALSE(fonts::vertical_metrics({}).has_value());
}

TEST(StoredFaces, MapCharactersToGlyphsByTheirCharacterMaps) {
    struct Row {
        fonts::Face face;
        char32_t c;
        bool has;
    };
    // The Serif faces lack ℓ ∖ ∮ ∯ ☾ and Mono lacks ℓ; U+0378 is no
    // character at all.
    const Row rows[] = {
        {fonts::Face::Sans, U'a', true},           {fonts::Face::Sans, U'\u03B1', true},
        {fonts::Face::Sans, U'\u2113', true},      {fonts::Face::Sans, U'\u22C5', true},
        {fonts::Face::Sans, U'\u0378', false},     {fonts::Face::Sans, U'\uE000', false},
        {fonts::Face::Sans, U'\U0001F600', false}, {fonts::Face::Serif, U'\u2113', false},
        {fonts::Face::Serif, U'\u2211', true},     {fonts::Face::SerifItalic, U'\u222F', false},
        {fonts::Face::Mono, U'\u2113', false},     {fonts::Face::Mono, U'x', true},
    };
    // The cast makes the code point print as a hexadecimal number in the failure message.
    for (const Row& row : rows)
        EXPECT_EQ(fonts::has_glyph(fonts::bytes(row.face), row.c), row.has)
            << fonts::data_name(row.face) << " U+" << std::hex << static_cast<unsigned>(row.c);
    // No character map, no glyph.
    EXPECT_FALSE(fonts::has_glyph({}, U'a'));
    // The first 64 bytes hold the 12-byte sfnt header and three whole 16-byte table records at
    // most, so the tables they point to lie past the end. The lookup has to answer false there and
    // not follow those offsets.
    const auto sans = fonts::bytes(fonts::Face::Sans);
    EXPECT_FALSE(fonts::has_glyph(sans.first(64), U'a'));
}

TEST(FigureFonts, AreTheStoredSansFacesInAFolderOfOurOwn) {
    const auto& files = fonts::figure_font_files();
    ASSERT_EQ(files.size(), 3u);
    // Same order as figure_font_files() lists its paths; the loop pairs the two by index.
    const fonts::Face faces[] = {fonts::Face::Sans, fonts::Face::Bold, fonts::Face::Mono};
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].filename(), fonts::file_name(faces[i]));
        std::ifstream in(files[i], std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<char> read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto stored = fonts::bytes(faces[i]);
        // Sizes must match before the comparison, since std::equal is given no end for the stored
        // bytes.
        ASSERT_EQ(read.size(), stored.size());
        // A plain char may be signed: byte 0xFF would read as -1 and differ from 255 without the
        // cast.
        EXPECT_TRUE(std::equal(read.begin(), read.end(), stored.begin(),
                               [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    }
    struct stat info {};
    // lstat does not follow links, so a symbolic link in the folder's place fails the directory
    // check even if it leads to a directory.
    ASSERT_EQ(lstat(files[0].parent_path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, getuid());
    // Masking keeps the nine permission bits; 0700 lets the owner alone list, enter or write the
    // folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Equal addresses show that a second call hands back the same list object.
    EXPECT_EQ(&fonts::figure_font_files(), &files);
}

// The pixels of one line of text in a family and weight.
std::vector<std::uint8_t> text_pixels(const std::string& family, const std::string& weight = "normal") {
    // Family and weight go into the markup unescaped, so callers must pass names without quotes,
    // ampersands or angle brackets.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"40\">"
                            "<text x=\"4\" y=\"30\" font-family=\"" +
        family + "\" font-weight=\"" + weight + "\" font-size=\"24\" fill=\"#000000\">Wilma 0.12</text></svg>";
    auto image = rasterise::render_svg(svg, false, 1.0f);
    // A failed render becomes an empty vector, which would compare equal to another failed render.
    return image ? image->pixels : std::vector<std::uint8_t>{};
}

TEST(FigureFonts, SerifAndUnknownFamiliesDrawInDejaVuSans) {
    const auto sans = text_pixels("DejaVu Sans");
    // Guards the comparisons below: with an empty reference, families that all failed to render
    // would seem to match.
    ASSERT_FALSE(sans.empty());
    EXPECT_EQ(text_pixels("serif"), sans);
    EXPECT_EQ(text_pixels("sans-serif"), sans);
    EXPECT_EQ(text_pixels("Times New Roman"), sans);
    // Bold and monospace have faces of their own.
    EXPECT_NE(text_pixels("sans-serif", "bold"), sans);
    // These differences also show that the equalities above are not due to the renderer ignoring
    // the font attributes.
    EXPECT_NE(text_pixels("monospace"), sans);
}

} // namespace
