// The desktop's preparation of SVG text for the rasteriser on any text: the
// geometry attributes' numbers limited, long straight paths clipped, the
// dark theme's greys recoloured.
#include "olv/desktop/compute.hpp"
#include "fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    (void)rasterise::prepare_svg(text, false);
    (void)rasterise::prepare_svg(text, true);
    (void)rasterise::clamp_numbers(text);
    return 0;
}
