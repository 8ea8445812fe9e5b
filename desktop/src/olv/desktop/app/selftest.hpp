// The built-in acceptance run: every registered model's capabilities have
// their worked examples computed (with explanations and figures) on worker
// threads, every example question is read by the question reader, and every
// formula of the capability documents is typeset with the window's fonts in
// a GUI context that has no window. The report
// goes to standard output and ends with a "SUMMARY" line, PASS or FAIL.
#pragma once

#include "olv/engine/json.hpp"
#include "olv/desktop/math.hpp"
#include "olv/desktop/search.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selftest {

// What one worker reports for one model.
struct ModelResult {
    std::uint64_t model = 0; // index among the registered models
    std::vector<std::string> not_answered;
    std::vector<std::string> crashed;
    std::vector<std::string> figures_not_drawn;
    double slowest_ms = 0.0;
    std::string slowest;
    std::uint64_t capabilities = 0;
    std::uint64_t solved = 0;
    std::uint64_t figures = 0;
    std::uint64_t capabilities_with_figures = 0;
    std::uint64_t explained = 0;
    double ms = 0.0;
};

// The outcome of typesetting one formula tree.
struct TypesetCheck {
    bool typeset = false;
    std::string error; // when not typeset
};

// Typesets a formula tree at a font size in pixels with the given fonts:
// typeset when the tree passes the check and lays out to a finite,
// non-empty box, otherwise the check's or the layout's error.
TypesetCheck typeset_formula(const math::Fonts& fonts, const json::Value& tree, double size);

// Worker threads for a reported processor count: at most 8, and 2 when the
// system reports none.
unsigned worker_count(unsigned processors);

// Fixed notation with `decimals` digits, correctly rounded.
std::string fixed(double value, int decimals);

struct Options {
    std::optional<unsigned> processors; // the system's count when absent
    std::optional<bool> verbose; // OLVANE_SELFTEST_VERBOSE when absent
    // The question reader; the desktop's own when empty.
    std::function<search::AskOutcome(std::string_view)> ask = {};
};

// Runs the self-test, writes the report to `out`, returns 0 (PASS) or 1.
// Verbose, it writes "start <model id>" on standard error as each model
// starts, and every caught fault. A fault while reading an example question
// is not caught: it leaves this function once the workers have ended, with
// only the heading line written, and ends the program as any uncaught fault
// does.
int run(std::ostream& out, const Options& options = {});

// The self-test on standard output.
int run();

} // namespace selftest
