// The labelled-quantity reader on a small synthetic package of relations:
// which symbol a question asks for, where its stated values go, which values
// phrases imply, what stays needed, and which wording makes a reading
// doubtful.
#include "olv/ask/ask/reader.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// Bases left out of the list keep the exponent a fresh kind starts with, so the empty list given
// for "count" makes a dimensionless kind. The package is changed in place, and emplace keeps the
// first entry if a name is added twice.
void add_kind(pack::Package& package, std::string name, std::initializer_list<std::pair<units::Dim::Base, int>> dims) {
    pack::QuantityKind kind{name, "", {}, false};
    // Exponents here are whole numbers, hence the denominator 1. Speed, for example, becomes
    // length 1/1 and time -1/1.
    for (const auto& [base, exponent] : dims) kind.dim.exponents[base] = units::Rational{exponent, 1};
    package.kinds.emplace(name, kind);
}

// The result has no default, so a relation built from it lists the symbol under needs whenever the
// question neither states nor implies its value.
pack::SymbolSpec symbol(std::string name, std::string kind, std::string role, std::string desc) {
    pack::SymbolSpec s;
    s.name = std::move(name);
    s.kind = std::move(kind);
    s.role = std::move(role);
    s.desc = std::move(desc);
    return s;
}

// Takes the symbol by value and hands back the changed copy, so it can wrap a symbol() call inside
// a relation's list. The tags in unless withdraw the default: a question that sets one of them
// leaves the symbol needed again.
pack::SymbolSpec with_default(pack::SymbolSpec s, double value, std::string unit, Texts unless) {
    s.default_ = pack::SymbolDefault{value, std::move(unit), std::nullopt, std::move(unless)};
    return s;
}

// The symbol list must not be empty, because its first entry supplies the left-hand side. Its
// order matters as well: the tests expect inputs and needs in this order, whatever order the
// question uses.
pack::Relation relation(std::string key, std::string name, std::vector<pack::SymbolSpec> symbols, Texts required = {},
                        Texts excluded = {}) {
    pack::Relation r;
    r.key = std::move(key);
    r.name = std::move(name);
    // Has to run before the list is moved on the next line. After the move, front() could no
    // longer be relied on to name a symbol.
    r.lhs = symbols.front().name;
    r.symbols = std::move(symbols);
    r.requires_ = std::move(required);
    r.excludes = std::move(excluded);
    return r;
}

// Some entries are malformed on purpose and must do no harm: a context entry with an empty phrase,
// one with no phrase at all, and an implied value that is text instead of a number. "ghost" names
// a kind the package does not have, and "count" one without a dimension.
constexpr std::string_view terms_document = R"({
  "context": [
    {"phrase": "moon", "tag": "non_earth"},
    {"phrase": "lunar", "tag": "non_earth"},
    {"phrase": "accelerates", "tag": "accelerated"},
    {"phrase": "from rest", "tag": "accelerated"},
    {"phrase": "ramp", "tag": "inclined"},
    {"phrase": "", "tag": "never"},
    {"tag": "never_either"}
  ],
  "implied": [
    {"kind": "speed", "phrase": "from rest", "role": "initial", "unit": "m/s", "value": 0},
    {"kind": "angular_frequency", "phrase": "from rest", "role": "initial", "unit": "rad/s", "value": 0},
    {"kind": "speed", "phrase": "comes to a stop", "role": "final", "unit": "m/s", "value": 0},
    {"kind": "time", "phrase": "odd clock", "role": "plain", "unit": "s", "value": "x"}
  ],
  "kind_tags": {"force": "force_stated", "count": "counted", "ghost": "ghost_tag"},
  "refine": ["maximum height", "get"],
  "role_default_tags": ["accelerated", "inclined"],
  "sign": ["decelerat", "brakes at"],
  "unsupported": ["on average"]
})";

// Built on the first call and then shared by the tests, so it must stay unchanged. A test that
// needs other labels or terms copies it and builds its own index from the copy.
const pack::Package& test_package() {
    static const pack::Package package = [] {
        pack::Package p;
        p.model = "labelled";
        p.version = "1";
        add_kind(p, "mass", {{units::Dim::mass, 1}});
        add_kind(p, "speed", {{units::Dim::length, 1}, {units::Dim::time, -1}});
        add_kind(p, "length", {{units::Dim::length, 1}});
        add_kind(p, "time", {{units::Dim::time, 1}});
        add_kind(p, "acceleration", {{units::Dim::length, 1}, {units::Dim::time, -2}});
        add_kind(p, "energy", {{units::Dim::mass, 1}, {units::Dim::length, 2}, {units::Dim::time, -2}});
        add_kind(p, "force", {{units::Dim::mass, 1}, {units::Dim::length, 1}, {units::Dim::time, -2}});
        add_kind(p, "angular_frequency", {{units::Dim::angle, 1}, {units::Dim::time, -1}});
        add_kind(p, "angular_acceleration", {{units::Dim::angle, 1}, {units::Dim::time, -2}});
        add_kind(p, "count", {});
        // The phrases are chosen to compete. "far" sits inside "how far" but has another role,
        // "speed" and "velocity" share one label, and "force" and "weight" share a kind but differ
        // in role. Adding a phrase or changing a label here can alter which quantity a question in
        // the tables asks for.
        const std::pair<const char*, pack::Label> labels[] = {
            {"kinetic energy", {"energy", "kinetic"}},
            {"work", {"energy", "work"}},
            {"work done", {"energy", "work"}},
            {"how far", {"length", "distance"}},
            {"distance", {"length", "distance"}},
            {"far", {"length", "plain"}},
            {"initial speed", {"speed", "initial"}},
            {"final speed", {"speed", "final"}},
            {"speed", {"speed", "plain"}},
            {"velocity", {"speed", "plain"}},
            {"mass", {"mass", "plain"}},
            {"duration", {"time", "plain"}},
            {"weight", {"force", "weight"}},
            {"force", {"force", "plain"}},
            {"final angular speed", {"angular_frequency", "final"}},
            {"gravitational acceleration", {"acceleration", "gravity"}},
        };
        for (const auto& [phrase, label] : labels) p.labels.emplace(phrase, label);
        p.terms = json::parse(terms_document).value();

        // The order of the relations counts: all_relations() gives the first one the highest
        // score, and the first test expects "ke" and "ke_timed" as readings 0 and 1.
        p.relations.push_back(relation("ke", "Kinetic energy",
                                       {symbol("E", "energy", "kinetic", "kinetic energy of the body"),
                                        symbol("m", "mass", "plain", "mass of the body"),
                                        symbol("v", "speed", "plain", "speed of the body")}));
        // Differs from "ke" only by the time symbol. A question without a time completes "ke" but
        // leaves t needed here, while a question with "2 s" drops "ke" and completes this one.
        p.relations.push_back(relation("ke_timed", "Kinetic energy over a time",
                                       {symbol("E", "energy", "kinetic", "kinetic energy of the body"),
                                        symbol("m", "mass", "plain", "mass of the body"),
                                        symbol("v", "speed", "plain", "speed of the body"),
                                        symbol("t", "time", "plain", "elapsed time")}));
        // Two symbols share the speed dimension and differ only in role, so the dimension alone
        // cannot place a stated speed. The words around the value, or an implied value with a
        // role, have to decide.
        p.relations.push_back(
            relation("suvat", "Distance under constant acceleration",
                     {symbol("d", "length", "distance", "distance travelled"),
                      symbol("u", "speed", "initial", "initial speed"), symbol("v", "speed", "final", "final speed"),
                      symbol("a", "acceleration", "plain", "acceleration")}));
        // With the default for g, a question that gives only the mass reads completely. The
        // "non_earth" tag, set by "moon" or "lunar", withdraws the default, and g is then needed.
        p.relations.push_back(
            relation("weight", "Weight",
                     {symbol("W", "force", "weight", "weight of the body"),
                      symbol("m", "mass", "plain", "mass of the body"),
                      with_default(symbol("g", "acceleration", "gravity", "gravitational acceleration"), 9.80665,
                                   "m/s^2", {"non_earth"})}));
        // The counterpart of "weight": here "non_earth" is an exclusion, so the same wording
        // removes the whole reading instead of leaving a symbol open.
        p.relations.push_back(relation("earth_weight", "Weight on the earth",
                                       {symbol("W", "force", "weight", "weight of the body"),
                                        symbol("m", "mass", "plain", "mass of the body")},
                                       {}, {"non_earth"}));
        // The required tag is not set by a context phrase. It comes from kind_tags, when the
        // question states a value with the dimension of force.
        p.relations.push_back(
            relation("work", "Work of a force",
                     {symbol("W", "energy", "work", "work done"), symbol("F", "force", "plain", "force applied"),
                      symbol("d", "length", "distance", "distance moved")},
                     {"force_stated"}));
        // Three symbols of one kind with three roles, none of them plain. The label "force"
        // therefore fits them equally well, and only a further word such as "net", found in one
        // description, can pick a target.
        p.relations.push_back(relation("forces", "Net force",
                                       {symbol("F", "force", "net", "net force on the body"),
                                        symbol("P", "force", "applied", "applied push"),
                                        symbol("R", "force", "friction", "friction force")}));
        // Angle is a base of its own here, so "2 rad/s^2" fits alpha and not a linear
        // acceleration. The initial symbol lets the angular "from rest" entry apply where the
        // entry for linear speed has no symbol to go to.
        p.relations.push_back(relation("spin_up", "Angular speed after spin-up",
                                       {symbol("w", "angular_frequency", "final", "final angular speed"),
                                        symbol("w0", "angular_frequency", "initial", "initial angular speed"),
                                        symbol("alpha", "angular_acceleration", "plain", "angular acceleration"),
                                        symbol("t", "time", "plain", "elapsed time")}));
        return p;
    }();
    return package;
}

// Building the index calls test_package(), so the package is finished before it is indexed and, as
// the older static, is destroyed after the index.
const ask::ReaderIndex& test_index() {
    static const ask::ReaderIndex index = ask::build_index(test_package());
    return index;
}

// Candidates are named by their position in the index, which need not equal the position in the
// package, so tests look the position up by key.
std::size_t doc_of(std::string_view key) {
    const auto& docs = test_index().docs;
    for (std::size_t i = 0; i < docs.size(); ++i)
        if (docs[i].key == key) return i;
    // An ASSERT macro cannot be used in a function that returns a value. The failure is recorded
    // and the test runs on with document 0, so later mismatches in that test may only follow from
    // this one.
    ADD_FAILURE() << "no document " << key;
    return 0;
}

// Every relation as a candidate, in package order, with falling scores.
std::vector<ask::ScoredDoc> all_relations() {
    // The eight relations get 10.0, 9.5 and so on down to 6.5. Halves are exact in a float, and no
    // two scores are equal, so a score shows which candidate a reading came from.
    std::vector<ask::ScoredDoc> ranked;
    float score = 10.0f;
    for (const pack::Relation& r : test_package().relations) {
        ranked.push_back({doc_of(r.key), score});
        score -= 0.5f;
    }
    return ranked;
}

ask::LabelledReadings read(std::string_view question, const std::vector<ask::ScoredDoc>& ranked) {
    const ask::Tokens tokens = ask::tokenize(question);
    return ask::read_labelled_quantities(test_package(), test_index(), tokens, ranked);
}

// Offers every relation, so a missing reading means that the reader refused the relation, not that
// it was never a candidate.
ask::LabelledReadings read(std::string_view question) { return read(question, all_relations()); }

// The pointer leads into result.readings. It is valid only while that object lives and is not
// assigned again, so callers keep the result in a named variable. Null means that the relation
// gave no reading.
const ask::Reading* find_reading(const ask::LabelledReadings& result, std::string_view key) {
    for (const ask::Reading& r : result.readings)
        if (r.capability == key) return &r;
    return nullptr;
}

// Keeps the order of the reading's inputs, which lets the tables check that order too. An input
// that is not text records a failure and is left out, so the comparison in the caller fails as
// well.
Pairs inputs_of(const ask::Reading& reading) {
    Pairs out;
    for (const auto& [name, value] : reading.inputs) {
        EXPECT_TRUE(value.is<engine::InputValue::Str>()) << name;
        if (value.is<engine::InputValue::Str>()) out.emplace_back(name, value.as<engine::InputValue::Str>().value);
    }
    return out;
}

Texts keys_of(const ask::LabelledReadings& result) {
    Texts keys;
    for (const ask::Reading& r : result.readings) keys.push_back(r.capability);
    return keys;
}

TEST(LabelledReader, ReadsKineticEnergyQuestionCompletely) {
    const auto ranked = all_relations();
    const auto result = read("A 3 kg object moves at 4 m/s. What is its kinetic energy?", ranked);
    EXPECT_TRUE(result.notes.empty());
    // An assertion that stops the test, because the lines below index readings 0 and 1. "work"
    // also has an energy symbol, but its role is not "kinetic", so it must not appear.
    ASSERT_EQ(keys_of(result), (Texts{"ke", "ke_timed"}));
    const ask::Reading& ke = result.readings[0];
    EXPECT_EQ(ke.target, "E");
    EXPECT_EQ(inputs_of(ke), (Pairs{{"m", "3 kg"}, {"v", "4 m/s"}}));
    EXPECT_TRUE(ke.needs.empty());
    EXPECT_TRUE(ke.doubt.empty());
    EXPECT_EQ(ke.unread, 0u);
    EXPECT_EQ(ke.score, ranked[0].score);
    EXPECT_EQ(ke.fit, 0.0f);
    EXPECT_TRUE(ask::is_complete(ke));
    const ask::Reading& timed = result.readings[1];
    EXPECT_EQ(timed.score, ranked[1].score);
    // No value in the question has the dimension of time, and t has no default. One open symbol is
    // enough to make the reading incomplete.
    EXPECT_EQ(timed.needs, (Texts{"t"}));
    EXPECT_FALSE(ask::is_complete(timed));
}

// When read is false, the test stops after the presence check, so the later fields of such a row
// are never compared and are simply left empty.
struct ReadingCase {
    const char* question;
    const char* key;
    bool read; // whether the relation gives a reading at all
    const char* target;
    Pairs inputs;
    Texts needs;
    Texts doubt;
};

class LabelledReadingTable : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(LabelledReadingTable, ReadsRelation) {
    const ReadingCase& c = GetParam();
    const auto result = read(c.question);
    const ask::Reading* reading = find_reading(result, c.key);
    // Compares presence with expectation, so a null pointer passes in the rows that expect no
    // reading. The early return below then keeps those rows from dereferencing it.
    ASSERT_EQ(reading != nullptr, c.read) << c.question;
    if (!reading) return;
    EXPECT_EQ(reading->target, c.target);
    EXPECT_EQ(inputs_of(*reading), c.inputs);
    EXPECT_EQ(reading->needs, c.needs);
    EXPECT_EQ(reading->doubt, c.doubt);
    // These two values are the same for every row that gives a reading, so they are checked here
    // instead of taking up columns in the table.
    EXPECT_EQ(reading->unread, 0u);
    EXPECT_EQ(reading->fit, 0.0f);
}

// Each row checks one relation, though the reader sees all eight, so one question may appear with
// several keys. In the first "from rest" row, "final speed of" sends 8 m/s to v, and the implied 0
// fills u as "0.0 m/s". The phrase also sets the tag "accelerated", which is listed under
// role_default_tags and therefore adds the doubt about states even though no symbol is open.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelledReadingTable,
    ::testing::Values(
        // The only symbol of a dimension takes its value without any word.
        ReadingCase{
            "What is the kinetic energy of 3 kg at 4 m/s?", "ke", true, "E", {{"m", "3 kg"}, {"v", "4 m/s"}}, {}, {}},
        // Values stated in another order still go by dimension; inputs follow
        // the relation's order.
        ReadingCase{
            "At 4 m/s, what is the kinetic energy of 3 kg?", "ke", true, "E", {{"m", "3 kg"}, {"v", "4 m/s"}}, {}, {}},
        // A value with no symbol of its dimension drops the relation ...
        ReadingCase{"What is the kinetic energy of 3 kg at 4 m/s for 2 s?", "ke", false, "", {}, {}, {}},
        // ... while another relation that has one still reads.
        ReadingCase{"What is the kinetic energy of 3 kg at 4 m/s for 2 s?",
                    "ke_timed",
                    true,
                    "E",
                    {{"m", "3 kg"}, {"v", "4 m/s"}, {"t", "2 s"}},
                    {},
                    {}},
        // A dimensionless number has no place either.
        ReadingCase{"What is the kinetic energy of 2 balls of 3 kg at 4 m/s?", "ke", false, "", {}, {}, {}},
        // Two values of one dimension and one symbol: one stays open.
        ReadingCase{"What is the kinetic energy of 3 kg and 5 kg at 4 m/s?", "ke", false, "", {}, {}, {}},
        // No numbers: only implied values, every other symbol needed.
        ReadingCase{"What is the kinetic energy?", "ke", true, "E", {}, {"m", "v"}, {}},
        // "from rest" implies the initial speed; the unit's exponent is part
        // of the unit, not a stated value.
        ReadingCase{"A car starts from rest with an acceleration of 2 m/s^2. How far does it go to a final speed of "
                    "8 m/s?",
                    "suvat",
                    true,
                    "d",
                    {{"u", "0.0 m/s"}, {"v", "8 m/s"}, {"a", "2 m/s^2"}},
                    {},
                    {"the wording sets which state a stated quantity belongs to"}},
        // A speed whose words fit neither speed symbol has no clear place.
        ReadingCase{"A car starts from rest with an acceleration of 2 m/s^2. How far does it go to reach 8 m/s?",
                    "suvat",
                    false,
                    "",
                    {},
                    {},
                    {}},
        // Context words separate two values of one dimension.
        ReadingCase{"The initial speed is 3 m/s and the final speed is 9 m/s. What distance is covered?",
                    "suvat",
                    true,
                    "d",
                    {{"u", "3 m/s"}, {"v", "9 m/s"}},
                    {"a"},
                    {}},
        // Nothing separates them: no reading.
        ReadingCase{"It goes at 3 m/s, then at 9 m/s. What distance is covered?", "suvat", false, "", {}, {}, {}},
        // A stated initial speed leaves the implied one nowhere to go.
        ReadingCase{"From rest? No: the initial speed is 2 m/s. What distance is covered at 1 m/s^2?",
                    "suvat",
                    true,
                    "d",
                    {{"u", "2 m/s"}, {"a", "1 m/s^2"}},
                    {"v"},
                    {"the wording sets which state a stated quantity belongs to"}},
        // Both "from rest" entries fire, each on a symbol of its own kind.
        ReadingCase{"A wheel starts from rest at 2 rad/s^2 for 3 s. What is its final angular speed?",
                    "spin_up",
                    true,
                    "w",
                    {{"w0", "0.0 rad/s"}, {"alpha", "2 rad/s^2"}, {"t", "3 s"}},
                    {},
                    {"the wording sets which state a stated quantity belongs to"}},
        // An implied value that is not a number is written as nan.
        ReadingCase{"What is the kinetic energy of 3 kg at 4 m/s on the odd clock?",
                    "ke_timed",
                    true,
                    "E",
                    {{"m", "3 kg"}, {"v", "4 m/s"}, {"t", "nan s"}},
                    {},
                    {}},
        // A default applies unless the question states its situation.
        ReadingCase{"What is the weight of a 5 kg rock?", "weight", true, "W", {{"m", "5 kg"}}, {}, {}},
        ReadingCase{"What is the weight of a 5 kg rock on the moon?", "weight", true, "W", {{"m", "5 kg"}}, {"g"}, {}},
        // An excluded situation drops the relation.
        ReadingCase{"What is the weight of a 5 kg rock?", "earth_weight", true, "W", {{"m", "5 kg"}}, {}, {}},
        ReadingCase{"What is the weight of a 5 kg rock on the lunar surface?", "earth_weight", false, "", {}, {}, {}},
        // A required situation that the question does not state is a doubt.
        ReadingCase{"What is the work done over 3 m?",
                    "work",
                    true,
                    "W",
                    {{"d", "3 m"}},
                    {"F"},
                    {"the situation 'force stated' is not stated"}},
        ReadingCase{
            "What is the work done by 10 N over 3 m?", "work", true, "W", {{"F", "10 N"}, {"d", "3 m"}}, {}, {}},
        // A plain label accepts any role; the description decides between
        // symbols of the kind, and a tie gives no reading.
        ReadingCase{"What is the net force?", "forces", true, "F", {}, {"P", "R"}, {}},
        ReadingCase{"What is the force?", "forces", false, "", {}, {}, {}},
        // A relation without a symbol of the asked kind and role is not read.
        ReadingCase{"What is the kinetic energy of 3 kg at 4 m/s?", "work", false, "", {}, {}, {}}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) {
        // Test names within a suite must be unique. The key goes in front because some questions
        // are used for two relations, such as "3 kg at 4 m/s for 2 s" with "ke" and "ke_timed".
        return param_names::sanitized(std::string(info.param.key) + " " + info.param.question);
    });

// The order of notes is part of the expectation, and a note that arises twice is listed twice.
struct NotesCase {
    const char* question;
    Texts notes;
};

class LabelledNotesTable : public ::testing::TestWithParam<NotesCase> {};

TEST_P(LabelledNotesTable, NotesWordingItDoesNotRead) {
    const NotesCase& c = GetParam();
    const auto result = read(c.question);
    EXPECT_EQ(result.notes, c.notes) << c.question;
    // Every reading carries every note, so none of them is complete.
    for (const ask::Reading& r : result.readings)
        for (const std::string& note : c.notes) {
            // The reader's notes concern the question as a whole, so they must turn up as doubts
            // in each reading. Where a question gives no readings, these loops do nothing and only
            // the notes are checked.
            EXPECT_NE(std::find(r.doubt.begin(), r.doubt.end(), note), r.doubt.end()) << r.capability;
            EXPECT_FALSE(ask::is_complete(r));
        }
}

// "decelerat" is found inside "decelerates", but "get" is not found in "Getting": a longer stem
// may match the start of a word, a short one may not. For the ramp question, "accelerates" and
// "ramp" set two tags that are both in role_default_tags, hence two notes. In the moon question
// "non_earth" is not in that list, so only "accelerated" gives one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelledNotesTable,
    ::testing::Values(
        NotesCase{"A car decelerates from 20 m/s to 5 m/s. What distance does it cover?",
                  {"the wording 'decelerat' is not read by this reader"}},
        // A short one-word phrase must be a whole word.
        NotesCase{"Getting 3 kg to 4 m/s, what is the kinetic energy?", {}},
        NotesCase{"What kinetic energy do 3 kg get at 4 m/s?", {"the wording 'get' is not read by this reader"}},
        // Every member in its order: unsupported, sign, refine.
        NotesCase{"On average, what is the maximum height distance when it brakes at 2 m/s^2?",
                  {"the wording 'on average' is not read by this reader",
                   "the wording 'brakes at' is not read by this reader",
                   "the wording 'maximum height' is not read by this reader"}},
        NotesCase{"What is the kinetic energy of [1, 2] kg at [3, 4] m/s?", {"a list of values", "a list of values"}},
        // Two role-deciding situations give the note twice.
        NotesCase{"A cart accelerates down a ramp at 2 m/s^2. What distance does it cover?",
                  {"the wording sets which state a stated quantity belongs to",
                   "the wording sets which state a stated quantity belongs to"}},
        // Two tags of one situation are one tag.
        NotesCase{"A lunar rover on the moon accelerates. What distance does it cover?",
                  {"the wording sets which state a stated quantity belongs to"}},
        // No asked quantity.
        NotesCase{"Tell me about 3 kg at 4 m/s.", {"the asked quantity is not named"}}),
    param_names::label<&NotesCase::question>);

// Stated values alone are not enough: without a label phrase there is no target, although mass and
// speed would fit "ke". A command such as "Compute" does not help either.
TEST(LabelledReader, NoTargetLabelGivesNoReading) {
    for (const char* question : {"Tell me about 3 kg at 4 m/s.", "Compute 3 kg at 4 m/s."}) {
        const auto result = read(question);
        EXPECT_TRUE(result.readings.empty()) << question;
        // Calling back() on an empty list is undefined, so the test has to stop here if there are
        // no notes. Only the last note is compared below.
        ASSERT_FALSE(result.notes.empty());
        EXPECT_EQ(result.notes.back(), "the asked quantity is not named");
    }
}

// Had "far" won, the role asked for would be plain and the target would not be settled by the role
// "distance".
TEST(LabelledReader, HowFarBeatsShorterLabels) {
    // "how far" is longer than "far" (another kind and role), whatever their
    // byte order.
    const auto result = read("How far does a car go at 1 m/s^2?");
    const ask::Reading* suvat = find_reading(result, "suvat");
    ASSERT_NE(suvat, nullptr);
    EXPECT_EQ(suvat->target, "d");
    EXPECT_EQ(inputs_of(*suvat), (Pairs{{"a", "1 m/s^2"}}));
    // The question has no "from rest", so nothing is implied for u. Neither speed has a default,
    // and both stay needed.
    EXPECT_EQ(suvat->needs, (Texts{"u", "v"}));
    EXPECT_TRUE(suvat->doubt.empty());
    EXPECT_EQ(std::find(result.notes.begin(), result.notes.end(), "the asked quantity is not named"),
              result.notes.end());
}

TEST(LabelledReader, LongestLabelPhrasesMustAgree) {
    // "mass" and "duration": equally long, different kinds: nothing asked.
    auto result = read("What is the mass duration of 3 kg at 4 m/s?");
    // Length is counted in words, not letters: "mass" has four letters and "duration" eight, yet
    // as one word each they tie, and their kinds disagree.
    EXPECT_TRUE(result.readings.empty());
    EXPECT_EQ(result.notes, (Texts{"the asked quantity is not named"}));

    // "speed" and "velocity" name the same kind and role; the words of the
    // first of them in byte order are the label's, so "velocity" is left over.
    result = read("What is the speed velocity?");
    // The result has just been assigned again, so the reading is looked up in the new one. "ke"
    // qualifies because its v is a plain speed.
    const ask::Reading* ke = find_reading(result, "ke");
    ASSERT_NE(ke, nullptr);
    EXPECT_EQ(ke->target, "v");
    EXPECT_EQ(ke->needs, (Texts{"E", "m"}));
    EXPECT_EQ(ke->doubt, (Texts{"the asked 'velocity' is not part of v"}));

    // "force" and "weight" conflict until the longer "weight force" is found.
    const char* question = "What is the weight force of a 5 kg rock?";
    // Both phrases are one word long and of the kind force, but one role is plain and the other
    // "weight". A difference in role alone is enough to leave nothing asked.
    EXPECT_TRUE(read(question).readings.empty());
    // A copy, because the shared package must keep the conflict that the line above depends on.
    pack::Package package = test_package();
    package.labels.emplace("weight force", pack::Label{"force", "weight"});
    // The index is built from the changed copy, so its documents belong to the package that the
    // reader is given below.
    const ask::ReaderIndex index = ask::build_index(package);
    std::vector<ask::ScoredDoc> ranked;
    for (std::size_t i = 0; i < index.docs.size(); ++i) ranked.push_back({i, 1.0f});
    // Assigning here replaces the readings that ke points into, so ke must not be used after this
    // line.
    result = ask::read_labelled_quantities(package, index, ask::tokenize(question), ranked);
    EXPECT_TRUE(result.notes.empty());
    const ask::Reading* weight = find_reading(result, "weight");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->target, "W");
    EXPECT_EQ(inputs_of(*weight), (Pairs{{"m", "5 kg"}}));
    // The mass is stated, and the default for g stands because nothing in the question sets
    // "non_earth".
    EXPECT_TRUE(ask::is_complete(*weight));
}

TEST(LabelledReader, AskedWordCheck) {
    // A leftover asked word that the target does not mean raises one doubt;
    // a list word never does.
    const auto plain = read("What is the kinetic energy data of 3 kg at 4 m/s?");
    const ask::Reading* ke = find_reading(plain, "ke");
    ASSERT_NE(ke, nullptr);
    // "data" is left over next to the label words just as "loss" is below, but it counts as a list
    // word and raises nothing.
    EXPECT_TRUE(ke->doubt.empty());

    // A second variable rather than a new value for plain, which is const. ke is then pointed at
    // the new readings.
    const auto extra = read("What is the kinetic energy loss of 3 kg at 4 m/s?");
    ke = find_reading(extra, "ke");
    ASSERT_NE(ke, nullptr);
    EXPECT_EQ(ke->doubt, (Texts{"the asked 'loss' is not part of E"}));
}

TEST(LabelledReader, StatedForceAddsSituationTagButDimensionlessKindNever) {
    // "force" -> "force_stated" comes from the force's dimension; the
    // dimensionless kind "count" and the unknown kind "ghost" add nothing.
    const auto force = read("What is the work done by 10 N over 3 m?");
    const ask::Reading* work = find_reading(force, "work");
    ASSERT_NE(work, nullptr);
    // 10 N has the dimension of force, so the tag "force_stated" is set and the relation's
    // requirement is met, although no context phrase occurs.
    EXPECT_TRUE(work->doubt.empty());
    const auto none = read("What is the work done over 3 m?");
    work = find_reading(none, "work");
    ASSERT_NE(work, nullptr);
    // 3 m alone sets no tag, so the requirement becomes a doubt, not a refusal. The message writes
    // the tag "force_stated" with a blank for its underscore.
    EXPECT_EQ(work->doubt, (Texts{"the situation 'force stated' is not stated"}));
}

TEST(LabelledReader, LooksAtFortyCandidatesOnly) {
    // Entries that are not readable count towards the forty.
    const char* question = "What is the kinetic energy of 3 kg at 4 m/s?";
    // The 39 entries repeat one relation that has no kinetic energy symbol, so they give no
    // reading. "ke" is then the fortieth entry, the last one looked at, and repeats are not merged
    // before counting.
    std::vector<ask::ScoredDoc> ranked(39, ask::ScoredDoc{doc_of("work"), 5.0f});
    ranked.push_back({doc_of("ke"), 4.0f});
    auto result = read(question, ranked);
    ASSERT_EQ(keys_of(result), (Texts{"ke"}));
    EXPECT_EQ(result.readings[0].score, 4.0f);
    EXPECT_TRUE(ask::is_complete(result.readings[0]));

    // One more entry in front moves "ke" to place forty-one, out of reach, so the same question
    // gives no reading.
    ranked.insert(ranked.begin(), ask::ScoredDoc{doc_of("work"), 6.0f});
    result = read(question, ranked);
    EXPECT_TRUE(result.readings.empty());
}

// Each member fails by itself: an object where a list belongs, a number, and a list where an
// object belongs. In "sign" only the number 1 is skipped and "brakes at" still works, so one bad
// entry does not cost the whole list.
TEST(LabelledReader, TermsOfTheWrongShapeCountAsEmpty) {
    pack::Package package = test_package();
    package.terms = json::parse(R"({"implied": {"phrase": "from rest"}, "context": 3, "sign": [1, "brakes at"],
                                    "kind_tags": [], "role_default_tags": [7]})")
                        .value();
    const ask::ReaderIndex index = ask::build_index(package);
    const ask::Tokens tokens = ask::tokenize("A car brakes at 2 m/s^2 from rest. What distance does it cover?");
    std::vector<ask::ScoredDoc> ranked;
    for (std::size_t i = 0; i < index.docs.size(); ++i) ranked.push_back({i, 1.0f});
    const auto result = ask::read_labelled_quantities(package, index, tokens, ranked);
    EXPECT_EQ(result.notes, (Texts{"the wording 'brakes at' is not read by this reader"}));
    const ask::Reading* suvat = find_reading(result, "suvat");
    ASSERT_NE(suvat, nullptr);
    // With "implied" unusable, "from rest" no longer gives u its "0.0 m/s". The stated
    // acceleration is the only input.
    EXPECT_EQ(inputs_of(*suvat), (Pairs{{"a", "2 m/s^2"}}));
    EXPECT_EQ(suvat->needs, (Texts{"u", "v"}));

    package.terms = json::Value();
    // The index is still the one built while the terms held "brakes at". That the note is gone
    // shows that the phrases are taken from the package passed in, not from the index.
    const auto bare = ask::read_labelled_quantities(package, index, tokens, ranked);
    EXPECT_TRUE(bare.notes.empty());
}

TEST(LabelledReaderHelpers, SplitAndUnmatchedWords) {
    ask::WordSet words;
    // The leading, doubled and trailing separators give three empty words, which the set keeps as
    // one. "speeds" is stored without its plural ending, so it can match "speed".
    ask::add_split_words(words, "_angular__speeds_", '_');
    EXPECT_EQ(words, (ask::WordSet{"", "angular", "speed"}));

    const ask::WordSet asked{"how", "kinetic", "energy", "loss"};
    const ask::WordSet matched{"kinetic", "energy"};
    // The call moves this iterator past the words it has dealt with, which lets the loop below
    // end. "how" is skipped although it is not in matched, because it only forms the question.
    auto at = asked.cbegin();
    Texts left;
    while (auto word = ask::next_unmatched_word(at, asked.cend(), matched)) left.push_back(*word);
    EXPECT_EQ(left, (Texts{"loss"}));
}

TEST(LabelledReader, AskReadsFormulaPackageThroughTheReader) {
    // The formula fixture package, with a label phrase for its kinetic
    // energy: the question is read against the relation end to end.
    std::ifstream file(std::string(OLV_TEST_DATA) + "/formula_model.json");
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, and load() is then the one to judge it.
    text << file.rdbuf();
    auto package = pack::load(text.str());
    // Stops the test before the package is dereferenced, and prints the loader's own message.
    ASSERT_TRUE(package.has_value()) << package.error();
    package->labels.emplace("kinetic energy", pack::Label{"energy", "plain"});

    // Unlike the tests above, this call is given neither an index nor candidates, so the relation
    // has to be found from the question and the package alone.
    const json::Value result = ask::ask(*package, "A 3 kg object moves at 4 m/s. What is its kinetic energy?");
    EXPECT_EQ(result["capability"].as_string(), "test_kinetic_energy");
    EXPECT_EQ(result["target"].as_string(), "E");
    EXPECT_EQ(result["inputs"]["m"].as_string(), "3 kg");
    EXPECT_EQ(result["inputs"]["v"].as_string(), "4 m/s");
    // The relation requires a rigid body, which the question does not state.
    EXPECT_NE(result["message"].as_string().find("the situation 'rigid body' is not stated"), std::string::npos);
}

} // namespace
