// Word normalisation, word sets, request phrases and token comparisons.
#include "olv/ask/ask/reader.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

std::string joined(const std::vector<std::string>& words) {
    // The comma is added only once the output holds text, so the result has no leading comma.
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ",") + w;
    return out;
}

TEST(Words, TablesHaveTheirSizesAndOrder) {
    EXPECT_EQ(ask::stop_words.front(), "a");
    EXPECT_EQ(ask::stop_words.back(), "answer");
    EXPECT_TRUE(ask::is_stop_word("what's"));
    // The lookup is case-sensitive, so a word must be lower-cased before it is asked for.
    EXPECT_FALSE(ask::is_stop_word("The"));
    // These checks fix positions, so a phrase inserted earlier in the table shifts them and fails
    // here.
    EXPECT_EQ(ask::leading_phrases[1].first, "can");
    EXPECT_EQ(ask::leading_phrases[18].first, "the");
}

TEST(Words, NormalizeWord) {
    // A Greek letter is spelled out only when it is the whole word, and both code points for mu
    // give one name. The ending "ies" becomes "y" in "densities", but "ties" loses just its s.
    // "species" follows the same rule, so its result is a key for comparison and not a real word.
    // Endings such as "ss", "us" and "is" keep their s. "vaporizations" needs two steps, plural
    // and then spelling.
    const std::pair<const char*, const char*> cases[] = {
        {"\u03c1", "rho"},
        {"\u0394", "delta"},
        {"\u03b4", "delta"},
        {"\u00b5", "mu"},
        {"\u03bc", "mu"},
        {"\u03c4", "\u03c4"},
        {"times", "times"},
        {"gas", "gas"},
        {"ies", "ies"},
        {"ties", "tie"},
        {"flies", "fly"},
        {"species", "specy"},
        {"process", "process"},
        {"radius", "radius"},
        {"analysis", "analysis"},
        {"kinetics", "kinetic"},
        {"", ""},
        {"pressures", "pressure"},
        {"densities", "density"},
        {"\u03c1\u03c1", "\u03c1\u03c1"},
        {"\u00e9t\u00e9s", "\u00e9t\u00e9"},
        // American and British spellings of one word read alike.
        {"vaporization", "vaporisation"},
        {"vaporizations", "vaporisation"},
        {"vaporisation", "vaporisation"},
        {"vapor", "vapour"},
        {"vapors", "vapour"},
        {"vapour", "vapour"},
        {"size", "size"},
    };
    for (const auto& [word, normal] : cases) EXPECT_EQ(ask::normalize_word(word), normal) << word;
}

TEST(Words, WordSet) {
    // Despite the name, the result keeps its order and its repeats: the tank case lists everything
    // twice. A hyphenated word comes first, then its pieces without stop words, so "n-the" adds
    // only "n".
    const std::pair<const char*, const char*> cases[] = {
        {"What is the density of the fluids?", "density,fluid"},
        {"The values", ""},
        {"well-mixed tank, well-mixed tank", "well-mixed,well,mixed,tank,well-mixed,well,mixed,tank"},
        {"what's", ""},
        {"n-the", "n-the,n"},
        {"", ""},
        {"Vapour-Liquid \u03c1 3 kg", "vapour-liquid,vapour,liquid,rho,kg"},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(joined(ask::word_set(text)), words) << text;
}

TEST(Words, StripPhrases) {
    struct Case {
        const char* text;
        std::size_t start, end;
    };
    // Phrases are removed repeatedly, so "find find the the" goes entirely and x is token 4.
    // "Compute" stays when it is the whole text, while "please ?" ends as the empty range 1 to 1.
    // The marks "?", "." and "!" are trimmed from the end, but ";" is not.
    const Case cases[] = {
        {"Please can you tell me the density?", 6, 7},
        {"Compute", 0, 1},
        {"please ?", 1, 1},
        {"What is 5 + 3 ?", 2, 5},
        {"what is it.", 2, 3},
        {"density ;", 0, 2},
        {"", 0, 0},
        {"find find the the x!?", 4, 5},
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.text);
        const auto [start, end] = ask::strip_phrases(tokens);
        EXPECT_EQ(start, c.start) << c.text;
        EXPECT_EQ(end, c.end) << c.text;
    }
}

TEST(Words, SymbolTokens) {
    // A capital at the start is not enough for a longer word: "Mass" fails while "NaOH", with
    // capitals further in, passes. "I" is refused although it is a single capital.
    const std::pair<const char*, bool> cases[] = {
        {"T", true},  {"Re", true},    {"dH", true},   {"Cp", true}, {"the", false},  {"I", false},
        {"a", false}, {"mass", false}, {"NaOH", true}, {"5", false}, {"Mass", false}, {"\u0394T", true},
    };
    for (const auto& [text, symbol] : cases) {
        const ask::Tokens tokens = ask::tokenize(text);
        // Guards the access to the first token and shows that each text is read whole.
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_EQ(ask::is_symbol_token(tokens[0]), symbol) << text;
    }
}

TEST(Words, TokenComparisons) {
    const auto differ = [](const char* a, const char* b) {
        return ask::tokens_differ(ask::tokenize(a), ask::tokenize(b));
    };
    EXPECT_FALSE(differ("1.0 kg", "1.0000000001 kg"));
    // A purely relative tolerance would call these different, since their difference is as large
    // as the bigger number.
    EXPECT_FALSE(differ("0", "1e-310"));
    // Both texts overflow to infinity, so even identical texts differ here.
    EXPECT_TRUE(differ("1e400", "1e400")) << "infinity equals nothing";
    EXPECT_TRUE(differ("kg", "Kg"));
    EXPECT_TRUE(differ("1.0", "1.00001"));
    // The no-break space and the em space are removed as well, not just ASCII white space.
    EXPECT_EQ(ask::without_white_space(" [1,\u00a0 2]\t\u2003"), "[1,2]");
    EXPECT_TRUE(ask::close(1.0, 1.0 + 1e-10, 1e-9));
    EXPECT_FALSE(ask::close(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 1e-9));
}

} // namespace
