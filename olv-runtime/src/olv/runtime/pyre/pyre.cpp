/*
 * Runs Python's regular expression operations on the PCRE2 library. A call resolves its pattern to
 * a PyRegex, from a per-thread cache or by compiling the translated text in four anchoring forms,
 * and is then dispatched by method name. Searcher performs one search and copies the spans out of
 * match data that the whole thread shares; iterate repeats this for split, sub and findall. Spans
 * are byte offsets throughout; character positions appear only where a position argument comes in
 * or a match reports its start and end. Failures travel as error values up to the caller.
 */
#include "olv/runtime/pyre/pyre.hpp"

#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"

// Has to come before the include: it makes the unsuffixed PCRE2 names stand for the 8-bit library,
// which matches UTF-8 bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace pyre {

void CodeDeleter::operator()(pcre2_real_code_8* code) const noexcept { pcre2_code_free(code); }

namespace {

using py::Value;

// Bound on backtracking per search, so that a catastrophic pattern ends with
// an error instead of hanging the caller.
constexpr std::uint32_t match_limit = 1'000'000;

py::PyError re_error(std::string_view what) { return py::other_error("re.error: " + std::string(what)); }

std::string engine_message(int code) {
    PCRE2_UCHAR buf[256];
    int n = pcre2_get_error_message(code, buf, sizeof buf);
    // A negative count means that the code is unknown or the message did not fit in the buffer;
    // the bare number is reported then.
    if (n < 0) return "error " + std::to_string(code);
    return std::string(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

// Contexts are only read by compile and match, so one pair serves every thread.
pcre2_compile_context* compile_context() {
    // Built once, on first use, under the language's guarantee for local statics, and kept until
    // the program ends.
    static pcre2_compile_context* context = [] {
        pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
        // Fixes the line ending to "\n", as in Python, whatever default the PCRE2 library was
        // built with. It affects ".", "^" and "$".
        pcre2_set_newline(c, PCRE2_NEWLINE_LF);
        return c;
    }();
    return context;
}

pcre2_match_context* match_context() {
    static pcre2_match_context* context = [] {
        pcre2_match_context* c = pcre2_match_context_create(nullptr);
        // Reaching the limit makes pcre2_match return an error code, so the caller sees re.error
        // and not a plain "no match".
        pcre2_set_match_limit(c, match_limit);
        return c;
    }();
    return context;
}

// One match-data block per thread, grown to the largest group count seen.
struct MatchData {
    pcre2_match_data* data = nullptr;
    std::uint32_t pairs = 0;
    ~MatchData() {
        if (data) pcre2_match_data_free(data);
    }
    // Replaces the block when more pairs are needed, which invalidates pointers into the old one.
    // A first request for 3 allocates 16; a later request for 20 frees that and allocates 20.
    pcre2_match_data* get(std::size_t needed) {
        if (needed > pairs) {
            if (data) pcre2_match_data_free(data);
            pairs = static_cast<std::uint32_t>(std::max<std::size_t>(needed, 16));
            data = pcre2_match_data_create(pairs, nullptr);
        }
        return data;
    }
};

// Searches on a thread overwrite the same block, so spans must be copied out before the next
// search starts. Searcher::find does that before it returns.
pcre2_match_data* match_data(std::size_t pairs) {
    thread_local MatchData block;
    return block.get(pairs);
}

// The anchored forms are T compiled with PCRE2's anchoring options, which
// mean what "\A(?:T)" and "(?:T)\z" mean (the end anchor backtracks into T
// like "\z" would) without wrapping the text: a verbose pattern's trailing
// "# comment" would otherwise swallow the closing parenthesis.
py::Expected<Code> compile_form(const std::string& text, std::uint32_t anchoring) {
    // ALT_CIRCUMFLEX: in multi-line mode "^" also matches after a final line
    // feed, as in Python.
    const std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_CIRCUMFLEX | anchoring;
    int code = 0;
    PCRE2_SIZE offset = 0;
    // The length is passed explicitly, so a NUL byte in the pattern does not end it. offset is a
    // position in the translated text, not in the caller's pattern, and is left out of the error.
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), options, &code,
                                         &offset, compile_context());
    if (!compiled) return std::unexpected(re_error(engine_message(code)));
    return Code(compiled);
}

// PCRE2 keeps the names as a table of fixed-size entries: two bytes of group number, high byte
// first, then the name ending in NUL.
GroupNames read_group_names(const pcre2_code* code) {
    std::uint32_t count = 0, entry_size = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
    GroupNames names;
    for (std::uint32_t k = 0; k < count; ++k) {
        PCRE2_SPTR entry = table + static_cast<std::size_t>(k) * entry_size;
        // The bytes 1 and 4 give 1 * 256 + 4 = group 260.
        std::size_t number = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
        names.emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), number);
    }
    // The table is ordered by name; sorting by number puts the groups in the order in which they
    // open in the pattern.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return names;
}

// Compiles one translated text four times, differing only in anchoring. The groups are therefore
// the same in all four, and the count and names read from searcher hold for the others. The first
// failure ends the build, so no half-filled regex gets out.
py::Expected<py::Rc<PyRegex>> build_regex(std::string_view pattern) {
    std::string t = TRY(translate(pattern));
    auto regex = py::make_rc<PyRegex>();
    regex->pattern = std::string(pattern);
    regex->searcher = TRY(compile_form(t, 0));
    regex->start_anchored = TRY(compile_form(t, PCRE2_ANCHORED));
    regex->whole_anchored = TRY(compile_form(t, PCRE2_ANCHORED | PCRE2_ENDANCHORED));
    regex->end_anchored = TRY(compile_form(t, PCRE2_ENDANCHORED));
    std::uint32_t groups = 0;
    pcre2_pattern_info(regex->searcher.get(), PCRE2_INFO_CAPTURECOUNT, &groups);
    regex->group_count = groups;
    regex->group_names = read_group_names(regex->searcher.get());
    return regex;
}

// Together with std::equal_to<> this lets the cache be searched with a string_view, without
// building a std::string for each lookup.
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Per thread, every pattern text compiled on it; nothing is ever evicted.
using RegexCache = std::unordered_map<std::string, py::Rc<PyRegex>, TransparentHash, std::equal_to<>>;

// Being local to the thread, the map needs no lock.
RegexCache& regex_cache() {
    thread_local RegexCache cache;
    return cache;
}

Value regex_value(const py::Rc<PyRegex>& regex) { return Value::shared(py::Kind::Regex, regex.get()); }

// One search of `code` in `subject` from byte offset `start`. The first
// search of an operation checks the UTF-8; later ones on the same text skip it.
struct Searcher {
    std::string_view subject;
    // Belongs to this one subject: once set, the text must stay the same and later start offsets
    // must fall on character boundaries, because PCRE2 no longer checks either.
    bool checked = false;

    py::Expected<std::optional<Captures>> find(const pcre2_code* code, std::size_t group_count, std::size_t start,
                                               std::uint32_t options = 0) {
        // One pair more than there are groups, since pair 0 is the whole match.
        pcre2_match_data* data = match_data(group_count + 1);
        if (checked) options |= PCRE2_NO_UTF_CHECK;
        int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, options, data,
                             match_context());
        checked = true;
        // No match is an ordinary result, an empty optional. Other negative codes, such as invalid
        // UTF-8 or the match limit, become errors.
        if (rc == PCRE2_ERROR_NOMATCH) return std::optional<Captures>();
        if (rc < 0) return std::unexpected(re_error(engine_message(rc)));
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        Captures spans(group_count + 1);
        // rc is one more than the highest group that took part, so later groups are not covered by
        // it. For "(a)|(b)" on "a" it is 2 and group 2 stays empty; on "b" it is 3 and group 1 is
        // marked PCRE2_UNSET, which the loop skips.
        std::size_t set = std::min<std::size_t>(static_cast<std::size_t>(rc), group_count + 1);
        for (std::size_t g = 0; g < set; ++g) {
            if (ovector[2 * g] == PCRE2_UNSET) continue;
            spans[g] = Span{ovector[2 * g], ovector[2 * g + 1]};
        }
        return std::optional<Captures>(std::move(spans));
    }
};

// Turns a character position into a byte offset: in "éa" position 1 is byte 2. Negative positions
// count as 0.
std::size_t byte_of_pos(std::string_view text, std::int64_t pos) {
    if (pos <= 0) return 0;
    return unicode::byte_offset(text, static_cast<std::size_t>(pos));
}

// Steps over a whole UTF-8 sequence, so the next search never starts inside a character. At the
// end of the text it returns one past the size, which ends the loop in iterate.
std::size_t next_char(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at + 1;
    return at + unicode::sequence_length(static_cast<unsigned char>(text[at]));
}

// Every match from `start`. With skip_touching, an empty match that ends
// where the previously reported match ended is left out (the iteration of
// split, sub and findall from the start); without it every match counts.
py::Expected<std::vector<Captures>> iterate(const PyRegex& regex, std::string_view subject, std::size_t start,
                                            bool skip_touching) {
    // For "x*" on "axb" with skip_touching, the spans found are (0,0), (1,2) and (3,3): the empty
    // match at 2 touches the end of "x" and is dropped. Without skip_touching (2,2) is reported as
    // well.
    std::vector<Captures> found;
    Searcher searcher{subject};
    std::size_t at = start;
    std::optional<std::size_t> last_end;
    while (at <= subject.size()) {
        auto m = TRY(searcher.find(regex.searcher.get(), regex.group_count, at));
        if (!m) break;
        // Group 0 is set whenever there is a match, so both dereferences hold. whole is a copy, as
        // *m is moved from below.
        const Span whole = *(*m)[0];
        if (whole.end > whole.start) {
            at = whole.end;
            last_end = whole.end;
            found.push_back(std::move(*m));
            continue;
        }
        // An empty match has to move on by a character, or the same one would be found forever.
        at = next_char(subject, whole.end);
        // last_end is unset before the first match and then compares unequal, so an empty match at
        // the very start is kept.
        if (skip_touching && last_end == whole.end) continue;
        last_end = whole.end;
        found.push_back(std::move(*m));
    }
    return found;
}

// A group that took no part gives empty text here. Callers that want None test the span first.
std::string_view span_text(std::string_view text, const std::optional<Span>& span) {
    if (!span) return {};
    return text.substr(span->start, span->end - span->start);
}

// A compiled replacement template: literal runs and group references.
struct TemplatePiece {
    // The literal is written before the group. The template "a\1b" becomes the piece "a" with
    // group 1, then the piece "b" without a group.
    std::string literal;
    std::optional<std::size_t> group;
};

// Accepts decimal digits with an optional leading plus, so "+1" is 1. False only means "not a
// number", and the caller then looks the text up as a group name.
bool parse_group_number(std::string_view name, std::size_t& number) {
    std::string_view digits = name;
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    std::uint64_t value = 0;
    // The characters are known to be digits by now, so this can fail only for a number too large
    // for 64 bits.
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return false;
    number = value;
    return true;
}

py::Expected<std::vector<TemplatePiece>> parse_template(std::string_view t, std::size_t group_count,
                                                        const GroupNames& names) {
    std::vector<TemplatePiece> pieces;
    std::string literal;
    // Closes the pending literal and attaches the group to it. Checking the number here means sub
    // can index the spans without a check of its own.
    auto add_group = [&](std::size_t g) -> py::Status {
        if (g > group_count) return std::unexpected(re_error("invalid group reference " + std::to_string(g)));
        pieces.push_back({std::move(literal), g});
        // A moved-from string has an unspecified value, so it is emptied before collecting goes
        // on.
        literal.clear();
        return {};
    };
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c != '\\') {
            literal += c;
            ++i;
            continue;
        }
        // A single backslash at the very end stands for itself.
        if (i + 1 >= t.size()) {
            literal += '\\';
            ++i;
            continue;
        }
        const char e = t[i + 1];
        // Takes at most two digits: "\12" is group 12, and "\123" is group 12 followed by the
        // character "3".
        if (e >= '0' && e <= '9') {
            std::size_t g = static_cast<std::size_t>(e - '0');
            i += 2;
            if (i < t.size() && t[i] >= '0' && t[i] <= '9') {
                g = g * 10 + static_cast<std::size_t>(t[i] - '0');
                ++i;
            }
            TRY(add_group(g));
            continue;
        }
        if (e == 'g') {
            // The spelling "\g" without "<" has no meaning; refuse it as Python does.
            if (i + 2 >= t.size() || t[i + 2] != '<') return std::unexpected(re_error("missing <"));
            std::size_t close = t.find('>', i + 3);
            if (close == std::string_view::npos) return std::unexpected(re_error("missing >"));
            std::string_view name = t.substr(i + 3, close - i - 3);
            std::size_t g = 0;
            // A number is tried before a name, so digits between the angle brackets never reach
            // the name lookup.
            if (parse_group_number(name, g)) {
                TRY(add_group(g));
            } else {
                auto found =
                    std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == name; });
                if (found == names.end())
                    return std::unexpected(re_error("unknown group name '" + std::string(name) + "'"));
                TRY(add_group(found->second));
            }
            i = close + 1;
            continue;
        }
        switch (e) {
        case '\\': literal += '\\'; break;
        case 'a': literal += '\a'; break;
        case 'f': literal += '\f'; break;
        case 'n': literal += '\n'; break;
        case 'r': literal += '\r'; break;
        case 't': literal += '\t'; break;
        case 'v': literal += '\v'; break;
        default:
            // An ASCII letter without a meaning is an error, while other characters keep their
            // backslash: "\." stays "\.".
            if ((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z'))
                return std::unexpected(re_error("bad escape \\" + std::string(1, e)));
            literal += '\\';
            // The escaped character stays, all its bytes.
            std::size_t n = unicode::sequence_length(static_cast<unsigned char>(e));
            literal.append(t.substr(i + 1, n));
            // Advances by the length of the character, which may be several bytes; continue goes
            // back to the while loop and so passes over the i += 2 that serves the one-byte
            // escapes.
            i += 1 + n;
            continue;
        }
        i += 2;
    }
    if (!literal.empty()) pieces.push_back({std::move(literal), std::nullopt});
    return pieces;
}

// A group key: an Int from 0 to group_count, or the exact name of a named group.
py::Expected<std::size_t> group_index(const PyMatch& match, const Value& key) {
    // spans includes group 0, so it is never empty for a match built from a search, and the
    // subtraction cannot wrap.
    const std::size_t count = match.spans.size() - 1;
    if (key.is(py::Kind::Int)) {
        std::int64_t g = key.as_int();
        if (g < 0 || static_cast<std::uint64_t>(g) > count) return std::unexpected(py::index_error());
        return static_cast<std::size_t>(g);
    }
    if (key.is(py::Kind::Str)) {
        for (const auto& [name, number] : match.group_names)
            if (name == key.as_str()) return number;
    }
    return std::unexpected(py::index_error());
}

// Expects g to be in range already, as group_index ensures. A group that took no part gives None,
// unlike in span_text.
Value group_text(const PyMatch& match, std::size_t g) {
    if (!match.spans[g]) return py::none();
    return py::str(span_text(match.text(), match.spans[g]));
}

// The reverse of byte_of_pos, for positions shown to Python: byte 2 of "éa" is character 1.
std::int64_t char_pos(const PyMatch& match, std::size_t byte) {
    return static_cast<std::int64_t>(unicode::char_index(match.text(), byte));
}

constexpr std::string_view regex_methods[] = {"match", "search", "fullmatch", "findall", "split", "sub"};

} // namespace

py::PyResult compile(std::string_view pattern) {
    RegexCache& cache = regex_cache();
    if (auto found = cache.find(pattern); found != cache.end()) return regex_value(found->second);
    // The cache is not held while compiling; look it up again to insert.
    py::Rc<PyRegex> regex = TRY(build_regex(pattern));
    // If the text has an entry by now, try_emplace leaves it in place and that regex is returned.
    // A pattern that failed to compile never gets this far, so it is compiled again on the next
    // call.
    auto [slot, inserted] = regex_cache().try_emplace(std::string(pattern), regex);
    return regex_value(slot->second);
}

// The match keeps the subject and its own copy of the group names, so its byte spans stay
// meaningful after the regex is gone. The Value takes over the new object.
Value make_match(const PyRegex& regex, const Value& subject, Captures spans) {
    auto* match = new PyMatch;
    match->subject = subject;
    match->spans = std::move(spans);
    match->group_names = regex.group_names;
    return Value::shared(py::Kind::Match, match);
}

py::PyResult run_match(const PyRegex& regex, std::string_view mode, const Value& subject, std::int64_t pos) {
    std::string_view text = subject.as_str();
    const std::size_t b = byte_of_pos(text, pos);
    const pcre2_code* code = nullptr;
    std::uint32_t options = 0;
    if (mode == "search") {
        code = regex.searcher.get();
    } else if (mode == "match") {
        // At the start of the text the form compiled with the anchor is used; from a later
        // position the unanchored form gets its start anchor from the options below. "fullmatch"
        // works the same way with its two end-anchored forms.
        code = b == 0 ? regex.start_anchored.get() : regex.searcher.get();
    } else if (mode == "fullmatch") {
        code = b == 0 ? regex.whole_anchored.get() : regex.end_anchored.get();
    } else {
        return std::unexpected(py::unsupported("re." + std::string(mode)));
    }
    // From a later position, "match" and "fullmatch" must start right there:
    // anchoring the search at b gives the same match as searching on and
    // checking where the match starts, without scanning the rest of the text.
    if (b > 0 && mode != "search") options |= PCRE2_ANCHORED;
    // The whole text is searched from offset b, not cut off there, so a lookbehind can still see
    // the characters before b.
    Searcher searcher{text};
    auto m = TRY(searcher.find(code, regex.group_count, b, options));
    if (!m) return py::none();
    return make_match(regex, subject, std::move(*m));
}

py::Expected<std::vector<Captures>> captures_all(const PyRegex& regex, std::string_view subject) {
    return iterate(regex, subject, 0, true);
}

// A maxsplit of 0 or less means no limit. The matches are all found first and the limit only stops
// their use, so it does not shorten the search.
py::PyResult split(const PyRegex& regex, std::string_view subject, std::int64_t maxsplit) {
    std::vector<Captures> matches = TRY(captures_all(regex, subject));
    std::vector<Value> parts;
    std::size_t previous = 0;
    std::int64_t used = 0;
    for (const Captures& m : matches) {
        if (maxsplit > 0 && used >= maxsplit) break;
        parts.push_back(py::str(subject.substr(previous, m[0]->start - previous)));
        // Captured groups go into the list between the pieces: "(,)" on "a,b" gives "a", ",", "b".
        // A group that took no part appears as None.
        for (std::size_t g = 1; g < m.size(); ++g)
            parts.push_back(m[g] ? py::str(span_text(subject, m[g])) : py::none());
        previous = m[0]->end;
        ++used;
    }
    // The rest always follows, even when empty, so a text without matches gives a list holding
    // just that text.
    parts.push_back(py::str(subject.substr(previous)));
    return py::new_list(std::move(parts));
}

py::PyResult sub(const PyRegex& regex, const Value& repl, const Value& subject) {
    std::string_view text = subject.as_str();
    std::vector<Captures> matches = TRY(captures_all(regex, text));
    // Comes before the check of repl, so without a match the original value is returned and an
    // unusable repl goes unnoticed.
    if (matches.empty()) return subject;
    if (!repl.is(py::Kind::Str) && !repl.is(py::Kind::Function))
        return std::unexpected(py::type_error("repl must be a str or a function"));
    // The template's faults do not depend on the match, so it is read once,
    // at the first match.
    std::vector<TemplatePiece> pieces;
    if (repl.is(py::Kind::Str)) pieces = TRY(parse_template(repl.as_str(), regex.group_count, regex.group_names));

    std::string out;
    std::size_t previous = 0;
    for (Captures& m : matches) {
        const Span whole = *m[0];
        out.append(text.substr(previous, whole.start - previous));
        previous = whole.end;
        if (repl.is(py::Kind::Str)) {
            for (const TemplatePiece& piece : pieces) {
                out += piece.literal;
                // A group that took no part in this match adds nothing to the output.
                if (piece.group) out.append(span_text(text, m[*piece.group]));
            }
            continue;
        }
        // Moves the spans out of m, which is why whole was copied beforehand and m is not used
        // again in this round.
        Value match = make_match(regex, subject, std::move(m));
        // The function may run other searches on this thread: the matches were collected as
        // copies, so reuse of the match data does not disturb them. An error from it ends the
        // whole substitution.
        Value result = TRY(repl.function()(py::Args(&match, 1)));
        if (result.is(py::Kind::Str)) out += result.as_str();
        else out += py::str_text(result);
    }
    out.append(text.substr(previous));
    return py::new_str(std::move(out));
}

py::PyResult findall(const PyRegex& regex, std::string_view subject, std::int64_t pos) {
    const std::size_t b = byte_of_pos(subject, pos);
    // From the start of the text, empty matches that touch the previous match are skipped; from a
    // later position they are reported.
    std::vector<Captures> matches = TRY(iterate(regex, subject, b, b == 0));
    std::vector<Value> items;
    items.reserve(matches.size());
    for (const Captures& m : matches) {
        if (regex.group_count == 0) {
            items.push_back(py::str(span_text(subject, m[0])));
        } else if (regex.group_count == 1) {
            // A group that took no part gives an empty string here, where split and group give
            // None.
            items.push_back(py::str(span_text(subject, m[1])));
        } else {
            std::vector<Value> groups;
            groups.reserve(regex.group_count);
            for (std::size_t g = 1; g <= regex.group_count; ++g) groups.push_back(py::str(span_text(subject, m[g])));
            items.push_back(py::new_tuple(std::move(groups)));
        }
    }
    return py::new_list(std::move(items));
}

py::PyResult call_regex_method(const PyRegex& regex, std::string_view name, py::Args args) {
    // Checked before the arguments, so an unknown name is reported as unsupported whatever it was
    // called with.
    if (std::find(std::begin(regex_methods), std::end(regex_methods), name) == std::end(regex_methods))
        return std::unexpected(py::unsupported("re." + std::string(name)));
    const bool is_sub = name == "sub";
    if (args.empty() || (is_sub && args.size() < 2)) return std::unexpected(py::type_error(std::string(name) + "()"));
    // sub takes the replacement first and the text second; the other methods start with the text.
    const Value& subject = is_sub ? args[1] : args[0];
    if (!subject.is(py::Kind::Str)) return std::unexpected(py::type_error("a str is required"));
    if (is_sub) return sub(regex, args[0], subject);
    // The optional second argument is the maximum number of splits for split and a character
    // position for the others.
    const std::int64_t n = args.size() > 1 ? TRY(py::to_i64(args[1])) : 0;
    if (name == "findall") return findall(regex, subject.as_str(), n);
    if (name == "split") return split(regex, subject.as_str(), n);
    return run_match(regex, name, subject, n);
}

py::PyResult group_value(const PyMatch& match, const Value& key) {
    std::size_t g = TRY(group_index(match, key));
    return group_text(match, g);
}

py::PyResult call_match_method(const PyMatch& match, std::string_view name, py::Args args) {
    if (name == "group") {
        if (args.empty()) return group_text(match, 0);
        if (args.size() == 1) return group_value(match, args[0]);
        // Several keys give one element per key, as in Python.
        std::vector<Value> values;
        values.reserve(args.size());
        // The first key that names no group ends the call with its error, and no tuple is
        // returned.
        for (const Value& key : args) values.push_back(TRY(group_value(match, key)));
        return py::new_tuple(std::move(values));
    }
    if (name == "groups") {
        // Stands in for groups that took no part; None unless the caller gives another value.
        const Value fallback = args.empty() ? py::none() : args[0];
        std::vector<Value> values;
        values.reserve(match.spans.size() - 1);
        for (std::size_t g = 1; g < match.spans.size(); ++g)
            values.push_back(match.spans[g] ? group_text(match, g) : fallback);
        return py::new_tuple(std::move(values));
    }
    if (name == "start" || name == "end" || name == "span") {
        std::size_t g = 0;
        if (!args.empty()) g = TRY(group_index(match, args[0]));
        const std::optional<Span>& span = match.spans[g];
        // A group that took no part reports -1, so its span is (-1, -1).
        std::int64_t start = span ? char_pos(match, span->start) : -1;
        std::int64_t end = span ? char_pos(match, span->end) : -1;
        if (name == "start") return py::integer(start);
        if (name == "end") return py::integer(end);
        return py::tuple({py::integer(start), py::integer(end)});
    }
    return std::unexpected(py::unsupported("Match." + std::string(name)));
}

py::PyResult call_re(std::string_view name, py::Args args) {
    if (args.empty()) return std::unexpected(py::type_error(std::string(name) + "()"));
    const Value& pattern = args[0];
    // Keeps the compiled regex alive for the length of the call, since the method below only gets
    // a reference to it.
    Value regex;
    if (pattern.is(py::Kind::Regex)) regex = pattern;
    else if (pattern.is(py::Kind::Str)) regex = TRY(compile(pattern.as_str()));
    else return std::unexpected(py::type_error("a str is required"));
    // Handled here because "compile" is not among the names that call_regex_method accepts.
    if (name == "compile") return regex;
    // With the pattern dropped, the remaining arguments line up with the method form: sub(pattern,
    // repl, text) continues as sub(repl, text) on the regex.
    return call_regex_method(regex.payload<PyRegex>(), name, args.subspan(1));
}

} // namespace pyre
