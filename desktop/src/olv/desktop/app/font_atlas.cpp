/*
 * Writes a built font atlas as one run of bytes and fills an atlas from such bytes without
 * rasterising. The layout is a marker, the header, one glyph table per font and the pixels last;
 * the writing and reading code must name the same fields in the same order, since nothing in the
 * bytes labels them. The readers share read_header, and pixels_after_fonts walks over the glyph
 * tables to reach the pixels. Loading makes two passes: the first walks all the bytes and compares
 * them with the atlas, the second fills the atlas.
 */
#include "olv/desktop/app/font_atlas.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace app {

namespace {

// Compared before anything else is read; a change to the layout below needs a new marker, or older
// bytes would be read with the wrong fields.
constexpr std::string_view atlas_magic = "OLVATLS1";

// Appends each value's raw bytes with no padding between them, so a record takes the sum of its
// fields' sizes, not the size of the struct it came from.
class Writer {
public:
    template <typename T>
    void put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
    }
    void put_bytes(std::span<const std::uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

    std::vector<std::uint8_t> bytes;
};

// Reads in order; once a read runs past the end, every later read fails too.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename T>
    bool get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // The position never passes the end, so the subtraction cannot wrap. On failure the value
        // keeps what it held before.
        if (!ok_ || bytes_.size() - at_ < sizeof(T)) return ok_ = false;
        // Copied bytewise because packed values may start at an address their type is not aligned
        // for.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    // A count of records of `record_size` bytes each that the rest can hold.
    bool get_count(std::uint32_t& count, std::size_t record_size) {
        // Dividing the rest by the record size avoids a product that could overflow: with 100
        // bytes left and records of 40, a count of 2 passes and 3 fails. A refused count stays in
        // the variable, so callers look at ok() before they size anything by it.
        return get(count) && (ok_ = static_cast<std::size_t>(count) <= (bytes_.size() - at_) / record_size);
    }
    // The part is a view into the caller's bytes, not a copy. It is empty on failure, but also for
    // a size of 0, so ok() is what tells the two apart.
    std::span<const std::uint8_t> take(std::size_t size) {
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return {};
        }
        const std::span<const std::uint8_t> part = bytes_.subspan(at_, size);
        at_ += size;
        return part;
    }
    bool ok() const { return ok_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Sizes of the packed records, used to bound counts: 28 bytes for a rectangle with its font index,
// 9 for a configuration, 40 for a glyph. They must follow any change to the fields written in
// save_atlas.
constexpr std::size_t rect_bytes = 4 * 2 + 4 + 4 * 3 + 4;
constexpr std::size_t config_bytes = 4 + 4 + 1;
constexpr std::size_t glyph_bytes = 4 + 9 * 4;

// Puts the glyph's bit-fields, which no reference can bind to, into one number: a visible,
// uncoloured "A" (65) gives 65 * 4 + 2 = 262, which load_atlas splits again.
std::uint32_t packed_flags(const ImFontGlyph& glyph) {
    return glyph.Colored | (glyph.Visible << 1) | (glyph.Codepoint << 2);
}

// Everything before the fonts' glyph tables, in the order written.
struct Header {
    float scale = 0.0f;
    std::vector<std::vector<ImWchar>> ranges;
    std::int32_t width = 0, height = 0;
    ImVec2 uv_scale, uv_white;
    std::vector<ImVec4> lines;
    std::int32_t pack_cursors = -1, pack_lines = -1;
    struct Rect {
        ImFontAtlasCustomRect rect;
        // Index into the atlas's fonts, as a pointer would mean nothing in another run; -1 stands
        // for no font.
        std::int32_t font = -1;
    };
    std::vector<Rect> rects;
    // Kept only to compare with the configurations of the atlas being loaded.
    struct Config {
        float size_pixels = 0.0f;
        std::int32_t data_size = 0;
        std::uint8_t merge = 0;
    };
    std::vector<Config> configs;
};

// Leaves the reader at the font count, where the glyph tables start. Single reads go unchecked
// because a failure sticks and the last line sees it.
bool read_header(Reader& in, Header& header) {
    const std::span<const std::uint8_t> magic = in.take(atlas_magic.size());
    if (!in.ok() || std::memcmp(magic.data(), atlas_magic.data(), atlas_magic.size()) != 0) return false;
    std::uint32_t count = 0;
    in.get(header.scale);
    // Each list takes at least the 4 bytes of its own count, which bounds how many there can be.
    in.get_count(count, 4);
    header.ranges.resize(in.ok() ? count : 0);
    for (std::vector<ImWchar>& list : header.ranges) {
        in.get_count(count, sizeof(ImWchar));
        list.resize(in.ok() ? count : 0);
        for (ImWchar& c : list) in.get(c);
        // The toolkit walks a range list until it meets a 0, so a list without one at its end
        // would be read past its end.
        if (list.empty() || list.back() != 0) return false;
    }
    in.get(header.width), in.get(header.height);
    in.get(header.uv_scale), in.get(header.uv_white);
    in.get_count(count, sizeof(ImVec4));
    header.lines.resize(in.ok() ? count : 0);
    for (ImVec4& line : header.lines) in.get(line);
    in.get(header.pack_cursors), in.get(header.pack_lines);
    in.get_count(count, rect_bytes);
    header.rects.resize(in.ok() ? count : 0);
    for (Header::Rect& saved : header.rects) {
        ImFontAtlasCustomRect& rect = saved.rect;
        in.get(rect.Width), in.get(rect.Height), in.get(rect.X), in.get(rect.Y);
        in.get(rect.GlyphID), in.get(rect.GlyphAdvanceX), in.get(rect.GlyphOffset.x), in.get(rect.GlyphOffset.y);
        in.get(saved.font);
    }
    in.get_count(count, config_bytes);
    header.configs.resize(in.ok() ? count : 0);
    for (Header::Config& config : header.configs)
        in.get(config.size_pixels), in.get(config.data_size), in.get(config.merge);
    return in.ok() && header.width > 0 && header.height > 0;
}

// Index in the atlas's configurations of each font's own (not merged) one;
// the configurations merged into a font follow its own. Empty when the
// configurations are not in that order.
std::vector<int> first_configs(const ImFontAtlas& atlas) {
    std::vector<int> firsts;
    for (int i = 0; i < atlas.ConfigData.Size; ++i) {
        const ImFontConfig& config = atlas.ConfigData[i];
        const ImFont* owner = config.MergeMode
            ? (firsts.empty() ? nullptr : atlas.Fonts[static_cast<int>(firsts.size()) - 1])
            : (static_cast<int>(firsts.size()) < atlas.Fonts.Size ? atlas.Fonts[static_cast<int>(firsts.size())]
                                                                  : nullptr);
        if (!owner || config.DstFont != owner) return {};
        if (!config.MergeMode) firsts.push_back(i);
    }
    if (static_cast<int>(firsts.size()) != atlas.Fonts.Size) return {};
    return firsts;
}

// Reads past the glyph tables; the pixels follow them.
std::span<const std::uint8_t> pixels_after_fonts(Reader& in, const Header& header) {
    std::uint32_t fonts = 0;
    in.get(fonts);
    for (std::uint32_t i = 0; i < fonts && in.ok(); ++i) {
        // A font's fixed part, 24 bytes: three floats, the surface, three 16-bit characters and
        // the configuration count.
        in.take(4 * 3 + 4 + 2 * 3 + 2);
        std::uint32_t glyphs = 0;
        in.get_count(glyphs, glyph_bytes);
        in.take(static_cast<std::size_t>(glyphs) * glyph_bytes);
        // A font without glyphs is refused; a glyph count that could not be read is 0 as well and
        // ends here.
        if (glyphs == 0) return {};
    }
    // One byte per pixel, so 512 by 256 takes 131072 bytes. read_header has let only positive
    // sizes through, so the casts cannot wrap.
    const std::span<const std::uint8_t> pixels =
        in.take(static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height));
    return in.ok() ? pixels : std::span<const std::uint8_t>{};
}

} // namespace

std::vector<std::uint8_t> save_atlas(ImFontAtlas& atlas, float scale, std::span<const std::vector<ImWchar>> ranges) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Has to come first: it builds the atlas if needed, and the fields written below are results
    // of that build.
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);

    Writer out;
    out.put_bytes({reinterpret_cast<const std::uint8_t*>(atlas_magic.data()), atlas_magic.size()});
    out.put(scale);
    out.put(static_cast<std::uint32_t>(ranges.size()));
    for (const std::vector<ImWchar>& list : ranges) {
        out.put(static_cast<std::uint32_t>(list.size()));
        for (const ImWchar c : list) out.put(c);
    }
    out.put(static_cast<std::int32_t>(width)), out.put(static_cast<std::int32_t>(height));
    out.put(atlas.TexUvScale), out.put(atlas.TexUvWhitePixel);
    // The table's length depends on how the toolkit was compiled, so it is stored for load_atlas
    // to compare.
    out.put(static_cast<std::uint32_t>(std::size(atlas.TexUvLines)));
    for (const ImVec4& line : atlas.TexUvLines) out.put(line);
    out.put(static_cast<std::int32_t>(atlas.PackIdMouseCursors)), out.put(static_cast<std::int32_t>(atlas.PackIdLines));
    out.put(static_cast<std::uint32_t>(atlas.CustomRects.Size));
    for (const ImFontAtlasCustomRect& rect : atlas.CustomRects) {
        out.put(rect.Width), out.put(rect.Height), out.put(rect.X), out.put(rect.Y);
        out.put(rect.GlyphID), out.put(rect.GlyphAdvanceX), out.put(rect.GlyphOffset.x), out.put(rect.GlyphOffset.y);
        out.put(static_cast<std::int32_t>(rect.Font ? atlas.Fonts.index_from_ptr(atlas.Fonts.find(rect.Font)) : -1));
    }
    out.put(static_cast<std::uint32_t>(atlas.ConfigData.Size));
    for (const ImFontConfig& config : atlas.ConfigData) {
        out.put(config.SizePixels);
        out.put(static_cast<std::int32_t>(config.FontDataSize));
        out.put(static_cast<std::uint8_t>(config.MergeMode));
    }
    out.put(static_cast<std::uint32_t>(atlas.Fonts.Size));
    for (const ImFont* font : atlas.Fonts) {
        out.put(font->FontSize), out.put(font->Ascent), out.put(font->Descent);
        out.put(static_cast<std::int32_t>(font->MetricsTotalSurface));
        out.put(font->FallbackChar), out.put(font->EllipsisChar), out.put(font->DotChar);
        out.put(static_cast<std::int16_t>(font->ConfigDataCount));
        out.put(static_cast<std::uint32_t>(font->Glyphs.Size));
        for (const ImFontGlyph& glyph : font->Glyphs) {
            out.put(packed_flags(glyph));
            for (const float value :
                 {glyph.AdvanceX, glyph.X0, glyph.Y0, glyph.X1, glyph.Y1, glyph.U0, glyph.V0, glyph.U1, glyph.V1})
                out.put(value);
        }
    }
    out.put_bytes({pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height)});
    // A member is not moved implicitly on return; without the move the whole buffer, pixels
    // included, would be copied.
    return std::move(out.bytes);
}

// Stops after the header, so a result does not show that the glyph tables and pixels are complete.
std::optional<SavedAtlasHeader> read_atlas_header(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    Header header;
    if (!read_header(in, header)) return std::nullopt;
    return SavedAtlasHeader{header.scale, std::move(header.ranges)};
}

// The result points into the given bytes, which must outlive it.
std::span<const std::uint8_t> saved_atlas_pixels(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    Header header;
    if (!read_header(in, header)) return {};
    return pixels_after_fonts(in, header);
}

bool load_atlas(ImFontAtlas& atlas, std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    Header header;
    if (!read_header(in, header)) return false;
    // Everything is checked before the atlas is touched: the fonts must have
    // been added as they were for the saved atlas.
    if (header.configs.size() != static_cast<std::size_t>(atlas.ConfigData.Size)) return false;
    for (int i = 0; i < atlas.ConfigData.Size; ++i) {
        const ImFontConfig& config = atlas.ConfigData[i];
        const Header::Config& saved = header.configs[static_cast<std::size_t>(i)];
        // Sizes were stored as raw floats, so an exact comparison holds for fonts added with the
        // same values.
        if (config.SizePixels != saved.size_pixels || config.FontDataSize != saved.data_size ||
            config.MergeMode != (saved.merge != 0))
            return false;
    }
    if (header.lines.size() != std::size(atlas.TexUvLines)) return false;
    for (const Header::Rect& saved : header.rects)
        if (saved.font >= atlas.Fonts.Size) return false;
    const std::vector<int> firsts = first_configs(atlas);
    if (firsts.empty()) return false;
    // Copying a reader copies its position, so the check can run to the end of the pixels while
    // the original stays at the font count for the second pass.
    Reader check = in;
    std::uint32_t font_count = 0;
    if (Reader peek = check; !peek.get(font_count) || font_count != firsts.size()) return false;
    if (pixels_after_fonts(check, header).empty()) return false;

    // From here on nothing can fail: the first pass has read through every byte the loop below
    // takes.
    atlas.ClearTexData();
    atlas.TexWidth = header.width;
    atlas.TexHeight = header.height;
    atlas.TexUvScale = header.uv_scale;
    atlas.TexUvWhitePixel = header.uv_white;
    std::copy(header.lines.begin(), header.lines.end(), std::begin(atlas.TexUvLines));
    atlas.CustomRects.clear();
    for (const Header::Rect& saved : header.rects) {
        ImFontAtlasCustomRect rect = saved.rect;
        rect.Font = saved.font >= 0 ? atlas.Fonts[saved.font] : nullptr;
        atlas.CustomRects.push_back(rect);
    }
    atlas.PackIdMouseCursors = header.pack_cursors;
    atlas.PackIdLines = header.pack_lines;

    in.get(font_count);
    for (int i = 0; i < atlas.Fonts.Size; ++i) {
        ImFont* font = atlas.Fonts[i];
        // Must precede the reads, as it resets the metrics and glyphs that they fill.
        font->ClearOutputData();
        std::int32_t surface = 0;
        std::int16_t config_count = 0;
        std::uint32_t glyphs = 0;
        in.get(font->FontSize), in.get(font->Ascent), in.get(font->Descent), in.get(surface);
        in.get(font->FallbackChar), in.get(font->EllipsisChar), in.get(font->DotChar);
        in.get(config_count), in.get(glyphs);
        // The font's own configuration comes first and the merged ones follow it, so a pointer and
        // a count cover them all. The pointer leads into the atlas's array and holds only while
        // that array is not reallocated.
        font->ConfigData = &atlas.ConfigData[firsts[static_cast<std::size_t>(i)]];
        font->ConfigDataCount = config_count;
        font->ContainerAtlas = &atlas;
        font->MetricsTotalSurface = surface;
        font->Glyphs.resize(static_cast<int>(glyphs));
        for (ImFontGlyph& glyph : font->Glyphs) {
            std::uint32_t flags = 0;
            in.get(flags);
            glyph.Colored = flags & 1u;
            glyph.Visible = (flags >> 1) & 1u;
            glyph.Codepoint = flags >> 2;
            for (float* value : {&glyph.AdvanceX, &glyph.X0, &glyph.Y0, &glyph.X1, &glyph.Y1, &glyph.U0, &glyph.V0,
                                 &glyph.U1, &glyph.V1})
                in.get(*value);
        }
        // The lookup from code point to glyph is not stored but derived, so this must wait until
        // the glyphs and the fallback character are in place.
        font->BuildLookupTable();
    }
    // Set last, so the atlas counts as built only once every font is filled.
    atlas.TexReady = true;
    return true;
}

} // namespace app
