// The readers' shared word operations: question clause, word pieces, asked
// phrase, context words, match scores, pair assignment and target reading.
#include "olv/ask/ask/reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Words = std::vector<std::string>;

// Copying to a sorted list frees the expectations from the iteration order of the set. The sort
// compares bytes, so capitals come before small letters: "T" stands before "tube".
Words sorted(const ask::WordSet& set) {
    Words words(set.begin(), set.end());
    std::sort(words.begin(), words.end());
    return words;
}

TEST(WordTables, QuestionSpan) {
    struct Case {
        const char* text;
        // Token indices, with end one past the last token of the clause. A closing "?" or "." is
        // not part of it.
        std::size_t start, end;
    };
    // In the second question "?" is token 5 and "Find" token 6, so the clause is 6 to 10, where 10
    // is the final full stop. In the sentence about stages, "give" stands in the middle and does
    // not move the start away from "How".
    const Case cases[] = {
        {"", 0, 0},
        {"Density of water at 300 K?", 0, 6}, // no question word: from token 0 to the "?"
        {"What is the flow rate? Find the pressure drop.", 6, 10}, // the last question word wins
        {"what is the duty", 0, 4}, // runs to the end
        {"Given x = 3; how hot is it", 5, 9},
        // No question word: the sentence that ends in "?" asks.
        {"F0 = 150 mol/s. Purge flow?", 7, 9},
        // A question word inside a sentence is a verb or a relative word.
        {"How many stages does the method give for q = 1?", 0, 11},
        {"Find the flow of a stream which is hot", 0, 9},
        // After a comma, and after a request, a question word still opens.
        {"For F = 100 mol/s, find the flow", 8, 11},
        {"Please compute the duty", 1, 4},
        {"We need to determine the duty", 3, 6},
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.text);
        EXPECT_EQ(ask::question_span(tokens), std::make_pair(c.start, c.end)) << c.text;
    }
}

TEST(WordTables, PiecesNamesAndSets) {
    // Hyphens split a word, the apostrophe is dropped without splitting, and the lone dash and the
    // number give no piece.
    EXPECT_EQ(ask::word_pieces(ask::tokenize("heat-transfer don't - 3 x")), (Words{"heat", "transfer", "dont", "x"}));
    EXPECT_EQ(ask::name_words("T_in"), (Words{"t", "in"}));
    EXPECT_EQ(ask::name_words("Vapour-Liquid_K"), (Words{"vapour", "liquid", "k"}));
    EXPECT_EQ(ask::hyphen_pieces("pressures"), (Words{"pressure"}));
    // Each piece is reduced to its singular, and two hyphens in a row leave an empty piece between
    // them, so callers can meet an empty string.
    EXPECT_EQ(ask::hyphen_pieces("a--tubes"), (Words{"a", "", "tube"}));

    const ask::WordSet content = ask::content_word_set("the inlet pressure of a heat-exchanger data set at T");
    // Only the pieces of "heat-exchanger" are in the set, not the whole word. The single letter T
    // is dropped along with "data" and "set".
    EXPECT_EQ(sorted(content), (Words{"exchanger", "heat", "inlet", "pressure"}));

    ask::WordSet labels;
    for (const char* word : {"given", "answer", "data", "tubes", "T"}) ask::add_label_word(labels, word);
    // Unlike the content words above, a label keeps the single letter T, and in its own case,
    // since it can be a symbol.
    EXPECT_EQ(sorted(labels), (Words{"T", "tube"}));

    const Words list{"of", "ab", "samples", "flow", "duty", "rate"};
    // next_new_word moves this span past the word it returns, so repeated calls walk the list
    // once. The span only views the list, which must outlive it.
    std::span<const std::string> rest = list;
    const ask::WordSet seen{"flow"};
    EXPECT_EQ(ask::next_new_word(rest, seen), "samples") << "only stop, list and short words are passed over";
    // "flow" is skipped because it is already in the seen set.
    EXPECT_EQ(ask::next_new_word(rest, seen), "duty");
    EXPECT_EQ(ask::next_new_word(rest, seen), "rate");
    EXPECT_EQ(ask::next_new_word(rest, seen), std::nullopt);

    EXPECT_EQ(ask::shared_word_count(ask::WordSet{"a", "b", "c"}, ask::WordSet{"b", "c", "d"}), 2u);
    EXPECT_EQ(ask::shared_word_count(ask::WordSet{"a"}, ask::WordSet{}), 0u);
}

TEST(AskedPhrase, HeadAndOfWords) {
    struct Case {
        const char* question;
        // The head holds the words before the first "of" that follows a head word; the other list
        // holds the words after it.
        Words head, of;
    };
    // "value" is a filler, so in the friction factor question no head word stands before "of". The
    // "of" then does not divide the phrase and becomes part of the head. The last two cases show
    // the limit of eight head words: "x" to "h" just fit, and in the other question "j" is cut
    // off.
    const Case cases[] = {
        {"What is the heat duty of the condenser?", {"heat", "duty"}, {"condenser"}},
        {"How much heat is needed?", {"heat"}, {}},
        {"Calculate the outlet temperature.", {"outlet", "temperature"}, {}},
        {"What is the value of the friction factor?", {"of", "the", "friction", "factor"}, {}},
        {"Density of water at 300 K?", {"density"}, {"water"}},
        {"Is the reactor adiabatic?", {}, {}},
        {"What is 25% of 80 kg?", {"of"}, {}},
        {"What is the reactor's volume?", {"reactors", "volume"}, {}},
        {"What is x b c d e f g h of the i j in k", {"x", "b", "c", "d", "e", "f", "g", "h"}, {"i", "j"}},
        {"What is a b c d e f g h i j", {"b", "c", "d", "e", "f", "g", "h", "i"}, {}} // "a" is a filler,
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.question);
        const auto [start, end] = ask::question_span(tokens);
        // A leading question word is not part of the phrase, so reading begins one token after it.
        // Without one, as in "Density of water at 300 K?", it begins at token 0.
        const bool question_word =
            tokens[start].kind == ask::TokenKind::Word && ask::is_question_word(tokens[start].lower);
        const ask::AskedPhrase phrase = ask::asked_phrase(tokens, tokens.size(), question_word ? start + 1 : 0, end);
        // asked_words finds the clause by itself and must arrive at the same head as the explicit
        // range.
        EXPECT_EQ(ask::asked_words(tokens, tokens.size()), c.head) << c.question;
        // When no head is expected, only asked_words is held to a result; the phrase is left
        // unchecked.
        if (!c.head.empty()) {
            EXPECT_EQ(phrase.head, c.head) << c.question;
            EXPECT_EQ(phrase.of, c.of) << c.question;
        }
    }
    EXPECT_TRUE(ask::asked_words({}, 0).empty());
}

TEST(ContextWords, ScansStopAtValuesAndClauseMarks) {
    struct Case {
        const char* text;
        // start is the index of the value token, and extra is the number of tokens after it to
        // pass over, such as its unit.
        std::size_t start, extra;
        std::vector<ask::ContextWord> expected;
    };
    // The weight follows the distance in tokens before the value: 1.0 for one or two tokens, 0.8
    // for three to six. In the first case "pressure" is two back and "outlet" three. In the last,
    // "c" is six back and "b", at seven, is out of reach. Words after the value weigh less, like
    // "tube" at 0.5, but a word directly behind it gets 1.5, as "kg" does when extra is 0.
    const Case cases[] = {
        {"the inlet pressure is 2 bar and the outlet pressure is 1 bar", 11, 1, {{"pressure", 1.0f}, {"outlet", 0.8f}}},
        {"x = 3, y = 4", 6, 0, {{"y", 1.0f}}},
        {"from 300 K to 350 K", 4, 1, {{"k", 1.0f}}},
        {"heat-transfer area 5 m2 of the tubes",
         2,
         1,
         {{"area", 1.0f}, {"heat", 1.0f}, {"transfer", 1.0f}, {"tube", 0.5f}}},
        {"4 kg", 0, 0, {{"kg", 1.5f}}},
        {"a b c d e f g h 7", 8, 0, {{"h", 1.0f}, {"g", 1.0f}, {"f", 0.8f}, {"e", 0.8f}, {"d", 0.8f}, {"c", 0.8f}}},
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.text);
        const std::vector<ask::ContextWord> got = ask::context_words(tokens, tokens.size(), c.start, c.extra);
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        // The order counts too: words before the value come nearest first, then those after it.
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].word, c.expected[i].word) << c.text;
            EXPECT_EQ(got[i].weight, c.expected[i].weight) << c.text;
        }
    }
}

TEST(InputSelection, FamiliesInDeclarationOrder) {
    // The functions return pointers into this vector, so it must not grow once the checks begin.
    std::vector<pack::InputSpec> inputs(6);
    const char* types[] = {"number", "choice", "", "vector", "text", "integer"};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].symbol = "s" + std::to_string(i);
        inputs[i].type = types[i];
    }
    ask::ValueMap values;
    values.emplace("s2", engine::InputValue(engine::InputValue::Int{1}));
    std::span<const pack::InputSpec> numbers = inputs;
    EXPECT_EQ(ask::next_number_input(numbers, values), &inputs[0]);
    EXPECT_EQ(ask::next_number_input(numbers, values), &inputs[5]) << "s2 has a value, text is no family";
    EXPECT_EQ(ask::next_number_input(numbers, values), nullptr);
    // Each family starts with a fresh span over all inputs, because the earlier calls have moved
    // theirs to the end.
    std::span<const pack::InputSpec> choices = inputs;
    EXPECT_EQ(ask::next_choice_input(choices, values), &inputs[1]);
    EXPECT_EQ(ask::next_choice_input(choices, values), nullptr);
    std::span<const pack::InputSpec> lists = inputs;
    EXPECT_EQ(ask::next_list_input(lists, values), &inputs[3]);

    pack::InputSpec feed;
    feed.symbol = "T_feed";
    feed.meaning = "feed temperature";
    // The symbol and the meaning both supply words. "T_feed" gives "t" and "feed", and the "feed"
    // of the meaning adds nothing new.
    EXPECT_EQ(sorted(ask::input_label_words(feed)), (Words{"feed", "t", "temperature"}));
}

TEST(MatchScore, CountsEachLabelWordOnce) {
    const ask::WordSet labels{"pressure", "outlet"};
    pack::TextMap<float> weights;
    EXPECT_EQ(ask::match_score({}, labels, weights), 0.0f);
    const std::vector<ask::ContextWord> twice{{"pressure", 1.0f}, {"pressure", 0.8f}};
    EXPECT_EQ(ask::match_score(twice, ask::WordSet{}, weights), 0.0f);
    // The second "pressure" adds nothing, so the score is 1.0 and not 1.8. A label word missing
    // from the weights counts with factor 1.
    EXPECT_EQ(ask::match_score(twice, labels, weights), 1.0f);
    weights["pressure"] = 0.2f;
    weights["outlet"] = 3.0f;
    const std::vector<ask::ContextWord> both{{"pressure", 1.0f}, {"inlet", 1.5f}, {"outlet", 0.5f}};
    // The low weight 0.2 counts as 0.5, which gives 0.5 for "pressure". "outlet" gives 0.5 times
    // 3.0, or 1.5, and "inlet" is no label word.
    EXPECT_EQ(ask::match_score(both, labels, weights), 0.5f + 1.5f);
}

TEST(AssignPairs, RefusesCloseCalls) {
    struct Case {
        std::vector<std::vector<float>> table;
        // A score must exceed its rivals in the same row and column by this factor before the pair
        // is accepted.
        float margin;
        std::vector<std::pair<std::size_t, std::size_t>> pairs;
        std::vector<std::size_t> rows, columns;
    };
    // With margin 1.25, 1.0 against 0.85 is a ratio of about 1.18 and is refused, while 1.0
    // against 0.75 is about 1.33 and pairs. Rivals in a column count as well: 2 against 1.9 leaves
    // both rows open. Zero scores make no pair. In the last table the 1 at row 1, column 1 also
    // fails, because row 0 has an equal score in that column.
    const Case cases[] = {
        {{}, 1.25f, {}, {}, {}},
        {{{0, 0}, {0, 0}}, 1.25f, {}, {0, 1}, {0, 1}},
        {{{1.0f, 0.85f}}, 1.25f, {}, {0}, {0, 1}},
        {{{1.0f, 0.75f}}, 1.25f, {{0, 0}}, {}, {1}},
        {{{2, 0}, {1.9f, 0}}, 1.25f, {}, {0, 1}, {0, 1}},
        {{{3, 1}, {1, 2}}, 1.25f, {{0, 0}, {1, 1}}, {}, {}},
        {{{1, 1}, {0, 1}}, 1.5f, {}, {0, 1}, {0, 1}}, // first of equal scores, then blocked row
    };
    for (const Case& c : cases) {
        const ask::PairAssignment got = ask::assign_pairs(c.table, c.margin);
        EXPECT_EQ(got.pairs, c.pairs);
        EXPECT_EQ(got.open_rows, c.rows);
        EXPECT_EQ(got.open_columns, c.columns);
    }
}

pack::OutputSpec output(std::string symbol, std::string meaning) {
    pack::OutputSpec out;
    out.symbol = std::move(symbol);
    out.meaning = std::move(meaning);
    return out;
}

TEST(ReadTarget, ChoosesTheAskedOutput) {
    pack::Procedure heater;
    heater.name = "Steam heater";
    heater.primary = "T_out";
    heater.outputs = {output("T_out", "outlet temperature"), output("Q", "heat duty")};
    // The copy keeps the primary "T_out", which is not among its new outputs. Their meanings
    // differ only in the last letter, so a question about the temperature alone cannot separate
    // them.
    pack::Procedure tied = heater;
    tied.outputs = {output("T_a", "temperature of stream a"), output("T_b", "temperature of stream b")};
    pack::Procedure single;
    single.name = "Pump power";
    single.primary = "W";
    single.outputs = {output("W", "shaft work")};
    pack::Procedure none;
    none.name = "Nothing";

    struct Case {
        const pack::Procedure* procedure;
        const char* question;
        // No value means that the reader declines to choose instead of falling back on the primary
        // output.
        std::optional<std::string> target;
    };
    const Case cases[] = {
        {&heater, "What is the outlet temperature?", "T_out"},
        {&heater, "How much heat is needed?", "Q"},
        {&heater, "What is the Q?", "Q"}, // a symbol piece names it
        {&tied, "What is the temperature?", std::nullopt}, // two outputs tie
        {&heater, "What is the value?", std::nullopt}, // clause touches no output
        {&heater, "What is the value of the duty", "Q"}, // of-words are not asked words, clause rule
        {&heater, "What is the heater?", "T_out"}, // the name's head noun: the primary
        {&single, "What is the value for the shaft?", "W"}, // clause rule, one output
        {&single, "What is the value for the pump?", std::nullopt},
        {&none, "What is the flow?", std::nullopt},
    };
    for (const Case& c : cases) {
        const ask::Tokens tokens = ask::tokenize(c.question);
        EXPECT_EQ(ask::read_target(*c.procedure, tokens, tokens.size()), c.target) << c.question;
    }

    // How the target was chosen, and the outputs that stay tied.
    pack::Procedure flash;
    flash.name = "Isothermal flash";
    flash.primary = "VF";
    // The meanings overlap on purpose. For "mole fraction of the vapour" only y has all three
    // words: VF lacks "mole", while x and y_out lack "vapour".
    flash.outputs = {output("VF", "vapour fraction V/F"), output("x", "liquid mole fractions"),
                     output("y", "vapour mole fractions"), output("y_out", "mole fraction in the leaving gas")};
    struct WayCase {
        const pack::Procedure* procedure;
        const char* question;
        std::optional<std::string> target;
        ask::TargetWay way;
        // Filled only when no target is chosen; it then names the outputs that remain equal, in
        // the order of declaration.
        Words tied;
    };
    const WayCase ways[] = {
        {&flash, "y_out?", "y_out", ask::TargetWay::Symbol, {}},
        // "vapour fraction" fits VF and y alike; y's "mole" is not said.
        {&flash, "What is the vapour fraction?", "VF", ask::TargetWay::Words, {}},
        {&flash, "What is the mole fraction of the vapour?", "y", ask::TargetWay::Words, {}},
        {&heater, "What is the heater?", "T_out", ask::TargetWay::Name, {}},
        {&single, "What is the value of it for the shaft?", "W", ask::TargetWay::Clause, {}},
        {&tied, "What is the temperature?", std::nullopt, ask::TargetWay::None, {"T_a", "T_b"}},
        {&tied, "What is the temperature of stream b?", "T_b", ask::TargetWay::Words, {}},
    };
    for (const WayCase& c : ways) {
        const ask::Tokens tokens = ask::tokenize(c.question);
        const ask::TargetReading r = ask::read_target_reading(*c.procedure, tokens, tokens.size());
        EXPECT_EQ(r.symbol, c.target) << c.question;
        EXPECT_EQ(r.way, c.way) << c.question;
        EXPECT_EQ(r.tied, c.tied) << c.question;
    }
    // The head stops before the "V/F" notation, and in the next checks before "including" and
    // "of". Its words are lower-cased but stay plural, as "stages" shows.
    EXPECT_EQ(ask::meaning_head_words("vapour fraction V/F"), (Words{"vapour", "fraction"}));
    EXPECT_EQ(ask::meaning_head_words("theoretical stages including the partial reboiler"),
              (Words{"theoretical", "stages"}));
    EXPECT_EQ(ask::meaning_head_words("pH of the solution"), (Words{"ph"})); // a short first word stays
    // A capital, an underscore or a digit marks most of these, but "omega" has none of them and
    // still counts, being the name of a Greek letter.
    for (const char* symbol : {"D", "y_out", "gamma1", "Nmin", "omega", "GE_RT"})
        EXPECT_TRUE(ask::written_as_symbol(symbol)) << symbol;
    for (const char* word : {"product", "recovery", "offset"}) EXPECT_FALSE(ask::written_as_symbol(word)) << word;
    // The hyphenated word stays whole and is followed by its pieces, so either form can match. The
    // filler "value" is dropped, and the single letter "x" stays.
    EXPECT_EQ(ask::target_words(Words{"heat-transfer", "value", "x"}),
              (Words{"heat-transfer", "heat", "transfer", "x"}));
}

} // namespace
