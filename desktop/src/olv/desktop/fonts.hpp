// The six DejaVu faces stored in the program. The window registers all six
// with its GUI toolkit; the figure rasteriser, which reads fonts only from
// files, gets the three sans faces written once into a private folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fonts {

enum class Face { Sans, Bold, Mono, Serif, SerifItalic, SerifBold };

inline constexpr std::array<Face, 6> all_faces = {Face::Sans,  Face::Bold,        Face::Mono,
                                                  Face::Serif, Face::SerifItalic, Face::SerifBold};

// The face's TrueType bytes, as stored in the program.
std::span<const std::uint8_t> bytes(Face face);

// The name the window's font definitions use ("sans", "bold", "mono",
// "serif", "serif-it", "serif-bf").
std::string_view data_name(Face face);

// The face's file name as the font package ships it ("DejaVuSans.ttf").
std::string_view file_name(Face face);

// The font's own vertical metrics in font units: the horizontal header's
// ascender and descender (negative) and the head table's units per em.
struct VerticalMetrics {
    int ascent = 0;
    int descent = 0;
    int units_per_em = 0;
};
std::optional<VerticalMetrics> vertical_metrics(std::span<const std::uint8_t> font);

// Whether the font maps the code point (of the Basic Multilingual Plane) to a
// glyph, by its Unicode character map; false for a font without one.
bool has_glyph(std::span<const std::uint8_t> font, char32_t c);

// (ascent - descent) / units per em: the toolkits that size a font by its
// line height take the em times this (2384/2048 for most DejaVu faces).
float line_height_per_em(Face face);

// The files the figures draw with: DejaVu Sans, Sans Bold and Sans Mono,
// written from the stored faces on the first call into a folder of this
// user's own (mode 0700, "olvane-fonts-<uid>-<hash of the faces>" in the
// runtime, cache or temporary folder), where later runs find them and leave
// them unless their bytes differ. (The program ends without cleaning up,
// so a folder per run would be left behind.) Empty when no folder or file
// could be written.
const std::vector<std::filesystem::path>& figure_font_files();

} // namespace fonts
