// The genotype figures: the tracked result for every genotype of every gene
// of one genotype input (bars), and over the first gene of the first two
// genotype inputs (a 3 x 3 grid of cells).
#include "olv/figures/figures/genotype.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <cmath>

namespace figures {

namespace {

// Works on ASCII alone, with no locale: a byte outside A to Z, such as part of a UTF-8 sequence,
// comes back unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The pointer refers into infos, so it holds only as long as that vector does. Null means that no
// entry has this symbol.
const InputInfo* info_for(const std::vector<InputInfo>& infos, std::string_view symbol) {
    for (const InputInfo& info : infos)
        if (info.symbol == symbol) return &info;
    return nullptr;
}

// Runs one whole evaluation with the changed inputs and reads q from its values. An evaluation
// without an answer gives an empty optional, which callers treat as a gap rather than an error.
std::optional<double> changed_value(FigureBudget& budget, const engine::InputPairs& inputs, const TrackedValue& q) {
    auto answer = evaluate(budget, inputs);
    if (!answer) return std::nullopt;
    return tracked_number(answer_values(*budget.package, budget.key, *answer), q);
}

} // namespace

std::optional<GenotypeInput> read_genotype(std::string_view name, std::string_view raw) {
    std::string text(strings::trim(raw));
    // At most 16 letters means at most 8 genes. The even count also keeps text[i + 1] in range in
    // the loop below.
    if (text.size() < 2 || text.size() > 16 || text.size() % 2 != 0) return std::nullopt;
    GenotypeInput input{std::string(name), text, {}};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        char x = text[i], y = text[i + 1];
        // "AaBb" passes as Aa and Bb, while "ABab" fails at its first pair because A and B differ.
        // One bad pair rejects the whole text.
        if (!letter(x) || !letter(y) || lower(x) != lower(y)) return std::nullopt;
        input.genes.push_back(text.substr(i, 2));
    }
    return input;
}

std::vector<GenotypeInput> genotype_inputs(const FigureContext& context) {
    std::vector<GenotypeInput> found;
    for (const auto& [name, value] : context.inputs) {
        const InputInfo* info = info_for(context.infos, name);
        // An input without an entry in the infos is skipped, as is one of another type. Any text
        // of matching pairs counts as a genotype, even a plain "AA".
        if (!info || info->type != "text") continue;
        auto text = json_text(value);
        if (!text) continue;
        if (auto genotype = read_genotype(name, *text)) found.push_back(std::move(*genotype));
    }
    return found;
}

// Dropping the case lets "AaBb" and "aabb" compare as equal, both "ab". The order still counts:
// "BbAa" gives "ba".
std::string gene_letters(const std::vector<std::string>& genes) {
    std::string letters;
    for (const std::string& gene : genes)
        if (!gene.empty()) letters += lower(gene[0]);
    return letters;
}

std::array<std::string, 3> gene_genotypes(std::string_view gene) {
    char x = gene.size() > 0 ? gene[0] : 'a';
    char y = gene.size() > 1 ? gene[1] : x;
    // The mixed pair keeps the order in which it was written, so "aA" finds itself in the list.
    // For a pair that read_genotype accepted, exactly one of the three texts equals the gene, and
    // genotype_bars relies on that to place the entered value.
    std::string mixed = x == y ? std::string{upper(x), lower(x)} : std::string{x, y};
    return {std::string{upper(x), upper(x)}, mixed, std::string{lower(x), lower(x)}};
}

// Gene 1 of AaBb replaced by "bb" gives "Aabb". An index past the end changes nothing.
std::string with_gene(const std::vector<std::string>& genes, std::size_t i, std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < genes.size(); ++k) out += k == i ? std::string(text) : genes[k];
    return out;
}

std::vector<FigureParts> genotype_bars(FigureBudget& budget, const FigureContext& context) {
    std::vector<FigureParts> result;
    if (context.tracked.empty()) return result;
    std::vector<GenotypeInput> inputs = genotype_inputs(context);
    if (inputs.size() < 2) return result;
    std::string letters = gene_letters(inputs.front().genes);
    // Every input must name the same genes in the same order: AaBb with aaBB goes on, AaBb with
    // AaCc gives no figures.
    for (const GenotypeInput& input : inputs)
        if (gene_letters(input.genes) != letters) return result;

    const TrackedValue& q = context.tracked.front();
    std::string label = tracked_label(context.values, q);
    std::string bare = strip_paren_suffix(label);
    std::string display = tracked_name(q);
    // The result for the genotypes as entered is already in the context, so both figures reuse it
    // instead of evaluating again.
    std::optional<double> base = tracked_number(context.values, q);
    std::string base_text = base ? num::format_significant(*base, 4) : std::string();

    // Bars over every genotype of every gene of the last genotype input.
    const GenotypeInput& g = inputs.back();
    // Each gene has three genotypes and one is the entered one, so two evaluations per gene
    // remain: four genes make 12 bars from 8 evaluations.
    if (points_budget(budget) >= 2 * g.genes.size()) {
        std::vector<std::string> labels;
        Series series{"", {}};
        std::vector<std::size_t> highlights;
        for (std::size_t i = 0; i < g.genes.size(); ++i) {
            auto genotypes = gene_genotypes(g.genes[i]);
            for (std::size_t t = 0; t < 3; ++t) {
                labels.push_back(genotypes[t]);
                if (genotypes[t] == g.genes[i]) {
                    series.values.push_back(base);
                    // Three bars per gene, in order: the mixed pair of the second gene is bar 3 *
                    // 1 + 1 = 4, counted from 0.
                    highlights.push_back(3 * i + t);
                } else {
                    // A failed evaluation still adds an empty entry, which keeps the values in
                    // step with the labels and the highlight indices.
                    series.values.push_back(
                        changed_value(budget,
                                      with_input_text(context.inputs, g.name, with_gene(g.genes, i, genotypes[t])), q));
                }
            }
        }
        std::size_t present = 0;
        for (const auto& v : series.values) present += v.has_value();
        // A single bar compares nothing, so at least two values must be present. Without them the
        // grid is still tried.
        if (present > 1) {
            std::string body =
                bar_chart(labels, {series}, highlights, "Genotype of one gene of " + g.name, label, context.heading);
            if (!body.empty()) {
                std::string title =
                    shorten_phrase(capitalize(bare), 50) + " for each genotype of each gene of " + g.name;
                std::string caption = "Each bar: " + decapitalize(bare) + " with one gene of " + g.name +
                    " changed to the genotype under it, every other gene and input as you entered them. "
                    "Highlighted: your " +
                    g.name + " = " + g.text + ", which gives " + display + " = " + base_text + ".";
                result.push_back(FigureParts{std::move(title), std::move(body), std::move(caption)});
            }
        }
    }

    // The grid over the first genes of the first two genotype inputs.
    if (points_budget(budget) < 8) return result;
    // Nine cells less the entered pair leave the eight evaluations just tested for. With three or
    // more inputs the bars show the last one, while the grid keeps to the first two.
    const GenotypeInput& a = inputs[0];
    const GenotypeInput& b = inputs[1];
    // front() has an element here because read_genotype accepts no text shorter than one pair.
    auto rows = gene_genotypes(a.genes.front());
    auto columns = gene_genotypes(b.genes.front());
    // NAN marks a cell without a value; heat_map draws it as an unshaded square without a number.
    std::vector<std::vector<double>> cells(3, std::vector<double>(3, NAN));
    std::size_t finite = 0;
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            std::optional<double> value;
            if (rows[r] == a.genes.front() && columns[c] == b.genes.front()) {
                value = base;
            } else {
                auto changed = with_input_text(context.inputs, a.name, with_gene(a.genes, 0, rows[r]));
                // Builds on the inputs already changed for the row, so both replacements hold in
                // the same evaluation.
                changed = with_input_text(changed, b.name, with_gene(b.genes, 0, columns[c]));
                value = changed_value(budget, changed, q);
            }
            if (value && std::isfinite(*value)) {
                cells[r][c] = *value;
                ++finite;
            }
        }
    // Fewer than four finite cells out of nine drop the grid, but a bar figure already in the
    // result is still returned.
    if (finite < 4) return result;
    std::vector<std::string> row_labels, column_labels;
    // The genotype stands last in the label. Three rows and columns give cells of 70 units, for
    // which heat_map passes column labels to keep_end with a limit of 8 and row labels to
    // truncate_label with 10.
    for (const std::string& t : rows) row_labels.push_back(a.name + " " + t);
    for (const std::string& t : columns) column_labels.push_back(b.name + " " + t);
    std::string body = heat_map(cells, row_labels, column_labels, context.heading);
    if (body.empty()) return result;
    std::string title =
        shorten_phrase(capitalize(bare), 40) + " for every genotype of the first gene of " + a.name + " and " + b.name;
    std::string caption = "Each cell: " + decapitalize(bare) + " with the first gene of " + a.name + " (row) and of " +
        b.name + " (column) as labelled, every other gene and input as you entered them (your " + a.name + " = " +
        a.text + ", " + b.name + " = " + b.text + "; " + display + " = " + base_text + ").";
    result.push_back(FigureParts{std::move(title), std::move(body), std::move(caption)});
    return result;
}

} // namespace figures
