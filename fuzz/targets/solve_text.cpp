// engine::solve_text on raw request text.
#include "olv/engine/engine.hpp"
#include "olv/model/lib.hpp"
#include "model_checks.hpp"

// Passes the input bytes unfiltered to the solver as a request, then checks the answer text it
// returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::check_answer_text(engine::solve_text(lib::model(), fuzz::text_of(data, size)));
    return 0;
}
