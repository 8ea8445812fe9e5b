/*
 * Turns the command line into one request and carries it out. parse_arguments picks the request
 * and, for the window, its options; main then prints a line, runs the self-test or hands the
 * options to the window. The exit code is 0 for a printed line or a window that ran, 1 for a
 * window error, and the self-test's own result otherwise.
 */
#include "olv/desktop/shell/entry.hpp"

#include "olv/desktop/product.hpp"
#include "olv/desktop/app/selftest.hpp"
#include "olv/desktop/app/style.hpp"
#include "olv/desktop/shell/window.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace program {

namespace {

bool has(std::span<const std::string> arguments, std::string_view option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

// An option standing last has no value and gives none. With "--open --theme dark", open becomes
// "--theme" and theme still becomes "dark".
std::optional<std::string> value_of(std::span<const std::string> arguments, std::string_view option) {
    auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end() || found + 1 == arguments.end()) return std::nullopt;
    return *(found + 1);
}

} // namespace

Command parse_arguments(std::span<const std::string> arguments) {
    Command command;
    if (has(arguments, "-V") || has(arguments, "--version")) command.request = Request::Version;
    else if (has(arguments, "-h") || has(arguments, "--help")) command.request = Request::Help;
    else if (has(arguments, "--selftest")) command.request = Request::SelfTest;
    // One-shot requests return here with their options unset, as main does not read them.
    if (command.request != Request::Window) return command;
    command.options.open = value_of(arguments, "--open");
    command.options.theme = value_of(arguments, "--theme");
    command.options.ask = value_of(arguments, "--ask");
    return command;
}

std::string version_line() {
    return product_title() + " " + std::string(product_version) + " (model " + std::string(lib::registration.id) + ")";
}

std::string usage_line() {
    return "usage: " + program_id() +
        " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | --version";
}

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    // Starts at 1 because parse_arguments expects the list without the program path.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    Command command = parse_arguments(arguments);
    switch (command.request) {
    case Request::Version: std::cout << version_line() << '\n' << std::flush; return 0;
    case Request::Help: std::cout << usage_line() << '\n' << std::flush; return 0;
    case Request::SelfTest:
        // The self-test typesets with the window's fonts: the baked ones.
        app::use_baked_fonts(shell::baked_font_atlas());
        return selftest::run();
    case Request::Window: break;
    }
    std::expected<void, std::string> ran = shell::run_window(std::move(command.options));
    // The error text goes to the error stream, which keeps standard output for the version and
    // usage lines.
    if (!ran) {
        std::cerr << "Olvane could not open its window: " << ran.error() << '\n' << std::flush;
        return 1;
    }
    return 0;
}

} // namespace program
