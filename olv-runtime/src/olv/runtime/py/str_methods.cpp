/*
 * Carries out method calls on Str values, whose text is UTF-8. call_str_method finds the name in a
 * constant table, and a switch hands the receiver and arguments to a helper. The helpers search
 * and cut by bytes and convert to characters only where a position, count or width goes in or out.
 * Bad arguments come back as the error side of the result, which TRY passes up to the caller. Case
 * mapping stays in plain loops for ASCII text and otherwise goes to ICU through a case map kept
 * per thread.
 */
#include "olv/runtime/py/str_methods.hpp"

#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/ucasemap.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <cassert>
#include <memory>

namespace py {

namespace {

// A padded result longer than this is refused rather than allocated: no
// procedure lays out a column of a billion characters, and an allocation
// failure must not take the worker down.
constexpr std::uint64_t max_padded_chars = std::uint64_t{1} << 30;

// Lets unique_ptr give the handle back through ICU, which allocated it; plain delete would be
// wrong for it.
struct CaseMapCloser {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// The root locale's case map ("" is root, so no Turkish or Lithuanian
// tailoring whatever the process locale is). One per thread: a UCaseMap is
// not meant to be shared between threads.
UCaseMap* root_case_map() {
    // The initialiser runs at a thread's first call here, and the map is closed when that thread
    // ends. Callers borrow the pointer and must not close it.
    thread_local std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCaseMap* m = ucasemap_open("", 0, &status);
        assert(U_SUCCESS(status) && m);
        return std::unique_ptr<UCaseMap, CaseMapCloser>(m);
    }();
    return map.get();
}

using Utf8CaseFn = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

// Runs an ICU case function into a guessed buffer and, if that is too small, once more into one of
// the exact size. ICU reports the full length needed even when it overflows, so a second pass is
// enough.
std::string map_case(std::string_view text, Utf8CaseFn fn) {
    if (text.empty()) return {};
    // Room for half as much again plus 8: 16 bytes of text get 32. Eight "ΐ" are 16 bytes but need
    // 96 in upper case, since one becomes three code points of two bytes, so that text takes the
    // second pass.
    std::string out(text.size() + text.size() / 2 + 8, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Reset for both passes: ICU functions return at once when handed a status that already
        // holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        int32_t n = fn(root_case_map(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                       static_cast<int32_t>(text.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(n), '\0');
            continue;
        }
        // A result that fills the buffer exactly leaves no room for a terminating zero. ICU then
        // sets a warning, which still counts as success, and the length n is what matters here.
        assert(U_SUCCESS(status));
        out.resize(static_cast<std::size_t>(n));
        return out;
    }
    assert(false && "case mapping grew twice");
    return std::string(text);
}

// ---- argument rules of the text methods

// A text argument that is given must be a Str (None included).
Expected<std::string_view> text_arg(const Value& v) {
    if (!v.is(Kind::Str)) return std::unexpected(type_error("a str is required"));
    return std::string_view(v.as_str());
}

// The searched part of s for find, index and count: the character offset k
// of its start, or nothing when the start lies beyond the end.
struct SearchPart {
    // When set, text is empty and callers must answer "not found" or 0 before searching, or an
    // empty needle would match.
    bool beyond_end = false;
    // Added to a character position found within text to get the position within the whole string.
    std::size_t start_char = 0;
    std::string_view text;
};

// Reads the optional start from args[1]; a missing one or None means 0. A negative start counts
// from the end and stops at the front: with 5 characters, -2 gives k = 3 and -9 gives k = 0.
Expected<SearchPart> search_part(const Value& s, Args args) {
    std::int64_t v = 0;
    if (args.size() >= 2 && !args[1].is_none()) v = TRY(to_i64(args[1]));
    const std::size_t n = s.str_length();
    std::size_t k;
    if (v < 0) {
        // INT64_MIN has no positive counterpart in 64 bits, so negating it would overflow; its
        // magnitude 2^63 is written out instead.
        std::uint64_t back = v == INT64_MIN ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(-v);
        k = back >= n ? 0 : n - static_cast<std::size_t>(back);
    } else {
        // Anything past the end becomes n + 1, which is enough to be told apart from n. A start of
        // exactly n is still valid and leaves an empty text, in which an empty needle is found.
        k = std::min<std::uint64_t>(static_cast<std::uint64_t>(v), std::uint64_t{n} + 1);
    }
    if (k > n) return SearchPart{true, k, {}};
    std::string_view text = s.as_str();
    return SearchPart{false, k, text.substr(unicode::byte_offset(text, k))};
}

// The substring of find, index and count: required, and a Str.
Expected<std::string_view> needle_arg(Args args) {
    if (args.empty()) return std::unexpected(type_error("missing argument"));
    return text_arg(args[0]);
}

// Character position of the first occurrence, or -1.
Expected<std::int64_t> find_position(const Value& s, Args args) {
    // The needle is checked before the start, so a call with both wrong reports the needle.
    std::string_view sub = TRY(needle_arg(args));
    SearchPart part = TRY(search_part(s, args));
    if (part.beyond_end) return -1;
    std::size_t at = part.text.find(sub);
    if (at == std::string_view::npos) return -1;
    // find gives a byte offset within the searched part. For "v" in "naïve" from 1, the part is
    // "aïve", the byte offset 3, the character index 2, and the result 1 + 2 = 3.
    return static_cast<std::int64_t>(part.start_char + unicode::char_index(part.text, at));
}

// Counts matches that do not overlap, since the search resumes after the end of the last one: "aa"
// occurs twice in "aaaa".
PyResult str_count(const Value& s, Args args) {
    std::string_view sub = TRY(needle_arg(args));
    SearchPart part = TRY(search_part(s, args));
    if (part.beyond_end) return Value::integer(0);
    // An empty needle matches before each character and once at the end, so "abc" gives 4. It
    // needs its own case because the loop below would never advance by a size of 0.
    if (sub.empty()) return Value::integer(static_cast<std::int64_t>(unicode::length(part.text) + 1));
    std::int64_t count = 0;
    for (std::size_t at = part.text.find(sub); at != std::string_view::npos; at = part.text.find(sub, at + sub.size()))
        ++count;
    return Value::integer(count);
}

// ---- strip

// Which characters a strip removes: white space, or those of a given set.
struct StripSet {
    // While this is true, chars is not consulted; a default StripSet therefore removes white
    // space.
    bool white = true;
    std::u32string chars;
    bool contains(char32_t c) const {
        return white ? strings::is_white_space(c) : chars.find(c) != std::u32string::npos;
    }
};

// Without an argument the set is white space. A given empty str is different: it makes a set that
// contains nothing, so nothing is stripped.
Expected<StripSet> strip_set(Args args) {
    if (args.empty()) return StripSet{};
    std::string_view chars = TRY(text_arg(args[0]));
    return StripSet{false, unicode::decode(chars)};
}

// Returns a view into s, so the caller's text must outlive it. A text made up wholly of set
// characters gives an empty view.
std::string_view strip_start(std::string_view s, const StripSet& set) {
    std::size_t at = 0;
    while (at < s.size()) {
        // Decoding moves the offset past the character, so it works on a copy; at must still point
        // before the first character that stays.
        std::size_t next = at;
        if (!set.contains(strings::decode_at(s, next))) break;
        at = next;
    }
    return s.substr(at);
}

// Walks forward from the front, as decoding does, and remembers the end of the last character
// outside the set. For " a b " keep ends at 4, and it stays 0 when everything is stripped.
std::string_view strip_end(std::string_view s, const StripSet& set) {
    std::size_t keep = 0; // byte end of the last character that stays
    for (std::size_t at = 0; at < s.size();) {
        if (!set.contains(strings::decode_at(s, at))) keep = at;
    }
    return s.substr(0, keep);
}

// ---- split

PyResult split_white(std::string_view s) {
    // Neighbouring white space counts as one break and the ends yield no empty pieces: " a  b "
    // gives "a" and "b", and a blank text gives an empty list. split_by behaves differently on
    // both points.
    std::vector<Value> pieces;
    std::size_t piece_start = 0;
    bool in_piece = false;
    for (std::size_t at = 0; at < s.size();) {
        // Kept because decoding moves at past the character, while a piece begins or ends in front
        // of it.
        std::size_t here = at;
        bool white = strings::is_white_space(strings::decode_at(s, at));
        if (white && in_piece) {
            pieces.push_back(new_str(std::string(s.substr(piece_start, here - piece_start))));
            in_piece = false;
        } else if (!white && !in_piece) {
            piece_start = here;
            in_piece = true;
        }
    }
    // A piece that runs to the end of the text has no white space after it to close it in the
    // loop.
    if (in_piece) pieces.push_back(new_str(std::string(s.substr(piece_start))));
    return new_list(std::move(pieces));
}

// Keeps empty pieces, so n separators give n + 1 pieces: "a,,b" gives "a", "" and "b". An empty
// text with a non-empty separator gives one empty piece.
PyResult split_by(std::string_view s, std::string_view sep) {
    std::vector<Value> pieces;
    if (sep.empty()) {
        // A match at every character boundary: '' before the first character,
        // each character, and '' after the last.
        pieces.push_back(new_str(""));
        for (std::size_t at = 0; at < s.size();) {
            std::size_t n = unicode::sequence_length(static_cast<unsigned char>(s[at]));
            pieces.push_back(new_str(std::string(s.substr(at, n))));
            at += n;
        }
        pieces.push_back(new_str(""));
        return new_list(std::move(pieces));
    }
    std::size_t from = 0;
    for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, from)) {
        pieces.push_back(new_str(std::string(s.substr(from, at - from))));
        from = at + sep.size();
    }
    // What follows the last separator is added even when empty, so "a," ends with an empty piece.
    pieces.push_back(new_str(std::string(s.substr(from))));
    return new_list(std::move(pieces));
}

// ---- join

PyResult str_join(std::string_view sep, Args args) {
    // Gathers the elements of the iterable first and then checks them in order. The first one that
    // is not a Str ends the call with an error, and the text built so far is dropped.
    if (args.empty()) return std::unexpected(type_error("join"));
    std::vector<Value> elements = TRY(iter_values(args[0]));
    std::string out;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].is(Kind::Str)) return std::unexpected(type_error("a str is required"));
        if (i > 0) out += sep;
        out += elements[i].as_str();
    }
    return new_str(std::move(out));
}

// ---- padding

std::string repeat_text(std::string_view unit, std::uint64_t times) {
    // The product is not checked here; str_pad holds times to max_padded_chars before calling.
    std::string out;
    out.reserve(unit.size() * times);
    for (std::uint64_t i = 0; i < times; ++i) out += unit;
    return out;
}

// Pads with zeros on the left but keeps a leading sign in front: "-7" to width 5 has n = 2 and pad
// = 3, giving "-0007". The sign counts towards the width.
PyResult str_zfill(const Value& s, Args args) {
    if (args.empty()) return std::unexpected(type_error("zfill"));
    std::int64_t width = TRY(to_i64(args[0]));
    const std::size_t n = s.str_length();
    const std::string& text = s.as_str();
    // Testing for width <= 0 first makes the cast to unsigned valid; a negative width would
    // otherwise look huge.
    if (width <= 0 || static_cast<std::uint64_t>(width) <= n) return new_str(text);
    std::uint64_t pad = static_cast<std::uint64_t>(width) - n;
    if (pad > max_padded_chars) return std::unexpected(overflow_error());
    std::string zeros(pad, '0');
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) return new_str(text.substr(0, 1) + zeros + text.substr(1));
    return new_str(zeros + text);
}

// Names the side on which the text sits, so the padding of Left goes to the right.
enum class Align { Left, Right, Center };

// Shared by ljust, rjust and center, which differ only in how many of the pad characters go on the
// left. The arguments are checked even when the text is already wide enough.
PyResult str_pad(const Value& s, Args args, Align align) {
    if (args.empty()) return std::unexpected(type_error("width"));
    std::int64_t width = TRY(to_i64(args[0]));
    std::string fill = " ";
    if (args.size() >= 2) {
        std::string_view given = TRY(text_arg(args[1]));
        // Only the first character of the given fill is used, taken whole by the length its lead
        // byte announces. An empty fill leaves the space in place.
        if (!given.empty())
            fill = std::string(given.substr(0, unicode::sequence_length(static_cast<unsigned char>(given[0]))));
    }
    const std::size_t n = s.str_length();
    const std::string& text = s.as_str();
    if (width <= 0 || static_cast<std::uint64_t>(width) <= n) return new_str(text);
    std::uint64_t pad = static_cast<std::uint64_t>(width) - n;
    if (pad > max_padded_chars) return std::unexpected(overflow_error());
    std::uint64_t left = 0;
    switch (align) {
    case Align::Left: left = 0; break;
    case Align::Right: left = pad; break;
    // Python's rule: the odd character goes left only when pad and width
    // are both odd.
    case Align::Center: left = pad / 2 + (pad & static_cast<std::uint64_t>(width) & 1); break;
    }
    return new_str(repeat_text(fill, left) + text + repeat_text(fill, pad - left));
}

// ---- dispatch table

enum class StrMethod {
    Upper,
    Lower,
    Title,
    Strip,
    Lstrip,
    Rstrip,
    Split,
    Join,
    Find,
    Index,
    Count,
    Zfill,
    Ljust,
    Rjust,
    Center,
};

struct StrMethodName {
    std::string_view name;
    StrMethod method;
};

// Searched from the front by exact name. A new method needs an enumerator, a row here and a case
// in call_str_method; without the row its name is answered as unsupported.
constexpr StrMethodName str_methods[] = {
    {"upper", StrMethod::Upper}, {"lower", StrMethod::Lower},   {"title", StrMethod::Title},
    {"strip", StrMethod::Strip}, {"lstrip", StrMethod::Lstrip}, {"rstrip", StrMethod::Rstrip},
    {"split", StrMethod::Split}, {"join", StrMethod::Join},     {"find", StrMethod::Find},
    {"index", StrMethod::Index}, {"count", StrMethod::Count},   {"zfill", StrMethod::Zfill},
    {"ljust", StrMethod::Ljust}, {"rjust", StrMethod::Rjust},   {"center", StrMethod::Center},
};

} // namespace

std::string string_from_chars(const std::array<char32_t, 3>& buffer, std::size_t start, std::size_t end) {
    assert(start <= end && end <= buffer.size());
    std::string out;
    for (std::size_t i = start; i < end; ++i) unicode::append_utf8(out, buffer[i]);
    return out;
}

// Goes through the text mapping and back, so one character gets the same full mapping as a whole
// text: "ß" gives "SS" with count 2. Slots from count on stay zero.
CaseMapping upper_mapping(char32_t c) {
    std::u32string mapped = unicode::decode(upper_text(unicode::to_utf8(c)));
    CaseMapping m;
    assert(mapped.size() <= m.chars.size());
    m.count = std::min(mapped.size(), m.chars.size());
    std::copy_n(mapped.begin(), m.count, m.chars.begin());
    return m;
}

// ASCII text, nearly every word the programs case-map, has the one mapping
// of its 26 letters; ICU is asked only for the rest.
static std::string map_case_of(std::string_view text, Utf8CaseFn fn, char from, char to) {
    // A single byte outside ASCII sends the whole text to ICU, not just that character, because a
    // mapping may depend on its neighbours.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return map_case(text, fn);
    std::string out(text);
    // from and to are the first letters of the two alphabets, so a letter keeps its distance from
    // the start: 'q' is 16 past 'a' and becomes 'A' + 16, 'Q'.
    for (char& c : out)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return out;
}

std::string upper_text(std::string_view text) { return map_case_of(text, ucasemap_utf8ToUpper, 'a', 'A'); }

std::string lower_text(std::string_view text) { return map_case_of(text, ucasemap_utf8ToLower, 'A', 'a'); }

// Copies the spaces one by one between pieces, so runs of them survive: "hELLO  wORLD" gives
// "Hello  World". A tab starts no new word, so a letter after it is lowered.
std::string title_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (true) {
        std::size_t space = text.find(' ', from);
        std::string_view piece =
            text.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from);
        if (!piece.empty()) {
            std::size_t after_first = 0;
            // Decoding also leaves the byte length of the first character in after_first.
            CaseMapping first = upper_mapping(strings::decode_at(piece, after_first));
            out += string_from_chars(first.chars, 0, first.count);
            // The rest is lowered together with the first character so that a
            // final sigma sees the letter before it ("ΑΣ" gives "Ας"); the
            // first character has nothing before it, so its own lower-case
            // text is the same alone or in the piece.
            std::string lowered = lower_text(piece);
            // The size must be measured on the lowered text, as it can differ from after_first:
            // "İ" takes 2 bytes, but its lower-case text takes 3.
            std::size_t first_lowered = lower_text(piece.substr(0, after_first)).size();
            out.append(lowered, first_lowered);
        }
        if (space == std::string_view::npos) break;
        out += ' ';
        from = space + 1;
    }
    return out;
}

// The receiver must be a Str. An unknown name gives an unsupported error that carries the name;
// checking the arguments is left to the helpers.
PyResult call_str_method(const Value& receiver, std::string_view name, Args args) {
    assert(receiver.is(Kind::Str));
    const auto* entry = std::find_if(std::begin(str_methods), std::end(str_methods),
                                     [&](const StrMethodName& m) { return m.name == name; });
    if (entry == std::end(str_methods)) return std::unexpected(unsupported("str." + std::string(name)));
    const std::string& s = receiver.as_str();

    switch (entry->method) {
    case StrMethod::Upper: return new_str(upper_text(s));
    case StrMethod::Lower: return new_str(lower_text(s));
    case StrMethod::Title: return new_str(title_text(s));
    case StrMethod::Strip: {
        StripSet set = TRY(strip_set(args));
        // Both strips yield views into the receiver's own text, so only the final result is
        // copied.
        return new_str(std::string(strip_end(strip_start(s, set), set)));
    }
    case StrMethod::Lstrip: {
        StripSet set = TRY(strip_set(args));
        return new_str(std::string(strip_start(s, set)));
    }
    case StrMethod::Rstrip: {
        StripSet set = TRY(strip_set(args));
        return new_str(std::string(strip_end(s, set)));
    }
    case StrMethod::Split: {
        if (args.empty()) return split_white(s);
        std::string_view sep = TRY(text_arg(args[0]));
        return split_by(s, sep);
    }
    case StrMethod::Join: return str_join(s, args);
    case StrMethod::Find: return Value::integer(TRY(find_position(receiver, args)));
    case StrMethod::Index: {
        std::int64_t at = TRY(find_position(receiver, args));
        // Differs from find only here: the -1 of find_position becomes a value error.
        if (at < 0) return std::unexpected(value_error("substring not found"));
        return Value::integer(at);
    }
    case StrMethod::Count: return str_count(receiver, args);
    case StrMethod::Zfill: return str_zfill(receiver, args);
    case StrMethod::Ljust: return str_pad(receiver, args, Align::Left);
    case StrMethod::Rjust: return str_pad(receiver, args, Align::Right);
    case StrMethod::Center: return str_pad(receiver, args, Align::Center);
    }
    return std::unexpected(unsupported("str." + std::string(name)));
}

} // namespace py
