// JSON documents: a value type, a strict reader and the writers.
//
// Two properties matter to everything that reads or writes JSON here:
// - objects keep their members in document (insertion) order, and
// - every number keeps the exact decimal text it was read with ("0.0", "1e400",
//   "-0", "12345678901234567890123"), so a document read and written again
//   comes out with the same numbers, and callers decide how to read each one.
//
// Reading (`parse`) follows RFC 8259 strictly:
// - one value, optionally surrounded by white space (space, tab, CR, LF); any
//   other text after it is an error; a byte-order mark is an error;
// - numbers follow the JSON grammar exactly: no leading zeros, no "+", no bare
//   ".5" or "1.", no NaN or Infinity; their size is not limited (1e400 reads);
// - strings must be valid UTF-8 with no unescaped control characters
//   (U+0000..U+001F); escapes are the eight of RFC 8259 plus \uXXXX, where a
//   surrogate must come as a high-low pair (a lone one is an error, since it
//   cannot be held in UTF-8); escapes are decoded to UTF-8;
// - arrays and objects nest at most `ParseOptions::max_depth` levels;
// - a key that occurs twice in one object: the later value replaces the
//   earlier one and keeps the earlier one's place (as `Value::set` does).
// Errors carry the 1-based line and column (columns count Unicode characters)
// and a message that names both.
//
// Writing lays out numbers as their stored text and escapes strings
// minimally: \" and \\, control characters as \b \f \n \r \t or \u00xx, and
// everything else as UTF-8, or as \uxxxx escapes (surrogate pairs above
// U+FFFF) when ASCII-only output is asked for. A string holding invalid UTF-8
// (possible only for strings built in code) is written with U+FFFD in place
// of each bad byte, so the output is always valid JSON.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace json {

enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };

struct Member;

class Value {
public:
    // Null by default; then booleans and strings (UTF-8 text).
    Value() = default;
    Value(std::nullptr_t);
    Value(bool b);
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    // A number with the integer's decimal digits.
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) Value(I n);
    // A finite double becomes a number laid out by `double_text`; NaN and the
    // infinities have no JSON form and become null. A negative zero stays
    // "-0.0": callers that show it as zero add 0.0 first.
    Value(double x);

    // A number with exactly this text, which must follow the JSON number
    // grammar ("-12", "0.50", "1e400", a big integer's digits); none otherwise.
    static std::optional<Value> number(std::string_view text);
    // The empty forms are overloads, not default arguments: a default
    // vector of the still incomplete Member would need its destructor here.
    static Value array();
    static Value array(std::vector<Value> items);
    static Value object();
    static Value object(std::vector<Member> members);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool is_null() const { return kind() == Kind::Null; }
    bool is_bool() const { return kind() == Kind::Bool; }
    bool is_number() const { return kind() == Kind::Number; }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }

    // Preconditions: the matching kind.
    bool as_bool() const;
    const std::string& as_string() const;
    // The number's decimal text exactly as read or made.
    const std::string& number_text() const;
    // The number's text read as the nearest double: beyond the double range it
    // is +-infinity (1e400) or +-0.0 (1e-400); the caller decides about those.
    double as_double() const;
    // The number as a signed 64-bit integer when its text is an optional "-"
    // and digits only and the value fits ("-0" gives 0); none otherwise,
    // including for "3.0", "3e0", values beyond int64 and non-numbers.
    std::optional<std::int64_t> as_int64() const;

    // Elements of an array or members of an object; 0 for other kinds.
    std::size_t size() const;

    // Arrays. Preconditions: is_array(), and i < size() for `at`.
    const Value& at(std::size_t i) const;
    Value& at(std::size_t i);
    const std::vector<Value>& items() const;
    std::vector<Value>& items();
    void push_back(Value v);

    // Objects. `find` gives the member's value or nullptr (also for a value
    // that is not an object); `operator[]` gives a shared null instead of
    // nullptr, so lookups chain: doc["a"]["b"].is_number(). Lookups are
    // linear scans, which suits the small objects of our documents.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    const Value& operator[](std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // Members in order: for (const auto& [key, value] : v.members()).
    // Preconditions: is_object(). Whoever edits the vector directly keeps the
    // keys unique.
    const std::vector<Member>& members() const;
    std::vector<Member>& members();
    // Sets the member: an existing key keeps its place and gets the new value;
    // a new key is appended. Precondition: is_object().
    void set(std::string_view key, Value v);
    // Appends a member without looking for the key; for builders that know
    // their keys are new. Precondition: is_object().
    void append(std::string key, Value v);

    // Structural equality: numbers compare by their text ("1.0" != "1"),
    // objects by their members in order.
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Number {
        std::string text;
        bool operator==(const Number&) const = default;
    };
    static std::string signed_digits(std::int64_t n);
    static std::string unsigned_digits(std::uint64_t n);

    // The alternatives are in the order of `Kind`.
    std::variant<std::monostate, bool, Number, std::string, std::vector<Value>, std::vector<Member>> data_;
};

struct Member {
    std::string key;
    Value value;
    bool operator==(const Member&) const = default;
};

inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool b) : data_(b) {}
inline Value::Value(const char* s) : data_(std::string(s)) {}
inline Value::Value(std::string s) : data_(std::move(s)) {}
inline Value::Value(std::string_view s) : data_(std::string(s)) {}

template <std::integral I>
requires(!std::same_as<I, bool> && !std::same_as<I, char>) Value::Value(I n)
    : data_(Number{std::is_signed_v<I> ? signed_digits(static_cast<std::int64_t>(n))
                                       : unsigned_digits(static_cast<std::uint64_t>(n))}) {}

struct ParseOptions {
    // Arrays and objects nested deeper than this are an error (a document of
    // nothing but "[[[[..." must not exhaust the stack).
    std::size_t max_depth = 512;
};

struct ParseError {
    std::string reason; // "trailing comma before ']'"
    std::size_t line = 0; // 1-based
    std::size_t column = 0; // 1-based, in Unicode characters
    std::size_t offset = 0; // byte offset into the text
    std::string message; // "trailing comma before ']' at line 3, column 7"
};

std::expected<Value, ParseError> parse(std::string_view text, const ParseOptions& options = {});

struct WriteOptions {
    // Negative: everything on one line. Otherwise each element and member on
    // its own line, indented by this many spaces per level, with ": " after
    // keys; empty arrays and objects stay "[]" and "{}".
    int indent = -1;
    // One-line output only: ", " between elements and members and ": " after
    // keys instead of no blanks at all.
    bool spaced = false;
    // Every character beyond ASCII written as a \uxxxx escape.
    bool ascii_only = false;
};

// Compact: {"a":1,"b":[1,2]}.
std::string write(const Value& value, const WriteOptions& options = {});
// Two-space indentation.
std::string write_pretty(const Value& value);

// The compact form of `value`, or of a string, appended to `out`: for writers
// that lay out a document of their own without building it as a Value first.
void append_compact(std::string& out, const Value& value);
void append_string(std::string& out, std::string_view text);
// A double as a Value made from it is written: its `double_text`, or null
// when it is not finite.
void append_double(std::string& out, double x);

// The same texts written into a buffer the caller has made large enough;
// each gives the end of what it wrote. For writers that size their text
// once and then lay it out without further checks.
char* put_string(char* out, std::string_view text);
char* put_double(char* out, double x);
// The most put_string can write for `text`: its size and the quotes when no
// byte needs an escape, otherwise six bytes per byte ("\u001f").
std::size_t string_room(std::string_view text);
// The most put_double can write ("-2.2250738585072014e-308").
inline constexpr std::size_t double_room = 32;
// The end of the run from `at` of bytes a JSON string holds as they are:
// printable ASCII other than '"' and '\\'.
std::size_t plain_text_end(std::string_view text, std::size_t at);
// The end of the number that starts at `at` by the JSON number grammar, or
// std::string_view::npos when no such number starts there.
std::size_t number_text_end(std::string_view text, std::size_t at);

// The text that numbers made from doubles carry: the fewest digits that read
// back to the same double, "-" for negative values (also -0.0), zero as
// "0.0". With E the decimal exponent of the first digit, plain notation for
// -5 <= E <= 15, a value without fraction digits getting ".0" (1.0, 100.0,
// 0.00001); otherwise the first digit, a point and the remaining digits only
// when there are any, "e+" or "e-" and the exponent without leading zeros
// (1e+16, 2.5e-6, 1.5e-7). Precondition: x is finite.
std::string double_text(double x);

} // namespace json
