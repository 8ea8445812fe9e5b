// The unit reader: a unit it accepts has a factor that is a normal double
// and an offset only on its own.
#include "fuzz.hpp"
#include "olv/engine/units.hpp"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto unit = units::parse_unit(fuzz::text_of(data, size));
    if (!unit) {
        fuzz::check(!unit.error().empty(), "a refused unit has a message");
        return 0;
    }
    fuzz::check(std::isnormal(unit->factor), "an accepted unit has a normal factor");
    fuzz::check(std::isfinite(unit->offset), "an accepted unit has a finite offset");
    return 0;
}
