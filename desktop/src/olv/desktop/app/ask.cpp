// Questions from the top bar: a reading opens its capability with the read
// values in the form; a miss is shown above every page.
#include "olv/desktop/app/panels.hpp"
#include "olv/desktop/app/style.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>

namespace app {

// Turns the typed question into a miss or a reading; a new result of one kind clears the other,
// and a blank question leaves both alone. The reply is stored before the page is opened because
// `open_with_request` takes its values from there, also when the reading card later offers an
// alternative. That function fills the opened form and then either starts a computation or
// requests the focus for an input.
void ask(App& app, Context& context) {
    const std::string question(strings::trim(app.question));
    if (question.empty()) return;
    search::AskOutcome outcome = search::ask(question);
    if (auto* miss = std::get_if<search::AskMiss>(&outcome)) {
        want_glyphs(miss->message);
        app.ask_reply.reset();
        app.ask_miss = std::move(*miss);
        return;
    }
    app.ask_miss.reset();
    app.ask_reply = std::move(std::get<search::AskReply>(outcome));
    want_glyphs(app.ask_reply->message);
    for (const search::ReadInput& input : app.ask_reply->inputs) want_glyphs(input.value + input.unit);
    const std::string model(app.ask_reply->hit.model_id);
    const std::string key = app.ask_reply->hit.key;
    open_with_request(app, context, model, key);
}

// Fills the form in place from the stored reply, matching inputs to fields by symbol; without a
// reply the capability is simply opened. The target is settled first, because the target's field
// is skipped when the values go in.
void open_with_request(App& app, Context& context, std::string_view model, std::string_view key) {
    if (!app.ask_reply) {
        open_capability(app, context, model, key, true);
        return;
    }
    const search::AskReply reply = *app.ask_reply;
    const bool same = reply.hit.model_id == model && reply.hit.key == key;
    open_capability(app, context, model, key, false);
    app.asked_capability = CapabilityRef{std::string(model), std::string(key)};
    CapabilityPage* page = capability_page(app);
    if (!page) return;
    data::Form& form = page->form;
    if (form.choose_target && reply.target &&
        std::any_of(form.fields.begin(), form.fields.end(), [&](const auto& f) { return f.symbol == *reply.target; }))
        form.target = reply.target;
    auto is_target = [&](const std::string& symbol) { return form.target && *form.target == symbol; };
    auto input_for = [&](const std::string& symbol) -> const search::ReadInput* {
        if (is_target(symbol)) return nullptr;
        for (const search::ReadInput& input : reply.inputs)
            if (input.symbol == symbol) return &input;
        return nullptr;
    };
    std::size_t matched = 0;
    for (const data::FormField& field : form.fields)
        if (!is_target(field.symbol) && input_for(field.symbol)) ++matched;
    // An alternative that shares no input with the question keeps the form as it was opened and is
    // computed like that. The question's own reading goes on even without a match.
    if (matched == 0 && !same) {
        spawn_compute(app, context);
        return;
    }
    std::optional<std::string> missing;
    for (data::FormField& field : form.fields) {
        if (is_target(field.symbol)) continue;
        if (const search::ReadInput* input = input_for(field.symbol)) {
            field.value = input->value;
            if (!(field.si_unit.empty() || field.si_unit == "1")) field.unit = input->unit;
        } else {
            // An input the question did not give is emptied, so that a prefilled value cannot pass
            // for one that was read.
            field.value.clear();
        }
        if (field.required && strings::trim(field.value).empty() && !missing) missing = field.symbol;
    }
    // A procedure answers with all its outputs; the one the question asked
    // for leads while the inputs are the question's. A formula's form
    // already solves for the asked field alone.
    if (same && reply.asked && !form.choose_target)
        page->asked = AskedOutput{*reply.asked, compute::request_text(form)};
    const bool complete = !missing;
    // The question's own reading goes by the reply's `answered`, an alternative by whether its
    // required fields are filled.
    if ((same && reply.answered) || (!same && complete)) {
        spawn_compute(app, context);
        return;
    }
    if (same && !reply.needs.empty()) app.focus_input = reply.needs.front();
    else app.focus_input = missing;
}

} // namespace app
