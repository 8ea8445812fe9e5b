// Recursive descent over Python's expression grammar. Forms the evaluator can
// use keep their structure; every other form collapses into an Other node
// that remembers only its complexity, so that anything a person may type is
// recognised, measured and refused with one message.
#include "olv/runtime/symparse.hpp"

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace symparse {

namespace {

// These words cannot serve as variables, attributes or lambda parameters. False, True and None are
// in the list too, so parse_atom has to test for them before it asks is_keyword.
constexpr std::array<std::string_view, 35> keywords{
    "False", "None",     "True",  "and",    "as",   "assert", "async",  "await",    "break",
    "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
    "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield",
};

bool is_keyword(std::string_view name) {
    for (std::string_view k : keywords)
        if (k == name) return true;
    return false;
}

NodePtr leaf(ParseKind kind) {
    auto n = std::make_unique<ParseNode>();
    n->kind = kind;
    return n;
}

// The argument is the complete measure of the form, including its own share, because measure
// returns stored for such a node and adds nothing to it.
NodePtr other(std::uint64_t m) {
    auto n = leaf(ParseKind::Other);
    n->stored = m;
    return n;
}

// The operator is kept as one character: + - * / as typed, and '^' for a power.
NodePtr binop(char op, NodePtr left, NodePtr right) {
    auto n = leaf(ParseKind::BinOp);
    n->op = op;
    n->kids.push_back(std::move(left));
    n->kids.push_back(std::move(right));
    return n;
}

std::uint64_t measure_all(const std::vector<NodePtr>& nodes) {
    std::uint64_t m = 0;
    for (const NodePtr& n : nodes) m += measure(*n);
    return m;
}

// Lower case is enough here, because parse_number lowers the text before underscores are examined.
bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool is_dec_digit(char c) { return c >= '0' && c <= '9'; }

// Nothing when an underscore is misplaced; the digits without them otherwise.
std::optional<std::string> strip_underscores(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') {
            out += s[i];
            continue;
        }
        // An underscore needs an accepted digit on both sides: 1_000 becomes 1000, while 1_ and
        // 1__0 are refused.
        if (i == 0 || i + 1 == s.size() || !is_hex_digit(s[i - 1]) || !is_hex_digit(s[i + 1])) return std::nullopt;
    }
    return out;
}

// One dot at most, and at least one digit: "5." and ".5" pass, "." and "1.2.3" do not.
bool is_decimal_text(std::string_view s) {
    if (s.empty() || s == ".") return false;
    int dots = 0;
    for (char c : s) {
        if (c == '.') ++dots;
        else if (!is_dec_digit(c)) return false;
    }
    return dots <= 1;
}

bool is_all_zeros(std::string_view s) { return s.find_first_not_of('0') == std::string_view::npos; }

// Correctly rounded, whatever the process locale; out-of-range values become
// infinite or zero.
double decimal_to_double(const std::string& s) {
    // Created on the first call and kept for the life of the process. Plain strtod would follow
    // the current locale, where the decimal mark may be a comma.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(s.c_str(), nullptr, c_locale);
}

// Each parse method reads one grammar level from pos_ onward and returns its tree, or nullptr when
// the tokens do not fit. There is no backtracking: after a failure pos_ may stand anywhere, so
// every caller must pass the nullptr on instead of trying another form.
class Parser {
public:
    explicit Parser(const std::vector<ExprToken>& tokens) : tokens_(tokens) {}

    NodePtr parse_all() {
        NodePtr first = parse_namedexpr();
        if (!first) return nullptr;
        if (is(",")) {
            // A bare tuple costs 2 plus its items, the same as one in parentheses: "x, y" measures
            // 2 + 2 + 2 = 6.
            std::uint64_t m = 2 + measure(*first);
            while (is(",")) {
                ++pos_;
                // A trailing comma is allowed, so "x," is a tuple of one item.
                if (peek().kind == ExprTokenKind::End) break;
                NodePtr item = parse_namedexpr();
                if (!item) return nullptr;
                m += measure(*item);
            }
            first = other(m);
        }
        // All tokens must be used up. With "x y" the first name parses, the second is left over,
        // and the whole text is refused.
        if (peek().kind != ExprTokenKind::End) return nullptr;
        return first;
    }

private:
    const ExprToken& peek(std::size_t ahead = 0) const {
        // Looking past the end yields the last token again. Since parse_tokens guarantees that
        // this is End, lookahead needs no bounds checks elsewhere, but the list must not be empty.
        const std::size_t at = std::min(pos_ + ahead, tokens_.size() - 1);
        return tokens_[at];
    }
    // An Op or Name token with exactly this text.
    bool is(std::string_view word, std::size_t ahead = 0) const {
        const ExprToken& t = peek(ahead);
        return (t.kind == ExprTokenKind::Op || t.kind == ExprTokenKind::Name) && t.text == word;
    }
    bool is_op(std::string_view op) const { return peek().kind == ExprTokenKind::Op && peek().text == op; }
    bool at_for() const { return peek().kind == ExprTokenKind::Name && peek().text == "for"; }
    bool at_close_paren() const { return is_op(")"); }
    bool expect_op(std::string_view op) {
        if (!is_op(op)) return false;
        ++pos_;
        return true;
    }
    bool expect_word(std::string_view word) {
        if (!(peek().kind == ExprTokenKind::Name && peek().text == word)) return false;
        ++pos_;
        return true;
    }

    NodePtr parse_namedexpr() {
        // A starred item, as in "*x, y". It has no value of its own here and only adds 2 to the
        // measure of its operand.
        if (expect_op("*")) {
            NodePtr e = parse_expr_level();
            return e ? other(measure(*e) + 2) : nullptr;
        }
        NodePtr t = parse_test();
        if (!t) return nullptr;
        if (expect_op(":=")) {
            NodePtr v = parse_test();
            return v ? other(measure(*t) + measure(*v) + 1) : nullptr;
        }
        return t;
    }

    NodePtr parse_test() {
        if (expect_word("lambda")) {
            std::uint64_t names = 0;
            // Parameters are scanned, not parsed: names and the listed punctuation may come in any
            // order up to the colon. Any other token, End included, refuses the lambda, so the
            // loop cannot run past the list. For "lambda x: x" the measure is 2 + 2*1 + 2 = 6.
            while (true) {
                const ExprToken& t = peek();
                if (t.kind == ExprTokenKind::Name && !is_keyword(t.text)) {
                    ++names;
                } else if (t.kind == ExprTokenKind::Op && t.text == ":") {
                    ++pos_;
                    break;
                } else if (!(t.kind == ExprTokenKind::Op &&
                             (t.text == "*" || t.text == "," || t.text == "/" || t.text == "=" || t.text == "**"))) {
                    return nullptr;
                }
                ++pos_;
            }
            NodePtr body = parse_test();
            return body ? other(measure(*body) + 2 * names + 2) : nullptr;
        }
        NodePtr value = parse_or_test();
        if (!value) return nullptr;
        if (!expect_word("if")) return value;
        // The condition is read one level below parse_test, while the else branch goes back to
        // parse_test, so "a if b else c if d else e" nests to the right.
        NodePtr cond = parse_or_test();
        if (!cond || !expect_word("else")) return nullptr;
        NodePtr alt = parse_test();
        return alt ? other(measure(*value) + measure(*cond) + measure(*alt) + 1) : nullptr;
    }

    // Reads a chain of operands joined by one keyword. Without the keyword the operand is returned
    // untouched, so plain arithmetic passes through with its structure intact. A chain is a single
    // flat node: "x or y or z" measures 2 + 2 + 2 + 2 = 8.
    NodePtr parse_keyword_level(std::string_view keyword, NodePtr (Parser::*operand)()) {
        NodePtr first = (this->*operand)();
        if (!first) return nullptr;
        if (!is(keyword)) return first;
        std::uint64_t m = 2 + measure(*first);
        while (expect_word(keyword)) {
            NodePtr next = (this->*operand)();
            if (!next) return nullptr;
            m += measure(*next);
        }
        return other(m);
    }
    NodePtr parse_or_test() { return parse_keyword_level("or", &Parser::parse_and_test); }
    NodePtr parse_and_test() { return parse_keyword_level("and", &Parser::parse_not_test); }

    // Consumes a comparison operator; false when none is next. Sets `bad`
    // for "not" without "in".
    bool comparison_operator(bool& bad) {
        // Tokens are compared as a whole, so "<" cannot match the start of "<=" and the order of
        // this list does not matter.
        static constexpr std::array<std::string_view, 6> ops{"==", ">=", "<=", "!=", "<", ">"};
        for (std::string_view o : ops)
            if (expect_op(o)) return true;
        if (expect_word("in")) return true;
        if (peek().kind == ExprTokenKind::Name && peek().text == "not") {
            // Both words must be seen before either is consumed. After a complete operand a "not"
            // can only begin "not in", so anything else is a syntax error and not just the end of
            // the chain.
            if (!(peek(1).kind == ExprTokenKind::Name && peek(1).text == "in")) {
                bad = true;
                return false;
            }
            pos_ += 2;
            return true;
        }
        if (expect_word("is")) {
            // The result is ignored on purpose, because "is" and "is not" are both complete
            // operators.
            expect_word("not");
            return true;
        }
        return false;
    }

    NodePtr parse_not_test() {
        if (expect_word("not")) {
            NodePtr n = parse_not_test();
            return n ? other(measure(*n) + 2) : nullptr;
        }
        NodePtr first = parse_expr_level();
        if (!first) return nullptr;
        std::uint64_t m = measure(*first);
        std::uint64_t count = 0;
        bool bad = false;
        // A chain such as x < y < z forms one node: operands 2 + 2 + 2, two operators, plus 1
        // gives 9.
        while (comparison_operator(bad)) {
            ++count;
            NodePtr next = parse_expr_level();
            if (!next) return nullptr;
            m += measure(*next);
        }
        // comparison_operator also returns false at the normal end of a chain, so only this flag
        // tells a stray "not" apart from it.
        if (bad) return nullptr;
        if (count == 0) return first;
        return other(m + count + 1);
    }

    template <std::size_t N>
    NodePtr parse_binary_level(const std::array<std::string_view, N>& ops, NodePtr (Parser::*operand)()) {
        NodePtr result = (this->*operand)();
        if (!result) return nullptr;
        // Folding each new operand into the result so far makes the operators left associative:
        // x-y-z becomes (x-y)-z.
        while (peek().kind == ExprTokenKind::Op) {
            std::string_view found;
            for (std::string_view o : ops)
                if (peek().text == o) found = o;
            if (found.empty()) break;
            ++pos_;
            NodePtr right = (this->*operand)();
            if (!right) return nullptr;
            // Only these four operators have a meaning for the evaluator and keep their operands.
            // Others, such as // or %, collapse at once: x//y becomes a node of measure 2 + 2 + 2
            // = 6.
            if (found == "*" || found == "+" || found == "-" || found == "/")
                result = binop(found[0], std::move(result), std::move(right));
            else result = other(measure(*result) + measure(*right) + 2);
        }
        return result;
    }
    // The binary levels run from the loosest operator to the tightest, each using the next one as
    // its operand parser: | then ^ then & then shifts, then sums, then products. Reordering the
    // calls would change precedence.
    NodePtr parse_expr_level() {
        static constexpr std::array<std::string_view, 1> ops{"|"};
        return parse_binary_level(ops, &Parser::parse_xor_expr);
    }
    // A ^ token read here is Python's exclusive or and collapses into an Other node. It is
    // unrelated to the '^' that parse_factor stores for a power.
    NodePtr parse_xor_expr() {
        static constexpr std::array<std::string_view, 1> ops{"^"};
        return parse_binary_level(ops, &Parser::parse_and_expr);
    }
    NodePtr parse_and_expr() {
        static constexpr std::array<std::string_view, 1> ops{"&"};
        return parse_binary_level(ops, &Parser::parse_shift_expr);
    }
    NodePtr parse_shift_expr() {
        static constexpr std::array<std::string_view, 2> ops{"<<", ">>"};
        return parse_binary_level(ops, &Parser::parse_arith_expr);
    }
    NodePtr parse_arith_expr() {
        static constexpr std::array<std::string_view, 2> ops{"+", "-"};
        return parse_binary_level(ops, &Parser::parse_term);
    }
    NodePtr parse_term() {
        static constexpr std::array<std::string_view, 5> ops{"*", "/", "//", "%", "@"};
        return parse_binary_level(ops, &Parser::parse_factor);
    }

    NodePtr parse_factor() {
        // The sign takes a whole factor, power included, so -x**2 is read as -(x**2). Calling
        // parse_factor again also allows repeated signs such as --x.
        if (is_op("+") || is_op("-")) {
            const char op = peek().text[0];
            ++pos_;
            NodePtr operand = parse_factor();
            if (!operand) return nullptr;
            auto n = leaf(ParseKind::Unary);
            n->op = op;
            n->kids.push_back(std::move(operand));
            return n;
        }
        if (expect_op("~")) {
            NodePtr operand = parse_factor();
            return operand ? other(measure(*operand) + 2) : nullptr;
        }
        if (peek().kind == ExprTokenKind::Name && peek().text == "await") return nullptr;
        NodePtr base = parse_atom_expr();
        if (!base) return nullptr;
        if (!expect_op("**")) return base;
        // Reading the exponent as a factor makes powers right associative, x**y**z being
        // x**(y**z), and lets an exponent carry a sign, as in 2**-x.
        NodePtr exponent = parse_factor();
        return exponent ? binop('^', std::move(base), std::move(exponent)) : nullptr;
    }

    NodePtr parse_comprehension(NodePtr element) {
        std::uint64_t m = measure(*element) + 1;
        while (expect_word("for")) {
            // The target is read below the comparison level, since otherwise the "in" that must
            // follow would be consumed as an operator.
            NodePtr target = parse_expr_level();
            if (!target || !expect_word("in")) return nullptr;
            // Using parse_or_test leaves a following "if" for the filter loop below; parse_test
            // would take it as the start of a conditional expression and then demand an else. "x
            // for x in y" measures 2 + 1 + 2 + 2 + 1 = 8.
            NodePtr iterable = parse_or_test();
            if (!iterable) return nullptr;
            m += measure(*target) + measure(*iterable) + 1;
            while (expect_word("if")) {
                NodePtr cond = parse_or_test();
                if (!cond) return nullptr;
                m += measure(*cond);
            }
        }
        return other(m);
    }

    NodePtr parse_atom() {
        // The reference stays valid while pos_ moves on, because it points into the token list and
        // not at the position.
        const ExprToken& t = peek();
        switch (t.kind) {
        case ExprTokenKind::Name: {
            if (t.text == "False" || t.text == "True" || t.text == "None") {
                ++pos_;
                return leaf(ParseKind::Constant);
            }
            if (is_keyword(t.text)) return nullptr;
            auto n = leaf(ParseKind::Name);
            n->text = t.text;
            ++pos_;
            return n;
        }
        case ExprTokenKind::String:
            while (peek().kind == ExprTokenKind::String) ++pos_;
            // Adjacent string literals count as one constant, as Python joins them.
            return leaf(ParseKind::Constant);
        case ExprTokenKind::Number: {
            NodePtr n = parse_number(t.text);
            if (n) ++pos_;
            return n;
        }
        case ExprTokenKind::End: return nullptr;
        case ExprTokenKind::Op: break;
        }
        if (expect_op("...")) return leaf(ParseKind::Constant);
        if (!expect_op("(")) return nullptr;
        // An empty tuple: the fixed cost of 2 with no items.
        if (expect_op(")")) return other(2);
        NodePtr inner = parse_namedexpr();
        if (!inner) return nullptr;
        if (at_for()) {
            NodePtr gen = parse_comprehension(std::move(inner));
            return gen && expect_op(")") ? std::move(gen) : nullptr;
        }
        // Plain grouping leaves no trace: (x) yields the same node as x, so extra parentheses add
        // nothing to the measure.
        if (expect_op(")")) return inner;
        std::uint64_t m = 2 + measure(*inner);
        while (expect_op(",")) {
            if (at_close_paren()) break;
            NodePtr item = parse_namedexpr();
            if (!item) return nullptr;
            m += measure(*item);
        }
        return expect_op(")") ? other(m) : nullptr;
    }

    // The argument list after "(", up to and including ")".
    NodePtr parse_call(NodePtr callee) {
        std::vector<NodePtr> positional;
        // Keyword and starred costs are kept apart because they decide the result differently: a
        // call with keyword arguments can still be a Call node, while any starred or generator
        // argument turns it into an Other node.
        std::uint64_t keyword_measure = 0;
        std::uint64_t starred_measure = 0;
        bool positional_allowed = true;
        while (!at_close_paren()) {
            // Two tokens are needed to recognise a keyword argument. Since == is a token of its
            // own, f(x == 1) is read as a positional comparison.
            if (peek().kind == ExprTokenKind::Name && peek(1).kind == ExprTokenKind::Op && peek(1).text == "=") {
                pos_ += 2;
                NodePtr value = parse_test();
                if (!value) return nullptr;
                keyword_measure += measure(*value) + 1;
                positional_allowed = false;
            } else if (expect_op("*")) {
                NodePtr value = parse_test();
                if (!value) return nullptr;
                starred_measure += measure(*value) + 2;
            } else if (expect_op("**")) {
                NodePtr value = parse_test();
                if (!value) return nullptr;
                starred_measure += measure(*value) + 1;
                positional_allowed = false;
            } else {
                NodePtr value = parse_test();
                if (!value) return nullptr;
                if (at_for()) {
                    NodePtr gen = parse_comprehension(std::move(value));
                    if (!gen) return nullptr;
                    // A generator argument is booked as starred so that the total is nonzero and
                    // the call collapses.
                    starred_measure += measure(*gen);
                } else {
                    // Positional arguments may follow a *value but not a keyword or a **value.
                    if (!positional_allowed) return nullptr;
                    positional.push_back(std::move(value));
                }
            }
            // Going back to the loop condition permits a trailing comma: f(x,) ends there at the
            // closing parenthesis.
            if (expect_op(",")) continue;
            if (!at_close_paren()) return nullptr;
        }
        ++pos_; // ")"
        // Only a plain name can be the function of a Call node; in f(x)(y) the second call has a
        // Call as callee and collapses. sin(x) stays a Call measuring 3 + 2 = 5, while sin(*x)
        // becomes an Other of 2 + 4 + 1 = 7.
        if (callee->kind == ParseKind::Name && starred_measure == 0) {
            auto call = leaf(ParseKind::Call);
            call->text = std::move(callee->text);
            call->kids = std::move(positional);
            call->stored = keyword_measure;
            return call;
        }
        return other(measure(*callee) + measure_all(positional) + keyword_measure + starred_measure + 1);
    }

    NodePtr parse_atom_expr() {
        NodePtr result = parse_atom();
        // Attributes and calls are applied in turn to whatever stands to their left. A failed
        // parse_call leaves result null, which ends the loop and passes the failure on.
        while (result) {
            if (expect_op(".")) {
                const ExprToken& t = peek();
                if (t.kind != ExprTokenKind::Name || is_keyword(t.text)) return nullptr;
                ++pos_;
                result = other(measure(*result) + 2);
            } else if (expect_op("(")) {
                result = parse_call(std::move(result));
            } else {
                break;
            }
        }
        return result;
    }

    // Held by reference, so the caller's list must outlive the parser; parse_tokens uses the
    // parser within a single expression.
    const std::vector<ExprToken>& tokens_;
    std::size_t pos_ = 0;
};

} // namespace

NodePtr parse_number(std::string_view token_text) {
    std::string text(token_text);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // An imaginary literal such as 2j is checked by parsing what precedes the j, but its value is
    // dropped: as a Constant it is recognised and later refused by the evaluator.
    if (!text.empty() && text.back() == 'j') {
        if (!parse_number(std::string_view(text).substr(0, text.size() - 1))) return nullptr;
        return leaf(ParseKind::Constant);
    }
    auto digits = strip_underscores(text);
    if (!digits || digits->empty()) return nullptr;
    const std::string& s = *digits;
    if (s.find_first_not_of("0123456789") == std::string::npos) {
        // Python allows a leading zero only when every digit is zero: 0 and 00 are the integer 0,
        // 007 is refused.
        if (s.size() >= 2 && s[0] == '0' && !is_all_zeros(s)) return nullptr;
        auto n = leaf(ParseKind::Int);
        // Integers are read with arbitrary precision, so a long run of digits neither overflows
        // nor gets rounded.
        n->int_value = mpz_class(s, 10);
        return n;
    }
    const std::size_t e = s.find('e');
    std::string_view mantissa = s;
    if (e != std::string::npos) {
        std::string_view exponent = std::string_view(s).substr(e + 1);
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
        // After an optional sign the exponent needs at least one digit and nothing else: 1e5 and
        // 1e+5 pass, 1e and 1e+ do not.
        if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string_view::npos) return nullptr;
        mantissa = mantissa.substr(0, e);
    }
    // Forms such as 0x10 or 0b1 also end here, because a letter remains in the mantissa.
    if (!is_decimal_text(mantissa)) return nullptr;
    if (mantissa.find('.') == std::string_view::npos && e == std::string::npos) return nullptr;
    auto n = leaf(ParseKind::Float);
    n->float_value = decimal_to_double(s);
    return n;
}

NodePtr parse_tokens(const std::vector<ExprToken>& tokens) {
    // The parser's lookahead depends on a closing End token, so a list without one is rejected
    // before a Parser exists.
    if (tokens.empty() || tokens.back().kind != ExprTokenKind::End) return nullptr;
    return Parser(tokens).parse_all();
}

// The complexity of a tree, compared with a limit before anything is evaluated. In 2*x+1 the
// product costs 1 + 2 + 2 = 5, and the sum adds 2 for itself and 1 for the last number, giving 8.
std::uint64_t measure(const ParseNode& root) {
    // Right operands and unary operands are walked in a loop, so long chains
    // such as x**x**...**x need no deep recursion.
    std::uint64_t total = 0;
    const ParseNode* node = &root;
    while (node) {
        const ParseNode* next = nullptr;
        switch (node->kind) {
        case ParseKind::Int:
        case ParseKind::Float:
        case ParseKind::Constant: total += 1; break;
        case ParseKind::Name: total += 2; break;
        case ParseKind::Unary:
            total += 2;
            next = node->kids[0].get();
            break;
        case ParseKind::BinOp:
            total += measure(*node->kids[0]) + 2;
            next = node->kids[1].get();
            break;
        // The stored field has two readings: for a Call it is only the keyword arguments' share
        // and comes on top, for an Other node it is the entire measure.
        case ParseKind::Call: total += 3 + measure_all(node->kids) + node->stored; break;
        case ParseKind::Other: total += node->stored; break;
        }
        node = next;
    }
    return total;
}

} // namespace symparse
