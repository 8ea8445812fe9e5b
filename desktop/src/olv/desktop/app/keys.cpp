#include "olv/desktop/app/keys.hpp"

#include <utility>

namespace app {

namespace {

constexpr int mod_shift = 1;
constexpr int mod_control = 2;
constexpr int mod_alt = 4;
constexpr int mod_super = 8;
constexpr int mod_all = mod_shift | mod_control | mod_alt | mod_super;
// The modifiers a text field reads with a character: with Ctrl down (and
// Alt up) it drops the character. Shift is in the character itself.
constexpr int character_mods = mod_control | mod_alt | mod_super;
// The modifiers that make a character key a shortcut (Alt alone, or AltGr,
// types characters).
constexpr int shortcut_mods = mod_control | mod_super;

// The modifier a key sets, or 0.
int modifier_of(int key) {
    switch (key) {
    case key_left_shift:
    case key_right_shift: return mod_shift;
    case key_left_control:
    case key_right_control: return mod_control;
    case key_left_alt:
    case key_right_alt: return mod_alt;
    case key_left_super:
    case key_right_super: return mod_super;
    default: return 0;
    }
}

// The modifiers down, as the window back end works them out: from the
// modifier keys it has been told are down.
int modifiers(const std::set<int>& down) {
    int mods = 0;
    for (const int key : down) mods |= modifier_of(key);
    return mods;
}

} // namespace

void KeyQueue::push(const InputEvent& event) {
    // The toolkit keeps no state for such a key, so it has nothing to see;
    // a character typed with it comes as a character event of its own.
    if (const auto* key = std::get_if<KeyEvent>(&event); key && (key->key < 0 || key->key >= key_count)) return;
    queue_.push_back(event);
}

bool KeyQueue::admit(const KeyEvent& event, bool first, bool forced) {
    // A repeat changes no state (the toolkit makes its own repeats).
    if (event.action == key_repeat) return true;
    const bool press = event.action == key_press;
    if (modifier_of(event.key) != 0) {
        std::set<int> after = down_;
        if (press) after.insert(event.key);
        else after.erase(event.key);
        if (!forced && ((modifiers(after) ^ modifiers(down_)) & pinned_) != 0) return false;
        down_ = std::move(after);
        return true;
    }
    if (press) {
        const int mods = modifiers(down_);
        if (event.key >= 256 || (mods & shortcut_mods) != 0) {
            // A key still down when the frame began shows no press in it; a
            // first event passes anyway, so that the queue always moves.
            if (!forced && (acted_key_ || after_press_ || (!first && down_at_start_.contains(event.key)))) return false;
            acted_key_ = event.key;
            pinned_ = mod_all;
        }
        down_.insert(event.key);
        return true;
    }
    if (!forced && event.key == acted_key_) return false;
    down_.erase(event.key);
    return true;
}

std::vector<InputEvent> KeyQueue::take_frame() {
    // After a frame that took nothing, the first event passes whatever it
    // is: no event, however it falls, holds the queue up for good.
    const bool must_move = stalled_;
    after_press_ = acted_key_.has_value();
    down_at_start_ = down_;
    acted_key_.reset();
    pinned_ = 0;
    std::vector<InputEvent> frame;
    while (!queue_.empty()) {
        const InputEvent& event = queue_.front();
        const bool forced = must_move && frame.empty();
        bool last = false;
        if (const auto* key = std::get_if<KeyEvent>(&event)) {
            if (!admit(*key, frame.empty(), forced)) break;
        } else if (const auto* button = std::get_if<ButtonEvent>(&event)) {
            // A click begins a frame of its own and ends it.
            if (button->action == key_press) {
                if (!frame.empty()) break;
                last = true;
            }
        } else {
            if (!forced && (acted_key_ || after_press_)) break;
            pinned_ |= character_mods;
        }
        frame.push_back(event);
        queue_.pop_front();
        if (last) break;
    }
    stalled_ = frame.empty() && !queue_.empty();
    return frame;
}

void set_key_map(ImGuiIO& io) {
    io.KeyMap[ImGuiKey_Tab] = key_tab;
    io.KeyMap[ImGuiKey_LeftArrow] = key_left;
    io.KeyMap[ImGuiKey_RightArrow] = key_right;
    io.KeyMap[ImGuiKey_UpArrow] = key_up;
    io.KeyMap[ImGuiKey_DownArrow] = key_down;
    io.KeyMap[ImGuiKey_PageUp] = 266;
    io.KeyMap[ImGuiKey_PageDown] = 267;
    io.KeyMap[ImGuiKey_Home] = 268;
    io.KeyMap[ImGuiKey_End] = 269;
    io.KeyMap[ImGuiKey_Insert] = 260;
    io.KeyMap[ImGuiKey_Delete] = 261;
    io.KeyMap[ImGuiKey_Backspace] = key_backspace;
    io.KeyMap[ImGuiKey_Space] = ' ';
    io.KeyMap[ImGuiKey_Enter] = key_enter;
    io.KeyMap[ImGuiKey_Escape] = key_escape;
    io.KeyMap[ImGuiKey_KeyPadEnter] = key_kp_enter;
    io.KeyMap[ImGuiKey_A] = 'A';
    io.KeyMap[ImGuiKey_C] = 'C';
    io.KeyMap[ImGuiKey_V] = 'V';
    io.KeyMap[ImGuiKey_X] = 'X';
    io.KeyMap[ImGuiKey_Y] = 'Y';
    io.KeyMap[ImGuiKey_Z] = 'Z';
}

int key_presses(int key) {
    const ImGuiIO& io = ImGui::GetIO();
    return ImGui::GetKeyPressedAmount(key, io.KeyRepeatDelay, io.KeyRepeatRate);
}

bool enter_pressed() { return key_presses(key_enter) > 0 || key_presses(key_kp_enter) > 0; }

void consume_key(int key) {
    // A duration just above zero reads as "held, not pressed in this frame",
    // and lies before the first repeat.
    ImGuiIO& io = ImGui::GetIO();
    if (io.KeysDown[key]) io.KeysDownDuration[key] = 1e-6f;
}

} // namespace app
