// Transfer functions written as expressions in s ("G(s) = 2/(10s+1)",
// "1/(s^3 + 3 s^2 + 3 s + 1)", "Gp = 2 e^(-3s)/((5s+1)(2s+1))"), read into
// the polynomials and factors that the control capabilities take.
#pragma once

#include "olv/ask/ask.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace ask {

// One factor of a numerator or a denominator as written: a polynomial in s
// (coefficients lowest power first) raised to a whole power, or a dead time
// e^(-theta s) (empty polynomial, `dead` = theta).
struct WrittenFactor {
    std::vector<double> poly;
    double dead = 0.0;
    int power = 1;
};

struct TransferExpression {
    std::size_t first = 0; // the first token of the ratio
    std::size_t end = 0; // the token after it
    // The expanded polynomials, lowest power first, and the dead time of the
    // numerator (a dead time anywhere else makes no expression).
    std::vector<double> num;
    std::vector<double> den;
    double dead = 0.0;
    bool has_dead = false;
    // The factors of each side as written, in their order.
    std::vector<WrittenFactor> num_factors;
    std::vector<WrittenFactor> den_factors;
};

// The ratios of polynomials in s written in the tokens, in text order: a
// numerator and a denominator, each a product of numbers, powers of s,
// bracketed sums of such terms ("(s+1)^3", "((10s+1)(5s+1))") and, in the
// numerator only, a dead time "e^(-3s)". The denominator holds s. A ratio
// inside a longer sum or product ("1 + 1/(5s)", "2/5s + 1") is none, nor
// are powers written without their sign ("s3 + 3 s2", where the superscripts
// were lost and "s3" may be s^3 or 3s).
std::vector<TransferExpression> transfer_expressions(std::span<const QuestionToken> tokens);

// Where the expression at `first` is written as the process's own: after
// "G(s) =", "Gp =", "G_p(s):" (the token that starts that name) or right
// after the word "process" or "plant" (`first` itself); none otherwise.
std::optional<std::size_t> process_expression_name(std::span<const QuestionToken> tokens, std::size_t first);

} // namespace ask
