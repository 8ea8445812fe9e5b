// The reader index of a package and its process-wide cache.
#include "olv/ask/ask/reader.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <thread>

namespace {

// An empty type is the default because the signature test needs inputs that leave it out. The
// meaning is built from spec.symbol, as the parameter has already been moved from.
pack::InputSpec input(std::string symbol, std::string kind, std::string type = "", bool required = true) {
    pack::InputSpec spec;
    spec.symbol = std::move(symbol);
    spec.kind = std::move(kind);
    spec.type = std::move(type);
    spec.required = required;
    spec.meaning = "the " + spec.symbol + " of the feed";
    return spec;
}

// Method and output are the same for every procedure, so the documents differ only through key,
// name, topic and inputs.
pack::Procedure procedure(std::string key, std::string name, std::string topic, std::vector<pack::InputSpec> inputs) {
    pack::Procedure p;
    p.key = std::move(key);
    p.name = std::move(name);
    p.topic = std::move(topic);
    p.method = "balance solved by bisection";
    p.inputs = std::move(inputs);
    pack::OutputSpec out;
    out.symbol = "y";
    out.meaning = "outlet composition";
    p.outputs.push_back(out);
    return p;
}

// Returned by value, so each test has its own copy and may change it. The first and third
// capability declare the same two inputs in opposite order, one of them without a type. The second
// has no topic and one optional input. The checks below rely on each of these differences.
pack::Package small_package() {
    pack::Package package;
    package.model = "test";
    package.version = "1";
    package.procedures.push_back(procedure("chemeng_absorber_transfer_units", "Packed absorber: transfer units",
                                           "separations",
                                           {input("y1", "number"), input("T", "temperature", "number")}));
    package.procedures.push_back(procedure("chemeng_flash", "Isothermal flash", "",
                                           {input("T", "temperature"), input("z", "number", "vector", false)}));
    package.procedures.push_back(procedure("chemeng_other", "Other capability", "separations",
                                           {input("T", "temperature"), input("y1", "number", "number")}));
    return package;
}

// Puts the words in a fixed order, so that a comparison does not depend on the order in which the
// set yields them.
std::vector<std::string> sorted(const ask::TermSet& set) {
    std::vector<std::string> words(set.begin(), set.end());
    std::sort(words.begin(), words.end());
    return words;
}

// A package with no content must still give an index, with every part empty.
TEST(ReaderIndex, EmptyPackage) {
    const pack::Package package;
    const ask::ReaderIndex index = ask::build_index(package);
    EXPECT_TRUE(index.docs.empty());
    EXPECT_TRUE(index.terms.empty());
    EXPECT_TRUE(index.name_words.empty());
    EXPECT_TRUE(index.signatures.empty());
    EXPECT_TRUE(index.templates.empty());
}

TEST(ReaderIndex, DocumentsTermsAndWeights) {
    const pack::Package package = small_package();
    const ask::ReaderIndex index = ask::build_index(package);
    // The size checks here and below stop the test, because the lines after them index into the
    // lists.
    ASSERT_EQ(index.docs.size(), 3u);
    const ask::SearchDoc& doc = index.docs[0];
    ASSERT_EQ(doc.term_bag.size(), 7u);
    // The groups are known by position, so their order matters as much as the weights: the checks
    // below read group 1 as the words of the key and group 2 as the keywords.
    const float weights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(doc.term_bag[i].weight, weights[i]);
    // The key chemeng_absorber_transfer_units is split at its underscores, and "units" is reduced
    // to "unit".
    EXPECT_EQ(sorted(doc.term_bag[1].terms), (std::vector<std::string>{"absorber", "chemeng", "transfer", "unit"}));
    EXPECT_TRUE(doc.term_bag[2].terms.empty()) << "no keywords, but the group is there";
    EXPECT_EQ(doc.kind, "procedure");
    EXPECT_EQ(doc.topic, "separations");
    // The flash capability has an empty topic, which is filed under "other".
    EXPECT_EQ(index.docs[1].topic, "other");
    EXPECT_EQ(doc.texts, (std::vector<std::string>{"balance solved by bisection"}));

    // chemeng is in every document; absorber in one of three.
    EXPECT_FLOAT_EQ(index.term_weights.at("chemeng"), static_cast<float>(std::log(2.0)));
    // The weight is log(documents / documents with the word + 1): log(3/1 + 1) = log 4 here, and
    // log(3/3 + 1) = log 2 for chemeng. A rarer word thus weighs more. The comparison is exact, so
    // the ratio is taken in float and the logarithm in double.
    EXPECT_EQ(index.term_weights.at("absorber"), static_cast<float>(std::log(static_cast<double>(3.0f / 1.0f + 1.0f))));
    EXPECT_TRUE(std::is_sorted(index.terms.begin(), index.terms.end()));
    // Together with the sorted order, this ties the term list to the weights: one entry for each
    // weighted term.
    EXPECT_EQ(index.terms.size(), index.term_weights.size());

    // The words of the name, in small letters, without the colon, in singular form and sorted.
    EXPECT_EQ(index.name_words[0].words, (std::vector<std::string>{"absorber", "packed", "transfer", "unit"}));
    // Added up in the order of the word list, because float sums can depend on the order and the
    // result is compared exactly.
    float sum = 0.0f;
    for (const std::string& w : index.name_words[0].words) sum += index.term_weights.at(w);
    EXPECT_EQ(index.name_words[0].weight, sum);
    // Symbols are stored in small letters, so T is found only as "t".
    EXPECT_TRUE(index.symbols.contains("y1") && index.symbols.contains("t") && !index.symbols.contains("T"));
}

// The relation is added after three procedures, yet its document has to come out at position 0.
TEST(ReaderIndex, RelationsComeFirstWithTheirOwnFields) {
    pack::Package package = small_package();
    pack::Relation relation;
    relation.key = "f_kinetic_energy";
    relation.name = "Kinetic energy";
    relation.equation = "E = m v^2/2";
    relation.examples = {"A 3 kg object moves at 4 m/s."};
    pack::SymbolSpec symbol;
    symbol.name = "E";
    symbol.kind = "energy_flow";
    symbol.desc = "kinetic energy";
    relation.symbols.push_back(symbol);
    package.relations.push_back(relation);
    const ask::ReaderIndex index = ask::build_index(package);
    ASSERT_EQ(index.docs.size(), 4u);
    EXPECT_EQ(index.docs[0].key, "f_kinetic_energy");
    EXPECT_EQ(index.docs[0].kind, "formula");
    EXPECT_EQ(index.docs[0].topic, "formulas");
    // One group fewer than the seven of a procedure.
    EXPECT_EQ(index.docs[0].term_bag.size(), 6u);
    // The kind energy_flow and the description "kinetic energy" share one group, in which "energy"
    // is kept once.
    EXPECT_EQ(sorted(index.docs[0].term_bag[3].terms), (std::vector<std::string>{"energy", "flow", "kinetic"}));
    // The examples come before the equation.
    EXPECT_EQ(index.docs[0].texts, (std::vector<std::string>{"A 3 kg object moves at 4 m/s.", "E = m v^2/2"}));
    EXPECT_TRUE(index.symbols.contains("e"));
    EXPECT_EQ(index.signatures.size(), 4u) << "relations add no signatures";
}

TEST(ReaderIndex, InputSignatures) {
    // The package is a temporary that is gone after this line, so the signatures checked below
    // must not point into it.
    const ask::ReaderIndex index = ask::build_index(small_package());
    using Sig = ask::InputSignature;
    // absorber and other share the required signature: same pairs, other order,
    // and an empty type counts as "number".
    const Sig required{{"number", "number"}, {"number", "temperature"}};
    // Each pair is type first, then kind, and the pairs are sorted, so the order of declaration
    // does not matter. The keys listed under a signature keep the order of the package.
    EXPECT_EQ(index.signatures.at(required),
              (std::vector<std::string>{"chemeng_absorber_transfer_units", "chemeng_other"}));
    // A second signature covers all inputs and ends with the pair "*", "all", which keeps it apart
    // from the required one even when, as here, no input is optional.
    Sig all = required;
    all.push_back({"*", "all"});
    EXPECT_EQ(index.signatures.at(all), (std::vector<std::string>{"chemeng_absorber_transfer_units", "chemeng_other"}));
    EXPECT_EQ(index.signatures.at(Sig{{"number", "temperature"}}), (std::vector<std::string>{"chemeng_flash"}));
    // The optional vector z appears only in this full signature; the required one above has the
    // temperature alone.
    EXPECT_EQ(index.signatures.at(Sig{{"number", "temperature"}, {"vector", "number"}, {"*", "all"}}),
              (std::vector<std::string>{"chemeng_flash"}));
    // Two signatures shared by absorber and other, plus two of flash.
    EXPECT_EQ(index.signatures.size(), 4u);
}

TEST(ReaderIndexCache, SharesEvictsOldestAndNoticesChanges) {
    std::deque<pack::Package> packages; // addresses stay put
    for (int i = 0; i < 65; ++i) {
        packages.push_back(pack::Package{});
        // Different model names give the packages different contents as well as different
        // addresses.
        packages.back().model = "m" + std::to_string(i);
    }
    // Holding this pointer keeps the first index alive after its eviction. A rebuilt index
    // therefore cannot land at the same address, and the later comparison of pointers means
    // something.
    const auto first = ask::index(packages[0]);
    EXPECT_EQ(ask::index(packages[0]), first) << "the second call builds nothing";
    // With package 0 this makes 64 entries, the most the cache holds.
    for (int i = 1; i < 64; ++i) ask::index(packages[i]);
    EXPECT_EQ(ask::index_cache_size(), 64u);
    EXPECT_EQ(ask::index(packages[0]), first) << "still cached; a hit does not move the entry";
    const auto last = ask::index(packages[64]);
    EXPECT_EQ(ask::index_cache_size(), 64u);
    // This lookup builds package 0 again and so pushes out the next oldest entry, but not package
    // 64, which is checked after it.
    EXPECT_NE(ask::index(packages[0]), first) << "the 65th entry evicted the oldest";
    EXPECT_EQ(ask::index(packages[64]), last);

    // A package whose names change under the same address gets a new index.
    pack::Package changing = small_package();
    const auto before = ask::index(changing);
    // Neither the address nor the number of procedures changes, so only a look at the content can
    // reveal that the cached index is out of date.
    changing.procedures[0].name = "Renamed capability";
    const auto after = ask::index(changing);
    EXPECT_NE(before, after);
    EXPECT_EQ(after->docs[0].name, "Renamed capability");
    EXPECT_NE(ask::package_fingerprint(changing), ask::package_fingerprint(small_package()));
}

// Builds a large index in one thread while another asks for an index that is already cached.
TEST(ReaderIndexCache, LookupsDoNotWaitForABuild) {
    pack::Package small = small_package();
    // Must come before the thread starts, so that the later lookup is a hit and has nothing to
    // build.
    const auto cached = ask::index(small);

    // A package large enough that building its index takes a long while.
    pack::Package large;
    large.model = "large";
    std::string method;
    // 200 words in each of 3000 methods make 600,000 words to process, which is meant to outlast
    // the pause below.
    for (int w = 0; w < 200; ++w) method += "word" + std::to_string(w) + " ";
    for (int i = 0; i < 3000; ++i) {
        pack::Procedure p = procedure("chemeng_p" + std::to_string(i), "Capability " + std::to_string(i), "t", {});
        p.method = method;
        large.procedures.push_back(std::move(p));
    }
    // Atomic because the builder thread writes it while this thread reads it.
    std::atomic<bool> built{false};
    std::thread builder([&] {
        ask::index(large);
        built = true;
    });
    // Gives the builder time to get into its work; without the pause the lookup might run before
    // the build has begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Had the cache's lock been held through the build, this would wait for it.
    EXPECT_EQ(ask::index(small), cached);
    // Still false after the lookup has returned, which shows that the two overlapped. The check
    // does not leave the test early, so the thread is always joined.
    EXPECT_FALSE(built.load()) << "the build finished too quickly for this test to tell";
    // The thread uses large and built by reference, so it has to end before they go out of scope.
    builder.join();
}

} // namespace
