// The regular expressions: the first line is a pattern, the rest a subject.
// Compiling may refuse; every search on a compiled pattern ends with a value
// or an error, never a crash. Texts that are not UTF-8 are skipped: no
// runtime text can be one.
#include "fuzz.hpp"
#include "olv/runtime/pyre/pyre.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/py/value.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    const std::size_t newline = text.find('\n');
    const std::string_view pattern = text.substr(0, newline);
    const std::string_view subject = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);

    // Runtime texts are valid UTF-8 by construction.
    if (!unicode::is_valid(pattern) || !unicode::is_valid(subject)) return 0;
    const py::PyResult compiled = pyre::compile(pattern);
    if (!compiled) return 0;
    const pyre::PyRegex& regex = compiled->payload<pyre::PyRegex>();
    const py::Value subject_value = py::str(std::string(subject));
    for (const char* mode : {"match", "search", "fullmatch"}) (void)pyre::run_match(regex, mode, subject_value, 0);
    (void)pyre::findall(regex, subject, 0);
    (void)pyre::split(regex, subject, 0);
    (void)pyre::sub(regex, py::str("<\\g<0>>"), subject_value);
    return 0;
}
