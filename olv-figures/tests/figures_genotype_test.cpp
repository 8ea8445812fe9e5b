// The genotype figures: which texts are genotypes, the three genotypes of a
// gene, and the bars and grid on a package whose dispatcher counts the
// dominant letters of two parents.
#include "olv/figures/figures/genotype.hpp"

#include "figures_svg_check.hpp"
#include "figures_test_package.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using coerce::Arg;
using engine::InputValue;
using engine::ProcedureOutcome;

TEST(Genotype, WhichTextsAreGenotypes) {
    struct Row {
        std::string text;
        // Holds nullopt for a text that must be turned down, otherwise the genotype text expected
        // back, which may be shorter than the input because outer whitespace is dropped.
        std::optional<std::string> read;
    };
    // Sixteen letters (eight genes) still pass and eighteen do not. The other refusals are an odd
    // letter count, a pair made of two different letters, a digit, empty text, and a non-ASCII
    // letter pair given as UTF-8 bytes.
    for (const Row& row : {Row{"Aa", "Aa"}, Row{"AaBbCcDdEeFfGgHh", "AaBbCcDdEeFfGgHh"}, Row{"  aaBB \n", "aaBB"},
                           Row{"AaBbCcDdEeFfGgHhIi", std::nullopt}, Row{"AaB", std::nullopt}, Row{"Ab", std::nullopt},
                           Row{"A1", std::nullopt}, Row{"", std::nullopt}, Row{"\xC3\x84\xC3\xA4", std::nullopt}}) {
        auto g = figures::read_genotype("p", row.text);
        EXPECT_EQ(g ? std::optional<std::string>(g->text) : std::nullopt, row.read) << row.text;
    }
    EXPECT_EQ(figures::read_genotype("p", "AaBB")->genes, (std::vector<std::string>{"Aa", "BB"}));
    EXPECT_EQ(figures::gene_letters({"Aa", "Bb"}), "ab");
    EXPECT_EQ(figures::gene_letters({"aa", "BB"}), "ab");
}

TEST(Genotype, GenotypesOfAGeneAndReplacing) {
    using Three = std::array<std::string, 3>;
    EXPECT_EQ(figures::gene_genotypes("Aa"), (Three{"AA", "Aa", "aa"}));
    // A mixed gene keeps the spelling it came with in the middle place. A gene with two equal
    // letters has no such spelling, so its middle entry puts the capital first.
    EXPECT_EQ(figures::gene_genotypes("aA"), (Three{"AA", "aA", "aa"}));
    EXPECT_EQ(figures::gene_genotypes("AA"), (Three{"AA", "Aa", "aa"}));
    EXPECT_EQ(figures::gene_genotypes("bb"), (Three{"BB", "Bb", "bb"}));
    // The gene index counts from zero, and the result is the whole genotype joined again, not just
    // the changed gene.
    EXPECT_EQ(figures::with_gene({"Aa", "Bb"}, 1, "BB"), "AaBB");
    EXPECT_EQ(figures::with_gene({"Aa", "Bb"}, 0, "aa"), "aaBb");
}

// Loaded once and shared by the tests. The fixture takes a copy, so replacing the dispatcher there
// leaves this package as loaded.
const pack::Package& loaded_package() {
    static const pack::Package package = figures_test::load_package("figures_pieces_model.json");
    return package;
}

std::size_t capitals(std::string_view text) {
    std::size_t n = 0;
    for (char c : text) n += c >= 'A' && c <= 'Z';
    return n;
}

class GenotypeFigureTest : public testing::Test {
protected:
    // The dispatcher captures this fixture, so the package copy must not be run after the fixture
    // is gone.
    GenotypeFigureTest() : package(loaded_package()) {
        package.dispatch = [this](std::string_view, const engine::ProcedureArgs& args) -> ProcedureOutcome {
            std::string p1 = args.at("p1").as<Arg::Text>().value, p2 = args.at("p2").as<Arg::Text>().value;
            // Recorded before the refusal check, so refused runs count in the totals too.
            seen.emplace_back(p1, p2);
            if (p1 == refused) return ProcedureOutcome::InvalidInput{"no"};
            // The weight of 10 keeps the parents apart: with at most four genes a parent has at
            // most 8 capitals. AaBb with aabb gives 2 + 10 * 0 = 2.
            return ProcedureOutcome::Solved{{{"y", json::Value(static_cast<double>(capitals(p1) + 10 * capitals(p2)))}},
                                            0.0};
        };
    }

    // Solves the entered inputs first, then draws around that answer. Infos are appended to the
    // context, so a test that draws again must reset the context first.
    std::vector<figures::FigureParts> draw(const std::string& p1, const std::string& p2,
                                           std::optional<std::uint64_t> points = std::nullopt) {
        context.inputs = {{"p1", InputValue(InputValue::Str{p1})}, {"p2", InputValue(InputValue::Str{p2})}};
        auto answer = engine::solve(package, "fig_gene", context.inputs, std::nullopt);
        context.values = figures::answer_values(package, "fig_gene", answer);
        context.tracked = {{"y", std::nullopt}};
        context.heading = "y = 1";
        // Each info points at a spec inside this fixture's package, so the package's procedures
        // must stay unchanged while the context is in use.
        for (const pack::InputSpec& spec : package.procedures[1].inputs)
            context.infos.push_back(figures::InputInfo{{}, {}, &spec, spec.symbol, spec.meaning, spec.type, "", {}});
        // Drops the run for the entered inputs, leaving only the runs the figures ask for.
        seen.clear();
        budget = figures::make_budget(package, "fig_gene", std::nullopt, points, std::nullopt);
        budget.measured = 2000;
        return figures::genotype_bars(budget, context);
    }

    pack::Package package;
    figures::FigureContext context;
    figures::FigureBudget budget;
    std::string refused;
    // The (p1, p2) texts in the order the dispatcher received them.
    std::vector<std::pair<std::string, std::string>> seen;
};

TEST_F(GenotypeFigureTest, BarsOnTheLastInputGridOverBoth) {
    auto parts = draw("AaBb", "aabb");
    ASSERT_GE(parts.size(), 1u);
    const auto& bars = parts.front();
    EXPECT_EQ(bars.title, "Share of dominant offspring for each genotype of each gene of p2");
    EXPECT_EQ(bars.caption,
              "Each bar: share of dominant offspring with one gene of p2 changed to the genotype under it, every other "
              "gene and input as you entered them. Highlighted: your p2 = aabb, which gives y = 2.");
    // The body is a fragment, so it is wrapped in one element to give the parser a single root.
    auto root = svg_check::parse("<g>" + bars.body + "</g>");
    ASSERT_EQ(root.error, "");
    std::vector<std::string> texts;
    // Held in a std::function so that the lambda can call itself for the children.
    std::function<void(const svg_check::Element&)> walk = [&](const svg_check::Element& e) {
        if (e.name == "text") texts.push_back(e.text);
        for (const auto& c : e.children) walk(c);
    };
    walk(*root.root);
    for (std::string label : {"AA", "Aa", "aa", "BB", "Bb", "bb"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
    // Four bars changed p2; the grid changed both parents 8 times.
    ASSERT_EQ(seen.size(), 12u);
    std::size_t bar_runs = 0;
    // The bars run first and leave p1 as entered: two genes of p2 with two other genotypes each
    // make four runs. The grid has 3 * 3 cells less the entered one, hence eight.
    for (std::size_t i = 0; i < 4; ++i) bar_runs += seen[i].first == "AaBb";
    EXPECT_EQ(bar_runs, 4u);
    // The first grid cell sets the first gene of both parents to AA and keeps their second genes,
    // Bb and bb.
    EXPECT_EQ(seen[4], (std::pair<std::string, std::string>{"AABb", "AAbb"}));
    if (parts.size() == 2) {
        EXPECT_EQ(parts[1].title, "Share of dominant offspring for every genotype of the first gene of p1 and p2");
        EXPECT_EQ(
            parts[1].caption,
            "Each cell: share of dominant offspring with the first gene of p1 (row) and of p2 (column) as labelled, "
            "every other gene and input as you entered them (your p1 = AaBb, p2 = aabb; y = 2).");
    }
    // The cell of the row Aa and column aa is the answer: never evaluated.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::pair<std::string, std::string>{"AaBb", "aabb"}), 0);
}

TEST_F(GenotypeFigureTest, WhatGivesNoFigure) {
    EXPECT_TRUE(draw("AaBb", "AaCc").empty()); // different genes
    EXPECT_TRUE(seen.empty());
    context = {};
    EXPECT_TRUE(draw("AaBb", "A1").empty()); // one genotype input only
    context = {};
    // Four genes: 7 points are too few for the bars and the grid; 8 pay for
    // the bars and leave nothing for the grid.
    EXPECT_TRUE(draw("AaBbCcDd", "AaBbCcDd", 7).empty());
    // Four genes need 4 * 2 = 8 runs for the bars, and the grid needs 8 as well. With 7 points
    // nothing is run at all, rather than part of a figure.
    EXPECT_TRUE(seen.empty());
    context = {};
    auto parts = draw("AaBbCcDd", "AaBbCcDd", 8);
    EXPECT_EQ(parts.size(), 1u);
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(GenotypeFigureTest, RefusedRowsHaveNoBarAndDocumentIsWellFormed) {
    refused = "  AaBb "; // every change of p2 alone keeps this text and is refused
    auto parts = draw("  AaBb ", "Aabb");
    // Four bar runs, all refused, plus eight for the grid.
    EXPECT_EQ(seen.size(), 12u);
    for (const auto& p : parts) {
        // This phrase belongs to the title of the bars; the grid's title says "for every genotype"
        // and does not match.
        EXPECT_EQ(p.title.find("for each genotype"), std::string::npos);
        // The caption shows p1 without the spaces it was entered with.
        EXPECT_NE(p.caption.find("your p1 = AaBb, p2 = Aabb"), std::string::npos);
    }
    context = {};
    // Must come before the next draw, since the dispatcher compares against this text on every
    // run.
    refused.clear();
    parts = draw("AaBb", "aabb");
    std::vector<figures::Figure> list;
    for (const auto& p : parts) figures::svg_document("", "fig-gene", list, p);
    // An empty string from the checker means that it found no problem.
    for (const auto& f : list) EXPECT_EQ(svg_check::figure_problem(f.svg), "");
}

} // namespace
