// The side panel's keys, driven headless, and how a question's reading
// opens its capability.
#include "olv/desktop/app/capability_page.hpp"
#include "headless.hpp"
#include "olv/desktop/app/panels.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

namespace {

using headless::Frames;

// Feeds keys, typed text, wheel turns and mouse drags to a headless window and checks the state
// the app is left in. ImGui takes input in when a frame runs, so the helpers queue it first, run
// frames after it, and only then does a test read the app. The question and launch tests skip the
// input and call the app's own functions, then look at the page, the focus and the computing flag.
// Each test makes its own Frames and its own app, so no highlight, query or page carries over from
// one to the next.
constexpr const char* model_name = "chemical_engineering";
constexpr const char* absorber = "chemeng_absorber_transfer_units";

using headless::quiet_app;

void press(Frames& frames, app::App& app, int key) { frames.press(app, key); }

// The shortcut comes first because ImGui gives typed characters to the field that has the
// keyboard; the text is queued after it and read by the frames that follow.
void type_in_search(Frames& frames, app::App& app, const char* text) {
    frames.ctrl_k(app);
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frames.frames(app, 2);
}

TEST(SearchPanel, ArrowsMoveTheHighlightAndEnterOpensIt) {
    Frames frames;
    auto app = quiet_app();
    frames.frame(*app);
    type_in_search(frames, *app, "reactor");
    EXPECT_EQ(app->search_query, "reactor");
    // The same search is run outside the panel, to know which capability its second row stands
    // for. Three rows are needed because down, down, up passes over index 2 on its way back to 1.
    const auto rows = search::search(app->search_query, 60);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(app->selected_hit, 0u);
    press(frames, *app, app::key_down);
    press(frames, *app, app::key_down);
    press(frames, *app, app::key_up);
    EXPECT_EQ(app->selected_hit, 1u);
    press(frames, *app, app::key_up);
    press(frames, *app, app::key_up);
    EXPECT_EQ(app->selected_hit, 0u); // stops at the first row
    press(frames, *app, app::key_down);
    press(frames, *app, app::key_enter);
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, rows[1].key);
    // The calculation may or may not have ended by the time the key's frames are over, so a
    // running one and a finished one both pass.
    EXPECT_TRUE(page->computing || page->answer); // its worked example was computed
}

TEST(SearchPanel, TypingResetsTheHighlightAndEscapeEmptiesTheBox) {
    Frames frames;
    auto app = quiet_app();
    frames.frame(*app);
    type_in_search(frames, *app, "reactor");
    press(frames, *app, app::key_down);
    EXPECT_EQ(app->selected_hit, 1u);
    // No shortcut this time: the box must still have the keyboard after the arrow key, and the new
    // text is added to what it holds.
    ImGui::GetIO().AddInputCharactersUTF8(" volume");
    frames.frames(*app, 2);
    EXPECT_EQ(app->selected_hit, 0u);
    press(frames, *app, app::key_escape);
    EXPECT_EQ(app->search_query, "");
}

// The scroll area under the search box.
ImGuiWindow* search_list() {
    // The window is found by name, so it is null until the panel has been drawn once.
    const ImGuiWindow* panel = ImGui::FindWindowByName("##side-panel");
    // ImGui lists child windows in the order they were begun, so this takes the list to be the
    // last child the panel draws. A child begun after it would be returned instead.
    return panel && !panel->DC.ChildWindows.empty() ? panel->DC.ChildWindows.back() : nullptr;
}

// The pointer is moved first because ImGui sends the wheel to the window under it. ImGui clears
// the wheel value at the end of a frame, so it is set again for each notch; a negative value
// scrolls down.
void wheel(Frames& frames, app::App& app, ImVec2 at, int notches) {
    frames.mouse(at.x, at.y, false);
    for (int i = 0; i < notches; ++i) {
        ImGui::GetIO().MouseWheel = -1.0f;
        frames.frame(app);
    }
    frames.frames(app, 3);
}

TEST(SearchPanel, TheResultsScrollWithTheWheelAndTheThumbAndFollowTheHighlightWhenItMoves) {
    Frames frames;
    auto app = quiet_app();
    frames.frame(*app);
    type_in_search(frames, *app, "reactor");
    ImGuiWindow* list = search_list();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->ScrollMax.y, 200.0f) << "the rows for \"reactor\" should be longer than the panel";
    EXPECT_EQ(list->Scroll.y, 0.0f);
    const ImVec2 middle = list->Rect().GetCenter();

    // Ten notches of the wheel move the list and it stays where it went.
    wheel(frames, *app, middle, 10);
    const float wheeled = list->Scroll.y;
    EXPECT_GT(wheeled, 100.0f);
    // The wheel moves only the view: the highlight stays on the first row, now out of sight.
    EXPECT_EQ(app->selected_hit, 0u);

    // A highlight that moves is brought into view once (the second row is
    // above the view now), and the wheel has the list again after it.
    press(frames, *app, app::key_down);
    ASSERT_EQ(app->selected_hit, 1u);
    EXPECT_LT(list->Scroll.y, wheeled);
    // A list that scrolled to its highlight on every frame would be pulled back to the second row
    // here.
    wheel(frames, *app, middle, 10);
    EXPECT_GT(list->Scroll.y, 100.0f);

    // The thumb dragged down by 150 pixels takes the list further.
    const float before_drag = list->Scroll.y;
    const ImRect bar = ImGui::GetWindowScrollbarRect(list, ImGuiAxis_Y);
    // The thumb's centre lies as far down the bar as the middle of the view lies down the content.
    // With 400 pixels shown of 1000 and a scroll of 100, that is (100 + 200) / 1000, or 0.3 of the
    // bar.
    const float shown = list->InnerRect.GetHeight();
    const float total = list->ScrollMax.y + shown;
    const ImVec2 thumb(bar.GetCenter().x, bar.Min.y + bar.GetHeight() * (before_drag + shown * 0.5f) / total);
    // One frame with the button up lets ImGui see the pointer over the thumb before the press, and
    // the press is at the same point, so it takes hold of the thumb.
    frames.mouse(thumb.x, thumb.y, false);
    frames.frame(*app);
    frames.mouse(thumb.x, thumb.y, true);
    frames.frame(*app);
    // Five steps of 30 pixels with the button held, a frame each, so that ImGui sees a drag and
    // not a jump.
    for (int step = 1; step <= 5; ++step) {
        frames.mouse(thumb.x, thumb.y + 30.0f * static_cast<float>(step), true);
        frames.frame(*app);
    }
    frames.mouse(thumb.x, thumb.y + 150.0f, false);
    frames.frames(*app, 3);
    // The bar is shorter than the content, so the list moves further than the pointer: with a bar
    // of 400 pixels for 1000 of content, 150 pixels of drag are about 375 of list.
    EXPECT_GT(list->Scroll.y, before_drag + 150.0f);
    EXPECT_EQ(app->selected_hit, 1u);
}

TEST(SearchPanel, EnterWithNoRowsDoesNothing) {
    Frames frames;
    auto app = quiet_app();
    frames.frame(*app);
    type_in_search(frames, *app, "qqqqzzzz");
    EXPECT_TRUE(search::search(app->search_query, 60).empty());
    press(frames, *app, app::key_enter);
    EXPECT_TRUE(std::holds_alternative<app::HomePage>(app->page));
}

// A reply to a question, the capability opened from it, and the page expected. In each case below
// either the page computes and no input has the focus, or it waits and one has.
struct RequestCase {
    const char* name;
    const char* open_key; // the capability opened
    bool answered;
    std::vector<search::ReadInput> inputs;
    std::vector<std::string> needs;
    bool computes;
    std::optional<std::string> focus;
    bool keeps_example = false; // no input matched: the worked example stays
};

class OpenWithRequest : public ::testing::TestWithParam<RequestCase> {};

// The reply is made by hand, so no question is read. Its hit is always the absorber, with one
// alternative beside it, and the case's key chooses which of the two is opened.
TEST_P(OpenWithRequest, ComputesOrPointsAtTheMissingInput) {
    const RequestCase& c = GetParam();
    Frames frames;
    auto app = quiet_app();
    search::AskReply reply;
    reply.hit = search::make_hit(model_name, absorber, "", "", 0.0f);
    reply.alternatives.push_back(search::make_hit(model_name, "chemeng_cstr_volume_first_order", "", "", 0.0f));
    reply.inputs = c.inputs;
    reply.needs = c.needs;
    reply.answered = c.answered;
    // The reply must be in the app before the call, which is passed only the model and the key and
    // has no other way to the inputs.
    app->ask_reply = reply;
    const std::uint64_t before = app->request;
    app::open_with_request(*app, frames.context, model_name, c.open_key);
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->computing, c.computes);
    EXPECT_EQ(app->focus_input, c.focus);
    EXPECT_EQ(app->asked_capability, (app::CapabilityRef{model_name, c.open_key}));
    // The request number must grow in the waiting cases too, not only where something is computed.
    EXPECT_GT(app->request, before);
    // Inputs the question did not give are emptied, unless nothing matched
    // on another capability's page (its worked example is computed as is).
    std::size_t given_count = 0;
    for (const data::FormField& field : page->form.fields) {
        // The target is what the page works out, so it is neither given nor expected to be empty.
        if (page->form.target && *page->form.target == field.symbol) continue;
        const auto given = std::find_if(c.inputs.begin(), c.inputs.end(),
                                        [&](const auto& input) { return input.symbol == field.symbol; });
        if (given != c.inputs.end()) {
            // Values are compared as text: "0.02" must arrive just as the question had it.
            EXPECT_EQ(field.value, given->value) << field.symbol;
            ++given_count;
        } else if (c.keeps_example) {
            EXPECT_EQ(field.value, field.example_value) << field.symbol;
        } else {
            EXPECT_EQ(field.value, "") << field.symbol;
        }
    }
    // Checks the case table as well: a case whose symbols are not on the form would count none,
    // and must then say that the example is kept.
    EXPECT_EQ(given_count == 0, c.keeps_example);
}

// Symbol, value and unit, all as text. A "0" for x2 counts as given: with it the absorber
// computes, without it x2 gets the focus.
const std::vector<search::ReadInput> all_absorber{{"y1", "0.02", ""}, {"y2", "0.001", ""}, {"x2", "0", ""},
                                                  {"m", "1.2", ""},   {"A", "1.5", ""},    {"HOG", "0.6", "m"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenWithRequest,
    ::testing::Values(
        RequestCase{"AnsweredOwnReading", absorber, true, all_absorber, {}, true, std::nullopt},
        RequestCase{
            "MissingInputGetsTheFocus", absorber, false, {{"y1", "0.02", ""}, {"y2", "0.001", ""}}, {}, false, "x2"},
        RequestCase{"TheReadersNeedsComeFirst", absorber, false, {{"y1", "0.02", ""}}, {"A"}, false, "A"},
        RequestCase{"AlternativeWithNoInputsComputesItsExample",
                    "chemeng_cstr_volume_first_order",
                    false,
                    all_absorber,
                    {},
                    true,
                    std::nullopt,
                    true},
        RequestCase{"AlternativePartlyFilledWaits",
                    "chemeng_cstr_volume_first_order",
                    false,
                    {{"k", "0.5", "1/s"}},
                    {},
                    false,
                    "v0"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(Questions, AMissIsShownAboveEveryPageUntilAReadingReplacesIt) {
    Frames frames;
    auto app = quiet_app();
    app->question = "hello";
    app::ask(*app, frames.context);
    ASSERT_TRUE(app->ask_miss);
    EXPECT_FALSE(app->ask_reply);
    frames.frames(*app, 2);
    app->question = "   ";
    app::ask(*app, frames.context);
    EXPECT_TRUE(app->ask_miss); // a blank question changes nothing
    const data::ModelDoc& doc = data::model_doc(0);
    // The question is taken from the loaded model, so it is one that should be read as this very
    // capability.
    app->question = doc.caps.at(absorber).question;
    app::ask(*app, frames.context);
    EXPECT_FALSE(app->ask_miss);
    ASSERT_TRUE(app->ask_reply);
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, absorber);
    EXPECT_TRUE(page->computing);
    frames.frames(*app, 3);
}

} // namespace

namespace {

struct LaunchCase {
    const char* name;
    std::optional<std::string> open, theme, ask;
    const char* page; // "home", "model" or a capability key
    bool dark;
    // Compared only when a capability page opens; for the home and model pages it has no effect.
    bool computing;
};

class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, TheOptionsChooseTheFirstPageAndTheTheme) {
    const LaunchCase& c = GetParam();
    headless::Frames frames;
    frames.shell.system = true;
    // A case writes "absorber" for that capability's own question, which is looked up here. Other
    // texts pass as they are, blanks included, and no question gives "".
    const std::string ask_text =
        c.ask && *c.ask == "absorber" ? data::model_doc(0).caps.at(absorber).question : c.ask.value_or("");
    app::LaunchOptions options{c.open, c.theme, c.ask ? std::optional<std::string>(ask_text) : std::nullopt};
    std::unique_ptr<app::App> app = app::create_app(options, frames.context);
    // Starts at "home" and is replaced by whichever page is open, so a page of another kind would
    // also read as "home".
    std::string page = "home";
    if (std::holds_alternative<app::ModelPage>(app->page)) page = "model";
    if (const app::CapabilityPage* open = app::capability_page(*app)) page = open->key;
    EXPECT_EQ(page, c.page);
    EXPECT_EQ(app->dark, c.dark);
    if (const app::CapabilityPage* open = app::capability_page(*app)) {
        EXPECT_EQ(open->computing, c.computing);
    }
    EXPECT_EQ(app->question, ask_text);
}

const std::optional<std::string> none;

// An unknown model or key falls back to the home page, a slash with no key after it still means
// the model, and only the exact word "light" turns the dark look off.
INSTANTIATE_TEST_SUITE_P(
    Cases, Launch,
    ::testing::Values(LaunchCase{"Nothing", none, none, none, "home", true, false},
                      LaunchCase{"ModelOverview", "chemical_engineering", none, none, "model", true, false},
                      LaunchCase{"ModelOverviewWithSlash", "chemical_engineering/", none, none, "model", true, false},
                      LaunchCase{"Capability", "chemical_engineering/chemeng_absorber_transfer_units", none, none,
                                 absorber, true, true},
                      LaunchCase{"OtherModel", "other/chemeng_absorber_transfer_units", none, none, "home", true,
                                 false},
                      LaunchCase{"UnknownKey", "chemical_engineering/nothing", none, none, "home", true, false},
                      LaunchCase{"LightTheme", none, "light", none, "home", false, false},
                      LaunchCase{"ThemeCaseMatters", none, "Light", none, "home", true, false},
                      LaunchCase{"AskWinsOverOpen", "chemical_engineering", none, "absorber", absorber, true, true},
                      LaunchCase{"BlankQuestion", none, none, "   ", "home", true, false}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.name); });

} // namespace
