// Number texts of figure SVG: coordinates with a fixed count of decimals and
// plain shortest texts for sizes.
#pragma once

#include <array>
#include <charconv>
#include <string>

namespace figures::coords {

// Exactly `decimals` digits after the point: f1(96) is "96.0".
inline std::string fixed(double x, int decimals) {
    std::array<char, 400> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "nan";
    return std::string(buffer.data(), ptr);
}

inline std::string f1(double x) { return fixed(x, 1); }
inline std::string f2(double x) { return fixed(x, 2); }

// The shortest text that reads back to x, in plain notation, without a
// fraction for a whole value: 14 is "14", 9.6 is "9.6".
inline std::string plain(double x) {
    std::array<char, 400> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    if (ec != std::errc()) return "nan";
    return std::string(buffer.data(), ptr);
}

} // namespace figures::coords
