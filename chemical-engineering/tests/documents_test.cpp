/*
 * Checks a pair of JSON documents built into the library, the model data and the catalogue, and
 * the code that makes them. The first tests parse both texts once, compare them with each other
 * and with fixed counts, then rebuild them from the source directory and expect the same bytes.
 * The validator tests start from a fresh copy of those sources cut down to one capability, break
 * one thing in it, and look for the expected problem in what the assembler reports. The last test
 * turns texts into C++ source and reads the literals back to show that nothing is lost in
 * splitting.
 */
#include "documents.hpp"
#include "olv/model/lib.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using json::Value;

// The static is built on the first call and lives until the program ends, so tests may keep
// references into it, as several do. It is shared between tests, hence const. The dereference
// takes for granted that the built-in text parses.
const Value& parsed_model_data() {
    static const Value value = *json::parse(lib::model_data_document);
    return value;
}

const Value& parsed_catalogue() {
    static const Value value = *json::parse(lib::catalogue_document);
    return value;
}

// Keys come out in the order the object holds them, not sorted, so comparing the result with a
// list checks the order as well as the names.
std::vector<std::string> keys_of(const Value& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.members()) keys.push_back(member.key);
    return keys;
}

// Every object's keys in ascending byte order, at every level; the path of
// the first object that breaks it, or empty.
std::string first_unsorted(const Value& value, const std::string& path) {
    // The walk is depth first and an object is judged before its children. An empty result means
    // nothing was found, and it doubles as the signal to go on with the next sibling. For
    // {"b":{"d":1,"c":2}} the root passes with its single key and the result is "/b".
    if (value.is_array()) {
        // An array has no keys of its own to check, but its index becomes a step of the path:
        // {"a":[{},{"z":1,"y":2}]} gives "/a/1".
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto found = first_unsorted(value.at(i), path + "/" + std::to_string(i)); !found.empty()) return found;
    } else if (value.is_object()) {
        auto keys = keys_of(value);
        // The root's own path is the empty string, which would read as "nothing found", so it is
        // reported as "/". Equal neighbours count as sorted, so a repeated key is not caught here.
        if (!std::is_sorted(keys.begin(), keys.end())) return path.empty() ? "/" : path;
        for (const auto& member : value.members())
            if (auto found = first_unsorted(member.value, path + "/" + member.key); !found.empty()) return found;
    }
    // Numbers, texts, booleans and null fall through to here, as do arrays and objects with
    // nothing out of order below them.
    return {};
}

// ---------------------------------------------------------------------------
// The stored documents

TEST(StoredDocuments, IdsDistributionAndVersionsAgree) {
    // The same id stands in three places: the registration, the catalogue's "id" and the model
    // data's "model". The distribution and version are held to literals as well, so a change of
    // version in the data needs a change here too.
    const Value& model = parsed_model_data();
    const Value& doc = parsed_catalogue();
    EXPECT_EQ(lib::registration.id, doc["id"].as_string());
    EXPECT_EQ(lib::registration.id, model["model"].as_string());
    EXPECT_EQ(doc["dist"].as_string(), model["distribution"].as_string());
    EXPECT_EQ(doc["dist"].as_string(), "chemical-engineering-olvane");
    EXPECT_EQ(doc["version"].as_string(), "1.0.3");
    EXPECT_EQ(model["version"].as_string(), "1.0.3");
}

TEST(StoredDocuments, ModelDataLayoutIsSortedSpacedAndAscii) {
    const Value& model = parsed_model_data();
    EXPECT_EQ(keys_of(model),
              (std::vector<std::string>{"distribution", "forms", "kinds", "labels", "model", "procedures", "relations",
                                        "skipped", "terms", "version"}));
    // Comparing with the empty string rather than testing for it makes a failure print the path of
    // the object that is out of order.
    EXPECT_EQ(first_unsorted(model, ""), "");
    // Where char is signed, a byte of 0x80 or above is negative and would pass the comparison, so
    // the cast to unsigned char has to come first.
    EXPECT_TRUE(std::all_of(lib::model_data_document.begin(), lib::model_data_document.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // Written again in the stored layout it is the same text: separators,
    // escapes and every number's text are as stored.
    EXPECT_EQ(json::write(model, {.indent = -1, .spaced = true, .ascii_only = true}), lib::model_data_document);
    // Both lists are expected to be present and empty; an entry in either one fails the test.
    EXPECT_EQ(model["relations"], Value::array());
    EXPECT_EQ(model["skipped"], Value::array());
}

TEST(StoredDocuments, CatalogueLayoutIsCompactWithItsDocumentedKeyOrder) {
    const Value& doc = parsed_catalogue();
    // The writer's default options must give back the stored text byte for byte, which covers
    // spacing, key order and the text of numbers in one comparison. Unlike the model data, the
    // keys here follow a fixed order that is not alphabetical.
    EXPECT_EQ(json::write(doc), lib::catalogue_document);
    EXPECT_EQ(keys_of(doc),
              (std::vector<std::string>{"id", "dist", "display", "field", "summary", "version", "topics", "caps",
                                        "explain"}));
    EXPECT_EQ(doc["display"].as_string(), "Chemical Engineering");
    EXPECT_EQ(doc["field"].as_string(), "Engineering");

    // The names are compared as a vector, so a topic that moves fails the test just as a missing
    // one does.
    const std::vector<std::string> topic_names = {"Energy balances",   "Fluid transport",
                                                  "Material balances", "Petroleum engineering",
                                                  "Process control",   "Property estimation",
                                                  "Reactor design",    "Reservoir engineering",
                                                  "Separations",       "Transport"};
    std::vector<std::string> names;
    std::vector<std::string> listed;
    for (const Value& topic : doc["topics"].items()) {
        EXPECT_EQ(keys_of(topic), (std::vector<std::string>{"name", "caps"}));
        names.push_back(topic["name"].as_string());
        // The keys of all topics are run together into one list, topic after topic, to be compared
        // with the key order of "caps" below.
        for (const Value& key : topic["caps"].items()) listed.push_back(key.as_string());
    }
    EXPECT_EQ(names, topic_names);
    // "caps" holds exactly the listed keys, in topic order, each once.
    EXPECT_EQ(keys_of(doc["caps"]), listed);
    // The comparison above would still hold if a key were repeated on both sides. A set drops
    // repeats, so equal sizes show that there are none.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size());
    for (const auto& [key, entry] : doc["caps"].members()) {
        SCOPED_TRACE(key);
        auto entry_keys = keys_of(entry);
        // The expected list is built in steps because "cond_math" is optional and, when present,
        // stands between "math" and "example".
        std::vector<std::string> want = {"name", "kind", "purpose", "eq", "conditions", "outputs", "question", "math"};
        if (entry.contains("cond_math")) want.push_back("cond_math");
        want.push_back("example");
        EXPECT_EQ(entry_keys, want);
        EXPECT_EQ(entry["kind"].as_string(), "procedure");
        if (entry.contains("cond_math")) {
            // The trees are matched to the conditions by position, so the two lists must have the
            // same length even where a condition has no formula.
            EXPECT_EQ(entry["cond_math"].size(), entry["conditions"].size());
        }
        // The checker returns an error text or nothing, so having no value means the tree is well
        // formed.
        EXPECT_FALSE(documents::check_math_node(entry["math"]).has_value());
    }
    // Explanations are stored in key order, whereas "caps" follows the order of the topics.
    auto explained = keys_of(doc["explain"]);
    EXPECT_TRUE(std::is_sorted(explained.begin(), explained.end()));
    for (const auto& [key, explain] : doc["explain"].members())
        EXPECT_EQ(keys_of(explain), (std::vector<std::string>{"short", "standard"}));
}

TEST(StoredDocuments, EveryCapabilityAgreesAcrossBothDocuments) {
    const Value& model = parsed_model_data();
    const Value& caps = parsed_catalogue()["caps"];
    // Without at least one capability the loops below would have nothing to compare and the test
    // would pass without checking anything, so it stops here.
    ASSERT_GE(caps.size(), 1u);
    std::vector<std::string> procedure_keys;
    for (const Value& procedure : model["procedures"].items()) procedure_keys.push_back(procedure["key"].as_string());
    EXPECT_TRUE(std::is_sorted(procedure_keys.begin(), procedure_keys.end()));
    // Equal counts, together with the lookup of each procedure key further down, pair the
    // procedures with the catalogue entries one to one, given that no key is repeated.
    EXPECT_EQ(procedure_keys.size(), caps.size());

    // Forms stand together by capability, capabilities in key order.
    std::vector<std::string> form_owner;
    // A form need not carry a "key"; one without it belongs to the capability named last before
    // it. Forms with the keys a, none, none, b get the owners a, a, a, b. The owners line up with
    // the forms by index, which the loop below relies on.
    std::string current;
    for (const Value& form : model["forms"].items()) {
        if (form.contains("key")) current = form["key"].as_string();
        form_owner.push_back(current);
    }
    // Sorted owners also mean that the forms of one capability are not interrupted by those of
    // another, since a return to an earlier key would break the order.
    EXPECT_TRUE(std::is_sorted(form_owner.begin(), form_owner.end()));

    for (const Value& procedure : model["procedures"].items()) {
        const std::string& key = procedure["key"].as_string();
        SCOPED_TRACE(key);
        const Value* entry = caps.find(key);
        // The entry is dereferenced from here on, so a missing one must end the test rather than
        // be noted and passed over.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ((*entry)["name"], procedure["name"]);
        // The two documents use different names for the same list: "conditions" in the catalogue
        // is "assumptions" in the model data.
        EXPECT_EQ((*entry)["conditions"], procedure["assumptions"]);
        // The loop indexes both lists with the same i, so a difference in length has to stop the
        // test first.
        ASSERT_EQ((*entry)["outputs"].size(), procedure["outputs"].size());
        for (std::size_t i = 0; i < procedure["outputs"].size(); ++i)
            EXPECT_EQ((*entry)["outputs"].at(i)["symbol"], procedure["outputs"].at(i)["symbol"]);

        // The two derived lists of a procedure are rebuilt from the forms and compared whole, so
        // both their contents and their order must match.
        Value questions = Value::array();
        Value templates = Value::array();
        for (std::size_t i = 0; i < form_owner.size(); ++i) {
            if (form_owner[i] != key) continue;
            const Value& form = model["forms"].at(i);
            questions.push_back(form["q"]);
            // Templates are the questions of the first two SOLVED forms, while the question list
            // takes all forms. Outcomes of SOLVED, SOLVED, NEEDS_INPUT, SOLVED therefore give four
            // questions and two templates.
            if (form["outcome"].as_string() == "SOLVED" && templates.size() < 2) templates.push_back(form["q"]);
        }
        EXPECT_EQ(procedure["questions"], questions);
        EXPECT_EQ(procedure["templates"], templates);
        // The catalogue shows the capability's first question, so a capability is taken to have at
        // least one form.
        EXPECT_EQ((*entry)["question"], questions.at(0));
    }
}

TEST(StoredDocuments, KindsHaveTheirTableWithOneDifference) {
    const Value& kinds = parsed_model_data()["kinds"];
    // The count is fixed on purpose: adding or removing a kind in the sources means changing it
    // here.
    EXPECT_EQ(kinds.size(), 72u);
    std::vector<std::string> differences;
    for (const auto& [name, kind] : kinds.members()) {
        EXPECT_EQ(keys_of(kind), (std::vector<std::string>{"difference", "dim", "unit"}));
        if (kind["difference"].as_bool()) differences.push_back(name);
    }
    // A list is compared instead of a count, so a second kind marked as a difference is named in
    // the failure.
    EXPECT_EQ(differences, std::vector<std::string>{"temperature_difference"});
    // The two temperature kinds share unit and dimension, so neither of those can tell them apart;
    // the "difference" flag has to.
    EXPECT_EQ(kinds["temperature"]["unit"], kinds["temperature_difference"]["unit"]);
    EXPECT_EQ(kinds["temperature"]["dim"], kinds["temperature_difference"]["dim"]);
    // Exponents are stored as texts, not numbers, and there are eight of them; the validator
    // refuses a kind with seven, as a later case shows.
    EXPECT_EQ(json::write(kinds["compressibility"]["dim"]), R"(["-1","1","2","0","0","0","0","0"])");
    EXPECT_EQ(kinds["productivity_index"]["unit"].as_string(), "m^3/(s*Pa)");
}

TEST(StoredDocuments, LabelsHaveTheirPhrasesAndNameRealKinds) {
    const Value& kinds = parsed_model_data()["kinds"];
    const Value& labels = parsed_model_data()["labels"];
    EXPECT_EQ(labels.size(), 317u);
    std::set<std::string> kinds_named;
    std::size_t plain = 0;
    for (const auto& [phrase, pair] : labels.members()) {
        // Both elements of the pair are read below, so a wrong length ends the test and prints the
        // phrase it belongs to.
        ASSERT_EQ(pair.size(), 2u) << phrase;
        EXPECT_TRUE(kinds.contains(pair.at(0).as_string())) << phrase;
        kinds_named.insert(pair.at(0).as_string());
        // The comparison gives true or false, which adds 1 or 0, so this counts the labels whose
        // second text is "plain".
        plain += pair.at(1).as_string() == "plain";
    }
    // Labels name 45 of the 72 kinds, so 27 kinds have no label that leads to them. Of the 317
    // labels, 92 are plain and the other 225 carry some other second text.
    EXPECT_EQ(kinds_named.size(), 45u);
    EXPECT_EQ(plain, 92u);
    EXPECT_EQ(json::write(labels["acceleration due to gravity"]), R"(["acceleration","gravity"])");
    EXPECT_EQ(json::write(labels["warmed by"]), R"(["temperature_difference","plain"])");
}

TEST(StoredDocuments, TermsHaveTheirCountsInStoredOrder) {
    const Value& terms = parsed_model_data()["terms"];
    EXPECT_EQ(keys_of(terms),
              (std::vector<std::string>{"context", "implied", "kind_tags", "refine", "role_default_tags", "sign",
                                        "unsupported"}));
    const Value& context = terms["context"];
    EXPECT_EQ(context.size(), 442u);
    std::set<std::string> tags, phrases;
    // A run is a stretch of neighbouring entries with the same tag. Counting runs pins the stored
    // order loosely: regrouping the entries changes the number even when the set of tags stays the
    // same.
    std::size_t runs = 0;
    std::string previous_tag;
    for (const Value& entry : context.items()) {
        tags.insert(entry["tag"].as_string());
        phrases.insert(entry["phrase"].as_string());
        // previous_tag starts out empty, so the first entry opens a run as long as its tag is not
        // empty. Tags a, a, b, a make three runs from two tags.
        if (entry["tag"].as_string() != previous_tag) ++runs;
        previous_tag = entry["tag"].as_string();
    }
    EXPECT_EQ(tags.size(), 57u);
    EXPECT_EQ(phrases.size(), 393u);
    // With 57 tags in 80 runs, some tags come back after others have intervened, so the list is
    // not grouped by tag. Likewise 442 entries share 393 phrases, which means a phrase can occur
    // more than once.
    EXPECT_EQ(runs, 80u);
    EXPECT_EQ(json::write(context.at(0)), R"({"phrase":"moon","tag":"non_earth"})");
    // Index 441 is the last of the 442 entries, so together with index 0 both ends of the list are
    // held in place.
    EXPECT_EQ(json::write(context.at(441)), R"({"phrase":"elliptical orbit","tag":"orbit"})");

    const Value& implied = terms["implied"];
    EXPECT_EQ(implied.size(), 20u);
    EXPECT_EQ(json::write(implied.at(6)),
              R"({"kind":"acceleration","phrase":"dropped","role":"gravity","unit":"m/s^2","value":9.80665})");
    // number_text gives the number as it is written, so "0" would not match a stored 0.0 although
    // the values are equal.
    EXPECT_EQ(implied.at(0)["value"].number_text(), "0");
    EXPECT_EQ(implied.at(5)["value"].number_text(), "90");
    std::size_t dropped = 0, from_rest = 0;
    for (const Value& entry : implied.items()) {
        dropped += entry["phrase"].as_string() == "dropped";
        from_rest += entry["phrase"].as_string() == "from rest";
    }
    // One phrase may stand in more than one entry, so a lookup that stopped at the first match
    // would miss the second.
    EXPECT_EQ(dropped, 2u);
    EXPECT_EQ(from_rest, 2u);

    EXPECT_EQ(json::write(terms["kind_tags"]),
              R"({"angle":"oblique_force","angular_acceleration":"rotating","angular_momentum":"rotating",)"
              R"("flow_rate":"flow","force":"force_stated","moment_of_inertia":"rotating"})");
    EXPECT_EQ(terms["refine"].size(), 46u);
    EXPECT_EQ(terms["role_default_tags"].size(), 16u);
    EXPECT_EQ(json::write(terms["sign"]),
              R"(["brakes at","decelerat","slow down at","slow down by",)"
              R"("slowing down at","slows down at","slows down by"])");
    EXPECT_EQ(terms["unsupported"], Value::array());
}

// The sources are read from disk while the test runs; the directory comes in as a macro. Changing
// a source file without making the embedded texts again therefore fails here.
TEST(StoredDocuments, AreWhatTheAssemblerMakesOfTheSources) {
    auto sources = documents::read_sources(CHEMENG_DATA_DIR);
    ASSERT_TRUE(sources.has_value());
    auto built = documents::assemble(*sources);
    // The streamed message is evaluated only if the assertion fails, so error() is not called on a
    // successful result.
    ASSERT_TRUE(built.has_value()) << built.error().front().message();
    EXPECT_EQ(built->model_data, lib::model_data_document);
    EXPECT_EQ(built->catalogue, lib::catalogue_document);
}

// ---------------------------------------------------------------------------
// The validator

// The shared sources with the mixing tank as the one capability.
documents::Sources base_sources() {
    // Each call reads the files again and returns its own copy, so what one case changes cannot
    // reach the next. EXPECT is used because ASSERT returns without a value and does not compile
    // in a function that returns one.
    auto sources = documents::read_sources(CHEMENG_DATA_DIR);
    EXPECT_TRUE(sources.has_value());
    documents::Sources base = *sources;
    base.capabilities.clear();
    for (const auto& file : sources->capabilities)
        if (file.name == "capabilities/unsteady_mixing_tank.json") base.capabilities.push_back(file);
    // The validator tests edit capabilities.back() and take it to be the mixing tank, so exactly
    // one file must be left.
    EXPECT_EQ(base.capabilities.size(), 1u);
    return base;
}

// Returns a reference into the value so that edits change it in place. A missing member throws,
// because an edit that quietly did nothing would leave the sources valid and hide the real reason
// a case fails.
Value& member(Value& value, std::string_view key) {
    Value* found = value.find(key);
    if (found == nullptr) throw std::logic_error("no member " + std::string(key));
    return *found;
}

const std::string mixing = "capabilities/unsteady_mixing_tank.json";

// One way of breaking the sources and the problem expected from it. File and rule must match
// exactly, while the detail need only contain the given part, so its wording can change around
// that part. Other problems may be reported as well.
struct Malformed {
    const char* what;
    std::string file; // the file whose problem is expected
    std::function<void(documents::Sources&, Value& cap)> edit; // cap: the mixing tank, parsed
    const char* rule;
    const char* detail; // a part of the problem's detail
};

// The same sources pass without strict mode and fail with it. Strict mode compares totals over the
// full set of capabilities, and here a single file with three SOLVED forms stands against 91 files
// and 205 forms.
TEST(Validator, AcceptsTheSourcesAndInStrictModeWantsTheTotals) {
    documents::Sources sources = base_sources();
    EXPECT_TRUE(documents::assemble(sources).has_value());
    auto strict = documents::assemble(sources, {.strict = true});
    ASSERT_FALSE(strict.has_value());
    // The problems are gathered as whole messages and searched, so neither their order nor the
    // presence of further ones matters.
    std::vector<std::string> messages;
    for (const auto& problem : strict.error()) messages.push_back(problem.message());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "(all capability files): totals: capabilities: 1 instead of 91"),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "(all capability files): totals: SOLVED forms: 3 instead of 205"),
              messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "shared/topics.json: totals: \"chemeng_srk\" has no capability file"),
              messages.end());
}

// An example quantity may keep the unit it is written in; the form shows it
// beside the value instead of the SI unit.
TEST(Validator, ExampleValuesKeepAUnitOfTheirOwn) {
    documents::Sources sources = base_sources();
    Value cap = *json::parse(sources.capabilities.back().text);
    member(member(cap, "document"), "example").set("t", *json::parse(R"(["16.5", "min"])"));
    // Sources hold text rather than parsed values, so an edit has to be written back before it is
    // assembled.
    sources.capabilities.back().text = json::write_pretty(cap);
    auto built = documents::assemble(sources);
    ASSERT_TRUE(built.has_value()) << built.error().front().message();
    const Value catalogue = *json::parse(built->catalogue);
    const Value& example = catalogue["caps"]["chemeng_unsteady_mixing_tank"]["example"];
    EXPECT_EQ(json::write(example["t"]), R"(["16.5","min"])");
    EXPECT_EQ(json::write(example["V"]), R"(["10",""])");
}

TEST(Validator, RejectsMalformedSourcesNamingTheFileAndTheRule) {
    // The return type is spelled out because a lambda otherwise returns by value, and the edits
    // would then change a copy of the form.
    auto form = [](Value& cap, std::size_t i) -> Value& { return member(cap, "forms").at(i); };
    auto set_text = [](Value& object, std::string_view key, std::string text) {
        object.set(key, Value(std::move(text)));
    };
    auto parse = [](std::string_view text) { return *json::parse(text); };
    // Changes the name of the last file and leaves its text alone. Cases that rename it expect the
    // problem under the new name.
    auto rename = [](documents::Sources& s, std::string name) { s.capabilities.back().name = std::move(name); };

    // The lambdas capture the helpers above by reference, so the table must stay within this
    // function. Form indexes count from 0, while the messages count from 1.
    const Malformed cases[] = {
        {"a key with a capital", mixing, [&](auto&, Value& c) { set_text(c, "key", "chemeng_Unsteady_mixing_tank"); },
         "key rule", "chemeng_Unsteady"},
        {"a key of 41 bytes", "capabilities/a.json",
         [&](auto& s, Value& c) {
             // The prefix "chemeng_" has 8 bytes, so 33 more make 41, one above the longest key
             // accepted.
             set_text(c, "key", "chemeng_" + std::string(33, 'a'));
             rename(s, "capabilities/a.json");
         },
         "key rule", "lower-case snake-case"},
        {"a file named after another key", "capabilities/mixing_tank.json",
         [&](auto& s, Value&) { rename(s, "capabilities/mixing_tank.json"); }, "file name",
         "unsteady_mixing_tank.json"},
        {"a key in no topic", "capabilities/unlisted_tank.json",
         [&](auto& s, Value& c) {
             // Key and file name change together. A file is named after its key without the
             // prefix, so this keeps the naming rule satisfied and leaves the missing topic as the
             // thing to find.
             set_text(c, "key", "chemeng_unlisted_tank");
             rename(s, "capabilities/unlisted_tank.json");
         },
         "topic membership", "in no topic"},
        {"a declared topic of another area", mixing,
         [&](auto&, Value& c) { set_text(member(c, "procedure"), "topic", "separations / unsteady state"); },
         "topic membership", "Material balances"},
        {"a declared topic whose area is not lower case", mixing,
         [&](auto&, Value& c) { set_text(member(c, "procedure"), "topic", "Material balances / unsteady state"); },
         "declaration", "area in lower case"},
        {"an input of an unknown kind", mixing,
         [&](auto&, Value& c) { set_text(member(member(c, "procedure"), "inputs").at(0), "kind", "volumes"); },
         "kind exists", "\"volumes\""},
        {"an output of an unknown kind", mixing,
         [&](auto&, Value& c) { set_text(member(member(c, "procedure"), "outputs").at(0), "kind", "molarity"); },
         "kind exists", "\"molarity\""},
        {"a primary that is no output", mixing,
         [&](auto&, Value& c) { set_text(member(c, "procedure"), "primary", "V"); }, "declaration", "primary output"},
        {"a misspelt member", mixing,
         [&](auto&, Value& c) { member(c, "procedure").set("assumption", Value::array()); }, "declaration",
         "\"assumption\""},
        {"an input declared twice", mixing,
         [&](auto&, Value& c) { set_text(member(member(c, "procedure"), "inputs").at(1), "symbol", "V"); }, "inputs",
         "declared twice"},
        {"a worked example that is not solved", mixing, [&](auto&, Value& c) { std::swap(form(c, 0), form(c, 2)); },
         "forms rule 2", "first two forms"},
        {"a missing-input form without another input", mixing,
         [&](auto&, Value& c) {
             // This question leaves out q but still gives V, while the rule expects the input left
             // out to be V.
             set_text(form(c, 2), "q",
                      "Unsteady mixing tank: V = 10.0 m^3, C_in = 500.0 mol/m^3, C0 = 0.0 mol/m^3, t = 1000.0 s");
         },
         "forms rule 3", "without \"V\""},
        {"a solved variant stored before the refusals", mixing,
         [&](auto&, Value& c) {
             // The variant is copied out first, since inserting into the list can move its
             // elements. Placed at index 2 it becomes the third form, which is where the refusals
             // should begin.
             Value variant = form(c, 1);
             member(c, "forms").items().insert(member(c, "forms").items().begin() + 2, std::move(variant));
         },
         "forms rule 3", "form 3 must be NEEDS_INPUT"},
        {"no unrecognised-format form after it", mixing,
         [&](auto&, Value& c) { member(c, "forms").items().erase(member(c, "forms").items().begin() + 3); },
         "forms rule 4", "zz = 1"},
        {"a form with a label of its own", mixing,
         [&](auto&, Value& c) { set_text(form(c, 3), "q", "Mixing tank: V = 10.0 m^3, zz = 1"); }, "forms rule 1",
         "\"Mixing tank\""},
        {"a solved form with a target", mixing, [&](auto&, Value& c) { form(c, 0).set("target", Value("C")); },
         "form shape", "\"target\""},
        {"an unanswered form with inputs", mixing, [&](auto&, Value& c) { form(c, 2).set("inputs", Value::object()); },
         "form shape", "\"inputs\""},
        {"an unknown outcome", mixing, [&](auto&, Value& c) { set_text(form(c, 4), "outcome", "SOLVED_AGAIN"); },
         "form shape", "SOLVED_AGAIN"},
        {"a solved input that is not declared", mixing,
         [&](auto&, Value& c) { member(form(c, 1), "inputs").set("W", Value("2 m^3")); }, "form inputs declared",
         "\"W\""},
        {"a solved form without a required input", mixing,
         [&](auto&, Value& c) {
             auto& inputs = member(form(c, 0), "inputs").members();
             // The last input, t, is removed here and from the question below. With both in
             // agreement, the problem left is that a required input is not covered.
             inputs.erase(inputs.end() - 1);
             set_text(form(c, 0), "q",
                      "Unsteady mixing tank: V = 10.0 m^3, q = 0.01 m^3/s, C_in = 500.0 mol/m^3, C0 = 0.0 mol/m^3");
         },
         "form inputs cover required inputs", "\"t\""},
        {"an input value the question does not write", mixing,
         [&](auto&, Value& c) { member(form(c, 4), "inputs").set("q", Value("36 m^3/s")); }, "form input value",
         "\"36 m^3/h\""},
        {"a check that changes two inputs", mixing,
         [&](auto&, Value& c) { member(member(form(c, 0), "checks").at(0), "inputs").set("t", Value("2000.0 s")); },
         "checks", "not in 2 (V, t)"},
        {"a check that changes nothing", mixing,
         [&](auto&, Value& c) {
             Value& check = member(form(c, 1), "checks").at(2);
             // Taking over both the question and the inputs of the form leaves the check different
             // in 0 inputs, where it must differ in exactly one.
             check.set("q", form(c, 1)["q"]);
             check.set("inputs", form(c, 1)["inputs"]);
         },
         "checks", "not in 0"},
        {"thirteen checks", mixing,
         [&](auto&, Value& c) {
             // The first check is repeated until there are thirteen, one more than the upper limit
             // of 12.
             Value& checks = member(form(c, 4), "checks");
             while (checks.size() < 13) checks.push_back(checks.at(0));
         },
         "checks", "1 to 12"},
        {"a malformed equation tree", mixing,
         [&](auto&, Value& c) { member(c, "document").set("math", parse(R"(["g", [["^", ["i", "x"]]]])")); }, "math",
         "unknown node ^ with 1 arguments"},
        {"a malformed condition tree", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "cond_math").at(0) = parse(R"(["s", "1"])"); }, "math",
         "s: em"},
        {"one condition tree too few", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "cond_math").items().pop_back(); }, "cond_math",
         "one tree or null per condition (3)"},
        {"condition trees that are all null", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "cond_math").at(0) = Value(nullptr); }, "cond_math",
         "without any formula"},
        {"an equation run of an unknown style", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "eq").at(1).at(1) = Value(3); }, "document entry",
         "style 0, 1 or 2"},
        {"an example value of an undeclared input", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "example").set("W", Value("1")); }, "example", "\"W\""},
        {"an example unit that does not read", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "example").set("t", parse(R"(["1000", "zzz"])")); },
         "example", "the unit \"zzz\" of \"t\" does not read"},
        {"an example value of one text in a list", mixing,
         [&](auto&, Value& c) { member(member(c, "document"), "example").set("t", parse(R"(["1000"])")); }, "example",
         "a [value, unit] pair of texts"},
        {"an output placeholder naming an input", mixing,
         [&](auto&, Value& c) { set_text(member(c, "explain"), "short", "The volume is {out:V}."); },
         "explanation placeholders", "{out:V}"},
        {"an input placeholder naming nothing", mixing,
         [&](auto&, Value& c) { set_text(member(c, "explain"), "standard", "Flow {in:Q} and {val:C}."); },
         "explanation placeholders", "{in:Q}"},
        {"two files for one key", mixing, [&](auto& s, Value&) { s.capabilities.push_back(s.capabilities.back()); },
         "unique key", "more than one capability file"},
        {"a question label of another capability", "capabilities/variable_volume_tank.json",
         [&](auto& s, Value& c) {
             // The copy goes to the end, and back() now means that copy. The rename and the edited
             // text therefore apply to it, and the first file stays the plain mixing tank. The
             // copy keeps questions that begin with the tank's label, which is what clashes.
             s.capabilities.push_back(s.capabilities.back());
             set_text(c, "key", "chemeng_variable_volume_tank");
             set_text(member(c, "procedure"), "name", "Filling or draining well-mixed tank (variable volume)");
             rename(s, "capabilities/variable_volume_tank.json");
         },
         "forms rule 1", "already used by \"chemeng_unsteady_mixing_tank\""},
        {"a topic whose names are out of order", mixing,
         [&](auto& s, Value& c) {
             s.capabilities.push_back(s.capabilities.back());
             set_text(c, "key", "chemeng_variable_volume_tank");
             // This name sorts after "Unsteady mixing tank", which upsets the order of names
             // within their topic.
             set_text(member(c, "procedure"), "name", "Zeta tank");
             for (Value& f : member(c, "forms").items()) {
                 std::string q = f["q"].as_string();
                 // Keeps everything from the colon on, so "Unsteady mixing tank: V = 10.0 m^3"
                 // becomes "Zeta tank: V = 10.0 m^3". Without the new label the questions would
                 // break the label rule as well.
                 set_text(f, "q", "Zeta tank" + q.substr(q.find(": ")));
                 // Forms without checks are skipped; find gives null for them, where member would
                 // throw.
                 if (Value* checks = f.find("checks"))
                     for (Value& check : checks->items()) {
                         std::string cq = check["q"].as_string();
                         set_text(check, "q", "Zeta tank" + cq.substr(cq.find(": ")));
                     }
             }
             rename(s, "capabilities/variable_volume_tank.json");
         },
         "topic order", "\"Zeta tank\""},
        {"a capability file that is not JSON", mixing,
         [&](auto& s, Value& c) {
             // Making the parsed value a string tells the loop below not to write it back, which
             // would overwrite the broken text set on the next line. The string's content is not
             // used.
             c = Value("@");
             s.capabilities.back().text = "{\"key\": ";
         },
         "JSON", "line 1"},
        {"a kind with seven exponents", "shared/kinds.json",
         [&](auto& s, Value&) {
             // The shared files are edited through their own text and the capability is left as it
             // was. The loop still writes that one back, with the same content.
             Value kinds = parse(s.kinds.text);
             member(member(kinds, "length"), "dim").items().pop_back();
             s.kinds.text = json::write(kinds);
         },
         "kinds", "eight integer texts"},
        {"a label of an unknown kind", "shared/labels.json",
         [&](auto& s, Value&) {
             Value labels = parse(s.labels.text);
             labels.set("how heavy", parse(R"(["weight", "plain"])"));
             s.labels.text = json::write(labels);
         },
         "kind exists", "\"weight\""},
        {"terms out of order", "shared/terms.json",
         [&](auto& s, Value&) {
             Value terms = parse(s.terms.text);
             // The members trade places with their contents, so the names and values stay right
             // and the order alone is wrong.
             std::swap(terms.members()[0], terms.members()[1]);
             s.terms.text = json::write(terms);
         },
         "terms", "in this order"},
        {"a key under two topics", "shared/topics.json",
         [&](auto& s, Value&) {
             Value topics = parse(s.topics.text);
             // The key is added to the first topic while its listing under another one stays, so
             // it now stands in two.
             member(topics.at(0), "caps").push_back(Value("chemeng_unsteady_mixing_tank"));
             s.topics.text = json::write(topics);
         },
         "topics", "exactly one topic"},
    };

    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        documents::Sources sources = base_sources();
        // The edit works on the last capability file, parsed; an edit that
        // replaces that file's text itself leaves `cap` a plain string.
        Value cap = *json::parse(sources.capabilities.back().text);
        // The edit may append files or rename them. back() is looked up again afterwards, so where
        // a copy was added the changed text goes to the copy.
        c.edit(sources, cap);
        if (!cap.is_string()) sources.capabilities.back().text = json::write_pretty(cap);
        auto built = documents::assemble(sources);
        // A case whose sources assemble without a problem ends the whole test here, since there is
        // no error list to search; the trace names the case.
        ASSERT_FALSE(built.has_value());
        bool found = false;
        for (const documents::Problem& problem : built.error()) {
            if (problem.file == c.file && problem.rule == c.rule &&
                problem.detail.find(c.detail) != std::string::npos) {
                found = true;
                // Also checks how a message is put together: file, rule and detail, joined by a
                // colon and a space.
                EXPECT_EQ(problem.message(), problem.file + ": " + problem.rule + ": " + problem.detail);
            }
        }
        // When nothing matches, the problems that were reported are listed, so the log shows what
        // came instead of the expected one.
        if (!found)
            for (const documents::Problem& problem : built.error()) ADD_FAILURE() << "got: " << problem.message();
        EXPECT_TRUE(found) << "want " << c.file << ": " << c.rule << ": ..." << c.detail << "...";
    }
}

TEST(Validator, CapabilityKeys) {
    struct Case {
        std::string key;
        bool ok;
    };
    // The limits show in pairs. 8 + 32 = 40 bytes pass and 41 do not; three letters after the
    // prefix pass and two do not. Capitals, digits, doubled or trailing underscores and another
    // prefix are refused.
    const Case cases[] = {
        {"chemeng_srk", true},
        {"chemeng_reaction_enthalpy_at_temperature", true},
        {"chemeng_" + std::string(32, 'a'), true},
        {"chemeng_" + std::string(33, 'a'), false},
        {"chemeng_ab", false},
        {"chemeng_Srk", false},
        {"chemeng_pfr2", false},
        {"chemeng__srk", false},
        {"chemeng_srk_", false},
        {"chemeng_s__rk", false},
        {"chemical_srk", false},
    };
    for (const Case& c : cases) EXPECT_EQ(documents::is_capability_key(c.key), c.ok) << c.key;
}

TEST(Validator, FormulaTrees) {
    struct Case {
        const char* tree;
        const char* error; // null when the tree is well formed
    };
    // The delimiter j is needed because some trees contain ")" as a text, whose closing
    // parenthesis and quote would end a plain raw string. A node is an array led by its tag, and
    // arguments are counted without the tag, so ["q"] has 0. In a nested tree the first bad node
    // from the left is reported, as with x before 7.
    const Case cases[] = {
        {R"j(["g", []])j", nullptr},
        {R"j(["i", "x", "y"])j", nullptr},
        {R"j(["s", 0.17])j", nullptr},
        {R"j(["L", "∑", null, null])j", nullptr},
        {R"j(["m", [], "(", ")"])j", nullptr},
        {R"j(["q", ["n", "2"], ["n", "3"]])j", nullptr},
        {R"j(["f", ["n", "1"], ["n", "2"], 0])j", nullptr},
        {R"j(["d", "(", ")", ["^_", ["i", "x"], ["n", "0"], ["n", "2"]]])j", nullptr},
        {R"j(["i"])j", "i: text"},
        {R"j(["i", 5])j", "i: text"},
        {R"j(["^", ["i", "x"]])j", "unknown node ^ with 1 arguments"},
        {R"j(["q"])j", "unknown node q with 0 arguments"},
        {R"j(["f", ["n", "1"]])j", "unknown node f with 1 arguments"},
        {R"j(["s", "1"])j", "s: em"},
        {R"j(["s"])j", "s: em"},
        {R"j(["L", 5, null, null])j", "L: text"},
        {R"j(["m", [1], "(", ")"])j", "m: row"},
        {R"j(["m", 1, "(", ")"])j", "m: rows"},
        {R"j(["m", [[["n", "1"]]], "(", 5])j", "m: text"},
        {R"j(["a", "hat"])j", "unknown node a with 1 arguments"},
        {R"j(["g"])j", "g: row"},
        {"42", "not a node: 42"},
        {"[]", "not a node: []"},
        {"[1, 2]", "not a node: [1,2]"},
        {R"j(["g", [["x"], 7]])j", "unknown node x with 0 arguments"},
        {R"j(["_", ["i", "x"], ["g", [["o", "−"], 7]]])j", "not a node: 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        auto error = documents::check_math_node(*json::parse(c.tree));
        if (c.error == nullptr) {
            EXPECT_FALSE(error.has_value()) << *error;
        } else {
            // value_or turns a missing error into "(none)", so a malformed tree that is accepted
            // shows up as a readable mismatch.
            EXPECT_EQ(error.value_or("(none)"), c.error);
        }
    }
}

// The generated source holds each text as raw string literals; read them back.
std::vector<std::string> literal_pieces(const std::string& source, std::string_view variable) {
    std::vector<std::string> pieces;
    // The search begins at the variable's definition, so literals that stand earlier in the source
    // are passed over.
    std::size_t pos = source.find(std::string("char ") + std::string(variable) + "[] =");
    std::size_t end = source.find(";\n", pos);
    while (true) {
        std::size_t open = source.find("R\"", pos);
        // A literal that opens beyond the end of the statement belongs to something else, so the
        // pieces of this variable are complete.
        if (open == std::string::npos || open > end) break;
        std::size_t paren = source.find('(', open);
        // The delimiter is read from each literal and not assumed, because it may differ between
        // them. An opening of R"olvdoc( gives the closing )olvdoc" to look for.
        std::string close = ")" + source.substr(open + 2, paren - open - 2) + "\"";
        std::size_t stop = source.find(close, paren);
        pieces.push_back(source.substr(paren + 1, stop - paren - 1));
        pos = stop + close.size();
        // The end is found afresh after each literal, because a semicolon and line break inside a
        // literal's text could have been taken for the end of the statement.
        end = source.find(";\n", pos);
    }
    return pieces;
}

TEST(Embedding, TextsSurviveSplittingIntoLiterals) {
    documents::Documents docs;
    // Multi-byte characters across every chunk boundary, and the default
    // delimiter inside the text.
    docs.catalogue = "{\"eq\":\"" + std::string(3000, 'x');
    // The minus sign takes three bytes in UTF-8, so this adds 27000 bytes to the 3007 already
    // there, enough to need several pieces.
    for (int i = 0; i < 9000; ++i) docs.catalogue += "−";
    // The text now contains )olvdoc", which would close a literal using that delimiter too early
    // and cut off the rest.
    docs.catalogue += "a)olvdoc\"}";
    docs.model_data = "{\"a\": 1}";
    docs.id = "chemical_engineering";
    std::string source = documents::embed_source(docs);

    std::string joined;
    for (const std::string& piece : literal_pieces(source, "catalogue_text")) {
        // front() needs a character to read, so an empty piece must stop the test first.
        ASSERT_FALSE(piece.empty());
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and masking
        // them with 0xC0 gives 0x80. The minus sign is E2 88 92: a piece may begin with E2, but
        // not with 88 or 92.
        EXPECT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80) << "a piece starts inside a character";
        joined += piece;
    }
    EXPECT_EQ(joined, docs.catalogue);
    auto model = literal_pieces(source, "model_data_text");
    // A short text is expected to stay in one literal. The check also guards the call of front()
    // below.
    ASSERT_EQ(model.size(), 1u);
    EXPECT_EQ(model.front(), docs.model_data);
    // The id from the documents must reach the generated registration along with the pointer to
    // the model.
    EXPECT_NE(source.find("registration{\"chemical_engineering\", &model,"), std::string::npos);
}

} // namespace
