// The real window under Xvfb, used as a person uses it: real clicks, keys
// and wheel turns from another client (xdotool), while the test reads the
// App between frames. Screenshots go to build/screenshots/.
#include "../app_tests/drawn_text.hpp"
#include "olv/desktop/data.hpp"
#include "olv/desktop/app/palette.hpp"
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/search.hpp"
#include "olv/desktop/shell/window.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <tuple>

namespace {

using namespace std::chrono_literals;

std::string screenshot_path(const std::string& name) {
    std::filesystem::create_directories(OLV_SCREENSHOT_DIR);
    return std::string(OLV_SCREENSHOT_DIR) + "/" + name + ".png";
}

void xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "failed: " << command;
}

std::string at(ImVec2 point) {
    return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
}

// Runs the window on the test's thread while a script drives it from
// another. The script reads the App with `on_ui`, which runs a function on
// the UI thread after the next frame is drawn (and wakes the window for it).
// The window idles between inputs, as the program does.
class Driver {
public:
    template <class F>
    auto on_ui(F function) -> decltype(function(std::declval<app::App&>())) {
        using Result = decltype(function(std::declval<app::App&>()));
        std::promise<Result> promise;
        std::future<Result> future = promise.get_future();
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back([&](app::App& app) { promise.set_value(function(app)); });
        }
        glfwPostEmptyEvent();
        // Bounded only so that a broken window fails instead of hanging.
        if (future.wait_for(120s) != std::future_status::ready) {
            ADD_FAILURE() << "the window drew no frame";
            std::abort();
        }
        return future.get();
    }

    // Asks again and again until the condition holds; false when it never
    // did in `tries` tries (a safety bound for a failing test, not a speed
    // requirement).
    bool wait_for(const std::function<bool(app::App&)>& condition, int tries = 1500) {
        for (int i = 0; i < tries; ++i) {
            if (on_ui(condition)) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    // Waits until the window has drawn no frame for half a second (it idles
    // until input); bounded by a minute.
    void wait_until_idle() {
        for (int i = 0; i < 1200; ++i) {
            const auto quiet = std::chrono::steady_clock::now().time_since_epoch() - last_frame.load();
            if (quiet > 500ms) return;
            std::this_thread::sleep_for(50ms);
        }
        ADD_FAILURE() << "the window never went idle";
    }

    void run(std::function<void(Driver&)> script, app::LaunchOptions options, shell::Hooks hooks = {}) {
        std::thread driver;
        // Set by the driver when its script is over. The window is closed by
        // its own thread once the driver has ended: the driver's last wake-up
        // call writes to the toolkit's pipe, which closing the window shuts.
        std::atomic<bool> script_done{false};
        hooks.on_open = [&](void* window) {
            window_ = window;
            driver = std::thread([this, window, script, &script_done] {
                // The window is shown once its first frame is drawn: a click
                // sent before that would find no window to land on.
                if (wait_for([window](app::App&) {
                        return glfwGetWindowAttrib(static_cast<GLFWwindow*>(window), GLFW_VISIBLE) != 0;
                    }))
                    script(*this);
                else ADD_FAILURE() << "the window was never shown";
                script_done = true;
                glfwPostEmptyEvent();
            });
        };
        auto after = hooks.after_render;
        hooks.after_render = [this, after, &driver, &script_done](app::App& app, int frame) {
            ++frames;
            last_frame = std::chrono::steady_clock::now().time_since_epoch();
            if (script_done) {
                if (driver.joinable()) driver.join();
                return true;
            }
            const bool close = after && after(app, frame);
            std::deque<std::function<void(app::App&)>> tasks;
            {
                std::lock_guard lock(mutex_);
                tasks.swap(tasks_);
            }
            for (auto& task : tasks) task(app);
            return close;
        };
        const auto ran = shell::run_window(std::move(options), &hooks);
        if (driver.joinable()) driver.join();
        ASSERT_TRUE(ran) << ran.error();
    }

    // The native window (for the UI thread's calls in `on_ui`).
    GLFWwindow* window() const { return static_cast<GLFWwindow*>(window_); }

    std::atomic<int> frames{0};
    std::atomic<std::chrono::steady_clock::duration> last_frame{};

private:
    void* window_ = nullptr;
    std::mutex mutex_;
    std::deque<std::function<void(app::App&)>> tasks_;
};

app::LaunchOptions dark_home() {
    app::LaunchOptions options;
    options.theme = "dark";
    return options;
}

bool search_focused() {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    return ImGui::GetIO().WantTextInput && g.ActiveIdWindow &&
        std::string_view(g.ActiveIdWindow->Name) == "##side-panel";
}

// The top bar's empty stretch between "Ask" and the theme switch: a click
// there takes the keyboard focus from every field and does nothing else.
constexpr const char* top_bar_gap = "mousemove 1130 22 click 1";
constexpr const char* question_field = "mousemove 600 22 click 1";

TEST(Keyboard, AQuickCtrlKFocusesTheSearchEveryTime) {
    // xdotool's chord is quick: Ctrl down, K down 7 ms later, Ctrl up at 14
    // ms, K up at 20 ms.
    Driver driver;
    int focused = 0;
    driver.run(
        [&](Driver& d) {
            for (int i = 0; i < 10; ++i) {
                xdotool(top_bar_gap);
                ASSERT_TRUE(d.wait_for([](app::App&) { return !search_focused(); }));
                xdotool("key ctrl+k");
                focused += d.wait_for([](app::App&) { return search_focused(); }, 250);
            }
        },
        dark_home());
    EXPECT_EQ(focused, 10);
}

TEST(Keyboard, SixHundredFastCharactersLeaveNoBacklog) {
    // 600 characters typed in about two seconds. The measure is the frames
    // the window draws after the one that holds the last character: a
    // backlog of key changes would need hundreds, however fast the machine.
    std::string text;
    const char* const words[] = {"Packed", "absorber", "with", "y1",      "0.02", "and",      "HOG",  "0.6", "m,",
                                 "what",   "is",       "its",  "height?", "Tall", "reactors", "feel", "all", "sizes."};
    for (std::size_t i = 0; text.size() < 600; ++i) text += std::string(words[i % std::size(words)]) + " ";
    text.resize(599);
    text += "x";
    std::atomic<int> full_at{-1};
    shell::Hooks hooks;
    Driver driver;
    std::string typed;
    int frames_after = -1;
    double cpu_seconds = 0.0;
    hooks.after_render = [&](app::App& app, int) {
        if (full_at < 0 && app.question.size() == text.size()) full_at = driver.frames.load();
        return false;
    };
    driver.run(
        [&](Driver& d) {
            xdotool(question_field);
            ASSERT_TRUE(d.wait_for([](app::App&) { return ImGui::GetIO().WantTextInput; }));
            xdotool("type --delay 3 '" + text + "'");
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            d.wait_until_idle();
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
            cpu_seconds =
                seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
            frames_after = full_at >= 0 ? d.frames.load() - full_at : -1;
            typed = d.on_ui([](app::App& app) { return app.question; });
        },
        dark_home(), hooks);
    EXPECT_EQ(typed, text);
    ASSERT_GE(frames_after, 0);
    EXPECT_LE(frames_after, 8);
    std::printf("frames after the last character: %d; processor time from the end of typing until idle "
                "(including the half second of quiet): %.3f s\n",
                frames_after, cpu_seconds);
}

TEST(Keyboard, AMediaKeyLeavesTypingAndClickingAsTheyWere) {
    // A key the toolkit does not know (it reports it as its unknown key)
    // pressed in the question field: the window goes idle again, the next
    // characters reach the field and a click reaches the theme switch.
    Driver driver;
    bool typed = false, switched = false;
    driver.run(
        [&](Driver& d) {
            xdotool(question_field);
            ASSERT_TRUE(d.wait_for([](app::App&) { return ImGui::GetIO().WantTextInput; }));
            xdotool("key XF86AudioRaiseVolume");
            d.wait_until_idle();
            xdotool("type --delay 5 'reactor volume'");
            typed = d.wait_for([](app::App& app) { return app.question == "reactor volume"; });
            xdotool("key XF86AudioLowerVolume XF86AudioMute");
            d.wait_until_idle();
            const auto button = d.on_ui([](app::App&) { return drawn::find_in_window("##top-panel", "Light"); });
            ASSERT_TRUE(button);
            xdotool("mousemove " + at(button->centre()) + " click 1");
            switched = d.wait_for([](app::App& app) { return !app.dark; });
            d.wait_until_idle();
            d.on_ui([](app::App&) {
                return shell::write_png(screenshot_path("after-media-keys"), shell::read_back_buffer());
            });
        },
        dark_home());
    EXPECT_TRUE(typed);
    EXPECT_TRUE(switched);
}

TEST(Keyboard, EnterReachesTheQuestionBoxHoweverSlowTheFrames) {
    // Until the question is asked every frame takes over a second, as on a
    // busy machine or under a sanitizer: the click into the field, the whole
    // question and Enter all arrive before the next frame.
    const std::string question = data::model_doc(0).caps.at("chemeng_absorber_transfer_units").question;
    shell::Hooks hooks;
    hooks.before_update = [](app::App& app, int) {
        if (!app.asked_capability) std::this_thread::sleep_for(1200ms);
    };
    Driver driver;
    bool asked = false;
    std::string typed;
    driver.run(
        [&](Driver& d) {
            d.wait_for([](app::App&) { return true; });
            xdotool(question_field);
            xdotool("type --delay 2 '" + question + "'");
            xdotool("key Return");
            asked = d.wait_for(
                [](app::App& app) {
                    const app::CapabilityPage* page = app::capability_page(app);
                    return page && app.asked_capability &&
                        app.asked_capability->second == "chemeng_absorber_transfer_units";
                },
                40);
            typed = d.on_ui([](app::App& app) { return app.question; });
        },
        dark_home(), hooks);
    EXPECT_EQ(typed, question);
    EXPECT_TRUE(asked);
}

struct SidePanelState {
    std::optional<drawn::Found> search_hint;
    ImVec2 panel_scroll{-1.0f, -1.0f};
    float list_scroll = -1.0f;
};

SidePanelState side_panel_state() {
    SidePanelState state;
    state.search_hint = drawn::find_in_window("##side-panel", "Search this model");
    if (const ImGuiWindow* panel = ImGui::FindWindowByName("##side-panel")) {
        state.panel_scroll = panel->Scroll;
        for (const ImGuiWindow* child : panel->DC.ChildWindows) state.list_scroll = child->Scroll.y;
    }
    return state;
}

TEST(Mouse, WheelingOverTheSidePanelScrollsOnlyItsList) {
    // A capability of the longest topic is open, so the topic is unfolded
    // and the list is longer than the panel.
    Driver driver;
    SidePanelState before, after;
    driver.run(
        [&](Driver& d) {
            d.wait_for([](app::App&) { return true; });
            d.wait_until_idle();
            before = d.on_ui([](app::App&) { return side_panel_state(); });
            ASSERT_TRUE(before.search_hint);
            // 60 notches down over the search box and over the list, 40
            // sideways one way and 20 the other, and 60 up over the list.
            xdotool("mousemove " + at(before.search_hint->centre()) + " click --repeat 60 --delay 5 5");
            xdotool("mousemove 150 500 click --repeat 60 --delay 5 5");
            xdotool("click --repeat 40 --delay 5 7");
            xdotool("click --repeat 20 --delay 5 6");
            xdotool("click --repeat 60 --delay 5 4");
            d.wait_until_idle();
            after = d.on_ui([](app::App&) {
                shell::write_png(screenshot_path("side-panel-wheeled"), shell::read_back_buffer());
                return side_panel_state();
            });
        },
        [] {
            app::LaunchOptions options = dark_home();
            options.open = "chemical_engineering/chemeng_cstr_volume_second_order";
            return options;
        }());
    ASSERT_TRUE(after.search_hint);
    EXPECT_EQ(after.search_hint->min.x, before.search_hint->min.x);
    EXPECT_EQ(after.search_hint->min.y, before.search_hint->min.y);
    EXPECT_EQ(after.panel_scroll.x, 0.0f);
    EXPECT_EQ(after.panel_scroll.y, 0.0f);
    // The list itself scrolls: it opened scrolled to its row, and is at its
    // top now.
    EXPECT_GT(before.list_scroll, 0.0f);
    EXPECT_EQ(after.list_scroll, 0.0f);
}

struct CentralLayout {
    bool scroll_bar = false;
    float width = 0.0f;
    float length = 0.0f;
};

CentralLayout central_layout() {
    const ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
    if (!central) return {};
    return {central->ScrollbarY, central->WorkRect.GetWidth(), central->ContentSize.y};
}

TEST(Mouse, APageOpenedAtStartIsLaidOutBeforeTheMouseMoves) {
    // The absorber's answered page is longer than the window: the last frame
    // drawn before the window idles shows the scroll bar, and moving the
    // mouse in changes nothing of the layout.
    std::mutex mutex;
    CentralLayout last; // of the last frame drawn
    shell::Hooks hooks;
    hooks.after_render = [&](app::App&, int) {
        std::lock_guard lock(mutex);
        last = central_layout();
        return false;
    };
    auto last_drawn = [&] {
        std::lock_guard lock(mutex);
        return last;
    };
    Driver driver;
    CentralLayout idle, moved;
    driver.run(
        [&](Driver& d) {
            ASSERT_TRUE(d.wait_for([](app::App& app) {
                const app::CapabilityPage* page = app::capability_page(app);
                return page && page->answer && !page->computing;
            }));
            d.wait_until_idle();
            idle = last_drawn();
            xdotool("mousemove 900 500 sleep 0.2 mousemove 910 520");
            d.wait_until_idle();
            moved = last_drawn();
            d.on_ui([](app::App&) {
                return shell::write_png(screenshot_path("opened-at-start"), shell::read_back_buffer());
            });
        },
        [] {
            app::LaunchOptions options = dark_home();
            options.open = "chemical_engineering/chemeng_absorber_transfer_units";
            return options;
        }(),
        hooks);
    EXPECT_TRUE(idle.scroll_bar);
    EXPECT_EQ(moved.scroll_bar, idle.scroll_bar);
    EXPECT_EQ(moved.width, idle.width);
    EXPECT_EQ(moved.length, idle.length);
}

TEST(Mouse, AnOrReadAsLinkOpensTheOtherReading) {
    // "reactor volume" is read as the first-order CSTR, with other readings.
    Driver driver;
    std::string first_key, alternative, opened, choice_note;
    driver.run(
        [&](Driver& d) {
            ASSERT_TRUE(d.wait_for([](app::App& app) {
                return app::capability_page(app) && drawn::find_in_window("##central-panel", "Or read as:");
            }));
            std::optional<drawn::Found> link;
            std::tie(first_key, alternative, link) = d.on_ui([](app::App& app) {
                const search::CapabilityHit& hit = app.ask_reply->alternatives.front();
                return std::tuple(app::capability_page(app)->key, hit.key,
                                  drawn::find_in_window("##central-panel", hit.name));
            });
            d.on_ui([](app::App&) { return shell::write_png(screenshot_path("read-as"), shell::read_back_buffer()); });
            ASSERT_TRUE(link);
            xdotool("mousemove " + at(link->centre()) + " click 1");
            d.wait_for(
                [&](app::App& app) {
                    const app::CapabilityPage* page = app::capability_page(app);
                    return page && page->key == alternative;
                },
                500);
            std::tie(opened, choice_note) = d.on_ui([](app::App& app) {
                const auto note = drawn::find_in_window("##central-panel", "(your choice)");
                shell::write_png(screenshot_path("read-as-other-opened"), shell::read_back_buffer());
                return std::pair(app::capability_page(app)->key, note ? std::string("shown") : std::string());
            });
        },
        [] {
            app::LaunchOptions options = dark_home();
            options.ask = "reactor volume";
            return options;
        }());
    EXPECT_EQ(first_key, "chemeng_cstr_volume_first_order");
    EXPECT_NE(alternative, first_key);
    EXPECT_EQ(opened, alternative);
    EXPECT_EQ(choice_note, "shown");
}

// Every line of the About window against the pixels around it on screen.
struct Legibility {
    std::size_t lines = 0;
    double worst = 100.0;
    std::string worst_line;
};

Legibility about_legibility(const rasterise::RgbaImage& shot) {
    Legibility result;
    for (const drawn::Run& run : drawn::window_runs("About Olvane Chemical Engineering###about")) {
        const auto x = static_cast<std::uint32_t>(std::max(0.0f, run.min.x - 3.0f));
        const auto y = static_cast<std::uint32_t>((run.min.y + run.max.y) * 0.5f);
        if (x >= shot.width || y >= shot.height) continue;
        const std::uint8_t* p = &shot.pixels[(static_cast<std::size_t>(y) * shot.width + x) * 4];
        const double contrast = drawn::contrast(run.colour, IM_COL32(p[0], p[1], p[2], 255));
        ++result.lines;
        if (contrast < result.worst) {
            result.worst = contrast;
            result.worst_line = run.text;
        }
    }
    return result;
}

// Starts in one look, clicks the theme switch and then "About", as a person
// would, and measures every line of the window.
void about_after_switch(const std::string& start) {
    Driver driver;
    Legibility legibility;
    bool switched = false, opened = false;
    driver.run(
        [&](Driver& d) {
            const char* label = start == "dark" ? "Light" : "Dark";
            const auto button = d.on_ui([&](app::App&) { return drawn::find_in_window("##top-panel", label); });
            ASSERT_TRUE(button);
            xdotool("mousemove " + at(button->centre()) + " click 1");
            switched = d.wait_for([&](app::App& app) { return app.dark != (start == "dark"); });
            const auto about = d.on_ui([](app::App&) { return drawn::find_in_window("##top-panel", "About"); });
            ASSERT_TRUE(about);
            xdotool("mousemove " + at(about->centre()) + " click 1");
            opened = d.wait_for([](app::App& app) { return app.about_open; });
            d.wait_until_idle();
            legibility = d.on_ui([&](app::App&) {
                const rasterise::RgbaImage shot = shell::read_back_buffer();
                shell::write_png(screenshot_path("about-" + std::string(start == "dark" ? "light" : "dark") +
                                                 "-after-switch"),
                                 shot);
                return about_legibility(shot);
            });
        },
        [&] {
            app::LaunchOptions options;
            options.theme = start;
            return options;
        }());
    EXPECT_TRUE(switched);
    EXPECT_TRUE(opened);
    // The title, version, size line, note, keys, addresses and notice, some
    // wrapped: every line at least 3:1 against what is behind it.
    EXPECT_GE(legibility.lines, 8u) << start;
    EXPECT_GE(legibility.worst, 3.0) << start << ": " << legibility.worst_line;
}

TEST(About, EveryLineIsLegibleAfterSwitchingToLight) { about_after_switch("dark"); }

TEST(About, EveryLineIsLegibleAfterSwitchingToDark) { about_after_switch("light"); }

TEST(SmallestWindow, TheComputeCardKeepsItsFooterInside) {
    // The window at its smallest, 760 x 520: the Compute card's buttons and
    // note stay inside the card, wherever the page is scrolled.
    Driver driver;
    bool resized = false, footer_seen = false;
    float worst_overrun = 0.0f;
    std::string overrun_text;
    driver.run(
        [&](Driver& d) {
            d.on_ui([&](app::App&) {
                glfwSetWindowSize(d.window(), 760, 520);
                return true;
            });
            resized = d.wait_for([](app::App& app) {
                const ImVec2 size = ImGui::GetIO().DisplaySize;
                const app::CapabilityPage* page = app::capability_page(app);
                return size.x == 760.0f && size.y == 520.0f && page && page->answer && !page->computing;
            });
            for (float y = 0.0f; y < 4000.0f; y += 150.0f) {
                const bool end = d.on_ui([y](app::App&) {
                    ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
                    ImGui::SetScrollY(central, y);
                    return central->Scroll.y >= central->ScrollMax.y && y > 0.0f;
                });
                d.on_ui([&](app::App&) {
                    const ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
                    const float width = central->WorkRect.Max.x - central->WorkRect.Min.x;
                    const app::Column column = app::column_geometry(width);
                    const float right = central->WorkRect.Min.x + column.margin + column.width;
                    for (const drawn::Run& run : drawn::runs(*central->DrawList))
                        for (const drawn::Glyph& glyph : run.glyphs)
                            if (glyph.shown() && glyph.shown_right() - right > worst_overrun) {
                                worst_overrun = glyph.shown_right() - right;
                                overrun_text = run.text;
                            }
                    if (!footer_seen && drawn::find_in_window("##central-panel", "Runs on this computer")) {
                        footer_seen = true;
                        shell::write_png(screenshot_path("compute-card-760x520"), shell::read_back_buffer());
                    }
                    return true;
                });
                if (end) break;
            }
        },
        [] {
            app::LaunchOptions options = dark_home();
            options.open = "chemical_engineering/chemeng_absorber_transfer_units";
            return options;
        }());
    EXPECT_TRUE(resized);
    EXPECT_TRUE(footer_seen);
    EXPECT_LE(worst_overrun, 0.5f) << overrun_text;
}

} // namespace
