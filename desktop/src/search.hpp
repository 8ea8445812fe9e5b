// The desktop's two doors into the question reader: the side panel's
// capability search (with a one-entry cache, so that an unchanged search box
// costs one comparison per frame) and the question bridge, which turns a
// question into a reading that names a capability or into a miss. Both run
// on the calling thread; the window calls them on the UI thread.
#pragma once

#include <cstddef>
#include <optional>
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
    std::string_view model_id;  // a constant text of the program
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
    std::vector<CapabilityHit> alternatives;  // at most 6, distinct, never `hit`
    std::string outcome;
    std::string message;
    std::vector<std::string> needs;
    std::optional<std::string> target;
    bool answered = false;
};

// A question that names no capability.
struct AskMiss {
    std::string message;
    std::vector<CapabilityHit> closest;  // at most 6
};

using AskOutcome = std::variant<AskReply, AskMiss>;

} // namespace search
