// The capability page: its text rules, its layout rules, the worker round
// trip (a computation that throws, one overtaken by a newer one, a real
// one) and the Copy button.
#include "olv/desktop/app/capability_page.hpp"
#include "drawn_text.hpp"
#include "headless.hpp"
#include "olv/desktop/app/panels.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>
#include <limits>
#include <map>
#include <mutex>

namespace {

using headless::Frames;

// Registered name of the model that the tests in this file open pages from and put in their search
// hits.
constexpr const char* model_name = "chemical_engineering";
constexpr const char* absorber = "chemeng_absorber_transfer_units";

TEST(AnswerText, HeadingsFollowTheOutcome) {
    // Outcomes match by exact spelling: the lower-case "solved" in the last row gets the heading
    // of an outcome that was not computed, as do NEEDS_INPUT and INTERNAL_ERROR.
    const std::pair<const char*, const char*> rows[] = {
        {"SOLVED", "Answer"},
        {"NO_SOLUTION", "No admissible answer"},
        {"UNRECOGNIZED_FORMAT", "Not understood"},
        {"AMBIGUOUS", "More than one reading"},
        {"OUT_OF_SCOPE", "Outside this model"},
        {"MISSING_INPUT", "A value is missing"},
        {"INVALID_INPUT", "An input cannot be used"},
        {"NEEDS_INPUT", "Not computed"},
        {"INTERNAL_ERROR", "Not computed"},
        {"solved", "Not computed"},
    };
    for (const auto& [outcome, heading] : rows) EXPECT_EQ(app::outcome_heading(outcome), heading) << outcome;
}

TEST(AnswerText, TimesKeepTheirPrecisionBands) {
    // The band is chosen from the unrounded time: two decimals below 1 ms, one below 100, none
    // from there on. So 0.996 prints as "1.00" and 99.96 as "100.0", each keeping the decimals of
    // its own band. 0.995 gives "0.99" because the nearest double lies just under 0.995, and
    // 1234.5, an exact tie, goes to the even 1234.
    const std::pair<double, const char*> rows[] = {
        {0.004, "0.00 ms"},
        {0.42, "0.42 ms"},
        {0.995, "0.99 ms"},
        {0.996, "1.00 ms"},
        {1.0, "1.0 ms"},
        {12.34, "12.3 ms"},
        {99.96, "100.0 ms"},
        {100.0, "100 ms"},
        {250.4, "250 ms"},
        {1234.5, "1234 ms"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN ms"},
    };
    for (const auto& [ms, text] : rows) EXPECT_EQ(app::format_ms(ms), text) << ms;
}

TEST(AnswerText, LongValuesAreCutAt1500CharactersNotBytes) {
    const std::string alpha = "\xCE\xB1"; // two bytes, one character
    std::string exact;
    // 1500 characters but 3000 bytes, so a limit counted in bytes would already cut this string,
    // perhaps in the middle of a character.
    for (int i = 0; i < 1500; ++i) exact += alpha;
    EXPECT_EQ(app::shown_value(exact), exact);
    // One character past the limit: the first 1500 stay whole, and a space and an ellipsis take
    // the place of the rest.
    EXPECT_EQ(app::shown_value(exact + "x"), exact + " \xE2\x80\xA6");
    EXPECT_EQ(app::shown_value("1.5"), "1.5");
}

TEST(AnswerText, CopyCarriesEveryDigitAndTheUnit) {
    // A row holds its symbol, meaning, shortened value, full value and unit, in that order. The
    // copied text is built from the full value, not from the "3.58637" shown on the card.
    compute::AnswerRow with_unit{"Z", "packed height", "3.58637", "3.586370614359173", "m"};
    compute::AnswerRow without{"NOG", "", "5.97729", "5.977294", ""};
    EXPECT_EQ(app::clipboard_text(with_unit), "3.586370614359173 m");
    // An empty unit must leave no trailing space behind the number.
    EXPECT_EQ(app::clipboard_text(without), "5.977294");
}

TEST(PageLayout, FormAndFigureColumnsAndFigureSizes) {
    // Set before anything is measured, because the widths below are the thresholds at scale 1.
    app::set_ui_scale(1.0f);
    const std::pair<float, int> forms[] = {{200.0f, 1}, {329.0f, 1}, {330.0f, 1}, {659.0f, 1},
                                           {660.0f, 2}, {990.0f, 3}, {2000.0f, 3}};
    // The rows fit one column for each 330 of width, held between 1 and 3: 659 still gives 1, 660
    // gives 2, 990 gives 3, and 2000, where six would fit, stays at 3. The 200 row shows that a
    // form narrower than one column still gets one.
    for (const auto& [width, columns] : forms) EXPECT_EQ(app::form_columns(width), columns) << width;
    EXPECT_EQ(app::figure_columns(899.0f), 1);
    EXPECT_EQ(app::figure_columns(900.0f), 2);
    // A 520 x 340 figure drawn at scale 2: never above 1.6 times its own size.
    const ImVec2 capped = app::figure_size(2000.0f, 1040.0f, 680.0f);
    // 1040 x 680 pixels at scale 2 are 520 x 340 in the page's units, and 1.6 times that is 832 x
    // 544, although 2000 is available.
    EXPECT_FLOAT_EQ(capped.x, 832.0f);
    EXPECT_FLOAT_EQ(capped.y, 544.0f);
    const ImVec2 narrow = app::figure_size(520.0f, 1040.0f, 680.0f);
    // At 520 available the width is the limit, not the cap, and the height follows in proportion.
    EXPECT_FLOAT_EQ(narrow.x, 520.0f);
    EXPECT_FLOAT_EQ(narrow.y, 340.0f);
}

TEST(FormEditor, OptionalIsSaidOnceInAFieldLabel) {
    struct Row {
        const char* meaning;
        bool required;
        const char* shown;
    };
    // The suffix is left out when the field is required, or when the closing bracket of the
    // meaning already starts with "optional" or gives a default, whatever the case and trailing
    // spaces. Only that last, balanced bracket counts: in "heat (see (optional) notes)" it is the
    // outer one, which starts with "see", so the suffix is added.
    const Row rows[] = {
        {"gas flow", true, "gas flow"},
        {"gas flow", false, "gas flow (optional)"},
        // Meanings of the model that already say it, or give the default.
        {"required NPSH of the pump (optional)", false, "required NPSH of the pump (optional)"},
        {"volumetric flow (optional, for the power)", false, "volumetric flow (optional, for the power)"},
        {"suction velocity (default 0)", false, "suction velocity (default 0)"},
        {"skin factor (default 0: undamaged well)", false, "skin factor (default 0: undamaged well)"},
        {"cp coefficient c, J/(mol K^3) (default 0)", false, "cp coefficient c, J/(mol K^3) (default 0)"},
        {"pump efficiency (Optional) ", false, "pump efficiency (Optional) "},
        // A closing remark that says something else, or one earlier on.
        {"cp coefficient c, J/(mol K^3)", false, "cp coefficient c, J/(mol K^3) (optional)"},
        {"tray spacing (defaulted trays)", false, "tray spacing (defaulted trays) (optional)"},
        {"flow (optional) at the inlet", false, "flow (optional) at the inlet (optional)"},
        {"heat (see (optional) notes)", false, "heat (see (optional) notes) (optional)"},
        {"broken)", false, "broken) (optional)"},
        {"", false, " (optional)"},
    };
    for (const Row& row : rows) EXPECT_EQ(app::field_meaning(row.meaning, row.required), row.shown) << row.meaning;
}

TEST(ReadingCard, ReadInputsAndOtherReadings) {
    std::vector<search::ReadInput> inputs{{"m", "3", "kg"}, {"v", "4", ""}};
    // An input without a unit is listed as its bare value, with no space before the full stop.
    EXPECT_EQ(app::read_inputs_line(inputs), "Read from the question: m = 3 kg, v = 4.");
    search::AskReply reply;
    reply.hit = {"a", "A", "", "Chemical Engineering", model_name, 0.0f};
    reply.alternatives = {{"b", "B", "", "Chemical Engineering", model_name, 0.0f},
                          {"c", "C", "", "Chemical Engineering", model_name, 0.0f}};
    // Joins the keys of the hits into one string, so that a single comparison checks both which
    // readings are offered and their order.
    auto keys = [](const std::vector<search::CapabilityHit>& hits) {
        std::string out;
        for (const auto& hit : hits) out += hit.key;
        return out;
    };
    EXPECT_EQ(keys(app::other_readings(reply, model_name, "a")), "bc");
    // With "b" on show, the question's own reading "a" is offered first and "b" is left out, so
    // the user can get back to it.
    EXPECT_EQ(keys(app::other_readings(reply, model_name, "b")), "ac");
}

// An App whose computations run the given function.
std::unique_ptr<app::App> app_with(std::function<compute::ComputeResult(const data::Form&)> body) {
    auto app = std::make_unique<app::App>();
    // The function is captured by value, since this closure is called long after the parameter of
    // app_with is gone. The registration is ignored: the given function sees only the form.
    app->backend.compute = [body](const lib::ModelRegistration&, const data::Form& form) { return body(form); };
    // No figures are rendered, so these tests depend on the answer alone and make no textures.
    app->backend.figures = [](const pack::Package& (*)(), std::string_view, bool, float) {
        return std::vector<compute::RenderedFigure>{};
    };
    return app;
}

// Draws a frame on each try, because a worker's result reaches the page only when a frame drains
// the channel. The computation must have been started before the call: on an idle page the first
// frame already counts as done. If the app is not on a capability page, the condition stays false.
bool wait_until_done(Frames& frames, app::App& app) {
    return headless::eventually([&] {
        frames.frame(app);
        app::CapabilityPage* page = app::capability_page(app);
        return page && !page->computing;
    });
}

TEST(Workers, AComputationThatThrowsEndsInAnInternalError) {
    Frames frames;
    // The exception leaves the computation on its way to the page. It has to be turned into a
    // result there, or the page would stay in its computing state and the wait below would fail.
    auto app = app_with([](const data::Form&) -> compute::ComputeResult { throw std::runtime_error("boom"); });
    app::open_capability(*app, frames.context, model_name, absorber, true);
    ASSERT_TRUE(wait_until_done(frames, *app));
    const app::CapabilityPage& page = *app::capability_page(*app);
    ASSERT_TRUE(page.answer);
    EXPECT_EQ(page.answer->outcome, "INTERNAL_ERROR");
    // A fixed sentence for the user; the exception's own "boom" does not show through.
    EXPECT_EQ(page.answer->message, "This computation stopped unexpectedly. Try other inputs.");
    EXPECT_FALSE(page.answer->solved);
    EXPECT_TRUE(page.figures.empty());
    // A repaint must have been requested too, or a window that waits for input would not draw the
    // result until the next event.
    EXPECT_GT(frames.shell.repaints->load(), 0);
}

TEST(Workers, OnlyTheLatestRequestIsShownWhateverFinishesFirst) {
    Frames frames;
    std::mutex gate;
    // Held by the test before the first request starts, so that request blocks in its computation
    // until the unlock below. The mutex is declared before the app and therefore outlives it.
    gate.lock();
    auto app = app_with([&](const data::Form& form) {
        compute::ComputeResult result;
        result.outcome = "SOLVED";
        result.solved = true;
        // The answer repeats the first field, which tells the checks below whose result the page
        // is showing.
        result.message = form.fields[0].value;
        // The first request is the slow one. Told apart by its input, not by
        // which worker thread happens to start first.
        if (result.message != "second") std::lock_guard wait(gate);
        return result;
    });
    app::open_capability(*app, frames.context, model_name, absorber, true);
    // Changed after the first request was started and before the second, so the value marks the
    // second one.
    app::capability_page(*app)->form.fields[0].value = "second";
    app::spawn_compute(*app, frames.context);
    // The first computation is still blocked on the gate, so the page can only become done through
    // the second.
    ASSERT_TRUE(wait_until_done(frames, *app));
    EXPECT_EQ(app::capability_page(*app)->answer->message, "second");
    gate.unlock(); // the overtaken computation ends now and is dropped
    // Gives the released worker time to send its result, so that the next frames have a stale
    // message to drop.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    frames.frames(*app, 3);
    EXPECT_EQ(app::capability_page(*app)->answer->message, "second");
}

TEST(Workers, TheWorkedExampleSolvesWithItsFigures) {
    Frames frames;
    auto app = std::make_unique<app::App>(); // the real compute bridge
    app::open_capability(*app, frames.context, model_name, absorber, true);
    ASSERT_TRUE(wait_until_done(frames, *app));
    const app::CapabilityPage& page = *app::capability_page(*app);
    ASSERT_TRUE(page.answer);
    EXPECT_TRUE(page.answer->solved) << page.answer->message;
    EXPECT_FALSE(page.figures.empty());
    // One texture for each figure shown. The count starts with this test's own Frames, so a figure
    // uploaded twice would make the two numbers differ.
    EXPECT_EQ(frames.shell.created, static_cast<int>(page.figures.size()));
}

TEST(FormEditor, EnterInAFieldComputesEvenWhileComputingAndClickingAwayDoesNot) {
    Frames frames;
    auto app = app_with([](const data::Form&) { return compute::ComputeResult{}; });
    app::open_capability(*app, frames.context, model_name, absorber, false);
    // Set by hand, as the page was opened without computing; no worker result will clear it during
    // the test.
    app::capability_page(*app)->computing = true; // Compute is disabled
    // Asks for focus by the field's symbol, as the app itself does, and draws a few frames for it
    // to take effect. The assertion leaves only this lambda when it fails, not the whole test.
    auto focus_first_field = [&] {
        app->focus_input = app::capability_page(*app)->form.fields[0].symbol;
        frames.frames(*app, 3);
        ASSERT_TRUE(ImGui::GetIO().WantTextInput);
    };
    focus_first_field();
    std::uint64_t before = app->request;
    // Pressed in one frame and released in the next, so that the toolkit sees a whole key stroke.
    frames.key(app::key_enter, true);
    frames.frame(*app);
    frames.key(app::key_enter, false);
    frames.frame(*app);
    // Exactly one request: the field's own Enter and the page-wide Enter shortcut must not both
    // start a computation.
    EXPECT_EQ(app->request, before + 1);

    // The same field again, this time left with the mouse. It has to lose the keyboard without the
    // request counter moving, which keeps "editing ended" apart from "Enter was pressed".
    focus_first_field();
    before = app->request;
    frames.mouse(1300.0f, 850.0f, true); // an empty corner of the page
    frames.frame(*app);
    frames.mouse(1300.0f, 850.0f, false);
    frames.frames(*app, 2);
    EXPECT_FALSE(ImGui::GetIO().WantTextInput);
    EXPECT_EQ(app->request, before);
}

// A global, because the toolkit's clipboard hook is a plain function pointer and a lambda given to
// it cannot capture anything.
std::string g_clipboard;

TEST(CopyButton, PutsEveryDigitAndTheUnitOnTheClipboard) {
    Frames frames(900.0f, 400.0f);
    // Replaces the hook of the current ImGui context, so it has to come after Frames is built. The
    // system clipboard is not touched.
    ImGui::GetIO().SetClipboardTextFn = [](void*, const char* text) { g_clipboard = text; };
    compute::ComputeResult answer;
    answer.outcome = "SOLVED";
    answer.solved = true;
    answer.rows.push_back({"Z", "packed height", "3.58637", "3.586370614359173", "m"});
    const app::Palette palette = app::Palette::of(true);
    ImGuiID copy_id = 0;
    // Draws the answer block alone in a bare window, without an App. The caller sets the pointer
    // before each call.
    auto frame = [&] {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(900, 400));
        ImGui::Begin("##answer", nullptr, ImGuiWindowFlags_NoDecoration);
        app::answer_block(answer, palette);
        // Rebuilds the ID of the first row's button: the row index 0 is pushed and "Copy" hashed
        // in the same window. It has to match the ID scheme inside answer_block; if that changes,
        // the sweep finds nothing and the test stops at its assertion.
        ImGui::PushID(0);
        copy_id = ImGui::GetID("Copy");
        ImGui::PopID();
        ImGui::End();
        ImGui::Render();
    };
    // Find the button by sweeping the pointer over the card's right end.
    std::optional<ImVec2> found;
    // Steps of 3 down and 6 across are smaller than the button, so the sweep cannot jump over it.
    // It takes at most 67 x 34 = 2278 frames and stops at the first hit.
    for (float y = 0.0f; y < 200.0f && !found; y += 3.0f) {
        for (float x = 700.0f; x < 900.0f && !found; x += 6.0f) {
            frames.mouse(x, y, false);
            frame();
            // HoveredId is cleared when a new frame begins and set as the hovered item is
            // submitted, so after the frame it belongs to the pointer position just tried.
            if (ImGui::GetCurrentContext()->HoveredId == copy_id) found = ImVec2(x, y);
        }
    }
    ASSERT_TRUE(found);
    // A button fires on release, so the press and the release each need a frame with the pointer
    // still over it.
    frames.mouse(found->x, found->y, true);
    frame();
    frames.mouse(found->x, found->y, false);
    frame();
    EXPECT_EQ(g_clipboard, "3.586370614359173 m");
}

TEST(ReadingCard, AClickOnAnOtherReadingOpensIt) {
    // "reactor volume" is read as the first-order CSTR, with other readings.
    Frames frames;
    auto app = headless::quiet_app();
    app->question = "reactor volume";
    app::ask(*app, frames.context);
    ASSERT_TRUE(app->ask_reply);
    ASSERT_FALSE(app->ask_reply->alternatives.empty());
    // Kept as a copy, so the comparisons after the click do not depend on what the click does to
    // the reply.
    const search::CapabilityHit other = app->ask_reply->alternatives.front();
    frames.frames(*app, 2);
    ASSERT_TRUE(drawn::find_in_window("##central-panel", "Or read as:"));
    // The reading is found by its drawn name, and the click goes to the middle of that text, as a
    // user's would.
    const auto link = drawn::find_in_window("##central-panel", other.name);
    ASSERT_TRUE(link);
    frames.click(*app, link->centre());
    frames.frames(*app, 2);
    const app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->key, other.key);
    // Opening another reading also makes it the asked capability, which is what keeps the reading
    // card on its page.
    EXPECT_EQ(app->asked_capability, (app::CapabilityRef{model_name, other.key}));
    // Its card says it is the user's choice and offers the question's own
    // reading back.
    EXPECT_TRUE(drawn::find_in_window("##central-panel", "(your choice)"));
    EXPECT_TRUE(drawn::find_in_window("##central-panel", app->ask_reply->hit.name));
}

// The symbols of the answer's rows in the order shown. A page without an answer gives an empty
// list, which then fails a comparison with an expected order.
std::vector<std::string> row_symbols(const app::CapabilityPage& page) {
    std::vector<std::string> out;
    if (page.answer)
        for (const compute::AnswerRow& row : page.answer->rows) out.push_back(row.symbol);
    return out;
}

TEST(AskedAnswer, LeadsWithTheAskedOutputWhileTheInputsAreTheQuestions) {
    // Procedures answer with all their outputs in their own order; the one
    // the question asked for comes first, marked, as long as the answer is
    // the question's. Computed from changed inputs, or after Reset, the
    // answer is the form's own again.
    struct Row {
        const char* question;
        const char* edited; // a field changed by the user, and its new value
        const char* value;
        std::vector<std::string> asked_order, own_order;
    };
    // The asked output moves to the front and the others keep their order. For the pump, the own
    // order H, dp_equivalent, P_hydraulic, P_shaft becomes P_shaft, H, dp_equivalent, P_hydraulic.
    // The edits keep both problems solvable, so the second answer has the same rows to put in
    // order.
    const Row rows[] = {
        {"NRTL: x = [0.3, 0.7], tau = [[0, 0.8], [1.2, 0]], alpha = [[0, 0.3], [0.3, 0]]. What is the activity "
         "coefficient of component 2?",
         "x", "0.4, 0.6", {"gamma", "gamma1", "GE_RT"}, {"gamma1", "gamma", "GE_RT"}},
        {"Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. What is the "
         "shaft power?",
         "eta", "0.8", {"P_shaft", "H", "dp_equivalent", "P_hydraulic"},
         {"H", "dp_equivalent", "P_hydraulic", "P_shaft"}},
    };
    for (const Row& row : rows) {
        // Names the question in each failure message, as both rows run through the same checks.
        SCOPED_TRACE(row.question);
        Frames frames(1320.0f, 3000.0f); // the whole page in view
        auto app = std::make_unique<app::App>(); // the real compute bridge
        app->question = row.question;
        // Asking opens the page and starts its computation when the question gives the inputs, so
        // the test only has to wait.
        app::ask(*app, frames.context);
        ASSERT_TRUE(wait_until_done(frames, *app));
        app::CapabilityPage* page = app::capability_page(*app);
        ASSERT_TRUE(page && page->answer && page->answer->solved);
        EXPECT_EQ(row_symbols(*page), row.asked_order);
        EXPECT_TRUE(page->answer->asked_first);
        frames.frames(*app, 2);
        const std::string first_meaning = page->answer->rows.front().meaning;
        // The mark is looked for together with the first row's meaning, so a mark on another row
        // would not pass.
        EXPECT_TRUE(drawn::find_in_window("##central-panel", first_meaning + " \u00b7 asked"));

        // Computed again unchanged, it is still the question's answer.
        app::spawn_compute(*app, frames.context);
        ASSERT_TRUE(wait_until_done(frames, *app));
        EXPECT_EQ(row_symbols(*page), row.asked_order);

        // Fields are found by symbol, not by position, so the order of the form does not matter
        // here.
        auto field = std::find_if(page->form.fields.begin(), page->form.fields.end(),
                                  [&](const data::FormField& f) { return f.symbol == row.edited; });
        ASSERT_NE(field, page->form.fields.end());
        field->value = row.value;
        app::spawn_compute(*app, frames.context);
        ASSERT_TRUE(wait_until_done(frames, *app));
        ASSERT_TRUE(page->answer->solved) << page->answer->message;
        EXPECT_EQ(row_symbols(*page), row.own_order);
        EXPECT_FALSE(page->answer->asked_first);
        frames.frames(*app, 2);
        // Searched without a meaning in front, so a mark left on any row in view is found.
        EXPECT_FALSE(drawn::find_in_window("##central-panel", "\u00b7 asked"));
    }
}

TEST(AskedAnswer, ResetForgetsTheQuestion) {
    Frames frames(1320.0f, 3000.0f); // the whole page in view
    auto app = std::make_unique<app::App>();
    app->question = "Pump head and power: p1 = 1 bar, p2 = 5 bar, rho = 1000 kg/m^3, Q = 0.01 m^3/s, eta = 0.7. "
                    "What is the shaft power?";
    app::ask(*app, frames.context);
    ASSERT_TRUE(wait_until_done(frames, *app));
    app::CapabilityPage* page = app::capability_page(*app);
    ASSERT_TRUE(page && page->answer);
    // Shows that the answer starts in the question's order; without this the check for "H" at the
    // end would prove nothing.
    ASSERT_EQ(row_symbols(*page).front(), "P_shaft");
    ASSERT_TRUE(page->asked);
    // Copied now, since Reset clears page->asked and the text is compared after that.
    const std::string question_request = page->asked->request;
    frames.frames(*app, 2);
    const auto reset = drawn::find_in_window("##central-panel", "Reset");
    ASSERT_TRUE(reset);
    frames.click(*app, reset->centre());
    // Reset computes the worked example again, so its result has to arrive before the fields are
    // changed.
    ASSERT_TRUE(wait_until_done(frames, *app));
    EXPECT_FALSE(page->asked);
    // The worked example, then the question's own values typed in again:
    // the user's computation, in the form's order.
    for (data::FormField& field : page->form.fields) {
        // Value and unit for each symbol. An empty unit means that the field's own unit is left as
        // it is, and fields not listed keep their values from the worked example.
        const std::map<std::string, std::pair<std::string, std::string>> typed{
            {"p1", {"1", "bar"}}, {"p2", {"5", "bar"}}, {"rho", {"1000", "kg/m^3"}},
            {"Q", {"0.01", "m^3/s"}}, {"eta", {"0.7", ""}}};
        if (auto at = typed.find(field.symbol); at != typed.end()) {
            field.value = at->second.first;
            if (!at->second.second.empty()) field.unit = at->second.second;
        }
    }
    // The request is now word for word the question's. The different row order checked below can
    // therefore only come from the forgotten question, not from different inputs.
    ASSERT_EQ(compute::request_text(page->form), question_request);
    app::spawn_compute(*app, frames.context);
    ASSERT_TRUE(wait_until_done(frames, *app));
    ASSERT_TRUE(page->answer->solved) << page->answer->message;
    EXPECT_EQ(row_symbols(*page).front(), "H");
    EXPECT_FALSE(page->answer->asked_first);
}

struct LongQuestionCase {
    const char* name;
    bool asked; // the long text was asked (a miss), or pasted after a reading
};

class LongQuestion : public ::testing::TestWithParam<LongQuestionCase> {};

TEST_P(LongQuestion, IsShownCutAndThePageKeepsItsLength) {
    // 1.2 MB pasted into the question field: the card echoes its head and
    // "…", and the page is about as long as with a question of one line.
    Frames frames;
    auto app = headless::quiet_app();
    app->question = "reactor volume";
    app::ask(*app, frames.context);
    frames.frames(*app, 3);
    // The toolkit keeps a window's object for the life of its context, so this pointer shows the
    // new sizes after later frames as well.
    const ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
    ASSERT_NE(central, nullptr);
    // The content height is measured from an earlier frame's layout, hence the few frames drawn
    // before it is read.
    const float short_length = central->ContentSize.y;
    std::string pasted;
    while (pasted.size() < 1'200'000) pasted += "abcdefgh ";
    app->question = pasted;
    // In the other case the text only stands in the question field, while the reading of "reactor
    // volume" is still the last reply.
    if (GetParam().asked) {
        app::ask(*app, frames.context);
        ASSERT_TRUE(app->ask_miss);
    }
    frames.frames(*app, 3);
    // Allows for the lines of the echo but not for the whole text, which would be many times
    // longer.
    EXPECT_LT(central->ContentSize.y, short_length + 600.0f);
    const auto echo = drawn::find_in_window("##central-panel", "Your question: abcdefgh abcdefgh");
    ASSERT_TRUE(echo);
    // The pasted text repeats every nine characters, so a cut right after "ab" means that 9k + 2
    // characters were kept. A changed limit will most likely need another ending here.
    const auto cut = drawn::find_in_window("##central-panel", "ab\u2026");
    ASSERT_TRUE(cut);
    // The ellipsis belongs to the echoed text and must not be drawn in a colour of its own.
    EXPECT_EQ(cut->colour, echo->colour);
}

INSTANTIATE_TEST_SUITE_P(Cards, LongQuestion,
                         ::testing::Values(LongQuestionCase{"PastedAfterAReading", false},
                                           LongQuestionCase{"Asked", true}),
                         [](const ::testing::TestParamInfo<LongQuestionCase>& info) {
                             // GoogleTest builds the test's name from this, so the case names must
                             // be unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

// The right edge of the page's cards in the central panel.
float card_right(const ImGuiWindow& central) {
    // The work rectangle leaves out the scroll bar, so the edge moves when the bar appears. The
    // margin is rounded to 1/32 before it is added: 10.02 becomes 321 / 32 = 10.03125.
    const float available = central.WorkRect.Max.x - central.WorkRect.Min.x;
    const app::Column column = app::column_geometry(available);
    return central.WorkRect.Min.x + std::round(column.margin * 32.0f) / 32.0f + column.width;
}

TEST(PageLayout, NothingRunsPastItsCardInTheSmallestWindow) {
    // The smallest window the program allows, 760 x 520, with the side panel
    // at its width: every capability's page with its worked example's answer,
    // a reading card, a miss card and Home, each scrolled from top to
    // bottom, and no text shows past the cards' edge.
    Frames frames(760.0f, 520.0f);
    auto app = std::make_unique<app::App>();
    std::size_t pages = 0;
    // Collected and reported at the end, because overlapping scroll positions find the same text
    // more than once.
    std::vector<std::string> overruns;
    // Draws the page at each scroll position and notes every run with a glyph showing past the
    // card. A failed assertion leaves only this lambda, and the page is then missing from the
    // count checked at the end.
    auto scroll_through = [&](const std::string& name) {
        frames.frames(*app, 2);
        ImGuiWindow* central = ImGui::FindWindowByName("##central-panel");
        ASSERT_NE(central, nullptr);
        ++pages;
        for (float y = 0.0f;; y += 300.0f) {
            // The new position takes effect in the next frame, where it is limited to the page's
            // length. Steps of 300 in a window 520 high make the views overlap.
            ImGui::SetScrollY(central, y);
            frames.frame(*app);
            const float right = card_right(*central);
            for (const drawn::Run& run : drawn::runs(*central->DrawList))
                for (const drawn::Glyph& glyph : run.glyphs)
                    if (glyph.shown() && glyph.shown_right() > right + 0.5f) {
                        overruns.push_back(name + ": " + run.text);
                        break;
                    }
            // Past the end the scroll position stays at its maximum, which ends the loop. A page
            // that fits has a maximum of 0 and is drawn here once.
            if (central->Scroll.y >= central->ScrollMax.y) break;
        }
    };
    for (const auto& [key, cap] : data::model_doc(0).caps) {
        app::open_capability(*app, frames.context, model_name, key, false);
        app::CapabilityPage* page = app::capability_page(*app);
        ASSERT_NE(page, nullptr) << key;
        // Computed on this thread and sent through the channel as a worker would send it. It
        // carries the app's current request number, since the drain drops any other, and has no
        // figures.
        app::Computed computed;
        computed.request = app->request;
        computed.result = app->backend.compute(*page->registration, page->form);
        app->sender.send(std::move(computed));
        scroll_through(key);
    }
    app->question = "reactor volume";
    app::ask(*app, frames.context);
    scroll_through("reading card");
    app->question = "xyzzy plugh";
    app::ask(*app, frames.context);
    // Home replaces the page after the question has missed, so the miss card and Home are drawn
    // together.
    app->page = app::HomePage{};
    scroll_through("miss card and Home");
    // 91 capabilities, the reading card, and the miss card with Home. Adding or removing a
    // capability changes this number.
    EXPECT_EQ(pages, 93u);
    std::sort(overruns.begin(), overruns.end());
    // std::unique removes only neighbouring duplicates, hence the sort before it.
    overruns.erase(std::unique(overruns.begin(), overruns.end()), overruns.end());
    for (const std::string& overrun : overruns) ADD_FAILURE() << overrun;
}

} // namespace
