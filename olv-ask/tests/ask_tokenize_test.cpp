// The question tokeniser: kinds, texts, values and the white-space flag.
#include "olv/ask/ask/reader.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Tokens as "W:text" (Word), "N:text", "L:text", "P:text", joined by " ; ".
std::string layout(const ask::Tokens& tokens) {
    // The letter is found by using the token kind as an offset into "WNLP", so the enumerators
    // must keep the values 0 to 3 in the order word, number, list, punctuation. Reordering them
    // changes the letters in every expected string below.
    std::string out;
    for (const ask::QuestionToken& t : tokens) {
        if (!out.empty()) out += " ; ";
        const char* kind = "WNLP" + static_cast<int>(t.kind);
        out += std::string(1, *kind) + ":" + t.text;
    }
    return out;
}

struct TokenCase {
    const char* text;
    const char* tokens;
};

class TokenizeTable : public testing::TestWithParam<TokenCase> {};

// The input is streamed into the failure message because the two layouts alone do not show which
// text was split.
TEST_P(TokenizeTable, SplitsAsDocumented) {
    EXPECT_EQ(layout(ask::tokenize(GetParam().text)), GetParam().tokens) << GetParam().text;
}

// A sign joins a number after "=", an opening bracket or white space, but not directly after a
// word or number: "3-5" is three tokens, while ".5 -.5" is two. An exponent counts only when it is
// complete and no letter follows, so "1e5m" gives 1 and "e5m". A bracket becomes one list token
// only if it closes and holds several numbers or nested lists with no trailing comma; otherwise
// its parts come out singly, as in "(1)".
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenizeTable,
    testing::Values(
        TokenCase{"", ""}, TokenCase{" \t\n\u00a0\u3000 ", ""}, TokenCase{"x=-5", "W:x ; P:= ; N:-5"},
        TokenCase{"3-5", "N:3 ; P:- ; N:5"}, TokenCase{"\u2264-5", "P:< ; P:= ; N:-5"},
        TokenCase{"2 \u00d7 3", "N:2 ; P:* ; N:3"}, TokenCase{".5 -.5", "N:.5 ; N:-.5"}, TokenCase{"3.", "N:3 ; P:."},
        TokenCase{"1.5.3", "N:1.5 ; N:.3"}, TokenCase{"3E-4", "N:3E-4"}, TokenCase{"1e5m", "N:1 ; W:e5m"},
        TokenCase{"2e", "N:2 ; W:e"}, TokenCase{"(1,2)", "L:(1, 2)"}, TokenCase{"(1,2.5 , -3)", "L:(1, 2.5, -3)"},
        TokenCase{"(1)", "P:( ; N:1 ; P:)"}, TokenCase{"(a, b)", "P:( ; W:a ; P:, ; W:b ; P:)"},
        TokenCase{"(1, 2, )", "P:( ; N:1 ; P:, ; N:2 ; P:, ; P:)"}, TokenCase{"((1,2))", "P:( ; L:(1, 2) ; P:)"},
        TokenCase{"[1, [2, 3]]", "L:[1, [2, 3]]"}, TokenCase{"[1, 2", "P:[ ; N:1 ; P:, ; N:2"},
        TokenCase{"what\u2019s", "W:what's"}, TokenCase{"what's", "W:what's"}, TokenCase{"T_ad", "W:T_ad"},
        TokenCase{"m\u00b2", "W:m\u00b2"}, TokenCase{"\u00b2", "P:\u00b2"},
        TokenCase{"25 \u00b0C", "N:25 ; P:\u00b0 ; W:C"}, TokenCase{"m/s^2", "W:m ; P:/ ; W:s ; P:^ ; N:2"},
        TokenCase{"kg\u00b7m", "W:kg ; P:* ; W:m"}, TokenCase{"1,000", "N:1 ; P:, ; N:000"},
        TokenCase{"well-mixed x-2", "W:well-mixed ; W:x ; P:- ; N:2"},
        TokenCase{"a+5 (+5", "W:a ; P:+ ; N:5 ; P:( ; N:+5"}, TokenCase{"5kg", "N:5 ; W:kg"},
        TokenCase{"\u201cq\u201d \u2212\u20132", "P:\" ; W:q ; P:\" ; P:- ; P:- ; N:2"},
        TokenCase{"(1, 2", "P:( ; N:1 ; P:, ; N:2"}, TokenCase{"(1e, 2)", "P:( ; N:1 ; W:e ; P:, ; N:2 ; P:)"}),
    param_names::spelled_as<&TokenCase::text>);

TEST(Tokenize, NumbersLowerFormsAndSpaceFlags) {
    // Seven tokens: x, =, -5, 1e400, 1, the comma and 000. The last comma makes no thousands
    // group, hence the value 0 at index 6.
    ask::Tokens t = ask::tokenize("x=-5 1e400 1,000");
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[2].number, -5.0);
    // A number too large for a double is kept as infinity instead of being rejected.
    EXPECT_TRUE(std::isinf(t[3].number) && t[3].number > 0);
    EXPECT_EQ(t[6].number, 0.0);
    // Tokens that are not numbers carry NaN, which is unequal even to itself, so the check needs
    // isnan.
    EXPECT_TRUE(std::isnan(t[0].number));
    EXPECT_TRUE(std::isnan(t[1].number));

    t = ask::tokenize(".5 -.5");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].number, 0.5);
    EXPECT_EQ(t[1].number, -0.5);

    t = ask::tokenize("\u0394T T_ad \u039f\u03a3");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].lower, "\u03b4t");
    EXPECT_EQ(t[1].lower, "t_ad");
    EXPECT_EQ(t[2].lower, "\u03bf\u03c2") << "final sigma";

    // The list keeps its rewritten text as its lower form, and NaN.
    t = ask::tokenize("(1,2E3)");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].lower, "(1, 2E3)");
    EXPECT_TRUE(std::isnan(t[0].number));

    t = ask::tokenize("25\u00b0C 5kg");
    ASSERT_EQ(t.size(), 5u);
    // The flag is true at the start although no white space stands there.
    EXPECT_TRUE(t[0].space_before) << "the first token of a text";
    EXPECT_FALSE(t[1].space_before);
    EXPECT_FALSE(t[2].space_before);
    EXPECT_TRUE(t[3].space_before);
    EXPECT_FALSE(t[4].space_before);
}

TEST(Tokenize, BoundsTheTextAndTheTokens) {
    // Characters beyond the 2000th are not read, counting characters, not bytes.
    std::string text;
    // Each of these letters takes two bytes, so the x is character 2000 but byte 3999. The space
    // and "yz" lie beyond the limit, which leaves one token.
    for (int i = 0; i < 1999; ++i) text += "\u00e9";
    text += "x yz";
    ask::Tokens t = ask::tokenize(text);
    ASSERT_EQ(t.size(), 1u);
    // The prefix ends exactly after the x. Equal texts show that the x itself was still read.
    EXPECT_EQ(ask::tokenize(text.substr(0, 1999 * 2 + 1)).front().text, t.front().text);

    std::string many;
    for (int i = 0; i < 450; ++i) many += "a ";
    many += "end";
    t = ask::tokenize(many);
    // The text has 451 tokens in only 903 characters, so the token limit alone cuts it. The first
    // 400 are kept, and "end" is lost.
    ASSERT_EQ(t.size(), 400u);
    EXPECT_EQ(t.back().text, "a");

    // Bytes that are not UTF-8 do not stop the reader.
    t = ask::tokenize(std::string("ab\xff"
                                  "cd"));
    // The literal above is in two parts because c and d are hex digits, which the \xff escape
    // would otherwise take in. The bad byte becomes a token of its own between "ab" and "cd".
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].text, "\ufffd");
}

} // namespace
