// The About window's body.
#include "olv/desktop/data.hpp"
#include "olv/desktop/app/guards.hpp"
#include "olv/desktop/app/layout.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/product.hpp"
#include "olv/desktop/app/style.hpp"

#include <string>

namespace app {

namespace {

// The maker's addresses are placeholders in a reserved domain until the
// maker names its own.
constexpr std::string_view web_address = "https://olvane.example";
constexpr std::string_view support_address = "support@olvane.example";
constexpr std::string_view contact_address = "hello@olvane.example";
constexpr std::string_view notice =
    "Olvane is provided as is, without warranty of any kind; check every result before you rely on it. "
    "Fonts: DejaVu (Bitstream Vera licence).";

} // namespace

std::string group_thousands(std::uint64_t value) {
    std::string digits = std::to_string(value);
    std::string grouped;
    // A comma before every digit but the first that starts a group of three
    // counted from the right.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the digits left are 6 at index 1 and 3 at index 4, which gives 1,234,567.
        // The test for index 0 keeps 123456 from starting with a comma.
        if (i != 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// Adds up the topics' lists, so a capability listed under two topics counts twice. One model with
// topics of 700 and 550 reads "1,250 capabilities in 2 topics"; an empty catalogue takes the last
// form, with zeros.
std::string about_size_line(const std::vector<data::IndexModel>& catalogue) {
    std::uint64_t capabilities = 0;
    for (const data::IndexModel& model : catalogue)
        for (const data::IndexTopic& topic : model.topics) capabilities += topic.caps.size();
    if (catalogue.size() == 1) {
        const data::IndexModel& model = catalogue.front();
        return group_thousands(capabilities) + " capabilities in " + std::to_string(model.topics.size()) +
            " topics (model version " + model.version + "). The app with every Olvane model is at " +
            std::string(web_address) + ".";
    }
    return std::to_string(catalogue.size()) + " models, " + group_thousands(capabilities) + " capabilities.";
}

void about_text(ImU32 weak_text, ImU32 accent) {
    FontScope body(TextStyle::Body);
    {
        // The block ends the title's font and accent colour here; the body style opened above then
        // applies again.
        FontScope font(Family::Bold, 24.0f);
        StyleColor colour(ImGuiCol_Text, accent);
        wrapped(program::product_title());
    }
    wrapped("Version " + std::string(program::product_version));
    wrapped(about_size_line(data::catalogue()));
    // The item spacing comes on top, unlike in `vspace`: at scale 1 with 7 pixels of spacing this
    // adds 13.
    ImGui::Dummy(ImVec2(0.0f, pt(6.0f)));
    wrapped("Everything is computed on this computer. The app makes no network connection.");
    ImGui::Dummy(ImVec2(0.0f, pt(6.0f)));
    FontScope small(TextStyle::Small);
    // A hex escape takes in every hex digit after it, so the "E" of "Enter" or "Esc" must not
    // follow one directly; the space between them ends the escape.
    wrapped("Keyboard: Ctrl+K search \xC2\xB7 Enter compute \xC2\xB7 \xE2\x86\x91 \xE2\x86\x93 choose a search result "
            "\xC2\xB7 Esc clear the search");
    ImGui::Dummy(ImVec2(0.0f, pt(6.0f)));
    wrapped(std::string(web_address) + " \xC2\xB7 " + std::string(support_address) + " \xC2\xB7 " +
            std::string(contact_address));
    // Opened last, so that only the notice is drawn in the weak colour; it keeps the small size.
    StyleColor colour(ImGuiCol_Text, weak_text);
    wrapped(notice);
}

} // namespace app
