// The program entry: the command line, the three one-shot requests that need
// no window (version, usage, self-test) and the launch options for the
// window.
#pragma once

#include "olv/desktop/app/app.hpp"

#include <span>
#include <string>
#include <vector>

namespace program {

enum class Request { Version, Help, SelfTest, Window };

struct Command {
    Request request = Request::Window;
    app::LaunchOptions options; // for Request::Window
};

// Reads the argument list (the program path already dropped). "-V" or
// "--version" wins over "-h" or "--help", which wins over "--selftest",
// wherever they stand; each of "--open", "--theme" and "--ask" takes the
// argument after its first occurrence, whatever it is.
Command parse_arguments(std::span<const std::string> arguments);

// "Olvane Chemical Engineering 1.2.0 (model chemical_engineering)".
std::string version_line();
// "usage: olvane-chemical-engineering [--open <model>/<capability>] ...".
std::string usage_line();

// The whole program: answers a one-shot request or runs the window until it
// closes. Returns the exit code.
int main(int argc, char** argv);

} // namespace program
