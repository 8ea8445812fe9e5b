// The desktop's model data: the catalogue index of models stored in the
// program, each registered model's capability document, and the input form
// of a capability built from the model's package and its worked example.
//
// Both documents are read once, on first use, from any thread, and then
// shared read-only for the life of the process. A broken catalogue index
// stops the program; a broken capability document reads as an empty one
// (no capability records, no explanations), so that pages still open with
// names made from keys.
#pragma once

#include "olv/engine/json.hpp"
#include "olv/model/lib.hpp"
#include "olv/engine/pack.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace data {

// ---------------------------------------------------------------------------
// Catalogue index

struct IndexTopic {
    std::string name;
    // [capability key, capability name, capability kind], in display order.
    std::vector<std::array<std::string, 3>> caps;
};

struct IndexModel {
    std::string id;
    std::string display;
    std::string field;
    std::string summary;
    std::string version;
    std::vector<IndexTopic> topics;
};

// The catalogue index as stored in the program (a JSON array of models).
extern const std::string_view catalogue_index;

// ---------------------------------------------------------------------------
// Capability document

struct Output {
    std::string symbol;
    std::string meaning;
    std::string unit; // empty for a dimensionless output
};

// One styled run of an equation's text.
struct EqRun {
    std::string text;
    std::uint8_t style = 0; // 0 plain, 1 superscript, 2 subscript
};

struct CapData {
    std::string name;
    std::string kind;
    std::string purpose;
    std::vector<EqRun> eq;
    std::optional<json::Value> math; // a formula tree, unchecked
    std::vector<std::string> conditions;
    std::vector<std::optional<json::Value>> cond_math;
    std::vector<Output> outputs;
    std::string question;
    std::optional<std::string> target;
    // input symbol -> (value text, unit text)
    std::unordered_map<std::string, std::pair<std::string, std::string>> example;
};

struct Explain {
    std::optional<std::string> standard;
    std::optional<std::string> short_; // "short" in the document
};

struct ModelDoc {
    std::string id;
    std::string dist;
    std::string display;
    std::string version;
    std::unordered_map<std::string, CapData> caps;
    std::unordered_map<std::string, Explain> explain;
};

// ---------------------------------------------------------------------------
// Readers. Errors are texts such as "missing field `summary`" or
// "invalid length 1, expected a tuple of size 2"; document readers add the
// JSON reader's line and column for syntax errors.

std::expected<std::vector<IndexModel>, std::string> read_index(std::string_view text);
std::expected<ModelDoc, std::string> read_model_doc(std::string_view text);
std::expected<IndexTopic, std::string> read_index_topic(const json::Value& value);
std::expected<CapData, std::string> read_cap_data(const json::Value& value);
// The "outputs" list of a capability.
std::expected<std::vector<Output>, std::string> read_output(const json::Value& value);

// ---------------------------------------------------------------------------
// Shared records

// The models the desktop knows, in registration order (one: the chemical
// engineering model).
std::span<const lib::ModelRegistration* const> registrations();

// The catalogue entries of registered models, in index order. The first call
// reads the stored index; a broken index throws `lib::FatalError` with "the
// bundled index is valid" and the reader's error.
const std::vector<IndexModel>& catalogue();

// The entry of a model id, or nullptr.
const IndexModel* catalogue_entry(std::string_view id);

// The capability document of registration `index` (an existing one), read
// on the first call for that registration.
const ModelDoc& model_doc(std::size_t index);

// The registration number of a model id, or none.
std::optional<std::size_t> registration_index(std::string_view id);

// ---------------------------------------------------------------------------
// Capability forms

struct FormField {
    std::string symbol;
    std::string meaning;
    std::string si_unit; // empty for "number" and for kinds the package lacks
    std::string type; // "number" when the declaration gives none
    std::vector<std::string> choices;
    bool required = true;
    std::string value; // the texts being edited
    std::string unit;
    std::string example_value; // the worked example, for resetting
    std::string example_unit;
};

struct Form {
    std::string key;
    std::vector<FormField> fields;
    std::optional<std::string> target; // none for procedure forms
    std::optional<std::string> example_target;
    std::string model;
    bool choose_target = false; // formula capabilities: the user picks what to find
};

// The form of a capability of the registered model, prefilled with its
// worked example; none when the package has no capability with that key.
std::optional<Form> form_for(std::string_view key);

// The same from explicit sources, for any package and document.
std::optional<Form> build_form(const pack::Package& package, const ModelDoc& doc, std::string_view model_id,
                               std::string_view key);

// The SI unit text of a quantity kind; empty when the package lacks it.
std::string kind_unit(const pack::Package& package, std::string_view kind);

} // namespace data
