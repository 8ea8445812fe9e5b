// The reader's steps in order: limits, rewriting, tokens, grammar,
// complexity limit, evaluation, the check for undefined results.
#include "olv/runtime/symparse.hpp"

#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/pyre/pyre.hpp"
#include "olv/runtime/strings.hpp"

#include <unicode/uchar.h>

#include <array>
#include <utility>

namespace symparse {

namespace {

// The limit is inclusive and applies to the text before trimming, so surrounding blanks count
// towards it.
constexpr std::size_t max_chars = 300;
// A pass rewrites one occurrence, the first one found, so this bounds the number of rewritten
// powers and not the sweeps over the text.
constexpr int max_function_power_passes = 4;
// The first refused value, not the last accepted one: a tree measuring 159 is evaluated, one
// measuring 160 is not.
constexpr std::uint64_t max_measure = 160;

// The function names the reader knows, longest first (stable among equal
// lengths), so that the alternation prefers arcsin to sin and sinh to sin.
constexpr std::string_view function_power_pattern =
    "\\b(arcsin|arccos|arctan|sinh|cosh|tanh|asin|acos|atan|sqrt|sin|cos|tan|sec|csc|cot|exp|log|ln)"
    "\\s*\\*\\*\\s*(\\d+)\\s*\\(";

struct CharReplacement {
    std::string_view from;
    std::string_view to;
};
// Applied one after another over the whole text. No replacement contains the source of a later
// entry, so the results are not rewritten again. Turning brackets and braces into parentheses
// makes [x+1] a plain group, which is the only bracket form the grammar reads.
constexpr std::array<CharReplacement, 12> char_replacements{{
    {"^", "**"},
    {"\u2212", "-"},
    {"\u00B7", "*"},
    {"\u00D7", "*"},
    {"\u03C0", "pi"},
    {"\u00B2", "**2"},
    {"\u00B3", "**3"},
    {"\u03B8", "theta"},
    {"{", "("},
    {"}", ")"},
    {"[", "("},
    {"]", ")"},
}};

// Letter runs copied as they are (and never joined to a following "(").
constexpr std::array<std::string_view, 19> function_words{
    "ln",   "sin",  "cos",  "tan",  "sec",  "csc",  "cot",    "exp",    "log",    "sinh",
    "cosh", "tanh", "asin", "acos", "atan", "sqrt", "arcsin", "arccos", "arctan",
};

// The search resumes after each hit in the original string, so inserted text is not searched. The
// source text must not be empty, because an empty match would not advance the position.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = s.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(s, pos, hit - pos);
        out.append(to);
    }
    out.append(s, pos);
    s = std::move(out);
}

// sin**2(x) becomes (sin(x))**2, a few times at most.
std::string rewrite_function_powers(std::string text) {
    auto compiled = pyre::compile(function_power_pattern);
    if (!compiled) return text;
    const auto& regex = compiled->payload<pyre::PyRegex>();
    for (int pass = 0; pass < max_function_power_passes; ++pass) {
        py::Value subject = py::new_str(text);
        auto found = pyre::run_match(regex, "search", subject, 0);
        if (!found || found->is_none()) break;
        const pyre::Captures& spans = found->payload<pyre::PyMatch>().spans;
        // Neither group in the pattern is optional, so every match has all three spans and they
        // can be dereferenced without a test.
        const pyre::Span whole = *spans[0];
        const pyre::Span name = *spans[1];
        const pyre::Span digits = *spans[2];
        // The pattern ends with the opening parenthesis, which is therefore the last character of
        // the match.
        const std::size_t open = whole.end - 1;
        std::size_t close = open;
        long depth = 0;
        // Counts nesting from that parenthesis, so in sin**2((x+1)*y) the scan stops at the final
        // ")" and not at the one after x+1.
        for (; close < text.size(); ++close) {
            if (text[close] == '(') ++depth;
            if (text[close] == ')' && --depth == 0) break;
        }
        // No matching parenthesis was found. The text is left alone, and the tokenizer refuses it
        // for its unbalanced depth.
        if (close >= text.size()) break;
        // For 2*sin**2(x)+1 the pieces are "2*", "(", "sin", "(x)", ")**", "2" and "+1", which
        // give 2*(sin(x))**2+1. The name is now followed by "(", so the next search does not find
        // it again.
        std::string rewritten = text.substr(0, whole.start);
        rewritten += '(';
        rewritten.append(text, name.start, name.end - name.start);
        rewritten.append(text, open, close + 1 - open);
        rewritten += ")**";
        rewritten.append(text, digits.start, digits.end - digits.start);
        rewritten.append(text, close + 1);
        text = std::move(rewritten);
    }
    return text;
}

bool all_symbol_letters(std::string_view run) {
    for (char c : run)
        if (c != 'x' && c != 'y' && c != 'z' && c != 't' && c != 'e') return false;
    return true;
}

// xy becomes x*y and x(y+1) becomes x*(y+1); names like theta stay.
std::string rewrite_letter_runs(const std::string& text) {
    auto compiled = pyre::compile("[A-Za-z_]+");
    if (!compiled) return text;
    auto matches = pyre::captures_all(compiled->payload<pyre::PyRegex>(), text);
    if (!matches) return text;
    std::string out;
    // Marks how far the input has been copied. Everything between two runs, such as digits,
    // operators and blanks, goes over unchanged.
    std::size_t copied = 0;
    for (const pyre::Captures& m : *matches) {
        const pyre::Span span = *m[0];
        out.append(text, copied, span.start - copied);
        copied = span.end;
        const std::string_view run = std::string_view(text).substr(span.start, span.end - span.start);
        // Only a parenthesis directly after the run calls for a product sign. Function names do
        // not receive it, so sin(x) stays a call.
        const std::string_view mark = span.end < text.size() && text[span.end] == '(' ? "*" : "";
        bool is_function = false;
        for (std::string_view w : function_words) is_function = is_function || w == run;
        if (run == "e" || run == "x" || run == "y" || run == "z" || run == "t" || run == "pi") {
            out.append(run);
            out.append(mark);
        } else if (is_function) {
            out.append(run);
        } else if (all_symbol_letters(run)) {
            // The sign goes between letters and, if needed, after the last: xy(z) becomes x*y*(z).
            for (std::size_t i = 0; i < run.size(); ++i) {
                if (i > 0) out += '*';
                out += run[i];
            }
            out.append(mark);
        } else {
            // An unknown word is kept whole so that the evaluator can name it in its message, as
            // with theta.
            out.append(run);
        }
    }
    out.append(text, copied);
    return out;
}

// ---- tokenizer ----

bool is_alphabetic(char32_t c) { return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) != 0; }
bool is_numeric(char32_t c) {
    const auto type = u_charType(static_cast<UChar32>(c));
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}
bool starts_name(char32_t c) { return strings::is_ascii_letter(c) || c == '_' || (c > 0xA9 && is_alphabetic(c)); }
// Digits may continue a name but not start one, so x2 is a single name.
bool continues_name(char32_t c) {
    return strings::is_ascii_letter(c) || strings::is_ascii_digit(c) || c == '_' || is_alphabetic(c) || is_numeric(c);
}

// The tokenizer tries the three-character operators first, then two, then one. Otherwise ** would
// be split into two products.
constexpr std::array<std::string_view, 5> ops3{"**=", "//=", ">>=", "<<=", "..."};
constexpr std::array<std::string_view, 19> ops2{"**", "//", "<<", ">>", "<=", ">=", "==", "!=", "->", ":=",
                                                "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@="};
constexpr std::string_view ops1 = "+-*/%@&|^~<>()[]{},:.;=";

// What follows a line break at depth 0 may only be blank lines and comments.
bool only_comments_from(std::string_view rest) {
    std::size_t pos = 0;
    // The position may equal the size, which handles an empty last line; the step past the assumed
    // line end then finishes the loop.
    while (pos <= rest.size()) {
        std::size_t lf = rest.find('\n', pos);
        if (lf == std::string_view::npos) lf = rest.size();
        std::string_view line = rest.substr(pos, lf - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = strings::trim(line);
        if (!line.empty() && line.front() != '#') return false;
        pos = lf + 1;
    }
    return true;
}

// The end of the string literal whose first quote is at `quote`, or nothing.
std::optional<std::size_t> string_end(std::string_view s, std::size_t quote) {
    const char q = s[quote];
    // Near the end of the text the slice is shorter than three characters and cannot match. An
    // empty literal such as '' is thus seen as an ordinary one that closes at its second quote.
    const bool triple = s.substr(quote, 3) == std::string(3, q);
    std::size_t i = quote + (triple ? 3 : 1);
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 >= s.size()) return std::nullopt;
            // Skips the backslash together with the whole character after it, which may take
            // several bytes, so an escaped quote does not close the literal.
            i += unicode::sequence_length(static_cast<unsigned char>(s[i + 1])) + 1;
            continue;
        }
        if (triple) {
            if (s.substr(i, 3) == std::string(3, q)) return i + 3;
        } else {
            // Only a triple-quoted literal may span lines.
            if (c == '\n') return std::nullopt;
            if (c == q) return i + 1;
        }
        ++i;
    }
    return std::nullopt;
}

} // namespace

std::string regex_sub(std::string_view pattern, std::string_view replacement, std::string_view text) {
    auto compiled = pyre::compile(pattern);
    // A pattern that does not compile, or a substitution that fails, leaves the text as it was;
    // callers are not told.
    if (!compiled) return std::string(text);
    auto result = pyre::sub(compiled->payload<pyre::PyRegex>(), py::str(replacement), py::str(text));
    if (!result || !result->is(py::Kind::Str)) return std::string(text);
    return result->as_str();
}

std::string rewrite_text(std::string_view trimmed) {
    std::string text(trimmed);
    // The order of the steps matters. Symbols come first because the later patterns look for **
    // and "(". Function powers must precede the implicit products, which would otherwise turn
    // sin**2(x) into sin**2*(x).
    for (const CharReplacement& r : char_replacements) replace_all(text, r.from, r.to);
    text = rewrite_function_powers(std::move(text));
    text = rewrite_letter_runs(text);
    // Inserts the product after a digit: 2x becomes 2*x and 3(x+1) becomes 3*(x+1). The lookahead
    // leaves an exponent alone, so 2e5 stays one number, while the e in 2e has no digit after it
    // and gives 2*e.
    text = regex_sub("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", text);
    // Inserts the product after a closing parenthesis: (x+1)(x-1) becomes (x+1)*(x-1), and (x)2
    // becomes (x)*2.
    text = regex_sub("\\)\\s*([A-Za-z0-9(])", ")*\\1", text);
    return text;
}

std::optional<std::string> next_char_text(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return std::nullopt;
    // The minimum keeps a multi-byte character that is cut off at the end of the text from
    // reaching past it. The position advances in bytes, not characters.
    const std::size_t n = std::min(unicode::sequence_length(static_cast<unsigned char>(text[at])), text.size() - at);
    std::string c(text.substr(at, n));
    at += n;
    return c;
}

// Splits the text by Python's rules and returns nothing on the first character or literal that
// does not fit. A successful result always ends with an End token, which the parser and parse_expr
// both rely on.
std::optional<std::vector<ExprToken>> tokenize(std::string_view s) {
    std::vector<ExprToken> tokens;
    long depth = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t' || c == '\f') {
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            // Inside brackets a line break is mere white space. At depth 0 it ends the expression,
            // and the rest may not contain further code.
            if (depth > 0) {
                ++i;
                continue;
            }
            if (!only_comments_from(s.substr(i))) return std::nullopt;
            break;
        }
        if (c == '#') {
            const std::size_t lf = s.find('\n', i);
            // Stops at the line break without consuming it, so that the depth rule above still
            // applies to it.
            i = lf == std::string_view::npos ? s.size() : lf;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < s.size() && (s[i + 1] == '\n' || s[i + 1] == '\r')) {
                // a Windows line end continues the line as a whole
                i += s.compare(i + 1, 2, "\r\n") == 0 ? 3 : 2;
                continue;
            }
            return std::nullopt;
        }
        if (strings::is_ascii_digit(c) || (c == '.' && i + 1 < s.size() && strings::is_ascii_digit(s[i + 1]))) {
            // Takes a generous run of letters, digits, dots and underscores and leaves the verdict
            // to parse_number: 1.2.3 becomes one token here and is refused there.
            std::size_t j = i;
            while (j < s.size()) {
                const unsigned char d = static_cast<unsigned char>(s[j]);
                if (strings::is_ascii_letter(static_cast<char32_t>(d)) ||
                    strings::is_ascii_digit(static_cast<char32_t>(d)) || d == '.' || d == '_') {
                    ++j;
                    continue;
                }
                // A sign belongs to the number only right after an e, so 1e-5 is one token. In a
                // hex text such as 0x1e+5 the e is a digit and the plus an operator. The first
                // character has been taken by now, so s[j - 1] lies within the run.
                const bool signed_exponent = (d == '+' || d == '-') && (s[j - 1] == 'e' || s[j - 1] == 'E');
                const std::string_view run = s.substr(i, j - i);
                const bool hex = run.size() >= 2 && run[0] == '0' && (run[1] == 'x' || run[1] == 'X');
                if (signed_exponent && !hex) {
                    ++j;
                    continue;
                }
                break;
            }
            tokens.push_back({ExprTokenKind::Number, std::string(s.substr(i, j - i))});
            i = j;
            continue;
        }
        if (c == '\'' || c == '"') {
            auto end = string_end(s, i);
            if (!end) return std::nullopt;
            // The content is dropped, since the grammar only needs to know that a literal stood
            // there.
            tokens.push_back({ExprTokenKind::String, {}});
            i = *end;
            continue;
        }
        std::size_t next = i;
        const char32_t code = strings::decode_at(s, next);
        if (starts_name(code)) {
            std::size_t j = next;
            while (j < s.size()) {
                std::size_t after = j;
                if (!continues_name(strings::decode_at(s, after))) break;
                j = after;
            }
            const std::string_view name = s.substr(i, j - i);
            // One or two of these letters directly before a quote belong to the literal, as in
            // rb'a'. Without the quote the same letters form an ordinary name.
            const bool prefix = name.size() <= 2 && name.find_first_not_of("bBfFrRuU") == std::string_view::npos;
            if (prefix && j < s.size() && (s[j] == '\'' || s[j] == '"')) {
                auto end = string_end(s, j);
                if (!end) return std::nullopt;
                tokens.push_back({ExprTokenKind::String, {}});
                i = *end;
                continue;
            }
            tokens.push_back({ExprTokenKind::Name, std::string(name)});
            i = j;
            continue;
        }
        std::string_view op;
        for (std::string_view o : ops3)
            if (s.substr(i, 3) == o) op = o;
        if (op.empty())
            for (std::string_view o : ops2)
                if (s.substr(i, 2) == o) op = o;
        if (op.empty() && ops1.find(c) != std::string_view::npos) op = s.substr(i, 1);
        // No operator fits, as with a lone "!", "$" or "?".
        if (op.empty()) return std::nullopt;
        if (op == "(" || op == "[" || op == "{") ++depth;
        // Refuses a closing bracket as soon as it has no opening one. Only the count is kept, not
        // the kind of bracket.
        if ((op == ")" || op == "]" || op == "}") && --depth < 0) return std::nullopt;
        tokens.push_back({ExprTokenKind::Op, std::string(op)});
        i += op.size();
    }
    if (depth != 0) return std::nullopt;
    tokens.push_back({ExprTokenKind::End, {}});
    return tokens;
}

// Searches the whole tree, because an undefined part can sit deep inside a larger expression.
bool contains_undefined(const sym::Expr& e) {
    if (e->kind == sym::ExprKind::Zoo || e->kind == sym::ExprKind::Nan) return true;
    for (const sym::Expr& part : e->args)
        if (contains_undefined(part)) return true;
    return false;
}

std::expected<sym::Expr, std::string> parse_expr(std::string_view text) {
    const std::string_view trimmed = strings::trim(text);
    if (trimmed.empty() || unicode::length(text) > max_chars)
        return std::unexpected("the expression is missing or too long");
    const std::string rewritten = rewrite_text(trimmed);
    // Messages quote the text as the user typed it, not the rewritten form.
    const auto refuse = [&] { return std::unexpected("cannot read the expression " + py::repr_str(text)); };
    auto tokens = tokenize(rewritten);
    // The list has at least its End token, so front is valid. End in first place means there was
    // nothing to read, as when the text is only a comment.
    if (!tokens || tokens->front().kind == ExprTokenKind::End) return refuse();
    NodePtr tree = parse_tokens(*tokens);
    if (!tree) return refuse();
    // This must come before eval_node, so that the size of the tree is bounded before the kernel
    // does any work on it.
    if (measure(*tree) >= max_measure) return std::unexpected("the expression is too complex");
    auto value = eval_node(*tree, text);
    if (!value) return value;
    if (contains_undefined(*value)) return std::unexpected("the expression is undefined");
    return value;
}

} // namespace symparse
