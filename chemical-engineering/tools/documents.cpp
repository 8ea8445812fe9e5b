/*
 * Turns a model's JSON sources into two JSON documents and a C++ source that embeds both.
 * read_sources loads the files as text, assemble parses, checks and combines them, and
 * embed_source writes the C++; each works on the result of the one before. Shared files are
 * checked first, because the kinds and topics found there are what labels, terms and capabilities
 * are checked against. Within a capability, inputs and outputs are read before the forms and texts
 * that refer to them. Problems collect in one list, and a stage that finds any returns the list
 * instead of its result.
 */
#include "documents.hpp"

#include "olv/engine/units.hpp"

#include <charconv>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace documents {

namespace {

using json::Value;

// ---------------------------------------------------------------------------
// Small helpers

// Collects the problems of one file.
class Reporter {
public:
    // The list is held by reference: reporters for different files append to the one list that
    // assemble returns in the end. A Reporter must not outlive that list.
    Reporter(std::vector<Problem>& problems, std::string file) : problems_(problems), file_(std::move(file)) {}
    // Records the problem and returns, leaving it to the caller whether to go on. Many checks do
    // go on, with a default in place of the bad value, so that one run can name several problems
    // of a file.
    void operator()(std::string_view rule, std::string detail) {
        problems_.push_back(Problem{file_, std::string(rule), std::move(detail)});
    }
    const std::string& file() const { return file_; }

private:
    std::vector<Problem>& problems_;
    std::string file_;
};

// Writes the text as a JSON string, so that quotes and line breaks in a faulty name come out
// escaped and the message stays on one line.
std::string in_quotes(std::string_view text) { return json::write(Value(text)); }

// An empty result means that the problem is already in the list; the caller has nothing to add and
// just stops.
std::optional<Value> parse_file(const SourceFile& file, std::vector<Problem>& problems) {
    auto parsed = json::parse(file.text);
    if (!parsed) {
        problems.push_back(Problem{file.name, "JSON", parsed.error().message});
        return std::nullopt;
    }
    return std::move(*parsed);
}

// Gives null both for an absent member and for one that is not a text, so a caller that must tell
// the two apart has to look itself. The pointer refers into the object.
const std::string* text_of(const Value& object, std::string_view key) {
    const Value* member = object.find(key);
    return member != nullptr && member->is_string() ? &member->as_string() : nullptr;
}

// Digits are allowed anywhere, also in front: "heat_flux" and "2d" pass, while "heat__flux",
// "_flux" and "Heat" fail. Looking back to word[i - 1] is valid because a leading underscore has
// already been refused, so i is at least 1 when it happens.
bool is_lower_snake(std::string_view word) {
    if (word.empty() || word.front() == '_' || word.back() == '_') return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c == '_' && word[i - 1] != '_');
        if (!ok) return false;
    }
    return true;
}

// One optional minus and then at least one digit: "-2" and "0" pass, while "+1", "-" and the empty
// text fail. The size of the number is not limited.
bool is_integer_text(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first character must not be a digit, so "p1" passes and "1p" does not. Letters are those of
// ASCII, whatever the locale.
bool is_identifier(std::string_view text) {
    if (text.empty()) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(text.front())) return false;
    return std::all_of(text.begin(), text.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Changes A to Z and nothing else, independently of the locale; the bytes of longer UTF-8
// characters stay as they are.
std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

// The members of `object` must be among `required` and `optional`, and every
// required one present. Reports under `rule`, naming `where`.
bool check_members(const Value& object, std::initializer_list<std::string_view> required,
                   std::initializer_list<std::string_view> optional, Reporter& report, std::string_view rule,
                   const std::string& where) {
    // The result is true only for an object with no unknown and no missing member. Most callers
    // skip the value on false, because the code after the call reads the required members without
    // testing for them.
    if (!object.is_object()) {
        report(rule, where + " must be an object");
        return false;
    }
    bool ok = true;
    // The loops go on after a finding, so every unknown and every missing member of the object is
    // named in one run.
    for (const auto& [key, value] : object.members()) {
        bool known = std::find(required.begin(), required.end(), key) != required.end() ||
            std::find(optional.begin(), optional.end(), key) != optional.end();
        if (!known) {
            report(rule, where + " has an unknown member " + in_quotes(key));
            ok = false;
        }
    }
    for (std::string_view key : required)
        if (!object.contains(key)) {
            report(rule, where + " lacks the member " + in_quotes(key));
            ok = false;
        }
    return ok;
}

// Every object's members in ascending byte order of key, at every level.
void sort_keys(Value& value) {
    // An array is walked only to reach the objects in it. Its items stay in place, since the order
    // of forms, inputs or vectors carries meaning.
    if (value.is_array()) {
        for (Value& item : value.items()) sort_keys(item);
    } else if (value.is_object()) {
        auto& members = value.members();
        // The sort is stable, so members with equal keys would keep their written order and the
        // result would not depend on the library's sorting method.
        std::stable_sort(members.begin(), members.end(),
                         [](const json::Member& a, const json::Member& b) { return a.key < b.key; });
        for (auto& member : members) sort_keys(member.value);
    }
}

// A documented question: its label (the text before the first ": ") and its
// "symbol = value" items. The items are separated by ", " outside brackets,
// since vectors and matrices hold ", " themselves.
struct Question {
    std::string label;
    // Kept in written order, duplicates included, so that text() can reproduce the question.
    std::vector<std::pair<std::string, std::string>> items;

    // Rebuilds the text that parse_question took apart, byte for byte. check_form_order relies on
    // this when it removes one item and compares the rest with another form's question.
    std::string text() const {
        std::vector<std::string> parts;
        for (const auto& [symbol, value] : items) parts.push_back(symbol + " = " + value);
        return label + ": " + join(parts, ", ");
    }
};

// The label ends at the first ": ", so later colons belong to the items. A question that begins
// with ": " has no label.
std::optional<std::string> question_label(std::string_view q) {
    std::size_t colon = q.find(": ");
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    return std::string(q.substr(0, colon));
}

// "Pump: p1 = 1 bar, x = [1, 2]" gives the label "Pump" and the items p1 with "1 bar" and x with
// "[1, 2]". A single item that does not split makes the whole question unreadable.
std::optional<Question> parse_question(std::string_view q) {
    auto label = question_label(q);
    if (!label) return std::nullopt;
    Question question{*label, {}};
    std::string_view rest = q.substr(label->size() + 2);
    int depth = 0;
    std::size_t start = 0;
    auto take = [&](std::string_view item) -> bool {
        // Splits at the first " = ", so the value may hold another one. An item without the
        // separator, or with nothing before it, is refused.
        std::size_t eq = item.find(" = ");
        if (eq == std::string_view::npos || eq == 0) return false;
        question.items.emplace_back(std::string(item.substr(0, eq)), std::string(item.substr(eq + 3)));
        return true;
    };
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        // Only square brackets count. In "V = [1, 2], A = 3" the first comma is met at depth 1 and
        // stays in the value, while the second is met at depth 0 and ends the item. A comma
        // without a blank after it does not separate either.
        if (c == '[') ++depth;
        else if (c == ']') --depth;
        else if (depth == 0 && c == ',' && i + 1 < rest.size() && rest[i + 1] == ' ') {
            if (!take(rest.substr(start, i - start))) return std::nullopt;
            start = i + 2;
            ++i;
        }
    }
    // No separator follows the last item, so it is taken here. This also refuses an empty rest and
    // a trailing ", ", because the empty item left over has no " = ".
    if (!take(rest.substr(start))) return std::nullopt;
    return question;
}

// A matrix written in a question ("[[0.9, 0.1], [0.2, 0.8]]") as a form
// documents it ("0.9, 0.1; 0.2, 0.8").
std::string matrix_input_text(std::string_view written) {
    // For "[[0.9, 0.1], [0.2, 0.8]]" the outer brackets go first, leaving "0.9, 0.1], [0.2, 0.8";
    // then the "], [" between the rows becomes "; ". A text without the double brackets keeps its
    // ends.
    std::string text(written);
    if (text.size() >= 4 && text.starts_with("[[") && text.ends_with("]]")) text = text.substr(2, text.size() - 4);
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t next = text.find("], [", pos);
        out += text.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        if (next == std::string::npos) break;
        out += "; ";
        // Four is the length of "], [", so the search goes on at the first character of the next
        // row.
        pos = next + 4;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Shared members

struct Shared {
    Value header;
    Value kinds;
    Value labels;
    Value terms;
    Value topics;
    // Filled by check_kinds and read by the checks of labels, terms and capabilities, so the kinds
    // have to be checked before those.
    std::set<std::string, std::less<>> kind_names;
    std::map<std::string, std::string, std::less<>> topic_of; // key -> topic name
    bool ok = true;
};

// assemble writes these members into the catalogue in this order, so moving one here changes the
// generated document as well as the check.
const std::array<std::string_view, 6> header_members = {"id", "dist", "display", "field", "summary", "version"};
// check_terms asks for exactly these members in exactly this order. The message there spells the
// list out again and has to be changed along with it.
const std::array<std::string_view, 7> term_members = {"context",           "implied", "kind_tags",  "refine",
                                                      "role_default_tags", "sign",    "unsupported"};

// The caller has made sure that the header is an object. assemble later takes id, dist and version
// from it without testing them again and relies on this check having passed.
void check_header(const Value& header, Reporter& report) {
    for (const auto& [key, value] : header.members())
        if (std::find(header_members.begin(), header_members.end(), key) == header_members.end())
            report("header", "unknown member " + in_quotes(key));
    for (std::string_view key : header_members)
        if (text_of(header, key) == nullptr || text_of(header, key)->empty())
            report("header", "the member " + in_quotes(key) + " must be a non-empty text");
}

void check_kinds(const Value& kinds, Reporter& report, std::set<std::string, std::less<>>& names) {
    for (const auto& [name, kind] : kinds.members()) {
        std::string where = "kind " + in_quotes(name);
        if (!is_lower_snake(name)) report("kinds", where + ": the name must be lower-case snake case");
        // A kind with wrong members is skipped before its name is recorded. One that merely has a
        // bad value is reported but still recorded, so that files using it are not blamed for an
        // unknown kind.
        if (!check_members(kind, {"difference", "dim", "unit"}, {}, report, "kinds", where)) continue;
        if (!kind["difference"].is_bool()) report("kinds", where + ": \"difference\" must be true or false");
        if (!kind["unit"].is_string() || kind["unit"].as_string().empty())
            report("kinds", where + ": \"unit\" must be a non-empty text");
        const Value& dim = kind["dim"];
        // The exponents are texts and not JSON numbers: "-2" passes and -2 does not. The size is
        // tested first, and once one item fails the flag stays false.
        bool dim_ok = dim.is_array() && dim.size() == 8;
        if (dim_ok)
            for (const Value& exponent : dim.items())
                dim_ok = dim_ok && exponent.is_string() && is_integer_text(exponent.as_string());
        if (!dim_ok) report("kinds", where + ": \"dim\" must be eight integer texts");
        names.insert(name);
    }
}

// Looks the kinds up in shared.kind_names, so check_kinds has to run first.
void check_labels(const Value& labels, const Shared& shared, Reporter& report) {
    for (const auto& [phrase, pair] : labels.members()) {
        std::string where = "label " + in_quotes(phrase);
        bool phrase_ok = !phrase.empty() && std::all_of(phrase.begin(), phrase.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == ' ' || c == '-';
        });
        if (!phrase_ok) report("labels", where + ": a phrase holds lower-case letters, blanks and \"-\" only");
        // Without a proper pair the two lookups below would have nothing to read, so the entry is
        // reported and skipped.
        if (!pair.is_array() || pair.size() != 2 || !pair.at(0).is_string() || !pair.at(1).is_string()) {
            report("labels", where + ": the value must be [kind, role]");
            continue;
        }
        if (!shared.kind_names.contains(pair.at(0).as_string()))
            report("kind exists", where + ": no kind " + in_quotes(pair.at(0).as_string()));
        if (!is_lower_snake(pair.at(1).as_string()))
            report("labels", where + ": the role must be a lower-case snake-case word");
    }
}

void check_text_list(const Value& list, Reporter& report, const std::string& where) {
    if (!list.is_array()) {
        report("terms", where + " must be an array of texts");
        return;
    }
    for (const Value& item : list.items())
        if (!item.is_string()) report("terms", where + " must hold texts only");
}

void check_terms(const Value& terms, const Shared& shared, Reporter& report) {
    std::vector<std::string> order;
    for (const auto& member : terms.members()) order.push_back(member.key);
    // Comparing the whole list tests for missing members, extra members and order in one step.
    // After it, the rest of the function can index each member without looking for it.
    if (order != std::vector<std::string>(term_members.begin(), term_members.end())) {
        report("terms",
               "the members must be, in this order: context, implied, kind_tags, refine, "
               "role_default_tags, sign, unsupported");
        return;
    }
    const Value& context = terms["context"];
    if (!context.is_array()) report("terms", "\"context\" must be an array");
    else
        for (std::size_t i = 0; i < context.size(); ++i) {
            std::string where = "context entry " + std::to_string(i + 1);
            if (!check_members(context.at(i), {"phrase", "tag"}, {}, report, "terms", where)) continue;
            if (!context.at(i)["phrase"].is_string() || !context.at(i)["tag"].is_string() ||
                !is_lower_snake(context.at(i)["tag"].as_string()))
                report("terms", where + ": a phrase text and a lower-case snake-case tag");
        }
    const Value& implied = terms["implied"];
    if (!implied.is_array()) report("terms", "\"implied\" must be an array");
    else
        for (std::size_t i = 0; i < implied.size(); ++i) {
            std::string where = "implied entry " + std::to_string(i + 1);
            const Value& entry = implied.at(i);
            if (!check_members(entry, {"kind", "phrase", "role", "unit", "value"}, {}, report, "terms", where))
                continue;
            // The bad kind is shown with json::write and not with in_quotes, because it may be a
            // number or null and not a text.
            if (!entry["kind"].is_string() || !shared.kind_names.contains(entry["kind"].as_string()))
                report("kind exists", where + ": no kind " + json::write(entry["kind"]));
            if (!entry["value"].is_number()) report("terms", where + ": \"value\" must be a number");
            if (!entry["phrase"].is_string() || !entry["role"].is_string() || !entry["unit"].is_string())
                report("terms", where + ": \"phrase\", \"role\" and \"unit\" must be texts");
        }
    const Value& kind_tags = terms["kind_tags"];
    if (!kind_tags.is_object()) report("terms", "\"kind_tags\" must be an object");
    else
        for (const auto& [kind, tag] : kind_tags.members()) {
            if (!shared.kind_names.contains(kind)) report("kind exists", "kind_tags: no kind " + in_quotes(kind));
            if (!tag.is_string()) report("terms", "kind_tags: the tag of " + in_quotes(kind) + " must be a text");
        }
    check_text_list(terms["refine"], report, "\"refine\"");
    check_text_list(terms["role_default_tags"], report, "\"role_default_tags\"");
    check_text_list(terms["sign"], report, "\"sign\"");
    check_text_list(terms["unsupported"], report, "\"unsupported\"");
}

// Checks the topics and at the same time fills shared.topic_of, which read_capability and assemble
// use to find the topic of a key.
void check_topics(const Value& topics, Shared& shared, Reporter& report) {
    if (!topics.is_array()) {
        report("topics", "the topics must be an array");
        return;
    }
    std::set<std::string> names;
    for (const Value& topic : topics.items()) {
        if (!check_members(topic, {"name", "caps"}, {}, report, "topics", "a topic")) continue;
        if (!topic["name"].is_string() || topic["name"].as_string().empty()) {
            report("topics", "a topic name must be a non-empty text");
            continue;
        }
        const std::string& name = topic["name"].as_string();
        // A repeated name is reported but its keys are still read, so that their problems show up
        // in the same run.
        if (!names.insert(name).second) report("topics", "the topic " + in_quotes(name) + " is listed twice");
        if (!topic["caps"].is_array()) {
            report("topics", "the caps of " + in_quotes(name) + " must be an array of keys");
            continue;
        }
        for (const Value& key : topic["caps"].items()) {
            if (!key.is_string() || !is_capability_key(key.as_string())) {
                report("key rule", "topic " + in_quotes(name) + ": " + json::write(key) + " is not a capability key");
                continue;
            }
            // emplace keeps the first topic when the key is already known, so the message can name
            // both. A key listed twice in one topic is caught in the same way and shows that
            // topic's name twice.
            auto [it, fresh] = shared.topic_of.emplace(key.as_string(), name);
            if (!fresh)
                report("topics",
                       in_quotes(key.as_string()) + " is under both " + in_quotes(it->second) + " and " +
                           in_quotes(name) + "; each key belongs to exactly one topic");
        }
    }
}

// ---------------------------------------------------------------------------
// One capability

const std::array<std::string_view, 6> input_types = {"number", "vector", "choice", "matrix", "integer", "text"};
// The positions matter: Capability::outcome_counts and Totals::outcomes are indexed in this order.
// A code that is moved or added here has to be moved or added there too.
const std::array<std::string_view, 4> outcome_codes = {"SOLVED", "NEEDS_INPUT", "INVALID_INPUT", "UNRECOGNIZED_FORMAT"};

// Holds what the later checks need to know of an input. The form in which the model data writes it
// is built beside it in read_inputs.
struct InputDecl {
    std::string symbol;
    std::string type;
    // Either a kind from the shared kinds or "number" for none. This is a different thing from the
    // type "number": a quantity has the type "number" and a kind of its own, and a vector has the
    // kind "number".
    std::string kind;
    bool required = true;
};

struct OutputDecl {
    std::string symbol;
    std::string kind;
    std::string meaning;
    std::string unit;
};

// What read_capability gathers from one file. assemble compares the capabilities with each other
// first and then moves forms, procedure, entry and explain into the documents, so these four must
// not be read after that.
struct Capability {
    std::string file;
    std::string key;
    std::string name;
    std::vector<InputDecl> inputs;
    std::vector<OutputDecl> outputs;
    std::vector<std::string> labels; // of its solved forms
    Value procedure; // its member of the model data's "procedures"
    std::vector<Value> forms; // its members of the model data's "forms"
    Value entry; // its member of the capability document's "caps"
    std::optional<Value> explain; // its member of "explain"
    std::array<std::size_t, 4> outcome_counts{}; // in the order of outcome_codes
};

// A linear search that gives null for an unknown symbol. The pointer refers into cap.inputs and is
// no longer valid once another input is added.
const InputDecl* find_input(const Capability& cap, std::string_view symbol) {
    for (const InputDecl& input : cap.inputs)
        if (input.symbol == symbol) return &input;
    return nullptr;
}

const OutputDecl* find_output(const Capability& cap, std::string_view symbol) {
    for (const OutputDecl& output : cap.outputs)
        if (output.symbol == symbol) return &output;
    return nullptr;
}

// The word "number" is accepted although the shared kinds need not define it. Labels and implied
// terms do not get this exception, as they look in kind_names directly.
bool check_kind_name(const std::string& kind, const Shared& shared, Reporter& report, const std::string& where) {
    if (kind == "number" || shared.kind_names.contains(kind)) return true;
    report("kind exists", where + ": no kind " + in_quotes(kind));
    return false;
}

// An empty text counts as missing. The report is made here, so callers either skip the item or go
// on with a default, without reporting it again.
std::optional<std::string> required_text(const Value& object, std::string_view key, Reporter& report,
                                         std::string_view rule, const std::string& where) {
    const std::string* text = text_of(object, key);
    if (text == nullptr || text->empty()) {
        report(rule, where + ": " + in_quotes(key) + " must be a non-empty text");
        return std::nullopt;
    }
    return *text;
}

std::optional<std::uint64_t> whole_number(const Value& value) {
    // Zero passes. Negative numbers are turned away before the cast, which would make -1 into
    // 18446744073709551615.
    if (!value.is_number()) return std::nullopt;
    auto n = value.as_int64();
    if (!n || *n < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*n);
}

// The declaration's inputs, as the model data writes them.
Value read_inputs(const Value& list, const Shared& shared, Capability& cap, Reporter& report) {
    // Does two jobs in one pass: it fills cap.inputs for the later checks and returns the array
    // for the model data. An input that is skipped is missing from both, so a form that sets it is
    // then reported as using an undeclared input.
    Value out = Value::array();
    if (!list.is_array() || list.size() == 0) {
        report("inputs", "\"inputs\" must be a non-empty array");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& written = list.at(i);
        // Messages name the input by its position until the symbol is known, and by the symbol
        // from then on.
        std::string where = "input " + std::to_string(i + 1);
        if (!check_members(written, {"symbol", "meaning"},
                           {"type", "kind", "required", "choices", "min", "max", "min_length", "max_length"}, report,
                           "inputs", where))
            continue;
        InputDecl input;
        auto symbol = required_text(written, "symbol", report, "inputs", where);
        auto meaning = required_text(written, "meaning", report, "inputs", where);
        if (!symbol || !meaning) continue;
        input.symbol = *symbol;
        where = "input " + in_quotes(input.symbol);
        if (!is_identifier(input.symbol)) report("inputs", where + ": a symbol is a name of letters, digits and \"_\"");
        // The new input is not yet in cap.inputs, so the search finds earlier ones alone.
        if (find_input(cap, input.symbol) != nullptr) report("inputs", where + " is declared twice");

        input.type = "number";
        if (written.contains("type")) {
            if (!written["type"].is_string() ||
                std::find(input_types.begin(), input_types.end(), written["type"].as_string()) == input_types.end()) {
                report("inputs", where + ": the type must be number, vector, choice, matrix, integer or text");
                continue;
            }
            input.type = written["type"].as_string();
        }
        if (written.contains("kind") && !written["kind"].is_string())
            report("inputs", where + ": \"kind\" must be a text");
        // A kind that is not a text was reported just above. It falls back to "number" here so
        // that the remaining checks of this input can still run.
        input.kind = text_of(written, "kind") != nullptr ? *text_of(written, "kind") : "number";
        if (input.type != "number" && input.kind != "number")
            report("inputs", where + ": only a number input has a quantity kind");
        // The default "number" would do for a dimensionless input, but the declaration has to say
        // so. A forgotten kind is therefore reported and not taken for a pure number.
        if (input.type == "number" && !written.contains("kind"))
            report("inputs", where + ": a number input names its kind (\"number\" when dimensionless)");
        check_kind_name(input.kind, shared, report, where);
        if (written.contains("required")) {
            if (!written["required"].is_bool()) report("inputs", where + ": \"required\" must be true or false");
            else input.required = written["required"].as_bool();
        }

        Value choices = Value::array();
        if (written.contains("choices")) {
            const Value& given = written["choices"];
            bool ok = given.is_array() &&
                std::all_of(given.items().begin(), given.items().end(), [](const Value& c) { return c.is_string(); });
            if (!ok) report("inputs", where + ": \"choices\" must be an array of texts");
            else choices = given;
        }
        // True on one side only is the error: a choice input with no choices, or another type with
        // some. A malformed "choices" member counts as empty, so for a choice input it can bring
        // both reports.
        if ((input.type == "choice") != (choices.size() > 0))
            report("inputs", where + ": a choice input lists its choices, and only a choice input has any");

        // The order of the appends does not matter, since sort_keys orders the members before the
        // model data is written. "choices" is written for every type, as an empty array where
        // there are none.
        Value decl = Value::object();
        decl.append("choices", std::move(choices));
        decl.append("kind", Value(input.kind));
        decl.append("meaning", Value(*meaning));
        decl.append("required", Value(input.required));
        decl.append("symbol", Value(input.symbol));
        decl.append("type", Value(input.type));

        bool has_bounds = written.contains("min") || written.contains("max");
        bool has_lengths = written.contains("min_length") || written.contains("max_length");
        if (input.type == "integer") {
            // Both bounds are needed and have to be whole, and equal bounds pass. Unlike the
            // lengths of a vector, which go through whole_number, they may be negative.
            auto min = written["min"].is_number() ? written["min"].as_int64() : std::nullopt;
            auto max = written["max"].is_number() ? written["max"].as_int64() : std::nullopt;
            if (!min || !max || *min > *max)
                report("inputs", where + ": an integer input has whole \"min\" <= \"max\"");
            else {
                decl.append("max", written["max"]);
                decl.append("min", written["min"]);
            }
        } else if (has_bounds) {
            report("inputs", where + ": only an integer input has \"min\" and \"max\"");
        }
        if (input.type == "vector") {
            // The lengths may be zero but not negative. Both have to be present, so a vector
            // without a declared maximum is reported.
            auto min = whole_number(written["min_length"]);
            auto max = whole_number(written["max_length"]);
            if (!min || !max || *min > *max)
                report("inputs", where + ": a vector input has whole \"min_length\" <= \"max_length\"");
            else {
                decl.append("max_length", written["max_length"]);
                decl.append("min_length", written["min_length"]);
            }
        } else if (has_lengths) {
            report("inputs", where + ": only a vector input has \"min_length\" and \"max_length\"");
        }
        cap.inputs.push_back(std::move(input));
        out.push_back(std::move(decl));
    }
    return out;
}

Value read_outputs(const Value& list, const Shared& shared, Capability& cap, Reporter& report) {
    Value out = Value::array();
    if (!list.is_array() || list.size() == 0) {
        report("outputs", "\"outputs\" must be a non-empty array");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& written = list.at(i);
        std::string where = "output " + std::to_string(i + 1);
        if (!check_members(written, {"symbol", "kind", "meaning", "unit"}, {}, report, "outputs", where)) continue;
        auto symbol = required_text(written, "symbol", report, "outputs", where);
        auto kind = required_text(written, "kind", report, "outputs", where);
        auto meaning = required_text(written, "meaning", report, "outputs", where);
        // Read with text_of and not with required_text, because an empty unit is valid and means
        // that the output is dimensionless.
        const std::string* unit = text_of(written, "unit");
        if (unit == nullptr) report("outputs", where + ": \"unit\" must be a text (empty when dimensionless)");
        if (!symbol || !kind || !meaning || unit == nullptr) continue;
        where = "output " + in_quotes(*symbol);
        if (!is_identifier(*symbol)) report("outputs", where + ": a symbol is a name of letters, digits and \"_\"");
        if (find_output(cap, *symbol) != nullptr) report("outputs", where + " is declared twice");
        check_kind_name(*kind, shared, report, where);
        cap.outputs.push_back(OutputDecl{*symbol, *kind, *meaning, *unit});
        Value decl = Value::object();
        // The member is there but null: the procedures are marked native in the model data and
        // carry no formulas in it.
        decl.append("expr", Value(nullptr));
        decl.append("kind", Value(*kind));
        decl.append("meaning", Value(*meaning));
        decl.append("symbol", Value(*symbol));
        out.push_back(std::move(decl));
    }
    return out;
}

// Whether the documented input `value` is what the question writes as `written`.
// A quantity written in one unit may be documented as its value in another
// unit in parentheses ("1 cP" as "0.001 (Pa*s)"): both must be the same
// quantity, to a relative 1e-12.
bool same_quantity_in_parentheses(const std::string& documented, const std::string& written) {
    const std::size_t open = documented.find(" (");
    if (open == std::string::npos || !documented.ends_with(')')) return false;
    const std::size_t blank = written.find(' ');
    if (blank == std::string::npos) return false;
    double a = 0.0;
    double b = 0.0;
    // from_chars has to stop exactly at the blank, so "1,5 bar" fails at its comma. It also reads
    // the same digits in the same way under any locale.
    const auto [a_end, a_error] = std::from_chars(documented.data(), documented.data() + open, a);
    const auto [b_end, b_error] = std::from_chars(written.data(), written.data() + blank, b);
    if (a_error != std::errc() || a_end != documented.data() + open || b_error != std::errc() ||
        b_end != written.data() + blank)
        return false;
    // For "0.001 (Pa*s)" against "1 cP" the first unit has the factor 1 and the second 0.001, so
    // the loop of conversions ends at 0.001 on both sides. The parentheses are passed on as part
    // of the unit text.
    const auto unit_a = units::parse_unit(documented.substr(open + 1));
    const auto unit_b = units::parse_unit(written.substr(blank + 1));
    // Equal dimensions are needed before the numbers can be compared. A unit with an offset, such
    // as degC, is refused because the multiplication below would not convert it.
    if (!unit_a || !unit_b || !(unit_a->dim == unit_b->dim) || unit_a->offset != 0.0 || unit_b->offset != 0.0)
        return false;
    const double x = a * unit_a->factor;
    const double y = b * unit_b->factor;
    // Without the test for a finite x, an infinite one would match any finite y, since infinity <=
    // infinity holds. When x is zero the tolerance is zero too, and y has to be exactly zero.
    return std::isfinite(x) && std::fabs(x - y) <= 1e-12 * std::fabs(x);
}

bool input_matches(const InputDecl& input, const Value& value, const std::string& written) {
    // A dimensionless number is documented as a JSON number and compared as text, not by value:
    // "0.40" in the question does not match 0.4. The other inputs, quantities among them, are
    // documented as texts.
    if (input.type == "number" && input.kind == "number") {
        if (!value.is_number()) return false;
        if (value.number_text() == written) return true;
        // "40%" is documented as the double 40 * 0.01, which is how the
        // question reader reads a percentage (so "95%" is 0.9500000000000001).
        if (written.size() > 1 && written.back() == '%') {
            double n = 0.0;
            const char* last = written.data() + written.size() - 1;
            auto [end, error] = std::from_chars(written.data(), last, n);
            return error == std::errc() && end == last && value.number_text() == json::double_text(n * 0.01);
        }
        return false;
    }
    if (!value.is_string()) return false;
    // Only the written side is lowered, so a form has to document a choice in lower case even when
    // the declared choice has capitals.
    if (input.type == "choice") return value.as_string() == lower_ascii(written);
    if (input.type == "matrix") return value.as_string() == matrix_input_text(written);
    return value.as_string() == written || same_quantity_in_parentheses(value.as_string(), written);
}

// The inputs of a solved form or of one of its checks, against its question.
void check_form_inputs(const Capability& cap, const std::string& q, const Value& inputs, Reporter& report,
                       const std::string& where) {
    if (!inputs.is_object()) {
        report("form shape", where + ": \"inputs\" must be an object");
        return;
    }
    // The checks run in three directions: the inputs against the declaration, the question against
    // the inputs, and the inputs against the question. Together they make sure that both set the
    // same symbols and that no required one is missing.
    for (const auto& [symbol, value] : inputs.members())
        if (find_input(cap, symbol) == nullptr)
            report("form inputs declared", where + ": " + in_quotes(symbol) + " is not a declared input");
    for (const InputDecl& input : cap.inputs)
        if (input.required && !inputs.contains(input.symbol))
            report("form inputs cover required inputs",
                   where + ": the required input " + in_quotes(input.symbol) + " is missing");
    // The first two checks do not need the question, so they have already reported when it turns
    // out to be unreadable.
    auto question = parse_question(q);
    if (!question) {
        report("form question", where + ": the question is not \"label: symbol = value, ...\"");
        return;
    }
    std::set<std::string> written;
    for (const auto& [symbol, text] : question->items) {
        written.insert(symbol);
        const Value* value = inputs.find(symbol);
        if (value == nullptr) {
            report("form question", where + ": the question sets " + in_quotes(symbol) + ", which \"inputs\" lacks");
            continue;
        }
        const InputDecl* input = find_input(cap, symbol);
        // A symbol that is not declared was reported above and has no type to compare by, so its
        // value is left alone.
        if (input != nullptr && !input_matches(*input, *value, text))
            report("form input value",
                   where + ": " + in_quotes(symbol) + " is written " + in_quotes(text) + " but documented as " +
                       json::write(*value));
    }
    for (const auto& [symbol, value] : inputs.members())
        if (!written.contains(symbol))
            report("form question", where + ": the question does not set the input " + in_quotes(symbol));
}

std::optional<Value> read_form(const Value& form, std::size_t index, Capability& cap, Reporter& report) {
    // The index counts from zero and the messages from one.
    std::string where = "form " + std::to_string(index + 1);
    if (!form.is_object() || !form["outcome"].is_string() || !form["q"].is_string()) {
        report("form shape", where + " must be an object with an \"outcome\" and a \"q\" text");
        return std::nullopt;
    }
    const std::string& outcome = form["outcome"].as_string();
    const std::string& q = form["q"].as_string();
    auto position = std::find(outcome_codes.begin(), outcome_codes.end(), outcome);
    if (position == outcome_codes.end()) {
        report("form shape",
               where + ": the outcome " + in_quotes(outcome) +
                   " is not SOLVED, NEEDS_INPUT, INVALID_INPUT or UNRECOGNIZED_FORMAT");
        return std::nullopt;
    }
    // Counted as soon as the outcome is known, before the other rules for the form are applied.
    cap.outcome_counts[static_cast<std::size_t>(position - outcome_codes.begin())] += 1;
    if (!question_label(q)) report("form question", where + ": the question has no label before \": \"");

    // A form that is not solved holds its outcome and question and nothing more. A "key", "inputs"
    // or "checks" member there is reported as unknown.
    if (outcome != "SOLVED") {
        if (!check_members(form, {"outcome", "q"}, {}, report, "form shape", where)) return std::nullopt;
        Value out = Value::object();
        out.append("outcome", Value(outcome));
        out.append("q", Value(q));
        return out;
    }

    if (!check_members(form, {"outcome", "q", "inputs", "checks"}, {"key"}, report, "form shape", where))
        return std::nullopt;
    // The key may be left out of the source. If it is given it has to repeat the file's key, and
    // the output carries cap.key either way.
    if (form.contains("key") && !(form["key"].is_string() && form["key"].as_string() == cap.key))
        report("forms rule 1",
               where + ": its key " + json::write(form["key"]) + " is not the file's " + in_quotes(cap.key));
    const Value& inputs = form["inputs"];
    check_form_inputs(cap, q, inputs, report, where);

    const Value& checks = form["checks"];
    Value checks_out = Value::array();
    if (!checks.is_array() || checks.size() < 1 || checks.size() > 12) {
        report("checks", where + ": \"checks\" must hold 1 to 12 variants");
    } else {
        for (std::size_t c = 0; c < checks.size(); ++c) {
            const Value& check = checks.at(c);
            std::string check_where = where + ", check " + std::to_string(c + 1);
            if (!check_members(check, {"inputs", "q"}, {}, report, "checks", check_where)) continue;
            if (!check["q"].is_string() || !check["inputs"].is_object()) {
                report("checks", check_where + ": a \"q\" text and an \"inputs\" object");
                continue;
            }
            const std::string& check_q = check["q"].as_string();
            check_form_inputs(cap, check_q, check["inputs"], report, check_where);
            if (inputs.is_object()) {
                // Counts the inputs that the check changes or lacks and then those that only the
                // check has. From A = 1, B = 2 a check with A = 1, B = 3 counts one and passes;
                // one that sets C in place of B counts two and is reported.
                std::size_t differing = 0;
                std::vector<std::string> symbols;
                for (const auto& [symbol, value] : inputs.members()) {
                    const Value* other = check["inputs"].find(symbol);
                    if (other == nullptr || !(*other == value)) {
                        ++differing;
                        symbols.push_back(symbol);
                    }
                }
                for (const auto& [symbol, value] : check["inputs"].members())
                    if (!inputs.contains(symbol)) {
                        ++differing;
                        symbols.push_back(symbol);
                    }
                if (differing != 1)
                    report("checks",
                           check_where + ": a check differs from its form in exactly one input, not in " +
                               std::to_string(differing) + (symbols.empty() ? "" : " (" + join(symbols, ", ") + ")"));
            }
            // The optionals are compared as they are, so two questions without a label count as
            // equal here. The missing label has been reported by then.
            if (question_label(check_q) != question_label(q))
                report("checks", check_where + ": a check keeps its form's question label");
            Value out = Value::object();
            out.append("inputs", check["inputs"]);
            out.append("q", Value(check_q));
            checks_out.push_back(std::move(out));
        }
    }
    // The form is put together even when problems were reported in it. They cannot reach the
    // documents, because assemble stops while its list holds any problem.
    Value out = Value::object();
    out.append("checks", std::move(checks_out));
    out.append("inputs", inputs);
    out.append("key", Value(cap.key));
    out.append("outcome", Value(outcome));
    out.append("q", Value(q));
    return out;
}

// The one capability with a third solved form before its refusals.
constexpr std::string_view combustion_key = "chemeng_combustion_flue_gas";

// Rules 1 to 5 that tie a capability's forms together.
void check_form_order(Capability& cap, Reporter& report) {
    // The rules go by position, so this expects cap.forms to hold every form of the file in order;
    // read_capability makes sure of that before the call. The one member changed here is
    // cap.labels.
    const std::vector<Value>& forms = cap.forms;
    auto outcome = [&](std::size_t i) -> const std::string& { return forms[i]["outcome"].as_string(); };
    auto q = [&](std::size_t i) -> const std::string& { return forms[i]["q"].as_string(); };

    // Rule 1: one or two labels for the solved forms, and every other form
    // uses one of them.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        auto label = question_label(q(i));
        if (label && outcome(i) == "SOLVED" &&
            std::find(cap.labels.begin(), cap.labels.end(), *label) == cap.labels.end())
            cap.labels.push_back(*label);
    }
    // assemble uses cap.labels again to make sure that no other capability has the same label.
    if (cap.labels.size() > 2)
        report("forms rule 1",
               "the solved forms use " + std::to_string(cap.labels.size()) +
                   " question labels; a capability has one or two");
    // A second pass is needed, since a solved form further down may bring in the label that an
    // earlier refusal uses.
    for (std::size_t i = 0; i < forms.size(); ++i) {
        auto label = question_label(q(i));
        if (label && outcome(i) != "SOLVED" &&
            std::find(cap.labels.begin(), cap.labels.end(), *label) == cap.labels.end())
            report("forms rule 1",
                   "form " + std::to_string(i + 1) + ": the label " + in_quotes(*label) +
                       " is not one of the solved forms' labels");
    }

    // Rule 2: two solved forms first, the first being the worked example.
    if (forms.size() < 2 || outcome(0) != "SOLVED" || outcome(1) != "SOLVED") {
        // The remaining rules are built on the first form as the worked example, so there is
        // nothing left to check without it.
        report("forms rule 2", "the first two forms must be SOLVED (the worked example and a second example)");
        return;
    }

    // Rule 3: then the worked example without its first declared input, as
    // the third form; only the combustion capability has a third solved form
    // before it. Variants in other units come after the refusals.
    const std::size_t j = cap.key == combustion_key ? 3 : 2;
    auto example = parse_question(q(0));
    if (cap.key == combustion_key && (forms.size() <= 2 || outcome(2) != "SOLVED")) {
        report("forms rule 3", "the third form of " + in_quotes(cap.key) + " must be SOLVED");
        return;
    }
    // j counts from zero, hence the j + 1 in the message: the form at index 2 is called form 3.
    if (j >= forms.size() || outcome(j) != "NEEDS_INPUT") {
        report("forms rule 3", "form " + std::to_string(j + 1) + " must be NEEDS_INPUT");
        return;
    }
    // The expected question is built, not searched for. If the example is "Pump: p1 = 1 bar, p2 =
    // 3 bar" and p1 is declared first, form j has to read "Pump: p2 = 3 bar". Changing the order
    // of the declared inputs therefore changes what this form must say.
    if (example && !cap.inputs.empty()) {
        Question missing = *example;
        const std::string& first = cap.inputs.front().symbol;
        auto item = std::find_if(missing.items.begin(), missing.items.end(),
                                 [&](const auto& pair) { return pair.first == first; });
        if (item == missing.items.end()) {
            report("forms rule 3", "the worked example does not set the first declared input " + in_quotes(first));
        } else {
            missing.items.erase(item);
            if (q(j) != missing.text())
                report("forms rule 3",
                       "form " + std::to_string(j + 1) + " must be the worked example without " + in_quotes(first) +
                           ": " + in_quotes(missing.text()));
        }
    }

    // Rule 4: right after it, the worked example with an unknown symbol.
    std::string unrecognized = q(0) + ", zz = 1";
    // Here and in rule 3 whole texts are compared, so an edit to the worked example's question has
    // to be repeated in both of these forms, down to the blanks.
    if (j + 1 >= forms.size() || outcome(j + 1) != "UNRECOGNIZED_FORMAT" || q(j + 1) != unrecognized)
        report("forms rule 4",
               "form " + std::to_string(j + 2) + " must be UNRECOGNIZED_FORMAT with " + in_quotes(unrecognized));
}

// The placeholders {in:X}, {out:X}, {val:X} and {unit:X} must name symbols of
// the capability; other braces are ordinary text.
void check_placeholders(const Capability& cap, const std::string& text, Reporter& report, const std::string& where) {
    std::size_t pos = 0;
    while ((pos = text.find('{', pos)) != std::string::npos) {
        std::size_t close = text.find('}', pos);
        // If no closing brace follows this opening one, none follows a later one either, so the
        // search can end.
        if (close == std::string::npos) break;
        std::string_view inner = std::string_view(text).substr(pos + 1, close - pos - 1);
        std::size_t colon = inner.find(':');
        // Moves past the opening brace only, not past the closing one. In "{a {in:x}" the outer
        // text is no placeholder, but the inner "{in:x}" is then still found.
        pos += 1;
        if (colon == std::string_view::npos) continue;
        std::string_view tag = inner.substr(0, colon);
        std::string_view symbol = inner.substr(colon + 1);
        // An unknown tag or a symbol that is not an identifier makes this ordinary text, so it is
        // passed over without a report.
        if ((tag != "in" && tag != "out" && tag != "val" && tag != "unit") || !is_identifier(symbol)) continue;
        bool is_input = find_input(cap, symbol) != nullptr;
        bool is_output = find_output(cap, symbol) != nullptr;
        // "in" has to name an input and "out" an output, while "val" and "unit" may name either.
        bool ok = tag == "in" ? is_input : tag == "out" ? is_output : (is_input || is_output);
        if (!ok)
            report("explanation placeholders",
                   where + ": {" + std::string(inner) + "} names no " +
                       (tag == "in"        ? "input"
                            : tag == "out" ? "output"
                                           : "input or output") +
                       " of the capability");
    }
}

void read_document_entry(const Value& document, Capability& cap, const std::vector<std::string>& assumptions,
                         Reporter& report) {
    // Needs the outputs and the forms to have been read, because the entry repeats the outputs and
    // takes its question from the first form.
    if (!check_members(document, {"purpose", "eq", "math", "example"}, {"cond_math"}, report, "document entry",
                       "\"document\""))
        return;
    auto purpose = required_text(document, "purpose", report, "document entry", "\"document\"");

    const Value& eq = document["eq"];
    bool eq_ok = eq.is_array() && eq.size() > 0;
    if (eq_ok)
        for (const Value& run : eq.items()) {
            bool run_ok = run.is_array() && run.size() == 2 && run.at(0).is_string() && run.at(1).is_number();
            if (run_ok) {
                // A style that as_int64 cannot give becomes -1, which fails the range test below
                // in the same way as a style out of range.
                std::int64_t style = run.at(1).as_int64().value_or(-1);
                run_ok = style >= 0 && style <= 2;
            }
            eq_ok = eq_ok && run_ok;
        }
    if (!eq_ok) report("document entry", "\"eq\" must be a non-empty list of [text, style] runs, style 0, 1 or 2");

    // check_math_node returns the error text, so a value here means that the tree is bad.
    if (auto error = check_math_node(document["math"])) report("math", "\"math\": " + *error);
    if (document.contains("cond_math")) {
        const Value& cond = document["cond_math"];
        // A tree belongs to the condition at the same position, so the two lists must be equally
        // long; a null stands for a condition without a formula.
        if (!cond.is_array() || cond.size() != assumptions.size()) {
            report("cond_math",
                   "\"cond_math\" must hold one tree or null per condition (" + std::to_string(assumptions.size()) +
                       ")");
        } else {
            bool any = false;
            for (std::size_t i = 0; i < cond.size(); ++i) {
                if (cond.at(i).is_null()) continue;
                any = true;
                if (auto error = check_math_node(cond.at(i)))
                    report("math", "\"cond_math\" " + std::to_string(i + 1) + ": " + *error);
            }
            // The presence of the member is what Totals::with_cond_math counts, so a list of
            // nothing but nulls is reported and not let through.
            if (!any) report("cond_math", "\"cond_math\" without any formula is left out");
        }
    }

    Value example = Value::object();
    const Value& given = document["example"];
    if (!given.is_object() || given.size() == 0) {
        report("example", "\"example\" must be an object from input symbol to value text");
    } else {
        for (const auto& [symbol, value] : given.members()) {
            const InputDecl* input = find_input(cap, symbol);
            if (input == nullptr) report("example", in_quotes(symbol) + " is not a declared input");
            // A quantity may be shown in a unit of its own, [value text, unit
            // text], where the form's SI unit would hide what the example means.
            const bool with_unit = value.is_array() && value.size() == 2 && value.at(0).is_string() &&
                value.at(1).is_string() && !value.at(1).as_string().empty();
            if (with_unit) {
                const std::string& unit = value.at(1).as_string();
                // Only a number input with a quantity kind can have a unit; for a dimensionless
                // number, a choice or a vector the pair form is refused. An undeclared symbol has
                // been reported already and is not tested for this.
                if (input != nullptr && (input->type != "number" || input->kind == "number"))
                    report("example", "the value of " + in_quotes(symbol) + " has no unit to write");
                else if (!units::parse_unit(unit))
                    report("example", "the unit " + in_quotes(unit) + " of " + in_quotes(symbol) + " does not read");
                example.append(symbol, value);
            } else if (!value.is_string()) {
                report("example",
                       "the value of " + in_quotes(symbol) + " must be a text, or a [value, unit] pair of texts");
            } else {
                // A plain text is stored as a pair with an empty unit, so the catalogue holds the
                // same [value, unit] shape for every input of the example.
                example.append(symbol, Value::array({value, Value("")}));
            }
        }
    }

    Value outputs = Value::array();
    for (const OutputDecl& output : cap.outputs) {
        Value o = Value::object();
        o.append("symbol", Value(output.symbol));
        o.append("meaning", Value(output.meaning));
        o.append("unit", Value(output.unit));
        outputs.push_back(std::move(o));
    }
    Value conditions = Value::array();
    for (const std::string& text : assumptions) conditions.push_back(Value(text));

    // The catalogue does not go through sort_keys, so the entry's members appear in the order in
    // which they are appended here.
    Value entry = Value::object();
    entry.append("name", Value(cap.name));
    entry.append("kind", Value("procedure"));
    entry.append("purpose", Value(purpose.value_or("")));
    entry.append("eq", eq);
    entry.append("conditions", std::move(conditions));
    entry.append("outputs", std::move(outputs));
    // Without any readable form the question stays empty. That case has been reported, so such an
    // entry is not written out.
    entry.append("question", Value(cap.forms.empty() ? std::string() : cap.forms.front()["q"].as_string()));
    entry.append("math", document["math"]);
    if (document.contains("cond_math")) entry.append("cond_math", document["cond_math"]);
    entry.append("example", std::move(example));
    cap.entry = std::move(entry);
}

// Gives nothing when the JSON, the outer members or the key are bad, as there is little to go on
// from there. Other problems are reported and the capability is still returned, so that the rules
// between capabilities can be checked in the same run.
std::optional<Capability> read_capability(const SourceFile& file, const Shared& shared,
                                          std::vector<Problem>& problems) {
    auto parsed = parse_file(file, problems);
    if (!parsed) return std::nullopt;
    Reporter report(problems, file.name);
    const Value& root = *parsed;
    if (!check_members(root, {"key", "procedure", "document", "forms"}, {"explain"}, report, "declaration",
                       "the capability file"))
        return std::nullopt;

    Capability cap;
    cap.file = file.name;
    if (!root["key"].is_string() || !is_capability_key(root["key"].as_string())) {
        report("key rule",
               json::write(root["key"]) + " is not \"chemeng_\" and a lower-case snake-case name of 11 to 40 bytes");
        return std::nullopt;
    }
    cap.key = root["key"].as_string();
    std::string stem = std::filesystem::path(file.name).filename().string();
    // Eight is the length of "chemeng_": the file of "chemeng_pump_head" has to be named
    // "pump_head.json".
    if (stem != cap.key.substr(8) + ".json")
        report("file name",
               "the file of " + in_quotes(cap.key) + " is named " + in_quotes(cap.key.substr(8) + ".json"));

    const Value& proc = root["procedure"];
    if (!check_members(proc,
                       {"name", "topic", "method", "primary", "assumptions", "inputs", "outputs", "structured_example"},
                       {}, report, "declaration", "\"procedure\""))
        return std::nullopt;
    const std::string where = "\"procedure\"";
    auto name = required_text(proc, "name", report, "declaration", where);
    auto topic = required_text(proc, "topic", report, "declaration", where);
    auto method = required_text(proc, "method", report, "declaration", where);
    auto primary = required_text(proc, "primary", report, "declaration", where);
    auto example = required_text(proc, "structured_example", report, "declaration", where);
    // The fallbacks to an empty text, here and further down, just let the reading go on; a missing
    // text has already been reported.
    cap.name = name.value_or("");

    std::vector<std::string> assumptions;
    const Value& given_assumptions = proc["assumptions"];
    if (given_assumptions.is_array())
        for (const Value& a : given_assumptions.items())
            if (a.is_string() && !a.as_string().empty()) assumptions.push_back(a.as_string());
    // Items that are not texts, or are empty, were not copied, so a difference between the two
    // sizes reveals them.
    if (!given_assumptions.is_array() || assumptions.size() != given_assumptions.size() || assumptions.empty() ||
        assumptions.size() > 4)
        report("declaration", "\"assumptions\" must hold 1 to 4 texts");

    // The inputs and outputs come first, because the primary output, the forms, the example and
    // the placeholders are all checked by looking symbols up in them.
    Value inputs = read_inputs(proc["inputs"], shared, cap, report);
    Value outputs = read_outputs(proc["outputs"], shared, cap, report);
    if (primary && find_output(cap, *primary) == nullptr)
        report("declaration", "the primary output " + in_quotes(*primary) + " is not a declared output");
    // The closing quote is part of the expected start, so a longer key that merely begins with
    // this one does not pass.
    if (example && !(example->starts_with("solve('" + cap.key + "'") && example->ends_with(")")))
        report("declaration", "\"structured_example\" must read solve('" + cap.key + "', ...)");

    // The declared topic's area is the capability document's topic.
    if (topic) {
        // For "fluid flow / pumps" the area is "fluid flow", and it has to equal the lower-cased
        // name of the topic that lists the key. If no topic lists it, nothing is compared here,
        // and assemble reports the key.
        auto found = shared.topic_of.find(cap.key);
        std::size_t slash = topic->find(" / ");
        // The area is lower case; a sub-area may keep an acronym ("PID control").
        if (slash == std::string::npos || slash == 0 || slash + 3 >= topic->size() ||
            lower_ascii(topic->substr(0, slash)) != topic->substr(0, slash))
            report("declaration", "\"topic\" must read \"area / sub-area\" with the area in lower case");
        else if (found != shared.topic_of.end() && topic->substr(0, slash) != lower_ascii(found->second))
            report("topic membership",
                   "the declared topic " + in_quotes(*topic) + " is not under " + in_quotes(found->second) +
                       ", the topic that lists the key");
    }

    const Value& forms = root["forms"];
    if (!forms.is_array() || forms.size() == 0) {
        report("form shape", "\"forms\" must be a non-empty array");
    } else {
        for (std::size_t i = 0; i < forms.size(); ++i)
            if (auto form = read_form(forms.at(i), i, cap, report)) cap.forms.push_back(std::move(*form));
        // The order rules depend on positions. If a form was dropped as unreadable, the later ones
        // have moved up and would be reported for the wrong reason, so the rules wait until every
        // form reads.
        if (cap.forms.size() == forms.size()) check_form_order(cap, report);
    }

    Value questions = Value::array();
    Value templates = Value::array();
    for (const Value& form : cap.forms) {
        questions.push_back(form["q"]);
        // All questions are kept in the order of the forms, and the first two solved ones also
        // serve as the templates.
        if (form["outcome"].as_string() == "SOLVED" && templates.size() < 2) templates.push_back(form["q"]);
    }

    // The empty arrays are written as well, so that each procedure in the model data has the same
    // members.
    Value procedure = Value::object();
    Value assumption_list = Value::array();
    for (const std::string& text : assumptions) assumption_list.push_back(Value(text));
    procedure.append("assumptions", std::move(assumption_list));
    procedure.append("conditions", Value::array());
    procedure.append("equations", Value::array());
    procedure.append("inputs", std::move(inputs));
    procedure.append("key", Value(cap.key));
    procedure.append("keywords", Value::array());
    procedure.append("method", Value(method.value_or("")));
    procedure.append("name", Value(cap.name));
    procedure.append("native", Value(true));
    procedure.append("outputs", std::move(outputs));
    procedure.append("primary", Value(primary.value_or("")));
    procedure.append("questions", std::move(questions));
    procedure.append("structured_example", Value(example.value_or("")));
    procedure.append("templates", std::move(templates));
    procedure.append("topic", Value(topic.value_or("")));
    cap.procedure = std::move(procedure);

    read_document_entry(root["document"], cap, assumptions, report);

    // The explanation is optional. Without one cap.explain stays empty and the key is left out of
    // the catalogue's "explain" object.
    if (root.contains("explain")) {
        const Value& explain = root["explain"];
        if (check_members(explain, {"short", "standard"}, {}, report, "explain", "\"explain\"")) {
            auto short_text = required_text(explain, "short", report, "explain", "\"explain\"");
            auto standard = required_text(explain, "standard", report, "explain", "\"explain\"");
            if (short_text) check_placeholders(cap, *short_text, report, "\"short\"");
            if (standard) check_placeholders(cap, *standard, report, "\"standard\"");
            Value out = Value::object();
            out.append("short", Value(short_text.value_or("")));
            out.append("standard", Value(standard.value_or("")));
            cap.explain = std::move(out);
        }
    }
    return cap;
}

// The documented totals of the finished model.
struct Totals {
    // These numbers are compared only when options.strict is set. Adding or removing a capability,
    // form, input, output or explanation means changing them here too.
    std::size_t capabilities = 91;
    std::size_t forms = 419;
    // In the order of outcome_codes. Their sum, 205 + 93 + 27 + 94 = 419, has to equal the number
    // of forms above.
    std::array<std::size_t, 4> outcomes = {205, 93, 27, 94};
    std::size_t inputs = 427;
    std::size_t outputs = 200;
    std::size_t with_cond_math = 47;
    std::size_t with_explain = 88;
};

} // namespace

std::string Problem::message() const { return file + ": " + rule + ": " + detail; }

bool is_capability_key(std::string_view key) {
    constexpr std::string_view prefix = "chemeng_";
    // At least 11 bytes leave three or more after the 8-byte prefix, so name is not empty when its
    // ends are read. Unlike is_lower_snake, this rule allows no digits.
    if (key.size() < 11 || key.size() > 40 || !key.starts_with(prefix)) return false;
    std::string_view name = key.substr(prefix.size());
    if (name.front() == '_' || name.back() == '_') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c == '_' && name[i - 1] != '_'))) return false;
    }
    return true;
}

// Checks a formula tree from the root down and returns the first error it meets, or nothing if the
// tree is sound. A node is an array whose first item is its tag; the tag decides how many
// arguments follow and which of them are nodes themselves.
std::optional<std::string> check_math_node(const Value& node) {
    if (!node.is_array() || node.size() == 0 || !node.at(0).is_string()) return "not a node: " + json::write(node);
    const std::string& tag = node.at(0).as_string();
    // The tag is not counted, so the arguments stand at positions 1 to n.
    const std::size_t n = node.size() - 1;
    const std::string text_error = tag + ": text";
    auto unknown = [&] { return "unknown node " + tag + " with " + std::to_string(n) + " arguments"; };
    // Checks the arguments at the given positions as nodes. Callers test n first, so that the
    // positions exist.
    auto each = [&](std::initializer_list<std::size_t> positions) -> std::optional<std::string> {
        for (std::size_t i : positions)
            if (auto error = check_math_node(node.at(i))) return error;
        return std::nullopt;
    };

    // These seven one-letter tags share one rule: the first argument is a text. They hold no
    // further nodes, so the recursion ends at them.
    if (tag.size() == 1 && std::string_view("iknoprt").find(tag[0]) != std::string_view::npos) {
        if (n >= 1 && node.at(1).is_string()) return std::nullopt;
        return text_error;
    }
    if (tag == "g") {
        if (n < 1 || !node.at(1).is_array()) return "g: row";
        for (const Value& item : node.at(1).items())
            if (auto error = check_math_node(item)) return error;
        return std::nullopt;
    }
    if (tag == "s") {
        // The number must be finite as a double, so a literal such as 1e999 is refused.
        if (n >= 1 && node.at(1).is_number() && std::isfinite(node.at(1).as_double())) return std::nullopt;
        return "s: em";
    }
    // This tag needs at least two arguments, whereas the two in the next line take exactly two.
    if (tag == "f") return n >= 2 ? each({1, 2}) : unknown();
    if (tag == "_" || tag == "^") return n == 2 ? each({1, 2}) : unknown();
    if (tag == "^_") return n == 3 ? each({1, 2, 3}) : unknown();
    if (tag == "a") {
        if (n != 2) return unknown();
        if (!node.at(1).is_string()) return text_error;
        return each({2});
    }
    if (tag == "d") {
        if (n != 3) return unknown();
        if (!node.at(1).is_string() || !node.at(2).is_string()) return text_error;
        return each({3});
    }
    if (tag == "L") {
        if (n != 3) return unknown();
        if (!node.at(1).is_string()) return text_error;
        // Either of these two arguments may be null, which stands for an absent node; anything
        // else has to be a valid one.
        for (std::size_t i : {2u, 3u})
            if (!node.at(i).is_null())
                if (auto error = check_math_node(node.at(i))) return error;
        return std::nullopt;
    }
    if (tag == "q") {
        if (n < 1) return unknown();
        // The second node is optional and is checked only when it is there.
        return n >= 2 ? each({1, 2}) : each({1});
    }
    if (tag == "m") {
        if (n < 3) return unknown();
        const Value& rows = node.at(1);
        if (!rows.is_array()) return "m: rows";
        // The first argument is a list of rows, each a list of cells, and each cell is a node. The
        // two arguments after it are texts.
        for (const Value& row : rows.items()) {
            if (!row.is_array()) return "m: row";
            for (const Value& cell : row.items())
                if (auto error = check_math_node(cell)) return error;
        }
        if (!node.at(2).is_string() || !node.at(3).is_string()) return text_error;
        return std::nullopt;
    }
    return unknown();
}

// Reads the files as text and leaves the parsing to assemble. It goes through all of them before
// it gives up, so every file that cannot be opened is named in one run.
std::expected<Sources, std::vector<Problem>> read_sources(const std::filesystem::path& data_dir) {
    std::vector<Problem> problems;
    // Returns the file even when it could not be opened, then with an empty text. The caller need
    // not test it, since the recorded problem makes the whole call fail at the end.
    auto read = [&](const std::filesystem::path& path, std::string name) {
        SourceFile file{std::move(name), {}};
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems.push_back(Problem{file.name, "missing file", "cannot read " + path.string()});
            return file;
        }
        std::ostringstream text;
        text << in.rdbuf();
        file.text = text.str();
        return file;
    };
    Sources sources;
    const std::filesystem::path shared = data_dir / "shared";
    sources.header = read(shared / "header.json", "shared/header.json");
    sources.kinds = read(shared / "kinds.json", "shared/kinds.json");
    sources.labels = read(shared / "labels.json", "shared/labels.json");
    sources.terms = read(shared / "terms.json", "shared/terms.json");
    sources.topics = read(shared / "topics.json", "shared/topics.json");

    std::vector<std::filesystem::path> paths;
    // With the error_code overload a missing directory does not throw: the iterator then equals
    // the end, the loop is not entered, and the error is reported after it.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir / "capabilities", error))
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    if (error)
        problems.push_back(
            Problem{"capabilities", "missing file", "cannot list " + (data_dir / "capabilities").string()});
    // A directory is listed in no fixed order. Sorting makes the order of the problems the same on
    // every machine, and also which of two clashing files is taken as the first.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths)
        sources.capabilities.push_back(read(path, "capabilities/" + path.filename().string()));
    if (!problems.empty()) return std::unexpected(std::move(problems));
    return sources;
}

std::expected<Documents, std::vector<Problem>> assemble(const Sources& sources, const Options& options) {
    std::vector<Problem> problems;
    Shared shared;
    auto header = parse_file(sources.header, problems);
    auto kinds = parse_file(sources.kinds, problems);
    auto labels = parse_file(sources.labels, problems);
    auto terms = parse_file(sources.terms, problems);
    auto topics = parse_file(sources.topics, problems);
    // Past this point each of the five optionals holds a value, which is what allows the plain *
    // and -> below.
    if (!problems.empty()) return std::unexpected(std::move(problems));

    {
        // Each block reports under the name of its own file. The kinds are checked before the
        // labels and terms, because both look names up in shared.kind_names.
        Reporter report(problems, sources.header.name);
        if (!header->is_object()) report("header", "the header must be an object");
        else check_header(*header, report);
    }
    {
        Reporter report(problems, sources.kinds.name);
        if (!kinds->is_object()) report("kinds", "the kinds must be an object from name to kind");
        else check_kinds(*kinds, report, shared.kind_names);
    }
    {
        Reporter report(problems, sources.labels.name);
        if (!labels->is_object()) report("labels", "the labels must be an object from phrase to [kind, role]");
        else check_labels(*labels, shared, report);
    }
    {
        Reporter report(problems, sources.terms.name);
        if (!terms->is_object()) report("terms", "the terms must be an object");
        else check_terms(*terms, shared, report);
    }
    {
        Reporter report(problems, sources.topics.name);
        check_topics(*topics, shared, report);
    }
    // The capability checks depend on the kinds and topics. With those incomplete they would
    // report sound files, so the run stops here first.
    if (!problems.empty()) return std::unexpected(std::move(problems));

    // The capabilities, each checked on its own, then against each other.
    std::map<std::string, Capability> caps; // by key, ascending
    // Leads from a question label to the first capability that used it. A label has to belong to
    // one capability in the whole model, not just within its file.
    std::map<std::string, std::string> label_owner;
    for (const SourceFile& file : sources.capabilities) {
        auto cap = read_capability(file, shared, problems);
        // The reason has been reported by read_capability, so the run goes on with the next file.
        if (!cap) continue;
        Reporter report(problems, file.name);
        if (!shared.topic_of.contains(cap->key))
            report("topic membership", in_quotes(cap->key) + " is in no topic of " + sources.topics.name);
        for (const std::string& label : cap->labels) {
            auto [it, fresh] = label_owner.emplace(label, cap->key);
            if (!fresh)
                report("forms rule 1",
                       "the question label " + in_quotes(label) + " is already used by " + in_quotes(it->second));
        }
        // Copied because the emplace below moves the capability that holds the original.
        std::string key = cap->key;
        if (caps.contains(key)) {
            report("unique key", in_quotes(key) + " has more than one capability file");
            continue;
        }
        caps.emplace(std::move(key), std::move(*cap));
    }

    // Within a topic the capabilities stand in the order of their names.
    for (const Value& topic : topics->items()) {
        // Starts anew for each topic, since names are compared within a topic only.
        const Capability* previous = nullptr;
        for (const Value& key : topic["caps"].items()) {
            auto found = caps.find(key.as_string());
            // A listed key without a file is passed over here. The strict run reports it further
            // down, and otherwise it is simply left out of the catalogue.
            if (found == caps.end()) continue;
            const Capability& cap = found->second;
            // The names must strictly ascend, so two equal names in a topic are reported as well.
            // The comparison goes by bytes, which puts capital letters before small ones.
            if (previous != nullptr && !(previous->name < cap.name)) {
                Reporter report(problems, cap.file);
                report("topic order",
                       "in " + in_quotes(topic["name"].as_string()) + " the key comes after " +
                           in_quotes(previous->key) + ", but its name " + in_quotes(cap.name) +
                           " does not sort after " + in_quotes(previous->name));
            }
            previous = &cap;
        }
    }

    if (options.strict) {
        Totals expected;
        // The values go by position in the order of the members of Totals. A member left out here
        // would start from its documented total, given by its default, and the counts would be
        // added on top of it.
        Totals found{caps.size(), 0, {}, 0, 0, 0, 0};
        for (const auto& [key, cap] : caps) {
            found.forms += cap.forms.size();
            for (std::size_t i = 0; i < 4; ++i) found.outcomes[i] += cap.outcome_counts[i];
            found.inputs += cap.inputs.size();
            found.outputs += cap.outputs.size();
            // Each bool adds 0 or 1, so these two sums count the capabilities that have the part.
            found.with_cond_math += cap.entry.contains("cond_math");
            found.with_explain += cap.explain.has_value();
        }
        Reporter report(problems, "(all capability files)");
        auto compare = [&](std::string_view what, std::size_t want, std::size_t have) {
            if (want != have)
                report("totals",
                       std::string(what) + ": " + std::to_string(have) + " instead of " + std::to_string(want));
        };
        compare("capabilities", expected.capabilities, found.capabilities);
        compare("forms", expected.forms, found.forms);
        for (std::size_t i = 0; i < 4; ++i)
            compare(std::string(outcome_codes[i]) + " forms", expected.outcomes[i], found.outcomes[i]);
        compare("inputs", expected.inputs, found.inputs);
        compare("outputs", expected.outputs, found.outputs);
        compare("capabilities with condition formulas", expected.with_cond_math, found.with_cond_math);
        compare("capabilities with explanations", expected.with_explain, found.with_explain);
        // Each key stands in topic_of once, so its size is the number of different keys in the
        // topics. Together with the loop below it ties the topics to the capability files.
        compare("keys in the topics", expected.capabilities, shared.topic_of.size());
        Reporter topic_report(problems, sources.topics.name);
        for (const auto& [key, topic] : shared.topic_of)
            if (!caps.contains(key)) topic_report("totals", in_quotes(key) + " has no capability file");
    }
    // The last point at which problems can be returned. From here on the parts are moved out of
    // caps, and nothing below adds to the list.
    if (!problems.empty()) return std::unexpected(std::move(problems));

    // The model data: keys sorted at every level, ASCII only.
    Value forms = Value::array();
    Value procedures = Value::array();
    // caps is a map by key, so forms and procedures come out in ascending order of key. The forms
    // of one capability stay together in the order of their file.
    for (auto& [key, cap] : caps) {
        for (Value& form : cap.forms) forms.push_back(std::move(form));
        procedures.push_back(std::move(cap.procedure));
    }
    Value model = Value::object();
    // The header's "dist" and "id" change their names here to "distribution" and "model". The
    // catalogue keeps the header's own names.
    model.append("distribution", (*header)["dist"]);
    model.append("forms", std::move(forms));
    model.append("kinds", *kinds);
    model.append("labels", *labels);
    model.append("model", (*header)["id"]);
    model.append("procedures", std::move(procedures));
    // These two lists are written empty; no source file feeds them.
    model.append("relations", Value::array());
    model.append("skipped", Value::array());
    model.append("terms", *terms);
    model.append("version", (*header)["version"]);
    sort_keys(model);

    // The capability document: topics in their order with the capabilities
    // that exist, entries in topic order, explanations by key.
    Value doc_topics = Value::array();
    Value doc_caps = Value::object();
    for (const Value& topic : topics->items()) {
        Value keys = Value::array();
        for (const Value& key : topic["caps"].items()) {
            auto found = caps.find(key.as_string());
            if (found == caps.end()) continue;
            keys.push_back(key);
            // The entry is moved out, which works because check_topics lets a key stand in one
            // topic only; a second use would find an emptied value.
            doc_caps.append(key.as_string(), std::move(found->second.entry));
        }
        Value t = Value::object();
        t.append("name", topic["name"]);
        t.append("caps", std::move(keys));
        doc_topics.push_back(std::move(t));
    }
    Value explain = Value::object();
    // Walks the map and not the topics, so the explanations come in ascending order of key, unlike
    // the entries.
    for (auto& [key, cap] : caps)
        if (cap.explain) explain.append(key, std::move(*cap.explain));
    Value catalogue = Value::object();
    for (std::string_view key : header_members) catalogue.append(std::string(key), (*header)[key]);
    catalogue.append("topics", std::move(doc_topics));
    catalogue.append("caps", std::move(doc_caps));
    catalogue.append("explain", std::move(explain));

    Documents documents;
    documents.model_data = json::write(model, json::WriteOptions{.indent = -1, .spaced = true, .ascii_only = true});
    // Written without sorting, so the members keep the order in which they were appended above,
    // header members first.
    documents.catalogue = json::write(catalogue);
    documents.id = (*header)["id"].as_string();
    return documents;
}

namespace {

// A text as adjacent raw string literals of modest size, split only between
// UTF-8 characters.
std::string raw_literals(std::string_view text) {
    // The delimiter must not occur in the text; a JSON text could only hold
    // it as the end of a string, but look rather than assume.
    std::string delimiter = "olvdoc";
    while (text.find(")" + delimiter + "\"") != std::string_view::npos) delimiter += "x";
    // In the usual case a literal starts with R"olvdoc( and ends with )olvdoc". Nothing in between
    // needs escaping, which is why the quotes and backslashes of the JSON can stand as they are.
    const std::string open = "R\"" + delimiter + "(";
    const std::string close = ")" + delimiter + "\"";
    // Compilers may limit the length of a single literal. Adjacent literals are joined into one
    // array when the source is compiled, so the pieces leave no trace in the data.
    constexpr std::size_t chunk = 8192;
    std::string out;
    std::size_t pos = 0;
    // Runs at least once, so that even an empty text gives one empty literal and the generated
    // array has something to be initialised with.
    do {
        // A continuation byte of UTF-8 has the bits 10xxxxxx, so masking it with 0xC0 gives 0x80.
        // The end moves forward over such bytes, at most three in valid UTF-8, and a piece can
        // thus reach 8195 bytes.
        std::size_t end = std::min(text.size(), pos + chunk);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        out += "    ";
        out += open;
        out += text.substr(pos, end - pos);
        out += close;
        out += "\n";
        pos = end;
    } while (pos < text.size());
    return out;
}

} // namespace

// Writes the whole C++ source as one text and touches no file; the caller stores it. The names it
// uses, such as ModelRegistration and model, have to fit what olv/model/lib.hpp declares.
std::string embed_source(const Documents& documents) {
    std::string out;
    out += "// Generated by assemble_documents from chemical-engineering/data; edit the sources there.\n";
    out += "#include \"olv/model/lib.hpp\"\n\n";
    out += "namespace lib {\n\nnamespace {\n\n";
    out += "constexpr char model_data_text[] =\n" + raw_literals(documents.model_data) + "    ;\n\n";
    out += "constexpr char catalogue_text[] =\n" + raw_literals(documents.catalogue) + "    ;\n\n";
    out += "} // namespace\n\n";
    // sizeof counts the terminating zero of the array, hence the - 1. constinit makes the compiler
    // refuse these objects if they needed initialising at run time, so code that runs during
    // start-up can already read them.
    out += "constinit const std::string_view model_data_document{model_data_text, sizeof model_data_text - 1};\n";
    out += "constinit const std::string_view catalogue_document{catalogue_text, sizeof catalogue_text - 1};\n";
    // json::write supplies the quotes around the id, so the result stands in the generated source
    // as a string literal.
    out += "constinit const ModelRegistration registration{" + json::write(Value(documents.id)) +
        ", &model, {catalogue_text, sizeof catalogue_text - 1}};\n\n";
    out += "} // namespace lib\n";
    return out;
}

} // namespace documents
