// The figure planner on a request text, and each figure's SVG through the
// desktop's preparation for the rasteriser (limits on the geometry numbers,
// the dark theme's recolouring).
#include "olv/desktop/compute.hpp"
#include "olv/figures/figures.hpp"
#include "olv/model/lib.hpp"
#include "fuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto request = json::parse(fuzz::text_of(data, size));
    if (!request || !request->is_object()) return 0;
    const engine::Request read = engine::read_request(*request, 64);
    // A small work budget keeps one input quick; the planner shares it out.
    const auto planned =
        figures::figures(lib::model(), read.key, read.inputs, read.target, 200000, std::nullopt, std::nullopt);
    fuzz::check(planned.size() <= 4, "at most four figures");
    for (const figures::Figure& figure : planned) {
        fuzz::check(!figure.svg.empty(), "a figure has an SVG document");
        (void)rasterise::prepare_svg(figure.svg, true);
    }
    return 0;
}
