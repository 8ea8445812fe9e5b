// The reader of hand-written expressions: any text is read or refused with
// a message.
#include "fuzz.hpp"
#include "olv/runtime/symparse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto expr = symparse::parse_expr(fuzz::text_of(data, size));
    if (!expr) fuzz::check(!expr.error().empty(), "a refused expression has a message");
    return 0;
}
