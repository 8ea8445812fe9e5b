// Choosing among readings: completeness, rivals and the closest capabilities.
#include "olv/ask/ask/reader.hpp"

namespace ask {

// One outstanding need, unplaced value or doubt is enough to make write_answer return needs_input
// without calling the engine.
bool is_complete(const Reading& reading) {
    return reading.needs.empty() && reading.unread == 0 && reading.doubt.empty();
}

// Only procedures are searched, so a reading whose capability is a relation yields nullopt, as
// does a missing target.
std::optional<std::vector<std::string>> target_meaning_words(const pack::Package& package, const Reading& reading) {
    const pack::Procedure* procedure = pack::find(package.procedures, reading.capability);
    if (!procedure || procedure->outputs.empty() || !reading.target) return std::nullopt;
    const pack::OutputSpec* output = nullptr;
    for (const pack::OutputSpec& candidate : procedure->outputs)
        if (candidate.symbol == *reading.target) {
            output = &candidate;
            break;
        }
    if (!output) return std::nullopt;
    const Tokens tokens = tokenize(output->meaning);
    std::vector<std::string> words = asked_phrase(tokens, tokens.size(), 0, tokens.size()).head;
    if (words.empty()) return std::nullopt;
    for (std::string& word : words) word = normalize_word(word);
    return words;
}

// Resumes at at_, so each later reading is considered once; nullptr means none are left.
const Reading* RivalReadings::next() {
    while (at_ < later_.size()) {
        const Reading& r = later_[at_++];
        // With a first score of 11, a reading at 10 is a rival outright (11 <= 12).
        if (first_.score <= 1.2f * r.score) return &r;
        // A first score of 18 against 10 goes on to the quantity test; 25 against 10 is skipped,
        // as is a NaN score.
        if (!(first_.score <= 2.0f * r.score)) continue;
        bool same_quantity = false;
        if (first_.target && r.target && *first_.target == *r.target) {
            same_quantity = true;
        } else {
            const auto a = target_meaning_words(package_, first_);
            const auto b = a ? target_meaning_words(package_, r) : std::nullopt;
            // Both must be present, since two empty optionals would compare equal.
            same_quantity = a && b && *a == *b;
        }
        if (same_quantity) return &r;
    }
    return nullptr;
}

std::vector<std::string> closest_capabilities(std::span<const ScoredDoc> ranked, const ReaderIndex& index) {
    std::vector<std::string> keys;
    // Keeps the order of ranked, four keys at most; each doc must be a valid index into
    // index.docs.
    for (std::size_t i = 0; i < ranked.size() && i < 4; ++i) keys.push_back(index.docs[ranked[i].doc].key);
    return keys;
}

} // namespace ask
