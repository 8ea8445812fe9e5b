// Regular expressions with Python re semantics, on PCRE2.
//
// Patterns are written in Python's re syntax; the few constructs that PCRE2
// reads differently are rewritten before compiling. Splitting, replacing,
// finding all and the replacement templates are worked out here, not by
// PCRE2. Positions that callers see count characters; inside, spans are byte
// offsets into the UTF-8 subject.
#pragma once

#include "olv/runtime/py/value.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pcre2_real_code_8;

namespace pyre {

struct CodeDeleter {
    void operator()(pcre2_real_code_8* code) const noexcept;
};
using Code = std::unique_ptr<pcre2_real_code_8, CodeDeleter>;

// (name, group number) of every named group, in ascending group number.
using GroupNames = std::vector<std::pair<std::string, std::size_t>>;

// A byte span [start, end) of the subject.
struct Span {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const Span&) const = default;
};
// Entry g is group g's span, absent when the group took no part; entry 0 is
// the whole match.
using Captures = std::vector<std::optional<Span>>;

// Payload of a Regex value: one pattern compiled in four forms that share the
// group numbering of the translated pattern T.
struct PyRegex final : py::Object {
    std::string pattern; // as the caller wrote it
    Code searcher; // T
    Code start_anchored; // as \A(?:T)
    Code whole_anchored; // as \A(?:T)\z
    Code end_anchored; // as (?:T)\z
    std::size_t group_count = 0; // group 0 not counted
    GroupNames group_names;
};

// Payload of a Match value. The subject is the Str value itself, shared.
struct PyMatch final : py::Object {
    py::Value subject;
    Captures spans;
    GroupNames group_names;

    std::string_view text() const { return subject.as_str(); }
};

// The pattern rewritten for PCRE2, or the re.error of a malformed escape.
py::Expected<std::string> translate(std::string_view pattern);

// A Regex value for the pattern, shared through the thread's cache.
py::PyResult compile(std::string_view pattern);

// mode is "match", "search" or "fullmatch"; pos counts characters and is
// clamped to the text. Gives a Match or None.
py::PyResult run_match(const PyRegex& regex, std::string_view mode, const py::Value& subject, std::int64_t pos);
// All matches from position 0, by the iteration that split, sub and findall use.
py::Expected<std::vector<Captures>> captures_all(const PyRegex& regex, std::string_view subject);
py::PyResult split(const PyRegex& regex, std::string_view subject, std::int64_t maxsplit);
// repl is a template Str or a Function taking the Match; subject is a Str.
py::PyResult sub(const PyRegex& regex, const py::Value& repl, const py::Value& subject);
py::PyResult findall(const PyRegex& regex, std::string_view subject, std::int64_t pos);
py::Value make_match(const PyRegex& regex, const py::Value& subject, Captures spans);

py::PyResult call_regex_method(const PyRegex& regex, std::string_view name, py::Args args);
py::PyResult call_match_method(const PyMatch& match, std::string_view name, py::Args args);
// m[g]: the text of one group, or None when it took no part.
py::PyResult group_value(const PyMatch& match, const py::Value& key);
// re.NAME(args...) for the module functions; args[0] is the pattern (a Str or
// a Regex).
py::PyResult call_re(std::string_view name, py::Args args);

} // namespace pyre
