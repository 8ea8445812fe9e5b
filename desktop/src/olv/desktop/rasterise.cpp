// The rasteriser: figure SVG text made safe to draw (geometry numbers
// limited, far-reaching paths clipped, the dark theme's greys) and drawn by
// librsvg on cairo, with fonts from a private fontconfig configuration and
// pango font maps that drawings on several threads never share.
#include "olv/desktop/rasterise.hpp"

#include "olv/desktop/fonts.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace rasterise {

namespace {

constexpr double number_clamp = 100000.0;
constexpr double path_clip_threshold = 3000.0;
// The 520 x 340 figure area with 4000 units on every side, bounds included.
constexpr double clip_x_min = -4000.0, CLIP_X_MAX = 4520.0;
constexpr double clip_y_min = -4000.0, CLIP_Y_MAX = 4340.0;
constexpr std::uint32_t max_image_side = 4096;

struct Recolour {
    std::string_view from;
    std::string_view to;
};

// The figure style sheet's three greys, lightened for a dark background;
// series colours stay as they are.
constexpr Recolour dark_greys[] = {
    {"#85828f", "#b4b1bf"},
    {"#7f7c8a", "#b9b6c4"},
    {"#8a8794", "#a19eac"},
};

constexpr std::string_view geometry_attributes[] = {"x",  "y",  "r",  "d",  "cx",    "cy",     "x1",    "y1",
                                                    "x2", "y2", "rx", "ry", "width", "height", "points"};

// Reads a whole token as a double: an optional sign, then decimal digits
// with an optional point and exponent, or inf/infinity/nan. Values beyond
// the double range read as infinities, values below it as zero.
std::optional<double> read_double(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::string_view body = text;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '+' || body.front() == '-') return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (end != body.data() + body.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; strtod tells overflow from
        // underflow. The token holds only characters from_chars accepted.
        const std::string copy(body);
        value = std::strtod(copy.c_str(), nullptr);
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool is_geometry_attribute(std::string_view name) {
    return std::find(std::begin(geometry_attributes), std::end(geometry_attributes), name) !=
        std::end(geometry_attributes);
}

struct Subpath {
    char command = 0;
    std::vector<double> numbers;
};

// Splits a path's data into subpaths of numbers; none unless the path holds
// only absolute moves and lines with even counts of finite numbers.
std::optional<std::vector<Subpath>> plain_path(std::string_view value) {
    std::vector<Subpath> subpaths;
    std::string number;
    bool plain = true;
    auto end_number = [&] {
        if (number.empty()) return;
        const std::optional<double> read = read_double(number);
        const double x = read.value_or(std::numeric_limits<double>::quiet_NaN());
        // A non-finite coordinate cannot be clipped: such a path is only
        // clamped, which turns it into 0.
        if (!std::isfinite(x) || subpaths.empty()) plain = false;
        else subpaths.back().numbers.push_back(x);
        number.clear();
    };
    for (const char c : value) {
        if (c == ' ' || c == ',') {
            end_number();
        } else if (c == '-') {
            if (!number.empty() && number.back() != 'e' && number.back() != 'E') end_number();
            number += c;
        } else if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E') {
            end_number();
            if (c != 'M' && c != 'L') plain = false;
            subpaths.push_back(Subpath{c, {}});
        } else {
            number += c;
        }
    }
    end_number();
    if (!plain) return std::nullopt;
    for (const Subpath& s : subpaths)
        if (s.numbers.size() % 2 != 0) return std::nullopt;
    return subpaths;
}

bool in_clip_window(double x, double y) {
    return x >= clip_x_min && x <= CLIP_X_MAX && y >= clip_y_min && y <= CLIP_Y_MAX;
}

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

// Narrows [t0, t1] to the part of p + t d within [low, high] along one axis;
// false when nothing of the line lies there.
bool clip_axis(double p, double d, double low, double high, double& t0, double& t1) {
    if (d == 0.0) return p >= low && p <= high;
    double ta = (low - p) / d;
    double tb = (high - p) / d;
    if (d < 0.0) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    return true;
}

void write_point(std::string& out, char command, Point p) {
    out += command;
    out += trim_number(p.x);
    out += ',';
    out += trim_number(p.y);
    out += ' ';
}

// Rewrites a plain path so that every line keeps only its part inside the
// clip window; points outside it are reached by moves that are left out.
std::string clip_path(const std::vector<Subpath>& subpaths) {
    std::string out;
    std::optional<Point> previous;
    Point last_written;
    bool pen_down = false;
    for (const Subpath& subpath : subpaths) {
        for (std::size_t i = 0; i + 1 < subpath.numbers.size(); i += 2) {
            const Point q{subpath.numbers[i], subpath.numbers[i + 1]};
            const bool line = previous && (subpath.command == 'L' || i > 0);
            if (!line) {
                if (in_clip_window(q.x, q.y)) {
                    write_point(out, 'M', q);
                    last_written = q;
                    pen_down = true;
                } else {
                    pen_down = false;
                }
            } else {
                const Point p = *previous;
                const double dx = q.x - p.x, dy = q.y - p.y;
                double t0 = 0.0, t1 = 1.0;
                if (clip_axis(p.x, dx, clip_x_min, CLIP_X_MAX, t0, t1) &&
                    clip_axis(p.y, dy, clip_y_min, CLIP_Y_MAX, t0, t1) && t0 <= t1) {
                    const Point start{p.x + t0 * dx, p.y + t0 * dy};
                    const Point end{p.x + t1 * dx, p.y + t1 * dy};
                    if (!pen_down || !(last_written == start)) write_point(out, 'M', start);
                    write_point(out, 'L', end);
                    last_written = end;
                    pen_down = true;
                }
            }
            previous = q;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t' || out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out.empty() ? std::string("M0,0") : out;
}

std::string process_path(std::string_view value) {
    const auto subpaths = plain_path(value);
    if (!subpaths) return clamp_numbers(value);
    for (const Subpath& s : *subpaths)
        for (const double x : s.numbers)
            if (std::fabs(x) > path_clip_threshold) return clip_path(*subpaths);
    return std::string(value);
}

// Copies the SVG text, limiting the numbers of geometry attributes written
// as ` name="value"`.
std::string limit_geometry(std::string_view svg) {
    std::string out;
    out.reserve(svg.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t eq = svg.find("=\"", at);
        if (eq == std::string_view::npos) break;
        std::size_t name_start = eq;
        while (name_start > 0 && is_name_char(svg[name_start - 1])) --name_start;
        const std::size_t value_start = eq + 2;
        const std::size_t close = svg.find('"', value_start);
        if (close == std::string_view::npos) break;
        const std::string_view name = svg.substr(name_start, eq - name_start);
        const std::string_view value = svg.substr(value_start, close - value_start);
        out.append(svg.substr(at, eq - at));
        out += "=\"";
        if (!name.empty() && name_start > 0 && svg[name_start - 1] == ' ' && is_geometry_attribute(name))
            out += name == "d" ? process_path(value) : clamp_numbers(value);
        else out.append(value);
        out += '"';
        at = close + 1;
    }
    out.append(svg.substr(at));
    return out;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::string::npos) break;
        out.append(text, at, found - at);
        out.append(to);
        at = found + from.size();
    }
    out.append(text, at);
    return out;
}

// The figures' fonts: a private fontconfig configuration that knows only the
// program's own DejaVu Sans faces (written from the stored faces into a
// private folder, as fontconfig reads fonts only from files) and maps the
// generic families (and any unknown one) to them. It becomes the process's
// current configuration once, before the first drawing; no file of the
// user's own configuration and no font installed on the system is read, and
// fontconfig never rescans it, so no drawing thread ever rebuilds it.
constexpr const char* font_aliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>system-ui</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <alias binding="same"><family>mono</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

// librsvg and what it draws with (cairo, pango, fontconfig and their own
// dependencies, some thirty shared libraries) are loaded with the first
// figure, not with the program: loading and relocating them at start-up took
// 20-30 ms before the window's first frame, which draws no figure. The
// functions the rasteriser calls are looked up once, in its set-up, into
// pointers named as the libraries name them, so the drawing code reads as
// it would with the libraries linked.
#define OLV_FIGURE_FUNCTIONS(X)                                                                                        \
    X(FcConfigCreate)                                                                                                  \
    X(FcConfigParseAndLoadFromMemory)                                                                                  \
    X(FcConfigSetRescanInterval)                                                                                       \
    X(FcConfigBuildFonts)                                                                                              \
    X(FcConfigAppFontAddFile)                                                                                          \
    X(FcConfigSetCurrent)                                                                                              \
    X(FcConfigDestroy)                                                                                                 \
    X(pango_cairo_font_map_new)                                                                                        \
    X(pango_cairo_font_map_set_default)                                                                                \
    X(pango_cairo_font_map_get_type)                                                                                   \
    X(g_type_check_instance_cast)                                                                                      \
    X(g_object_unref)                                                                                                  \
    X(g_error_free)                                                                                                    \
    X(rsvg_handle_new_from_data)                                                                                       \
    X(rsvg_handle_set_dpi)                                                                                             \
    X(rsvg_handle_get_intrinsic_size_in_pixels)                                                                        \
    X(rsvg_handle_get_intrinsic_dimensions)                                                                            \
    X(rsvg_handle_render_document)                                                                                     \
    X(cairo_format_stride_for_width)                                                                                   \
    X(cairo_image_surface_create_for_data)                                                                             \
    X(cairo_surface_status)                                                                                            \
    X(cairo_create)                                                                                                    \
    X(cairo_destroy)                                                                                                   \
    X(cairo_scale)                                                                                                     \
    X(cairo_surface_flush)                                                                                             \
    X(cairo_surface_finish)                                                                                            \
    X(cairo_surface_destroy)

#define OLV_DECLARE_FIGURE_FUNCTION(name) decltype(&::name) name = nullptr;
OLV_FIGURE_FUNCTIONS(OLV_DECLARE_FIGURE_FUNCTION)
#undef OLV_DECLARE_FIGURE_FUNCTION

// Whether every function was found (set once, before any drawing).
bool figure_libraries_loaded = false;

void load_figure_libraries() {
    // librsvg's own dependencies bring the others; the handle is kept open.
    void* library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    bool found = true;
#define OLV_FIND_FIGURE_FUNCTION(name)                                                                                 \
    name = reinterpret_cast<decltype(name)>(dlsym(library, #name));                                                    \
    found = found && name;
    OLV_FIGURE_FUNCTIONS(OLV_FIND_FIGURE_FUNCTION)
#undef OLV_FIND_FIGURE_FUNCTION
    figure_libraries_loaded = found;
}

void install_figure_fonts() {
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(font_aliases), FcFalse);
    FcConfigSetRescanInterval(config, 0);
    FcConfigBuildFonts(config);
    for (const std::filesystem::path& file : fonts::figure_font_files())
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    // The current configuration holds its own reference from here on.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

std::once_flag figure_fonts_once;

// Pango font maps are not safe to use from two threads at once; everything
// else librsvg draws with (cairo's image surfaces, fontconfig, harfbuzz, a
// handle per drawing) is. So every drawing borrows a map no other drawing
// holds, and drawings run side by side. Pango would otherwise build a map per
// thread on its first text (several milliseconds of font loading) and drop it
// when the thread ends, and threads that draw come and go (the self-test's,
// a test's own), so the maps are kept here instead: never released, at most
// as many as drawings that ever ran at once, each loading its fonts once. The list is never
// destroyed, like the maps, so a drawing that ends while the process exits
// still finds it.
struct FontMaps {
    std::mutex mutex;
    std::vector<PangoFontMap*> free; // guarded by mutex
};
FontMaps& font_maps() {
    static FontMaps* const maps = new FontMaps;
    return *maps;
}

// The calling thread's default font map for the time of one drawing.
class BorrowedFontMap {
public:
    BorrowedFontMap() {
        {
            FontMaps& maps = font_maps();
            std::lock_guard lock(maps.mutex);
            if (!maps.free.empty()) {
                map_ = maps.free.back();
                maps.free.pop_back();
            }
        }
        if (!map_) map_ = pango_cairo_font_map_new();
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map_));
    }
    ~BorrowedFontMap() {
        // The thread lets go of its reference before another drawing may
        // take the map; the list keeps its own.
        pango_cairo_font_map_set_default(nullptr);
        FontMaps& maps = font_maps();
        std::lock_guard lock(maps.mutex);
        maps.free.push_back(map_);
    }
    BorrowedFontMap(const BorrowedFontMap&) = delete;
    BorrowedFontMap& operator=(const BorrowedFontMap&) = delete;

private:
    PangoFontMap* map_ = nullptr;
};

// The image side for a document side at a scale: rounded up, saturating,
// at most 4096 and at least 1.
std::uint32_t image_side(double document_side, float scale) {
    const double x = std::ceil(document_side * static_cast<double>(scale));
    std::uint32_t side = 0;
    if (x >= static_cast<double>(max_image_side)) side = max_image_side;
    else if (x > 0.0) side = static_cast<std::uint32_t>(x); // NaN fails both tests
    return side == 0 ? 1 : side;
}

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

} // namespace

std::string trim_number(double value) {
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    if (text.empty() || text == "-") return "0";
    return text;
}

void write_number(std::string& out, std::string& token) {
    if (token.empty()) return;
    const auto value = read_double(token);
    if (!value || std::fabs(*value) <= number_clamp) out += token;
    else if (!std::isfinite(*value)) out += '0';
    else out += trim_number(std::clamp(*value, -number_clamp, number_clamp));
    token.clear();
}

std::string clamp_numbers(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    std::string token;
    for (const char c : value) {
        const bool after_exponent = !token.empty() && (token.back() == 'e' || token.back() == 'E');
        if ((c >= '0' && c <= '9') || c == '.' || ((c == '+' || c == '-') && (token.empty() || after_exponent)) ||
            ((c == 'e' || c == 'E') && !token.empty())) {
            token += c;
        } else {
            write_number(out, token);
            out += c;
        }
    }
    write_number(out, token);
    return out;
}

std::string prepare_svg(std::string_view svg, bool dark) {
    std::string text = limit_geometry(svg);
    if (dark)
        for (const Recolour& r : dark_greys) text = replace_all(std::move(text), r.from, r.to);
    return text;
}

bool rasteriser_available() { return true; }

namespace {

// A premultiplied channel c at alpha a (0 < a < 255) as a straight one, at
// [256 * a + c].
const std::array<std::uint8_t, 256 * 256>& straight_channels() {
    static const std::array<std::uint8_t, 256 * 256> table = [] {
        std::array<std::uint8_t, 256 * 256> t{};
        for (int a = 1; a < 255; ++a) {
            const float factor = static_cast<float>(a) / 255.0f;
            for (int c = 0; c < 256; ++c) {
                const float v = static_cast<float>(c) / factor + 0.5f;
                t[256 * static_cast<std::size_t>(a) + static_cast<std::size_t>(c)] =
                    static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
            }
        }
        return t;
    }();
    return table;
}

// Draws the prepared document at `scale` into `image`, cleared to
// transparent first; false when it cannot be read or drawn.
bool draw_document(const std::string& text, float scale, RgbaImage& image) {
    if (!figure_libraries_loaded) return false;
    const BorrowedFontMap font_map;
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (error) g_error_free(error);
    if (!handle) return false;
    rsvg_handle_set_dpi(handle.get(), 96.0);

    double doc_width = 0.0, doc_height = 0.0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &doc_width, &doc_height)) {
        // Sizes in percent mean the viewBox's size; without one, 100 x 100.
        gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
        RsvgLength width{}, height{};
        RsvgRectangle viewbox{};
        rsvg_handle_get_intrinsic_dimensions(handle.get(), &has_width, &width, &has_height, &height, &has_viewbox,
                                             &viewbox);
        doc_width = has_viewbox ? viewbox.width : 100.0;
        doc_height = has_viewbox ? viewbox.height : 100.0;
    }

    image.width = image_side(doc_width, scale);
    image.height = image_side(doc_height, scale);
    // Cairo draws straight into the image's own pixels, cleared to
    // transparent: ARGB32 rows of exactly 4 bytes a pixel.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(image.width));
    if (stride != static_cast<int>(image.width) * 4) return false;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, static_cast<int>(image.width),
                                            static_cast<int>(image.height), stride));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    {
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
        cairo_scale(cr.get(), scale, scale);
        const RsvgRectangle viewport{0.0, 0.0, doc_width, doc_height};
        const bool drawn = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
        if (error) g_error_free(error);
        if (!drawn) return false;
    }
    cairo_surface_flush(surface.get());
    // The surface is finished with here: the pixels are the image's alone.
    cairo_surface_finish(surface.get());
    return true;
}

// The libraries, the fonts, then one drawing with text, so that the libraries' own one-time
// set-up (the XML parser's, pango's and cairo's) is done by one thread before
// drawings run side by side; its font map is the first one kept.
void set_up_rasteriser() {
    load_figure_libraries();
    if (!figure_libraries_loaded) return;
    install_figure_fonts();
    RgbaImage image;
    draw_document("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                  "<text x=\"0\" y=\"8\" font-family=\"sans-serif\" font-size=\"8\">a</text></svg>",
                  1.0f, image);
}

} // namespace

void init_rasteriser() { std::call_once(figure_fonts_once, set_up_rasteriser); }

std::optional<RgbaImage> render_svg(std::string_view svg, bool dark, float scale) {
    if (svg.empty()) return std::nullopt;
    const std::string text = prepare_svg(svg, dark);

    init_rasteriser();
    RgbaImage image;
    if (!draw_document(text, scale, image)) return std::nullopt;

    // Cairo keeps each pixel as one native-endian 32-bit word of premultiplied
    // alpha, red, green and blue; rewritten in place as straight RGBA bytes.
    // The partly transparent channels are looked up in a table of the
    // division, made once with the same float arithmetic.
    const std::array<std::uint8_t, 256 * 256>& straight = straight_channels();
    std::uint8_t* out = image.pixels.data();
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    for (std::size_t i = 0; i < count; ++i, out += 4) {
        std::uint32_t word;
        std::memcpy(&word, out, 4);
        const auto a = static_cast<std::uint8_t>(word >> 24);
        const auto r = static_cast<std::uint8_t>(word >> 16);
        const auto g = static_cast<std::uint8_t>(word >> 8);
        const auto b = static_cast<std::uint8_t>(word);
        if (a == 255) {
            out[0] = r, out[1] = g, out[2] = b, out[3] = a;
        } else if (a == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
        } else {
            const std::uint8_t* row = straight.data() + 256 * a;
            out[0] = row[r], out[1] = row[g], out[2] = row[b], out[3] = a;
        }
    }
    return image;
}

} // namespace rasterise
