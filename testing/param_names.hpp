// Names of parameterised test cases. Left to itself GoogleTest calls a row by
// its position ("Cases/RenderSize.Scaled/7"), or prints the row's bytes,
// which says nothing about the row that failed; these build the name from
// the row itself. GoogleTest refuses two equal names in one instantiation,
// so a table whose rows share a label fails as soon as it is listed.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace param_names {

// The text as a test name: each run of characters outside [A-Za-z0-9]
// becomes one '_', with none at either end; "empty" when nothing is left.
inline std::string sanitized(std::string_view text) {
    std::string name;
    bool gap = false;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += c;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "empty" : name;
}

// A number as a name: its shortest digits, with "m" for a minus sign and "p"
// for the decimal point, so that -0.5 and 0.5 stay apart ("m0p5", "1em13",
// "inf", "nan").
inline std::string number(double x) {
    if (std::isnan(x)) return "nan";
    char digits[32];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general);
    std::string name;
    for (const char* p = digits; p < end; ++p) {
        if (*p == '-') name += 'm';
        else if (*p == '.') name += 'p';
        else if (*p != '+') name += *p;
    }
    return name;
}

// Several numbers joined with '_'.
inline std::string numbers(const std::vector<double>& xs) {
    std::string name;
    for (double x : xs) name += (name.empty() ? "" : "_") + number(x);
    return name.empty() ? "none" : name;
}

// A text written out so that rows which differ only in punctuation, signs
// or blanks keep apart: letters and digits stay, every other character
// becomes a short word ("-" minus, "." dot, "/" slash, "\t" tab, "U00B5"
// for a non-ASCII character, ...), all joined with '_'; one blank between
// two letters or digits is only the join. "m^2/s" is "m_caret_2_slash_s",
// "m / s" "m_sp_slash_sp_s", "-.5" "minus_dot_5", the empty text "empty".
// Beyond 100 characters the name is cut and ends in a hash of the whole.
inline std::string spelled(std::string_view text) {
    static constexpr std::pair<char, const char*> words[] =
        {{' ', "sp"},  {'\t', "tab"},  {'\n', "nl"},  {'\r', "cr"},   {'-', "minus"},  {'+', "plus"},
         {'.', "dot"}, {',', "comma"}, {'*', "star"}, {'/', "slash"}, {'^', "caret"},  {'(', "lp"},
         {')', "rp"},  {'[', "lb"},    {']', "rb"},   {'{', "lc"},    {'}', "rc"},     {'<', "lt"},
         {'>', "gt"},  {'=', "eq"},    {'"', "dq"},   {'\'', "sq"},   {'_', "us"},     {'\\', "bs"},
         {'|', "bar"}, {'?', "qm"},    {'!', "bang"}, {'#', "hash"},  {'$', "dollar"}, {'%', "pct"},
         {'&', "amp"}, {':', "colon"}, {';', "semi"}, {'@', "at"},    {'`', "bt"},     {'~', "tilde"}};
    auto alnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::string name;
    auto add = [&](std::string_view word) {
        if (!name.empty() && name.back() != '_') name += '_';
        name += word;
    };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (alnum(text[i])) {
            std::size_t end = i;
            while (end < text.size() && alnum(text[end])) ++end;
            add(text.substr(i, end - i));
            i = end;
        } else if (c == ' ' && i > 0 && alnum(text[i - 1]) && i + 1 < text.size() && alnum(text[i + 1])) {
            if (!name.empty()) name += '_';
            ++i;
        } else if (c >= 0x80) {
            // One UTF-8 sequence as its code point; a stray byte as itself.
            std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (i + length > text.size()) length = 1;
            char32_t point = length == 1 ? c : c & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            char hex[16];
            std::snprintf(hex, sizeof hex, "U%04X", static_cast<unsigned>(point));
            add(hex);
            i += length;
        } else {
            const char* word = nullptr;
            for (const auto& [ch, w] : words)
                if (ch == text[i]) word = w;
            char hex[8];
            if (!word) {
                std::snprintf(hex, sizeof hex, "x%02X", static_cast<unsigned>(c));
                word = hex;
            }
            add(word);
            ++i;
        }
    }
    if (name.empty()) return "empty";
    // A long text keeps its start and, for its rest, a hash of the whole.
    if (name.size() > 100) {
        std::uint32_t hash = 2166136261u;
        for (char ch : name) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
        char tail[16];
        std::snprintf(tail, sizeof tail, "_h%08X", static_cast<unsigned>(hash));
        name = name.substr(0, 88) + tail;
    }
    return name;
}

// Generators for INSTANTIATE_TEST_SUITE_P. `label<&Row::name>` names each
// row after a label field of its own; `spelled_as<&Row::text>` after a text
// field that is the case itself (a unit, a number, a pattern); `printed`
// after the row as its PrintTo writes it.
template <auto Field>
struct LabelField {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return sanitized(info.param.*Field);
    }
};
template <auto Field>
inline constexpr LabelField<Field> label{};

template <auto Field>
struct SpelledField {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return spelled(info.param.*Field);
    }
};
template <auto Field>
inline constexpr SpelledField<Field> spelled_as{};

struct Printed {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return spelled(testing::PrintToString(info.param));
    }
};
inline constexpr Printed printed{};

} // namespace param_names
