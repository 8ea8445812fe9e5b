// How a message shows a text that may be of any length: cut after a number
// of characters, so that a message stays readable whatever was sent.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The first `characters` characters (code points) of a text, then "…" when
// there were more.
std::string shown_text(std::string_view text, std::size_t characters);

} // namespace engine
