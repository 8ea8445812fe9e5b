// The seam where the labelled-quantity reader (formula capabilities) plugs
// into question reading. It is not in place yet: until it is, it gives no
// readings, and only the capability reader reads procedures.
#include "ask.hpp"

namespace ask {

LabelledReadings pending_labelled_readings(const pack::Package&, const ReaderIndex&, std::span<const QuestionToken>,
                                           std::span<const ScoredDoc>) {
    return {};
}

} // namespace ask
