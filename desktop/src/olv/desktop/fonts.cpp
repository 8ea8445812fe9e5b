/*
 * Hands out the stored font faces as byte spans, reads a few values from their sfnt tables, and
 * copies three of them to disk for a reader that needs files. Both table readers, for line metrics
 * and for glyph lookup, first locate their data through table(), because the integer readers below
 * do no bounds checks of their own. The file path runs once per process: a private folder is
 * picked, then each face is compared with what is there and written if it differs. The caller gets
 * either all three paths or none.
 */
#include "olv/desktop/fonts.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

extern "C" {
// Each face is a pair of C symbols marking its first byte and the position just past its last. The
// arrays have no size here, so a length comes only from subtracting the two addresses.
extern const std::uint8_t olv_font_sans[], olv_font_sans_end[];
extern const std::uint8_t olv_font_bold[], olv_font_bold_end[];
extern const std::uint8_t olv_font_mono[], olv_font_mono_end[];
extern const std::uint8_t olv_font_serif[], olv_font_serif_end[];
extern const std::uint8_t olv_font_serif_it[], olv_font_serif_it_end[];
extern const std::uint8_t olv_font_serif_bf[], olv_font_serif_bf_end[];
}

namespace fonts {

namespace {

std::span<const std::uint8_t> between(const std::uint8_t* begin, const std::uint8_t* end) {
    return {begin, static_cast<std::size_t>(end - begin)};
}

// Reads a big-endian value, the byte order of sfnt files. The caller must have checked that four
// bytes exist at the offset. Each byte is widened to unsigned before shifting, since a top byte of
// 0x80 or more would not fit a signed int after the shift by 24.
std::uint32_t read_u32(std::span<const std::uint8_t> d, std::size_t at) {
    return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) |
        std::uint32_t{d[at + 3]};
}
std::uint16_t read_u16(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint16_t>((d[at] << 8) | d[at + 1]);
}

// Offset of a table in an sfnt font, when it lies wholly inside the data.
std::optional<std::size_t> table(std::span<const std::uint8_t> font, std::string_view tag, std::size_t needed) {
    if (font.size() < 12) return std::nullopt;
    const std::size_t count = read_u16(font, 4);
    for (std::size_t i = 0; i < count; ++i) {
        // The directory follows a 12-byte header and has 16 bytes per table: tag, checksum,
        // offset, length.
        const std::size_t record = 12 + 16 * i;
        if (record + 16 > font.size()) return std::nullopt;
        if (std::string_view(reinterpret_cast<const char*>(font.data() + record), 4) != tag) continue;
        const std::size_t offset = read_u32(font, record + 8);
        const std::size_t length = read_u32(font, record + 12);
        // Testing the offset first keeps the subtraction from wrapping below zero. Only the first
        // `needed` bytes are known to be inside the data afterwards, so a caller that reads
        // further must check again, as has_glyph does.
        if (length < needed || offset > font.size() || font.size() - offset < needed) return std::nullopt;
        return offset;
    }
    return std::nullopt;
}

// A folder only this user may enter: "olvane-fonts-<uid>-<hash>" in the first of
// the runtime folder, the cache folder and the temporary folder that takes
// it. One that exists is used only when it is a real folder of this user
// with no access for others, so nobody else can put fonts there.
std::optional<std::filesystem::path> private_folder() {
    // Candidates are tried in this order. Relative paths from the environment are skipped, as they
    // would depend on the current directory.
    std::vector<std::filesystem::path> bases;
    for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME"})
        if (const char* value = std::getenv(variable); value && *value == '/') bases.emplace_back(value);
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        bases.push_back(std::filesystem::path(home) / ".cache");
    std::error_code error;
    if (auto temp = std::filesystem::temp_directory_path(error); !error) bases.push_back(temp);
    bases.emplace_back("/tmp");
    // Named after the faces' contents too, so that a program with other
    // faces never rewrites the files under a running one.
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const Face face : {Face::Sans, Face::Bold, Face::Mono})
        for (const std::uint8_t byte : bytes(face)) hash = (hash ^ byte) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    const std::string name = "olvane-fonts-" + std::to_string(getuid()) + "-" + hex;
    for (const std::filesystem::path& base : bases) {
        const std::filesystem::path folder = base / name;
        // mkdir creates no parents, so a missing base simply moves on to the next one. An existing
        // folder is not an error yet; it still has to pass the checks below.
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) continue;
        struct stat info {};
        // lstat does not follow links, so a symbolic link with this name fails the directory test
        // instead of being judged by its target.
        if (lstat(folder.c_str(), &info) != 0) continue;
        if (!S_ISDIR(info.st_mode) || info.st_uid != getuid() || (info.st_mode & 077) != 0) continue;
        return folder;
    }
    return std::nullopt;
}

bool holds(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    std::error_code error;
    // A missing file reports an error and counts as not holding the face; a different size settles
    // the answer without reading anything.
    if (std::filesystem::file_size(path, error) != data.size() || error) return false;
    std::ifstream in(path, std::ios::binary);
    // Compared piece by piece: a buffer of the whole face would be fresh
    // memory, zeroed page by page, at every start of the program.
    std::vector<char> piece(std::size_t{64} * 1024);
    for (std::size_t at = 0; at < data.size();) {
        // The last piece may be shorter: 150000 bytes are compared as 65536, 65536 and 18928.
        const std::size_t count = std::min(piece.size(), data.size() - at);
        in.read(piece.data(), static_cast<std::streamsize>(count));
        if (!in || std::memcmp(piece.data(), data.data() + at, count) != 0) return false;
        at += count;
    }
    return true;
}

// Writes the face unless the file already holds it; other processes may do
// the same at once, so it is written aside and renamed into place.
bool write_face(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    if (holds(path, data)) return true;
    std::filesystem::path aside = path;
    // The process id keeps concurrent writers apart, and staying in the same folder lets the
    // rename replace the target in one step, so no reader sees a half-written face.
    aside += ".part-" + std::to_string(getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Closing flushes the buffer, so a full disk may show up only here; the stream is
        // therefore tested after the close.
        out.close();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(aside, path, error);
    if (error) std::filesystem::remove(aside, error);
    // The result depends on the file's content, not on the rename: if that failed but another
    // process has put the same bytes in place, this still succeeds.
    return holds(path, data);
}

} // namespace

std::span<const std::uint8_t> bytes(Face face) {
    switch (face) {
    case Face::Sans: return between(olv_font_sans, olv_font_sans_end);
    case Face::Bold: return between(olv_font_bold, olv_font_bold_end);
    case Face::Mono: return between(olv_font_mono, olv_font_mono_end);
    case Face::Serif: return between(olv_font_serif, olv_font_serif_end);
    case Face::SerifItalic: return between(olv_font_serif_it, olv_font_serif_it_end);
    case Face::SerifBold: return between(olv_font_serif_bf, olv_font_serif_bf_end);
    }
    // Reached only for a value outside the enumeration, which yields an empty span.
    return {};
}

std::string_view data_name(Face face) {
    switch (face) {
    case Face::Sans: return "sans";
    case Face::Bold: return "bold";
    case Face::Mono: return "mono";
    case Face::Serif: return "serif";
    case Face::SerifItalic: return "serif-it";
    case Face::SerifBold: return "serif-bf";
    }
    return "";
}

std::string_view file_name(Face face) {
    switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::Bold: return "DejaVuSans-Bold.ttf";
    case Face::Mono: return "DejaVuSansMono.ttf";
    case Face::Serif: return "DejaVuSerif.ttf";
    case Face::SerifItalic: return "DejaVuSerif-Italic.ttf";
    case Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    }
    return "";
}

std::optional<VerticalMetrics> vertical_metrics(std::span<const std::uint8_t> font) {
    // The sizes asked for reach just past the last field read: the descender ends at byte 8 of
    // hhea, units per em at byte 20 of head.
    const auto hhea = table(font, "hhea", 8);
    const auto head = table(font, "head", 20);
    if (!hhea || !head) return std::nullopt;
    VerticalMetrics metrics;
    // The cast restores the sign of a 16-bit value: 0xFE1D reads as 65053 and becomes -483.
    metrics.ascent = static_cast<std::int16_t>(read_u16(font, *hhea + 4));
    metrics.descent = static_cast<std::int16_t>(read_u16(font, *hhea + 6));
    metrics.units_per_em = read_u16(font, *head + 18);
    // Refused because line_height_per_em divides by this number.
    if (metrics.units_per_em == 0) return std::nullopt;
    return metrics;
}

bool has_glyph(std::span<const std::uint8_t> font, char32_t c) {
    // Format 4 maps hold 16-bit codes only.
    if (c > 0xFFFF) return false;
    const auto cmap = table(font, "cmap", 4);
    if (!cmap) return false;
    const auto in_font = [&](std::size_t at, std::size_t size) {
        return at <= font.size() && font.size() - at >= size;
    };
    // The BMP map in format 4: Windows Unicode (3, 1), else a Unicode one (0, *).
    std::optional<std::size_t> map;
    const std::size_t count = read_u16(font, *cmap + 2);
    for (std::size_t i = 0; i < count && in_font(*cmap + 4 + 8 * i, 8); ++i) {
        const std::size_t record = *cmap + 4 + 8 * i;
        const std::uint16_t platform = read_u16(font, record);
        const std::uint16_t encoding = read_u16(font, record + 2);
        // Subtable offsets count from the start of the cmap table, not of the font.
        const std::size_t at = *cmap + read_u32(font, record + 4);
        if (!in_font(at, 14) || read_u16(font, at) != 4) continue;
        if (platform == 3 && encoding == 1) {
            map = at;
            break;
        }
        if (platform == 0 && !map) map = at;
    }
    if (!map) return false;
    // The header stores twice the segment count. Four parallel arrays follow, with a 2-byte pad
    // after the first. With 3 segments they start at 14, 22, 28 and 34 from the map, and the 26
    // bytes checked below end at 40.
    const std::size_t segments = read_u16(font, *map + 6) / 2;
    const std::size_t ends = *map + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t range_offsets = deltas + 2 * segments;
    if (!in_font(ends, 8 * segments + 2)) return false;
    for (std::size_t i = 0; i < segments; ++i) {
        // Segments are sorted by end code, so the first one ending at or after the character is
        // the only one that can contain it. If it starts later, the character lies in a gap.
        if (read_u16(font, ends + 2 * i) < c) continue;
        const std::uint16_t start = read_u16(font, starts + 2 * i);
        if (start > c) return false;
        const std::uint16_t delta = read_u16(font, deltas + 2 * i);
        const std::uint16_t range_offset = read_u16(font, range_offsets + 2 * i);
        // The delta is added modulo 65536: character 65 with delta 65507 gives glyph 36. Glyph 0
        // means "missing".
        if (range_offset == 0) return static_cast<std::uint16_t>(c + delta) != 0;
        // A non-zero range offset counts from its own position in the array, so that address is
        // the base; the character's place in the segment then picks a 2-byte entry.
        const std::size_t at = range_offsets + 2 * i + range_offset + 2 * (c - start);
        if (!in_font(at, 2)) return false;
        const std::uint16_t glyph = read_u16(font, at);
        return glyph != 0 && static_cast<std::uint16_t>(glyph + delta) != 0;
    }
    return false;
}

float line_height_per_em(Face face) {
    const auto metrics = vertical_metrics(bytes(face));
    // Falls back to one em when the metrics are unreadable or would give a height of zero or less.
    if (!metrics || metrics->ascent <= metrics->descent) return 1.0f;
    return static_cast<float>(metrics->ascent - metrics->descent) / static_cast<float>(metrics->units_per_em);
}

const std::vector<std::filesystem::path>& figure_font_files() {
    // Initialised once even when several threads call at the same time. A failure is kept too: an
    // empty list stays empty until the process ends.
    static const std::vector<std::filesystem::path> files = [] {
        std::vector<std::filesystem::path> written;
        const std::optional<std::filesystem::path> folder = private_folder();
        if (!folder) return written;
        for (const Face face : {Face::Sans, Face::Bold, Face::Mono}) {
            const std::filesystem::path path = *folder / file_name(face);
            // One failed face empties the whole result, though faces already written stay on disk.
            if (!write_face(path, bytes(face))) return std::vector<std::filesystem::path>{};
            written.push_back(path);
        }
        return written;
    }();
    return files;
}

} // namespace fonts
