// The question tokeniser: words, numbers, written lists and punctuation.
#include "olv/ask/ask/reader.hpp"
#include "olv/ask/ask/conditions.hpp"

#include "olv/runtime/py/parse_number.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace ask {

namespace {

using strings::is_ascii_digit;
using strings::is_white_space;

bool is_alphabetic(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) return true;
    if (c < 0x80) return false;
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_numeric(char32_t c) {
    if (is_ascii_digit(c)) return true;
    if (c < 0x80) return false;
    const int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool is_alphanumeric(char32_t c) { return is_alphabetic(c) || is_numeric(c); }

// A superscript digit's value, or -1.
int superscript_digit(char32_t c) {
    switch (c) {
    case 0x2070: return 0;
    case 0x00B9: return 1;
    case 0x00B2: return 2;
    case 0x00B3: return 3;
    default: return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}

// The letter a subscript character writes ("T₁", "CH₄", "Tₛ"), or 0.
char32_t subscript_plain(char32_t c) {
    if (c >= 0x2080 && c <= 0x2089) return U'0' + (c - 0x2080);
    static constexpr std::u32string_view from =
        U"\u2090\u2091\u2092\u2093\u2095\u2096\u2097\u2098\u2099\u209A\u209B\u209C";
    static constexpr std::u32string_view to = U"aeoxhklmnpst";
    const std::size_t at = from.find(c);
    return at == from.npos ? 0 : to[at];
}

// The name a Greek letter standing as a symbol is written with ("ρ" is
// rho), or nothing. Letters whose use is not one symbol stay as they are
// ("π" is also the controller "PI", "Δ" a difference of either case).
std::u32string_view greek_name(char32_t c) {
    switch (c) {
    case U'\u03B1': return U"alpha";
    case U'\u03B3': return U"gamma";
    case U'\u03B5':
    case U'\u03F5': return U"eps";
    case U'\u03B7': return U"eta";
    case U'\u03B8': return U"theta";
    case U'\u03BC': return U"mu";
    case U'\u03BD': return U"nu";
    case U'\u03C1': return U"rho";
    case U'\u03C4': return U"tau";
    case U'\u03C6':
    case U'\u03D5': return U"phi";
    case U'\u03C9': return U"omega";
    default: return U"";
    }
}

// Symbols as people typeset them, written the plain way: "x_{D}" as
// "x_D", and a Greek letter standing alone or before a subscript ("ρ",
// "γ₁", "τ_I", "τI") as its name. A Greek letter inside a word ("μm") is
// left.
std::u32string plain_symbols(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'{' && i > 0 && text[i - 1] == U'_') {
            std::size_t close = i + 1;
            while (close < text.size() && close < i + 8 && is_alphanumeric(text[close])) ++close;
            if (close > i + 1 && close < text.size() && text[close] == U'}') {
                out.append(text.substr(i + 1, close - i - 1));
                i = close;
                continue;
            }
        }
        const std::u32string_view name = greek_name(c);
        const bool after_word = i > 0 && is_alphanumeric(text[i - 1]);
        const bool alone = !after_word && (i + 1 == text.size() || !is_alphabetic(text[i + 1]));
        // "τI", "τD": one capital after the letter, ending the word, is a
        // subscript written without its mark. A unit prefix stays ("μA" is
        // a microampere), and a small letter may begin a unit ("μm").
        const bool subscripted = !after_word && c != U'\u03BC' && i + 1 < text.size() && text[i + 1] >= U'A' &&
            text[i + 1] <= U'Z' && (i + 2 == text.size() || !is_alphanumeric(text[i + 2]));
        if (!name.empty() && (alone || subscripted)) out.append(name);
        else out.push_back(c);
    }
    return out;
}

// "ZN" and "Z-N" are the initials of the Ziegler-Nichols rules and read as
// the name written out. Only the two cases written alike count: "Zn" is
// zinc, and a tag such as "ZN-3" or "Z-N2" joined to more is no name.
std::u32string spelt_out_initials(std::u32string_view text) {
    static constexpr std::array<std::u32string_view, 4> initials = {U"ZN", U"zn", U"Z-N", U"z-n"};
    const auto joined = [](char32_t c) { return is_alphanumeric(c) || c == U'-' || c == U'_'; };
    std::u32string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        bool spelt = false;
        if (i == 0 || !joined(text[i - 1])) {
            for (const std::u32string_view name : initials) {
                const std::size_t end = i + name.size();
                if (text.substr(i, name.size()) == name && (end == text.size() || !joined(text[end]))) {
                    out.append(U"Ziegler-Nichols");
                    i = end;
                    spelt = true;
                    break;
                }
            }
        }
        if (!spelt) out.push_back(text[i++]);
    }
    return out;
}

// Whether a comment gives a name assigned in the code before it a value of
// its own: "UA" in "UA=2000 W/K  # UA=1500 after fouling".
bool restates_name(std::u32string_view code, std::u32string_view comment) {
    const auto name_char = [](char32_t c) { return is_alphanumeric(c) || c == U'_'; };
    for (std::size_t eq = comment.find(U'='); eq != std::u32string_view::npos; eq = comment.find(U'=', eq + 1)) {
        std::size_t end = eq;
        while (end > 0 && is_white_space(comment[end - 1])) --end;
        std::size_t start = end;
        while (start > 0 && name_char(comment[start - 1])) --start;
        std::size_t value = eq + 1;
        while (value < comment.size() && is_white_space(comment[value])) ++value;
        if (start == end || value == comment.size() ||
            !(is_ascii_digit(comment[value]) || comment[value] == U'-' || comment[value] == U'.'))
            continue;
        const std::u32string_view name = comment.substr(start, end - start);
        for (std::size_t at = code.find(name); at != std::u32string_view::npos; at = code.find(name, at + 1)) {
            if (at > 0 && name_char(code[at - 1])) continue;
            std::size_t k = at + name.size();
            while (k < code.size() && is_white_space(code[k])) ++k;
            if (k < code.size() && code[k] == U'=') return true;
        }
    }
    return false;
}

// The text with the comments of a pasted script taken out, so that no value
// on them reads as given and no comment sign reads as a percent: a line that
// starts with "#", "//" or "-- " and holds a digit ("# xB = 0.05"; a heading without
// values stays, and "# of trays" is a count), a line that starts with "%"
// ("% purge fraction", as MATLAB and LaTeX write comments), and up to the
// line's end a "%" after the end of a formula in dollars ("$x_B = 0.02$ % was
// 0.05") or a "#" or "//" set apart after a value ("xD = 0.95  # top").
// Each line keeps its end, so the lines stay apart.
std::u32string without_comments(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(U'\n'), text.size());
        const bool ended = end < text.size();
        const std::u32string_view line = text.substr(0, end);
        text.remove_prefix(ended ? end + 1 : end);
        std::size_t first = 0;
        while (first < line.size() && is_white_space(line[first])) ++first;
        const std::u32string_view rest = line.substr(first);
        const bool has_digit = std::any_of(rest.begin(), rest.end(), [](char32_t c) { return is_ascii_digit(c); });
        std::u32string_view after_hash = rest.starts_with(U'#') ? rest.substr(1) : std::u32string_view{};
        while (!after_hash.empty() && is_white_space(after_hash.front())) after_hash.remove_prefix(1);
        const bool number_of =
            rest.starts_with(U'#') && (after_hash.starts_with(U"of ") || after_hash.starts_with(U"Of "));
        // "-- Tc = 647.1 K": a line commented out as SQL and Lua write it.
        const bool dashes = rest.starts_with(U"-- ");
        const bool comment = rest.starts_with(U'%') ||
            ((rest.starts_with(U'#') || rest.starts_with(U"//") || dashes) && has_digit && !number_of);
        if (!comment) {
            std::size_t keep = line.size();
            for (std::size_t i = 0; i < line.size() && keep == line.size(); ++i) {
                std::size_t j = i;
                while (j > 0 && is_white_space(line[j - 1])) --j;
                if (line[i] == U'%' && j > 0 && line[j - 1] == U'$') keep = j;
                // "alpha = 2.5  # relative volatility": a comment after a value
                if ((line[i] == U'#' || line.substr(i).starts_with(U"//")) && j > 0 && j < i &&
                    line.substr(0, i).find(U'=') != std::u32string_view::npos &&
                    !line.substr(i + 1).starts_with(U" of "))
                    keep = j;
            }
            // "UA = 2000 W/K  # UA = 1500 after fouling": a comment that
            // gives a name of the line another value is a second value, not a
            // remark; it stays, set apart as a clause of its own.
            // So is a comment of a script that states a value of its own
            // ("# K from the chart at 50 psia, use 100 psia values"): what
            // it says of the values is no remark to drop. (A "%" after a
            // formula in dollars notes its draft: "% was 0.05".)
            const std::u32string_view after = line.substr(keep);
            const std::size_t sign = after.find_first_not_of(U" \t");
            const bool states_value = sign != std::u32string_view::npos && after[sign] != U'%' &&
                std::any_of(after.begin(), after.end(), [](char32_t c) { return is_ascii_digit(c); });
            if (keep < line.size() && (states_value || restates_name(line.substr(0, keep), after))) {
                std::u32string_view comment = line.substr(keep);
                while (!comment.empty() &&
                       (is_white_space(comment.front()) || comment.front() == U'#' || comment.front() == U'/' ||
                        comment.front() == U'%'))
                    comment.remove_prefix(1);
                out.append(line.substr(0, keep));
                out.append(U"; ");
                out.append(comment);
                out.append(U";");
            } else {
                out.append(line.substr(0, keep));
            }
        }
        if (ended) out.push_back(U'\n');
    }
    return out;
}

// The first 2000 characters with typographic variants replaced by the plain
// characters the rules below look for. Bytes that are not UTF-8 read as
// U+FFFD, so any input gives a well-formed text.
std::u32string normalise(std::string_view text) {
    std::u32string out;
    out.reserve(std::min(text.size(), max_text_chars + 8));
    std::size_t at = 0;
    bool in_power = false;
    for (std::size_t count = 0; at < text.size() && count < max_text_chars; ++count) {
        char32_t c = 0;
        const std::size_t n = unicode::valid_sequence_at(text, at, c);
        if (n == 0) {
            c = 0xFFFD;
            at += 1;
        } else {
            at += n;
        }
        // "s⁻¹", "m⁻³": a power in superscripts after a unit's letters is
        // written out as "^-1" so the unit reads; "m²" and "m³" read as they
        // stand. After a bracket every superscript is a power: "(s+1)³" is
        // (s+1)^3, and the "³" standing alone would be read as nothing.
        // Powers of ten after digits are the numbers' own.
        if (const int digit = superscript_digit(c); digit >= 0 && in_power) {
            out.push_back(static_cast<char32_t>(U'0' + digit));
            continue;
        }
        in_power = false;
        // "120 ºC", "120 ˚C": an ordinal mark or a ring typed for the degree
        // sign, right after a number and before the C or F of the scale.
        if ((c == 0x00BA || c == 0x02DA) && at < text.size() && (text[at] == 'C' || text[at] == 'F') &&
            (at + 1 >= text.size() || !std::isalnum(static_cast<unsigned char>(text[at + 1]))) && !out.empty() &&
            (is_ascii_digit(out.back()) ||
             (out.back() == U' ' && out.size() >= 2 && is_ascii_digit(out[out.size() - 2])))) {
            out.push_back(0x00B0);
            continue;
        }
        const bool after_bracket = !out.empty() && out.back() == U')';
        if ((c == 0x207B || c == 0x207A || c == 0x00B9 || c == 0x2070 || (c >= 0x2074 && c <= 0x2079) ||
             ((c == 0x00B2 || c == 0x00B3) && after_bracket)) &&
            !out.empty() && (is_alphabetic(out.back()) || after_bracket)) {
            out.push_back(U'^');
            if (c == 0x207B) out.push_back(U'-');
            else if (c != 0x207A) out.push_back(static_cast<char32_t>(U'0' + superscript_digit(c)));
            in_power = true;
            continue;
        }
        if (const char32_t plain = subscript_plain(c); plain != 0 && !out.empty() && is_alphanumeric(out.back())) {
            out.push_back(plain);
            continue;
        }
        switch (c) {
        case 0x2212:
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0xFE63:
        case 0xFF0D:
        case 0x2013:
        case 0x2014: out.push_back(U'-'); break;
        case 0x2018:
        case 0x2019: out.push_back(U'\''); break;
        case 0x201C:
        case 0x201D: out.push_back(U'"'); break;
        case 0x00A0: out.push_back(U' '); break;
        // Zero-width marks pasted from a page or a document show nothing:
        // "eps = \u200B-0.5" reads as it shows.
        case 0x200B:
        case 0x200C:
        case 0x200D:
        case 0x2060:
        case 0xFEFF: break;
        case 0x00B7:
        case 0x00D7:
        case 0x22C5: out.push_back(U'*'); break;
        case 0x2103: out.append(U"\u00B0C"); break;
        case 0x2109: out.append(U"\u00B0F"); break;
        case 0x2264: out.append(U"<="); break;
        case 0x2265: out.append(U">="); break;
        default: out.push_back(c); break;
        }
    }
    return spelt_out_initials(plain_symbols(without_comments(out)));
}

// A decimal number as the lists accept it: optional sign, digits with an
// optional fraction or a fraction alone, optional exponent with optional sign.
bool is_decimal_text(std::u32string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) ++i;
    std::size_t int_digits = 0;
    while (i < s.size() && is_ascii_digit(s[i])) ++i, ++int_digits;
    std::size_t frac_digits = 0;
    if (i < s.size() && s[i] == U'.') {
        ++i;
        while (i < s.size() && is_ascii_digit(s[i])) ++i, ++frac_digits;
    }
    if (int_digits + frac_digits == 0) return false;
    if (i < s.size() && (s[i] == U'e' || s[i] == U'E')) {
        ++i;
        if (i < s.size() && (s[i] == U'+' || s[i] == U'-')) ++i;
        std::size_t exp_digits = 0;
        while (i < s.size() && is_ascii_digit(s[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    return i == s.size();
}

std::u32string_view trim(std::u32string_view s) {
    while (!s.empty() && is_white_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_white_space(s.back())) s.remove_suffix(1);
    return s;
}

// The value of a number text that the number rule accepted (ASCII only):
// the nearest double, an infinity beyond the range.
double number_value(std::string_view text) {
    if (auto value = py::parse_float(text)) return *value;
    return std::numeric_limits<double>::quiet_NaN();
}

// The decimal digits after the point of a vulgar fraction that ends ("½" is
// .5); a third or a sixth has no such digits and stays a sign of its own.
std::u32string_view vulgar_decimals(char32_t c) {
    switch (c) {
    case 0x00BD: return U"5";
    case 0x00BC: return U"25";
    case 0x00BE: return U"75";
    case 0x2155: return U"2";
    case 0x2156: return U"4";
    case 0x2157: return U"6";
    case 0x2158: return U"8";
    case 0x215B: return U"125";
    case 0x215C: return U"375";
    case 0x215D: return U"625";
    case 0x215E: return U"875";
    case 0x2152: return U"1";
    default: return U"";
    }
}

// The shortest decimal text that reads back as the same double.
std::u32string shortest_text(double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::u32string(buffer, result.ptr);
}

// Key words typed with a slip that makes no other word ("conversoin",
// "volumn", "temprature") and the short forms that stand for one word
// only ("temp", "visc", "rxtr"), read as the word meant ("conc" is read
// where a concentration is asked, and a column headed "conc" stays as typed). A slip that makes
// another word ("ration", "conversation", "resistance") is not here, nor a
// short form of two words ("conv" conversion or convection, "vol" volume or
// volatility, "press" pressure or a filter press, "vap" vapour or
// vaporisation, "comp", "eff"); symbols and unit letters never are.
std::string_view meant_word(std::string_view lower) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 35> slips = {{
        {"conversoin", "conversion"},
        {"convertion", "conversion"},
        {"volumn", "volume"},
        {"residance", "residence"},
        {"presure", "pressure"},
        {"pressue", "pressure"},
        {"temprature", "temperature"},
        {"temperture", "temperature"},
        {"compresibility", "compressibility"},
        {"distilation", "distillation"},
        {"ordr", "order"},
        {"absorbr", "absorber"},
        {"rxtr", "reactor"},
        {"stgs", "stages"},
        {"temp", "temperature"},
        {"coeff", "coefficient"},
        {"coeffs", "coefficients"},
        {"visc", "viscosity"},
        {"dens", "density"},
        {"liq", "liquid"},
        {"btms", "bottoms"},
        {"equilib", "equilibrium"},
        {"tme", "time"},
        {"temps", "temperatures"},
        {"reqd", "required"},
        {"pls", "please"},
        {"plz", "please"},
        {"eqn", "equation"},
        {"adiab", "adiabatic"},
        {"vapn", "vaporisation"},
        {"fac", "factor"},
        {"init", "initial"},
        {"ctrl", "control"},
        {"decl", "decline"},
        {"dia", "diameter"},
    }};
    for (const auto& [slip, word] : slips)
        if (lower == slip) return word;
    return {};
}

// The meant word in the case the slip was typed in: "CONVERSOIN" stays in
// capitals, "Volumn" keeps its capital.
std::string meant_word_as_typed(std::string_view text, std::string_view word) {
    std::string out(word);
    const bool capitals = std::all_of(text.begin(), text.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
    if (capitals) {
        for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (!text.empty() && std::isupper(static_cast<unsigned char>(text.front())) != 0) {
        out.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(out.front())));
    }
    return out;
}

class Splitter {
public:
    explicit Splitter(std::u32string chars, bool meant_words = true)
        : c_(std::move(chars)), meant_words_(meant_words) {
        note_decimal_marks();
        note_comma_runs();
    }

    Tokens run() {
        const std::size_t n = c_.size();
        while (tokens_.size() < max_tokens && k_ < n) {
            if (is_white_space(c_[k_])) {
                ++k_;
                continue;
            }
            space_before_ = k_ == 0 || is_white_space(c_[k_ - 1]);
            if (c_[k_] == U'(' && paren_list()) continue;
            if (slash_list()) continue;
            if (comma_list()) continue;
            if (semicolon_run()) continue;
            if (c_[k_] == U'[') {
                if (!bracket_list()) push(TokenKind::Punct, k_, k_ + 1), ++k_;
                continue;
            }
            general();
        }
        return std::move(tokens_);
    }

private:
    char32_t at(std::size_t i) const { return i < c_.size() ? c_[i] : 0; }
    bool exists(std::size_t i) const { return i < c_.size(); }

    void push(TokenKind kind, std::size_t from, std::size_t to) {
        push_text(kind, std::u32string_view(c_).substr(from, to - from));
    }

    void push_text(TokenKind kind, std::u32string_view text) {
        QuestionToken token;
        token.text = unicode::encode(text);
        token.lower = py::lower_text(token.text);
        if (kind == TokenKind::Word && meant_words_)
            if (const std::string_view word = meant_word(token.lower); !word.empty()) {
                token.text = meant_word_as_typed(token.text, word);
                token.lower = std::string(word);
            }
        token.number = kind == TokenKind::Number ? number_value(token.text) : std::numeric_limits<double>::quiet_NaN();
        token.space_before = space_before_;
        token.kind = kind;
        if (kind == TokenKind::Number) {
            token.commas_read = commas_read_;
            commas_read_ = false;
            token.point_may_group = point_may_group_;
            point_may_group_ = false;
            token.quotient = std::move(quotient_);
            quotient_.clear();
        }
        tokens_.push_back(std::move(token));
    }

    // "(1,2.5 , -3)" becomes the one List token "(1, 2.5, -3)".
    bool paren_list() {
        const std::size_t n = c_.size();
        if (k_ + 1 == n) return false;
        std::size_t e = k_ + 1;
        while (e < n && c_[e] != U'(' && c_[e] != U')') ++e;
        if (e == n || c_[e] != U')') return false;
        std::u32string_view inner = std::u32string_view(c_).substr(k_ + 1, e - k_ - 1);
        // "(6,90565, 1211,033)": a comma between two digits with no space
        // may be a decimal comma, which the rewritten text no longer shows.
        bool tight = false;
        for (std::size_t i = 1; i + 1 < inner.size(); ++i)
            if (inner[i] == U',' && is_ascii_digit(inner[i - 1]) && is_ascii_digit(inner[i + 1])) tight = true;
        std::vector<std::u32string_view> pieces;
        for (;;) {
            const std::size_t comma = inner.find(U',');
            pieces.push_back(trim(inner.substr(0, comma)));
            if (comma == std::u32string_view::npos) break;
            inner.remove_prefix(comma + 1);
            if (pieces.size() > 2000) return false;
        }
        if (pieces.size() < 2 || pieces.size() > 2000) return false;
        for (std::u32string_view piece : pieces) {
            bool has_digit = false;
            for (char32_t ch : piece) {
                if (is_ascii_digit(ch)) has_digit = true;
                else if (ch != U'+' && ch != U'-' && ch != U'.' && ch != U'e' && ch != U'E') return false;
            }
            if (!has_digit || !is_decimal_text(piece)) return false;
        }
        QuestionToken token;
        token.text = "(";
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) token.text += ", ";
            token.text += unicode::encode(pieces[i]);
        }
        token.text += ")";
        token.lower = token.text;
        token.number = std::numeric_limits<double>::quiet_NaN();
        token.space_before = space_before_;
        token.commas_read = tight;
        token.kind = TokenKind::List;
        tokens_.push_back(std::move(token));
        k_ = e + 1;
        return true;
    }

    // "x 0.3/0.7", "z = 0.2/0.5/0.3", "K 2.8/0.9/0.35": shares and values of the
    // components written one after another over slashes become the one List
    // token "[0.3, 0.7]". Only runs no quotient is written as: three or more
    // items that are decimals or make up a whole, or two decimals. "3/4",
    // "0.06/60 s", "1/1.5", a date "12/03/2024" and a unit "1/s" stay as they
    // are written.
    bool slash_list() {
        const std::size_t n = c_.size();
        if (!is_ascii_digit(c_[k_])) return false;
        if (k_ > 0) {
            const char32_t before = c_[k_ - 1];
            if (is_alphanumeric(before) || before == U'/' || before == U'.' || before == U'_' || before == U'-' ||
                before == U'+' || before == U'^' || before == U',')
                return false;
        }
        std::vector<std::u32string_view> items;
        std::size_t e = k_;
        for (;;) {
            const std::size_t from = e;
            while (e < n && is_ascii_digit(c_[e])) ++e;
            if (e + 1 < n && c_[e] == U'.' && is_ascii_digit(c_[e + 1])) {
                ++e;
                while (e < n && is_ascii_digit(c_[e])) ++e;
            }
            if (e == from || items.size() > 50) return false;
            items.push_back(std::u32string_view(c_).substr(from, e - from));
            if (e + 1 < n && c_[e] == U'/' && is_ascii_digit(c_[e + 1])) {
                ++e;
                continue;
            }
            break;
        }
        if (items.size() < 2) return false;
        if (e < n &&
            (is_alphanumeric(c_[e]) || c_[e] == U'/' || c_[e] == U'_' || c_[e] == U'^' || c_[e] == U'%' ||
             ((c_[e] == U'.' || c_[e] == U',') && is_ascii_digit(at(e + 1))) || !vulgar_decimals(c_[e]).empty()))
            return false;
        std::size_t decimals = 0;
        double sum = 0.0;
        for (std::u32string_view item : items) {
            if (item.find(U'.') != std::u32string_view::npos) ++decimals;
            sum += number_value(unicode::encode(item));
        }
        // Whole numbers over slashes may be shares in percent ("40/60"), a
        // quotient or a date: only decimals, or shares that make up one.
        const bool whole = std::abs(sum - 1.0) < 1e-9;
        const bool listed = items.size() >= 3 ? decimals == items.size() || whole : decimals == 2;
        if (!listed) return false;
        push_list(items);
        k_ = e;
        return true;
    }

    // Items read off a run of values become the one List token
    // "[a, b, c]", as brackets would have written them.
    void push_list(const std::vector<std::u32string_view>& items) {
        std::u32string text = U"[";
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) text += U", ";
            text += items[i];
        }
        text += U"]";
        push_text(TokenKind::List, text);
    }

    // "z = 0.5, 0.3, 0.2; K = ...", "x = 0.4, 0.6, gamma = ...": decimals
    // after an "=" written one after another over a comma and a space become
    // the one List token "[0.5, 0.3, 0.2]", as the brackets would make them.
    // Two items are a list only as decimals with a point, so a whole number
    // that opens other data ("T = 300, 350 K") stays as written; three or
    // more items make the run a list where its whole numbers come first ("t =
    // 0, 1, 2, 4 min", "e = 1, 0.8, 0.5"), as no clause goes on with two bare
    // numbers after the first value's comma; a decimal comma or a thousands
    // mark ("1,685") and a name before the "=" that follows other names
    // over commas ("A, B, C = 8.07, 1730.6, 233.4" pairs names and values)
    // keep the run as it is.
    bool comma_list() {
        if (!comma_runs_same_) return false;
        std::size_t e = k_;
        const std::vector<std::u32string_view> items = comma_run(k_, e);
        if (items.empty()) return false;
        push_list(items);
        k_ = e;
        return true;
    }

    // Lists run over commas are read only where they all hold as many items:
    // "z = 0.3, 0.3, 0.4; K = 3.5, 1.1" has lost an item or run two data
    // together, and brackets would say which.
    void note_comma_runs() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < c_.size(); ++i) {
            if (i > 0 && (is_alphanumeric(c_[i - 1]) || c_[i - 1] == U'.' || c_[i - 1] == U'-')) continue;
            std::size_t e = i;
            const std::vector<std::u32string_view> items = comma_run(i, e);
            if (items.empty()) continue;
            if (count != 0 && count != items.size()) comma_runs_same_ = false;
            count = items.size();
            i = e;
        }
    }

    // The items of a run of decimals over commas that starts at k, and where
    // it ends; none where no such run starts there.
    std::vector<std::u32string_view> comma_run(std::size_t k, std::size_t& end) const {
        const std::size_t n = c_.size();
        if (k >= n || (!is_ascii_digit(c_[k]) && !(c_[k] == U'-' && is_ascii_digit(at(k + 1))))) return {};
        std::size_t b = k;
        while (b > 0 && is_white_space(c_[b - 1])) --b;
        if (b == 0 || c_[b - 1] != U'=') return {};
        // The name before the "=", and no comma before it in the same run.
        std::size_t a = b - 1;
        while (a > 0 && is_white_space(c_[a - 1])) --a;
        while (a > 0 && (is_alphanumeric(c_[a - 1]) || c_[a - 1] == U'_')) --a;
        while (a > 0 && is_white_space(c_[a - 1])) --a;
        if (a > 0 && c_[a - 1] == U',') {
            std::size_t c = a - 1;
            while (c > 0 && is_white_space(c_[c - 1])) --c;
            // The word before that comma: a number ends other data, a name
            // ("alpha2", "y1") is one of the names paired.
            if (c > 0 && c_[c - 1] != U']' && c_[c - 1] != U')') {
                std::size_t w = c;
                while (w > 0 && (is_alphanumeric(c_[w - 1]) || c_[w - 1] == U'_' || c_[w - 1] == U'.')) --w;
                if (w == c) return {};
                // "dead time 1 min, t = 0, 1, 2": a unit right after a
                // number ends other data as the number itself does.
                if (!is_ascii_digit(c_[w])) {
                    std::size_t u = w;
                    while (u > 0 && !is_white_space(c_[u - 1]) && c_[u - 1] != U',') --u;
                    while (u > 0 && is_white_space(c_[u - 1])) --u;
                    if (u == 0 || u == w || !is_ascii_digit(c_[u - 1])) return {};
                }
            }
        }
        std::vector<std::u32string_view> items;
        std::size_t e = k, whole = 0;
        for (;;) {
            const std::size_t from = e;
            if (e < n && c_[e] == U'-') ++e;
            const std::size_t digits = e;
            while (e < n && is_ascii_digit(c_[e])) ++e;
            if (e == digits) return {};
            if (e < n && c_[e] == U'.' && is_ascii_digit(at(e + 1))) {
                ++e;
                while (e < n && is_ascii_digit(c_[e])) ++e;
            } else {
                // "K = 1.685, 0.742, 1": a whole number after decimals is
                // written unlike the items before it, and may open other data.
                if (whole < items.size()) return {};
                ++whole;
            }
            if (items.size() > 50) return {};
            items.push_back(std::u32string_view(c_).substr(from, e - from));
            if (e + 2 < n && c_[e] == U',' && is_white_space(c_[e + 1])) {
                std::size_t next = e + 1;
                while (next < n && is_white_space(c_[next])) ++next;
                if (next < n && (is_ascii_digit(c_[next]) || (c_[next] == U'-' && is_ascii_digit(at(next + 1))))) {
                    e = next;
                    continue;
                }
            }
            break;
        }
        if (items.size() < 2 || (whole > 0 && items.size() < 3)) return {};
        if (e < n &&
            (is_alphanumeric(c_[e]) || c_[e] == U'/' || c_[e] == U'_' || c_[e] == U'^' || c_[e] == U'%' ||
             ((c_[e] == U'.' || c_[e] == U',') && is_ascii_digit(at(e + 1))) || !vulgar_decimals(c_[e]).empty()))
            return {};
        // "dt = 2, 4, 8, 16 and 24 h": an item joined by "and" after the
        // run is one more of it, which a list closed before it would drop.
        std::size_t j = e;
        if (j < n && c_[j] == U',') ++j;
        while (j < n && is_white_space(c_[j])) ++j;
        for (const std::u32string_view joint : {std::u32string_view(U"and"), std::u32string_view(U"or")})
            if (j > e && std::u32string_view(c_).substr(j).starts_with(joint) && j + joint.size() + 1 < n &&
                is_white_space(c_[j + joint.size()])) {
                std::size_t d = j + joint.size();
                while (d < n && is_white_space(c_[d])) ++d;
                if (d < n && (is_ascii_digit(c_[d]) || (c_[d] == U'-' && is_ascii_digit(at(d + 1))))) return {};
            }
        end = e;
        return items;
    }

    // The end of the word that starts at position p, as the words are split,
    // and the word in lower case; no end where no word starts there.
    std::size_t word_end(std::size_t p, std::string& lower) const {
        lower.clear();
        if (!exists(p) || !is_alphabetic(c_[p]) || (p > 0 && (is_alphanumeric(c_[p - 1]) || c_[p - 1] == U'_')))
            return 0;
        std::size_t e = p + 1;
        while (exists(e)) {
            if (is_alphanumeric(c_[e]) || c_[e] == U'_') ++e;
            else if ((c_[e] == U'-' || c_[e] == U'\'') && is_alphabetic(at(e + 1))) e += 2;
            else break;
        }
        for (std::size_t k = p; k < e; ++k) {
            const char32_t ch = c_[k];
            if (ch >= 0x80) return 0;
            lower.push_back(static_cast<char>(ch >= U'A' && ch <= U'Z' ? ch - U'A' + U'a' : ch));
        }
        return e;
    }

    // The start of the next word after white space from position p, else 0.
    std::size_t next_word(std::size_t p) const {
        if (!exists(p) || !is_white_space(c_[p])) return 0;
        while (exists(p) && is_white_space(c_[p])) ++p;
        return exists(p) ? p : 0;
    }

    // The end of the three words that follow position p after white space
    // ("and a half"), with the words in lower case; 0 where fewer follow.
    std::size_t three_words_after(std::size_t p, std::string& w1, std::string& w2, std::string& w3) const {
        const std::size_t q1 = next_word(p);
        const std::size_t f1 = q1 ? word_end(q1, w1) : 0;
        const std::size_t q2 = f1 ? next_word(f1) : 0;
        const std::size_t f2 = q2 ? word_end(q2, w2) : 0;
        const std::size_t q3 = f2 ? next_word(f2) : 0;
        return q3 ? word_end(q3, w3) : 0;
    }

    // The parts a fraction word writes: "half" 2, "thirds" 3, "tenth" 10;
    // 0 for any other word. A plural needs a count above one and a singular
    // a count of one ("three tenths", "one half"), else no fraction is read.
    static double fraction_parts(std::string_view word, double count) {
        static constexpr std::array<std::pair<std::string_view, int>, 9> parts = {{{"half", 2},
                                                                                    {"third", 3},
                                                                                    {"quarter", 4},
                                                                                    {"fifth", 5},
                                                                                    {"sixth", 6},
                                                                                    {"eighth", 8},
                                                                                    {"tenth", 10},
                                                                                    {"twentieth", 20},
                                                                                    {"hundredth", 100}}};
        const bool plural = word.ends_with("s");
        const std::string_view stem = word == "halves" ? std::string_view("half")
                                      : plural         ? word.substr(0, word.size() - 1)
                                                       : word;
        for (const auto& [name, n] : parts)
            if (name == stem) return (count == 1.0) != (plural || word == "halves") ? n : 0.0;
        return 0.0;
    }

    // "N = three", "CA0 = two mol/L", "A = one and a half", "x1 = three
    // tenths", "yA1 = one fifth": a number in words written right after "="
    // is the value given, as its digits would be. A word after it that
    // would change it ("two to three", "two times", "three of the", "one
    // half of") leaves it a word, and the reading to the reader's doubts.
    bool assigned_value(std::size_t e, double value) {
        std::size_t b = k_;
        while (b > 0 && is_white_space(c_[b - 1])) --b;
        if (b == 0 || c_[b - 1] != U'=') return false;
        std::string next;
        std::size_t q = next_word(e);
        std::size_t f = q ? word_end(q, next) : 0;
        if (f && value >= 1.0 && value < 100.0 && value == std::floor(value)) {
            if (const double n = fraction_parts(next, value); n > 0.0) {
                value /= n;
                e = f;
                q = next_word(e);
                f = q ? word_end(q, next) : 0;
            }
        }
        if (f) {
            static constexpr std::array<std::string_view, 16> changing = {
                "to",   "or",    "and",  "times", "of",      "point",   "over",   "plus",
                "minus", "by",   "less", "more",  "percent", "per",     "dozen",  "halves"};
            for (const std::string_view w : changing)
                if (next == w) return false;
            if (fraction_parts(next, 1.0) > 0.0 || fraction_parts(next, 2.0) > 0.0) return false;
        } else if (exists(e) && !is_white_space(c_[e]) && c_[e] != U',' && c_[e] != U'.' && c_[e] != U';' &&
                   c_[e] != U')' && c_[e] != U'?') {
            return false;
        }
        push_text(TokenKind::Number, shortest_text(value));
        k_ = e;
        return true;
    }

    // "an hour and a half", "a day and a half", "an hour and a quarter": one
    // unit of time and a share of another is that many of the unit, as
    // "1.5 h" would be. The unit is kept as its word, after the number.
    bool span_and_a_share() {
        std::string unit, w1, w2, w3;
        const std::size_t q = next_word(word_end(k_, w1));
        const std::size_t u = q ? word_end(q, unit) : 0;
        if (!u || (unit != "hour" && unit != "minute" && unit != "second" && unit != "day")) return false;
        const std::size_t f3 = three_words_after(u, w1, w2, w3);
        if (!f3 || w1 != "and" || w2 != "a" || (w3 != "half" && w3 != "quarter")) return false;
        push_text(TokenKind::Number, shortest_text(w3 == "half" ? 1.5 : 1.25));
        space_before_ = true;
        push(TokenKind::Word, q, u);
        k_ = f3;
        return true;
    }

    // "two hundred litres per minute", "ninety percent", "three hundred and
    // fifty kelvin", "two and a half hours": a whole number written in words
    // right before a unit written in words is that value, as the digits
    // would be. A number word before anything else ("three tanks", "one
    // side", "two streams") is a count or a name and stays a word.
    bool worded_value() {
        static constexpr std::array<std::string_view, 20> small = {
            "zero",    "one",     "two",       "three",    "four",     "five",    "six",
            "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
            "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
        static constexpr std::array<std::string_view, 8> tens = {"twenty", "thirty",  "forty",  "fifty",
                                                                 "sixty",  "seventy", "eighty", "ninety"};
        static constexpr std::array<std::string_view, 42> units = {
            "litres",    "liters",    "litre",      "liter",     "cubic",   "percent",  "kelvin",   "seconds",
            "second",    "minutes",   "minute",     "hours",     "hour",    "days",     "day",      "weeks",
            "week",      "months",    "month",      "years",     "year",    "moles",
            "mole",      "kilomoles", "kilomole",   "kilograms", "kilogram", "tonnes",  "tonne",    "grams",
            "metres",    "meters",    "atmospheres", "atmosphere", "kilopascals", "millimetres", "bar",
            "psi",       "psia",      "feet",       "inches",    "centimetres"};
        const auto index_of = [](std::string_view word, auto& table) -> int {
            for (std::size_t i = 0; i < table.size(); ++i)
                if (table[i] == word) return static_cast<int>(i);
            return -1;
        };
        // Below a hundred: "seven", "forty", "thirty-six", "thirty six".
        const auto below_hundred = [&](std::size_t p, double& value) -> std::size_t {
            std::string word;
            const std::size_t e = word_end(p, word);
            if (!e) return 0;
            if (const int i = index_of(word, small); i >= 0) {
                value = i;
                return e;
            }
            const std::size_t dash = word.find('-');
            const int t = index_of(std::string_view(word).substr(0, dash), tens);
            if (t < 0) return 0;
            value = 20 + 10 * t;
            if (dash != std::string::npos) {
                const int u = index_of(std::string_view(word).substr(dash + 1), small);
                if (u < 1 || u > 9) return 0;
                value += u;
                return e;
            }
            if (const std::size_t q = next_word(e)) {
                std::string after;
                if (const std::size_t f = word_end(q, after)) {
                    const int u = index_of(after, small);
                    if (u >= 1 && u <= 9) {
                        value += u;
                        return f;
                    }
                }
            }
            return e;
        };
        std::string word;
        std::size_t e = 0;
        double value = 0.0;
        if (word_end(k_, word) && word == "half") {
            // "after half an hour", "half a minute later": the half of one
            // unit of time, as "0.5 h" would be. "the second half hour"
            // has no article and stays words.
            std::string article, unit;
            const std::size_t q = next_word(k_ + 4);
            const std::size_t f = q ? word_end(q, article) : 0;
            const std::size_t r = f && (article == "a" || article == "an") ? next_word(f) : 0;
            if (!r || !word_end(r, unit) ||
                (unit != "hour" && unit != "minute" && unit != "second" && unit != "day"))
                return false;
            value = 0.5;
            e = f;
        } else if (word_end(k_, word) && (word == "a" || word == "an") && span_and_a_share()) {
            return true;
        } else if (word_end(k_, word) && word == "a") {
            // "a thousand seconds", "a hundred litres"
            const std::size_t q = next_word(k_ + 1);
            std::string after;
            const std::size_t f = q ? word_end(q, after) : 0;
            if (!f || (after != "hundred" && after != "thousand")) return false;
            value = after == "hundred" ? 100.0 : 1000.0;
            e = f;
        } else {
            e = below_hundred(k_, value);
            if (!e) return false;
            // "two hundred", "three hundred and fifty", "two thousand five hundred"
            for (const std::string_view scale : {std::string_view("thousand"), std::string_view("hundred")}) {
                const std::size_t q = next_word(e);
                std::string after;
                const std::size_t f = q ? word_end(q, after) : 0;
                if (!f || after != scale) continue;
                value *= scale == "thousand" ? 1000.0 : 100.0;
                e = f;
            }
            const std::size_t q = next_word(e);
            std::string after;
            if (const std::size_t f = q ? word_end(q, after) : 0; f && after == "and" && value >= 100.0) {
                double rest = 0.0;
                const std::size_t r = next_word(f);
                if (const std::size_t g = r ? below_hundred(r, rest) : 0) {
                    value += rest;
                    e = g;
                }
            }
        }
        // "two and a half hours", "one and a half moles"
        {
            std::string w1, w2, w3;
            const std::size_t f3 = three_words_after(e, w1, w2, w3);
            if (f3 && w1 == "and" && w2 == "a" && w3 == "half") {
                value += 0.5;
                e = f3;
            }
        }
        if (assigned_value(e, value)) return true;
        const std::size_t q = next_word(e);
        std::string unit;
        const std::size_t f = q ? word_end(q, unit) : 0;
        if (!f) return false;
        bool named = index_of(unit, units) >= 0;
        if (unit == "per") {
            std::string cent;
            const std::size_t r = next_word(f);
            named = r && word_end(r, cent) && cent == "cent";
        }
        // "two second order reactions": the order of each, no time.
        if (named && unit == "second") {
            std::string order;
            const std::size_t r = next_word(f);
            if (r && word_end(r, order) && order == "order") named = false;
        }
        // "after three years", "after eighteen months": a span of the
        // calendar in words is read where it counts from the start the
        // question states. "fell to 600 in one year" gives the span of a
        // change and "in two years" may count from now, not from the start.
        if (named && (unit.starts_with("week") || unit.starts_with("month") || unit.starts_with("year")))
            named = !tokens_.empty() && tokens_.back().kind == TokenKind::Word && tokens_.back().lower == "after";
        if (!named) return false;
        push_text(TokenKind::Number, shortest_text(value));
        k_ = e;
        return true;
    }

    // "[...]" up to the matching "]", nested brackets and all, unchecked.
    // "[40 %, 60 %]", "[50%, 30%, 20%]": a flat list whose every item is a
    // number in per cent is the list of those shares as fractions, as "40 %"
    // alone is 0.4. The point is moved in the digits, not divided, so
    // "[12.5 %, 87.5 %]" is [0.125, 0.875] to the last digit.
    std::optional<std::u32string> percent_list(std::size_t from, std::size_t to) const {
        std::u32string_view inner = std::u32string_view(c_).substr(from, to - from);
        if (inner.find(U'[') != std::u32string_view::npos) return std::nullopt;
        std::u32string out = U"[";
        std::size_t count = 0;
        for (;;) {
            const std::size_t comma = inner.find(U',');
            std::u32string_view item = trim(inner.substr(0, comma));
            if (item.empty() || item.back() != U'%') return std::nullopt;
            item = trim(item.substr(0, item.size() - 1));
            const std::size_t point = item.find(U'.');
            std::u32string whole(item.substr(0, point));
            const std::u32string_view fraction =
                point == std::u32string_view::npos ? std::u32string_view() : item.substr(point + 1);
            if (whole.empty() || (point != std::u32string_view::npos && fraction.empty())) return std::nullopt;
            for (char32_t ch : whole)
                if (!is_ascii_digit(ch)) return std::nullopt;
            for (char32_t ch : fraction)
                if (!is_ascii_digit(ch)) return std::nullopt;
            while (whole.size() < 3) whole.insert(whole.begin(), U'0');
            std::u32string value = whole.substr(0, whole.size() - 2);
            while (value.size() > 1 && value.front() == U'0') value.erase(value.begin());
            value += U'.';
            value += whole.substr(whole.size() - 2);
            value += fraction;
            while (value.back() == U'0') value.pop_back();
            if (value.back() == U'.') value.pop_back();
            if (count++ > 0) out += U", ";
            out += value;
            if (comma == std::u32string_view::npos) break;
            inner.remove_prefix(comma + 1);
            if (count > 50) return std::nullopt;
        }
        if (count < 2) return std::nullopt;
        return out + U"]";
    }

    // "[0,4; 0,6]": a list whose items are parted by semicolons, where a
    // comma inside an item can only be a decimal one, read as the list
    // "[0.4, 0.6]". Its items are plain numbers written with the question's
    // own decimal mark: with a point elsewhere in the question a comma is no
    // sure decimal, and "1,000" may still group thousands. None else.
    std::optional<std::u32string> semicolon_list(std::size_t from, std::size_t to) const {
        std::u32string out = U"[";
        std::size_t count = 0;
        std::size_t k = from;
        for (;;) {
            while (k < to && is_white_space(c_[k])) ++k;
            std::u32string item;
            if (k < to && (c_[k] == U'-' || c_[k] == U'\u2212')) item.push_back(U'-'), ++k;
            if (k >= to || !is_ascii_digit(c_[k])) return std::nullopt;
            const DigitRun run = digit_run(k);
            if (run.end > to || run.marks.size() > 1) return std::nullopt;
            item.append(run.groups.front());
            if (run.marks == U",") {
                if (points_ || !comma_decimals_ || may_be_thousands(run.groups[0], run.groups[1]))
                    return std::nullopt;
                item.push_back(U'.');
                item.append(run.groups[1]);
            } else if (run.marks == U".") {
                if (comma_decimals_) return std::nullopt;
                item.push_back(U'.');
                item.append(run.groups[1]);
            }
            k = run.end;
            while (k < to && is_white_space(c_[k])) ++k;
            if (count++ > 0) out += U", ";
            out += item;
            if (k == to) break;
            if (c_[k] != U';' || count > 50) return std::nullopt;
            ++k;
        }
        if (count < 2) return std::nullopt;
        return out + U"]";
    }

    // "taus = 2; 0,5; 4 s": numbers parted by semicolons with no brackets
    // around them, right after an "=", are one list where nothing else can
    // be meant: every item a plain number in the question's decimal mark,
    // at most one unit after the last, and the clause ending there. The
    // items read alone would give the name only its first item.
    bool semicolon_run() {
        const std::size_t n = c_.size();
        const auto number_at = [&](std::size_t p) {
            return p < n && (is_ascii_digit(c_[p]) || ((c_[p] == U'-' || c_[p] == U'\u2212') && is_ascii_digit(at(p + 1))));
        };
        if (!number_at(k_) || (k_ > 0 && !is_white_space(c_[k_ - 1]) && c_[k_ - 1] != U'=')) return false;
        std::size_t b = k_;
        while (b > 0 && is_white_space(c_[b - 1])) --b;
        if (b == 0 || c_[b - 1] != U'=') return false;
        // "zF, xD, xB = 0,4; 0,95; 0,05": names joined before the "=" give
        // each its own value, which is no list of the last name.
        std::size_t a = b - 1;
        while (a > 0 && is_white_space(c_[a - 1])) --a;
        const std::size_t name_end = a;
        while (a > 0 && (is_alphanumeric(c_[a - 1]) || c_[a - 1] == U'_')) --a;
        if (a == name_end) return false;
        while (a > 0 && is_white_space(c_[a - 1])) --a;
        if (a > 0 && (c_[a - 1] == U',' || c_[a - 1] == U';')) {
            std::size_t c = a - 1;
            while (c > 0 && is_white_space(c_[c - 1])) --c;
            if (c > 0 && is_alphanumeric(c_[c - 1])) {
                std::size_t w = c;
                while (w > 0 && (is_alphanumeric(c_[w - 1]) || c_[w - 1] == U'_')) --w;
                if (!is_ascii_digit(c_[w])) {
                    // A unit after a number ends other data; a name is one of
                    // the names joined.
                    std::size_t u = w;
                    while (u > 0 && !is_white_space(c_[u - 1]) && c_[u - 1] != U',' && c_[u - 1] != U';') --u;
                    while (u > 0 && is_white_space(c_[u - 1])) --u;
                    if (u == 0 || u == w || !is_ascii_digit(c_[u - 1])) return false;
                }
            }
        }
        std::size_t e = k_, count = 0;
        for (;;) {
            if (!number_at(e)) return false;
            if (!is_ascii_digit(c_[e])) ++e;
            e = digit_run(e).end;
            ++count;
            std::size_t next = e;
            while (next < n && is_white_space(c_[next])) ++next;
            if (next < n && c_[next] == U';') {
                std::size_t item = next + 1;
                while (item < n && is_white_space(c_[item])) ++item;
                if (number_at(item) && count < 50) {
                    e = item;
                    continue;
                }
            }
            break;
        }
        if (count < 2) return false;
        const auto clause_ends = [&](std::size_t p) {
            while (p < n && is_white_space(c_[p])) ++p;
            if (p == n) return true;
            const char32_t ch = c_[p];
            if (!(ch == U',' || ch == U'.' || ch == U'?' || ch == U'!' || ch == U';' || ch == U')') ||
                !(p + 1 == n || is_white_space(c_[p + 1])))
                return false;
            // "2; 0,5 s; 4 s": a number after the semicolon goes on with the
            // items, each with its own unit.
            std::size_t q = p + 1;
            while (q < n && is_white_space(c_[q])) ++q;
            return ch != U';' || !number_at(q);
        };
        if (e < n && !is_white_space(c_[e]) && !clause_ends(e)) return false;
        if (!clause_ends(e)) {
            // One unit, then the end of the clause.
            std::size_t u = e;
            while (u < n && is_white_space(c_[u])) ++u;
            if (u == n || is_ascii_digit(c_[u])) return false;
            std::size_t v = u;
            while (v < n && !is_white_space(c_[v]) && !clause_ends(v)) ++v;
            // "2; 4 and 6 s": a joint word goes on with more items.
            std::string lower;
            if (word_end(u, lower) == v && (lower == "and" || lower == "or" || lower == "to")) return false;
            if (!clause_ends(v)) return false;
        }
        const std::optional<std::u32string> items = semicolon_list(k_, e);
        if (!items) return false;
        push_text(TokenKind::List, *items);
        k_ = e;
        return true;
    }

    bool bracket_list() {
        const std::size_t n = c_.size();
        std::size_t depth = 0;
        for (std::size_t e = k_, scanned = 0; e < n && scanned < 4001; ++e, ++scanned) {
            if (c_[e] == U'[') {
                ++depth;
            } else if (c_[e] == U']') {
                if (depth > 0) --depth;
                if (depth == 0) {
                    if (const std::optional<std::u32string> shares = percent_list(k_ + 1, e))
                        push_text(TokenKind::List, *shares);
                    else if (const std::optional<std::u32string> items = semicolon_list(k_ + 1, e))
                        push_text(TokenKind::List, *items);
                    else
                        push(TokenKind::List, k_, e + 1);
                    k_ = e + 1;
                    return true;
                }
            }
        }
        return false;
    }

    // The digit groups of the number written from position i on, with the
    // single point or comma between two of them: "2,5" is {2, 5} parted by
    // ",", "1,000.5" is {1, 000, 5} parted by ",.".
    struct DigitRun {
        std::vector<std::u32string_view> groups;
        std::u32string marks;
        std::size_t end = 0;
    };

    DigitRun digit_run(std::size_t i) const {
        DigitRun run;
        for (;;) {
            std::size_t e = i;
            while (exists(e) && is_ascii_digit(c_[e])) ++e;
            run.groups.push_back(std::u32string_view(c_).substr(i, e - i));
            run.end = e;
            if (!exists(e + 1) || (c_[e] != U',' && c_[e] != U'.') || !is_ascii_digit(c_[e + 1])) return run;
            run.marks.push_back(c_[e]);
            i = e + 1;
        }
    }

    // "1,500", "12.000": digits a comma or a point may group in thousands
    // (one to three leading digits, not a lone zero, then three).
    static bool may_group(std::u32string_view lead, std::u32string_view after) {
        return lead.size() <= 3 && lead.front() != U'0' && after.size() == 3;
    }

    // "1,000", "2,500": a group of three after a comma that ends in a zero may
    // be thousands even where the question writes decimal commas, as a
    // decimal is seldom written with a trailing zero; "2,339" is not.
    static bool may_be_thousands(std::u32string_view lead, std::u32string_view after) {
        return may_group(lead, after) && after.back() == U'0';
    }

    // How the question writes its decimals: "0,8" and "2,5" can only be
    // decimal commas, "0.8" and "8.07131" only decimal points. Numbers that
    // may group thousands ("1,500", "5.000") and lists typed close
    // ("0,1,2,3") say nothing of it.
    void note_decimal_marks() {
        for (std::size_t i = 0; i < c_.size();) {
            if (!is_ascii_digit(c_[i]) || (i > 0 && (is_alphanumeric(c_[i - 1]) || c_[i - 1] == U'_'))) {
                ++i;
                continue;
            }
            const DigitRun run = digit_run(i);
            if (run.marks == U",") {
                if (!may_group(run.groups[0], run.groups[1])) comma_decimals_ = true;
            } else if (point_thousands_comma_decimals(run)) {
                // "1.000,5" alone may still be a slip for "1.000, 5": only
                // the question's other decimals tell its marks.
            } else if (run.marks.find(U'.') != std::u32string::npos) {
                points_ = points_ || run.marks != U"." || !may_group(run.groups[0], run.groups[1]);
            }
            i = std::max(run.end, i + 1);
        }
    }

    // "101.325 Pa" in a question that writes "2,339 kPa" and "0,4 m": one
    // point before three digits, in a question whose decimals are written
    // with commas and none surely with points, may group thousands (101325)
    // as well as part the decimals (101.325). Neither is sure.
    bool point_groups(std::size_t digits) const {
        if (points_ || !comma_decimals_) return false;
        const DigitRun run = digit_run(digits);
        return run.marks == U"." && !run.groups[0].empty() && may_group(run.groups[0], run.groups[1]);
    }

    // "1.013,25", "12.500,5": points before groups of three and one comma
    // before the decimals, read as points that group thousands and a
    // decimal comma where the question writes its other decimals with
    // commas (a point that parted decimals would have no thousands after
    // it). Alone, "1.000,5" may be "1.000, 5" typed close.
    static bool point_thousands_comma_decimals(const DigitRun& run) {
        const std::size_t marks = run.marks.size();
        if (marks < 2 || run.marks.back() != U',' || run.groups[0].empty() || run.groups[0].size() > 3 ||
            run.groups[0].front() == U'0')
            return false;
        for (std::size_t g = 1; g < marks; ++g)
            if (run.marks[g - 1] != U'.' || run.groups[g].size() != 3) return false;
        return true;
    }

    // "2,5 mm", "1,250,000 L", "1,000.5 kg": a number with commas between
    // its digits, read where the question tells what the comma is. A comma
    // is a decimal one where the question writes its other decimals with
    // commas and none with points ("2,5 mm at 0,2 m/s"); commas group
    // thousands where the number could not hold a decimal comma ("1,250,000",
    // "1,000.5") and the question writes its decimals with points. Anything
    // else stays as written and the reader doubts it: "0,4" alone may be a
    // list typed close, "1,000" beside "0.001" may be one or a thousand, and
    // "0,1,2,3" is a list. Appends the digits as the number is and returns
    // where it ends, else 0.
    std::size_t comma_number(std::size_t digits, std::u32string& text) const {
        const DigitRun run = digit_run(digits);
        // "1.013,25 mbar": 1013.25 where the question writes its other
        // decimals with commas and none with points.
        if (point_thousands_comma_decimals(run)) {
            if (points_ || !comma_decimals_) return 0;
            for (std::size_t g = 0; g + 1 < run.groups.size(); ++g) text.append(run.groups[g]);
            text.push_back(U'.');
            text.append(run.groups.back());
            return run.end;
        }
        if (run.marks.empty() || run.marks.front() != U',') return 0;
        const std::u32string_view lead = run.groups.front();
        if (run.marks == U",") {
            // "0,8" can be nothing but a decimal where the question writes no
            // decimal point: a thousands group has three digits after a
            // leading digit that is not a lone zero. Beside it "6,096" is a
            // decimal too, as one question keeps one decimal mark.
            if (points_ || !comma_decimals_) return 0;
            const std::u32string_view after = run.groups[1];
            // "1,000", "2,500": it stays as written.
            if (may_be_thousands(lead, after)) return 0;
            text.append(lead);
            text.push_back(U'.');
            text.append(after);
            return run.end;
        }
        // "1,250,000" and "1,000.5": groups of three, a fraction after a point.
        if (comma_decimals_ || lead.size() > 3 || lead.front() == U'0') return 0;
        text.append(lead);
        for (std::size_t g = 1; g < run.groups.size(); ++g) {
            const bool last = g + 1 == run.groups.size();
            if (run.marks[g - 1] == U'.') {
                if (!last) return 0;
                text.push_back(U'.');
            } else if (run.groups[g].size() != 3) {
                return 0;
            }
            text.append(run.groups[g]);
        }
        return points_ ? run.end : 0;
    }

    // "1 000 kg", "−60 000 J/mol": digits grouped in thousands by single
    // spaces, sure where a group starts with a zero (no value is written
    // "000" or "050" on its own). "1 250" could be two values and stays as
    // written. Appends the digits and returns where they end, else 0.
    std::size_t spaced_thousands(std::size_t digits, std::size_t p, std::u32string& text) const {
        const std::size_t lead = p - digits;
        if (lead == 0 || lead > 3 || c_[digits] == U'0') return 0;
        std::size_t e = p;
        bool zero_group = false;
        std::u32string groups;
        while (exists(e + 3) && is_white_space(c_[e]) && c_[e] != U'\n' && is_ascii_digit(c_[e + 1]) &&
               is_ascii_digit(c_[e + 2]) && is_ascii_digit(c_[e + 3]) && !(exists(e + 4) && is_ascii_digit(c_[e + 4]))) {
            zero_group = zero_group || c_[e + 1] == U'0';
            groups.append(std::u32string_view(c_).substr(e + 1, 3));
            e += 4;
        }
        if (!zero_group || (exists(e) && (is_alphanumeric(c_[e]) && !is_alphabetic(c_[e])))) return 0;
        if (exists(e + 1) && c_[e] == U',' && is_ascii_digit(c_[e + 1])) return 0;
        text.append(std::u32string_view(c_).substr(digits, lead));
        text.append(groups);
        return e;
    }

    // "0:05:00 (h:mm:ss)", "0:10 (h:mm)", "1:30:00": a duration written as
    // a clock, in seconds. Three fields are hours, minutes and seconds; two
    // are read only where a label in parentheses names them, as "0:10" may
    // be ten minutes or ten seconds. Returns where the clock and its label
    // end, else 0.
    std::size_t clock_duration(std::size_t digits, std::size_t p, double& seconds) const {
        std::vector<double> fields{number_value(unicode::encode(std::u32string_view(c_).substr(digits, p - digits)))};
        std::size_t e = p;
        while (exists(e + 2) && c_[e] == U':' && is_ascii_digit(c_[e + 1]) && is_ascii_digit(c_[e + 2]) &&
               !(exists(e + 3) && is_alphanumeric(c_[e + 3]))) {
            const double field = (c_[e + 1] - U'0') * 10.0 + (c_[e + 2] - U'0');
            if (field >= 60) return 0;
            fields.push_back(field);
            e += 3;
        }
        if (fields.size() < 2 || fields.size() > 3 || (exists(e) && c_[e] == U':') ||
            (exists(e + 1) && c_[e] == U'.' && is_ascii_digit(c_[e + 1])))
            return 0;
        std::vector<double> scale;
        std::size_t end = e;
        std::size_t q = e;
        while (exists(q) && is_white_space(c_[q])) ++q;
        if (exists(q) && c_[q] == U'(') {
            std::size_t f = q + 1;
            for (;;) {
                std::size_t w = f;
                while (exists(w) && is_alphabetic(c_[w])) ++w;
                std::u32string name(std::u32string_view(c_).substr(f, w - f));
                for (char32_t& ch : name)
                    if (ch >= U'A' && ch <= U'Z') ch = ch - U'A' + U'a';
                if (name == U"h" || name == U"hh" || name == U"hr") scale.push_back(3600.0);
                else if (name == U"m" || name == U"mm" || name == U"min") scale.push_back(60.0);
                else if (name == U"s" || name == U"ss" || name == U"sec") scale.push_back(1.0);
                else break;
                if (exists(w) && c_[w] == U':') {
                    f = w + 1;
                    continue;
                }
                if (exists(w) && c_[w] == U')') end = w + 1;
                break;
            }
            if (end == e) scale.clear();
        }
        if (scale.empty() && fields.size() == 3) scale = {3600.0, 60.0, 1.0};
        if (scale.size() != fields.size()) return 0;
        for (std::size_t k = 1; k < scale.size(); ++k)
            if (scale[k] * 60.0 != scale[k - 1]) return 0;
        seconds = 0.0;
        for (std::size_t k = 0; k < fields.size(); ++k) seconds += fields[k] * scale[k];
        return end;
    }

    bool starts_number(std::size_t i) const {
        return exists(i) &&
            (is_ascii_digit(c_[i]) || !vulgar_decimals(c_[i]).empty() ||
             (c_[i] == U'.' && exists(i + 1) && is_ascii_digit(c_[i + 1])));
    }

    // Whether the last character before position i that is no space is
    // "=" or ":": what follows is the value of what stands before it.
    bool assigned_from(std::size_t i) const {
        while (i > 0 && is_white_space(c_[i - 1])) --i;
        return i > 0 && (c_[i - 1] == U'=' || c_[i - 1] == U':');
    }

    // Whether the word before position i is one after which a value comes
    // ("a temperature of − 20 °C"), so that a sign there is the value's.
    bool value_word_before(std::size_t i) const {
        while (i > 0 && is_white_space(c_[i - 1])) --i;
        std::size_t from = i;
        while (from > 0 && is_alphabetic(c_[from - 1])) --from;
        if (from == i || (from > 0 && (is_alphanumeric(c_[from - 1]) || c_[from - 1] == U'_'))) return false;
        std::u32string word(std::u32string_view(c_).substr(from, i - from));
        for (char32_t& ch : word)
            if (ch >= U'A' && ch <= U'Z') ch = ch - U'A' + U'a';
        static constexpr std::u32string_view words[] = {U"of", U"at", U"to", U"from", U"is", U"was", U"be", U"about"};
        return std::find(std::begin(words), std::end(words), word) != std::end(words);
    }

    bool is_sign() const {
        const char32_t c = c_[k_];
        if (c != U'+' && c != U'-') return false;
        if (!starts_number(k_ + 1)) return false;
        // "$-0.5$", "`-2`", "**-60 kJ/mol**", "\"-0.5\"", "~-20 °C": a value
        // set in markup or quotes opens with them, and the sign after them
        // is still the value's. A run of such marks only opens a value
        // where a value may begin; "2*-3" and "a`-1" are no such opening.
        std::size_t from = k_;
        while (from > 0 && std::u32string_view(U"$`*\"'~").find(c_[from - 1]) != std::u32string_view::npos) --from;
        if (from == 0) return true;
        const char32_t before = c_[from - 1];
        return is_white_space(before) || std::u32string_view(U"([{,=:;<>").find(before) != std::u32string_view::npos;
    }

    // Where "/" and a plain denominator after position p end ("3/4", not
    // "1/s", "3/4/5" or "1/2.5e3"), else 0.
    std::size_t fraction_end(std::size_t p) const {
        if (!exists(p) || c_[p] != U'/' || !is_ascii_digit(at(p + 1))) return 0;
        std::size_t e = p + 1;
        while (exists(e) && is_ascii_digit(c_[e])) ++e;
        if (exists(e + 1) && c_[e] == U'.' && is_ascii_digit(c_[e + 1])) {
            ++e;
            while (exists(e) && is_ascii_digit(c_[e])) ++e;
        }
        if (exists(e) &&
            (is_alphanumeric(c_[e]) || c_[e] == U'/' || c_[e] == U'_' || (c_[e] == U'.' && is_ascii_digit(at(e + 1)))))
            return 0;
        return e;
    }

    // Where " 1/2" after whole digits at position p ends, when a unit word
    // follows it ("1 1/2 h", "2 3/4 in"): a one-digit share below one,
    // else 0. "2 1/s" and "3 4/5 6" are no such number.
    std::size_t mixed_fraction_end(std::size_t p) const {
        if (!exists(p + 5) || c_[p] != U' ' || !is_ascii_digit(c_[p + 1]) || c_[p + 2] != U'/' ||
            !is_ascii_digit(c_[p + 3]) || c_[p + 1] >= c_[p + 3] || c_[p + 1] == U'0' || c_[p + 4] != U' ' ||
            !is_alphabetic(c_[p + 5]))
            return 0;
        return p + 4;
    }

    // Where "-1/2" after whole digits at position p ends, when a unit word
    // follows it ("1-1/2 m", "2-1/2 in"): a one-digit share below one
    // joined to the whole units by a hyphen, else 0. A range would not fall
    // from 1 to a half, so the hyphen joins; "2-1/s" is no such number.
    std::size_t hyphen_fraction_end(std::size_t p) const {
        if (!exists(p + 5) || c_[p] != U'-' || !is_ascii_digit(c_[p + 1]) || c_[p + 2] != U'/' ||
            !is_ascii_digit(c_[p + 3]) || c_[p + 1] >= c_[p + 3] || c_[p + 1] == U'0' || c_[p + 4] != U' ' ||
            !is_alphabetic(c_[p + 5]))
            return 0;
        return p + 4;
    }

    // Where a free share of a unit written as "1/2" or "3/4" at position p
    // ends ("a gauge 1/2 m above", "at 3/4 m/s"): a one-digit denominator
    // with a unit word after it, not a joining word, else 0. The numerator
    // alone is no value and the denominator is not the unit's.
    std::size_t free_fraction_end(std::size_t p) const {
        const std::size_t end = fraction_end(p);
        if (!end || end != p + 2 || c_[p + 1] < U'2' || c_[p + 1] > U'9') return 0;
        if (!exists(end) || c_[end] != U' ' || !exists(end + 1) || !is_alphabetic(c_[end + 1])) return 0;
        // "2 1/2 m" is read whole by mixed_fraction_end; a share after other
        // digits or a slash ("5 1/2" too large to be a share, "a/1/2") is not
        // read alone.
        if (k_ > 0 && (is_ascii_digit(c_[k_ - 1]) || c_[k_ - 1] == U'/' || c_[k_ - 1] == U'-' || c_[k_ - 1] == U'.'))
            return 0;
        std::size_t b = k_;
        while (b > 0 && c_[b - 1] == U' ') --b;
        if (b > 0 && is_ascii_digit(c_[b - 1])) return 0;
        if (!word_after(end)) return 0;
        // Only a unit after it: "H2 + 1/2 O2", "feed 2/3 liquid" and "3/4
        // conversion" write a share of no unit, read where they stand.
        std::size_t e = end + 1;
        while (exists(e) && (is_alphanumeric(c_[e]) || c_[e] == U'/' || c_[e] == U'^')) ++e;
        const std::string unit = unicode::encode(std::u32string_view(c_).substr(end + 1, e - end - 1));
        return units::parse_unit(unit) ? end : 0;
    }

    // Whether a word that is not a joining word follows position p after
    // white space: "T = 452/500 K" states two values in a unit, or a quotient
    // in it; as one value the quotient is a guess. A plain share of a unit
    // ("1/2 h", "3/4 in") is one value.
    bool unit_word_after(std::size_t from, std::size_t p) const {
        if (p == from + 2 && c_[from + 1] >= U'2' && c_[from + 1] <= U'9') return false;
        return word_after(p);
    }

    // Whether a word that is not a joining word (or "%", "°") follows
    // position p after white space.
    bool word_after(std::size_t p) const {
        if (!exists(p) || !is_white_space(c_[p])) return false;
        while (exists(p) && is_white_space(c_[p])) ++p;
        if (!exists(p)) return false;
        if (c_[p] == U'%' || c_[p] == U'\u00B0') return true;
        if (!is_alphabetic(c_[p])) return false;
        std::size_t e = p;
        while (exists(e) && (is_alphanumeric(c_[e]) || c_[e] == U'/' || c_[e] == U'^')) ++e;
        std::u32string word(std::u32string_view(c_).substr(p, e - p));
        for (char32_t& ch : word)
            if (ch >= U'A' && ch <= U'Z') ch = ch - U'A' + U'a';
        static constexpr std::u32string_view joins[] = {U"and", U"or",  U"of", U"for", U"with", U"in",   U"at",
                                                        U"is",  U"the", U"a",  U"an",  U"to",   U"from", U"on",
                                                        U"as",  U"but", U"so", U"if",  U"then", U"each", U"what"};
        return std::find(std::begin(joins), std::end(joins), word) == std::end(joins);
    }

    // The quotient, correctly rounded as the division of the two doubles
    // is; no value for a zero denominator.
    double fraction_value(const std::u32string& numerator, std::size_t p, std::size_t end) const {
        const double top = number_value(unicode::encode(numerator));
        const double bottom = number_value(unicode::encode(std::u32string_view(c_).substr(p + 1, end - p - 1)));
        if (!(bottom != 0.0)) return std::numeric_limits<double>::quiet_NaN();
        return top / bottom;
    }

    // "10⁻²" and "2.5 × 10⁶": a power of ten written with superscripts, the
    // factor before it taken in. Rewrites text as the number it is and
    // returns where the exponent ends, else 0.
    std::size_t superscript_power(std::size_t p, std::u32string& text) {
        std::size_t e = p;
        std::u32string exponent;
        if (exists(e) && (c_[e] == 0x207B || c_[e] == 0x207A)) {
            if (c_[e] == 0x207B) exponent.push_back(U'-');
            ++e;
        }
        const std::size_t first = e;
        while (exists(e) && superscript_digit(c_[e]) >= 0)
            exponent.push_back(static_cast<char32_t>(U'0' + superscript_digit(c_[e]))), ++e;
        if (e == first || (exists(e) && is_alphanumeric(c_[e]))) return 0;
        std::u32string mantissa = text.substr(0, text.size() - 2) + U"1";
        const std::size_t n = tokens_.size();
        if (text.size() == 2 && n >= 2 && tokens_[n - 2].kind == TokenKind::Number &&
            (tokens_[n - 1].text == "*" || tokens_[n - 1].lower == "x")) {
            const std::u32string factor = unicode::decode(tokens_[n - 2].text);
            if (is_decimal_text(factor) && factor.find_first_of(U"eE") == std::u32string::npos) {
                mantissa = factor;
                space_before_ = tokens_[n - 2].space_before;
                tokens_.resize(n - 2);
            }
        }
        text = mantissa + U"e" + exponent;
        return e;
    }

    // "1.5 × 10^-2", "2*10**3": a power of ten typed with a caret (or
    // "**") after a factor and a times sign, read as the one number it is.
    // Without the factor and its sign ("10^-3 b", "(×10^-3)") the power
    // may scale a symbol or a column rather than a value, and stays apart.
    std::size_t caret_power(std::size_t p, std::u32string& text) {
        const std::size_t n = tokens_.size();
        if (text != U"10" || n < 2 || tokens_[n - 2].kind != TokenKind::Number || tokens_[n - 2].commas_read ||
            !tokens_[n - 2].quotient.empty() || !(tokens_[n - 1].text == "*" || tokens_[n - 1].lower == "x"))
            return 0;
        std::u32string exponent;
        const std::size_t e = caret_exponent(p, exponent);
        if (e == 0) return 0;
        const std::u32string factor = unicode::decode(tokens_[n - 2].text);
        if (!is_decimal_text(factor) || factor.find_first_of(U"eE") != std::u32string::npos) return 0;
        text = factor + U"e" + exponent;
        space_before_ = tokens_[n - 2].space_before;
        tokens_.resize(n - 2);
        return e;
    }

    // "k = 10^-3 1/s": a power of ten standing alone right after "=" is the
    // value the name is given; there is no symbol or column before it for
    // the power to scale.
    std::size_t assigned_caret_power(std::size_t p, std::u32string& text) const {
        std::size_t i = k_;
        while (i > 0 && is_white_space(c_[i - 1])) --i;
        if (text != U"10" || i == 0 || c_[i - 1] != U'=') return 0;
        std::u32string exponent;
        const std::size_t e = caret_exponent(p, exponent);
        if (e == 0) return 0;
        text = U"1e" + exponent;
        return e;
    }

    // The whole exponent of "^-3" or "**3" typed at p, with where it ends;
    // 0 when none stands there.
    std::size_t caret_exponent(std::size_t p, std::u32string& exponent) const {
        std::size_t e = p;
        if (exists(e) && c_[e] == U'^') {
            ++e;
        } else if (exists(e + 1) && c_[e] == U'*' && c_[e + 1] == U'*') {
            e += 2;
        } else {
            return 0;
        }
        if (exists(e) && (c_[e] == U'-' || c_[e] == U'+')) {
            if (c_[e] == U'-') exponent.push_back(U'-');
            ++e;
        }
        const std::size_t first = e;
        while (exists(e) && is_ascii_digit(c_[e])) exponent.push_back(c_[e]), ++e;
        if (e == first || e - first > 3) return 0;
        // "10^-3.5", "10^3x": no whole power of ten.
        if (exists(e) && (is_alphanumeric(c_[e]) || c_[e] == U'^' ||
                          (c_[e] == U'.' && exists(e + 1) && is_ascii_digit(c_[e + 1]))))
            return 0;
        return e;
    }

    // "dz = − 2 m": a sign alone between "=" and a number can be nothing
    // but that number's sign. Returns where the number's digits begin.
    std::size_t spaced_sign() const {
        const char32_t c = c_[k_];
        if ((c != U'+' && c != U'-') || !(assigned_from(k_) || value_word_before(k_))) return 0;
        std::size_t p = k_ + 1;
        while (exists(p) && p < k_ + 4 && is_white_space(c_[p])) ++p;
        return p > k_ + 1 && starts_number(p) ? p : 0;
    }

    void general() {
        const char32_t c = c_[k_];
        const std::size_t spaced = spaced_sign();
        const bool sign = spaced == 0 && is_sign();
        if (spaced > 0 || sign || is_ascii_digit(c) || !vulgar_decimals(c).empty() ||
            (c == U'.' && is_ascii_digit(at(k_ + 1)) && exists(k_ + 1))) {
            const std::size_t digits = spaced > 0 ? spaced : sign ? k_ + 1 : k_;
            std::size_t p = digits;
            while (exists(p) && is_ascii_digit(c_[p])) ++p;
            std::u32string body;
            if (const std::size_t end = comma_number(digits, body)) {
                p = end;
                commas_read_ = true;
            } else if (const std::size_t grouped = spaced_thousands(digits, p, body)) {
                p = grouped;
            } else {
                body = c_.substr(digits, p - digits);
                double seconds = 0.0;
                if (digits == k_ && p > digits) {
                    if (const std::size_t clock = clock_duration(digits, p, seconds)) {
                        push_text(TokenKind::Number, shortest_text(seconds));
                        space_before_ = true;
                        push_text(TokenKind::Word, U"s");
                        k_ = clock;
                        return;
                    }
                }
            }
            bool plain = body.find(U'.') == std::u32string::npos;
            if (plain && exists(p + 1) && c_[p] == U'.' && is_ascii_digit(c_[p + 1])) {
                point_may_group_ = point_groups(digits);
                ++p;
                plain = false;
                body.push_back(U'.');
                while (exists(p) && is_ascii_digit(c_[p])) body.push_back(c_[p]), ++p;
            }
            if (exists(p) && (c_[p] == U'e' || c_[p] == U'E')) {
                std::size_t q = p + 1;
                if (exists(q) && (c_[q] == U'+' || c_[q] == U'-')) ++q;
                if (exists(q) && is_ascii_digit(c_[q])) {
                    while (exists(q) && is_ascii_digit(c_[q])) ++q;
                    if (!(exists(q) && is_alphabetic(c_[q]))) {
                        body.append(std::u32string_view(c_).substr(p, q - p));
                        p = q, plain = false;
                    }
                }
            }
            std::u32string text;
            if (spaced > 0 || sign) text.push_back(c);
            text.append(body);
            // "5½", "½": the fraction's digits after the whole ones.
            if (plain && exists(p) && !vulgar_decimals(c_[p]).empty()) {
                if (text.empty() || text.back() == U'+' || text.back() == U'-') text.push_back(U'0');
                text.push_back(U'.');
                text.append(vulgar_decimals(c_[p]));
                ++p;
            } else if (const std::size_t end = plain ? mixed_fraction_end(p) : 0) {
                // "1 1/2 h": whole units and a plain share of one.
                const double share = (c_[p + 1] - U'0') / static_cast<double>(c_[p + 3] - U'0');
                const double whole = number_value(unicode::encode(text));
                text = shortest_text(text.front() == U'-' ? whole - share : whole + share);
                p = end;
            } else if (const std::size_t end = plain && !sign && spaced == 0 && p == digits + text.size()
                           ? hyphen_fraction_end(p)
                           : 0) {
                // "1-1/2 m": the same number with a hyphen for the space.
                const double share = (c_[p + 1] - U'0') / static_cast<double>(c_[p + 3] - U'0');
                text = shortest_text(number_value(unicode::encode(text)) + share);
                p = end;
            } else if (const std::size_t end = plain && !sign && spaced == 0 && p == digits + text.size() &&
                                   !assigned_from(k_)
                           ? free_fraction_end(p)
                           : 0) {
                // "a gauge 1/2 m above": a share of the unit written free.
                if (const double x = fraction_value(text, p, end); std::isfinite(x)) {
                    quotient_ = unicode::encode(text) + unicode::encode(std::u32string_view(c_).substr(p, end - p));
                    text = shortest_text(x);
                    p = end;
                }
            } else if (plain && assigned_from(k_)) {
                // "X = 3/4": a fraction written as the value.
                if (const std::size_t end = fraction_end(p); end && !unit_word_after(p, end)) {
                    if (const double x = fraction_value(text, p, end); std::isfinite(x)) {
                        quotient_ = unicode::encode(text) + unicode::encode(std::u32string_view(c_).substr(p, end - p));
                        text = shortest_text(x);
                        p = end;
                    }
                }
            }
            if (text == U"10" || text == U"-10" || text == U"+10") {
                if (const std::size_t end = superscript_power(p, text)) p = end;
                else if (const std::size_t end = caret_power(p, text)) p = end;
                else if (const std::size_t end = assigned_caret_power(p, text)) p = end;
            }
            push_text(TokenKind::Number, text);
            k_ = p;
            return;
        }
        if (is_alphabetic(c) || c == U'_') {
            if (worded_value()) return;
            // "1.5x10^-2": the times sign and the base typed as one word.
            if ((c == U'x' || c == U'X') && !tokens_.empty() && tokens_.back().kind == TokenKind::Number &&
                exists(k_ + 2) && c_[k_ + 1] == U'1' && c_[k_ + 2] == U'0') {
                const bool space = space_before_;
                push(TokenKind::Word, k_, k_ + 1);
                std::u32string text = U"10";
                if (const std::size_t end = caret_power(k_ + 3, text)) {
                    push_text(TokenKind::Number, text);
                    k_ = end;
                    return;
                }
                tokens_.pop_back();
                space_before_ = space;
            }
            std::size_t p = k_ + 1;
            for (;;) {
                if (!exists(p)) break;
                const char32_t next = c_[p];
                if (is_alphanumeric(next) || next == U'_') {
                    ++p;
                } else if ((next == U'-' || next == U'\'') && exists(p + 1) && is_alphabetic(c_[p + 1])) {
                    p += 2;
                } else {
                    break;
                }
            }
            push(TokenKind::Word, k_, p);
            k_ = p;
            return;
        }
        push(TokenKind::Punct, k_, k_ + 1);
        ++k_;
    }

    std::u32string c_;
    bool meant_words_ = true;
    bool comma_decimals_ = false;   // the question writes "0,8": a decimal comma
    bool points_ = false;         // the question writes "0.8": decimal points
    bool comma_runs_same_ = true; // every list run over commas holds as many items
    bool commas_read_ = false;    // the number being pushed had its commas read
    bool point_may_group_ = false; // the number being pushed has a point that may group thousands
    std::string quotient_;        // the quotient the number being pushed was read from
    std::size_t k_ = 0;
    bool space_before_ = false;
    Tokens tokens_;
};

// A name of a row: one word of letters, digits and "_" that opens with a
// letter ("T_s", "cp_c", "UA").
bool row_name(std::u32string_view s) {
    if (s.empty() || s.size() > 24 || !is_alphabetic(s.front())) return false;
    return std::all_of(s.begin(), s.end(), [](char32_t c) { return is_alphanumeric(c) || c == U'_'; });
}

// Whether a cell is a unit as a whole ("J/(kg K)", "m3/s", "1/Pa").
bool unit_cell(std::u32string_view s) {
    if (s.empty() || s.size() > 40) return false;
    const Tokens tokens = Splitter(U"1 " + std::u32string(s)).run();
    const std::optional<UnitReading> unit = read_unit_text(tokens, 0);
    return unit && unit->count + 1 == tokens.size();
}

// Reservoir barrels, alone or per stock-tank barrel ("rb", "rb/STB"): no
// unit of the unit tables, but the reader reads them beside a name whose
// list is at reservoir conditions or per unit of oil in place, and doubts
// them beside any other.
bool barrel_unit_cell(std::u32string_view s) {
    std::string text;
    for (const char32_t c : s) {
        if (c > 0x7f) return false;
        text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const std::size_t slash = text.find('/');
    const std::string over = text.substr(0, slash);
    if (over != "rb" && over != "rbbl" && (slash == std::string::npos || over != "bbl")) return false;
    return slash == std::string::npos || text.substr(slash + 1) == "stb";
}

// A cell that says the value has no unit: "-", or nothing.
bool no_unit_cell(std::u32string_view s) { return s.empty() || s == U"-" || s == U"\u2013"; }

// A cell that holds a number and, after a space, its unit ("1000 kg",
// "0.2").
bool value_cell(std::u32string_view s) {
    const std::size_t space = s.find(U' ');
    if (space == std::u32string_view::npos) return is_decimal_text(s);
    return is_decimal_text(s.substr(0, space)) && unit_cell(trim(s.substr(space + 1)));
}

std::u32string stated_row(std::u32string_view name, std::u32string_view value, std::u32string_view unit) {
    std::u32string out(name);
    out += U" = ";
    out += value;
    if (!no_unit_cell(unit)) out += U' ', out += unit;
    out += U';';
    return out;
}

// "m [kg]: 1000", "cp (J/(kg K)) = 4180": a name with its unit in a bracket
// after it, then the number alone.
std::optional<std::u32string> bracketed_unit_row(std::u32string_view line) {
    std::size_t k = 0;
    while (k < line.size() && (is_alphanumeric(line[k]) || line[k] == U'_')) ++k;
    const std::u32string_view name = line.substr(0, k);
    while (k < line.size() && line[k] == U' ') ++k;
    if (!row_name(name) || k == line.size() || (line[k] != U'[' && line[k] != U'(')) return std::nullopt;
    const char32_t open = line[k], close = open == U'[' ? U']' : U')';
    std::size_t depth = 0, e = k;
    for (; e < line.size(); ++e) {
        if (line[e] == open) ++depth;
        else if (line[e] == close && --depth == 0) break;
    }
    if (e == line.size()) return std::nullopt;
    const std::u32string_view unit = trim(line.substr(k + 1, e - k - 1));
    std::u32string_view rest = trim(line.substr(e + 1));
    if (rest.starts_with(U':') || rest.starts_with(U'=')) rest = trim(rest.substr(1));
    if (!is_decimal_text(rest) || !(no_unit_cell(unit) || unit_cell(unit))) return std::nullopt;
    return stated_row(name, rest, unit);
}

// "T_s ...... 120 degC": dots lead the eye from the name to its value.
std::optional<std::u32string> dotted_row(std::u32string_view line) {
    const std::size_t dots = line.find(U"...");
    const std::size_t ellipsis = line.find(U'\u2026');
    const std::size_t at = std::min(dots, ellipsis);
    if (at == std::u32string_view::npos) return std::nullopt;
    std::u32string_view name = trim(line.substr(0, at));
    if (name.ends_with(U':')) name = trim(name.substr(0, name.size() - 1));
    std::size_t e = at;
    while (e < line.size() && (line[e] == U'.' || line[e] == U'\u2026' || line[e] == U' ')) ++e;
    std::u32string_view rest = trim(line.substr(e));
    if (rest.starts_with(U':')) rest = trim(rest.substr(1));
    if (!row_name(name) || !value_cell(rest)) return std::nullopt;
    return stated_row(name, rest, U"");
}

// "q_in .. 0.002 m3/s", "q_out . 0.001 m3/s": a leader cut short to fit a
// longer name, one or two dots set apart by spaces. A row only among rows
// led by dots, at least one of them by three or more: alone, ". 5" may be
// a sentence's end or a decimal point.
std::optional<std::u32string> short_dotted_row(std::u32string_view line) {
    const std::size_t space = line.find(U' ');
    if (space == std::u32string_view::npos) return std::nullopt;
    const std::u32string_view name = line.substr(0, space);
    std::size_t e = space + 1, dots = 0;
    while (e < line.size() && line[e] == U'.') ++e, ++dots;
    if (dots == 0 || dots > 2 || e == line.size() || line[e] != U' ') return std::nullopt;
    const std::u32string_view rest = trim(line.substr(e));
    if (!row_name(name) || !value_cell(rest)) return std::nullopt;
    return stated_row(name, rest, U"");
}

// "xD 0.95", "m 1000 kg": a name, a space, then its value; a row only
// among rows of the same kind, one above or below it.
std::optional<std::u32string> spaced_row(std::u32string_view line) {
    const std::size_t space = line.find(U' ');
    if (space == std::u32string_view::npos) return std::nullopt;
    const std::u32string_view name = line.substr(0, space), rest = trim(line.substr(space + 1));
    if (!row_name(name) || !value_cell(rest)) return std::nullopt;
    return stated_row(name, rest, U"");
}

// The cells of a row set apart by tabs, by "|" (a table written in
// Markdown) or by two commas; none when the line is no such row.
std::vector<std::u32string_view> row_cells(std::u32string_view line, char32_t& separator) {
    std::vector<std::u32string_view> cells;
    if (line.find(U'\t') != std::u32string_view::npos) separator = U'\t';
    else if (line.starts_with(U'|') && line.ends_with(U'|') && line.size() > 1) separator = U'|', line = line.substr(1, line.size() - 2);
    else if (std::count(line.begin(), line.end(), U',') == 2) separator = U',';
    else return cells;
    for (;;) {
        const std::size_t at = line.find(separator);
        cells.push_back(trim(line.substr(0, at)));
        if (at == std::u32string_view::npos) break;
        line.remove_prefix(at + 1);
    }
    if (separator == U'\t')
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// A row of cells as "name = value unit;": a name, then its number and unit
// in either order, or its number with the unit in one cell.
std::optional<std::u32string> cells_row(const std::vector<std::u32string_view>& cells) {
    if (cells.size() < 2 || cells.size() > 3 || !row_name(cells[0])) return std::nullopt;
    if (cells.size() == 2) {
        if (!value_cell(cells[1])) return std::nullopt;
        return stated_row(cells[0], cells[1], U"");
    }
    if (is_decimal_text(cells[1]) && (no_unit_cell(cells[2]) || unit_cell(cells[2])))
        return stated_row(cells[0], cells[1], cells[2]);
    if (is_decimal_text(cells[2]) && !cells[1].empty() && (no_unit_cell(cells[1]) || unit_cell(cells[1])))
        return stated_row(cells[0], cells[2], cells[1]);
    return std::nullopt;
}

// Whether a cell opens with a figure, as a value does ("20", "-5", ".5 m");
// a name such as "T0" and a unit such as "1/s" do not.
bool figure_cell(std::u32string_view s) {
    std::u32string_view digits = s;
    if (!digits.empty() && (digits.front() == U'-' || digits.front() == U'+')) digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == U'.') digits.remove_prefix(1);
    return !digits.empty() && is_ascii_digit(digits.front()) && !unit_cell(s);
}

// The heading of a table of one value a row: no figure in it, and beside
// the name at most a value column and a unit column ("| symbol | value |
// unit |"). A table with other columns ("Case A | Case B", "design |
// measured") holds more than one value of a name.
bool one_value_heading(const std::vector<std::u32string_view>& cells) {
    if (std::any_of(cells.begin(), cells.end(), figure_cell)) return false;
    if (cells.size() <= 2) return true;
    if (cells.size() > 3) return false;
    auto lower = [](std::u32string_view cell) {
        std::u32string out(cell);
        for (char32_t& c : out)
            if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        return out;
    };
    const std::u32string value = lower(cells[1]), unit = lower(cells[2]);
    return (value.empty() || value == U"value" || value == U"values") &&
        (unit == U"unit" || unit == U"units" || unit == U"unit(s)" || unit == U"[unit]");
}

// A heading of a table of one value a row written in the words of a
// heading ("name | value | unit", "Symbol, Value, Units"), none of them a
// quantity's name.
bool words_heading(const std::vector<std::u32string_view>& cells) {
    if (cells.size() != 3) return false;
    std::array<std::u32string, 3> lower;
    for (std::size_t c = 0; c < 3; ++c) {
        lower[c] = cells[c];
        for (char32_t& ch : lower[c])
            if (ch >= U'A' && ch <= U'Z') ch = ch - U'A' + U'a';
    }
    return (lower[0] == U"name" || lower[0] == U"symbol" || lower[0] == U"parameter" || lower[0] == U"quantity" ||
            lower[0] == U"variable") &&
        (lower[1] == U"value" || lower[1] == U"values") && (lower[2] == U"unit" || lower[2] == U"units");
}

// A line that rules a Markdown table ("|---|---|").
bool rule_line(std::u32string_view line) {
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char32_t c) {
        return c == U'|' || c == U'-' || c == U':' || c == U' ' || c == U'\u2013';
    }) && line.find(U'-') != std::u32string_view::npos;
}

// "a 28.1 b 0.003 c 0 d 0": coefficients named by the letters in their
// order, each before its number. Read as "a = 28.1, b = 0.003, ...", so that
// the "a" is a name here, not the article.
std::u32string lettered_coefficients(std::u32string_view line) {
    std::vector<std::u32string_view> words;
    for (std::size_t k = 0; k < line.size();) {
        while (k < line.size() && is_white_space(line[k])) ++k;
        const std::size_t from = k;
        while (k < line.size() && !is_white_space(line[k])) ++k;
        if (k > from) words.push_back(line.substr(from, k - from));
    }
    auto number_word = [](std::u32string_view w) {
        while (!w.empty() && (w.back() == U',' || w.back() == U';' || w.back() == U')')) w.remove_suffix(1);
        return is_decimal_text(w);
    };
    for (std::size_t i = 0; i + 3 < words.size(); ++i) {
        if (words[i] != U"a" && !(words[i].ends_with(U":a") || words[i].ends_with(U"(a"))) continue;
        std::size_t n = 0;
        while (i + 2 * n + 1 < words.size() && n < 26 && number_word(words[i + 2 * n + 1]) &&
               words[i + 2 * n].back() == static_cast<char32_t>(U'a' + n))
            ++n;
        if (n < 2) continue;
        std::u32string out;
        for (std::size_t j = 0; j < words.size(); ++j) {
            if (!out.empty()) out += U' ';
            out += words[j];
            if (j >= i && j < i + 2 * n && (j - i) % 2 == 0) out += U" =";
            else if (j > i && j < i + 2 * n - 1 && (j - i) % 2 == 1 && !words[j].ends_with(U',')) out += U',';
        }
        return out;
    }
    return std::u32string(line);
}

// The cells of a line split at a separator, trimmed.
std::vector<std::u32string_view> split_cells(std::u32string_view line, char32_t separator) {
    std::vector<std::u32string_view> cells;
    if (separator == U'|' && line.starts_with(U'|') && line.ends_with(U'|') && line.size() > 1)
        line = line.substr(1, line.size() - 2);
    for (;;) {
        const std::size_t at = line.find(separator);
        cells.push_back(trim(line.substr(0, at)));
        if (at == std::u32string_view::npos) break;
        line.remove_prefix(at + 1);
    }
    return cells;
}

// The first column of a table of components: its heading names the
// components ("comp", "component", "species") or is left empty over rows
// numbered 1, 2, ... or named by substances ("| | z | Tc (K) |" over "|
// methane | 0.3 | 190.56 |"). Each row is then one component and each
// other column one quantity's list over them. A row of a total, a product
// or a mixture is no component, nor is a row named by a case or a tag under
// an empty heading ("design", "P-101A"): such tables stay as written.
std::optional<std::pair<std::u32string_view, std::u32string_view>> column_heading(std::u32string_view cell);

bool component_heading(std::u32string_view cell) {
    std::u32string lower(cell);
    for (char32_t& c : lower)
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    return lower.empty() || lower == U"comp" || lower == U"comp." || lower == U"component" || lower == U"components" ||
        lower == U"compound" || lower == U"species";
}
bool component_row_name(std::u32string_view heading, std::u32string_view cell, std::size_t row) {
    if (cell.empty()) return false;
    if (is_decimal_text(cell)) {
        const std::string number = std::to_string(row + 1);
        return cell == std::u32string(number.begin(), number.end());
    }
    std::string lower = unicode::encode(cell);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    static constexpr std::array<std::string_view, 12> none = {"total", "sum", "mixture", "mix", "product", "feed",
                                                             "blend", "mean", "average", "overall", "crude", "balance"};
    if (std::find(none.begin(), none.end(), lower) != none.end()) return false;
    if (!is_alphabetic(cell.front()) || !std::all_of(cell.begin(), cell.end(), [](char32_t c) {
            return is_alphanumeric(c) || c == U'-';
        }))
        return false;
    if (!heading.empty()) return true;
    for (const std::string_view prefix : {"n-", "i-", "iso-"})
        if (lower.starts_with(prefix)) lower.erase(0, prefix.size());
    return is_material_name(lower);
}

// A table of data pasted in columns under a heading of their names ("t (s),
// C (mg/L)" over "0, 0" / "30, 2" / ...): each column is one quantity's
// list, so the rows are written as the columns they hold, "t (s) = [0, 30,
// ...]; C (mg/L) = [0, 2, ...];". Read as they stand, each row would be a
// list of values of different quantities. A cell left empty or holding no
// number stays in its column as written, and a row with another count of
// cells than the heading leaves every column unsure ("?"): no column then
// reads as a list of numbers, as which value is whose is no reader's guess.
// A row named by a word ("Feed, 5000, 0.40") is a row of its own, not data
// in columns. Returns the columns and how many lines they take, heading
// included, else nothing.
std::optional<std::pair<std::u32string, std::size_t>> data_columns(const std::vector<std::u32string_view>& lines,
                                                                   std::size_t k) {
    const std::u32string_view heading = trim(lines[k]);
    for (const char32_t separator : {U'\t', U'|', U';', U','}) {
        if (heading.find(separator) == std::u32string_view::npos) continue;
        const std::vector<std::u32string_view> names = split_cells(heading, separator);
        // "comp | x | gamma | Psat (kPa)": a table of components, whose
        // quantities are each a column headed by its name.
        const bool components = names.size() >= 3 && component_heading(names.front()) &&
            std::all_of(names.begin() + 1, names.end(), [](std::u32string_view name) {
                return column_heading(name).has_value();
            });
        if (names.size() < 2 || std::any_of(names.begin() + (components ? 1 : 0), names.end(), [](std::u32string_view name) {
                return name.empty() || !is_alphabetic(name.front()) || figure_cell(name);
            }))
            return std::nullopt;
        std::vector<std::vector<std::u32string_view>> columns(names.size());
        std::size_t to = k + 1;
        if (separator == U'|' && to < lines.size() && rule_line(trim(lines[to]))) ++to;
        for (; to < lines.size(); ++to) {
            const std::u32string_view line = trim(lines[to]);
            if (line.find(separator) == std::u32string_view::npos) break;
            // "- t (min) = [0, 1, 2]": a line of a list that states a value
            // is no row of data.
            if (line.starts_with(U"- ") || line.starts_with(U"* ") || line.starts_with(U"\u2022") ||
                line.find(U'=') != std::u32string_view::npos)
                return std::nullopt;
            const std::vector<std::u32string_view> cells = split_cells(line, separator);
            // A line of another count of cells ends a table of components
            // ("tau (row i, col j): [[1, 0.9], ...]" under it).
            if (components && cells.size() != names.size() && columns.front().size() >= 2) break;
            // Every quantity of every component is stated: a cell left empty
            // ("water | 0.2 | 1.60 |") would leave a list short of one
            // component, its values no longer each beside their own.
            if (components && (cells.size() != names.size() ||
                               !component_row_name(names.front(), cells.front(), columns.front().size()) ||
                               !std::all_of(cells.begin() + 1, cells.end(), is_decimal_text)))
                return std::nullopt;
            if (std::none_of(cells.begin() + (components ? 1 : 0), cells.end(), is_decimal_text) ||
                std::any_of(cells.begin() + (components ? 1 : 0), cells.end(),
                            [](std::u32string_view cell) { return !cell.empty() && is_alphabetic(cell.front()); }))
                return std::nullopt;
            for (std::size_t c = 0; c < names.size(); ++c)
                columns[c].push_back(cells.size() != names.size() ? U"?" : cells[c]);
        }
        if (columns.front().size() < 2) return std::nullopt;
        // "C run 1, C run 2": one quantity's columns told apart by a number
        // only. Which of them the question means is no reader's guess
        // (it may name "run 2", which no input is); none is read as a list.
        const auto numbered_stem = [](std::u32string_view name) {
            const std::size_t space = name.rfind(U' ');
            return space != std::u32string_view::npos && is_decimal_text(name.substr(space + 1))
                ? trim(name.substr(0, space))
                : std::u32string_view{};
        };
        for (std::size_t c = 0; c < names.size(); ++c) {
            const std::u32string_view stem = numbered_stem(names[c]);
            const bool several = !stem.empty() && std::count_if(names.begin(), names.end(), [&](std::u32string_view other) {
                return numbered_stem(other) == stem;
            }) > 1;
            if (several) std::fill(columns[c].begin(), columns[c].end(), U"?");
        }
        std::u32string out;
        // "A | B | C" over each component's Antoine constants, "a | b | c |
        // d" over its heat-capacity terms: letters in their order, each a
        // bare column, are one row of coefficients a component, written as
        // "(A, B, C) = [[...], [...]]".
        const auto letter = [&](std::size_t c) -> char32_t {
            return names[c].size() == 1 && ((names[c][0] >= U'a' && names[c][0] <= U'z') ||
                                             (names[c][0] >= U'A' && names[c][0] <= U'Z'))
                ? names[c][0]
                : 0;
        };
        for (std::size_t c = components ? 1 : 0; c < names.size(); ++c) {
            if (!out.empty()) out += U' ';
            std::size_t run = 0;
            if (components && (letter(c) == U'a' || letter(c) == U'A'))
                while (c + run + 1 < names.size() && letter(c + run + 1) == letter(c) + run + 1) ++run;
            if (run > 0) {
                out += U'(';
                for (std::size_t l = 0; l <= run; ++l) {
                    if (l > 0) out += U", ";
                    out += names[c + l];
                }
                out += U") = [";
                for (std::size_t r = 0; r < columns[c].size(); ++r) {
                    out += r > 0 ? U", [" : U"[";
                    for (std::size_t l = 0; l <= run; ++l) {
                        if (l > 0) out += U", ";
                        out += columns[c + l][r];
                    }
                    out += U']';
                }
                out += U"];";
                c += run;
                continue;
            }
            out += names[c];
            out += U" = [";
            for (std::size_t r = 0; r < columns[c].size(); ++r) {
                if (r > 0) out += U", ";
                out += columns[c][r];
            }
            out += U"];";
        }
        return std::pair{out, to - k};
    }
    return std::nullopt;
}

// A table whose rows are cases and whose cells hold lists ("loop | K |
// taus (s)" over "1 | 2 | 10, 5" and "2 | 1 | 20"): each row is one case's
// values, a list within a cell. Read by columns, the rows' lists would run
// together into one list no case has. The row the question names ("loop 2",
// "of sample 2", "TIC-2") is written alone, "K = 1; taus (s) = [20];"; with
// no row or more than one named, every row is written in turn, so that each
// quantity is given once a row and none is taken for the asked case's. The
// first column labels the rows where its heading names a kind of case
// ("loop", "run") or a cell of it is no number. Returns the rows and how
// many lines they take, heading included, else nothing.
std::optional<std::pair<std::u32string, std::size_t>> case_list_rows(const std::vector<std::u32string_view>& lines,
                                                                     std::size_t k) {
    static constexpr std::array<std::u32string_view, 16> case_words = {
        U"case", U"run", U"test", U"trial", U"sample", U"loop", U"point", U"process", U"feed", U"stream",
        U"mixture", U"unit", U"tank", U"well", U"option", U"scenario"};
    const auto lowered = [](std::u32string_view s) {
        std::u32string out(s);
        for (char32_t& c : out)
            if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        return out;
    };
    // The numbers of a cell written as a list without brackets ("10, 5").
    const auto cell_items = [](std::u32string_view cell) -> std::optional<std::vector<std::u32string_view>> {
        std::vector<std::u32string_view> items = split_cells(cell, U',');
        if (!std::all_of(items.begin(), items.end(), is_decimal_text)) return std::nullopt;
        return items;
    };
    const std::u32string_view heading = trim(lines[k]);
    for (const char32_t separator : {U'\t', U'|'}) {
        if (heading.find(separator) == std::u32string_view::npos) continue;
        const std::vector<std::u32string_view> names = split_cells(heading, separator);
        if (names.size() < 2) return std::nullopt;
        std::vector<std::vector<std::u32string_view>> rows;
        std::size_t to = k + 1;
        if (separator == U'|' && to < lines.size() && rule_line(trim(lines[to]))) ++to;
        for (; to < lines.size(); ++to) {
            const std::u32string_view line = trim(lines[to]);
            if (line.find(separator) == std::u32string_view::npos) break;
            std::vector<std::u32string_view> cells = split_cells(line, separator);
            if (cells.size() != names.size()) return std::nullopt;
            rows.push_back(std::move(cells));
        }
        if (rows.size() < 2) return std::nullopt;
        const std::u32string label_heading = lowered(names.front());
        const bool labelled =
            std::find(case_words.begin(), case_words.end(), label_heading) != case_words.end() ||
            std::any_of(rows.begin(), rows.end(), [](const auto& cells) { return !is_decimal_text(cells.front()); });
        const std::size_t first = labelled ? 1 : 0;
        bool lists = false;
        for (const auto& cells : rows) {
            if (labelled && (cells.front().empty() || !std::all_of(cells.front().begin(), cells.front().end(), [](char32_t c) {
                                 return is_alphanumeric(c) || c == U'-' || c == U'_';
                             })))
                return std::nullopt;
            for (std::size_t c = first; c < cells.size(); ++c) {
                const auto items = cell_items(cells[c]);
                if (!items) return std::nullopt;
                lists = lists || items->size() > 1;
            }
        }
        if (!lists) return std::nullopt;
        for (std::size_t c = first; c < names.size(); ++c)
            if (!column_heading(names[c])) return std::nullopt;
        // Rows told apart by their labels only: a label said twice leaves
        // which row is which unsure.
        if (labelled) {
            std::vector<std::u32string> labels;
            for (const auto& cells : rows) labels.push_back(lowered(cells.front()));
            std::sort(labels.begin(), labels.end());
            if (std::adjacent_find(labels.begin(), labels.end()) != labels.end()) return std::nullopt;
        }
        // A column whose cells hold a list in any row is a list in each.
        std::vector<bool> listed(names.size(), false);
        for (const auto& cells : rows)
            for (std::size_t c = first; c < cells.size(); ++c) listed[c] = listed[c] || cells[c].find(U',') != std::u32string_view::npos;
        // The rows the text beside the table names: by the label after the
        // heading's word ("loop 2"), or by a label that is a tag of its own
        // ("TIC-2").
        std::u32string beside;
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (j < k || j >= to) {
                beside += lowered(lines[j]);
                beside += U'\n';
            }
        const auto said = [&](const std::u32string& phrase) {
            for (std::size_t at = beside.find(phrase); at != std::u32string::npos; at = beside.find(phrase, at + 1)) {
                const std::size_t end = at + phrase.size();
                const bool open = at == 0 || !(is_alphanumeric(beside[at - 1]) || beside[at - 1] == U'-');
                const bool closed = end >= beside.size() || !(is_alphanumeric(beside[end]) || beside[end] == U'-');
                if (open && closed) return true;
            }
            return false;
        };
        std::vector<std::size_t> named;
        if (labelled)
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const std::u32string label = lowered(rows[r].front());
                const bool tag = label.size() >= 2 && std::any_of(label.begin(), label.end(), is_alphabetic) &&
                    std::any_of(label.begin(), label.end(), [](char32_t c) { return is_numeric(c) || c == U'-'; });
                if (said(label_heading + U" " + label) || (tag && said(label))) named.push_back(r);
            }
        std::u32string out;
        const auto write_row = [&](const std::vector<std::u32string_view>& cells) {
            for (std::size_t c = first; c < cells.size(); ++c) {
                if (!out.empty()) out += U' ';
                out += names[c];
                out += U" = ";
                if (listed[c]) out += U'[';
                const auto items = *cell_items(cells[c]);
                for (std::size_t i = 0; i < items.size(); ++i) {
                    if (i > 0) out += U", ";
                    out += items[i];
                }
                if (listed[c]) out += U']';
                out += U';';
            }
        };
        if (named.size() == 1) write_row(rows[named.front()]);
        else
            for (const auto& cells : rows) write_row(cells);
        return std::pair{out, to - k};
    }
    return std::nullopt;
}

// A heading cell of a table written one column a value: a name, alone or
// with its unit in a bracket after it ("D (cm2/s)", "T [K]", "yA1").
std::optional<std::pair<std::u32string_view, std::u32string_view>> column_heading(std::u32string_view cell) {
    if (row_name(cell)) return std::pair{cell, std::u32string_view{}};
    std::size_t k = 0;
    while (k < cell.size() && (is_alphanumeric(cell[k]) || cell[k] == U'_')) ++k;
    const std::u32string_view name = cell.substr(0, k);
    while (k < cell.size() && cell[k] == U' ') ++k;
    if (!row_name(name) || k == cell.size() || (cell[k] != U'[' && cell[k] != U'(')) return std::nullopt;
    const char32_t close = cell[k] == U'[' ? U']' : U')';
    if (cell.back() != close) return std::nullopt;
    const std::u32string_view unit = trim(cell.substr(k + 1, cell.size() - k - 2));
    if (!no_unit_cell(unit) && !unit_cell(unit) && !barrel_unit_cell(unit)) return std::nullopt;
    return std::pair{name, unit};
}

// A table of one case written a column a value: a heading of names ("m | cp
// | UA", "D (cm2/s), P (kPa)"), at most a row of their units below it, and
// one row of values ("1000 kg | 4180 J/(kg K) | 2000 W/K"). Written as
// "m = 1000 kg; cp = 4180 J/(kg K); ...". Every value must be sure to be
// its column's: the rows hold as many cells as the heading, each heading
// cell is a name said once, each value cell a number with at most one unit
// (in the heading, in the unit row or in the cell, never two), and a second
// row of values (another case, a total) leaves the table as written. A first
// heading cell that names no quantity over an empty cell is the table's
// title ("Pump P-101 | p1 (bar) | ..." over " | 1.5 | ..."). Returns the
// values and how many lines they take, else nothing.
std::optional<std::pair<std::u32string, std::size_t>> one_case_columns(const std::vector<std::u32string_view>& lines,
                                                                       std::size_t k) {
    const std::u32string_view heading = trim(lines[k]);
    for (const char32_t separator : {U'\t', U'|', U';', U','}) {
        if (heading.find(separator) == std::u32string_view::npos) continue;
        const std::vector<std::u32string_view> names = split_cells(heading, separator);
        std::size_t to = k + 1;
        if (separator == U'|' && to < lines.size() && rule_line(trim(lines[to]))) ++to;
        const auto cells_at = [&](std::size_t at) {
            const std::u32string_view line = trim(lines[at]);
            return line.find(separator) == std::u32string_view::npos ? std::vector<std::u32string_view>{}
                                                                      : split_cells(line, separator);
        };
        if (to >= lines.size()) return std::nullopt;
        std::vector<std::u32string_view> units;
        std::vector<std::u32string_view> values = cells_at(to);
        if (values.size() == names.size() &&
            std::all_of(values.begin(), values.end(), [](std::u32string_view cell) { return no_unit_cell(cell) || unit_cell(cell); }) &&
            std::any_of(values.begin(), values.end(), unit_cell) && to + 1 < lines.size()) {
            units = values;
            values = cells_at(++to);
        }
        if (names.size() < 2 || values.size() != names.size()) return std::nullopt;
        // A second row of values is another case or a total.
        if (to + 1 < lines.size() && !cells_at(to + 1).empty()) return std::nullopt;
        std::u32string out;
        std::vector<std::u32string_view> seen;
        for (std::size_t c = 0; c < names.size(); ++c) {
            if (c == 0 && values[c].empty() && !column_heading(names[c]) && !figure_cell(names[c])) {
                out += names[c];
                out += U'\n';
                continue;
            }
            const auto name = column_heading(names[c]);
            if (!name || !value_cell(values[c]) || std::find(seen.begin(), seen.end(), name->first) != seen.end())
                return std::nullopt;
            seen.push_back(name->first);
            const bool unit_in_cell = values[c].find(U' ') != std::u32string_view::npos;
            const std::u32string_view unit_below = units.empty() ? std::u32string_view{} : units[c];
            if (int{unit_in_cell} + int{!no_unit_cell(name->second)} + int{!no_unit_cell(unit_below)} > 1)
                return std::nullopt;
            if (seen.size() > 1) out += U' ';
            out += stated_row(name->first, values[c], no_unit_cell(name->second) ? unit_below : name->second);
        }
        if (seen.size() < 2) return std::nullopt;
        return std::pair{out, to + 1 - k};
    }
    return std::nullopt;
}

// "t (min): 0, 1, 2, 4", "- z = 0.5, 0.3, 0.2": a name, with its unit in a
// bracket or none, given a list of numbers written without brackets, as
// the whole line. Written "t (min) = [0, 1, 2, 4];" so that the numbers are
// one list of that name. A unit after the numbers, an item that is no
// number or left empty, or more words on the line keep the line as written.
std::optional<std::u32string> listed_row(std::u32string_view line) {
    if (line.starts_with(U"- ") || line.starts_with(U"* ")) line = trim(line.substr(2));
    else if (line.starts_with(U"\u2022")) line = trim(line.substr(1));
    std::size_t at = line.find(U':');
    const std::size_t equals = line.find(U'=');
    if (at == std::u32string_view::npos || (equals != std::u32string_view::npos && equals < at)) at = equals;
    if (at == std::u32string_view::npos) return std::nullopt;
    const auto name = column_heading(trim(line.substr(0, at)));
    if (!name) return std::nullopt;
    const std::vector<std::u32string_view> items = split_cells(trim(line.substr(at + 1)), U',');
    if (items.size() < 2 || !std::all_of(items.begin(), items.end(), is_decimal_text)) return std::nullopt;
    std::u32string out(trim(line.substr(0, at)));
    out += U" = [";
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0) out += U", ";
        out += items[k];
    }
    out += U"];";
    return out;
}

// Data pasted a row a quantity ("t (min) | 0 | 1 | 2 | 3" over "y | 0 | 0 |
// 1.7 | 3.1"): each row is one name's list, written "t (min) = [0, 1, 2,
// 3];". Only a block of at least two such rows, each a name, with its unit
// in a bracket or none, and at least three numbers, all rows as long, and
// no heading row above them: a row of case names ("| | Case A | Case B |")
// makes each column a case, and a short row or a cell that is no number
// leaves which value is whose unsure. Returns the lists and how many lines
// they take, else nothing.
std::optional<std::pair<std::u32string, std::size_t>> series_rows(const std::vector<std::u32string_view>& lines,
                                                                  std::size_t k) {
    const std::u32string_view first = trim(lines[k]);
    for (const char32_t separator : {U'\t', U'|'}) {
        if (first.find(separator) == std::u32string_view::npos) continue;
        if (k > 0 && trim(lines[k - 1]).find(separator) != std::u32string_view::npos) return std::nullopt;
        std::u32string out;
        std::size_t to = k, width = 0;
        for (; to < lines.size(); ++to) {
            const std::u32string_view line = trim(lines[to]);
            if (line.find(separator) == std::u32string_view::npos) break;
            const std::vector<std::u32string_view> cells = split_cells(line, separator);
            if (cells.size() < 4 || (width != 0 && cells.size() != width) || !column_heading(cells[0]) ||
                !std::all_of(cells.begin() + 1, cells.end(), is_decimal_text))
                return std::nullopt;
            width = cells.size();
            if (!out.empty()) out += U' ';
            out += cells[0];
            out += U" = [";
            for (std::size_t c = 1; c < cells.size(); ++c) {
                if (c > 1) out += U", ";
                out += cells[c];
            }
            out += U"];";
        }
        if (to - k < 2) return std::nullopt;
        return std::pair{out, to - k};
    }
    return std::nullopt;
}

// "m, cp, UA = 1000 kg, 4180 J/(kg K), 2000 W/K", "(T0, T_s) = (20 degC,
// 120 degC)": a line that is one assignment of a run of names to as many
// values pairs them in their order, as a program does, and is written
// "m = 1000 kg; cp = 4180 J/(kg K); ...". Only a whole line so pairs: inside
// a sentence the commas may also part the clauses. Names not all distinct,
// counts that differ, a value that is no number with at most its unit, a
// unit on some values only, or brackets on one side only keep the line as
// written.
std::optional<std::u32string> paired_assignment(std::u32string_view line) {
    if (line.starts_with(U"- ") || line.starts_with(U"* ")) line = trim(line.substr(2));
    const std::size_t at = line.find(U'=');
    if (at == std::u32string_view::npos || line.find(U'=', at + 1) != std::u32string_view::npos) return std::nullopt;
    std::u32string_view left = trim(line.substr(0, at)), right = trim(line.substr(at + 1));
    if (right.ends_with(U';') || right.ends_with(U'.')) right = trim(right.substr(0, right.size() - 1));
    const auto bracketed = [](std::u32string_view side) { return side.starts_with(U'(') && side.ends_with(U')'); };
    if (bracketed(left) != bracketed(right)) return std::nullopt;
    if (bracketed(left)) left = left.substr(1, left.size() - 2), right = right.substr(1, right.size() - 2);
    const std::vector<std::u32string_view> names = split_cells(left, U',');
    const std::vector<std::u32string_view> values = split_cells(right, U',');
    if (names.size() < 2 || names.size() != values.size()) return std::nullopt;
    for (std::size_t n = 0; n < names.size(); ++n)
        if (!row_name(names[n]) || !value_cell(values[n]) || std::find(names.begin(), names.begin() + n, names[n]) != names.begin() + n)
            return std::nullopt;
    // "T_s, T0 = 120, 20 degC": a unit on some values only may be meant
    // for all of them.
    const auto with_unit = [](std::u32string_view value) { return value.find(U' ') != std::u32string_view::npos; };
    if (std::any_of(values.begin(), values.end(), with_unit) && !std::all_of(values.begin(), values.end(), with_unit))
        return std::nullopt;
    std::u32string out;
    for (std::size_t n = 0; n < names.size(); ++n) {
        if (n > 0) out += U' ';
        out += stated_row(names[n], values[n], U"");
    }
    return out;
}

// The lines of a text, without their line breaks.
std::vector<std::u32string_view> text_lines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    for (;;) {
        const std::size_t end = text.find(U'\n');
        lines.push_back(text.substr(0, end));
        if (end == std::u32string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The words of a heading over a block of data lines ("Feed:", "Step 1 (A
// -> B):", "Suction tank:"), lower-cased and without a bracket: a whole line
// of words, letters, figures and spaces, ended by its colon and stating no
// value. None for any other line, a bullet's line included ("- steam:").
std::optional<std::u32string> sub_heading(std::u32string_view line) {
    if (!line.ends_with(U':') || line.starts_with(U' ') || line.starts_with(U'-') || line.starts_with(U'*')) return std::nullopt;
    std::u32string_view words = trim(line.substr(0, line.size() - 1));
    if (const std::size_t open = words.find(U'('); open != std::u32string_view::npos && words.ends_with(U')'))
        words = trim(words.substr(0, open));
    if (words.empty() || words.size() > 24 || !is_alphabetic(words.front())) return std::nullopt;
    std::u32string out;
    for (char32_t c : words) {
        if (!is_alphanumeric(c) && c != U' ') return std::nullopt;
        out += c >= U'A' && c <= U'Z' ? static_cast<char32_t>(c - U'A' + U'a') : c;
    }
    return out;
}

// A data line under a sub-heading: a bullet or an indent, then a name, "="
// or ":" and a number with at most its unit ("- x = 0.95", "  p: 1 bar").
// The indent or bullet, the name and the value; none for any other line.
struct HeadedItem {
    std::u32string_view lead, name, value;
};
std::optional<HeadedItem> headed_item(std::u32string_view line) {
    std::size_t k = 0;
    while (k < line.size() && line[k] == U' ') ++k;
    if (k + 1 < line.size() && (line[k] == U'-' || line[k] == U'*') && line[k + 1] == U' ') k += 2;
    else if (k == 0) return std::nullopt;
    const std::u32string_view lead = line.substr(0, k), rest = line.substr(k);
    std::size_t at = rest.find_first_of(U"=:");
    if (at == std::u32string_view::npos) return std::nullopt;
    const std::u32string_view name = trim(rest.substr(0, at)), value = trim(rest.substr(at + 1));
    if (!row_name(name) || !value_cell(value)) return std::nullopt;
    return HeadedItem{lead, name, value};
}

// Data lines grouped under sub-headings that tell streams, ends or steps
// apart ("Distillate:" over "- x = 0.95", "Bottoms:" over "- x = 0.05";
// "Forward:" / "Reverse:" over "- k = ..."): a name stated under two or
// more headings is one quantity of each, and is written "x in the
// distillate = 0.95" so that the reader tells them apart as it does in a
// sentence. A name stated under one heading only stays as written: the
// heading may be a title ("Fluid:", "Given:") rather than its stream.
std::u32string headed_items(std::u32string_view text) {
    const std::vector<std::u32string_view> lines = text_lines(text);
    if (lines.size() < 4) return std::u32string(text);
    std::vector<std::optional<std::u32string>> heading_of(lines.size());
    std::optional<std::u32string> current;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (const auto heading = sub_heading(trim(lines[k])); heading && !lines[k].starts_with(U' ')) {
            current = heading;
            continue;
        }
        if (current && headed_item(lines[k])) heading_of[k] = current;
        else current.reset();
    }
    // How many headings state each name.
    std::vector<std::pair<std::u32string_view, std::vector<std::u32string>>> headings;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!heading_of[k]) continue;
        const std::u32string_view name = headed_item(lines[k])->name;
        auto found = std::find_if(headings.begin(), headings.end(), [&](const auto& entry) { return entry.first == name; });
        if (found == headings.end()) found = headings.insert(headings.end(), {name, {}});
        if (std::find(found->second.begin(), found->second.end(), *heading_of[k]) == found->second.end())
            found->second.push_back(*heading_of[k]);
    }
    // "End 1:" / "End 2:" over "- yA = ...", "Step 1:" / "Step 2:" over
    // "- k = ...": the number of the end or step is the name's own
    // ("yA1", "k1"). Numbered cases or tanks are no such pair.
    const auto numbered = [](const std::u32string& heading) -> std::u32string_view {
        for (const std::u32string_view word : {U"end ", U"step "}) {
            if (!heading.starts_with(word)) continue;
            const std::u32string_view number = std::u32string_view(heading).substr(word.size());
            if (number.size() == 1 && number[0] >= U'1' && number[0] <= U'9') return number;
        }
        return {};
    };
    const auto numbered_item = [&](std::size_t k) {
        if (!heading_of[k]) return false;
        const std::u32string_view name = headed_item(lines[k])->name;
        const auto found = std::find_if(headings.begin(), headings.end(), [&](const auto& entry) { return entry.first == name; });
        return found->second.size() >= 2 && std::all_of(found->second.begin(), found->second.end(), [&](const std::u32string& h) {
            return !numbered(h).empty();
        });
    };
    std::u32string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) out += U'\n';
        if (!heading_of[k]) {
            // The heading whose number every item under it has taken says
            // nothing more.
            bool taken = k + 1 < lines.size() && heading_of[k + 1] && sub_heading(trim(lines[k])) == heading_of[k + 1];
            for (std::size_t j = k + 1; taken && j < lines.size() && heading_of[j] == heading_of[k + 1]; ++j)
                taken = numbered_item(j);
            if (!taken) out += lines[k];
            continue;
        }
        const HeadedItem item = *headed_item(lines[k]);
        const auto found = std::find_if(headings.begin(), headings.end(), [&](const auto& entry) { return entry.first == item.name; });
        if (numbered_item(k)) {
            out += item.lead;
            out += item.name;
            out += numbered(*heading_of[k]);
            out += U" = ";
            out += item.value;
            continue;
        }
        // A heading that names a stream ("Feed:", "Solvent:") is the stream
        // of every value under it, even one stated under it alone.
        static constexpr std::array<std::u32string_view, 6> streams = {U"feed",      U"distillate", U"bottoms",
                                                                       U"solvent",   U"raffinate",  U"extract"};
        if (found->second.size() < 2 &&
            std::find(streams.begin(), streams.end(), *heading_of[k]) == streams.end()) {
            out += lines[k];
            continue;
        }
        out += item.lead;
        out += item.name;
        out += U" in the ";
        out += *heading_of[k];
        out += U" = ";
        out += item.value;
    }
    return out;
}

// The lines of a data list with the marks of how it was typed taken off:
// items numbered "1)", "2)", ... in their order ("1) p1 = 1 bar"), a name
// set in math ("- $c_p$ = 4180 J/(kg K)") and a value written as a record
// ("UA: {value: 2000, unit: W/K}"). A number before ")" that does not count
// the lines from 1 in order, and math or a record holding anything else,
// stay as written.
std::u32string marked_items(std::u32string_view text) {
    const std::vector<std::u32string_view> lines = text_lines(text);
    const auto item_number = [](std::u32string_view line) -> int {
        line = trim(line);
        std::size_t k = 0;
        while (k < line.size() && k < 2 && is_ascii_digit(line[k])) ++k;
        if (k == 0 || k + 1 >= line.size() || line[k] != U')' || line[k + 1] != U' ') return 0;
        int n = 0;
        for (std::size_t d = 0; d < k; ++d) n = n * 10 + static_cast<int>(line[d] - U'0');
        return n;
    };
    // Which lines open a run numbered 1), 2), ... of two or more.
    std::vector<bool> counted(lines.size(), false);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (item_number(lines[k]) != 1) continue;
        std::size_t to = k;
        while (to + 1 < lines.size() && item_number(lines[to + 1]) == static_cast<int>(to - k + 2)) ++to;
        if (to > k) std::fill(counted.begin() + static_cast<std::ptrdiff_t>(k), counted.begin() + static_cast<std::ptrdiff_t>(to + 1), true);
        k = to;
    }
    const auto is_name_char = [](char32_t c) { return is_alphanumeric(c) || c == U'_'; };
    std::u32string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) out += U'\n';
        std::u32string line(lines[k]);
        if (counted[k]) line = std::u32string(trim(line.substr(line.find(U')') + 1)));
        // "- $c_p$ = ...": the bullet, then a name between dollars.
        std::size_t at = 0;
        while (at < line.size() && line[at] == U' ') ++at;
        if (at + 1 < line.size() && (line[at] == U'-' || line[at] == U'*') && line[at + 1] == U' ') at += 2;
        if (at < line.size() && line[at] == U'$') {
            std::size_t end = at + 1;
            while (end < line.size() && is_name_char(line[end])) ++end;
            std::size_t after = end + 1;
            while (after < line.size() && line[after] == U' ') ++after;
            if (end > at + 1 && end < line.size() && line[end] == U'$' && after < line.size() &&
                (line[after] == U'=' || line[after] == U':')) {
                line.erase(end, 1);
                line.erase(at, 1);
            }
        }
        // "UA: {value: 2000, unit: W/K}".
        if (const std::size_t open = line.find(U"{value: "); open != std::u32string::npos && line.ends_with(U'}') &&
            open > 0 && line.find(U':') < open) {
            const std::u32string_view record = std::u32string_view(line).substr(open + 8, line.size() - open - 9);
            const std::size_t comma = record.find(U", unit: ");
            const std::u32string_view value = trim(record.substr(0, comma));
            const std::u32string_view unit = comma == std::u32string_view::npos ? std::u32string_view{} : trim(record.substr(comma + 8));
            if (is_decimal_text(value) && unit.find_first_of(U"{},:") == std::u32string_view::npos)
                line = line.substr(0, open) + std::u32string(value) + (unit.empty() ? U"" : U" " + std::u32string(unit));
        }
        out += line;
    }
    return out;
}

// The text with the rows of a pasted table written as "name = value unit;",
// the form the reader takes: rows with the unit in a bracket after the name
// ("m [kg]: 1000"), with dotted leaders ("T_s ...... 120 degC"), and cells
// set apart by tabs, "|" or commas ("m, kg, 1000"). Without this a row's
// name that is also a unit's letter ("t [h]: 1", "h [m]: 10") reads as the
// unit of the bare number that ends the row above, and a value with dots
// before it is taken for the name on the next row. A table with a second
// number in a row (cases, design and measured, a range) stays as written:
// which of its values is meant is no reader's guess.
std::u32string table_rows(std::u32string_view text) {
    const std::vector<std::u32string_view> lines = text_lines(text);
    if (lines.size() < 2) return std::u32string(lettered_coefficients(lines.front()));
    // Which lines belong to a table whose rows hold one value each.
    std::vector<bool> one_value(lines.size(), true);
    for (std::size_t from = 0; from < lines.size();) {
        char32_t separator = 0;
        if (row_cells(trim(lines[from]), separator).empty()) {
            ++from;
            continue;
        }
        std::size_t to = from;
        bool sure = true;
        for (; to < lines.size(); ++to) {
            const std::u32string_view line = trim(lines[to]);
            if (separator == U'|' && rule_line(line)) continue;
            char32_t other = 0;
            const std::vector<std::u32string_view> cells = row_cells(line, other);
            if (cells.empty()) break;
            if (!cells.empty() && other != separator) break;
            if (std::count_if(cells.begin(), cells.end(), figure_cell) > 1) sure = false;
            // A line without a figure heads the table (a row below it may
            // miss its value: "| UA |  | W/K |").
            const bool heading = to == from || (to + 1 < lines.size() && rule_line(trim(lines[to + 1])));
            if (heading && !std::any_of(cells.begin(), cells.end(), figure_cell) && !one_value_heading(cells))
                sure = false;
        }
        for (std::size_t k = from; k < to; ++k) one_value[k] = sure;
        from = std::max(to, from + 1);
    }
    std::u32string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) out += U'\n';
        if (const auto rows = series_rows(lines, k)) {
            out += rows->first;
            k += rows->second - 1;
            continue;
        }
        if (const auto columns = one_case_columns(lines, k)) {
            out += columns->first;
            k += columns->second - 1;
            continue;
        }
        if (const auto rows = case_list_rows(lines, k)) {
            out += rows->first;
            k += rows->second - 1;
            continue;
        }
        if (const auto columns = data_columns(lines, k)) {
            out += columns->first;
            k += columns->second - 1;
            continue;
        }
        const std::u32string_view line = trim(lines[k]);
        char32_t separator = 0;
        std::optional<std::u32string> row = bracketed_unit_row(line);
        if (!row) row = listed_row(line);
        if (!row) row = paired_assignment(line);
        if (!row) row = dotted_row(line);
        if (!row && short_dotted_row(line)) {
            // The run of dotted rows this line is in.
            const auto dotted = [&](std::size_t at) {
                const std::u32string_view other = trim(lines[at]);
                return dotted_row(other).has_value() || short_dotted_row(other).has_value();
            };
            std::size_t first = k, last = k;
            while (first > 0 && dotted(first - 1)) --first;
            while (last + 1 < lines.size() && dotted(last + 1)) ++last;
            bool led = false;
            for (std::size_t at = first; at <= last; ++at) led = led || dotted_row(trim(lines[at])).has_value();
            if (led) row = short_dotted_row(line);
        }
        // The heading of a table of one value a row and the rule below it
        // say nothing the rows do not.
        if (one_value[k] && line.starts_with(U'|') &&
            (rule_line(line) || (k + 1 < lines.size() && rule_line(trim(lines[k + 1])))))
            continue;
        // "name,value,unit" over "p1,1,bar": the heading of the columns,
        // written in words that name no quantity, over a row it heads.
        if (one_value[k] && k + 1 < lines.size() && one_value[k + 1] && words_heading(row_cells(line, separator))) {
            separator = 0;
            continue;
        }
        if (!row && one_value[k]) row = cells_row(row_cells(line, separator));
        if (!row && ((k > 0 && spaced_row(trim(lines[k - 1]))) ||
                     (k + 1 < lines.size() && spaced_row(trim(lines[k + 1])))))
            row = spaced_row(line);
        out += row ? *row : lettered_coefficients(lines[k]);
    }
    return out;
}

// "feed point 01 m3/s": a decimal dictated with its point said as a word,
// written as ".01". Only digits with a leading zero read so surely: "dew
// point 350 K" names a point, while "01" is no whole number as written.
std::u32string dictated_points(std::u32string text) {
    const auto is_digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    for (std::size_t i = 0; i + 7 < text.size(); ++i) {
        if (i > 0 && is_alphanumeric(text[i - 1])) continue;
        std::u32string word = text.substr(i, 5);
        for (char32_t& c : word)
            if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        if (word != U"point") continue;
        std::size_t from = i + 5;
        if (!is_white_space(text[from])) continue;
        while (from < text.size() && is_white_space(text[from])) ++from;
        std::size_t end = from;
        while (end < text.size() && is_digit(text[end])) ++end;
        if (end - from < 2 || text[from] != U'0') continue;
        if (end < text.size() && (is_alphanumeric(text[end]) || (text[end] == U'.' && end + 1 < text.size() &&
                                                                 is_digit(text[end + 1]))))
            continue;
        text.replace(i, from - i, U"0.");
        i += 2;
    }
    return text;
}

// "1st order", "2nd-order", "0th order": the order of a reaction or a lag
// written with a figure, read as the word ("first order") the readers know.
// Only an ordinal right before "order" reads so: "the 2nd tank" names one of
// several tanks, which stays a number the question states.
std::u32string figured_orders(std::u32string text) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 4> ordinals = {
        {{U"0th", U"zeroth"}, {U"1st", U"first"}, {U"2nd", U"second"}, {U"3rd", U"third"}}};
    const auto lower = [](char32_t c) -> char32_t { return c >= U'A' && c <= U'Z' ? static_cast<char32_t>(c - U'A' + U'a') : c; };
    for (std::size_t i = 0; i + 3 < text.size(); ++i) {
        if (i > 0 && (is_alphanumeric(text[i - 1]) || text[i - 1] == U'.')) continue;
        for (const auto& [figured, word] : ordinals) {
            if (text[i] != figured[0] || lower(text[i + 1]) != figured[1] || lower(text[i + 2]) != figured[2]) continue;
            std::size_t from = i + 3;
            if (from >= text.size() || !(is_white_space(text[from]) || text[from] == U'-')) break;
            ++from;
            while (from < text.size() && is_white_space(text[from])) ++from;
            std::u32string next = text.substr(from, 5);
            for (char32_t& c : next) c = lower(c);
            if (next != U"order") break;
            text.replace(i, 3, word);
            i += word.size() - 1;
            break;
        }
    }
    return text;
}

// "activity coefficient of the second component": the component counted
// with a word, read as the figure ("of component 2") the reader checks
// against the components the lists have. Only right after "coefficient" or
// "gamma" reads so; elsewhere ("vapour mole fraction of the second
// component", "gamma1 of the second component") the words stay as written.
std::u32string counted_components(std::u32string text) {
    static constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 3> ordinals = {
        {{U"second", U"2"}, {U"third", U"3"}, {U"fourth", U"4"}}};
    const auto lower = [](char32_t c) -> char32_t { return c >= U'A' && c <= U'Z' ? static_cast<char32_t>(c - U'A' + U'a') : c; };
    std::u32string low = text;
    for (char32_t& c : low) c = lower(c);
    for (const auto& [word, figure] : ordinals) {
        const std::u32string phrase = U" of the " + std::u32string(word) + U" component";
        for (std::size_t at = low.find(phrase); at != std::u32string::npos; at = low.find(phrase, at + 1)) {
            const std::size_t end = at + phrase.size();
            if (end < low.size() && is_alphanumeric(low[end])) continue;
            const std::u32string_view before = std::u32string_view(low).substr(0, at);
            const bool named = (before.ends_with(U"coefficient") && (at == 11 || !is_alphanumeric(low[at - 12]))) ||
                (before.ends_with(U"gamma") && (at == 5 || !is_alphanumeric(low[at - 6])));
            if (!named) continue;
            const std::u32string with = U" of component " + std::u32string(figure);
            text.replace(at, phrase.size(), with);
            low.replace(at, phrase.size(), with);
        }
    }
    return text;
}

// "reaction enthalpy", "enthalpy of reaction": the heat of reaction under
// its other name, written as "heat of reaction" so that a question asks for
// it, and states a value at its temperature, in the words the capabilities
// use for it.
std::u32string reaction_heat_names(std::u32string text) {
    static constexpr std::array<std::u32string_view, 3> names = {U"enthalpy of reaction", U"reaction enthalpy",
                                                                 U"enthalpy of the reaction"};
    const auto lower = [](char32_t c) -> char32_t { return c >= U'A' && c <= U'Z' ? static_cast<char32_t>(c - U'A' + U'a') : c; };
    std::u32string low = text;
    for (char32_t& c : low) c = lower(c);
    for (const std::u32string_view name : names)
        for (std::size_t at = low.find(name); at != std::u32string::npos; at = low.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at > 0 && is_alphanumeric(low[at - 1])) || (end < low.size() && is_alphanumeric(low[end]))) continue;
            static constexpr std::u32string_view heat = U"heat of reaction";
            text.replace(at, name.size(), heat);
            low.replace(at, name.size(), heat);
        }
    return text;
}

// Whether a line states a value as a data sheet does: "V = 10 m3",
// "fresh feed: 100 kmol/h", "- excess air 20 %".
bool stating_line(std::u32string_view line) {
    if (line.starts_with(U'|')) return false;
    if (line.starts_with(U"- ") || line.starts_with(U"* ") || line.starts_with(U"\u2022")) return true;
    return line.find(U'=') != std::u32string_view::npos || line.find(U": ") != std::u32string_view::npos ||
        line.ends_with(U':');
}

// The text with each line of a pasted data sheet ended as a clause is:
// "V = 10 m3" on one line and "C_in = 0.5 mol/L" on the next are two
// statements, as if a semicolon stood between them, and a heading above them
// ("Tank flushing") is no word of the first. A line that ends with a sign of
// its own (",", ";", ".", ":") keeps it, and prose wrapped between lines
// that state nothing runs on. The bullet that opens a line of a list ("-
// fresh feed: 100 kmol/h") says nothing of the line.
std::u32string ended_lines(std::u32string_view text) {
    const std::vector<std::u32string_view> lines = text_lines(text);
    std::u32string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::u32string_view line = trim(lines[k]);
        if (line.starts_with(U"- ") || line.starts_with(U"* ") || line.starts_with(U"\u2022"))
            line = trim(line.substr(1));
        out += line;
        if (k + 1 == lines.size()) break;
        std::size_t next = k + 1;
        while (next < lines.size() && trim(lines[next]).empty()) ++next;
        if (next < lines.size() && !line.empty() && std::u32string_view(U",;.?!:").find(line.back()) == std::u32string_view::npos &&
            (stating_line(trim(lines[k])) || stating_line(trim(lines[next]))))
            out += U';';
        out += U'\n';
    }
    return out;
}

} // namespace

Tokens tokenize(std::string_view text) {
    static KeptReadings<Tokens> kept;
    return kept.get(text, [](std::string_view t) {
        return Splitter(reaction_heat_names(counted_components(
                            figured_orders(dictated_points(ended_lines(table_rows(headed_items(marked_items(normalise(t))))))))))
            .run();
    });
}

Tokens tokenize_as_typed(std::string_view text) {
    static KeptReadings<Tokens> kept;
    return kept.get(text, [](std::string_view t) {
        return Splitter(reaction_heat_names(counted_components(figured_orders(
                            dictated_points(ended_lines(table_rows(headed_items(marked_items(normalise(t))))))))),
                        false)
            .run();
    });
}

} // namespace ask
