#include "olv/engine/shown_text.hpp"

namespace engine {

std::string shown_text(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counts the first byte of each UTF-8 sequence.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == characters) return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}

} // namespace engine
