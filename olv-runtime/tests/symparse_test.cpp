/*
 * Checks the path from typed text to a symbolic expression, both as a whole and stage by stage:
 * rewriting to Python syntax, tokenizing, parsing, measuring the tree and evaluating it.
 * Whole-path tests turn the result or the refusal into one string and compare it with a fixture or
 * a table of messages. Stage tests call the inner functions directly, with text that is already in
 * Python syntax where the rewriting would get in the way. Limits are tested on both sides of the
 * boundary, and the order of the checks matters because it decides which message the user sees.
 */
#include "olv/runtime/symparse.hpp"

#include "olv/runtime/py/text.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Folds success and refusal into one string, so a single expected column can hold either the
// printed expression or "error: " with the message.
std::string read(std::string_view text) {
    auto r = symparse::parse_expr(text);
    if (!r) return "error: " + r.error();
    return sym::to_text(*r);
}

// The message quotes the text as given, outer blanks included, in Python's repr style: an
// apostrophe inside switches to double quotes and a newline shows as \n.
std::string cannot_read(std::string_view text) { return "error: cannot read the expression " + py::repr_str(text); }

// Undoes the escapes of the fixture file, where a real tab or newline inside a field would split
// the row.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        // Moving past the escaped character here keeps it from being read again: two backslashes
        // followed by n give a backslash and an n, not a newline.
        const char c = s[++i];
        // Any other escaped character stands for itself, which covers the backslash too.
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Removes just space, tab, newline and carriage return. The result is a view into the caller's
// text, which must outlive it.
std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && std::string_view(" \t\n\r").find(s.front()) != std::string_view::npos) s.remove_prefix(1);
    while (!s.empty() && std::string_view(" \t\n\r").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
    return s;
}

// Skips rewriting, length and complexity checks, so the grammar can be tested alone. A refusal by
// the tokenizer and one by the parser both come back as null, and callers cannot tell them apart.
symparse::NodePtr parse_text(std::string_view rewritten) {
    auto tokens = symparse::tokenize(rewritten);
    if (!tokens) return nullptr;
    return symparse::parse_tokens(*tokens);
}

// ---- the fixture made with Python's re, ast and sympy ----

// Where the reader deliberately departs from what Python and sympy do with
// the rewritten text: its grammar accepts a few forms Python refuses (and
// refuses them later as unsupported), refuses "await", takes 1_e5 as a
// number, and turns complex infinity into a message.
const std::map<std::string, std::string> deliberate = {
    {"1_e5", "100000"},
    {"x := 1", "error: unsupported syntax in 'x := 1'"},
    {"*x", "error: unsupported syntax in '*x'"},
    {"await x", "error: cannot read the expression 'await x'"},
    {"0**-1", "error: the expression is undefined"},
    // the symbolic kernel joins exponentials and orders factors its own way
    {"exp(x)*exp(y)", "exp(x + y)"},
    {"sin^2(t)\u00b7e^(-t)", "sin(t)**2*exp(-t)"},
};

TEST(SymparseFixture, RewritesAndResultsAgreeWithPythonAndSympy) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/symparse_cases.tsv");
    ASSERT_TRUE(in) << "missing symparse_cases.tsv";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        // Skips blank rows and notes. An input that itself begins with # has to be written \# in
        // the file, which unescape turns back into #.
        if (line.empty() || line[0] == '#') continue;
        const auto tab1 = line.find('\t');
        // If the first tab is missing, tab1 + 1 wraps round to 0 and this search finds nothing
        // either, so the one assertion below catches a row with no tab or with a single tab.
        const auto tab2 = line.find('\t', tab1 + 1);
        ASSERT_NE(tab2, std::string::npos) << line;
        const std::string input = unescape(line.substr(0, tab1));
        const std::string rewritten = unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
        // The outcome column is not unescaped: it is "ok " with the printed result, "syntax" or
        // "refused".
        const std::string outcome = line.substr(tab2 + 1);
        ++rows;
        SCOPED_TRACE("input " + py::repr_str(input));
        // rewrite_text is called directly here, so the outer blanks are removed first. The read
        // call below gets the untrimmed input, because messages quote it in full.
        EXPECT_EQ(symparse::rewrite_text(trim_blanks(input)), rewritten);
        const std::string got = read(input);
        // An entry in the table of departures overrides the outcome column, but the rewritten text
        // of that row has already been compared with the fixture.
        if (auto d = deliberate.find(input); d != deliberate.end()) {
            EXPECT_EQ(got, d->second);
        } else if (outcome.starts_with("ok ")) {
            EXPECT_EQ(got, outcome.substr(3));
        } else if (outcome == "syntax") {
            EXPECT_EQ(got, cannot_read(input));
        } else {
            // Any other word in the column stops the test, so a misspelt outcome cannot pass as a
            // refusal.
            ASSERT_EQ(outcome, "refused");
            EXPECT_TRUE(got.starts_with("error: ")) << got;
            // The text must be turned down for what it means, not for being unreadable, so the
            // syntax message would be wrong here.
            EXPECT_NE(got, cannot_read(input));
        }
    }
    // Guards against a truncated or emptied file, with which the loop would succeed without
    // checking anything.
    EXPECT_GT(rows, 100);
}

// ---- messages, word for word ----

struct MessageCase {
    const char* text;
    const char* expected; // a printed expression, or "error: " and the message
};

// Some rows depend on evaluation order. In x**2**7 the right side is worked out first, 2**7 = 128,
// which is over 64. In (x**2)**40 neither exponent exceeds 64, so x**80 is accepted, and the
// symbolic exponent in x**y has no size to test. The divisor y-y+x-x is recognised as zero after
// simplification. Numbers differ at the two ends: 1e400 is refused, while 1e-400 quietly becomes
// 0.
const MessageCase message_cases[] = {
    {"", "error: the expression is missing or too long"},
    {" \t\n ", "error: the expression is missing or too long"},
    {"x +", "error: cannot read the expression 'x +'"},
    {" sin x ", "error: cannot read the expression ' sin x '"},
    {"x y", "error: cannot read the expression 'x y'"},
    {"# only a note", "error: cannot read the expression '# only a note'"},
    {"x\n+1", "error: cannot read the expression 'x\\n+1'"},
    {"it's", "error: cannot read the expression \"it's\""},
    {"x < 1", "error: unsupported syntax in 'x < 1'"},
    {"log(x, 2)", "error: unsupported syntax in 'log(x, 2)'"},
    {"exp(x=1)", "error: unsupported syntax in 'exp(x=1)'"},
    {"Abs(x)", "error: unsupported syntax in 'Abs(x)'"},
    {"1e400", "error: unsupported syntax in '1e400'"},
    {"2j", "error: unknown name 'j' (this capability uses x, y, z, t)"},
    {"1.j", "error: unsupported syntax in '1.j'"},
    {"w+1", "error: unknown name 'w' (this capability uses x, y, z, t)"},
    {"θ", "error: unknown name 'theta' (this capability uses x, y, z, t)"},
    {"πx", "error: unknown name 'pix' (this capability uses x, y, z, t)"},
    {"E", "error: unknown name 'E' (this capability uses x, y, z, t)"},
    {"2sin^2(x)", "error: unknown name 'sin' (this capability uses x, y, z, t)"},
    {"1/0", "error: division by zero in the expression"},
    {"1/0.0", "error: division by zero in the expression"},
    {"1/(2-2)", "error: division by zero in the expression"},
    {"x**65", "error: exponents are limited to 64 in size"},
    {"x**-65", "error: exponents are limited to 64 in size"},
    {"x**64.5", "error: exponents are limited to 64 in size"},
    {"x**2**7", "error: exponents are limited to 64 in size"},
    {"0**-1", "error: the expression is undefined"},
    {"x + 0**-1", "error: the expression is undefined"},
    {"sin(0**-1)", "error: the expression is undefined"},
    // the first message met wins: left operand before right, call checks before the argument
    {"w + 1/0", "error: unknown name 'w' (this capability uses x, y, z, t)"},
    {"f(1/0)", "error: unsupported syntax in 'f(1/0)'"},
    {"sin(w)", "error: unknown name 'w' (this capability uses x, y, z, t)"},
    // accepted at the limits
    {"x**64", "x**64"},
    {"x**-64", "x**(-64)"},
    {"2**64", "18446744073709551616"},
    {"x**y", "x**y"},
    {"(x**2)**40", "x**80"},
    {"1e-400", "0"},
    {"x/(y-y+x-x)", "error: division by zero in the expression"},
};

TEST(SymparseMessages, EachRefusalHasItsMessage) {
    for (const MessageCase& c : message_cases) EXPECT_EQ(read(c.text), c.expected) << py::repr_str(c.text);
}

TEST(SymparseLimits, CharacterCountIncludesTrimmedBlanks) {
    const std::string too_long = "error: the expression is missing or too long";
    // 299 blanks and one letter make exactly 300 characters, the longest text accepted; one more
    // blank is refused even though trimming would leave just x.
    EXPECT_EQ(read(std::string(299, ' ') + "x"), "x");
    EXPECT_EQ(read(std::string(300, ' ') + "x"), too_long);
    std::string body = "x+1";
    // Pads the three characters with blanks up to 280, so the padding in the next call brings the
    // total to exactly 300.
    body.resize(280, ' '); // 280 characters
    EXPECT_EQ(read(std::string(10, ' ') + body + std::string(10, ' ')), "x + 1");
    body += std::string(10, ' '); // 290 characters padded with 20 blanks
    // 10 + 290 + 10 = 310 characters, over the limit although the part that matters is still x+1.
    EXPECT_EQ(read(std::string(10, ' ') + body + std::string(10, ' ')), too_long);
    // characters, not bytes: a comment of 297 two-byte letters is within the limit
    std::string comment = "x #";
    // Three characters and 297 letters make 300 characters but 3 + 594 = 597 bytes, so a limit
    // counted in bytes would refuse this text.
    for (int i = 0; i < 297; ++i) comment += "\u03C0";
    EXPECT_EQ(read(comment), "x");
    EXPECT_EQ(read(comment + "\u03C0"), too_long);
}

TEST(SymparseLimits, ComplexityLimitAt160) {
    std::string sum = "x";
    for (int i = 1; i < 40; ++i) sum += "+x";
    // A name measures 2 and an addition adds 2 more: 40 names and 39 additions give 80 + 78 = 158.
    // One more term adds 4, so the measure steps over 160 to 162 without landing on it.
    EXPECT_EQ(symparse::measure(*parse_text(sum)), 158u);
    EXPECT_EQ(read(sum), "40*x");
    sum += "+x";
    EXPECT_EQ(symparse::measure(*parse_text(sum)), 162u);
    EXPECT_EQ(read(sum), "error: the expression is too complex");
    // measured before evaluation: a complex text with a division by zero
    EXPECT_EQ(read(sum + "+1/0"), "error: the expression is too complex");
}

// ---- rewriting ----

TEST(SymparseRewrite, FunctionPowersAtMostFourPasses) {
    struct Row {
        const char* in;
        const char* out;
    };
    // The last row shows that the special form applies to known function names: a is not one, so
    // its power is followed by an ordinary multiplication.
    const Row rows[] = {
        {"sin**2 (x)", "(sin(x))**2"},
        {"2+sin ** 2 (x)", "2+(sin(x))**2"},
        {"sin^2((x+1)*(x-1))", "(sin((x+1)*(x-1)))**2"},
        {"sin^2(x", "sin**2*(x"}, // no closing parenthesis: left as written
        // after the first rewrite "2sin" has no word boundary before sin
        {"cos^2(x)sin^2(y)", "(cos(x))**2*sin**2*(y)"},
        {"sin^2(sin^2(x))", "(sin((sin(x))**2))**2"},
        {"ln^3(x)", "(ln(x))**3"},
        {"sinh^2(x)", "(sinh(x))**2"},
        {"asin^2(x)", "(asin(x))**2"},
        {"a^2(x)", "a**2*(x)"},
    };
    for (const Row& r : rows) EXPECT_EQ(symparse::rewrite_text(r.in), r.out) << r.in;
    const std::string five = "sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)";
    // A pass rewrites one occurrence, so four passes leave the fifth. It then gets the general
    // treatment: ^ becomes ** and a * is put between 2 and the parenthesis.
    EXPECT_EQ(symparse::rewrite_text(five), "(sin(x))**2+(sin(x))**2+(sin(x))**2+(sin(x))**2+sin**2*(x)");
}

TEST(SymparseRewrite, RegexSubFallsBackToTheText) {
    // All matches are replaced, not just the first. When the pattern or the replacement is invalid
    // the input comes back unchanged instead of an exception.
    EXPECT_EQ(symparse::regex_sub("(\\d)x", "\\1*x", "2x+3x"), "2*x+3*x");
    EXPECT_EQ(symparse::regex_sub("(", "y", "x(1)"), "x(1)"); // malformed pattern
    EXPECT_EQ(symparse::regex_sub("x", "\\9", "x+1"), "x+1"); // invalid group reference
}

TEST(SymparseRewrite, NextCharText) {
    // The characters take 1, 2 and 4 bytes in UTF-8. The position must advance by the full length
    // each time, reaching 7 before the last call reports the end.
    const std::string s = "a\u03C0\U0001D70B";
    std::size_t at = 0;
    EXPECT_EQ(symparse::next_char_text(s, at), "a");
    EXPECT_EQ(symparse::next_char_text(s, at), "\u03C0");
    EXPECT_EQ(symparse::next_char_text(s, at), "\U0001D70B");
    EXPECT_EQ(symparse::next_char_text(s, at), std::nullopt);
}

// ---- tokens ----

TEST(SymparseTokens, Tokenizing) {
    struct Row {
        const char* text;
        std::vector<std::string> tokens; // D number, N name, S string, O operator, then the text; empty: refused
    };
    // A sign after e belongs to a decimal number, as in 1e+5, but in 0x1e+1 the e is a hexadecimal
    // digit and the + is an operator. The tokenizer is generous with numbers: .5.x is one token,
    // left for later stages to refuse. Line breaks are ignored inside parentheses or after a
    // backslash, and may trail the text, but one between parts of an expression is refused.
    const Row rows[] = {
        {"1e+5+x", {"D1e+5", "O+", "Nx"}},
        {"0x1f+1", {"D0x1f", "O+", "D1"}},
        {"0x1e+1", {"D0x1e", "O+", "D1"}},
        {".5.x", {"D.5.x"}},
        {"x**=y", {"Nx", "O**=", "Ny"}},
        {"a...b", {"Na", "O...", "Nb"}},
        {"'a' \"b\" '''c\nd'''", {"S", "S", "S"}},
        {"rb'x' u\"y\" f'z'", {"S", "S", "S"}},
        {"bru'x'", {"Nbru", "S"}},
        {"'a\\'b'", {"S"}},
        {"µx1²", {"Nµx1²"}},
        {"x \\\n+ 1", {"Nx", "O+", "D1"}},
        {"x \\\r\n+ 1", {"Nx", "O+", "D1"}},
        {"(x\n+1)", {"O(", "Nx", "O+", "D1", "O)"}},
        {"x # c\n\n  # d\n", {"Nx"}},
        {"x\r\n#c", {"Nx"}},
        {"x != y", {"Nx", "O!=", "Ny"}},
        {"x\n+1", {}},
        {"x ! y", {}},
        {"x $", {}},
        {"x ?", {}},
        {"x\v", {}},
        {"x \\ y", {}},
        {"'abc", {}},
        {"'a\nb'", {}},
        {"(x", {}},
        {"x)(", {}},
        {"\u00A9", {}},
    };
    for (const Row& r : rows) {
        auto tokens = symparse::tokenize(r.text);
        SCOPED_TRACE(py::repr_str(r.text));
        // An empty list marks a refusal, so this table cannot express a text that is accepted with
        // no tokens.
        if (r.tokens.empty()) {
            EXPECT_FALSE(tokens.has_value());
            continue;
        }
        ASSERT_TRUE(tokens.has_value());
        std::vector<std::string> got;
        // Leaves out the final token, which is checked as End after the loop. Adding 1 to i avoids
        // subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < tokens->size(); ++i) {
            static constexpr char letters[] = "DNSO";
            const auto& tok = (*tokens)[i];
            // The letter is picked by the numeric value of the kind, so number, name, string and
            // operator must keep the values 0 to 3 in that order. A string token carries no text,
            // hence a bare S in the rows.
            got.push_back(letters[static_cast<int>(tok.kind)] + tok.text);
        }
        EXPECT_EQ(got, r.tokens);
        EXPECT_EQ(tokens->back().kind, symparse::ExprTokenKind::End);
    }
}

TEST(SymparseTokens, NumberAndNameKinds) {
    auto tokens = symparse::tokenize("2.5e-3*x1");
    ASSERT_TRUE(tokens);
    // Number, operator and name, plus the closing End token. The minus sign belongs to the
    // exponent and is not a token of its own.
    ASSERT_EQ(tokens->size(), 4u);
    EXPECT_EQ((*tokens)[0].kind, symparse::ExprTokenKind::Number);
    EXPECT_EQ((*tokens)[0].text, "2.5e-3");
    EXPECT_EQ((*tokens)[1].kind, symparse::ExprTokenKind::Op);
    EXPECT_EQ((*tokens)[2].kind, symparse::ExprTokenKind::Name);
}

// ---- numbers ----

TEST(SymparseNumbers, PythonNumberTexts) {
    struct Row {
        const char* text;
        const char* expected; // "int N", "float D" (shortest repr), "const", "fail"
    };
    // Leading zeros are accepted in an integer made of zeros alone and in a float such as 0123.5,
    // but not in 0123 or 0123j. Values beyond the range of a double are not failures at this
    // stage: 1e400 reads as infinity and 1e-400 as 0. Hexadecimal text passes the tokenizer and is
    // turned down here.
    const Row rows[] = {
        {"0", "int 0"},
        {"00", "int 0"},
        {"000", "int 0"},
        {"0123", "fail"},
        {"1_000", "int 1000"},
        {"1__0", "fail"},
        {"_1", "fail"},
        {"1_", "fail"},
        {"1_e5", "float 1e+05"},
        {"1e5", "float 1e+05"},
        {"1E5", "float 1e+05"},
        {"1.5e3", "float 1500"},
        {"15e2", "float 1500"},
        {".5", "float 0.5"},
        {"5.", "float 5"},
        {"1e", "fail"},
        {"1e+", "fail"},
        {"1.2.3", "fail"},
        {".", "fail"},
        {".e5", "fail"},
        {"1e5.0", "fail"},
        {"0x1f", "fail"},
        {"1j", "const"},
        {"1.j", "const"},
        {"1e5J", "const"},
        {"0123j", "fail"},
        {"1e400", "float inf"},
        {"1e-400", "float 0"},
        {"0123.5", "float 123.5"},
        {"123456789012345678901234567890", "int 123456789012345678901234567890"},
    };
    for (const Row& r : rows) {
        auto node = symparse::parse_number(r.text);
        // Stays "fail" for a null node and also for a node of an unexpected kind.
        std::string got = "fail";
        if (node && node->kind == symparse::ParseKind::Int) got = "int " + node->int_value.get_str();
        if (node && node->kind == symparse::ParseKind::Float) {
            char buf[64];
            // to_chars writes the shortest text that reads back as the same double, so 100000
            // shows as 1e+05 but 1500 stays 1500. It adds no terminating zero, so the string is
            // built from the length written.
            auto res = std::to_chars(buf, buf + sizeof buf, node->float_value);
            got = "float " + std::string(buf, res.ptr);
        }
        if (node && node->kind == symparse::ParseKind::Constant) got = "const";
        EXPECT_EQ(got, r.expected) << r.text;
    }
}

// ---- grammar and measure ----

TEST(SymparseGrammar, MeasuresOfParsedTrees) {
    struct Row {
        const char* text; // already in Python syntax
        long measure; // -1: the parse fails
    };
    // Sums in the expected column follow the parts of the tree. A name counts 2, a constant 1, a
    // binary operation 2 plus its operands and a call 1 plus callee and arguments, so 2*x**3 is 2
    // + 1 + (2 + 2 + 1) = 8. Plain parentheses add nothing, but a comma makes a tuple, which adds
    // 2. Adjacent strings join into one constant. A positional argument after a keyword fails to
    // parse.
    const Row rows[] = {
        {"x+1", 5},
        {"-x", 4},
        {"sin(x)", 5},
        {"2*x**3", 8},
        {"(x)", 2},
        {"()", 2},
        {"(x,)", 4},
        {"x, y", 6},
        {"x, y,", 6},
        {"f(x, y)", 7},
        {"g(x, k=1)", 7},
        {"f(*x)", 2 + 4 + 1},
        {"f(**x)", 2 + 3 + 1},
        {"f(x)(y)", 5 + 2 + 1},
        {"f(x for x in y)", 2 + (2 + 1 + 2 + 2 + 1) + 1},
        {"x.y", 4},
        {"x.y.z", 6},
        {"x if y else z", 7},
        {"lambda t: t", 6},
        {"lambda a, *b, c=d, **e: a", 2 + 2 * 5 + 2},
        {"x < y", 6},
        {"x < y <= z", 9},
        {"x not in y", 6},
        {"x is not y", 6},
        {"not x", 4},
        {"x and y", 6},
        {"x or y and z", 2 + 2 + (2 + 2 + 2)},
        {"x // y", 6},
        {"~x", 4},
        {"'a' 'b'", 1},
        {"True", 1},
        {"...", 1},
        {"x := y", 5},
        {"*x", 4},
        {"(x for x in y if z if w)", (2 + 1) + (2 + 2 + 1) + 2 + 2},
        {"x if y", -1},
        {"x not y", -1},
        {"f(x=1, y)", -1},
        {"f(**x, y)", -1},
        {"x.if", -1},
        {"await x", -1},
        {"lambda 1: x", -1},
        {"lambda if: x", -1},
        {"if", -1},
        {"(x", -1},
        {"f(x y)", -1},
        {"x,,", -1},
        {"lambda", -1},
        {"x = 1", -1},
        {"f(if=1)", 2 + 1 + 1 + 1},
    };
    for (const Row& r : rows) {
        auto tree = parse_text(r.text);
        if (r.measure < 0) {
            EXPECT_EQ(tree, nullptr) << r.text;
            continue;
        }
        // Stops here on a failed parse, since the next line dereferences the tree.
        ASSERT_NE(tree, nullptr) << r.text;
        EXPECT_EQ(symparse::measure(*tree), static_cast<std::uint64_t>(r.measure)) << r.text;
    }
}

TEST(SymparseGrammar, TreeShapes) {
    auto name = parse_text("(x)");
    // Parentheses group while parsing but leave no node of their own.
    EXPECT_EQ(name->kind, symparse::ParseKind::Name);
    EXPECT_EQ(name->text, "x");

    auto call = parse_text("g(x, k=1)");
    ASSERT_EQ(call->kind, symparse::ParseKind::Call);
    EXPECT_EQ(call->text, "g");
    EXPECT_EQ(call->kids.size(), 1u);
    // The keyword argument is not among the kids. The stored amount of 2 accounts for it in the
    // measure: g(x) alone counts 5, and the whole call counts 7.
    EXPECT_EQ(call->stored, 2u);

    auto pow = parse_text("x**y**z"); // right-associative
    ASSERT_EQ(pow->kind, symparse::ParseKind::BinOp);
    // The tree uses the single character ^ for the two-character operator **.
    EXPECT_EQ(pow->op, '^');
    EXPECT_EQ(pow->kids[0]->kind, symparse::ParseKind::Name);
    EXPECT_EQ(pow->kids[1]->op, '^');

    auto sub = parse_text("x-y-z"); // left-associative
    EXPECT_EQ(sub->op, '-');
    EXPECT_EQ(sub->kids[0]->op, '-');
    EXPECT_EQ(sub->kids[1]->kind, symparse::ParseKind::Name);

    auto neg = parse_text("-x**2"); // the power binds tighter than the sign on its left
    ASSERT_EQ(neg->kind, symparse::ParseKind::Unary);
    EXPECT_EQ(neg->kids[0]->op, '^');

    // The sign is allowed on the right of ** and belongs to the exponent, so the outer node is the
    // power.
    auto pow_neg = parse_text("x**-y");
    ASSERT_EQ(pow_neg->kind, symparse::ParseKind::BinOp);
    EXPECT_EQ(pow_neg->kids[1]->kind, symparse::ParseKind::Unary);
}

TEST(SymparseGrammar, LongChainsAndDeepNesting) {
    // Texts at the length limit parse without trouble and are refused by size.
    std::string chain = "x";
    // 1 + 99 * 3 = 298 characters, inside the length limit, but 100 names and 99 powers measure
    // 398.
    for (int i = 0; i < 99; ++i) chain += "**x";
    EXPECT_EQ(read(chain), "error: the expression is too complex");
    // Parentheses cost nothing in the measure, so 149 levels of nesting must pass through the
    // parser and still give x.
    EXPECT_EQ(read(std::string(149, '(') + "x" + std::string(149, ')')), "x");
    EXPECT_EQ(read(std::string(299, '-') + "x"), "error: the expression is too complex");
    // 78 signs at 2 each and the name at 2 make 158, just under the limit. The count is even, so
    // the signs cancel.
    EXPECT_EQ(read(std::string(78, '-') + "x"), "x");
}

// ---- evaluation helpers ----

TEST(SymparseEval, ExponentMagnitudeAndUndefined) {
    const sym::Expr x = sym::make_symbol("x");
    // No numeric value means no magnitude, and this is what lets x**y past the exponent limit.
    EXPECT_EQ(symparse::exponent_magnitude(x), std::nullopt);
    EXPECT_EQ(symparse::exponent_magnitude(sym::make_int(-65)), 65.0);
    EXPECT_EQ(symparse::exponent_magnitude(sym::make_special(sym::ExprKind::Zoo)), std::nullopt);
    EXPECT_NEAR(*symparse::exponent_magnitude(sym::neg(sym::make_special(sym::ExprKind::Pi))), M_PI, 1e-15);

    const sym::Expr zoo = sym::make_special(sym::ExprKind::Zoo);
    const sym::Expr nan = sym::make_special(sym::ExprKind::Nan);
    EXPECT_FALSE(symparse::contains_undefined(sym::sum({x, sym::make_int(1)})));
    EXPECT_TRUE(symparse::contains_undefined(zoo));
    EXPECT_TRUE(symparse::contains_undefined(nan));
    // Raw nodes are needed here: the simplifying constructors turn sin(zoo) into nan and zoo*x
    // into zoo, which would leave nothing nested for the search to find.
    EXPECT_TRUE(symparse::contains_undefined(sym::make_func_node(sym::FuncKind::Sin, zoo)));
    EXPECT_TRUE(symparse::contains_undefined(sym::make_node(sym::ExprKind::Pow, {x, nan})));
    EXPECT_TRUE(symparse::contains_undefined(sym::make_node(sym::ExprKind::Mul, {x, zoo})));
}

TEST(SymparseEval, SameExpressionWhateverTheSpelling) {
    // The first spelling in a group is the reference for the rest. Decimals are read as exact
    // fractions, so 3e-2 equals 3/100 and 0.03x matches 3/100*x.
    const std::vector<std::vector<const char*>> groups = {
        {"x^2", "x²", "x**2", "x*x", "{x}^[2]"},
        {"arcsin(x)", "asin(x)"},
        {"ln(x)", "log(x)"},
        {"sin^2(x)", "sin**2 (x)", "(sin(x))**2", "sin(x)^2"},
        {"2π", "2*pi", "2pi", "pi+pi"},
        {"3e-2x", "3/100*x", "0.03x"},
        {"2x·3y", "6xy", "6*x*y", "2×3×x×y"},
    };
    for (const auto& group : groups) {
        auto first = symparse::parse_expr(group[0]);
        ASSERT_TRUE(first) << group[0];
        for (const char* other : group) {
            auto e = symparse::parse_expr(other);
            ASSERT_TRUE(e) << other << ": " << e.error();
            // Compares structure rather than printed text, so the spellings must lead to the same
            // canonical tree.
            EXPECT_TRUE(sym::expr_eq(*first, *e)) << group[0] << " vs " << other;
        }
    }
    // the 30 digits of an integer are kept exactly
    auto big = symparse::parse_expr("123456789012345678901234567890");
    ASSERT_TRUE(big);
    EXPECT_EQ((*big)->num, mpq_class("123456789012345678901234567890"));
    auto tenth = symparse::parse_expr("0.1");
    ASSERT_TRUE(tenth);
    // A value taken from the nearest double would differ from 1/10, since 0.1 has no finite binary
    // form; equality shows the decimal text was converted exactly.
    EXPECT_EQ((*tenth)->num, mpq_class(1, 10));
}

} // namespace
