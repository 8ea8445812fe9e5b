// The capability search: a search text as a user types it, ranked against
// the reader index and written as the JSON array the desktop lists.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <cmath>

namespace ask {

namespace {

// The text is cut to 200 characters before it is split, and reading stops at the twelfth word, so
// whatever follows has no effect on the ranking.
constexpr std::size_t query_chars = 200;
constexpr std::size_t query_words = 12;
constexpr std::size_t snippet_chars = 160;

bool ends_in_white_space(std::string_view text) {
    if (text.empty()) return false;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character, so
    // that a white space of several bytes is decoded whole.
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return strings::is_white_space(strings::decode_at(text, at));
}

// The candidate lists of a search text, one per query word and one per
// hyphenated piece of two bytes or more.
std::vector<CandidateList> read_query(const ReaderIndex& index, std::string_view q) {
    // The last word counts as unfinished until white space follows it: "heat pu" leaves "pu" open,
    // "heat pu " closes it.
    const bool typing = !ends_in_white_space(q);
    std::vector<std::string> words;
    // A search word is matched as typed: "temp" is the start of the words
    // it opens while the user types, not the one word a question means by it.
    for (const QuestionToken& token : tokenize_as_typed(q)) {
        if (token.kind != TokenKind::Word) continue;
        words.push_back(strings::without(token.lower, '\''));
        // Stop words are dropped only in the loop below, so they use up places among the twelve.
        if (words.size() == query_words) break;
    }
    std::vector<CandidateList> query;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool typed = typing && i + 1 == words.size();
        // A stop word still being typed is kept, since it may be the start of a longer word.
        if (is_stop_word(word) && !typed) continue;
        query.push_back(expand_query_word(index.terms, normalize_word(word), typed));
        // "air-fuel" adds three lists: the whole word, then "air" and "fuel", both matched as
        // finished words.
        if (word.find('-') == std::string::npos) continue;
        std::string_view rest = word;
        for (;;) {
            const std::size_t dash = rest.find('-');
            const std::string_view piece = rest.substr(0, dash);
            if (piece.size() >= 2) query.push_back(expand_query_word(index.terms, normalize_word(piece), false));
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
    }
    return query;
}

// Quotes the first text that shares a word with the query terms, and falls back to the summary
// when none does.
std::string snippet(const SearchDoc& doc, const TermSet& query_terms) {
    const std::string* source = &doc.summary;
    for (const std::string& text : doc.texts) {
        const std::vector<std::string> words = word_set(text);
        if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return query_terms.contains(w); })) {
            source = &text;
            break;
        }
    }
    // Measured in characters, not bytes; a clipped snippet has 160 characters plus the ellipsis.
    if (unicode::length(*source) <= snippet_chars) return *source;
    return clip_query(*source, snippet_chars) + "\u2026";
}

} // namespace

// Rounds to three decimals for output, 2.34567 to 2.346; the ranking has already been sorted on
// the full score.
json::Value hit_score(float score) {
    const double rounded = std::round(static_cast<double>(score) * 1000.0) / 1000.0;
    return json::Value(rounded);
}

// Counts characters and cuts at the byte offset where the next one starts, so no UTF-8 sequence is
// split.
std::string clip_query(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, unicode::byte_offset(text, count)));
}

std::string search(const pack::Package& package, std::string_view text, std::size_t limit) {
    // Keeps the index alive for as long as the references into it below are in use.
    const std::shared_ptr<const ReaderIndex> shared = index(package);
    const ReaderIndex& idx = *shared;
    const std::string q = clip_query(text, query_chars);
    const std::vector<CandidateList> query = read_query(idx, q);
    const std::string trimmed = py::lower_text(strings::trim(q));

    std::vector<ScoredDoc> ranked = rank_capabilities(idx, query);
    if (ranked.empty() || limit == 0) return "[]";

    // Lets a key be found by its words: "heat duty" is compared as "heat_duty".
    std::string key_form = trimmed;
    std::replace(key_form.begin(), key_form.end(), ' ', '_');
    // One or two characters would occur inside too many names to earn the name bonus.
    const bool long_enough = unicode::length(trimmed) >= 3;
    for (ScoredDoc& scored : ranked) {
        const SearchDoc& doc = idx.docs[scored.doc];
        const NameWords& name = idx.name_words[scored.doc];
        if (!name.words.empty()) {
            // Each name word takes the best factor of the candidates equal to it, and the mean is
            // worth up to 3 points per unit of factor: one of two words matched at 1.0 adds 1.5.
            float covered = 0.0f;
            for (const std::string& word : name.words) {
                float best = 0.0f;
                for (const CandidateList& list : query)
                    for (const TermCandidate& c : list)
                        if (c.term == word) best = std::max(best, c.factor);
                covered += best;
            }
            scored.score += 3.0f * covered / static_cast<float>(name.words.size());
        }
        if (trimmed.empty()) continue;
        // The two bonuses exclude each other: an exact key earns 10 and is not also given the 3
        // for its name.
        if (py::lower_text(doc.key) == key_form) scored.score += 10.0f;
        else if (long_enough && py::lower_text(doc.name).find(trimmed) != std::string::npos) scored.score += 3.0f;
    }
    std::stable_sort(ranked.begin(), ranked.end(), [&](const ScoredDoc& a, const ScoredDoc& b) {
        // Equal scores fall back to key order, so the same query lists its hits in the same order.
        if (a.score != b.score) return a.score > b.score;
        return idx.docs[a.doc].key < idx.docs[b.doc].key;
    });
    // Cut only after the bonuses and the sort, so a document they lift can still enter the list.
    if (ranked.size() > limit) ranked.resize(limit);

    // Holds the expanded terms, not the typed words, so a snippet can be chosen by a word the user
    // has only begun.
    TermSet query_terms;
    for (const CandidateList& list : query)
        for (const TermCandidate& c : list) query_terms.insert(c.term);

    json::Value hits = json::Value::array();
    for (const ScoredDoc& scored : ranked) {
        const SearchDoc& doc = idx.docs[scored.doc];
        json::Value hit = json::Value::object();
        hit.append("key", json::Value(doc.key));
        hit.append("name", json::Value(doc.name));
        hit.append("kind", json::Value(doc.kind));
        hit.append("topic", json::Value(doc.topic));
        hit.append("score", hit_score(scored.score));
        hit.append("snippet", json::Value(snippet(doc, query_terms)));
        hits.push_back(std::move(hit));
    }
    return json::write(hits);
}

} // namespace ask
