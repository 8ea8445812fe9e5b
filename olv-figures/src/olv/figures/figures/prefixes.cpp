// The text inputs whose growing prefixes a figure can show, and the prefix
// lengths and labels of that figure.
#include "olv/figures/figures.hpp"

#include "olv/runtime/py/unicode.hpp"

#include <unicode/uchar.h>

namespace figures {

namespace {

// Letters of any script (the Alphabetic property, so combining vowel signs
// and letter numbers count) and the plain space.
bool word_character(char32_t c) {
    if (c == U' ' || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

} // namespace

std::vector<std::pair<std::string, std::u32string>> word_inputs(const engine::InputPairs& inputs,
                                                                const std::vector<InputInfo>& infos, std::size_t most) {
    std::vector<std::pair<std::string, std::u32string>> found;
    for (const auto& [name, value] : inputs) {
        if (found.size() >= most) break;
        const InputInfo* info = nullptr;
        for (const InputInfo& i : infos)
            if (i.symbol == name) {
                info = &i;
                break;
            }
        if (!info || info->type != "text") continue;
        auto text = json_text(value);
        if (!text) continue;
        std::u32string chars = unicode::decode(*text);
        if (chars.size() < 3 || chars.size() > 400) continue;
        bool letters = true;
        for (char32_t c : chars)
            if (!word_character(c)) {
                letters = false;
                break;
            }
        if (letters) found.emplace_back(name, std::move(chars));
    }
    return found;
}

std::vector<std::pair<std::string, std::u32string>> text_prefix_inputs(const FigureContext& context) {
    return word_inputs(context.inputs, context.infos, 2);
}

std::vector<std::size_t> prefix_lengths(std::size_t n, std::size_t k) {
    std::vector<std::size_t> lengths;
    if (k >= n) {
        for (std::size_t length = 1; length <= n; ++length) lengths.push_back(length);
    } else if (k > 1) {
        // Evenly spread, first 1 and last n; strictly rising because k < n.
        for (std::size_t i = 0; i < k; ++i) lengths.push_back(i * (n - 1) / (k - 1) + 1);
    } else {
        lengths.push_back(n);
    }
    return lengths;
}

std::vector<std::string> prefix_labels(const std::vector<std::size_t>& lengths, std::u32string_view text) {
    std::vector<std::string> labels;
    for (std::size_t length : lengths) labels.push_back(keep_end(unicode::encode(text.substr(0, length)), 6));
    return labels;
}

std::string element_label(const InputRef& input) {
    if (!input.element) return input.name;
    return input.name + "[" + std::to_string(*input.element + 1) + "]";
}

} // namespace figures
