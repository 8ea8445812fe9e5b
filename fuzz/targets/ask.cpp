// The question reader and the search: any text gives a result, and a
// question that the reader solves is never an internal error.
#include "olv/ask/ask.hpp"
#include "olv/model/lib.hpp"
#include "model_checks.hpp"
#include "olv/runtime/py/unicode.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text_of(data, size);
    // Questions come from a text field: UTF-8 always.
    if (!unicode::is_valid(text)) return 0;
    const pack::Package& model = lib::model();
    const json::Value result = ask::ask(model, text);
    fuzz::check(result.is_object(), "a question gives a result object");
    fuzz::check_answer_text(json::write(result));
    const auto hits = json::parse(ask::search(model, text, 10));
    fuzz::check(hits.has_value() && hits->is_array(), "a search gives a JSON array");
    return 0;
}
