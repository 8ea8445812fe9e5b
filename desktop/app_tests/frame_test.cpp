// The per-frame update, driven headless: the worker channel's drain, the
// keyboard shortcuts and the side panel's drag.
#include "drawn_text.hpp"
#include "headless.hpp"
#include "olv/desktop/app/panels.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

namespace {

using headless::Frames;

constexpr const char* model_name = "chemical_engineering";
constexpr const char* absorber = "chemeng_absorber_transfer_units";

// A figure with a white, opaque 2 x 2 image: four pixels of four bytes make the 16 bytes. The
// image gives the drain something to turn into a texture, which the shell counts.
compute::RenderedFigure figure_with_image(std::string slug) {
    compute::RenderedFigure figure;
    figure.slug = std::move(slug);
    auto image = std::make_shared<rasterise::RgbaImage>();
    image->width = 2;
    image->height = 2;
    image->pixels.assign(16, 255);
    figure.image = image;
    return figure;
}

// A message as a worker would send it, with a solved answer and as many figures as asked for. The
// tests choose the request number, and so whether the message is current or stale.
app::Computed computed(std::uint64_t request, std::string message, int figures = 0, bool dark = true) {
    app::Computed result;
    result.request = request;
    result.result.outcome = "SOLVED";
    result.result.solved = true;
    result.result.message = std::move(message);
    // Built from the stored message, as the parameter has been moved from by now.
    result.result.request = "request " + result.result.message;
    for (int i = 0; i < figures; ++i) result.figures.push_back(figure_with_image("f" + std::to_string(i)));
    result.dark = dark;
    return result;
}

using headless::quiet_app;

TEST(Drain, OnlyTheCurrentRequestOfACapabilityPageIsTaken) {
    Frames frames;
    auto app = quiet_app();
    app::open_capability(*app, frames.context, model_name, absorber, false);
    app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    // The page was opened without computing, so the flag is set by hand to see the current result
    // clear it.
    page->computing = true;
    const std::uint64_t current = app->request;

    // A stale result first, then the current one, in the same frame.
    app->sender.send(computed(current - 1, "stale", 1));
    // Both messages wait in the channel before the frame, so one frame has to go through the stale
    // one and still reach the current one.
    app->sender.send(computed(current, "current", 2));
    frames.frame(*app);
    ASSERT_TRUE(page->answer);
    EXPECT_EQ(page->answer->message, "current");
    EXPECT_EQ(page->request_text, "request current");
    EXPECT_FALSE(page->computing);
    EXPECT_EQ(page->figures.size(), 2u);
    EXPECT_EQ(frames.shell.created, 2); // the stale message made no texture

    // A later stale message changes nothing.
    app->sender.send(computed(current - 1, "late", 3));
    frames.frame(*app);
    EXPECT_EQ(page->answer->message, "current");
    EXPECT_EQ(page->figures.size(), 2u);

    // A re-render replaces only the figures, releasing the old textures.
    page->computing = true;
    app::Rerendered rerendered{current, {figure_with_image("a")}, false};
    app->sender.send(std::move(rerendered));
    frames.frame(*app);
    EXPECT_EQ(page->figures.size(), 1u);
    EXPECT_FALSE(page->figures_dark);
    EXPECT_TRUE(page->computing);
    EXPECT_EQ(page->answer->message, "current");
    // The two textures of the replaced figures, each released once.
    EXPECT_EQ(frames.shell.released, 2);

    // A stale re-render is dropped.
    app->sender.send(app::Rerendered{current - 1, {}, true});
    frames.frame(*app);
    EXPECT_EQ(page->figures.size(), 1u);
    EXPECT_FALSE(page->figures_dark);
}

TEST(Drain, MessagesForAPageThatIsGoneAreDropped) {
    Frames frames;
    auto app = quiet_app();
    app::open_capability(*app, frames.context, model_name, absorber, false);
    const std::uint64_t current = app->request;
    // The request number still matches after this. The message must be dropped because there is no
    // capability page to take it, not because it is stale.
    app->page = app::HomePage{};
    app->sender.send(computed(current, "while home", 1));
    frames.frame(*app);
    EXPECT_FALSE(app->receiver.try_recv()); // drained, not kept
    EXPECT_EQ(frames.shell.created, 0);

    // A new page must not find the old message either, neither in the channel nor kept somewhere
    // in the app.
    app::open_capability(*app, frames.context, model_name, absorber, false);
    frames.frame(*app);
    EXPECT_FALSE(app::capability_page(*app)->answer);
}

TEST(Drain, OpeningAPageMakesOlderRequestsStale) {
    // A computation still running for the previous page must not report
    // into a page opened without computing.
    Frames frames;
    auto app = quiet_app();
    app::open_capability(*app, frames.context, model_name, absorber, false);
    const std::uint64_t before = app->request;
    // The same capability is opened again, so the two pages differ only in the request number.
    // Opening has to advance that number even when nothing is computed.
    app::open_capability(*app, frames.context, model_name, absorber, false);
    app->sender.send(computed(before, "previous page", 0));
    frames.frame(*app);
    EXPECT_FALSE(app::capability_page(*app)->answer);
}

TEST(Shortcuts, CtrlKFocusesTheSearchBoxOnEveryPage) {
    Frames frames;
    auto app = quiet_app();
    frames.frames(*app, 2);
    EXPECT_FALSE(ImGui::GetIO().WantTextInput);
    frames.ctrl_k(*app);
    EXPECT_TRUE(ImGui::GetIO().WantTextInput);
    // The request for focus is used up once it is served; left set, it would pull the keyboard
    // back to the search box in later frames.
    EXPECT_FALSE(app->focus_search);
}

// One combination of page, Ctrl and keyboard focus, and whether Enter should then start a
// computation.
struct EnterCase {
    const char* name;
    bool capability_page;
    bool ctrl;
    bool field_focused;
    bool computes;
};

class EnterKeys : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterKeys, StartAComputationOnlyWhereTheyShould) {
    const EnterCase& c = GetParam();
    Frames frames;
    auto app = quiet_app();
    if (c.capability_page) app::open_capability(*app, frames.context, model_name, absorber, false);
    frames.frames(*app, 2);
    if (c.field_focused) {
        // Ctrl+K puts the keyboard focus in the search box.
        frames.ctrl_k(*app);
        ASSERT_TRUE(ImGui::GetIO().WantTextInput);
    }
    // Read after the page is open and the focus is set, so that only the key stroke can change the
    // difference.
    const std::uint64_t before = app->request;
    // Ctrl goes down before Enter, so the frame that sees the key press already has the modifier.
    frames.ctrl(c.ctrl);
    frames.key(app::key_enter, true);
    frames.frame(*app);
    frames.key(app::key_enter, false);
    frames.ctrl(false);
    frames.frame(*app);
    // Exactly one request or none; a key handled both by the page and by a field would give two.
    EXPECT_EQ(app->request - before, c.computes ? 1u : 0u);
    if (c.ctrl && c.field_focused) {
        // The shortcut was consumed: the focused field never saw the Enter.
        EXPECT_TRUE(ImGui::GetIO().WantTextInput);
    }
}

// A focused field keeps a plain Enter for itself, while Ctrl+Enter computes in spite of the focus.
// Home has nothing to compute, so neither does anything there.
INSTANTIATE_TEST_SUITE_P(Cases, EnterKeys,
                         ::testing::Values(EnterCase{"EnterOnCapabilityPage", true, false, false, true},
                                           EnterCase{"EnterWithFocusedField", true, false, true, false},
                                           EnterCase{"EnterOnHome", false, false, false, false},
                                           EnterCase{"CtrlEnterOnCapabilityPage", true, true, false, true},
                                           EnterCase{"CtrlEnterWithFocusedField", true, true, true, true},
                                           EnterCase{"CtrlEnterOnHome", false, true, false, false}),
                         [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

TEST(Shortcuts, AHeldEnterComputesOnEveryRepeatAndShowsTheLast) {
    Frames frames;
    auto app = quiet_app();
    app::open_capability(*app, frames.context, model_name, absorber, false);
    frames.frame(*app);
    const std::uint64_t before = app->request;
    frames.key(app::key_enter, true);
    frames.frames(*app, 60); // one second at 60 frames a second
    frames.key(app::key_enter, false);
    const ImGuiIO& io = ImGui::GetIO();
    // One for the press, one for the first repeat after the delay, and one for each repeat
    // interval left in the second. With a delay of 0.275 s and a rate of 0.05 s, (1 - 0.0167 -
    // 0.275) / 0.05 = 14.2, which gives 1 + 14 + 1 = 16.
    const int expected = 1 + static_cast<int>((1.0f - io.DeltaTime - io.KeyRepeatDelay) / io.KeyRepeatRate) + 1;
    // One more or less is accepted, as summed frame times can fall on either side of a repeat.
    EXPECT_GE(app->request - before, static_cast<std::uint64_t>(expected - 1));
    EXPECT_LE(app->request - before, static_cast<std::uint64_t>(expected + 1));
    // Results of the overtaken repeats do not clear the flag, so this waits for the result of the
    // last one.
    ASSERT_TRUE(headless::eventually([&] {
        frames.frame(*app);
        return !app::capability_page(*app)->computing;
    }));
}

TEST(SidePanel, DragsBetweenItsLimitsAndKeepsTheWidth) {
    Frames frames;
    auto app = quiet_app();
    // Keeps the pointer away from the panel's edge while the first frames lay out the window.
    frames.mouse(500.0f, 400.0f, false);
    frames.frames(*app, 3);
    // Known only after a frame has been laid out. The drags below use it to stay under the top
    // bar.
    const float top = app->top_height;
    ASSERT_GT(top, 0.0f);
    // Hover, press, move and release each get their own frames, because the toolkit takes a press
    // only on an item that is already hovered and the panel follows the pointer one frame at a
    // time.
    auto drag = [&](float from, float to) {
        frames.mouse(from, top + 200.0f, false);
        frames.frames(*app, 2);
        frames.mouse(from, top + 200.0f, true);
        frames.frames(*app, 2);
        frames.mouse(to, top + 200.0f, true);
        frames.frames(*app, 2);
        frames.mouse(to, top + 200.0f, false);
        frames.frames(*app, 2);
    };
    // Pulled far past the lower limit, the width stops at 250. The next drag therefore takes hold
    // near 250 and is stopped at 560 in the same way.
    drag(328.0f, 100.0f);
    EXPECT_FLOAT_EQ(app->side_width, 250.0f);
    drag(248.0f, 1000.0f);
    EXPECT_FLOAT_EQ(app->side_width, 560.0f);
    // The width becomes the pointer's position, not the old width plus the distance moved: from
    // 560, a move of 158 to the left would have given 402.
    drag(558.0f, 400.0f);
    EXPECT_FLOAT_EQ(app->side_width, 400.0f);
    // The pointer moves on with no button held, which must not change the width any more.
    frames.mouse(900.0f, 500.0f, false);
    frames.frames(*app, 5);
    EXPECT_FLOAT_EQ(app->side_width, 400.0f);
}

TEST(PageColumn, IsAtMost1180WideAndCentred) {
    struct Row {
        float available, margin, width;
    };
    // The margin is half of what exceeds 1180, but at least 7, and the column takes the rest up to
    // 1180: 2000 gives (2000 - 1180) / 2 = 410 on each side. At 1194 both rules meet. At 10 the
    // width is 10 - 14 = -4; it is not raised to zero, so callers have to expect a negative width.
    for (const Row& row : {Row{1000.0f, 7.0f, 986.0f}, Row{2000.0f, 410.0f, 1180.0f}, Row{1194.0f, 7.0f, 1180.0f},
                           Row{10.0f, 7.0f, -4.0f}}) {
        const app::Column column = app::column_geometry(row.available);
        EXPECT_FLOAT_EQ(column.margin, row.margin) << row.available;
        EXPECT_FLOAT_EQ(column.width, row.width) << row.available;
    }
}

TEST(About, OpensFromTheTopBarAndItsCloseButtonClosesIt) {
    Frames frames;
    auto app = quiet_app();
    frames.frames(*app, 2);
    // The toolkit identifies the window by the part from "###" on, so the title before it may
    // change without making it another window. It does not exist until it is first opened.
    EXPECT_FALSE(ImGui::FindWindowByName("About Olvane Chemical Engineering###about"));
    const auto about = drawn::find_in_window("##top-panel", "About");
    ASSERT_TRUE(about);
    frames.click(*app, about->centre());
    EXPECT_TRUE(app->about_open);
    frames.frames(*app, 2);
    ImGuiWindow* window = ImGui::FindWindowByName("About Olvane Chemical Engineering###about");
    ASSERT_NE(window, nullptr);
    // The toolkit keeps a closed window's object, so finding it is not enough: Active says that it
    // was drawn in this frame.
    EXPECT_TRUE(window->Active);
    // The close button sits at the right end of the title bar.
    const ImRect title = window->TitleBarRect();
    // Worked out from the style: the button is one font size wide and sits one frame padding in
    // from the right, so its centre is half a font size further left.
    const ImVec2 close(title.Max.x - ImGui::GetStyle().FramePadding.x - ImGui::GetFontSize() * 0.5f,
                       (title.Min.y + title.Max.y) * 0.5f);
    // The pointer rests on the button before the press, so that the button is already hovered when
    // the press comes.
    frames.mouse(close.x, close.y, false);
    frames.frames(*app, 2);
    frames.mouse(close.x, close.y, true);
    frames.frame(*app);
    frames.mouse(close.x, close.y, false);
    frames.frame(*app);
    EXPECT_FALSE(app->about_open);
}

// Every line of the About window against the window's fill, as drawn.
double worst_about_contrast(std::size_t& lines) {
    const ImGuiWindow* window = ImGui::FindWindowByName("About Olvane Chemical Engineering###about");
    // A missing or empty window gives 0, below any real contrast, so the caller's limit fails
    // instead of passing with nothing measured. The line count is then left as the caller set it.
    if (!window || window->DrawList->VtxBuffer.Size == 0) return 0.0;
    // The first thing a window draws is its fill, below the title bar.
    const ImU32 fill = window->DrawList->VtxBuffer[0].col;
    const float body_top = window->Pos.y + window->TitleBarHeight();
    // Above the highest possible ratio of 21, so the first line replaces it. With no lines it
    // would stay 100, which is why the caller also checks how many were counted.
    double worst = 100.0;
    lines = 0;
    for (const drawn::Run& run : drawn::runs(*window->DrawList)) {
        // The title bar has a fill of its own, and its text would be compared with the wrong
        // colour.
        if (run.min.y < body_top) continue;
        ++lines;
        worst = std::min(worst, drawn::contrast(run.colour, fill));
    }
    return worst;
}

TEST(About, EveryLineIsLegibleInEitherLookReachedEitherWay) {
    // Started in a look, or switched to it with the theme button (whose
    // panel restores the colours it pushed when it ends).
    for (const bool start_dark : {true, false}) {
        for (const bool switch_look : {false, true}) {
            Frames frames;
            // The toolkit's colours and the app's own flag are set to the same look before the
            // first frame, as they would be after a start in that look.
            app::apply_theme(frames.context, start_dark);
            auto app = quiet_app();
            app->dark = start_dark;
            frames.frames(*app, 2);
            if (switch_look) {
                // The button is labelled with the look it leads to, not with the present one:
                // "Light" while the app is dark.
                const auto button = drawn::find_in_window("##top-panel", start_dark ? "Light" : "Dark");
                ASSERT_TRUE(button);
                frames.click(*app, button->centre());
                ASSERT_NE(app->dark, start_dark);
            }
            const auto about = drawn::find_in_window("##top-panel", "About");
            ASSERT_TRUE(about);
            frames.click(*app, about->centre());
            frames.frames(*app, 2);
            std::size_t lines = 0;
            const double worst = worst_about_contrast(lines);
            // Guards the contrast check below, which would pass if hardly any text had been found.
            EXPECT_GE(lines, 8u);
            EXPECT_GE(worst, 3.0) << "started " << (start_dark ? "dark" : "light") << (switch_look ? ", switched" : "");
        }
    }
}

TEST(CentralPanel, ALongPageShowsItsScrollBarAndAShortOneNone) {
    Frames frames;
    auto app = quiet_app();
    frames.frames(*app, 3);
    const ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
    ASSERT_NE(central, nullptr);
    EXPECT_GT(central->ScrollMax.y, 0.0f); // Home is longer than the window
    // The window reserves the bar's width only when it is needed, so this also tells that the
    // cards are laid out beside it.
    EXPECT_TRUE(central->ScrollbarY);
    // Its grab is drawn in the toolkit's scroll bar colour at the right edge.
    const ImU32 grab = ImGui::GetColorU32(ImGuiCol_ScrollbarGrab);
    bool grab_drawn = false;
    // The bar is part of the window's own draw list, so it is enough to find a vertex in the
    // grab's colour within the strip at the right edge.
    for (const ImDrawVert& vertex : central->DrawList->VtxBuffer)
        grab_drawn |=
            vertex.col == grab && vertex.pos.x > central->Pos.x + central->Size.x - ImGui::GetStyle().ScrollbarSize;
    EXPECT_TRUE(grab_drawn);
    // High enough for the whole of Home, so nothing is left to scroll.
    Frames tall(1320.0f, 8000.0f);
    auto other = quiet_app();
    tall.frames(*other, 3);
    EXPECT_FALSE(ImGui::FindWindowByName("##central-panel")->ScrollbarY);
}

TEST(CentralPanel, WhenTheAppAsksForNoMoreFramesAResultIsLaidOutAsItStays) {
    // The window draws frames without input only while the App asks for
    // them; a result that makes the page longer than the window must have
    // its scroll bar, and the cards their width beside it, by then, not at
    // the next input. The page is opened as "--open" opens it.
    Frames frames;
    auto app = quiet_app();
    // Only the computation is the real one; the rest of the quiet app's backend stays as it was.
    app->backend.compute = app::ComputeBackend::standard().compute;
    app::open_capability(*app, frames.context, model_name, absorber, true);
    // Stops at the first frame after which the app asks for no more, the last one a user would see
    // without touching anything.
    ASSERT_TRUE(headless::eventually([&] {
        frames.frame(*app);
        return !app->wants_frames();
    }));
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_TRUE(page && page->answer && page->answer->solved);
    const ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
    ASSERT_NE(central, nullptr);
    const auto answer = drawn::find_in_window("##central-panel", "Answer");
    ASSERT_TRUE(answer);
    // Copied into locals, since the window object behind the pointer changes with each frame drawn
    // below.
    const bool scroll_bar = central->ScrollbarY;
    const float length = central->ContentSize.y, column = central->WorkRect.GetWidth();
    // The result must really make the page longer than the window, or the comparisons below would
    // have nothing to catch.
    EXPECT_TRUE(scroll_bar);
    // Further frames stand for the next input. Length, width and the heading's position must stay
    // exactly equal; a scroll bar that came a frame late would narrow the cards and move the text.
    frames.frames(*app, 3);
    EXPECT_EQ(central->ScrollbarY, scroll_bar);
    EXPECT_EQ(central->ContentSize.y, length);
    EXPECT_EQ(central->WorkRect.GetWidth(), column);
    const auto settled = drawn::find_in_window("##central-panel", "Answer");
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->min.x, answer->min.x);
    EXPECT_EQ(settled->min.y, answer->min.y);
}

TEST(SidePanel, TheWheelNeverMovesThePanelOnlyItsList) {
    Frames frames;
    auto app = quiet_app();
    app::open_capability(*app, frames.context, model_name, "chemeng_cstr_volume_second_order", false);
    frames.frames(*app, 3);
    const ImGuiWindow* panel = ImGui::FindWindowByName("##side-panel");
    ASSERT_NE(panel, nullptr);
    const auto box = drawn::find_in_window("##side-panel", "Search this model");
    ASSERT_TRUE(box);
    ImGuiIO& io = ImGui::GetIO();
    // Once over the search box, which has nothing to scroll itself, and once over the list below
    // it.
    for (const ImVec2 at : {box->centre(), ImVec2(150.0f, 500.0f)}) {
        for (const float wheel : {-1.0f, 1.0f}) {
            frames.mouse(at.x, at.y, false);
            for (int notch = 0; notch < 60; ++notch) {
                // Set again before each frame, as the toolkit clears the wheel when a frame ends.
                // Both axes are turned, for the panel must not slide sideways either.
                io.MouseWheel = wheel;
                io.MouseWheelH = wheel;
                frames.frame(*app);
            }
        }
    }
    EXPECT_EQ(panel->Scroll.x, 0.0f);
    EXPECT_EQ(panel->Scroll.y, 0.0f);
    const auto after = drawn::find_in_window("##side-panel", "Search this model");
    ASSERT_TRUE(after);
    // Besides the scroll position, the search box itself has to be drawn where it was.
    EXPECT_EQ(after->min.y, box->min.y);
}

} // namespace
