/*
 * Turns queued key events into per-frame input for ImGui and answers questions about the keys
 * pressed. Events wait in KeyQueue until take_frame releases them, which spreads a quick press and
 * release over two frames. The press queries and consume_key work on ImGui's own key state, so
 * they belong after its new frame has begun, and a key must be consumed before the widgets that
 * would react to it.
 */
#include "keys.hpp"

#include <algorithm>
#include <set>

namespace app {

std::vector<KeyEvent> KeyQueue::take_frame() {
    std::vector<KeyEvent> frame;
    std::set<int> changed;
    for (auto it = queue_.begin(); it != queue_.end();) {
        const bool state_change = it->action != 2;
        // Once a key has changed state, its later events wait, repeats included, so their order is
        // kept. Press A, release A, press B gives both presses now and A's release in the next
        // frame.
        if (changed.contains(it->key)) {
            ++it;
            continue;
        }
        frame.push_back(*it);
        if (state_change) changed.insert(it->key);
        it = queue_.erase(it);
    }
    return frame;
}

void set_key_map(ImGuiIO& io) {
    io.KeyMap[ImGuiKey_Tab] = KEY_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = KEY_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = KEY_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = KEY_UP;
    io.KeyMap[ImGuiKey_DownArrow] = KEY_DOWN;
    io.KeyMap[ImGuiKey_PageUp] = 266;
    io.KeyMap[ImGuiKey_PageDown] = 267;
    io.KeyMap[ImGuiKey_Home] = 268;
    io.KeyMap[ImGuiKey_End] = 269;
    io.KeyMap[ImGuiKey_Insert] = 260;
    io.KeyMap[ImGuiKey_Delete] = 261;
    io.KeyMap[ImGuiKey_Backspace] = KEY_BACKSPACE;
    io.KeyMap[ImGuiKey_Space] = ' ';
    io.KeyMap[ImGuiKey_Enter] = KEY_ENTER;
    io.KeyMap[ImGuiKey_Escape] = KEY_ESCAPE;
    io.KeyMap[ImGuiKey_KeyPadEnter] = KEY_KP_ENTER;
    io.KeyMap[ImGuiKey_A] = 'A';
    io.KeyMap[ImGuiKey_C] = 'C';
    io.KeyMap[ImGuiKey_V] = 'V';
    io.KeyMap[ImGuiKey_X] = 'X';
    io.KeyMap[ImGuiKey_Y] = 'Y';
    io.KeyMap[ImGuiKey_Z] = 'Z';
}

// Can exceed 1 when a frame lasts longer than the repeat interval.
int key_presses(int key) {
    const ImGuiIO& io = ImGui::GetIO();
    return ImGui::GetKeyPressedAmount(key, io.KeyRepeatDelay, io.KeyRepeatRate);
}

bool enter_pressed() { return key_presses(KEY_ENTER) > 0 || key_presses(KEY_KP_ENTER) > 0; }

void consume_key(int key) {
    // A duration just above zero reads as "held, not pressed in this frame",
    // and lies before the first repeat.
    ImGuiIO& io = ImGui::GetIO();
    // A key that is up is left alone, as a positive duration would make it look held.
    if (io.KeysDown[key]) io.KeysDownDuration[key] = 1e-6f;
}

} // namespace app
