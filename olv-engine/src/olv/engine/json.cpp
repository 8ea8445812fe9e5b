/*
 * Reads JSON text into a tree of Value objects, gives access to such trees and writes them back as
 * text. parse runs a recursive-descent Reader that stops at the first fault, whose byte offset is
 * then turned into a line and column; write and append_compact run a Writer over the tree. Numbers
 * are kept as text and become a double or an integer only on request. Reader, Writer and
 * put_string share plain_run_end to pass over string bytes that need no attention. The put
 * functions write into a buffer that the caller has made large enough.
 */
#include "olv/engine/json.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json {

namespace {

// The end of the run from `at` of bytes that a JSON string holds as they are
// (printable ASCII other than '"' and '\\'), many bytes at a time: names,
// texts and keys are long runs of such bytes.
std::size_t plain_run_end(std::string_view s, std::size_t at) {
#if defined(__SSE2__)
    // Sixteen bytes at a time: a signed compare below 0x20 also catches every
    // byte from 0x80 on.
    const auto bad = [](__m128i w) {
        // 0x7F is 127 as a signed byte, so it is not below and counts as plain; it is read and
        // written without an escape.
        const __m128i below = _mm_set1_epi8(0x20);
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i hit = _mm_or_si128(_mm_cmplt_epi8(w, below),
                                         _mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, backslash)));
        // One bit for each byte, the lowest for the first, so the number of trailing zero bits is
        // the distance to the first byte that ends the run.
        return static_cast<unsigned>(_mm_movemask_epi8(hit));
    };
    const char* const p = s.data();
    const std::size_t n = s.size();
    // `at` must not lie beyond the size, or the unsigned difference wraps to a huge count. Fewer
    // than sixteen bytes are left after the loop.
    while (n - at >= 16) {
        const unsigned mask = bad(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)));
        if (mask != 0) return at + static_cast<std::size_t>(__builtin_ctz(mask));
        at += 16;
    }
    const std::size_t rest = n - at;
    if (rest == 0) return n;
    unsigned mask;
    // With n = 20 and at = 16, rest is 4: the load covers bytes 4 to 19, byte 16 lies in lane 12,
    // and the shift by 12 moves its bit to bit 0. A load from `at` would read past the end of the
    // text.
    if (n >= 16) {
        // The text's last sixteen bytes, of which only the last `rest` are new.
        mask = bad(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16))) >> (16 - rest);
    } else {
        // A short text, gathered into one register with overlapping fixed-size
        // copies (most names and units are a few bytes); the lanes past its
        // end are dropped.
        alignas(16) char lanes[16] = {};
        const char* from = p + at;
        // For rest = 11 the two copies bring bytes 0 to 7 and 3 to 10; for rest = 6 the smaller
        // pair below brings 0 to 3 and 2 to 5. Neither reads past the text.
        if (rest >= 8) {
            std::memcpy(lanes, from, 8);
            std::memcpy(lanes + rest - 8, from + rest - 8, 8);
        } else if (rest >= 4) {
            std::memcpy(lanes, from, 4);
            std::memcpy(lanes + rest - 4, from + rest - 4, 4);
        } else {
            // The first, middle and last byte cover lengths one to three: lanes 0, 1, 2 for three
            // bytes, 0, 1, 1 for two, and lane 0 three times for one.
            lanes[0] = from[0];
            lanes[rest / 2] = from[rest / 2];
            lanes[rest - 1] = from[rest - 1];
        }
        // The unused lanes hold zero, which is below 0x20 and would count as a hit, so only the
        // lowest `rest` bits are kept.
        mask = bad(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes))) & ((1u << rest) - 1);
    }
    return mask != 0 ? at + static_cast<std::size_t>(__builtin_ctz(mask)) : n;
#else
    // Eight bytes at a time in an ordinary integer: `ones * b` repeats the byte b in all eight
    // places, and `highs` holds the top bit of each.
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    // Nonzero exactly when some byte of x is below n (n <= 128).
    auto has_below = [](std::uint64_t x, std::uint64_t n) { return (x - ones * n) & ~x & highs; };
    while (s.size() - at >= 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + at, 8);
        // The XOR turns a byte equal to the quote or backslash into zero, the only value below 1.
        // A word with a hit is just left to the byte loop, which finds the exact place, so the
        // byte order of the machine does not matter.
        if ((w & highs) | has_below(w, 0x20) | has_below(w ^ (ones * '"'), 1) | has_below(w ^ (ones * '\\'), 1)) break;
        at += 8;
    }
    while (at < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[at]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++at;
    }
    return at;
#endif
}

// Only these four count as blanks; a form feed or vertical tab between values is a fault, though
// std::isspace would take it.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four digits whatever the value, filled from the last one back: 0x1f gives "001f". Bits above the
// low sixteen are dropped, so a larger code point has to be split into surrogates first.
std::string hex4(unsigned value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i, value >>= 4) out[i] = digits[value & 0xF];
    return out;
}

// Scans a number by the JSON grammar starting at `at`; gives the end offset,
// or the reason and the offset of the fault.
struct NumberScan {
    // When `reason` is set this is the offset of the fault, which the Reader passes on to its
    // error.
    std::size_t end = 0;
    const char* reason = nullptr;
};

// Stops at the first character that cannot continue the number and does not judge it: "12x" ends
// at 2. A caller that needs the whole text to be a number has to compare the end with the size, as
// Value::number does.
NumberScan scan_number(std::string_view s, std::size_t at) {
    auto digit_at = [&](std::size_t i) { return i < s.size() && strings::is_ascii_digit(s[i]); };
    std::size_t i = at;
    if (i < s.size() && s[i] == '-') ++i;
    if (!digit_at(i)) return {i, "expected a digit"};
    // A leading zero stands alone: "0" and "0.5" pass, while "01" fails with the offset of its
    // zero, one before the digit just seen.
    if (s[i] == '0') {
        ++i;
        if (digit_at(i)) return {i - 1, "a number must not have leading zeros"};
    } else {
        while (digit_at(i)) ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digit_at(i)) return {i, "expected a digit after the decimal point"};
        while (digit_at(i)) ++i;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digit_at(i)) return {i, "expected a digit in the exponent"};
        while (digit_at(i)) ++i;
    }
    return {i, nullptr};
}

// Whether a grammatical number text that the double reader reports out of
// range lies above 1 in magnitude (so it overflows rather than underflows):
// the decimal exponent of its first significant digit is not negative.
bool exponent_not_negative(std::string_view text) {
    // Traced: "1234e400" has its first digit at position 3, in all 403, so it overflows;
    // "0.001e-400" has it at position -3, in all -403, so it underflows. The text must not be
    // empty.
    std::size_t i = text[0] == '-' ? 1 : 0;
    // Position of the first significant digit relative to the decimal point:
    // digits before the point count up from 0, zeros after it count down.
    long long position = -1;
    bool found = false;
    for (; i < text.size() && strings::is_ascii_digit(text[i]); ++i) {
        if (found) ++position;
        else if (text[i] != '0') found = true, position = 0;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && strings::is_ascii_digit(text[i]); ++i) {
            // Only zeros before the first significant digit move the position; digits after it
            // change nothing.
            if (found) continue;
            if (text[i] != '0') found = true;
            else --position;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        // The grammar wants a digit after the e, so there is a character to read here.
        bool negative = text[i] == '-';
        if (text[i] == '+' || text[i] == '-') ++i;
        // Saturate: anything past a billion is out of range either way.
        for (; i < text.size(); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (negative) exponent = -exponent;
    }
    return position + exponent >= 0;
}

struct Failure {
    std::string reason;
    std::size_t offset = 0;
};

// Recursive-descent reader over one text, which it only views and which must outlive it. Each
// reading method starts with pos_ on the first character of its part and returns true with pos_
// just after it, or false with failure_ set. A false is passed straight up, so the value under
// construction is of no use then.
class Reader {
public:
    Reader(std::string_view text, const ParseOptions& options) : text_(text), max_depth_(options.max_depth) {}

    // Blanks may follow the value and nothing else: "1 2" fails at offset 2 although the 1 was
    // read.
    bool document(Value& out) {
        if (!value(out, 0)) return false;
        skip_space();
        if (pos_ < text_.size()) return fail("unexpected " + describe(pos_) + " after the end of the document", pos_);
        return true;
    }

    const Failure& failure() const { return failure_; }

private:
    std::string_view text_;
    std::size_t max_depth_;
    std::size_t pos_ = 0;
    Failure failure_;

    // Gives false so that a method can end with `return fail(...)`. No caller goes on after a
    // false, so the fault reported is the first one met.
    bool fail(std::string reason, std::size_t offset) {
        failure_ = {std::move(reason), offset};
        return false;
    }

    bool at_end() const { return pos_ >= text_.size(); }

    void skip_space() {
        while (pos_ < text_.size() && is_space(text_[pos_])) ++pos_;
    }

    // The character at an offset as a message shows it.
    std::string describe(std::size_t at) const {
        if (at >= text_.size()) return "end of text";
        unsigned char c = static_cast<unsigned char>(text_[at]);
        if (c >= 0x20 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
        char32_t code;
        // hex4 gives "00ff" for the byte 0xff; the last two digits are shown.
        if (unicode::valid_sequence_at(text_, at, code) == 0) return "invalid UTF-8 byte 0x" + hex4(c).substr(2);
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string out = "U+";
        // At least four digits, five or six for larger code points: a newline shows as U+000A, the
        // code point 0x1F600 as U+1F600.
        for (int shift = code > 0xFFFFF ? 20 : code > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4)
            out += digits[(code >> shift) & 0xF];
        return out;
    }

    // `depth` counts the arrays and objects around the value. A bracket adds one before array or
    // object compares the count with the limit.
    bool value(Value& out, std::size_t depth) {
        skip_space();
        if (at_end()) return fail("expected a value, found end of text", pos_);
        switch (text_[pos_]) {
        case '{': return object(out, depth + 1);
        case '[': return array(out, depth + 1);
        case '"': {
            std::string s;
            if (!string(s)) return false;
            out = Value(std::move(s));
            return true;
        }
        case 't': return literal(out, "true", Value(true));
        case 'f': return literal(out, "false", Value(false));
        case 'n': return literal(out, "null", Value());
        default: break;
        }
        char c = text_[pos_];
        if (c == '-' || strings::is_ascii_digit(c)) {
            NumberScan scan = scan_number(text_, pos_);
            if (scan.reason) return fail(scan.reason, scan.end);
            // The scan has just accepted exactly this slice, so Value::number, which scans it
            // again, cannot come back empty.
            out = *Value::number(text_.substr(pos_, scan.end - pos_));
            pos_ = scan.end;
            return true;
        }
        return fail("expected a value, found " + describe(pos_), pos_);
    }

    bool literal(Value& out, std::string_view word, Value v) {
        // Only as many characters as the word has are compared. In "nullx" the word is taken and
        // the caller fails on the x; near the end of the text substr gives a shorter piece, which
        // does not match.
        if (text_.substr(pos_, word.size()) != word) {
            return fail("expected a value, found " + describe(pos_) + " (not '" + std::string(word) + "')", pos_);
        }
        pos_ += word.size();
        out = std::move(v);
        return true;
    }

    bool too_deep(std::size_t depth) {
        // With a limit of 2, "[[1]]" passes and "[[[1]]]" fails at its third bracket, which pos_
        // still points at because the check comes before the step. The limit also bounds the
        // recursion and so the stack it uses.
        if (depth <= max_depth_) return false;
        fail("arrays and objects nested deeper than " + std::to_string(max_depth_) + " levels", pos_);
        return true;
    }

    // After an element of an array or object that `close` ends: steps over
    // the closing bracket (`closed` set) or over a comma that another element
    // follows; anything else fails.
    bool after_element(char close, bool& closed) {
        skip_space();
        if (at_end()) return fail(std::string("expected ',' or '") + close + "', found end of text", pos_);
        if (text_[pos_] == close) {
            ++pos_;
            closed = true;
            return true;
        }
        if (text_[pos_] != ',')
            return fail(std::string("expected ',' or '") + close + "', found " + describe(pos_), pos_);
        // The comma's offset is kept because blanks are skipped before the bracket is seen: "[1,
        // ]" is reported at offset 2, not 4.
        std::size_t comma = pos_++;
        skip_space();
        if (!at_end() && text_[pos_] == close) return fail(std::string("trailing comma before '") + close + "'", comma);
        closed = false;
        return true;
    }

    bool array(Value& out, std::size_t depth) {
        if (too_deep(depth)) return false;
        ++pos_;
        std::vector<Value> items;
        skip_space();
        // An empty array is taken care of before the loop, where value would refuse the bracket.
        if (!at_end() && text_[pos_] == ']') {
            ++pos_;
            out = Value::array();
            return true;
        }
        for (;;) {
            Value item;
            if (!value(item, depth)) return false;
            items.push_back(std::move(item));
            bool closed;
            if (!after_element(']', closed)) return false;
            if (closed) break;
        }
        out = Value::array(std::move(items));
        return true;
    }

    bool object(Value& out, std::size_t depth) {
        if (too_deep(depth)) return false;
        ++pos_;
        std::vector<Member> members;
        // Duplicate keys are found by a scan while the object is small and
        // through an index once it is large, so a big object reads in linear
        // time.
        constexpr std::size_t index_from = 16;
        std::unordered_map<std::string, std::size_t> index;
        skip_space();
        if (!at_end() && text_[pos_] == '}') {
            ++pos_;
            out = Value::object();
            return true;
        }
        for (;;) {
            skip_space();
            if (at_end() || text_[pos_] != '"') return fail("expected a string key, found " + describe(pos_), pos_);
            std::string key;
            if (!string(key)) return false;
            skip_space();
            if (at_end() || text_[pos_] != ':')
                return fail("expected ':' after an object key, found " + describe(pos_), pos_);
            ++pos_;
            Value item;
            if (!value(item, depth)) return false;

            // A `found` equal to the size means a new key. A repeated key replaces the value and
            // keeps the first one's place: {"a":1,"b":2,"a":3} reads as a = 3, b = 2.
            std::size_t found = members.size();
            if (members.size() < index_from) {
                for (std::size_t i = 0; i < members.size(); ++i)
                    if (members[i].key == key) found = i;
            } else {
                // Filled once, when sixteen members are there and another key arrives. From then
                // on a new key goes in with the place it is about to take in `members`.
                if (index.empty())
                    for (std::size_t i = 0; i < members.size(); ++i) index.emplace(members[i].key, i);
                // The index gets a copy of the key, since the key itself is moved into the member
                // below. For a key already present emplace changes nothing and leads to its place.
                auto [it, inserted] = index.emplace(key, members.size());
                if (!inserted) found = it->second;
            }
            if (found < members.size()) members[found].value = std::move(item);
            else members.push_back({std::move(key), std::move(item)});

            bool closed;
            if (!after_element('}', closed)) return false;
            if (closed) break;
        }
        out = Value::object(std::move(members));
        return true;
    }

    bool read_hex4(std::size_t at, unsigned& value) const {
        // The first test keeps the unsigned difference in the second from wrapping.
        if (at > text_.size() || text_.size() - at < 4) return false;
        value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            int h = hex_value(text_[at + i]);
            if (h < 0) return false;
            value = value * 16 + static_cast<unsigned>(h);
        }
        return true;
    }

    bool string(std::string& out) {
        // Called with pos_ on the opening quote. Its offset is kept because a string without an
        // end is reported where it starts, not where the text stops.
        std::size_t open = pos_++;
        for (;;) {
            // Each round copies a plain run, which may be empty, and then deals with the one byte
            // that ended it: the closing quote, a control character, the start of a UTF-8 sequence
            // or a backslash.
            std::size_t run = pos_;
            pos_ = plain_run_end(text_, pos_);
            out.append(text_.substr(run, pos_ - run));
            if (at_end()) return fail("unterminated string", open);
            unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20) {
                return fail("control character " + describe(pos_) + " in a string must be escaped", pos_);
            }
            if (c >= 0x80) {
                char32_t code;
                std::size_t length = unicode::valid_sequence_at(text_, pos_, code);
                if (length == 0) return fail("invalid UTF-8 in a string", pos_);
                out.append(text_.substr(pos_, length));
                pos_ += length;
                continue;
            }
            if (!escape(out, open)) return false;
        }
    }

    bool escape(std::string& out, std::size_t open) {
        // Faults in the escape itself are reported at its backslash, those of a text that ends
        // here at the string's opening quote.
        std::size_t backslash = pos_++;
        if (at_end()) return fail("unterminated string", open);
        char c = text_[pos_++];
        switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        // This escape is accepted on reading, but the slash is written back without one.
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return fail("invalid escape '\\' followed by " + describe(pos_ - 1), backslash);
        }
        unsigned unit;
        if (!read_hex4(pos_, unit)) return fail("expected four hex digits after \\u", backslash);
        pos_ += 4;
        char32_t code = unit;
        // The low half of a proper pair is consumed together with its high half below, so one met
        // here has no partner.
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return fail("unpaired surrogate \\u" + hex4(unit) + " (a low surrogate needs a high one before it)",
                        backslash);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low;
            if (text_.substr(pos_, 2) != "\\u" || !read_hex4(pos_ + 2, low) || low < 0xDC00 || low > 0xDFFF) {
                return fail("unpaired surrogate \\u" + hex4(unit) + " (a high surrogate needs a low one after it)",
                            backslash);
            }
            pos_ += 6;
            code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        unicode::append_utf8(out, code);
        return true;
    }
};

// 1-based line and column of a byte offset; columns count characters, so
// UTF-8 continuation bytes do not advance them.
void locate(std::string_view text, std::size_t offset, std::size_t& line, std::size_t& column) {
    line = 1;
    column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
}

// Appends a value as JSON text to `out`. It keeps references to the options and to the string, so
// both must outlive it. An indent below 0 writes everything on one line; from 0 on each element
// gets a line of its own.
class Writer {
public:
    Writer(const WriteOptions& options, std::string& out) : options_(options), out_(out) {}

    void value(const Value& v, int depth) {
        switch (v.kind()) {
        case Kind::Null: out_ += "null"; break;
        case Kind::Bool: out_ += v.as_bool() ? "true" : "false"; break;
        // The text goes out as it is stored, so a number read as 1.50 is written as 1.50.
        case Kind::Number: out_ += v.number_text(); break;
        case Kind::String: string(v.as_string()); break;
        case Kind::Array: {
            const auto& items = v.items();
            // An empty array stays "[]" with indentation too; the general path would put a line
            // break between its brackets. Empty objects are treated alike.
            if (items.empty()) {
                out_ += "[]";
                break;
            }
            out_ += '[';
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0) separator();
                // After the separator, so that the comma ends the line before and does not start
                // the next.
                newline(depth + 1);
                value(items[i], depth + 1);
            }
            newline(depth);
            out_ += ']';
            break;
        }
        case Kind::Object: {
            const auto& members = v.members();
            if (members.empty()) {
                out_ += "{}";
                break;
            }
            out_ += '{';
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i > 0) separator();
                newline(depth + 1);
                string(members[i].key);
                out_ += options_.indent >= 0 || options_.spaced ? ": " : ":";
                value(members[i].value, depth + 1);
            }
            newline(depth);
            out_ += '}';
            break;
        }
        }
    }

private:
    const WriteOptions& options_;
    std::string& out_;

    // With indentation a line break follows the comma, so a blank after it would trail at the end
    // of the line; `spaced` therefore matters only on one line.
    void separator() { out_ += options_.indent < 0 && options_.spaced ? ", " : ","; }

    void newline(int depth) {
        // Does nothing without indentation, which lets the array and object cases call it without
        // a test.
        if (options_.indent < 0) return;
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth) * static_cast<std::size_t>(options_.indent), ' ');
    }

    void escaped_unit(unsigned unit) {
        out_ += "\\u";
        out_ += hex4(unit);
    }

public:
    // Also the writer of a lone string.
    void string(std::string_view s) {
        if (!options_.ascii_only) {
            append_string(out_, s);
            return;
        }
        out_ += '"';
        std::size_t i = 0;
        while (i < s.size()) {
            // Runs that need no escaping go out in one piece.
            std::size_t run = i;
            i = plain_run_end(s, i);
            out_.append(s.substr(run, i - run));
            if (i == s.size()) break;
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x80) {
                char32_t code;
                std::size_t length = unicode::valid_sequence_at(s, i, code);
                if (length == 0) code = 0xFFFD, length = 1;
                if (code > 0xFFFF) {
                    code -= 0x10000;
                    escaped_unit(0xD800 + static_cast<unsigned>(code >> 10));
                    escaped_unit(0xDC00 + static_cast<unsigned>(code & 0x3FF));
                } else {
                    escaped_unit(static_cast<unsigned>(code));
                }
                i += length;
                continue;
            }
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            default:
                if (c < 0x20) escaped_unit(c);
                else out_ += static_cast<char>(c);
            }
            ++i;
        }
        out_ += '"';
    }
};

} // namespace

Value::Value(double x) {
    // JSON has no infinity and no NaN, so for these no number is stored; put_double writes null
    // for them.
    if (std::isfinite(x)) data_ = Number{double_text(x)};
}

std::string Value::signed_digits(std::int64_t n) {
    // The longest text, -9223372036854775808, has 20 characters, so the buffer is large enough and
    // the error code need not be looked at.
    std::array<char, 24> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    return std::string(buf.data(), r.ptr);
}

std::string Value::unsigned_digits(std::uint64_t n) {
    // 18446744073709551615, the largest value, has 20 digits.
    std::array<char, 24> buf;
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    return std::string(buf.data(), r.ptr);
}

// Takes a text only if the whole of it is one JSON number, and keeps it unchanged. Blanks around
// it, a leading plus or an empty text give no value.
std::optional<Value> Value::number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    NumberScan scan = scan_number(text, 0);
    if (scan.reason || scan.end != text.size()) return std::nullopt;
    Value v;
    v.data_ = Number{std::string(text)};
    return v;
}

Value Value::array() { return array(std::vector<Value>{}); }

Value Value::object() { return object(std::vector<Member>{}); }

Value Value::array(std::vector<Value> items) {
    Value v;
    v.data_ = std::move(items);
    return v;
}

Value Value::object(std::vector<Member> members) {
    Value v;
    v.data_ = std::move(members);
    return v;
}

bool Value::as_bool() const {
    // A precondition, as in the accessors below. With asserts compiled out std::get throws
    // std::bad_variant_access for a value of another kind.
    assert(is_bool());
    return std::get<bool>(data_);
}

const std::string& Value::as_string() const {
    assert(is_string());
    return std::get<std::string>(data_);
}

const std::string& Value::number_text() const {
    assert(is_number());
    return std::get<Number>(data_).text;
}

double Value::as_double() const {
    const std::string& text = number_text();
    if (const std::optional<double> short_value = num::short_decimal(text)) return *short_value;
    double x = 0.0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    // from_chars gives the same error for too large and too small and leaves x unchanged, so the
    // text has to tell which it was: 1e400 becomes infinity, 1e-400 zero and -1e-400 negative
    // zero.
    if (r.ec == std::errc::result_out_of_range) {
        x = exponent_not_negative(text) ? std::numeric_limits<double>::infinity() : 0.0;
        if (text[0] == '-') x = -x;
    }
    return x;
}

std::optional<std::int64_t> Value::as_int64() const {
    if (!is_number()) return std::nullopt;
    const std::string& text = number_text();
    // The form decides, not the value: "1.0" and "1e3" are no integers here. Without this test
    // from_chars would merely stop at the point or the e.
    for (std::size_t i = text[0] == '-' ? 1 : 0; i < text.size(); ++i)
        if (!strings::is_ascii_digit(text[i])) return std::nullopt;
    std::int64_t n = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    // Digits beyond the range, such as 9223372036854775808, end here and give nothing.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return n;
}

std::size_t Value::size() const {
    // Counts elements or members; other kinds, strings among them, give 0. A size alone therefore
    // does not tell an empty array from a number.
    if (is_array()) return items().size();
    if (is_object()) return members().size();
    return 0;
}

const Value& Value::at(std::size_t i) const {
    // The value must be an array and the index below its size; the vector access itself checks
    // neither.
    assert(i < items().size());
    return items()[i];
}

Value& Value::at(std::size_t i) {
    assert(i < items().size());
    return items()[i];
}

const std::vector<Value>& Value::items() const {
    assert(is_array());
    return std::get<std::vector<Value>>(data_);
}

std::vector<Value>& Value::items() {
    assert(is_array());
    return std::get<std::vector<Value>>(data_);
}

void Value::push_back(Value v) { items().push_back(std::move(v)); }

const Value* Value::find(std::string_view key) const {
    // A value that is no object has no members to find, so callers need not test the kind first.
    // The pointer leads into the member list and does not survive a change that moves its
    // elements.
    if (!is_object()) return nullptr;
    for (const Member& m : members())
        if (m.key == key) return &m.value;
    return nullptr;
}

// The cast is sound because this overload runs only on a value that is not const.
Value* Value::find(std::string_view key) { return const_cast<Value*>(static_cast<const Value*>(this)->find(key)); }

const Value& Value::operator[](std::string_view key) const {
    // One null shared by all lookups that find nothing, so the reference stays valid and lookups
    // can be chained through missing keys.
    static const Value null_value;
    const Value* v = find(key);
    return v ? *v : null_value;
}

const std::vector<Member>& Value::members() const {
    assert(is_object());
    return std::get<std::vector<Member>>(data_);
}

std::vector<Member>& Value::members() {
    assert(is_object());
    return std::get<std::vector<Member>>(data_);
}

void Value::set(std::string_view key, Value v) {
    // A known key keeps its place among the members and only changes its value; a new one goes to
    // the end. The value must be an object for that.
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return;
    }
    members().push_back({std::string(key), std::move(v)});
}

// Does not look for the key, which saves the scan that set makes. If the key is there already both
// members stay, and find gives the first.
void Value::append(std::string key, Value v) { members().push_back({std::move(key), std::move(v)}); }

bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

std::expected<Value, ParseError> parse(std::string_view text, const ParseOptions& options) {
    Reader reader(text, options);
    Value out;
    // Line and column are worked out only after a failure, so reading valid text does not pay for
    // them.
    if (reader.document(out)) return out;
    ParseError error;
    error.reason = reader.failure().reason;
    error.offset = reader.failure().offset;
    locate(text, error.offset, error.line, error.column);
    error.message =
        error.reason + " at line " + std::to_string(error.line) + ", column " + std::to_string(error.column);
    return std::unexpected(std::move(error));
}

std::string write(const Value& value, const WriteOptions& options) {
    std::string out;
    Writer(options, out).value(value, 0);
    return out;
}

void append_compact(std::string& out, const Value& value) {
    static const WriteOptions compact;
    Writer(compact, out).value(value, 0);
}

std::size_t string_room(std::string_view text) {
    return plain_run_end(text, 0) == text.size() ? text.size() + 2 : 6 * text.size() + 2;
}

// Writes the quoted string at `o` and returns the place just after it, without a terminator. The
// caller must have string_room(s) bytes there, as nothing is checked while writing.
char* put_string(char* o, std::string_view s) {
    auto put = [&o](const char* from, std::size_t n) {
        std::memcpy(o, from, n);
        o += n;
    };
    *o++ = '"';
    std::size_t i = 0;
    while (true) {
        // Runs that need no escaping go out in one piece.
        const std::size_t run = i;
        i = plain_run_end(s, i);
        put(s.data() + run, i - run);
        if (i == s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Valid UTF-8 as it is; a byte that starts no valid sequence
            // becomes U+FFFD.
            char32_t code;
            const std::size_t length = unicode::valid_sequence_at(s, i, code);
            if (length == 0) put("\xEF\xBF\xBD", 3), i += 1;
            else put(s.data() + i, length), i += length;
            continue;
        }
        switch (c) {
        case '"': put("\\\"", 2); break;
        case '\\': put("\\\\", 2); break;
        case '\b': put("\\b", 2); break;
        case '\f': put("\\f", 2); break;
        case '\n': put("\\n", 2); break;
        case '\r': put("\\r", 2); break;
        case '\t': put("\\t", 2); break;
        default:
            // Only the other control characters are left.
            put("\\u", 2);
            // The temporary string lives until the end of this statement, by which time `put` has
            // copied its digits.
            put(hex4(c).data(), 4);
        }
        ++i;
    }
    *o++ = '"';
    return o;
}

void append_string(std::string& out, std::string_view text) {
    const std::size_t old = out.size();
    // Keeps the first `old` characters, lets put_string write after them and cuts the string to
    // the length returned, without filling the room with zeros first. `text` must not view `out`,
    // whose buffer may move when it grows.
    out.resize_and_overwrite(old + string_room(text), [&](char* p, std::size_t) {
        return static_cast<std::size_t>(put_string(p + old, text) - p);
    });
}

static char* put_double_text(char* o, double x);

char* put_double(char* o, double x) {
    if (std::isfinite(x)) return put_double_text(o, x);
    std::memcpy(o, "null", 4);
    return o + 4;
}

void append_double(std::string& out, double x) {
    // Formatted in a local buffer first, so that `out` grows by exactly the length of the text.
    std::array<char, double_room> buf;
    out.append(buf.data(), put_double(buf.data(), x));
}

std::string write_pretty(const Value& value) {
    WriteOptions options;
    options.indent = 2;
    return write(value, options);
}

// The text of double_text, written at `o`: every number of every answer
// goes through here.
static char* put_double_text(char* o, double x) {
    assert(std::isfinite(x));
    // The sign bit is tested rather than x < 0, so that negative zero keeps its sign and comes out
    // as "-0.0".
    if (std::signbit(x)) *o++ = '-';
    std::array<char, 24> digits;
    int exponent = 0;
    // These values stand for zero, for which shortest_digits is not called. Otherwise the digits
    // d1 d2 d3 with the exponent e mean d1.d2d3 times 10^e.
    int count = 1;
    if (x == 0.0) digits[0] = '0';
    else count = num::shortest_digits(x, digits.data(), exponent);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    auto put = [&o](const char* from, int n) {
        std::memcpy(o, from, static_cast<std::size_t>(n));
        o += n;
    };
    if (count == 1 && digits[0] == '0') {
        put("0.0", 3);
    } else if (exponent >= -5 && exponent <= 15) {
        if (exponent >= 0) {
            // No digit is left for the fraction, so zeros fill up to the point and ".0" follows:
            // 1500 has the digits 15 and exponent 3 and becomes "1500.0". In the other branch
            // 12.5, digits 125 and exponent 1, is split after two digits.
            if (count <= exponent + 1) {
                put(digits.data(), count);
                for (int i = count; i < exponent + 1; ++i) *o++ = '0';
                *o++ = '.';
                *o++ = '0';
            } else {
                put(digits.data(), exponent + 1);
                *o++ = '.';
                put(digits.data() + exponent + 1, count - exponent - 1);
            }
        } else {
            *o++ = '0';
            *o++ = '.';
            // 0.05 has the digit 5 and exponent -2, so one zero goes between the point and the
            // digit.
            for (int i = 0; i < -exponent - 1; ++i) *o++ = '0';
            put(digits.data(), count);
        }
    } else {
        *o++ = digits[0];
        // A single digit gets no point: 1e16 is written as 1e+16, while 1.5e-7 keeps its fraction.
        if (count > 1) {
            *o++ = '.';
            put(digits.data() + 1, count - 1);
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        // The exponent of a double has at most three digits, so four places are enough; it is not
        // padded with zeros.
        o = std::to_chars(o, o + 4, magnitude).ptr;
    }
    return o;
}

std::size_t plain_text_end(std::string_view text, std::size_t at) { return plain_run_end(text, at); }

std::size_t number_text_end(std::string_view text, std::size_t at) {
    // Like the scan, this gives the end of the number that starts at `at` and says nothing about
    // what follows it.
    const NumberScan scan = scan_number(text, at);
    return scan.reason ? std::string_view::npos : scan.end;
}

// For finite values only, as put_double_text asserts; put_double is the one that also takes
// infinities and NaN.
std::string double_text(double x) {
    std::array<char, double_room> buf;
    return std::string(buf.data(), put_double_text(buf.data(), x));
}

} // namespace json
