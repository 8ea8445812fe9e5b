// Reader of expression text written by hand (2x^2 + 3sin(x), sin^2(t)·e^(-t))
// into an exact symbolic expression, or a message saying why not.
//
// The text is first rewritten (typographic characters, "^", brackets, powers
// of function names written before the argument, implicit products), then
// tokenized and parsed with the whole of Python's expression grammar, so that
// anything a person might type is either understood or refused with one clear
// message. Only numbers, pi, e, x, y, z, t, + - * / **, unary signs and
// one-argument calls of the known function names have a meaning; every other
// form parses into an opaque node that keeps only its size.
#pragma once

#include "olv/runtime/sym.hpp"

#include <gmpxx.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace symparse {

// Reads one expression; the message says why a text is refused.
std::expected<sym::Expr, std::string> parse_expr(std::string_view text);

// ---- text rewriting ----

// Every non-overlapping match of a Python re pattern replaced ("\1", "\2"
// stand for groups); a copy of the text when the pattern or the
// substitution fails.
std::string regex_sub(std::string_view pattern, std::string_view replacement, std::string_view text);
// The rewrites that turn a trimmed hand-written text into Python expression
// syntax: characters, function powers, letter runs, implicit products.
std::string rewrite_text(std::string_view trimmed);
// The character that starts at byte `at` as its own text, advancing `at`;
// nothing at the end.
std::optional<std::string> next_char_text(std::string_view text, std::size_t& at);

// ---- tokens ----

enum class ExprTokenKind : std::uint8_t { Number, Name, String, Op, End };
struct ExprToken {
    ExprTokenKind kind = ExprTokenKind::End;
    std::string text; // empty for String and End
};
// The tokens of a rewritten text, ending with an End token; nothing when the
// text is not made of Python tokens.
std::optional<std::vector<ExprToken>> tokenize(std::string_view text);

// ---- parse tree ----

enum class ParseKind : std::uint8_t { Int, Float, Constant, Name, BinOp, Unary, Call, Other };
struct ParseNode {
    ParseKind kind = ParseKind::Other;
    mpz_class int_value; // Int
    double float_value = 0.0; // Float
    std::string text; // Name identifier, Call callee
    char op = 0; // BinOp "+-*/^" (^ is **), Unary "+-"
    std::vector<std::unique_ptr<ParseNode>> kids; // BinOp left, right; Unary operand; Call arguments
    std::uint64_t stored = 0; // Other: its measure; Call: the keyword measure
};
using NodePtr = std::unique_ptr<ParseNode>;

// A Number token's text as an Int, Float or (imaginary) Constant node;
// nothing when the text is not a valid Python number.
NodePtr parse_number(std::string_view token_text);
// The whole token list as one expression (a tuple when items are separated by
// commas); nothing when the tokens are not an expression.
NodePtr parse_tokens(const std::vector<ExprToken>& tokens);
// Complexity of a tree: the reader evaluates only trees below 160.
std::uint64_t measure(const ParseNode& node);

// ---- evaluation ----

// The tree as a canonical expression; `text` is the reader's input as given,
// quoted in the messages.
std::expected<sym::Expr, std::string> eval_node(const ParseNode& node, std::string_view text);
// |value| of an exponent without symbols; nothing when it has symbols or no
// numeric value.
std::optional<double> exponent_magnitude(const sym::Expr& e);
// Whether complex infinity or not-a-number occurs anywhere in the expression.
bool contains_undefined(const sym::Expr& e);

} // namespace symparse
