// The model's two stored documents, assembled from their sources.
//
// The model data (read by the package loader) and the capability document
// (read by the desktop) are large JSON texts that nobody should edit as a
// whole. Their sources are small files under chemical-engineering/data:
//
//   shared/header.json     ids, display texts and the version of the model
//   shared/kinds.json      the quantity kinds
//   shared/labels.json     label phrases -> [kind, role]
//   shared/terms.json      the general question reader's vocabulary
//   shared/topics.json     the ten topics with their capability keys in order
//   capabilities/<name>.json  one capability: its declaration, its documented
//                          question forms, its capability-document entry and
//                          its explanation templates
//
// `assemble` validates the sources and builds both documents in their stored
// layout; the build runs it through the assemble_documents tool, which writes
// the documents into a generated source of the chemical_engineering library.
// Any problem stops the build with a message naming the file and the rule.
//
// Layout of a capability file (members of the model data that are the same
// for every capability, and members that follow from others, are not
// written: the assembler adds them):
//
//   {
//     "key": "chemeng_...",
//     "procedure": {"name", "topic", "method", "primary", "assumptions",
//                   "inputs": [{"symbol", "type" (default "number"), "kind",
//                               "meaning", "required" (default true),
//                               "choices", "min", "max", "min_length",
//                               "max_length"}],
//                   "outputs": [{"symbol", "kind", "meaning", "unit"}],
//                   "structured_example"},
//     "document": {"purpose", "eq", "math", "cond_math" (optional),
//                  "example": {symbol: value text, or [value text, unit]}},
//     "explain": {"short", "standard"}            (optional)
//     "forms": [{"outcome", "q", "inputs", "checks"}]  (in documented order)
//   }
//
// Derived members: the declaration's "questions" (every form's question) and
// "templates" (the first two solved ones), "conditions", "equations" and
// "keywords" (empty), "native" (true); the document entry's "name", "kind",
// "conditions" (the assumptions), "outputs" and "question" (the first form's).
#pragma once

#include "olv/engine/json.hpp"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// One source file: its name relative to the data folder
// ("capabilities/unsteady_mixing_tank.json") and its text.
struct SourceFile {
    std::string name;
    std::string text;
};

struct Sources {
    SourceFile header;
    SourceFile kinds;
    SourceFile labels;
    SourceFile terms;
    SourceFile topics;
    std::vector<SourceFile> capabilities; // any order; the documents have their own
};

// One reason the sources cannot become documents.
struct Problem {
    std::string file; // the source file's name, or a description for totals
    std::string rule; // "forms rule 3", "key rule", "math", ...
    std::string detail; // what is wrong, with the form or member concerned
    // "{file}: {rule}: {detail}"
    std::string message() const;
};

struct Options {
    // Also require the documented totals of the finished model: 91
    // capabilities (every key of the topics), 419 forms (205 SOLVED, 93
    // NEEDS_INPUT, 27 INVALID_INPUT, 94 UNRECOGNIZED_FORMAT), 427 inputs, 200
    // outputs, 47 entries with condition formulas and 88 with explanations.
    // Off while capabilities are still being added.
    bool strict = false;
};

struct Documents {
    std::string model_data; // ASCII only, ", " and ": " separators, keys sorted at every level
    std::string catalogue; // compact UTF-8, keys in their documented order
    std::string id; // the model id of the header
};

// Reads the sources from a data folder laid out as above; capability files
// come in the order of their names. Missing or unreadable files are problems.
std::expected<Sources, std::vector<Problem>> read_sources(const std::filesystem::path& data_dir);

// Validates the sources and builds both documents; every problem found is
// reported, in the order of the files.
std::expected<Documents, std::vector<Problem>> assemble(const Sources& sources, const Options& options = {});

// The C++ source that embeds the documents: it defines lib::model_data_document,
// lib::catalogue_document and lib::registration (declared in lib.hpp) as constant data.
std::string embed_source(const Documents& documents);

// Whether a value is a well-formed formula tree: none when it is, else the
// first error of a depth-first walk ("not a node: 42", "g: row", "s: em",
// "i: text", "unknown node ^ with 1 arguments").
std::optional<std::string> check_math_node(const json::Value& node);

// Whether `key` is a capability key: "chemeng_" and a lower-case snake-case
// name, 11 to 40 bytes.
bool is_capability_key(std::string_view key);

} // namespace documents
