// The order in which readings are chosen among.
#include "olv/ask/ask/reader.hpp"

#include <algorithm>
#include <cmath>

namespace ask {

void order_readings(std::vector<Reading>& readings) {
    // A score that is not a number would make the order inconsistent and the
    // sort undefined; such readings go last, in the order they came.
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        const bool a_nan = std::isnan(a.score);
        const bool b_nan = std::isnan(b.score);
        if (a_nan || b_nan) return !a_nan && b_nan;
        if (a.score != b.score) return a.score > b.score;
        return a.capability < b.capability;
    });
}

} // namespace ask
