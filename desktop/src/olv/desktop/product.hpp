// The texts that name the program: its title (from the catalogue entry of the
// chemical-engineering model), its id and its version. The window title, the
// About window, the version line and the self-test's header all use them.
#pragma once

#include <string>
#include <string_view>

namespace program {

inline constexpr std::string_view product_version = "1.2.0";

// "Olvane " and the model's display name ("Olvane Chemical Engineering"), or
// "Olvane" alone when the catalogue has no chemical-engineering entry. Reads
// the catalogue (once per process).
std::string product_title();

// "olvane-chemical-engineering".
std::string program_id();

} // namespace program
