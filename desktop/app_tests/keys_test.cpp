// The key queue: which keys and characters a frame gets, however the events
// fall between frames, and what that means for a person typing, pressing a
// quick shortcut or asking a question while frames are slow.
#include "headless.hpp"
#include "question_field.hpp"
#include "drawn_text.hpp"
#include "olv/desktop/app/panels.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <climits>
#include <map>
#include <random>
#include <sstream>

namespace {

using headless::click_question_field;

using headless::Frames;

// Events written as "+Ctrl" (press), "-Ctrl" (release), "*BS" (repeat),
// "'a" (the character a) and "^Click", "vClick" (the left mouse button down,
// up); frames separated by " | ".
const std::map<std::string, int>& key_names() {
    static const std::map<std::string, int> names = {{"Ctrl", app::key_left_control}, {"RCtrl", app::key_right_control},
                                                     {"Shift", app::key_left_shift},  {"Alt", app::key_left_alt},
                                                     {"AltGr", app::key_right_alt},   {"Enter", app::key_enter},
                                                     {"BS", app::key_backspace},      {"Left", app::key_left},
                                                     {"Down", app::key_down},         {"Esc", app::key_escape}};
    return names;
}

app::InputEvent event_of(const std::string& token) {
    if (token[0] == '\'') return app::CharEvent{static_cast<unsigned char>(token[1])};
    if (token == "^Click") return app::ButtonEvent{0, app::key_press, 0};
    if (token == "vClick") return app::ButtonEvent{0, app::key_release, 0};
    // Codes the toolkit keeps no state for: its unknown key (media and
    // input-method keys), other negative codes and codes beyond its table.
    static const std::map<std::string, int> unseen = {{"Unknown", -1},
                                                      {"Negative", -1000},
                                                      {"Beyond", app::key_count},
                                                      {"Huge", INT_MAX}};
    const std::string name = token.substr(1);
    const auto named = key_names().find(name);
    const auto odd = unseen.find(name);
    const int key = named != key_names().end() ? named->second : odd != unseen.end() ? odd->second : name[0];
    const int action = token[0] == '+' ? app::key_press : token[0] == '-' ? app::key_release : app::key_repeat;
    return app::KeyEvent{key, 0, action, 0};
}

std::string token_of(const app::InputEvent& event) {
    if (const auto* character = std::get_if<app::CharEvent>(&event))
        return "'" + std::string(1, static_cast<char>(character->code));
    if (const auto* button = std::get_if<app::ButtonEvent>(&event))
        return button->action == app::key_press ? "^Click" : "vClick";
    const auto& key = std::get<app::KeyEvent>(event);
    const char action = key.action == app::key_press ? '+' : key.action == app::key_release ? '-' : '*';
    for (const auto& [name, code] : key_names())
        if (code == key.key) return action + name;
    return action + std::string(1, static_cast<char>(key.key));
}

// Every event queued at once, then frame after frame until the queue is
// empty.
std::string frames_of(const std::string& events) {
    app::KeyQueue queue;
    std::istringstream in(events);
    for (std::string token; in >> token;) queue.push(event_of(token));
    std::string out;
    for (int frame = 0; !queue.empty() && frame < 100; ++frame) {
        if (frame) out += " | ";
        std::string tokens;
        for (const app::InputEvent& event : queue.take_frame()) tokens += (tokens.empty() ? "" : " ") + token_of(event);
        out += tokens;
    }
    return out;
}

struct QueueCase {
    const char* name;
    const char* events;
    const char* frames;
};

class Queue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(Queue, HandsEachFrameWhatTheToolkitCanSeeAsItHappened) {
    EXPECT_EQ(frames_of(GetParam().events), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Queue,
    ::testing::Values(
        // Typing: keys of characters and Shift between them never wait.
        QueueCase{"TypedWordsInOneFrame", "+H 'h -H +E 'e -E +L 'l -L +L 'l -L +O 'o -O",
                  "+H 'h -H +E 'e -E +L 'l -L +L 'l -L +O 'o -O"},
        QueueCase{"ShiftedLettersInOneFrame", "+Shift +H 'H -H -Shift +I 'i -I +Shift +Y 'Y -Shift -Y",
                  "+Shift +H 'H -H -Shift +I 'i -I +Shift +Y 'Y -Shift -Y"},
        // A shortcut's key is seen with the modifiers down at its press.
        QueueCase{"QuickChordKeepsItsModifier", "+Ctrl +K -Ctrl -K", "+Ctrl +K | -Ctrl -K"},
        QueueCase{"HeldChord", "+Ctrl +K -K -Ctrl", "+Ctrl +K | -K -Ctrl"},
        QueueCase{"ChordTwice", "+Ctrl +K -K +K -K -Ctrl", "+Ctrl +K | -K | +K | -K -Ctrl"},
        QueueCase{"RightCtrl", "+RCtrl +A -RCtrl -A +B 'b -B", "+RCtrl +A | -RCtrl -A +B | 'b -B"},
        // A character is seen with the Ctrl it was typed with (a field drops
        // characters typed with Ctrl), and AltGr's characters with Alt.
        QueueCase{"CtrlAfterACharacterWaits", "+A 'a -A +Ctrl +C", "+A 'a -A | +Ctrl +C"},
        QueueCase{"AltGrCharacter", "+AltGr +Q '@ -Q -AltGr +X 'x -X", "+AltGr +Q '@ -Q | -AltGr +X 'x -X"},
        // A field takes characters before keys, and one key a frame.
        QueueCase{"CharactersThenEnter", "+A 'a -A +Enter -Enter", "+A 'a -A +Enter | -Enter"},
        QueueCase{"CharactersAfterBackspaceWait", "+A 'a -A +BS -BS +B 'b -B", "+A 'a -A +BS | -BS +B | 'b -B"},
        QueueCase{"TwoEditingKeys", "+Left +BS -Left -BS", "+Left |  | +BS -Left | -BS"},
        // A press can move the focus in the next frame, and a field the
        // program focuses in a frame ignores its keys and characters.
        QueueCase{"NothingTypedInTheFrameAfterAPress", "+Ctrl +K -K -Ctrl +A 'a -A +Enter -Enter",
                  "+Ctrl +K | -K -Ctrl +A | 'a -A +Enter | -Enter"},
        // A click gives the focus in its own frame, which it ends.
        QueueCase{"AClickIsAFrameOfItsOwn", "'a ^Click vClick 'b +Enter -Enter",
                  "'a | ^Click | vClick 'b +Enter | -Enter"},
        QueueCase{"EnterTwice", "+Enter -Enter +Enter -Enter", "+Enter | -Enter | +Enter | -Enter"},
        QueueCase{"CharacterAfterEnter", "+Enter 'x", "+Enter |  | 'x"},
        // A key the toolkit cannot see is not queued, so it holds nothing up:
        // a volume key pressed and released, then typing and Enter.
        QueueCase{"AnUnknownKeyThenTyping", "+Unknown -Unknown +A 'a -A +Enter -Enter", "+A 'a -A +Enter | -Enter"},
        QueueCase{"AnUnknownKeyBetweenCharacters", "'a +Unknown 'b -Unknown *Unknown 'c", "'a 'b 'c"},
        QueueCase{"CodesBeyondTheTable", "+Beyond 'x -Beyond +Huge -Huge +Negative -Negative +Enter -Enter",
                  "'x +Enter | -Enter"},
        QueueCase{"AChordAroundAnUnknownKey", "+Ctrl +Unknown +K -Unknown -K -Ctrl", "+Ctrl +K | -K -Ctrl"},
        // Releases whose press never came, and presses never released.
        QueueCase{"ReleasesWithoutPresses", "-Enter -A -Ctrl -Down +B 'b -B", "-Enter -A -Ctrl -Down +B 'b -B"},
        QueueCase{"AnEditingKeyNeverReleased", "+Down 'a 'b", "+Down |  | 'a 'b"},
        QueueCase{"PressedAgainWithoutARelease", "+Enter +Enter 'x", "+Enter |  | +Enter |  | 'x"},
        QueueCase{"CtrlNeverReleased", "+Ctrl +A +B", "+Ctrl +A |  | +B"},
        // Repeats change no state and pass with their key.
        QueueCase{"Repeats", "+BS *BS *BS -BS", "+BS *BS *BS | -BS"},
        QueueCase{"AloneARepeatPasses", "*Down", "*Down"}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.name); });

TEST(Queue, EmptiesWhateverTheKeyCodesAndTheirOrder) {
    // Random runs of presses, releases and repeats (and actions the toolkit
    // never sends) of ordinary keys, modifiers and codes it keeps no state
    // for, with characters and clicks between them: every run leaves the
    // queue within two frames an event, and never two frames in a row take
    // nothing.
    const int unseen[] = {-1, -2, INT_MIN, INT_MAX, app::key_count};
    const int seen[] = {'A', 'K', ' ', app::key_enter, app::key_escape, app::key_down, app::key_backspace, 348};
    const int modifiers[] = {app::key_left_control, app::key_right_alt, app::key_left_shift, app::key_left_super};
    std::vector<int> codes(std::begin(unseen), std::end(unseen));
    codes.insert(codes.end(), std::begin(seen), std::end(seen));
    codes.insert(codes.end(), std::begin(modifiers), std::end(modifiers));
    const int actions[] = {app::key_press, app::key_release, app::key_repeat, 3, -1};
    std::mt19937 random(41);
    for (int run = 0; run < 2000; ++run) {
        app::KeyQueue queue;
        const int count = 1 + static_cast<int>(random() % 30);
        for (int i = 0; i < count; ++i) {
            const unsigned pick = random() % 10;
            if (pick == 0) queue.push(app::CharEvent{static_cast<unsigned>('a' + random() % 26)});
            else if (pick == 1) queue.push(app::ButtonEvent{0, random() % 2 ? app::key_press : app::key_release, 0});
            else
                queue.push(app::KeyEvent{codes[random() % codes.size()], 0, actions[random() % std::size(actions)],
                                         static_cast<int>(random() % 16)});
        }
        int frames = 0;
        bool took_nothing_before = false;
        for (; !queue.empty() && frames <= 2 * count; ++frames) {
            const bool took_nothing = queue.take_frame().empty();
            ASSERT_FALSE(took_nothing && took_nothing_before) << "run " << run << ", frame " << frames;
            EXPECT_EQ(queue.stalled(), took_nothing && !queue.empty());
            took_nothing_before = took_nothing;
        }
        EXPECT_TRUE(queue.empty()) << "run " << run;
    }
}

TEST(Queue, AKeyStillDownWhenAFrameBeginsShowsItsNextPressInALaterFrame) {
    app::KeyQueue queue;
    queue.push(app::KeyEvent{app::key_enter, 0, app::key_press, 0});
    EXPECT_EQ(queue.take_frame().size(), 1u);
    for (const int action : {app::key_release, app::key_press}) queue.push(app::KeyEvent{app::key_enter, 0, action, 0});
    EXPECT_EQ(queue.take_frame().size(), 1u); // the release; the press would not show
    EXPECT_EQ(queue.take_frame().size(), 1u);
    EXPECT_TRUE(queue.empty());
}

// The search box holds the keyboard focus.
bool search_focused() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return ImGui::GetIO().WantTextInput && g.ActiveIdWindow &&
        std::string_view(g.ActiveIdWindow->Name) == "##side-panel";
}

TEST(Keys, AQuickCtrlKFocusesTheSearchHoweverItsEventsFallBetweenFrames) {
    // Ctrl down, K down, Ctrl up, K up: every way of cutting the four
    // events into frames, as a fast chord meets the frames it meets.
    const app::KeyEvent chord[] = {{app::key_left_control, 0, app::key_press, 0},
                                   {app::key_k, 0, app::key_press, 0},
                                   {app::key_left_control, 0, app::key_release, 0},
                                   {app::key_k, 0, app::key_release, 0}};
    for (int cuts = 0; cuts < 8; ++cuts) {
        Frames frames;
        auto app = headless::quiet_app();
        frames.frames(*app, 2);
        ASSERT_FALSE(search_focused());
        for (int i = 0; i < 4; ++i) {
            frames.send(chord[i]);
            if (i < 3 && (cuts >> i & 1)) frames.queued_frame(*app);
        }
        for (int i = 0; i < 6; ++i) frames.queued_frame(*app);
        EXPECT_TRUE(search_focused()) << "cuts " << cuts;
        EXPECT_TRUE(frames.queue_empty());
    }
}

// The events of typing `text` on a US keyboard, as fast as they come.
// (A character beyond ASCII comes from a key of its own.)
void type(Frames& frames, std::string_view text) {
    while (!text.empty()) {
        unsigned int c = 0;
        text.remove_prefix(static_cast<std::size_t>(ImTextCharFromUtf8(&c, text.data(), text.data() + text.size())));
        const bool shifted = (c >= 'A' && c <= 'Z') || (c < 128 && std::string_view("?:\"()").contains(char(c)));
        const int key = c >= 128 ? 161 : c == '?' ? '/' : c == ':' ? ';' : std::toupper(static_cast<int>(c));
        if (shifted) frames.send_key(app::key_left_shift, app::key_press);
        frames.send_key(key, app::key_press);
        frames.send(app::CharEvent{c});
        frames.send_key(key, app::key_release);
        if (shifted) frames.send_key(app::key_left_shift, app::key_release);
    }
}

TEST(Keys, SixHundredTypedCharactersReachTheFieldInTheFrameTheyArrive) {
    Frames frames;
    auto app = headless::quiet_app();
    click_question_field(frames, *app);
    std::string text;
    const std::string_view words[] = {"Packed",  "absorber", "with",     "y1",   "0.02", "and",
                                      "HOG",     "0.6",      "m:",       "what", "is",   "its",
                                      "height?", "Tall",     "reactors", "feel", "all",  "sizes"};
    for (std::size_t i = 0; text.size() < 600; ++i) text += std::string(words[i % std::size(words)]) + " ";
    text.resize(600);
    type(frames, text);
    frames.queued_frame(*app);
    EXPECT_EQ(app->question, text);
    EXPECT_TRUE(frames.queue_empty());
}

// Runs queued frames until the queue is empty; their number.
int drain(Frames& frames, app::App& app) {
    int taken = 0;
    for (; !frames.queue_empty() && taken < 50; ++taken) frames.queued_frame(app);
    return taken;
}

TEST(Keys, EnterAsksTheTypedQuestionHoweverSlowTheFrames) {
    // Slow frames: the click into the question field, the whole question, a
    // correction and Enter all arrive before the first frame that sees any
    // of them. (A field ignores the keys of the frame it gets the focus in.)
    const std::string question = data::model_doc(0).caps.at("chemeng_absorber_transfer_units").question;
    Frames frames;
    auto app = headless::quiet_app();
    frames.frames(*app, 2);
    const auto hint = drawn::find("Ask in words");
    ASSERT_TRUE(hint);
    ImGui::GetIO().MousePos = hint->centre();
    frames.send(app::ButtonEvent{0, app::key_press, 0});
    frames.send(app::ButtonEvent{0, app::key_release, 0});
    type(frames, question + "x");
    frames.send_key(app::key_backspace, app::key_press);
    frames.send_key(app::key_backspace, app::key_release);
    frames.send_key(app::key_enter, app::key_press);
    frames.send_key(app::key_enter, app::key_release);
    EXPECT_LE(drain(frames, *app), 5);
    EXPECT_EQ(app->question, question);
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, "chemeng_absorber_transfer_units");
    EXPECT_EQ(app->asked_capability, (app::CapabilityRef{"chemical_engineering", page->key}));
}

TEST(Keys, CtrlKASearchAndEnterInOneBurstOpenTheFirstRow) {
    Frames frames;
    auto app = headless::quiet_app();
    frames.frames(*app, 2);
    frames.send_key(app::key_left_control, app::key_press);
    frames.send_key(app::key_k, app::key_press);
    frames.send_key(app::key_left_control, app::key_release);
    frames.send_key(app::key_k, app::key_release);
    type(frames, "absorber");
    frames.send_key(app::key_enter, app::key_press);
    frames.send_key(app::key_enter, app::key_release);
    drain(frames, *app);
    EXPECT_EQ(app->search_query, "absorber");
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, search::search("absorber", 60).front().key);
}

} // namespace
