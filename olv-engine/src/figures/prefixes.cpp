// The text inputs whose growing prefixes a figure can show, and the prefix
// lengths and labels of that figure.
#include "figures.hpp"

#include "py/unicode.hpp"

#include <unicode/uchar.h>

namespace figures {

// Picks at most two inputs, in the order of context.inputs, and returns them decoded so that
// prefix lengths count code points, not bytes.
std::vector<std::pair<std::string, std::u32string>> text_prefix_inputs(const FigureContext& context) {
    std::vector<std::pair<std::string, std::u32string>> found;
    for (const auto& [name, value] : context.inputs) {
        if (found.size() >= 2) break;
        const InputInfo* info = nullptr;
        for (const InputInfo& i : context.infos)
            if (i.symbol == name) {
                info = &i;
                break;
            }
        if (!info || info->type != "text") continue;
        auto text = json_text(value);
        if (!text) continue;
        std::u32string chars = unicode::decode(*text);
        // Both limits are inclusive and count code points: 3 and 400 pass.
        if (chars.size() < 3 || chars.size() > 400) continue;
        bool letters = true;
        // One digit, tab or punctuation mark rejects the whole text; only letters and the plain
        // space pass.
        for (char32_t c : chars)
            if (!(c == U' ' || u_isalpha(static_cast<UChar32>(c)))) {
                letters = false;
                break;
            }
        if (letters) found.emplace_back(name, std::move(chars));
    }
    return found;
}

// Lengths rise and end at n. With k above 1 and n of 0 the list is empty, while k of 0 or 1 gives
// just n.
std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t k) {
    std::vector<std::size_t> lengths;
    if (k <= 1) {
        lengths.push_back(n);
    } else if (k < n) {
        for (std::size_t i = 0; i < k; ++i) {
            // Whole-number division spreads k lengths from 1 to n: n = 10 and k = 5 give 1, 3, 5,
            // 7, 10.
            std::size_t length = i * (n - 1) / (k - 1) + 1;
            if (lengths.empty() || lengths.back() != length) lengths.push_back(length);
        }
    } else {
        for (std::size_t length = 1; length <= n; ++length) lengths.push_back(length);
    }
    return lengths;
}

// Long prefixes keep only their last four characters, where neighbouring prefixes differ:
// "abcdefg" becomes "..defg", while "abcdef" stays whole.
std::vector<std::string> prefix_labels(const std::vector<std::size_t>& lengths, std::u32string_view text) {
    std::vector<std::string> labels;
    for (std::size_t length : lengths) {
        std::u32string_view prefix = text.substr(0, length);
        if (prefix.size() <= 6)
            labels.push_back(unicode::encode(prefix));
        else
            labels.push_back(".." + unicode::encode(prefix.substr(prefix.size() - 4)));
    }
    return labels;
}

} // namespace figures
