// The About window's body.
#include "data.hpp"
#include "guards.hpp"
#include "panels.hpp"
#include "product.hpp"
#include "style.hpp"


namespace app {

std::string group_thousands(std::uint64_t value) {
    std::string digits = std::to_string(value);
    std::string grouped;
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i - lead) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

void about_text(ImU32 weak_text, ImU32 accent) {
    TextWrap wrap(0.0f);
    {
        // The font and colour guards end with this block, so the version line below is drawn in
        // the surrounding style.
        FontScope font(Family::Bold, 24.0f);
        StyleColor colour(ImGuiCol_Text, accent);
        ImGui::TextWrapped("%s", program::product_title().c_str());
    }
    // The temporary string gives the format a null-terminated text and lives until the call has
    // returned.
    ImGui::TextWrapped("Version %s", std::string(program::VERSION).c_str());
    (void)weak_text;
}

} // namespace app
