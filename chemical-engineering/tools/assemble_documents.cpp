// Build step: validates the document sources under chemical-engineering/data
// and writes the C++ source that embeds the model data and the capability
// document into the chemical_engineering library.
//
//   assemble_documents --data <dir> --output <file.cpp> [--strict] [--json <dir>]
//
// --strict also requires the documented totals of the finished model; --json
// writes the two documents as model_data.json and catalogue.json besides, for
// reading. Problems go to standard error, one per line, naming the file and
// the rule, and the exit code is 1; the output is then left untouched.
#include "documents.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

int usage() {
    std::fputs("usage: assemble_documents --data <dir> --output <file.cpp> [--strict] [--json <dir>]\n", stderr);
    return 2;
}

// Writes through a temporary file, so that a build stopped half-way never
// leaves a truncated source behind.
bool write_file(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path data_dir, output, json_dir;
    documents::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--strict") options.strict = true;
        else if (arg == "--data" && i + 1 < argc) data_dir = argv[++i];
        else if (arg == "--output" && i + 1 < argc) output = argv[++i];
        else if (arg == "--json" && i + 1 < argc) json_dir = argv[++i];
        else return usage();
    }
    if (data_dir.empty() || output.empty()) return usage();

    auto report = [&](const std::vector<documents::Problem>& problems) {
        for (const documents::Problem& problem : problems) {
            // Problems of a file name its path; problems of the whole (the
            // totals) name what they count.
            std::string where = problem.file.starts_with("(") ? problem.file : (data_dir / problem.file).string();
            std::string line = where + ": " + problem.rule + ": " + problem.detail + "\n";
            std::fputs(line.c_str(), stderr);
        }
        std::fprintf(stderr, "assemble_documents: %zu problem(s); the documents were not written\n", problems.size());
        return 1;
    };

    auto sources = documents::read_sources(data_dir);
    if (!sources) return report(sources.error());
    auto built = documents::assemble(*sources, options);
    if (!built) return report(built.error());

    if (!json_dir.empty() &&
        (!write_file(json_dir / "model_data.json", built->model_data) ||
         !write_file(json_dir / "catalogue.json", built->catalogue))) {
        std::fprintf(stderr, "assemble_documents: cannot write into %s\n", json_dir.string().c_str());
        return 1;
    }
    if (!write_file(output, documents::embed_source(*built))) {
        std::fprintf(stderr, "assemble_documents: cannot write %s\n", output.string().c_str());
        return 1;
    }
    return 0;
}
