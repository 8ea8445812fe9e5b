// The desktop's two doors into the question reader: the side panel's
// capability search (with a one-entry cache, so that an unchanged search box
// costs one comparison per frame) and the question bridge, which turns a
// question into a reading that names a capability or into a miss. Both run
// on the calling thread; the window calls them on the UI thread.
#pragma once

#include "olv/engine/json.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace search {

// One capability as the desktop lists it.
struct CapabilityHit {
    std::string key;
    std::string name;
    std::string topic;
    std::string model_display;
    std::string_view model_id; // a constant text of the program
    float score = 0.0f;
};

// One input value read from a question.
struct ReadInput {
    std::string symbol;
    std::string value;
    std::string unit;
};

// A question that names a capability.
struct AskReply {
    CapabilityHit hit;
    std::vector<ReadInput> inputs;
    std::vector<CapabilityHit> alternatives; // at most 6, distinct, never `hit`
    std::string outcome;
    std::string message;
    std::vector<std::string> needs;
    // The field a formula's form solves for (the request's target).
    std::optional<std::string> target;
    // The result the question asks for, as the reader names it: a formula's
    // target, or the one output of a procedure (which computes them all and
    // takes no target) that answers the question.
    std::optional<std::string> asked;
    bool answered = false;
};

// A question that names no capability.
struct AskMiss {
    std::string message;
    std::vector<CapabilityHit> closest; // at most 6
};

using AskOutcome = std::variant<AskReply, AskMiss>;

} // namespace search

namespace search {

// Up to `limit` capabilities for a search text, best first. Leading white
// space is ignored, trailing white space is not (the last word then counts
// as finished); a blank text gives none. The last search is remembered, so
// an unchanged search box costs one comparison.
std::vector<CapabilityHit> search(std::string_view query, std::size_t limit);

// A question read into a reading that names a capability, or a miss.
AskOutcome ask(std::string_view question);

// A row completed from the catalogue: its name and topic win over the given
// ones.
CapabilityHit make_hit(std::string_view model_id, std::string_view key, std::string_view name, std::string_view topic,
                       float score);

// A text value split into its number and unit: "3 kg" -> ("3", "kg");
// "3kg", "1e kg" and "[1, 2]" stay whole.
std::pair<std::string, std::string> split_value_unit(std::string_view text);

// What a question result of the reader (its JSON object) becomes, for the
// trimmed question it answers.
AskOutcome read_result(const json::Value& result, std::string_view question);

// Orders rows by score, best first; equal scores by model id, then key.
void sort_hits(std::vector<CapabilityHit>& rows);

// The remembered search's query and limit, if any; and forgetting it.
std::optional<std::pair<std::string, std::size_t>> cached_search();
void clear_search_cache();

} // namespace search
