// Preparing figure SVG for drawing (number limits, path clipping, dark
// greys) and drawing it into straight-alpha RGBA images.
#include "olv/desktop/rasterise.hpp"

#include "olv/desktop/compute.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>
#include <string>
#include <thread>

namespace {

// One input for trim_number with the text expected back. The expectations are written as literals,
// so a change of rounding or of zero trimming shows up as a changed string.
struct NumberCase {
    double value;
    const char* text;
};

// The fixture holds no state; it exists so that TEST_P can run its one body for each row of the
// table.
class TrimNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TrimNumber, AtMostTwoDecimals) {
    EXPECT_EQ(rasterise::trim_number(GetParam().value), GetParam().text) << GetParam().value;
}

// Rounding comes before trimming: 0.999 rounds to 1.00 and then loses its zeros and its point,
// giving "1". The sign outlives the rounding, so -0.001 gives "-0". Large values must come out in
// plain digits, as 1e20 does, not in exponent form.
INSTANTIATE_TEST_SUITE_P(Cases, TrimNumber,
                         ::testing::Values(NumberCase{2.5, "2.5"}, NumberCase{100000, "100000"}, NumberCase{0.999, "1"},
                                           NumberCase{-0.001, "-0"}, NumberCase{0, "0"}, NumberCase{-100000, "-100000"},
                                           NumberCase{1.25, "1.25"}, NumberCase{10.10, "10.1"},
                                           NumberCase{-4000, "-4000"}, NumberCase{4520.004, "4520"},
                                           NumberCase{0.004, "0"},
                                           NumberCase{0.005, "0.01"}, // 0.005 is a little above 0.005
                                           NumberCase{1e20, "100000000000000000000"}),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             // GoogleTest needs a distinct name for each row, made of letters,
                             // digits and underscores, so a raw value such as -0.001 can't serve
                             // as it stands.
                             return param_names::number(info.param.value);
                         });

// Input text and the exact text expected back, shared by the ClampNumbers and PrepareSvg suites.
// Whole strings are compared, so a rewrite that keeps the numeric value but changes the spelling
// still fails.
struct TextCase {
    const char* in;
    const char* out;
};

class ClampNumbers : public ::testing::TestWithParam<TextCase> {};

// The limit is 100000 in either direction. A token inside the limit must keep its own spelling,
// which is why "+100000.0" and "1E+5" are expected back unchanged and not in a normal form.
TEST_P(ClampNumbers, LimitsEveryNumberToken) {
    EXPECT_EQ(rasterise::clamp_numbers(GetParam().in), GetParam().out) << GetParam().in;
}

// A token over the limit becomes the limit with its sign: -300000.5 gives -100000. One too large
// for a double, such as 1e400, becomes 0 instead. An "e" with no digits before it isn't part of a
// number, so in "e200000" the letter is copied and 200000 is limited by itself.
INSTANTIATE_TEST_SUITE_P(Cases, ClampNumbers,
                         ::testing::Values(TextCase{"200000", "100000"}, TextCase{"-1e300", "-100000"},
                                           TextCase{"1e400", "0"}, TextCase{"-1e400", "0"}, TextCase{"12.5", "12.5"},
                                           TextCase{"1e5", "1e5"}, TextCase{"1E+5", "1E+5"},
                                           TextCase{"+100000.0", "+100000.0"},
                                           TextCase{"0,0 200000,-300000.5 5,5", "0,0 100000,-100000 5,5"},
                                           TextCase{"1e-400", "1e-400"}, // underflows to zero: within the limit, kept
                                           TextCase{"150000.123", "100000"}, TextCase{"5e", "5e"}, TextCase{".", "."},
                                           TextCase{"", ""}, TextCase{"abc", "abc"},
                                           // A sign inside a token ends it and is copied as it is.
                                           TextCase{"1-200000", "1-100000"}, TextCase{"3--400000", "3--100000"},
                                           TextCase{"M 0 0 C 1e6 2 3 4 5 6", "M 0 0 C 100000 2 3 4 5 6"},
                                           TextCase{"e200000", "e100000"},
                                           TextCase{"calc(250000px)", "calc(100000px)"}),
                         param_names::spelled_as<&TextCase::in>);

// Two tables feed this fixture, under the prefixes Attributes and Paths. The prefix keeps their
// test names apart.
class PrepareSvg : public ::testing::TestWithParam<TextCase> {};

// The second argument is the dark theme flag. It is off here, so the differences expected between
// input and output come from the geometry pass alone.
TEST_P(PrepareSvg, LimitsGeometryAttributes) {
    EXPECT_EQ(rasterise::prepare_svg(GetParam().in, false), GetParam().out) << GetParam().in;
}

// The match is on text and not on parsed XML: a space, the lower-case name, an equals sign and a
// double quote. That is why x="9e9" inside the text content is limited too, while the plain 1e6
// beside it stays. In the first row y="-1e300" becomes -100000 and the overflowing width becomes
// 0.
INSTANTIATE_TEST_SUITE_P(
    Attributes, PrepareSvg,
    ::testing::Values(TextCase{R"(<rect x="200000" y="-1e300" width="1e400" height="12.5" rx="1e5"/>)",
                               R"(<rect x="100000" y="-100000" width="0" height="12.5" rx="1e5"/>)"},
                      TextCase{R"(<polyline points="0,0 200000,5"/>)", R"(<polyline points="0,0 100000,5"/>)"},
                      // Single quotes, a name at the very start, a tab or newline before
                      // the name, other attributes and names that only end like one.
                      TextCase{R"(<rect x='200000'/>)", R"(<rect x='200000'/>)"},
                      TextCase{R"(x="200000" <a/>)", R"(x="200000" <a/>)"},
                      TextCase{"<rect\tx=\"200000\"\ny=\"200000\"/>", "<rect\tx=\"200000\"\ny=\"200000\"/>"},
                      TextCase{R"(<g opacity="200000" data-x="200000" X="200000" font-size="200000"/>)",
                               R"(<g opacity="200000" data-x="200000" X="200000" font-size="200000"/>)"},
                      TextCase{R"(<text x="1e6">1e6 x="9e9"</text>)", R"(<text x="100000">1e6 x="100000"</text>)"},
                      // Without a closing quote the rest is copied as it is.
                      TextCase{R"(<a x="300000"/><b y="400000)", R"(<a x="100000"/><b y="400000)"},
                      TextCase{R"(<a x="")", R"(<a x="")"}),
    param_names::label<&TextCase::in>);

// The window runs from -4000 to 4520 across and from -4000 to 4340 down, which is a 520 by 340
// figure with 4000 added on each side. Where a line crosses the edge, the other coordinate is
// interpolated: from 5000,0 to 10,10 the edge x=4520 lies 480/4990 of the way, so y is 0.96. A
// path with nothing left in the window becomes "M0,0". One far point makes the whole path be
// written anew, so nearby points are rounded to two decimals as well.
INSTANTIATE_TEST_SUITE_P(
    Paths, PrepareSvg,
    ::testing::Values(
        // Within +-3000: kept character for character.
        TextCase{R"(<path d="M 0 0 L 2999.5,-3000 M1-2L3e2 4"/>)", R"(<path d="M 0 0 L 2999.5,-3000 M1-2L3e2 4"/>)"},
        // Not plain: only clamped.
        TextCase{R"(<path d="m 0 0 l 200000 0"/>)", R"(<path d="m 0 0 l 100000 0"/>)"},
        TextCase{R"(<path d="M 0 0 C 1e6 0 0 0 5 5"/>)", R"(<path d="M 0 0 C 100000 0 0 0 5 5"/>)"},
        TextCase{R"(<path d="M 0 0 L 200000"/>)", R"(<path d="M 0 0 L 100000"/>)"},
        TextCase{R"(<path d="5 5 M 0 0 L 200000 0"/>)", R"(<path d="5 5 M 0 0 L 100000 0"/>)"},
        TextCase{R"(<path d="M 0 0 L 1e400 0"/>)", R"(<path d="M 0 0 L 0 0"/>)"},
        // Clipped to the window around the figure.
        TextCase{R"(<path d="M 0 0 L 10000 0"/>)", R"(<path d="M0,0 L4520,0"/>)"},
        TextCase{R"(<path d="M -9000 50 L 9000 50"/>)", R"(<path d="M-4000,50 L4520,50"/>)"},
        TextCase{R"(<path d="M 9000 9000 L 9500 9000 L 9500 -9500"/>)", R"(<path d="M0,0"/>)"},
        TextCase{R"(<path d="M 100 -1e12 L 100 1e12"/>)", R"(<path d="M100,-4000 L100,4340"/>)"},
        // Lines continue without a new move; a line leaving and coming back
        // starts again with one; points of an M subpath after its first draw
        // lines; the previous point carries across subpaths.
        TextCase{R"(<path d="M0,0 L10,0 L5000,0 L10,10 L20,20"/>)",
                 R"(<path d="M0,0 L10,0 L4520,0 M4520,0.96 L10,10 L20,20"/>)"},
        TextCase{R"(<path d="M0,0 10,10 5000,10"/>)", R"(<path d="M0,0 L10,10 L4520,10"/>)"},
        TextCase{R"(<path d="M 10 10 L 20 20 M 30 30 L 5000 30"/>)", R"(<path d="M10,10 L20,20 M30,30 L4520,30"/>)"},
        TextCase{R"(<path d="L 5000 5 L 6 7"/>)", R"(<path d="M4520,5.19 L6,7"/>)"},
        TextCase{R"(<path d="M 1.005 2 L 4000.126 3 L 1e4 3"/>)", R"(<path d="M1,2 L4000.13,3 L4520,3"/>)"}),
    param_names::label<&TextCase::in>);

// This needs a suite name of its own, because GoogleTest doesn't let a plain TEST share a suite
// with the PrepareSvg fixture. The input mixes three greys to replace, one of them in upper case
// that must stay, and a series colour that must stay.
TEST(PrepareSvgDark, RecoloursOnlyTheExactGreys) {
    const std::string in = R"(<style>.a{fill:#85828f}.b{stroke:#7f7c8a}.c{fill:#8a8794}.d{fill:#85828F}</style>)"
                           R"(<rect fill="#1f77b4" x="200000"/>)";
    // Both passes must act on the same text: the greys change in the style sheet and x is still
    // limited to 100000.
    EXPECT_EQ(rasterise::prepare_svg(in, true),
              R"(<style>.a{fill:#b4b1bf}.b{stroke:#b9b6c4}.c{fill:#a19eac}.d{fill:#85828F}</style>)"
              R"(<rect fill="#1f77b4" x="100000"/>)");
    // The first 20 characters end inside the first colour, at "#8582", so a recolouring in the
    // light theme would show here. The whole text can't be compared with the input, since x is
    // limited in both themes.
    EXPECT_EQ(rasterise::prepare_svg(in, false).substr(0, 20), in.substr(0, 20));
}

// Far endpoints that the rasteriser could lose are clipped first, so the
// visible part of the line is still drawn.
TEST(Render, FarLinesStillDrawInsideTheFigure) {
    // Draws one red stroke on a 100 by 100 canvas and tells whether the pixel at x, y has any ink.
    // The stroke is 10 wide, so a line along y=50 covers about y=45 to 55.
    auto covered = [](const std::string& path, std::uint32_t x, std::uint32_t y) {
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                "<path d=\"" +
            path + "\" stroke=\"#ff0000\" stroke-width=\"10\" fill=\"none\"/></svg>";
        auto image = rasterise::render_svg(svg, false, 1.0f);
        // Each pixel takes four bytes and alpha is the last, hence the + 3. A failed drawing
        // counts as not covered, and the test on image must come first because the pixels are read
        // through it.
        return image && image->pixels[(static_cast<std::size_t>(y) * image->width + x) * 4 + 3] > 0;
    };
    EXPECT_TRUE(covered("M 0 50 L 1e300 50", 50, 50));
    EXPECT_TRUE(covered("M 50 -1e12 L 50 1e12", 50, 20));
    // The vertical line covers about x=45 to 55, so x=20 must stay empty. This catches clipping
    // that moves the line or spreads it over the canvas.
    EXPECT_FALSE(covered("M 50 -1e12 L 50 1e12", 20, 20));
}

// ---------------------------------------------------------------------------
// Drawing

constexpr const char* red_rect = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                                 "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>";

// Points at the red byte of a pixel; green, blue and alpha follow. Rows are packed with no
// padding, so in an image 20 wide the pixel 3,2 starts at byte (2*20+3)*4 = 172. The pointer
// borrows from the image and is valid while its pixels live. x and y must lie inside the image, as
// there is no bounds check.
const std::uint8_t* pixel(const rasterise::RgbaImage& image, std::uint32_t x, std::uint32_t y) {
    return image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
}

TEST(Render, OpaqueFillIsStraightRgba) {
    ASSERT_TRUE(rasterise::rasteriser_available());
    auto image = rasterise::render_svg(red_rect, false, 1.0f);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 20u);
    EXPECT_EQ(image->height, 10u);
    // This has to stop the test on failure, because the loop below indexes the buffer on the
    // strength of its size.
    ASSERT_EQ(image->pixels.size(), 20u * 10u * 4u);
    // Corners, edges and the middle are sampled, so a fill that falls one row or column short is
    // noticed.
    for (std::uint32_t y : {0u, 5u, 9u})
        for (std::uint32_t x : {0u, 10u, 19u}) {
            const std::uint8_t* p = pixel(*image, x, y);
            EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{255, 0, 0, 255}))
                << x << "," << y;
        }
}

// With premultiplied colour, red at half opacity would be stored as about 128. Straight alpha must
// give back 255 with alpha near 128.
TEST(Render, HalfTransparentFillIsUnpremultiplied) {
    const char* svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
                      "<rect width=\"2\" height=\"4\" fill=\"#ff0000\" fill-opacity=\"0.5\"/>"
                      "<rect x=\"2\" width=\"2\" height=\"4\" fill=\"rgb(40,120,200)\" fill-opacity=\"0.5\"/></svg>";
    auto image = rasterise::render_svg(svg, false, 1.0f);
    ASSERT_TRUE(image);
    const std::uint8_t* red = pixel(*image, 0, 1);
    EXPECT_NEAR(red[3], 128, 1);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);
    const std::uint8_t* blue = pixel(*image, 3, 1);
    EXPECT_NEAR(blue[3], 128, 1);
    // The tolerance of 2 covers rounding on the way there and back: 40 at half opacity is stored
    // as about 20, and 20*255/128 gives 39.8. A full channel such as the red above comes back
    // exactly.
    EXPECT_NEAR(blue[0], 40, 2);
    EXPECT_NEAR(blue[1], 120, 2);
    EXPECT_NEAR(blue[2], 200, 2);
}

// The rectangle fills the top left quarter, so 6,6 is untouched. Its colour bytes must be zero as
// well as its alpha, so no background colour may be left in the buffer.
TEST(Render, TransparentBackgroundIsAllZero) {
    const char* svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                      "<rect width=\"4\" height=\"4\" fill=\"#00ff00\"/></svg>";
    auto image = rasterise::render_svg(svg, false, 1.0f);
    ASSERT_TRUE(image);
    const std::uint8_t* p = pixel(*image, 6, 6);
    EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{0, 0, 0, 0}));
}

// The size attributes go into the svg tag as they are, so a row can give width and height or a
// viewBox alone. The expected width and height are in pixels, after scaling.
struct SizeCase {
    const char* size_attributes;
    float scale;
    std::uint32_t width;
    std::uint32_t height;
};

class RenderSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RenderSize, ScaledRoundedUpAndCapped) {
    const SizeCase& c = GetParam();
    const std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + c.size_attributes +
        "><rect width=\"1\" height=\"1\"/></svg>";
    auto image = rasterise::render_svg(svg, false, c.scale);
    ASSERT_TRUE(image) << c.size_attributes;
    EXPECT_EQ(image->width, c.width) << c.size_attributes;
    EXPECT_EQ(image->height, c.height) << c.size_attributes;
    EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(c.width) * c.height * 4);
}

// Each side is scaled, rounded up and capped at 4096 by itself: 3000 at scale 2 would be 6000 and
// becomes 4096, while its height is still 10*2 = 20. Rounding up turns 10.2 into 11 and keeps a
// 0.1 image at one pixel. In the last row 1e30 becomes 100000 and then 4096.
INSTANTIATE_TEST_SUITE_P(Cases, RenderSize,
                         ::testing::Values(SizeCase{"width=\"520\" height=\"340\"", 2.0f, 1040, 680},
                                           SizeCase{"width=\"520\" height=\"340\"", 1.0f, 520, 340},
                                           SizeCase{"width=\"3000\" height=\"10\"", 2.0f, 4096, 20},
                                           SizeCase{"width=\"10.2\" height=\"3.01\"", 1.0f, 11, 4},
                                           SizeCase{"width=\"0.1\" height=\"0.1\"", 1.0f, 1, 1},
                                           SizeCase{"viewBox=\"0 0 30 20\"", 1.0f, 30, 20},
                                           // The geometry pass limits the declared size before
                                           // the rasteriser sees it; the cap does the rest.
                                           SizeCase{"width=\"1e30\" height=\"5\"", 1.0f, 4096, 5}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // The scale belongs in the name because the 520 by 340 size appears
                             // twice, at 2 and at 1, and the names must differ.
                             return param_names::sanitized(info.param.size_attributes) + "_x" +
                                 param_names::number(info.param.scale);
                         });

// Empty text, a tag cut off before its end and text that is not XML must each give no image, not a
// blank or partial one.
TEST(Render, UnreadableTextGivesNone) {
    EXPECT_FALSE(rasterise::render_svg("", false, 1.0f));
    EXPECT_FALSE(rasterise::render_svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5\"", false, 1.0f));
    EXPECT_FALSE(rasterise::render_svg("not xml at all", false, 1.0f));
}

// The dark theme recolours the style sheet's greys: exact lower-case text.
TEST(Render, DarkThemeRecoloursTheGreys) {
    // Returns the colour of the first pixel of a 2 by 2 square filled with the given colour. The
    // fill is opaque, so the bytes can be compared directly with the hex digits.
    auto draw = [](const char* colour, bool dark) {
        const std::string svg = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\">"
                                            "<rect width=\"2\" height=\"2\" fill=\"") +
            colour + "\"/></svg>";
        auto image = rasterise::render_svg(svg, dark, 1.0f);
        // An ASSERT can't be used here, since it leaves with a plain return and this lambda
        // returns a value. The fallback of -1 lies outside the byte range, so a failed drawing
        // can't match an expected colour.
        EXPECT_TRUE(image);
        return image ? std::array<int, 3>{image->pixels[0], image->pixels[1], image->pixels[2]}
                     : std::array<int, 3>{-1, -1, -1};
    };
    struct Case {
        const char* colour;
        std::array<int, 3> light;
        std::array<int, 3> dark;
    };
    const Case cases[] = {
        {"#85828f", {0x85, 0x82, 0x8f}, {0xb4, 0xb1, 0xbf}},
        {"#7f7c8a", {0x7f, 0x7c, 0x8a}, {0xb9, 0xb6, 0xc4}},
        {"#8a8794", {0x8a, 0x87, 0x94}, {0xa1, 0x9e, 0xac}},
        {"#85828F", {0x85, 0x82, 0x8f}, {0x85, 0x82, 0x8f}}, // upper case: not the style sheet's text
        {"#1f77b4", {0x1f, 0x77, 0xb4}, {0x1f, 0x77, 0xb4}}, // a series colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(draw(c.colour, false), c.light) << c.colour;
        EXPECT_EQ(draw(c.colour, true), c.dark) << c.colour;
    }
}

TEST(Render, TextIsDrawnWithTheFigureFonts) {
    // The figures ask for "system-ui, sans-serif": some ink must appear.
    const char* svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"40\">"
                      "<text x=\"4\" y=\"30\" font-family=\"system-ui, sans-serif\" font-size=\"24\" "
                      "fill=\"#000000\">Abc 12</text></svg>";
    auto image = rasterise::render_svg(svg, false, 1.0f);
    ASSERT_TRUE(image);
    // Counts pixels with any alpha, stepping over the alpha bytes. The bar of 50 out of 120*40 =
    // 4800 pixels is low because the glyph shapes depend on the fonts installed.
    std::size_t inked = 0;
    for (std::size_t i = 3; i < image->pixels.size(); i += 4) inked += image->pixels[i] > 0;
    EXPECT_GT(inked, 50u);
}

TEST(Render, DrawsOnSeveralThreadsAtOnce) {
    // One flag for each thread. Elements of a std::array<bool> are separate objects, so threads
    // may write different ones without a lock; a std::vector<bool> packs its bits and would not
    // allow that.
    std::array<bool, 4> ok{};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < ok.size(); ++i)
        threads.emplace_back([&ok, i] {
            bool good = true;
            for (int n = 0; n < 10; ++n) {
                auto image = rasterise::render_svg(red_rect, false, 2.0f);
                // Once false, good stays false, so one bad drawing out of ten marks the thread as
                // failed. The width is 20*2 = 40 at this scale.
                good = good && image && image->width == 40 && image->pixels[0] == 255 && image->pixels[3] == 255;
            }
            ok[i] = good;
        });
    // Joining first makes the threads' writes to ok visible here and ends their use of it before
    // it goes out of scope.
    for (auto& t : threads) t.join();
    for (bool b : ok) EXPECT_TRUE(b);
}

TEST(Render, TextOnSeveralThreadsMatchesTheImageOfOneThread) {
    // Text goes through the fonts, the part of the rasteriser that is shared
    // between threads; each thread must get the image that one thread draws.
    rasterise::init_rasteriser();
    rasterise::init_rasteriser(); // later calls do nothing
    // The last word starts with a Greek eta, which takes the text path beyond ASCII.
    const std::array<const char*, 3> words = {"Abc 12", "kPa m^3/s", "\u03b7 = 0.75"};
    auto svg_of = [](const char* word) {
        return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"40\">"
                           "<text x=\"4\" y=\"30\" font-family=\"system-ui, sans-serif\" font-size=\"20\">") +
            word + "</text></svg>";
    };
    // Filled on this thread before the others start and then only read, so the threads can share
    // it without a lock. Its order follows words, so one index serves both.
    std::vector<std::vector<std::uint8_t>> reference;
    for (const char* word : words) {
        auto image = rasterise::render_svg(svg_of(word), false, 1.5f);
        ASSERT_TRUE(image);
        reference.push_back(image->pixels);
    }
    std::array<bool, 6> ok{};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < ok.size(); ++i)
        threads.emplace_back([&, i] {
            bool good = true;
            for (int n = 0; n < 6; ++n) {
                // Each thread starts at a different offset and goes round the words: thread 1
                // draws 1, 2, 0, 1, 2, 0. So different words are drawn side by side, while threads
                // 1 and 4 follow the same order.
                const std::size_t w = (i + static_cast<std::size_t>(n)) % words.size();
                auto image = rasterise::render_svg(svg_of(words[w]), false, 1.5f);
                good = good && image && image->pixels == reference[w];
            }
            ok[i] = good;
        });
    for (auto& t : threads) t.join();
    for (bool b : ok) EXPECT_TRUE(b);
}

TEST(Render, FiguresDrawnSideBySideTheyAreTheImagesOfOneThread) {
    // Drawings run at once on several threads, each laying its text out with
    // a font map no other drawing holds; every image must be the one a
    // single thread draws. Figures of several kinds (curves, bars, text,
    // shaded areas), in both themes, and threads that come and go as the
    // desktop's computation threads do.
    struct Drawing {
        std::string svg;
        bool dark;
        float scale;
    };
    std::vector<Drawing> drawings;
    for (const char* key : {"chemeng_absorber_transfer_units", "chemeng_mccabe_thiele_stages", "chemeng_srk",
                            "chemeng_pi_loop_margins", "chemeng_horner_buildup", "chemeng_rtd_moments"}) {
        const auto form = data::form_for(key);
        ASSERT_TRUE(form) << key;
        const compute::ComputeResult r = compute::compute(lib::registration, *form);
        ASSERT_TRUE(r.solved) << key;
        for (const compute::RenderedFigure& figure : compute::planned_figures(&lib::model, r.request)) {
            // The svg text is copied into the list, since the figure and the result r go away at
            // the end of the loop. The dark copy also uses another scale, so two sizes of the same
            // figure are drawn at the same time.
            drawings.push_back({figure.svg, false, 1.0f});
            drawings.push_back({figure.svg, true, 0.75f});
        }
    }
    // Twelve is one figure for each of the six keys, in two themes. It guards against a test that
    // passes because there was little to draw.
    ASSERT_GE(drawings.size(), 12u);
    std::vector<std::vector<std::uint8_t>> reference;
    for (const Drawing& d : drawings) {
        auto image = rasterise::render_svg(d.svg, d.dark, d.scale);
        // The ASSERT checks all come before a thread is started. Leaving the test with a thread
        // still unjoined would end the whole program.
        ASSERT_TRUE(image);
        reference.push_back(std::move(image->pixels));
    }

    // Three waves of five threads, each thread drawing every figure once,
    // starting at a different one.
    std::vector<std::size_t> mismatches;
    std::mutex mismatches_mutex;
    for (int wave = 0; wave < 3; ++wave) {
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < 5; ++t)
            threads.emplace_back([&, t] {
                for (std::size_t n = 0; n < drawings.size(); ++n) {
                    // n runs over the full length, so each thread draws each entry once whatever
                    // its offset. With 12 drawings the five threads start at 0, 5, 10, 3 and 8.
                    const std::size_t i = (n + t * 5) % drawings.size();
                    auto image = rasterise::render_svg(drawings[i].svg, drawings[i].dark, drawings[i].scale);
                    if (!image || image->pixels != reference[i]) {
                        // The threads append to one vector, so each append takes the lock. Drawing
                        // and comparing stay outside it, which keeps the drawings running side by
                        // side.
                        std::lock_guard lock(mismatches_mutex);
                        mismatches.push_back(i);
                    }
                }
            });
        // A wave is joined in full before the next begins, so the later waves run on new threads
        // after the earlier ones have ended.
        for (auto& thread : threads) thread.join();
    }
    // The message is built only when the check fails, so front() is not reached on an empty list.
    // The entries stand in the order the threads reported them, and each is an index into
    // drawings.
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " drawings differ, the first of figure "
                                    << mismatches.front();
}

} // namespace
