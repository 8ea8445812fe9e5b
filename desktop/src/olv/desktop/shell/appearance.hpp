// The desktop's light or dark preference, as the freedesktop settings portal
// tells it: the "color-scheme" key of the "org.freedesktop.appearance"
// namespace, read over the session bus. GLFW on X11 reports no theme, so the
// window asks the portal itself. Without a session bus or a portal (a bare X
// server, Xvfb) there is no preference, and the window takes its fallback.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// The portal's value: 1 prefers dark, 2 prefers light; 0 (no preference),
// any other value and no answer give none.
std::optional<bool> dark_from_color_scheme(std::optional<std::uint32_t> color_scheme);

// The "color-scheme" value of the portal on the bus at `bus_address`; none
// when the bus cannot be reached, no portal answers within `timeout`, or the
// answer is not an unsigned 32-bit value.
std::optional<std::uint32_t> read_color_scheme(const std::string& bus_address, std::chrono::milliseconds timeout);

// The preference on this session's bus ($DBUS_SESSION_BUS_ADDRESS, else
// $XDG_RUNTIME_DIR/bus); none without one. Waits at most a quarter second in
// all: the window opens in its fallback look rather than wait longer.
std::optional<bool> desktop_prefers_dark();

} // namespace shell
