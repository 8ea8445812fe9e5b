// The reader index of a package and its process-wide cache.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/py/str_methods.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace ask {

namespace {

// At most this many indexes are cached; a 65th evicts the oldest.
constexpr std::size_t cache_capacity = 64;

// SipHash-1-3 with both keys 0: a deterministic 64-bit hash of good spread.
class SipHasher {
public:
    // Packs input bytes little-endian into 8-byte blocks, so the hash depends only on the byte
    // sequence and not on how it is split across calls. After 11 bytes, one block has been
    // compressed and 3 bytes wait in tail_.
    void write(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            tail_ |= static_cast<std::uint64_t>(bytes[i]) << (8 * tail_len_);
            ++length_;
            if (++tail_len_ == 8) {
                compress(tail_);
                tail_ = 0;
                tail_len_ = 0;
            }
        }
    }
    // The closing 0xFF byte, which valid UTF-8 never contains, marks where a text ends. Without
    // it, "ab" then "c" would hash the same as "a" then "bc".
    void write_text(std::string_view text) {
        write(text.data(), text.size());
        const unsigned char end = 0xFF;
        write(&end, 1);
    }
    // The bytes are taken out by shifting, lowest first, so the hash does not depend on the byte
    // order of the machine.
    void write_count(std::uint64_t n) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(n >> (8 * i));
        write(bytes, 8);
    }
    // The last block holds the waiting bytes, at most 7, below the low byte of the total length,
    // so the two cannot overlap. This changes the state, so a hasher gives its result once and is
    // then done.
    std::uint64_t finish() {
        const std::uint64_t last = tail_ | (static_cast<std::uint64_t>(length_ & 0xFF) << 56);
        compress(last);
        v2_ ^= 0xFF;
        for (int i = 0; i < 3; ++i) round();
        return v0_ ^ v1_ ^ v2_ ^ v3_;
    }

private:
    // The shift count must stay within 1 to 63; at 0 the right shift would be by 64, which is
    // undefined.
    static std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }
    void round() {
        v0_ += v1_;
        v1_ = rotl(v1_, 13);
        v1_ ^= v0_;
        v0_ = rotl(v0_, 32);
        v2_ += v3_;
        v3_ = rotl(v3_, 16);
        v3_ ^= v2_;
        v0_ += v3_;
        v3_ = rotl(v3_, 21);
        v3_ ^= v0_;
        v2_ += v1_;
        v1_ = rotl(v1_, 17);
        v1_ ^= v2_;
        v2_ = rotl(v2_, 32);
    }
    // The one round per block is the "1" of SipHash-1-3, and the three in finish() are the "3".
    // The block goes into v3_ before the round and into v0_ after it; that order is part of the
    // algorithm.
    void compress(std::uint64_t m) {
        v3_ ^= m;
        round();
        v0_ ^= m;
    }

    std::uint64_t v0_ = 0x736f6d6570736575ULL;
    std::uint64_t v1_ = 0x646f72616e646f6dULL;
    std::uint64_t v2_ = 0x6c7967656e657261ULL;
    std::uint64_t v3_ = 0x7465646279746573ULL;
    std::uint64_t tail_ = 0;
    std::size_t tail_len_ = 0;
    std::uint64_t length_ = 0;
};

std::string spaced(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

// An entry matches on the address and the fingerprint together, so a different package later
// placed at the same address is told apart by its contents. The pointer is only compared, never
// followed, so it may outlast its package.
struct CacheEntry {
    const pack::Package* package;
    std::uint64_t fingerprint;
    std::shared_ptr<const ReaderIndex> index;
};

// The mutex guards entries; hold it for every read or write of the vector.
struct IndexCache {
    std::mutex mutex;
    std::vector<CacheEntry> entries; // oldest first
};

// Never freed: the program warms the index up on a detached thread, which may
// still be searching while the process exits, so the cache must outlive
// every static destructor.
IndexCache& cache() {
    static IndexCache* const instance = new IndexCache;
    return *instance;
}

// Each add_terms call adds one weighted field, from 4.0 for the name down to 0.7 for the method
// text, so a word in the name counts for more than one in the prose.
SearchDoc procedure_doc(const pack::Procedure& procedure) {
    SearchDoc doc;
    doc.key = procedure.key;
    doc.name = procedure.name;
    doc.topic = procedure.topic.empty() ? std::string("other") : spaced(procedure.topic);
    doc.kind = "procedure";
    std::vector<std::string> meanings;
    for (const pack::InputSpec& input : procedure.inputs) meanings.push_back(input.meaning);
    for (const pack::OutputSpec& output : procedure.outputs) meanings.push_back(output.meaning);
    std::vector<std::string> documented = procedure.templates;
    documented.insert(documented.end(), procedure.questions.begin(), procedure.questions.end());
    const std::string key = spaced(procedure.key);
    add_terms(doc.term_bag, 4.0f, std::span(&procedure.name, 1));
    add_terms(doc.term_bag, 3.5f, std::span(&key, 1));
    add_terms(doc.term_bag, 3.0f, procedure.keywords);
    add_terms(doc.term_bag, 2.0f, std::span(&doc.topic, procedure.topic.empty() ? 0 : 1));
    add_terms(doc.term_bag, 1.5f, meanings);
    add_terms(doc.term_bag, 1.0f, documented);
    add_terms(doc.term_bag, 0.7f, std::span(&procedure.method, 1));
    doc.texts = documented;
    doc.texts.push_back(procedure.method);
    doc.summary = procedure.method;
    return doc;
}

SearchDoc relation_doc(const pack::Relation& relation) {
    SearchDoc doc;
    doc.key = relation.key;
    doc.name = relation.name;
    doc.topic = relation.family.empty() ? std::string("formulas") : spaced(relation.family);
    doc.kind = "formula";
    std::vector<std::string> symbols;
    for (const pack::SymbolSpec& symbol : relation.symbols) symbols.push_back(symbol.desc + " " + spaced(symbol.kind));
    const std::string key = spaced(relation.key);
    // Taken from the relation and not from doc.topic, so the fallback "formulas" stays out of the
    // search terms.
    const std::string family = spaced(relation.family);
    add_terms(doc.term_bag, 4.0f, std::span(&relation.name, 1));
    add_terms(doc.term_bag, 3.5f, std::span(&key, 1));
    add_terms(doc.term_bag, 2.0f, std::span(&family, 1));
    add_terms(doc.term_bag, 1.5f, symbols);
    add_terms(doc.term_bag, 1.0f, relation.examples);
    add_terms(doc.term_bag, 0.7f, relation.assumptions);
    doc.texts = relation.examples;
    doc.texts.push_back(relation.equation);
    doc.summary = relation.equation;
    return doc;
}

} // namespace

// Adds exactly one field per call, holding the words of all the texts together. Empty input still
// adds a field, one without terms.
void add_terms(std::vector<WeightedTerms>& term_bag, float weight, std::span<const std::string> texts) {
    WeightedTerms field{weight, {}};
    for (const std::string& text : texts)
        for (std::string& word : word_set(text)) field.terms.insert(std::move(word));
    term_bag.push_back(std::move(field));
}

// Sorting makes the signature independent of the order in which inputs are declared. Duplicates
// stay: two inputs of the same type and kind give two equal entries, so the signature also tells
// how many there are.
InputSignature capability_inputs(std::span<const pack::InputSpec> inputs, bool required_only) {
    InputSignature signature;
    for (const pack::InputSpec& input : inputs) {
        if (required_only && !input.required) continue;
        signature.push_back({input.type.empty() ? std::string("number") : input.type, input.kind});
    }
    std::sort(signature.begin(), signature.end());
    return signature;
}

// Relations come first in docs, then procedures. Other parts refer to a document by its position,
// so docs must not be reordered once name_words has been filled.
ReaderIndex build_index(const pack::Package& package) {
    ReaderIndex index;
    for (const pack::Relation& relation : package.relations) index.docs.push_back(relation_doc(relation));
    for (const pack::Procedure& procedure : package.procedures) index.docs.push_back(procedure_doc(procedure));

    // A word's weight falls with the number of documents that hold it.
    pack::TextMap<std::uint32_t> document_counts;
    for (const SearchDoc& doc : index.docs) {
        // Merging the fields first makes a word count once per document, even if it stands in both
        // name and key, so df never exceeds the number of documents.
        TermSet distinct;
        for (const WeightedTerms& field : doc.term_bag) distinct.insert(field.terms.begin(), field.terms.end());
        for (const std::string& word : distinct) ++document_counts[word];
    }
    const float n = static_cast<float>(std::max<std::size_t>(index.docs.size(), 1));
    for (const auto& [word, df] : document_counts) {
        // The weight is ln(n / df + 1). With 10 documents, a word in one of them weighs ln 11,
        // about 2.40, and a word in all ten weighs ln 2, about 0.69, so even a common word keeps
        // some weight.
        const float ratio = n / static_cast<float>(df) + 1.0f;
        index.term_weights.emplace(word, static_cast<float>(std::log(static_cast<double>(ratio))));
        index.terms.push_back(word);
    }
    // Sorted so that the list does not depend on the iteration order of the map.
    std::sort(index.terms.begin(), index.terms.end());

    // A form that yields no template is skipped, so positions in templates need not match those in
    // forms.
    for (const json::Value& form : package.forms)
        if (auto tmpl = build_templates(package, form)) index.templates.push_back(std::move(*tmpl));

    for (const pack::Relation& relation : package.relations)
        for (const pack::SymbolSpec& symbol : relation.symbols) index.symbols.insert(py::lower_text(symbol.name));
    for (const pack::Procedure& procedure : package.procedures)
        for (const pack::InputSpec& input : procedure.inputs) index.symbols.insert(py::lower_text(input.symbol));

    // Adds one entry per document in the order of docs, so name_words[i] belongs to docs[i].
    // Duplicates are removed before summing, so a repeated word adds its weight only once.
    for (const SearchDoc& doc : index.docs) {
        NameWords name;
        name.words = word_set(doc.name);
        std::sort(name.words.begin(), name.words.end());
        name.words.erase(std::unique(name.words.begin(), name.words.end()), name.words.end());
        for (const std::string& word : name.words) {
            auto it = index.term_weights.find(word);
            if (it != index.term_weights.end()) name.weight += it->second;
        }
        index.name_words.push_back(std::move(name));
    }

    // Files each procedure under two signatures: its required inputs, and all its inputs plus the
    // marker pair. The marker is appended after sorting and so stands last; a lookup must build
    // its key the same way. Without it, a procedure with no optional inputs would be listed twice
    // under one key.
    for (const pack::Procedure& procedure : package.procedures) {
        index.signatures[capability_inputs(procedure.inputs, true)].push_back(procedure.key);
        InputSignature all = capability_inputs(procedure.inputs, false);
        all.push_back({"*", "all"});
        index.signatures[all].push_back(procedure.key);
    }
    return index;
}

// Covers the model, version and number of forms, the relation keys, and each procedure's key, name
// and counts of templates and inputs. Other contents do not enter the hash, and the order of
// relations and procedures does.
std::uint64_t package_fingerprint(const pack::Package& package) {
    SipHasher hasher;
    hasher.write_text(package.model);
    hasher.write_text(package.version);
    hasher.write_count(package.forms.size());
    for (const pack::Relation& relation : package.relations) hasher.write_text(relation.key);
    for (const pack::Procedure& procedure : package.procedures) {
        hasher.write_text(procedure.key);
        hasher.write_text(procedure.name);
        hasher.write_count(procedure.templates.size());
        hasher.write_count(procedure.inputs.size());
    }
    return hasher.finish();
}

std::shared_ptr<const ReaderIndex> index(const pack::Package& package) {
    const std::uint64_t fingerprint = package_fingerprint(package);
    IndexCache& shared = cache();
    {
        // A hit leaves the entry where it is, so eviction goes by when an index was stored and not
        // by when it was last used.
        std::lock_guard lock(shared.mutex);
        for (const CacheEntry& entry : shared.entries)
            if (entry.package == &package && entry.fingerprint == fingerprint) return entry.index;
    }
    // Built without the lock, so a long build never blocks a lookup; two
    // threads that build the same index at once both store theirs, and
    // lookups find the older.
    auto built = std::make_shared<const ReaderIndex>(build_index(package));
    std::lock_guard lock(shared.mutex);
    // Evicting before the push keeps the size within the capacity. Callers that hold the evicted
    // index keep it alive through their shared_ptr.
    if (shared.entries.size() >= cache_capacity) shared.entries.erase(shared.entries.begin());
    shared.entries.push_back({&package, fingerprint, built});
    return built;
}

std::size_t index_cache_size() {
    IndexCache& shared = cache();
    std::lock_guard lock(shared.mutex);
    return shared.entries.size();
}

} // namespace ask
