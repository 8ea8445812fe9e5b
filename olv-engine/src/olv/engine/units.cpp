#include "olv/engine/units.hpp"

#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/pymath/kernels.hpp"

#include <unicode/uchar.h>

#include <cctype>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Rational and Dim

namespace units {

namespace {

using Wide = __int128;

Wide wide_abs(Wide v) { return v < 0 ? -v : v; }

Wide wide_gcd(Wide a, Wide b) {
    a = wide_abs(a);
    b = wide_abs(b);
    while (b != 0) {
        Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Reduces num/den computed in 128 bits and narrows it back to 64 bits. The
// products and sums of two 64-bit rationals with positive denominators stay
// well inside the 128-bit range, so only the narrowing can fail.
std::optional<Rational> reduce_wide(Wide num, Wide den) {
    if (den == 0) return std::nullopt;
    Wide divisor = wide_gcd(num, den);
    if (divisor >= 2) {
        num /= divisor;
        den /= divisor;
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    constexpr Wide lo = INT64_MIN;
    constexpr Wide hi = INT64_MAX;
    if (num < lo || num > hi || den > hi) return std::nullopt;
    return Rational{static_cast<std::int64_t>(num), static_cast<std::int64_t>(den)};
}

bool well_formed(Rational r) { return r.den > 0; }

} // namespace

std::optional<Rational> Rational::make(std::int64_t num, std::int64_t den) { return reduce_wide(num, den); }

std::optional<Rational> Rational::plus(Rational other) const {
    if (!well_formed(*this) || !well_formed(other)) return std::nullopt;
    return reduce_wide(Wide{num} * other.den + Wide{other.num} * den, Wide{den} * other.den);
}

std::optional<Rational> Rational::minus(Rational other) const {
    if (!well_formed(*this) || !well_formed(other)) return std::nullopt;
    return reduce_wide(Wide{num} * other.den - Wide{other.num} * den, Wide{den} * other.den);
}

std::optional<Rational> Rational::times(Rational other) const {
    if (!well_formed(*this) || !well_formed(other)) return std::nullopt;
    return reduce_wide(Wide{num} * other.num, Wide{den} * other.den);
}

bool Dim::is_dimensionless() const {
    for (const Rational& e : exponents)
        if (!e.is_zero()) return false;
    return true;
}

namespace {

// ---------------------------------------------------------------------------
// Tables

// Exponents in the order of Dim::Base: kg, m, s, A, K, mol, cd, rad.
using Exponents = std::array<std::int8_t, Dim::count>;

struct UnitEntry {
    std::string_view symbol;
    Exponents dim;
    double factor;
    bool takes_prefix;
};

constexpr Exponents length{0, 1, 0, 0, 0, 0, 0, 0};
constexpr Exponents mass{1, 0, 0, 0, 0, 0, 0, 0};
constexpr Exponents time{0, 0, 1, 0, 0, 0, 0, 0};
constexpr Exponents pressure{1, -1, -2, 0, 0, 0, 0, 0};
constexpr Exponents energy{1, 2, -2, 0, 0, 0, 0, 0};
constexpr Exponents power_exponents{1, 2, -3, 0, 0, 0, 0, 0};
constexpr Exponents resistance{1, 2, -3, -2, 0, 0, 0, 0};
constexpr Exponents conductance{-1, -2, 3, 2, 0, 0, 0, 0};
constexpr Exponents angle{0, 0, 0, 0, 0, 0, 0, 1};
constexpr Exponents temperature{0, 0, 0, 0, 1, 0, 0, 0};

constexpr UnitEntry unit_table[] = {
    {"m", length, 1.0, true},
    {"ft", length, 0.3048, false},
    {"yd", length, 0.9144, false},
    {"mi", length, 1609.344, false},
    // The inch, exactly 0.0254 m. Its usual symbol "in" is also the commonest
    // word of English prose, which this table must not take for a length.
    {"inch", length, 0.0254, false},
    {"g", mass, 0.001, true},
    {"kg", mass, 1.0, false},
    {"t", mass, 1000.0, false},
    {"s", time, 1.0, true},
    {"min", time, 60.0, false},
    {"h", time, 3600.0, false},
    {"hr", time, 3600.0, false},
    {"day", time, 86400.0, false},
    {"yr", time, 31557600.0, false},
    {"week", time, 604800.0, false},
    {"Hz", {0, 0, -1, 0, 0, 0, 0, 0}, 1.0, true},
    {"A", {0, 0, 0, 1, 0, 0, 0, 0}, 1.0, true},
    {"K", temperature, 1.0, true},
    {"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1.0, true},
    {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1.0, false},
    {"rad", angle, 1.0, true},
    {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, false}, // 2π/60
    {"L", {0, 3, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"mph", {0, 1, -1, 0, 0, 0, 0, 0}, 0.44704, false},
    {"N", {1, 1, -2, 0, 0, 0, 0, 0}, 1.0, true},
    {"Pa", pressure, 1.0, true},
    {"bar", pressure, 100000.0, true},
    {"atm", pressure, 101325.0, false},
    {"mmHg", pressure, 133.322387415, false},
    // The torr is defined as an atmosphere over 760, which the conventional
    // millimetre of mercury misses in the seventh figure.
    {"torr", pressure, 101325.0 / 760.0, false},
    {"Torr", pressure, 101325.0 / 760.0, false},
    {"J", energy, 1.0, true},
    {"Nm", energy, 1.0, false},
    {"eV", energy, 1.602176634e-19, true},
    {"Wh", energy, 3600.0, true},
    {"cal", energy, 4.184, true},
    {"Cal", energy, 4184.0, false},
    {"W", power_exponents, 1.0, true},
    {"VA", power_exponents, 1.0, true},
    {"var", power_exponents, 1.0, true},
    {"VAr", power_exponents, 1.0, true},
    {"hp", power_exponents, 745.6998715822702, false},
    {"C", {0, 0, 1, 1, 0, 0, 0, 0}, 1.0, true},
    {"V", {1, 2, -3, -1, 0, 0, 0, 0}, 1.0, true},
    {"\u03A9", resistance, 1.0, true}, // Ω, the Greek capital omega
    {"ohm", resistance, 1.0, true},
    {"S", conductance, 1.0, true},
    {"mho", conductance, 1.0, false},
    {"F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1.0, true},
    {"H", {1, 2, -2, -2, 0, 0, 0, 0}, 1.0, true},
    {"T", {1, 0, -2, -1, 0, 0, 0, 0}, 1.0, true},
    {"Wb", {1, 2, -2, -1, 0, 0, 0, 0}, 1.0, true},
    {"%", {0, 0, 0, 0, 0, 0, 0, 0}, 0.01, false},
    // Oilfield units, as well tests and reservoir data are written. The
    // barrel is 42 US gallons; a stock-tank barrel is the same volume
    // measured at surface conditions; the darcy is 9.869233e-13 m^2, and
    // the millidarcy is written "md" or, in most well-test reports, "mD".
    {"psi", pressure, 6894.757293168361, false},
    {"bbl", {0, 3, 0, 0, 0, 0, 0, 0}, 0.158987294928, false},
    {"STB", {0, 3, 0, 0, 0, 0, 0, 0}, 0.158987294928, false},
    {"md", {0, 2, 0, 0, 0, 0, 0, 0}, 9.869233e-16, false},
    {"mD", {0, 2, 0, 0, 0, 0, 0, 0}, 9.869233e-16, false},
    {"darcy", {0, 2, 0, 0, 0, 0, 0, 0}, 9.869233e-13, false},
    {"cP", {1, -1, -1, 0, 0, 0, 0, 0}, 0.001, false},
    // US customary units of mass, amount and heat, as process data is still
    // written in the US: the avoirdupois pound (exactly 0.45359237 kg), the
    // pound-mole and the International Table British thermal unit (exactly
    // 1055.05585262 J). "lb" is the pound of mass: a pound of force is
    // written "lbf" and is not read. None takes a prefix ("MMBtu" is read
    // as a thousand thousand by some and as a million by others).
    {"lb", mass, 0.45359237, false},
    {"lbm", mass, 0.45359237, false},
    {"lbmol", {0, 0, 0, 0, 0, 1, 0, 0}, 453.59237, false},
    {"Btu", energy, 1055.05585262, false},
    {"BTU", energy, 1055.05585262, false},
    // The kilogram-force, the weight of a kilogram under standard gravity
    // (exactly 9.80665 N), in which older plant data write pressures
    // ("kgf/cm^2"); a conventional millimetre of water is a kgf/m^2.
    {"kgf", {1, 1, -2, 0, 0, 0, 0, 0}, 9.80665, false},
    // The two gallons, each exactly defined: the US gallon of 231 cubic
    // inches and the imperial gallon of 4.54609 litres. A bare "gal" names
    // either, 20 % apart, and is not a unit.
    {"USgal", {0, 3, 0, 0, 0, 0, 0, 0}, 0.003785411784, false},
    {"impgal", {0, 3, 0, 0, 0, 0, 0, 0}, 0.00454609, false},
    // The short ton of 2000 pounds. A bare "ton" names it, the long ton of
    // 2240 pounds or the tonne, and is not a unit.
    {"shortton", mass, 907.18474, false},
};

// Symbols outside the table: they never take a prefix. Degrees Celsius and
// Fahrenheit are the offset units; Rankine is an absolute scale like kelvin.
// The Fahrenheit and Rankine degree is exactly 5/9 K. The Fahrenheit offset,
// 459.67 * 5/9 K, is taken as 273.15 - 32 * (5/9) (one unit in the last
// place below the nearest double), so that the freezing and boiling points of
// water, 32 and 212 degF, read as exactly 273.15 and 373.15 K.
struct SpecialEntry {
    std::string_view symbol;
    Exponents dim;
    double factor;
    double offset;
};

constexpr SpecialEntry specials[] = {
    {"\u00B0", angle, 0.017453292519943295, 0.0}, // π/180
    {"deg", angle, 0.017453292519943295, 0.0},
    {"rev", angle, 6.283185307179586, 0.0}, // 2π
    {"\u00B0C", temperature, 1.0, 273.15},
    {"degC", temperature, 1.0, 273.15},
    {"\u00B0F", temperature, 5.0 / 9.0, 273.15 - 32.0 * (5.0 / 9.0)},
    {"degF", temperature, 5.0 / 9.0, 273.15 - 32.0 * (5.0 / 9.0)},
    {"\u00B0R", temperature, 5.0 / 9.0, 0.0},
    {"degR", temperature, 5.0 / 9.0, 0.0},
};

// Appended to a refusal of what was meant as a temperature, so that the user
// sees which forms are read.
constexpr std::string_view temperature_forms =
    " (temperatures are read as K, degC or \u00B0C, degF or \u00B0F, degR or \u00B0R)";
constexpr std::string_view offset_forms = " (in a power write a temperature as K or degR)";

// A symbol that can only have been meant as a temperature: a degree sign or
// "deg" followed by a letter ("°K", "degK", "k°C"), or "R" alone.
bool looks_like_temperature(std::string_view symbol) {
    if (symbol == "R") return true;
    for (std::string_view mark : {std::string_view("\u00B0"), std::string_view("deg")}) {
        for (std::size_t at = symbol.find(mark); at != symbol.npos; at = symbol.find(mark, at + 1)) {
            const std::size_t next = at + mark.size();
            if (next < symbol.size() && std::isalpha(static_cast<unsigned char>(symbol[next]))) return true;
        }
    }
    return false;
}

struct Prefix {
    char32_t symbol;
    double factor;
};

constexpr Prefix prefixes[] = {
    {U'G', 1e9},       {U'M', 1e6},       {U'k', 1000.0}, {U'c', 0.01},  {U'm', 0.001}, {U'u', 1e-6},
    {U'\u00B5', 1e-6}, {U'\u03BC', 1e-6}, {U'n', 1e-9},   {U'p', 1e-12}, {U'f', 1e-15},
};

constexpr std::size_t max_unit_chars = 60;

// ---------------------------------------------------------------------------
// UTF-8 and character classes

// Decodes UTF-8; a byte that starts no valid sequence becomes U+FFFD, which
// starts no token, so such a text is simply not a unit.
std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        std::size_t len = unicode::valid_sequence_at(text, i, cp);
        out += len != 0 ? cp : U'\uFFFD';
        i += len != 0 ? len : 1;
    }
    return out;
}

bool is_space(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)); }

bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool is_symbol_char(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'\u00B0' || c == U'\u00B5' || c == U'\u03BC' ||
        c == U'\u03A9';
}

std::u32string_view trim(std::u32string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// The typographic forms people paste: superscript two and three, the middle
// dot and dot operator for a product, and the minus sign.
std::u32string map_char(char32_t c) {
    switch (c) {
    case U'\u00B2': return U"^2";
    case U'\u00B3': return U"^3";
    case U'\u00B7':
    case U'\u22C5': return U"*";
    case U'\u2212': return U"-";
    default: return std::u32string(1, c);
    }
}

// ---------------------------------------------------------------------------
// Numbers

// An optional sign then ASCII digits only, within the signed 64-bit range.
std::optional<std::int64_t> read_int64(std::u32string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == U'+' || s.front() == U'-')) {
        negative = s.front() == U'-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    Wide value = 0;
    constexpr Wide limit = Wide{INT64_MAX} + 1;
    for (char32_t c : s) {
        if (!is_ascii_digit(c)) return std::nullopt;
        value = value * 10 + (c - U'0');
        if (value > limit) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT64_MAX) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<Rational> read_rational(std::u32string_view text) {
    std::u32string_view s = trim(text);
    if (std::size_t slash = s.find(U'/'); slash != s.npos) {
        auto num = read_int64(trim(s.substr(0, slash)));
        auto den = read_int64(trim(s.substr(slash + 1)));
        if (!num || !den) return std::nullopt;
        return Rational::make(*num, *den);
    }
    if (std::size_t dot = s.find(U'.'); dot != s.npos) {
        bool negative = s.front() == U'-';
        std::u32string_view whole = s.substr(0, dot);
        while (!whole.empty() && (whole.front() == U'+' || whole.front() == U'-')) whole.remove_prefix(1);
        std::u32string_view fraction = s.substr(dot + 1);
        if (fraction.size() > 18) // 10^19 is beyond the 64-bit range
            return std::nullopt;
        std::u32string digits{whole};
        digits += fraction;
        auto num = read_int64(digits);
        if (!num) return std::nullopt;
        Wide den = 1;
        for (std::size_t k = 0; k < fraction.size(); ++k) den *= 10;
        return reduce_wide(negative ? -Wide{*num} : Wide{*num}, den);
    }
    auto num = read_int64(s);
    if (!num) return std::nullopt;
    return Rational{*num, 1};
}

// ---------------------------------------------------------------------------
// Tokens

enum class TokenKind { open, close, times, divide, one, exponent, symbol };

struct Token {
    TokenKind kind;
    std::u32string_view text;
};

// Length of the exponent token starting at the "^" at s[start], or 0 when
// what follows fits neither "^-2.5" nor "^( -3 / 2 )".
std::size_t exponent_length(std::u32string_view s, std::size_t start) {
    std::size_t i = start + 1;
    auto at = [&](std::size_t k) { return k < s.size() ? s[k] : U'\0'; };
    auto skip_space = [&](std::size_t k) {
        while (k < s.size() && is_space(s[k])) ++k;
        return k;
    };
    auto skip_digits = [&](std::size_t k) {
        while (k < s.size() && is_ascii_digit(s[k])) ++k;
        return k;
    };

    if (at(i) == U'(') {
        i = skip_space(i + 1);
        if (at(i) == U'-') ++i;
        std::size_t end = skip_digits(i);
        if (end == i) return 0;
        i = end;
        std::size_t k = skip_space(i);
        if (at(k) == U'/') {
            k = skip_space(k + 1);
            end = skip_digits(k);
            if (end == k) return 0;
            i = end;
        }
        i = skip_space(i);
        if (at(i) != U')') return 0;
        return i + 1 - start;
    }

    if (at(i) == U'-') ++i;
    std::size_t end = skip_digits(i);
    if (end == i) return 0;
    i = end;
    if (at(i) == U'.' && is_ascii_digit(at(i + 1))) i = skip_digits(i + 1);
    return i - start;
}

std::optional<std::vector<Token>> tokenize(std::u32string_view s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t c = s[i];
        if (is_space(c)) {
            ++i;
            continue;
        }
        TokenKind kind;
        std::size_t len = 1;
        switch (c) {
        case U'(': kind = TokenKind::open; break;
        case U')': kind = TokenKind::close; break;
        case U'*': kind = TokenKind::times; break;
        case U'/': kind = TokenKind::divide; break;
        case U'%': kind = TokenKind::symbol; break;
        case U'1':
            // "1" stands alone ("1/s"); "10", "1.5", "1m" are numbers, not units.
            if (i + 1 < s.size()) {
                char32_t next = s[i + 1];
                if (u_isalnum(static_cast<UChar32>(next)) || next == U'.' || next == U'_') return std::nullopt;
            }
            kind = TokenKind::one;
            break;
        case U'^':
            len = exponent_length(s, i);
            if (len == 0) return std::nullopt;
            kind = TokenKind::exponent;
            break;
        default:
            if (!is_symbol_char(c)) return std::nullopt;
            while (i + len < s.size() && is_symbol_char(s[i + len])) ++len;
            kind = TokenKind::symbol;
            break;
        }
        tokens.push_back({kind, s.substr(i, len)});
        i += len;
    }
    return tokens;
}

// ---------------------------------------------------------------------------
// Parser

Dim make_dim(const Exponents& exps) {
    Dim d;
    for (std::size_t k = 0; k < Dim::count; ++k) d.exponents[k] = Rational{exps[k], 1};
    return d;
}

const UnitEntry* find_table_entry(std::string_view symbol) {
    for (const UnitEntry& e : unit_table)
        if (e.symbol == symbol) return &e;
    return nullptr;
}

// Resolves one symbol: the table first, then the special symbols, then an
// SI prefix on a table entry that takes one.
std::optional<Unit> lookup_symbol(std::u32string_view symbol) {
    std::string utf8 = unicode::encode(symbol);
    if (const UnitEntry* e = find_table_entry(utf8)) return Unit{make_dim(e->dim), e->factor, 0.0};
    for (const SpecialEntry& e : specials)
        if (e.symbol == utf8) return Unit{make_dim(e.dim), e.factor, e.offset};
    if (symbol.size() >= 2) {
        for (const Prefix& p : prefixes) {
            if (p.symbol != symbol.front()) continue;
            const UnitEntry* e = find_table_entry(unicode::encode(symbol.substr(1)));
            if (e && e->takes_prefix) return Unit{make_dim(e->dim), e->factor * p.factor, 0.0};
        }
    }
    return std::nullopt;
}

std::optional<Dim> scale_dim(const Dim& dim, Rational power) {
    Dim out;
    for (std::size_t k = 0; k < Dim::count; ++k) {
        auto e = dim.exponents[k].times(power);
        if (!e) return std::nullopt;
        out.exponents[k] = *e;
    }
    return out;
}

std::optional<Dim> combine_dims(const Dim& a, const Dim& b, bool divide) {
    Dim out;
    for (std::size_t k = 0; k < Dim::count; ++k) {
        auto e = divide ? a.exponents[k].minus(b.exponents[k]) : a.exponents[k].plus(b.exponents[k]);
        if (!e) return std::nullopt;
        out.exponents[k] = *e;
    }
    return out;
}

using UnitResult = std::expected<Unit, std::string>;

struct Parser {
    const std::vector<Token>& tokens;
    std::size_t pos = 0;
    std::string_view original; // the caller's text, quoted in "not a unit"

    const Token* peek() const { return pos < tokens.size() ? &tokens[pos] : nullptr; }
    std::unexpected<std::string> not_a_unit() const { return std::unexpected("not a unit: " + std::string(original)); }
    std::unexpected<std::string> out_of_range() const {
        return std::unexpected("unit out of range: " + std::string(original));
    }
};

// Every step keeps the factor a normal double: an infinite or zero factor
// would turn any value into a number that means nothing, and a subnormal one
// has already lost digits that the value needs.
bool factor_in_range(double factor) { return std::isnormal(factor); }

UnitResult parse_product(Parser& p);

// Reads the exponent text ("^2", "^-1", "^2.5", "^( -3 / 2 )") as an exact
// number.
std::optional<Rational> exponent_value(std::u32string_view token) {
    std::u32string_view body = token.substr(1);
    auto strip = [](char32_t c) { return c == U' ' || c == U'(' || c == U')'; };
    while (!body.empty() && strip(body.front())) body.remove_prefix(1);
    while (!body.empty() && strip(body.back())) body.remove_suffix(1);
    std::u32string compact;
    for (char32_t c : body)
        if (c != U' ') compact += c;
    return read_rational(compact);
}

UnitResult parse_factor(Parser& p) {
    const Token* tok = p.peek();
    if (!tok) return p.not_a_unit();

    Unit unit;
    switch (tok->kind) {
    case TokenKind::one: ++p.pos; break;
    case TokenKind::open: {
        ++p.pos;
        auto inner = parse_product(p);
        if (!inner) return inner;
        const Token* close = p.peek();
        if (!close || close->kind != TokenKind::close) return std::unexpected(std::string("unbalanced parenthesis"));
        ++p.pos;
        unit = *inner;
        break;
    }
    case TokenKind::symbol: {
        auto found = lookup_symbol(tok->text);
        if (!found) {
            std::string symbol = unicode::encode(tok->text);
            std::string message = "unknown unit: " + symbol;
            if (looks_like_temperature(symbol)) message += temperature_forms;
            return std::unexpected(std::move(message));
        }
        ++p.pos;
        unit = *found;
        break;
    }
    default: return p.not_a_unit();
    }

    const Token* exp = p.peek();
    if (!exp || exp->kind != TokenKind::exponent) return unit;
    ++p.pos;
    auto power = exponent_value(exp->text);
    if (!power) return p.not_a_unit();
    if (unit.is_offset_unit())
        return std::unexpected("an offset unit cannot be raised to a power" + std::string(offset_forms));
    auto dim = scale_dim(unit.dim, *power);
    if (!dim) // exponents beyond the 64-bit range
        return p.not_a_unit();
    unit.dim = *dim;
    unit.factor = pymath::pow_f64(unit.factor, power->to_double());
    if (!factor_in_range(unit.factor)) return p.out_of_range();
    return unit;
}

UnitResult parse_product(Parser& p) {
    auto left = parse_factor(p);
    if (!left) return left;
    Unit unit = *left;
    while (const Token* op = p.peek()) {
        if (op->kind != TokenKind::times && op->kind != TokenKind::divide) break;
        bool divide = op->kind == TokenKind::divide;
        ++p.pos;
        auto right = parse_factor(p);
        if (!right) return right;
        // Inside a product or a quotient a degree Celsius or Fahrenheit is a
        // step of temperature, never a level: "J/(kg*°C)" is "J/(kg*K)" and
        // "Btu/(lb*°F)" is per 5/9 K. The offset is dropped below.
        auto dim = combine_dims(unit.dim, right->dim, divide);
        if (!dim) // exponents beyond the 64-bit range
            return p.not_a_unit();
        unit.dim = *dim;
        unit.factor = divide ? unit.factor / right->factor : unit.factor * right->factor;
        if (!factor_in_range(unit.factor)) return p.out_of_range();
        unit.offset = 0.0;
    }
    return unit;
}

} // namespace

std::expected<Unit, std::string> parse_unit(std::string_view text) {
    std::u32string mapped;
    for (char32_t c : decode_utf8(text)) mapped += map_char(c);

    // "m**2" is the power written the way Python writes it.
    std::u32string powered;
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        if (mapped[i] == U'*' && i + 1 < mapped.size() && mapped[i + 1] == U'*') {
            powered += U'^';
            ++i;
        } else {
            powered += mapped[i];
        }
    }

    std::u32string_view body = trim(powered);
    if (body.empty() || body.size() > max_unit_chars) return std::unexpected(std::string("empty or oversized unit"));

    auto tokens = tokenize(body);
    if (!tokens) return std::unexpected("not a unit: " + std::string(text));

    Parser p{*tokens, 0, text};
    auto unit = parse_product(p);
    if (!unit) return unit;
    if (p.pos != tokens->size()) return p.not_a_unit();
    return unit;
}

namespace {

// Hashing by the text's view lets a lookup go without a copy of the key.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct UnitMemory {
    std::shared_mutex mutex;
    std::unordered_map<std::string, std::expected<Unit, std::string>, TextHash, std::equal_to<>> parsed;
};

// Ample for every unit a user types in a session; a flood of distinct texts
// must not grow the memory without end.
constexpr std::size_t remembered_units = 4096;

// Never freed: a computation on a detached thread may still read units while
// the process exits, so the memory must outlive every static destructor.
UnitMemory& unit_memory() {
    static UnitMemory* const memory = new UnitMemory;
    return *memory;
}

} // namespace

std::expected<Unit, std::string> parse_unit_cached(std::string_view text) {
    UnitMemory& memory = unit_memory();
    {
        std::shared_lock lock(memory.mutex);
        if (auto found = memory.parsed.find(text); found != memory.parsed.end()) return found->second;
    }
    auto unit = parse_unit(text);
    std::unique_lock lock(memory.mutex);
    if (memory.parsed.size() < remembered_units) memory.parsed.try_emplace(std::string(text), unit);
    return unit;
}

std::optional<Rational> parse_rational(std::string_view text) { return read_rational(decode_utf8(text)); }

} // namespace units
