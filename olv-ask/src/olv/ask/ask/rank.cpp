// Query words expanded into index terms, and capabilities ranked by them.
// Every score here is single precision, evaluated in the written order.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>

namespace ask {

namespace {

constexpr std::size_t max_candidates = 40;
// Fuzzy matching looks at this many leading characters of each text.
constexpr std::size_t fuzzy_chars = 40;

// A term the index has no weight for counts as 0, so it adds nothing to a score or to the name
// bonus.
float term_weight(const ReaderIndex& index, std::string_view term) {
    auto it = index.term_weights.find(term);
    return it == index.term_weights.end() ? 0.0f : it->second;
}

// The loop has no step of its own: decode_at moves `at` past each character it reads.
std::u32string leading_chars(std::string_view text, std::size_t count) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size() && out.size() < count;) out.push_back(strings::decode_at(text, at));
    return out;
}

// Higher score first, then the smaller key; stable.
void order_by_score(const ReaderIndex& index, std::vector<ScoredDoc>& docs) {
    std::stable_sort(docs.begin(), docs.end(), [&](const ScoredDoc& a, const ScoredDoc& b) {
        if (a.score != b.score) return a.score > b.score;
        return index.docs[a.doc].key < index.docs[b.doc].key;
    });
}

} // namespace

// Keeps two rows of the Levenshtein table: `row[j]` is the distance from the first i - 1
// characters of `a` to the first j of `b`, and `next` is the row for i. With bound 1, "pump" and
// "pumps" give 1, while "pump" and "pipes" give none.
std::optional<std::size_t> edit_distance(std::u32string_view a, std::u32string_view b, std::size_t bound) {
    std::vector<std::size_t> row(b.size() + 1);
    std::vector<std::size_t> next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = i;
        std::size_t smallest = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replace = row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, replace});
            smallest = std::min(smallest, next[j]);
        }
        // The smallest cell of a row never falls in later rows, so once it passes the bound the
        // final distance must too.
        if (smallest > bound) return std::nullopt;
        std::swap(row, next);
    }
    // The check inside the loop sees only a row's smallest cell; the last cell can still exceed
    // the bound, and an empty `a` never enters the loop.
    if (row[b.size()] > bound) return std::nullopt;
    return row[b.size()];
}

// Each term takes the first tier that fits: exact, prefix, then fuzzy. With `prefix` set, "press"
// gives "pressure" 0.85, and 0.7 without it.
CandidateList expand_query_word(std::span<const std::string> terms, std::string_view word, bool prefix) {
    const std::size_t chars = unicode::length(word);
    const std::size_t bound = chars <= 6 ? 1 : 2;
    const bool prefix_applies = chars >= 3 || (chars == 2 && prefix);
    const std::u32string a = chars >= 4 ? leading_chars(word, fuzzy_chars) : std::u32string();

    CandidateList candidates;
    for (const std::string& term : terms) {
        if (term == word) {
            candidates.push_back({term, 1.0f});
            continue;
        }
        if (prefix_applies && term.size() > word.size() && term.starts_with(word)) {
            candidates.push_back({term, prefix ? 0.85f : 0.7f});
            continue;
        }
        if (chars < 4) continue;
        const std::u32string b = leading_chars(term, fuzzy_chars);
        // Subtracts the smaller size from the larger because unsigned values would wrap. A length
        // gap is a lower bound on the distance, so a wide one skips the table.
        const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
        if (gap > bound) continue;
        // Distance 0 is possible here for unequal texts, when they differ only beyond the compared
        // leading characters.
        if (const auto d = edit_distance(a, b, bound)) candidates.push_back({term, *d <= 1 ? 0.65f : 0.5f});
    }
    // Sorting comes before the cut, so the cut drops the weakest candidates.
    std::stable_sort(candidates.begin(), candidates.end(), [](const TermCandidate& x, const TermCandidate& y) {
        if (x.factor != y.factor) return x.factor > y.factor;
        return x.term < y.term;
    });
    if (candidates.size() > max_candidates) candidates.resize(max_candidates);
    return candidates;
}

std::vector<ScoredDoc> rank_capabilities(const ReaderIndex& index, std::span<const CandidateList> query) {
    std::vector<ScoredDoc> ranked;
    if (index.docs.empty() || query.empty()) return ranked;

    // Each candidate's term weight once per query rather than once per document.
    std::vector<std::vector<float>> weights;
    for (const CandidateList& list : query) {
        std::vector<float> w;
        for (const TermCandidate& c : list) w.push_back(term_weight(index, c.term));
        weights.push_back(std::move(w));
    }

    for (std::size_t d = 0; d < index.docs.size(); ++d) {
        const SearchDoc& doc = index.docs[d];
        float score = 0.0f;
        for (std::size_t l = 0; l < query.size(); ++l) {
            // The best value per query word is kept, not the sum, so a word with many similar
            // terms or matching fields counts once. Field weight 2, factor 0.7 and term weight 1.5
            // give 2.1.
            float best = 0.0f;
            for (std::size_t c = 0; c < query[l].size(); ++c) {
                const TermCandidate& candidate = query[l][c];
                for (const WeightedTerms& field : doc.term_bag) {
                    if (field.terms.empty() || !field.terms.contains(candidate.term)) continue;
                    const float value = field.weight * candidate.factor * weights[l][c];
                    best = std::max(best, value);
                }
            }
            score += best;
        }
        if (score > 0.0f) ranked.push_back({d, score});
    }

    // A query that names a capability's every name word exactly gains 4.
    TermSet exact;
    for (const CandidateList& list : query)
        for (const TermCandidate& c : list)
            if (c.factor >= 1.0f) exact.insert(c.term);
    for (ScoredDoc& scored : ranked) {
        const NameWords& name = index.name_words[scored.doc];
        // Guards the division below; the negated test also turns away a NaN weight.
        if (!(name.weight > 0.0f)) continue;
        float covered = 0.0f;
        for (const std::string& word : name.words)
            if (exact.contains(word)) covered += term_weight(index, word);
        // The bonus is proportional: exact words covering half the name's weight add 2.
        scored.score += 4.0f * covered / name.weight;
    }

    // Must follow the bonus, which can change the order.
    order_by_score(index, ranked);
    return ranked;
}

} // namespace ask
