// A computed value that maps names to numbers (an amount for each component,
// say) drawn as one bar per name.
#include "olv/figures/figures.hpp"

#include "olv/runtime/num.hpp"

#include <cmath>

namespace figures {

std::optional<FigureParts> keyed_bars(const FigureContext& context, std::size_t least) {
    for (const AnswerValue& v : context.values) {
        if (!v.value.is_object()) continue;
        // An object with "re" and "im" is a complex number, drawn elsewhere.
        if (v.value.contains("re") && v.value.contains("im")) continue;
        const auto& members = v.value.members();
        if (members.size() > 30 || members.size() < least) continue;
        std::vector<std::pair<std::string, double>> entries;
        for (const json::Member& m : members) {
            if (!m.value.is_number()) continue;
            double x = m.value.as_double();
            if (std::isfinite(x)) entries.emplace_back(m.key, x);
        }
        if (entries.size() < least || entries.empty()) continue;

        std::vector<std::string> categories;
        Series series{v.symbol, {}};
        std::string listed;
        for (const auto& [key, x] : entries) {
            categories.push_back(truncate_label(key, 10));
            series.values.emplace_back(x);
            if (!listed.empty()) listed += ", ";
            listed += key + " " + num::format_significant(x, 4);
        }
        std::string y_title = tracked_label(context.values, TrackedValue{v.symbol, std::nullopt});
        std::string body = bar_chart(categories, {series}, {}, "", y_title, context.heading);
        if (body.empty()) continue;
        std::string quantity = strip_paren_suffix(y_title);
        return FigureParts{result_phrase(quantity), std::move(body),
                           capitalize(quantity) + " for your inputs: " + listed + "."};
    }
    return std::nullopt;
}

} // namespace figures
