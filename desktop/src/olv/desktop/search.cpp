/*
 * Turns search text and questions into rows and readings the desktop can show. Both search and ask
 * pass the shared model package to the reader, whose JSON comes back through member, text_or_empty
 * and score_of, so missing or mistyped fields become empty values instead of errors. make_hit then
 * completes the rows from the catalogue. A question that names no capability and brings no
 * alternatives falls back on search, and so shares the one remembered search with other callers. A
 * mutex guards that memory but is not held while the reader works.
 */
#include "olv/desktop/search.hpp"

#include "olv/ask/ask.hpp"
#include "olv/desktop/data.hpp"
#include "olv/engine/json.hpp"
#include "olv/model/lib.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace search {

namespace {

// make_hit hands out this constant as the row's model id, so the view in a CapabilityHit stays
// valid after the caller's own text is gone.
constexpr std::string_view engineering_model_id = "chemical_engineering";
constexpr std::size_t most_alternatives = 6;

// The query is none until a search has been stored and again after clear_search_cache; limit and
// rows mean something only while it is set. Callers of search_cache take the mutex before they
// touch the other fields.
struct SearchCache {
    std::mutex mutex;
    std::optional<std::string> query;
    std::size_t limit = 0;
    std::vector<CapabilityHit> rows;
};

SearchCache& search_cache() {
    static SearchCache cache;
    return cache;
}

// A missing key, or a value that is no object, gives a reference to one static null, so calls can
// be nested: with no "request" in a result, asking that for "inputs" is null too. Otherwise the
// reference points into value and must not outlive it.
const json::Value& member(const json::Value& value, std::string_view key) {
    static const json::Value null;
    const json::Value* found = value.is_object() ? value.find(key) : nullptr;
    return found ? *found : null;
}

std::string text_or_empty(const json::Value& value) { return value.is_string() ? value.as_string() : std::string(); }

// Non-finite scores become 0 because sort_hits needs a consistent order: a NaN would rank as equal
// to both 1 and 2, which are not equal to each other.
float score_of(const json::Value& value) {
    if (!value.is_number()) return 0.0f;
    const double score = value.as_double();
    return std::isfinite(score) ? static_cast<float>(score) : 0.0f;
}

std::optional<json::Value> parse_array(std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    return std::move(*parsed);
}

bool same(const CapabilityHit& a, const CapabilityHit& b) { return a.model_id == b.model_id && a.key == b.key; }

// Only a string can yield a unit: "3 kg" gives value "3" and unit "kg". Null leaves both empty,
// and objects and nested arrays are kept as JSON text.
ReadInput read_input(const std::string& symbol, const json::Value& value) {
    ReadInput input{symbol, {}, {}};
    switch (value.kind()) {
    case json::Kind::Null: break;
    case json::Kind::Bool: input.value = value.as_bool() ? "true" : "false"; break;
    case json::Kind::Number: input.value = value.number_text(); break;
    case json::Kind::String: {
        auto [number, unit] = split_value_unit(value.as_string());
        input.value = std::move(number);
        input.unit = std::move(unit);
        break;
    }
    case json::Kind::Array: {
        // An empty array passes this test as well, and then gives an empty value rather than "[]".
        const bool flat = std::all_of(value.items().begin(), value.items().end(), [](const json::Value& item) {
            return item.is_null() || item.is_bool() || item.is_number() || item.is_string();
        });
        if (!flat) {
            input.value = json::write(value);
            break;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) input.value += ", ";
            const json::Value& item = value.at(i);
            // Strings are joined bare, without JSON quotes: ["a", "b"] becomes "a, b".
            input.value += item.is_string() ? item.as_string() : json::write(item);
        }
        break;
    }
    default: input.value = json::write(value); break;
    }
    return input;
}

// Keeps the reader's order and skips items without a text capability. Duplicates and the length
// are left to read_result, which trims the list differently for a miss and for a reply.
std::vector<CapabilityHit> alternatives_of(const json::Value& result) {
    std::vector<CapabilityHit> rows;
    const json::Value& alternatives = member(result, "alternatives");
    if (!alternatives.is_array()) return rows;
    for (const json::Value& item : alternatives.items()) {
        const json::Value& key = member(item, "capability");
        if (!key.is_string()) continue;
        rows.push_back(make_hit(engineering_model_id, key.as_string(), text_or_empty(member(item, "name")), "", 0.0f));
    }
    return rows;
}

} // namespace

void sort_hits(std::vector<CapabilityHit>& rows) {
    // std::string_view compares bytes as unsigned chars, shorter first on a tie.
    std::stable_sort(rows.begin(), rows.end(), [](const CapabilityHit& a, const CapabilityHit& b) {
        // Rows scored 0.5, 0.9, 0.9 come out with both 0.9 rows first, those two ordered by model
        // id and then key. Rows equal in all three keep their incoming order, as the sort is
        // stable.
        if (a.score != b.score) return a.score > b.score;
        if (a.model_id != b.model_id) return a.model_id < b.model_id;
        return std::string_view(a.key) < std::string_view(b.key);
    });
}

std::optional<std::pair<std::string, std::size_t>> cached_search() {
    SearchCache& cache = search_cache();
    std::lock_guard lock(cache.mutex);
    if (!cache.query) return std::nullopt;
    // The pair is a copy made under the lock, so a later search cannot change it in the caller's
    // hands.
    return std::pair{*cache.query, cache.limit};
}

void clear_search_cache() {
    SearchCache& cache = search_cache();
    std::lock_guard lock(cache.mutex);
    cache.query.reset();
    cache.rows.clear();
}

CapabilityHit make_hit(std::string_view model_id, std::string_view key, std::string_view name, std::string_view topic,
                       float score) {
    CapabilityHit hit;
    hit.key = std::string(key);
    hit.score = score;
    // An id other than the constant gives an empty view instead of a view into the argument, which
    // could dangle.
    hit.model_id = engineering_model_id == model_id ? engineering_model_id : std::string_view();
    const data::IndexModel* entry = data::catalogue_entry(model_id);
    bool listed = false;
    if (entry) {
        for (const data::IndexTopic& t : entry->topics) {
            for (const auto& triple : t.caps) {
                // The triple holds the key first and the name second; the first match in topic
                // order wins and ends both loops.
                if (triple[0] == key) {
                    hit.name = triple[1];
                    hit.topic = t.name;
                    listed = true;
                    break;
                }
            }
            if (listed) break;
        }
    }
    if (!listed) {
        // A row the catalogue lacks still gets a visible name: the key stands in when the given
        // name is empty.
        hit.name = name.empty() ? std::string(key) : std::string(name);
        hit.topic = std::string(topic);
    }
    hit.model_display = entry ? entry->display : std::string(model_id);
    return hit;
}

std::vector<CapabilityHit> search(std::string_view raw_query, std::size_t limit) {
    const std::string query(strings::trim_start(raw_query));
    if (query.empty()) return {};
    SearchCache& cache = search_cache();
    {
        std::lock_guard lock(cache.mutex);
        // The limit is part of the match: rows stored for a limit of 6 would be too few for the
        // same query with 20.
        if (cache.query && *cache.query == query && cache.limit == limit) return cache.rows;
    }
    std::vector<CapabilityHit> rows;
    const pack::Package& package = lib::model();
    // An answer that is no JSON array leaves rows empty, and that empty result is remembered like
    // any other.
    if (std::optional<json::Value> hits = parse_array(ask::search(package, query, limit))) {
        for (const json::Value& item : hits->items()) {
            const json::Value& key = member(item, "key");
            if (!key.is_string()) continue;
            rows.push_back(make_hit(engineering_model_id, key.as_string(), text_or_empty(member(item, "name")),
                                    text_or_empty(member(item, "topic")), score_of(member(item, "score"))));
        }
    }
    sort_hits(rows);
    // Cut after sorting, so that the rows dropped are the lowest ranked.
    if (rows.size() > limit) rows.resize(limit);
    // The lock was released during the search, so another thread may have stored its own
    // meanwhile; the last to finish is the one remembered.
    std::lock_guard lock(cache.mutex);
    cache.query = query;
    cache.limit = limit;
    cache.rows = rows;
    return rows;
}

std::pair<std::string, std::string> split_value_unit(std::string_view raw) {
    const std::string text(strings::trim(raw));
    if (text.empty()) return {};
    const std::size_t sign = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::size_t j = sign;
    while (j < text.size() && (strings::is_ascii_digit(text[j]) || text[j] == '.')) ++j;
    std::size_t end = j;
    // The exponent counts only with a digit behind it. In "1e kg" end stays at 1, the next
    // character is "e", and the text is returned whole.
    if (j > sign && j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (k < text.size() && strings::is_ascii_digit(text[k])) {
            while (k < text.size() && strings::is_ascii_digit(text[k])) ++k;
            end = k;
        }
    }
    const std::string_view number = std::string_view(text).substr(sign, end - sign);
    auto digit = [](char c) { return strings::is_ascii_digit(c); };
    // Points alone pass the scan above, so "." or "-." is turned away here.
    if (number.empty() || std::none_of(number.begin(), number.end(), digit)) return {text, ""};
    if (end == text.size()) return {text, ""};
    const auto next = static_cast<unsigned char>(text[end]);
    // Bytes from 0x80 up may begin a white space character of several bytes, so they are left to
    // the trim below. In "5µm" the trim removes nothing, the rest still starts at end, and the
    // text stays whole.
    if (next < 0x80 && !strings::is_white_space(next)) return {text, ""};
    const std::string rest(strings::trim(std::string_view(text).substr(end)));
    // White space beyond ASCII counts too: the trimmed rest must start later.
    if (rest.empty() || text.compare(end, rest.size(), rest) == 0) return {text, ""};
    return {text.substr(0, end), rest};
}

AskOutcome ask(std::string_view raw_question) {
    const std::string question(strings::trim(raw_question));
    if (question.empty()) return AskMiss{"Type a question, e.g. one of the worked examples.", {}};
    return read_result(ask::ask(lib::model(), question), question);
}

AskOutcome read_result(const json::Value& result, std::string_view question) {
    const pack::Package& package = lib::model();
    const json::Value& capability = member(result, "capability");
    if (!capability.is_string()) {
        std::vector<CapabilityHit> closest = alternatives_of(result);
        // This goes through the cached search, so the question and its limit of 6 replace whatever
        // search was remembered before.
        if (closest.empty()) closest = search(question, most_alternatives);
        if (closest.size() > most_alternatives) closest.resize(most_alternatives);
        const json::Value& message = member(result, "message");
        const bool ambiguous =
            member(result, "outcome").is_string() && member(result, "outcome").as_string() == "AMBIGUOUS";
        std::string text = ambiguous && message.is_string() && !message.as_string().empty()
            ? message.as_string()
            : "No model reads this question. Try other words, use a worked example's wording, or "
              "search on the left.";
        return AskMiss{std::move(text), std::move(closest)};
    }
    const std::string& key = capability.as_string();
    float score = 0.0f;
    // The score is looked up by searching for the question again, directly in the reader, which
    // leaves the remembered search alone. A capability not among the hits returned keeps score 0.
    if (std::optional<json::Value> hits = parse_array(ask::search(package, question, 20))) {
        for (const json::Value& item : hits->items()) {
            const json::Value& hit_key = member(item, "key");
            if (hit_key.is_string() && hit_key.as_string() == key) {
                score = score_of(member(item, "score"));
                break;
            }
        }
    }
    AskReply reply;
    reply.hit = make_hit(engineering_model_id, key, text_or_empty(member(result, "name")), "", score);
    const json::Value& request = member(result, "request");
    const json::Value* inputs = nullptr;
    // The request's inputs win; the result's own are used only when the request has no inputs
    // object.
    if (member(request, "inputs").is_object()) inputs = &member(request, "inputs");
    else if (member(result, "inputs").is_object()) inputs = &member(result, "inputs");
    if (inputs)
        for (const auto& [symbol, value] : inputs->members()) reply.inputs.push_back(read_input(symbol, value));
    if (member(request, "target").is_string()) reply.target = member(request, "target").as_string();
    if (member(result, "target").is_string()) reply.asked = member(result, "target").as_string();
    for (CapabilityHit& alternative : alternatives_of(result)) {
        if (reply.alternatives.size() == most_alternatives) break;
        // With hit A and alternatives A, B, B, C the reply lists B and C.
        if (same(alternative, reply.hit)) continue;
        if (std::any_of(reply.alternatives.begin(), reply.alternatives.end(),
                        [&](const CapabilityHit& seen) { return same(seen, alternative); }))
            continue;
        reply.alternatives.push_back(std::move(alternative));
    }
    reply.outcome = text_or_empty(member(result, "outcome"));
    reply.message = text_or_empty(member(result, "message"));
    const json::Value& needs = member(result, "needs");
    if (needs.is_array())
        for (const json::Value& need : needs.items())
            if (need.is_string()) reply.needs.push_back(need.as_string());
    // An ambiguous reading does not count as answered, even if the result carries an answer.
    reply.answered = reply.outcome != "AMBIGUOUS" && !member(result, "answer").is_null();
    return reply;
}

} // namespace search
