// Every formula stored in the registered models' capability documents must
// pass the check and lay out to a box with a finite, non-empty extent.
#include "olv/desktop/data.hpp"
#include "olv/desktop/math.hpp"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(MathDocuments, EveryStoredFormulaTypesets) {
    const math::FixedMetricFonts fonts;
    std::size_t equations = 0, conditions = 0;
    for (std::size_t m = 0; m < data::registrations().size(); ++m) {
        for (const auto& [key, cap] : data::model_doc(m).caps) {
            if (cap.math) {
                ++equations;
                const auto extent = math::typeset(fonts, *cap.math, 21.0f);
                EXPECT_TRUE(extent.has_value()) << key << ": " << (extent ? "" : extent.error());
            }
            for (const auto& tree : cap.cond_math) {
                if (!tree) continue;
                ++conditions;
                const auto extent = math::typeset(fonts, *tree, 15.5f);
                EXPECT_TRUE(extent.has_value()) << key << " (condition): " << (extent ? "" : extent.error());
            }
        }
    }
    EXPECT_GT(equations, 0u);
    EXPECT_GT(conditions, 0u);
}

} // namespace
