// The JSON reader: any text is read or refused, and what it reads writes
// back to a text that reads to the same value.
#include "fuzz.hpp"
#include "olv/engine/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = json::parse(fuzz::text_of(data, size));
    if (!value) return 0;
    const std::string written = json::write(*value);
    const auto again = json::parse(written);
    fuzz::check(again.has_value(), "written JSON reads again");
    fuzz::check(json::write(*again) == written, "written JSON reads to the same value");
    return 0;
}
