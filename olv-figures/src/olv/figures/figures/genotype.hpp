// The pieces of the genotype figures: which text inputs hold genotypes
// written as allele pairs (AaBb: one pair of one letter per gene, upper case
// for the dominant allele), the three genotypes of a gene, and a genotype
// written again with one gene changed.
#pragma once

#include "olv/figures/figures.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace figures {

// A request input whose text is a genotype.
struct GenotypeInput {
    std::string name;
    std::string text; // trimmed of white space at both ends
    std::vector<std::string> genes; // two letters each, in written order
};

// The genotype that a text holds: 2 to 16 ASCII letters after trimming, an
// even count, each pair the same letter in either case.
std::optional<GenotypeInput> read_genotype(std::string_view name, std::string_view text);
// The text inputs whose text is a genotype, in request order.
std::vector<GenotypeInput> genotype_inputs(const FigureContext& context);
// The first letter of every gene in lower case: "AaBb" gives "ab".
std::string gene_letters(const std::vector<std::string>& genes);
// The upper-case pair, the mixed pair and the lower-case pair of one gene:
// "Aa" gives AA, Aa, aa; "aA" gives AA, aA, aa.
std::array<std::string, 3> gene_genotypes(std::string_view gene);
// The genes written in order with gene i replaced by the given text.
std::string with_gene(const std::vector<std::string>& genes, std::size_t i, std::string_view text);

} // namespace figures
