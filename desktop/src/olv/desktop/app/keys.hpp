// Keyboard input for the toolkit, and the keys the App reads.
//
// Dear ImGui 1.86 keeps no queue of its own: once a frame it looks at which
// keys are down and which characters came, and a text field takes the
// frame's characters first and then acts on at most one key. So the window
// queues key changes and typed characters in the order they came, and each
// frame hands the toolkit as many of them as it can see as they happened:
// - A key the toolkit or the App acts on (one that types no character, or
//   any key pressed with Ctrl or Super) counts as pressed when it is up
//   at the end of one frame and down at the end of the next: its release
//   and any second press wait for a later frame. One such press per frame,
//   and characters typed after it wait too.
// - Such a press, and every character, is seen with the modifiers that were
//   down when it came: a later change of those modifiers waits.
// - A field given the keyboard focus in a frame ignores that frame's keys,
//   and its characters too when the program gave the focus. A click gives
//   the focus in its own frame, so it ends its frame; a press can move the
//   focus in the next one (Ctrl+K, or Enter that opens a page and focuses a
//   field), so the frame after a press takes no press and no character.
// - Everything else (the keys of typed characters going down and up, Shift
//   between them) passes in the frame it arrives, so fast typing leaves no
//   backlog.
// - Whatever the events, the queue moves: a key the toolkit has no slot for
//   (its unknown key, -1, which media, volume and input-method keys and
//   spare keycodes give, or any code beyond its table) is never queued, as
//   the toolkit would not see it; a release without its press, or a press
//   never released, holds nothing up; and a frame that follows one that
//   took nothing takes at least the first event waiting.
#pragma once

#include <imgui.h>

#include <deque>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace app {

// Key codes as the window toolkit numbers them (printable keys are their
// upper-case ASCII code).
inline constexpr int key_k = 'K';
inline constexpr int key_escape = 256;
inline constexpr int key_enter = 257;
inline constexpr int key_tab = 258;
inline constexpr int key_backspace = 259;
inline constexpr int key_right = 262;
inline constexpr int key_left = 263;
inline constexpr int key_down = 264;
inline constexpr int key_up = 265;
inline constexpr int key_kp_enter = 335;
inline constexpr int key_left_shift = 340;
inline constexpr int key_left_control = 341;
inline constexpr int key_left_alt = 342;
inline constexpr int key_left_super = 343;
inline constexpr int key_right_shift = 344;
inline constexpr int key_right_control = 345;
inline constexpr int key_right_alt = 346;
inline constexpr int key_right_super = 347;

// Key codes the toolkit keeps a state for: 0 up to this (its key table).
inline constexpr int key_count = 512;
static_assert(key_count == sizeof(ImGuiIO::KeysDown) / sizeof(ImGuiIO::KeysDown[0]));

// Key actions as the window toolkit numbers them.
inline constexpr int key_release = 0;
inline constexpr int key_press = 1;
inline constexpr int key_repeat = 2;

struct KeyEvent {
    int key = 0;
    int scancode = 0;
    int action = key_release;
    int mods = 0;
};

// A typed character (a Unicode code point).
struct CharEvent {
    unsigned int code = 0;
};

// A mouse button going down or up (the toolkit's numbers as for keys).
struct ButtonEvent {
    int button = 0;
    int action = key_release;
    int mods = 0;
};

using InputEvent = std::variant<KeyEvent, CharEvent, ButtonEvent>;

class KeyQueue {
public:
    // Queues an event; a key event whose code the toolkit has no slot for
    // is dropped.
    void push(const InputEvent& event);
    bool empty() const { return queue_.empty(); }
    // Events wait and the last frame took none of them: the next frame is
    // not owed at once (the one after a press, or a queue that cannot move),
    // so the window need not draw it without pause.
    bool stalled() const { return stalled_; }
    // The events for the next frame, in the order they came: every event up
    // to the first one that must wait (see above); the rest waits, in order,
    // for later frames.
    std::vector<InputEvent> take_frame();

private:
    bool admit(const KeyEvent& event, bool first, bool forced);

    std::deque<InputEvent> queue_;
    // Keys down as the toolkit has been told so far.
    std::set<int> down_;
    // Per frame: the keys down when it began, the key whose press it must
    // show, the modifiers (bits of Ctrl, Alt, Super, Shift) that its press
    // and characters were made with, and whether it follows a frame with a
    // press.
    std::set<int> down_at_start_;
    std::optional<int> acted_key_;
    int pinned_ = 0;
    bool after_press_ = false;
    bool stalled_ = false;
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
