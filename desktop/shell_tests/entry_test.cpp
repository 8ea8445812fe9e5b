// The command line: which request it makes and which launch options it
// hands to the window.
#include "olv/desktop/shell/entry.hpp"
#include "olv/desktop/shell/window.hpp"

#include <gtest/gtest.h>

namespace {

using program::Request;

// One command line with the request and the options it must produce; an empty optional means that
// the option was not taken.
struct ArgumentCase {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::vector<std::string> arguments;
    Request request;
    std::optional<std::string> open, theme, ask;
};

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

// Options are compared even when the request is not Window, so a row also fixes what is left unset
// beside --version or --help.
TEST_P(Arguments, ChooseTheRequestAndTheOptions) {
    const ArgumentCase& c = GetParam();
    const program::Command command = program::parse_arguments(c.arguments);
    EXPECT_EQ(command.request, c.request);
    EXPECT_EQ(command.options.open, c.open);
    EXPECT_EQ(command.options.theme, c.theme);
    EXPECT_EQ(command.options.ask, c.ask);
}

// Keeps the rows below short; their last three columns are open, theme and ask, in that order.
const std::optional<std::string> none;

// The rows fix the precedence: version beats help, help beats the self-test, and the window is
// what remains. Flags count even in the place of a value, so "--ask -V" asks for the version. Each
// option is looked up on its own: in "--ask --theme light", ask takes "--theme" and theme still
// takes "light". An option at the end has no value and stays empty, the first of two themes wins,
// and a theme's spelling is passed on unchecked.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arguments,
    ::testing::Values(
        ArgumentCase{"NoArguments", {}, Request::Window, none, none, none},
        ArgumentCase{"VersionShort", {"-V"}, Request::Version, none, none, none},
        ArgumentCase{"HelpThenVersion", {"--help", "--version"}, Request::Version, none, none, none},
        ArgumentCase{"SelftestThenHelp", {"--selftest", "-h"}, Request::Help, none, none, none},
        ArgumentCase{"Selftest", {"--selftest"}, Request::SelfTest, none, none, none},
        ArgumentCase{"AskValueIsVersion", {"--ask", "-V"}, Request::Version, none, none, none},
        ArgumentCase{"OptionsMatchExactly", {"--Version", "--help=1", "-v"}, Request::Window, none, none, none},
        ArgumentCase{"OpenLast", {"--open"}, Request::Window, none, none, none},
        ArgumentCase{"OpenCapability",
                     {"--open", "chemical_engineering/chemeng_absorber_transfer_units"},
                     Request::Window,
                     "chemical_engineering/chemeng_absorber_transfer_units",
                     none,
                     none},
        ArgumentCase{"FirstThemeWins", {"--theme", "dark", "--theme", "light"}, Request::Window, none, "dark", none},
        ArgumentCase{
            "AskTakesTheNextArgument", {"--ask", "--theme", "light"}, Request::Window, none, "light", "--theme"},
        ArgumentCase{"AskThenOpen", {"--ask", "--open"}, Request::Window, none, none, "--open"},
        ArgumentCase{"ThemeUnchecked", {"--theme", "Dark"}, Request::Window, none, "Dark", none},
        ArgumentCase{"OtherWordsIgnored", {"hello", "--open", "x/y", "world"}, Request::Window, "x/y", none, none}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

// Compares whole lines, so a new version number or a new option in the usage text has to be
// changed here too.
TEST(Lines, VersionAndUsage) {
    EXPECT_EQ(program::version_line(), "Olvane Chemical Engineering 1.2.0 (model chemical_engineering)");
    EXPECT_EQ(program::usage_line(),
              "usage: olvane-chemical-engineering [--open <model>/<capability>] [--theme dark|light] "
              "[--ask \"question\"] | --selftest | --version");
}

} // namespace

namespace {

TEST(Icon, TheEmbeddedIconDecodesTo256Square) {
    const std::optional<rasterise::RgbaImage> icon = shell::icon_image();
    // Stops the test here if decoding fails, since the lines below dereference the optional.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 256u);
    EXPECT_EQ(icon->height, 256u);
    // Four bytes per pixel and no row padding: 256 * 256 * 4 = 262144 bytes.
    EXPECT_EQ(icon->pixels.size(), 256u * 256u * 4u);
}

} // namespace
