// Transfer functions written as expressions in s.
#include "olv/ask/ask/transfer_function.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace ask {

namespace {

using Poly = std::vector<double>; // lowest power first

// Convolution of the coefficients: the product of powers i and j lands in slot i + j, so {1, 10}
// times {1, 5}, which is (1+10s)(1+5s), gives {1, 15, 50}. An empty operand is handled first
// because the size sum minus one would wrap round for two empty ones.
Poly multiply(const Poly& a, const Poly& b) {
    if (a.empty() || b.empty()) return {};
    Poly out(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
    return out;
}

// The sign applies to `b` alone, so adding to an empty `a` with -1 negates `b`. Leading terms may
// cancel and leave zeros at the top, so the size of the result doesn't tell its degree.
Poly add(const Poly& a, const Poly& b, double sign) {
    Poly out(std::max(a.size(), b.size()), 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) out[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i) out[i] += sign * b[i];
    return out;
}

// The highest power of s with a coefficient other than zero; -1 for zero.
int degree(const Poly& p) {
    for (std::size_t i = p.size(); i-- > 0;)
        if (p[i] != 0.0) return static_cast<int>(i);
    return -1;
}

// A product or a sum read so far: its expanded polynomial, its dead time and
// its factors as written.
struct Term {
    // The constant 1 is neutral in multiply(), so a term that holds only a dead time leaves the
    // polynomial of its product unchanged.
    Poly poly{1.0};
    double dead = 0.0;
    bool has_dead = false;
    std::vector<WrittenFactor> factors;
};

// A recursive descent reader: sum() calls product(), product() calls factor(), factor() calls
// atom(), and atom() calls sum() again inside brackets. They share the cursor `at_` and move it
// past what they read. After a failure the cursor stays wherever reading stopped, so a caller that
// wants to go on must put it back itself. The tokens are only viewed and must outlive the parser.
class ExpressionParser {
public:
    explicit ExpressionParser(std::span<const QuestionToken> tokens) : tokens_(tokens) {}

    // Setting the cursor anew lets one parser try many starts, whatever an earlier failed try left
    // behind. For "2 e^(-3s)/((5s+1)(2s+1))" the result has num {2}, dead 3 and den {1, 7, 10}.
    std::optional<TransferExpression> ratio_at(std::size_t first) {
        at_ = first;
        std::optional<Term> num = product(true);
        if (!num || !is("/")) return std::nullopt;
        ++at_;
        // The denominator is one factor: "2/5s" may be 2/(5s) or (2/5)s, and
        // "2/(5s+1)(2s+1)" may or may not have the second factor below.
        std::optional<Term> den = factor(false, true);
        // A denominator without s is refused, which covers plain fractions such as "2/5" and also
        // "2/5s", where the factor read is just the 5. A numerator that is zero throughout is
        // refused too.
        if (!den || degree(den->poly) < 1 || degree(num->poly) < 0) return std::nullopt;
        // "2/(3s+1)/(s+1)": each further division by a bracketed factor
        // puts that factor below as well, as in 2/((3s+1)(s+1)).
        while (is("/") && at_ + 1 < tokens_.size() && tokens_[at_ + 1].text == "(") {
            ++at_;
            std::optional<Term> more = factor(false, true);
            if (!more || degree(more->poly) < 1) return std::nullopt;
            // "2/(3s+1)/(s+1)" ends with the denominator {1, 4, 3} and both brackets in its factor
            // list.
            den->poly = multiply(den->poly, more->poly);
            den->factors.insert(den->factors.end(), more->factors.begin(), more->factors.end());
        }
        // "2/5s + 1", "1/(s+1)^3 * 2": the ratio is one term of a longer
        // expression, whose reading is another.
        if (at_ < tokens_.size()) {
            const QuestionToken& next = tokens_[at_];
            if (next.kind == TokenKind::Punct &&
                (next.text == "^" || next.text == "*" || next.text == "/" || next.text == "+" || next.text == "-" ||
                 next.text == "\u00D7"))
                return std::nullopt;
            // A number or word that touches the ratio without a space makes its end doubtful;
            // after a space it is ordinary text and the ratio stands.
            if (!next.space_before && (next.kind == TokenKind::Number || next.kind == TokenKind::Word))
                return std::nullopt;
            // A trial read: if what follows parses as a factor, as in "2/(5s+1)(2s+1)", the ratio
            // is ambiguous and dropped. "(time in s)" doesn't parse, so the ratio is kept, and the
            // cursor must then return to its end because `out.end` is taken from it.
            const std::size_t end = at_;
            if (factor_starts(false) && factor(false, false)) return std::nullopt;
            at_ = end;
        }
        TransferExpression out;
        out.first = first;
        out.end = at_;
        out.num = std::move(num->poly);
        out.den = std::move(den->poly);
        out.dead = num->dead;
        out.has_dead = num->has_dead;
        out.num_factors = std::move(num->factors);
        out.den_factors = std::move(den->factors);
        return out;
    }

private:
    bool is(std::string_view text) const { return at_ < tokens_.size() && tokens_[at_].text == text; }

    // Matches the exact text, so a capital "S" or an "s3" is no power of s. The superscript forms
    // are one token each; "s^2" is put together in factor().
    static std::optional<int> s_power(const QuestionToken& token) {
        if (token.kind != TokenKind::Word) return std::nullopt;
        if (token.text == "s") return 1;
        if (token.text == "s\u00B2") return 2;
        if (token.text == "s\u00B3") return 3;
        return std::nullopt;
    }

    bool is_dead_time_start() const {
        return at_ + 1 < tokens_.size() && tokens_[at_].kind == TokenKind::Word && tokens_[at_].text == "e" &&
            tokens_[at_ + 1].text == "^" && !tokens_[at_ + 1].space_before;
    }

    // Whether a factor may start here: a number only first or after a sign
    // of multiplication ("2 3" is no product anyone writes).
    bool factor_starts(bool number_allowed) const {
        // Looks only at the current token and moves nothing, so product() can decide whether to go
        // on before it reads.
        if (at_ >= tokens_.size()) return false;
        const QuestionToken& token = tokens_[at_];
        if (token.kind == TokenKind::Number) return number_allowed;
        return token.text == "(" || s_power(token) || is_dead_time_start();
    }

    // "-3s", "-s", "- 3 s" inside the brackets of e^(...): theta of
    // e^(-theta s), which is positive.
    std::optional<double> dead_exponent() {
        // Stays 1 when no number is written, as in "e^(-s)".
        double theta = 1.0;
        bool negative = false;
        if (is("-")) {
            negative = true;
            ++at_;
        }
        if (at_ < tokens_.size() && tokens_[at_].kind == TokenKind::Number) {
            const QuestionToken& token = tokens_[at_];
            if (token.commas_read || !std::isfinite(token.number)) return std::nullopt;
            // The minus may be a token of its own or part of the number. Either way theta comes
            // out positive: "-" then "3", or "-3", both give 3. A minus in both places is refused.
            if (token.text.starts_with("-")) {
                if (negative) return std::nullopt;
                negative = true;
                theta = -token.number;
            } else {
                theta = token.number;
            }
            ++at_;
            if (is("*")) ++at_;
        }
        // The exponent must be negative and end in a plain s: "3s" and "-3s²" are both refused.
        if (!negative || at_ >= tokens_.size() || s_power(tokens_[at_]) != 1) return std::nullopt;
        ++at_;
        if (!(theta > 0.0)) return std::nullopt;
        return theta;
    }

    std::optional<Term> dead_time() {
        // Skips two tokens unchecked; atom() calls this only after is_dead_time_start() has seen
        // them.
        at_ += 2; // "e" "^"
        std::optional<double> theta;
        if (is("(") || is("{")) {
            // The closing bracket must match the opening one. Without brackets, as in "e^-3s", the
            // exponent is read directly.
            const std::string_view close = tokens_[at_].text == "(" ? ")" : "}";
            ++at_;
            theta = dead_exponent();
            if (!theta || !is(close)) return std::nullopt;
            ++at_;
        } else {
            theta = dead_exponent();
        }
        if (!theta) return std::nullopt;
        Term term;
        term.dead = *theta;
        term.has_dead = true;
        // The factor has an empty polynomial, which marks it as a dead time, while `term.poly`
        // keeps its neutral 1.
        term.factors.push_back({{}, *theta, 1});
        return term;
    }

    std::optional<Term> atom(bool allow_dead, bool first) {
        if (at_ >= tokens_.size()) return std::nullopt;
        const QuestionToken& token = tokens_[at_];
        if (token.kind == TokenKind::Number) {
            // "1,5" may be one and a half or two numbers; a sign belongs to
            // a sum, and is read only as its first term.
            if (token.commas_read || !std::isfinite(token.number)) return std::nullopt;
            // `first` is true at the start of a product or a denominator factor. So "2 * -3" is
            // refused here, while the "-3" of "s -3" is left for sum() to take as a new term.
            if (!first && (token.text.starts_with("-") || token.text.starts_with("+"))) return std::nullopt;
            ++at_;
            Term term;
            term.poly = {token.number};
            term.factors.push_back({{token.number}, 0.0, 1});
            return term;
        }
        if (const std::optional<int> power = s_power(token)) {
            ++at_;
            Term term;
            // s² becomes {0, 0, 1}: one slot more than the power, with the last set to 1.
            term.poly.assign(static_cast<std::size_t>(*power) + 1, 0.0);
            term.poly.back() = 1.0;
            term.factors.push_back({term.poly, 0.0, 1});
            return term;
        }
        if (is_dead_time_start()) {
            if (!allow_dead) return std::nullopt;
            return dead_time();
        }
        if (token.text == "(") {
            ++at_;
            // The inner term is handed on as it is, so "((10s+1)(5s+1))" keeps its two factors
            // through the outer brackets.
            std::optional<Term> inner = sum(allow_dead);
            if (!inner || !is(")")) return std::nullopt;
            ++at_;
            return inner;
        }
        return std::nullopt;
    }

    std::optional<Term> factor(bool allow_dead, bool first) {
        std::optional<Term> base = atom(allow_dead, first);
        if (!base) return std::nullopt;
        if (!is("^")) return base;
        // "(s+1)^3", "s^2": a whole power of one to nine.
        if (at_ + 1 >= tokens_.size() || tokens_[at_ + 1].kind != TokenKind::Number) return std::nullopt;
        const QuestionToken& exponent = tokens_[at_ + 1];
        // Exactly one digit from 1 to 9 passes, so "s^0", "s^10", "s^-1" and "s^2.5" make the
        // whole factor fail. This also bounds the multiplications below.
        if (exponent.text.size() != 1 || exponent.text[0] < '1' || exponent.text[0] > '9') return std::nullopt;
        at_ += 2;
        const int n = exponent.text[0] - '0';
        Term out;
        // Starts from the constant 1, so n rounds give the nth power: (s+1)^3 becomes {1, 3, 3,
        // 1}.
        for (int k = 0; k < n; ++k) out.poly = multiply(out.poly, base->poly);
        out.dead = base->dead * n;
        out.has_dead = base->has_dead;
        out.factors = base->factors;
        for (WrittenFactor& f : out.factors) {
            // Powers multiply when nested: "((s+1)^2)^3" keeps the polynomial of s+1 and gets
            // power 6.
            f.power *= n;
            f.dead *= n;
        }
        return out;
    }

    std::optional<Term> product(bool allow_dead) {
        std::optional<Term> out = factor(allow_dead, true);
        if (!out) return std::nullopt;
        while (at_ < tokens_.size()) {
            const bool times = is("*") || is("\u00D7");
            // Taken before a multiplication sign is skipped, so it marks where this round began.
            const std::size_t before = at_;
            if (times) ++at_;
            if (!factor_starts(times)) {
                // A multiplication sign must be followed by a factor. Without one, the product
                // simply ends at a token such as "/", "+" or ")", which is left for the caller.
                if (times) return std::nullopt;
                break;
            }
            std::optional<Term> next = factor(allow_dead, false);
            if (!next) {
                // "(time in s)" after the ratio is no factor of it.
                if (times || tokens_[before].text != "(") return std::nullopt;
                // The failed try may have read part of the bracket; going back leaves the "("
                // unread for the caller.
                at_ = before;
                break;
            }
            out->poly = multiply(out->poly, next->poly);
            // Exponents add when dead times are multiplied: e^(-2s) e^(-3s) has a dead time of 5.
            out->dead += next->dead;
            out->has_dead = out->has_dead || next->has_dead;
            out->factors.insert(out->factors.end(), next->factors.begin(), next->factors.end());
        }
        return out;
    }

    // A bracketed sum of one product keeps that product's factors; a sum of
    // several terms is one factor of the product it stands in.
    std::optional<Term> sum(bool allow_dead) {
        double sign = 1.0;
        if (is("+") || is("-")) {
            sign = is("-") ? -1.0 : 1.0;
            ++at_;
        }
        std::optional<Term> out = product(allow_dead);
        if (!out) return std::nullopt;
        std::size_t terms = 1;
        // The leading sign goes into the total here; `out->poly` itself stays unsigned.
        Poly total = add({}, out->poly, sign);
        while (true) {
            double next_sign = 1.0;
            if (is("+") || is("-")) {
                // The sign is consumed here, and the product after it may still begin with a
                // signed number.
                next_sign = is("-") ? -1.0 : 1.0;
                ++at_;
            } else if (at_ < tokens_.size() && tokens_[at_].kind == TokenKind::Number &&
                       tokens_[at_].text.starts_with("-")) {
                // "s -3": the sign was read with the number, and the term is
                // subtracted all the same.
            } else {
                break;
            }
            // A dead time can't be added to anything: later terms may not hold one, and a first
            // term that does may not be followed by another.
            std::optional<Term> next = product(false);
            if (!next || out->has_dead) return std::nullopt;
            total = add(total, next->poly, next_sign);
            ++terms;
        }
        if (terms == 1 && sign > 0.0) return out;
        // A negated dead time, "(-e^(-3s))", stops here, since the single factor built below has
        // no place for it.
        if (out->has_dead) return std::nullopt;
        Term whole;
        whole.poly = total;
        // The written factors of the terms are dropped on purpose: "(10s+1)" is one factor {1,
        // 10}, not the factors 10, s and 1.
        whole.factors.push_back({total, 0.0, 1});
        return whole;
    }

    std::span<const QuestionToken> tokens_;
    std::size_t at_ = 0;
};

// Tested on the token before a possible start. It keeps the "1/(5s)" of "1 + 1/(5s)" from being
// taken as a ratio by itself after the read from the first "1" has failed.
bool continues_expression(const QuestionToken& token) {
    if (token.kind == TokenKind::Number) return true;
    return token.kind == TokenKind::Punct &&
        (token.text == ")" || token.text == "^" || token.text == "*" || token.text == "/" || token.text == "+" ||
         token.text == "-");
}

// A cheap test that spares most tokens a full read; ratio_at() still decides.
bool may_start(const QuestionToken& token) {
    return token.kind == TokenKind::Number || token.text == "(" ||
        (token.kind == TokenKind::Word && (token.text == "s" || token.text == "e"));
}

} // namespace

std::vector<TransferExpression> transfer_expressions(std::span<const QuestionToken> tokens) {
    std::vector<TransferExpression> found;
    ExpressionParser parser(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!may_start(tokens[i]) || (i > 0 && continues_expression(tokens[i - 1]))) continue;
        std::optional<TransferExpression> ratio = parser.ratio_at(i);
        if (!ratio) continue;
        // The loop's own increment then lands on the token after the ratio, so found ratios never
        // overlap. A ratio has at least three tokens, so `end - 1` is past the start.
        i = ratio->end - 1;
        found.push_back(std::move(*ratio));
    }
    return found;
}

std::optional<std::size_t> process_expression_name(std::span<const QuestionToken> tokens, std::size_t first) {
    // With fewer than two tokens before the expression there is no room for a name and its "=", so
    // only "process" or "plant" can fit.
    if (first < 2) return first == 1 && (tokens[0].lower == "process" || tokens[0].lower == "plant")
                          ? std::optional<std::size_t>(first)
                          : std::nullopt;
    const QuestionToken& before = tokens[first - 1];
    if (before.kind == TokenKind::Word)
        return before.lower == "process" || before.lower == "plant" ? std::optional<std::size_t>(first) : std::nullopt;
    if (before.text != "=" && before.text != ":") return std::nullopt;
    // The token before the "=" or ":". In "G(s) = 2/(10s+1)" the expression starts at token 5, so
    // this is 3, the ")"; stepping back three more gives 0, the "G".
    std::size_t name = first - 2;
    // "G(s) =": the name before the argument.
    if (tokens[name].text == ")" && name >= 3 && tokens[name - 1].text == "s" && tokens[name - 2].text == "(")
        name -= 3;
    const std::string_view text = tokens[name].text;
    // Compared with the text as written, so a small "g" names no process, whereas "process" and
    // "plant" match in either case.
    if (tokens[name].kind == TokenKind::Word && (text == "G" || text == "Gp" || text == "G_p" || text == "G_P"))
        return name;
    return std::nullopt;
}

} // namespace ask
