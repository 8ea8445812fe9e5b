/*
 * Builds the title from a catalogue lookup and the id from constants alone.
 */
#include "olv/desktop/product.hpp"

#include "olv/desktop/data.hpp"

namespace program {

std::string product_title() {
    const data::IndexModel* entry = data::catalogue_entry("chemical_engineering");
    // A null entry skips the read of display.
    return entry ? "Olvane " + entry->display : std::string("Olvane");
}

std::string program_id() { return std::string("olvane-") + "chemical-engineering"; }

} // namespace program
