// Keyboard input for the toolkit, which keeps no queue of its own: a key
// pressed and released between two frames would never be seen, so the
// window queues key events and hands the toolkit one state change per key
// per frame. Also the keys the App reads and how it consumes a shortcut.
#pragma once

#include <imgui.h>

#include <deque>
#include <vector>

namespace app {

// Key codes as the window toolkit numbers them (printable keys are their
// upper-case ASCII code).
inline constexpr int KEY_K = 'K';
inline constexpr int KEY_ESCAPE = 256;
inline constexpr int KEY_ENTER = 257;
inline constexpr int KEY_TAB = 258;
inline constexpr int KEY_BACKSPACE = 259;
inline constexpr int KEY_RIGHT = 262;
inline constexpr int KEY_LEFT = 263;
inline constexpr int KEY_DOWN = 264;
inline constexpr int KEY_UP = 265;
inline constexpr int KEY_KP_ENTER = 335;

struct KeyEvent {
    int key = 0;
    int scancode = 0;
    int action = 0;  // 0 release, 1 press, 2 repeat
    int mods = 0;
};

class KeyQueue {
public:
    void push(const KeyEvent& event) { queue_.push_back(event); }
    bool empty() const { return queue_.empty(); }
    // The events for the next frame, in order: at most one press or release
    // per key (a repeat does not change the state and passes with it); the
    // rest waits for later frames.
    std::vector<KeyEvent> take_frame();

private:
    std::deque<KeyEvent> queue_;
};

// Fills the toolkit's key map with the key codes above (the window back end
// does the same; headless tests call this).
void set_key_map(ImGuiIO& io);

// Presses of a key in this frame, key repeats included.
int key_presses(int key);
// Enter or the keypad's Enter pressed in this frame, repeats included.
bool enter_pressed();
// Removes this frame's presses of a key, so that no widget sees them.
void consume_key(int key);

} // namespace app
