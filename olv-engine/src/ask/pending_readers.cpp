// The seams where the general readers plug into question reading. The
// capability reader (procedures) and the labelled-quantity reader (formula
// capabilities) are not in place yet: until they are, these give no
// readings, so a question that no documented form matches ends as
// OUT_OF_SCOPE with the closest capabilities as alternatives.
#include "ask.hpp"

namespace ask {

std::optional<Reading> pending_capability_reading(const pack::Package&, const ReaderIndex&, const pack::Procedure&,
                                                  std::span<const QuestionToken>) {
    return std::nullopt;
}

LabelledReadings pending_labelled_readings(const pack::Package&, const ReaderIndex&, std::span<const QuestionToken>,
                                           std::span<const ScoredDoc>) {
    return {};
}

} // namespace ask
