// Questions from the top bar.
#include "panels.hpp"

namespace app {

void ask(App& app, Context& context) {
    (void)app;
    (void)context;
}

void open_with_request(App& app, Context& context, std::string_view model, std::string_view key) {
    open_capability(app, context, model, key, true);
}

} // namespace app
