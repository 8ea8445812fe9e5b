/*
 * Checks a Python-style regular expression layer that runs on PCRE2. A pattern is translated to
 * PCRE2 syntax, compiled and cached per thread, then run through call_re, the pattern methods or
 * captures_all. Results are flattened to short text by show, so one string comparison covers
 * values, spans and errors. Rows from a data file are held against CPython's answers, the
 * parameter tables fix the runtime's own rules, and the remaining tests cover object identity,
 * match access, function replacements and the match limit. Positions seen from the Python side
 * count characters, while captures_all reports bytes.
 */
#include "olv/runtime/pyre/pyre.hpp"

#include "param_names.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using py::Value;

// A compact text of a result, the same as the fixture script writes: None,
// 'text', [a, b], (a, b), and a match as <s,e;s,e> with character spans.
std::string show(const Value& v) {
    switch (v.kind()) {
    case py::Kind::None: return "None";
    case py::Kind::Int: return std::to_string(v.as_int());
    case py::Kind::Str: {
        // Only the backslash and the quote are escaped. Control characters stay raw, so an
        // expected string must contain the real tab or newline.
        std::string out = "'";
        for (char c : v.as_str()) {
            if (c == '\\' || c == '\'') out += '\\';
            out += c;
        }
        return out + "'";
    }
    case py::Kind::List:
    // A tuple of one item prints as (a), without Python's trailing comma.
    case py::Kind::Tuple: {
        std::string out = v.is(py::Kind::List) ? "[" : "(";
        bool first = true;
        for (const Value& item : v.items()) {
            if (!first) out += ", ";
            first = false;
            out += show(item);
        }
        return out + (v.is(py::Kind::List) ? "]" : ")");
    }
    case py::Kind::Match: {
        const auto& m = v.payload<pyre::PyMatch>();
        std::string out = "<";
        // Group 0, the whole match, comes first in spans, so a pattern with two groups prints
        // three pairs. A group that took no part prints as -1,-1.
        for (std::size_t g = 0; g < m.spans.size(); ++g) {
            Value key = py::integer(static_cast<std::int64_t>(g));
            // Asking the span method, not reading m.spans, gives character offsets: in "héllo" the
            // match of l+ is 2,4, although é takes two bytes.
            Value span = pyre::call_match_method(m, "span", py::Args(&key, 1)).value();
            if (g > 0) out += ';';
            out += std::to_string(span.items()[0].as_int()) + "," + std::to_string(span.items()[1].as_int());
        }
        return out + ">";
    }
    // Kinds without a case of their own print as their name only, so true and false both give
    // <Bool>.
    default: return std::string("<") + py::kind_name(v.kind()) + ">";
    }
}

// Keeps failures in the same text form as values, so a table can expect either. A value never
// starts with the word error.
std::string show(const py::PyResult& r) {
    if (r) return show(*r);
    return "error " + r.error().debug_text();
}

py::PyResult re(std::string_view name, std::initializer_list<Value> args) {
    std::vector<Value> list(args);
    return pyre::call_re(name, list);
}

Value s(std::string_view text) { return py::str(text); }
Value i(std::int64_t n) { return py::integer(n); }

const pyre::PyRegex& compiled(std::string_view pattern) {
    // The cache keeps the pattern alive for the rest of the thread.
    return pyre::compile(pattern).value().payload<pyre::PyRegex>();
}

// ---------------------------------------------------------------------------
// Results that CPython gives for the patterns of the readers and procedures.

std::string unescape(std::string_view field) {
    std::string out;
    for (std::size_t k = 0; k < field.size(); ++k) {
        if (field[k] != '\\' || k + 1 == field.size()) {
            out += field[k];
            continue;
        }
        char e = field[++k];
        switch (e) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x':
            // k stands on the x, so the two hex digits follow it, and k is then moved past them:
            // \x41 gives the byte for A. Each escape makes one byte, so a non-ASCII character
            // needs one escape per UTF-8 byte.
            out += static_cast<char>(std::stoi(std::string(field.substr(k + 1, 2)), nullptr, 16));
            k += 2;
            break;
        // Other escaped characters stand for themselves; this is how a doubled backslash becomes a
        // single one.
        default: out += e; break;
        }
    }
    return out;
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    // getline yields no field after a closing tab: "a\t" would give one field instead of two.
    // Without this line, a row whose last field is empty would fail the count of five.
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

TEST(RegexCPython, ReadersAndConstructsAgreeWithCPython) {
    std::ifstream in(std::string(OLV_TEST_DATA) + "/regex_cases.tsv");
    ASSERT_TRUE(in) << "missing regex_cases.tsv";
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        // Splitting comes before unescaping, so an escaped tab inside a field cannot break the row
        // into too many columns.
        auto fields = split_tabs(line);
        ASSERT_EQ(fields.size(), 5u) << line;
        const std::string op = fields[0];
        const std::string pattern = unescape(fields[1]);
        const std::string subject = unescape(fields[2]);
        const std::string arg = unescape(fields[3]);
        const std::string expected = unescape(fields[4]);
        py::PyResult r;
        // The fourth column depends on the operation. For sub it is the replacement and goes
        // before the subject; otherwise it must be a number and is passed last, as a maxsplit for
        // split or a start position for the others.
        if (op == "sub") r = re("sub", {s(pattern), s(arg), s(subject)});
        else r = re(op, {s(pattern), s(subject), i(std::stoll(arg))});
        EXPECT_EQ(show(r), expected) << op << " " << fields[1] << " on " << fields[2] << " arg " << fields[3];
        ++cases;
    }
    // An empty or cut-down data file would otherwise pass, because the loop would have little or
    // nothing to compare.
    EXPECT_GT(cases, 150);
}

// ---------------------------------------------------------------------------
// Rules of this runtime, including where it departs from CPython on purpose:
// an empty match touching the previous match is skipped, a negative maxsplit
// splits at every match, "\0" in a template is the whole match, and "$"
// keeps meaning the end of the text under (?m).

struct CallCase {
    const char* name;
    std::vector<Value> args;
    const char* expected;
};

class RegexCall : public ::testing::TestWithParam<CallCase> {};

// The function and its arguments, texts as written.
std::string call_name(const testing::TestParamInfo<CallCase>& info) {
    // GoogleTest needs unique names made of letters, digits and underscores, hence the final pass
    // through spelled. Texts are used bare here, so two cases that differ only in s("5") against
    // i(5) would start from the same text.
    std::string text = info.param.name;
    for (const Value& arg : info.param.args) text += " " + (arg.is(py::Kind::Str) ? arg.as_str() : show(arg));
    return param_names::spelled(text);
}

TEST_P(RegexCall, GivesDocumentedResult) {
    const CallCase& c = GetParam();
    EXPECT_EQ(show(pyre::call_re(c.name, c.args)), c.expected);
}

// "$" matches at the end and also before one final newline, so "xa\n" matches but "xa\nb" does
// not; \Z accepts only the very end. Under (?m), "^" on "a\n" matches at 0 and again at 2, after
// the last newline. Inside a class "$" is an ordinary character.
INSTANTIATE_TEST_SUITE_P(EndOfText, RegexCall,
                         ::testing::Values(CallCase{"search", {s("a$"), s("xa\n")}, "<1,2>"},
                                           CallCase{"search", {s("a$"), s("xa\nb")}, "None"},
                                           CallCase{"search", {s("a\\Z"), s("xa\n")}, "None"},
                                           CallCase{"search", {s("(?m)a$"), s("a\nb")}, "None"},
                                           CallCase{"findall", {s("(?m)^"), s("a\n")}, "['', '']"},
                                           CallCase{"search", {s("[$]"), s("a$")}, "<1,2>"}),
                         call_name);

// A "]" right after the opening of a class is a member of it. POSIX names have no special meaning:
// [[:alpha:]] is a class of the characters [ : a l p h followed by a literal "]", so in "a:]" it
// finds ":]". A brace that forms no valid repeat is literal text, while a{,2} means zero to two.
INSTANTIATE_TEST_SUITE_P(ClassesAndBraces, RegexCall,
                         ::testing::Values(CallCase{"match", {s("[]a]"), s("]")}, "<0,1>"},
                                           CallCase{"findall", {s("[[]"), s("a[b")}, "['[']"},
                                           CallCase{"findall", {s("[^]]"), s("a]b")}, "['a', 'b']"},
                                           CallCase{"findall", {s("[[:alpha:]]"), s("a:]")}, "[':]']"},
                                           CallCase{"findall", {s("a{2}"), s("aaaa")}, "['aa', 'aa']"},
                                           CallCase{"findall", {s("a{,2}"), s("aaa")}, "['aa', 'a']"},
                                           CallCase{"findall", {s("x{"), s("x{")}, "['x{']"},
                                           CallCase{"findall", {s("x{a}"), s("x{a}")}, "['x{a}']"},
                                           CallCase{"findall", {s("x{,}"), s("x{,}")}, "['x{,}']"},
                                           CallCase{"findall", {s("x{}"), s("x{}")}, "['x{}']"},
                                           CallCase{"search", {s("a}"), s("a}")}, "<0,2>"},
                                           CallCase{"fullmatch", {s("a{1,2}b{3}"), s("aabbb")}, "<0,5>"}),
                         call_name);

// The third argument is a start position in characters. It is held within the text, so -5 acts as
// 0 and 99 as the end, and True counts as 1. match must begin exactly there. The text before the
// start stays visible to a lookbehind, which is why (?<=é)l succeeds from position 2 of "héllo".
INSTANTIATE_TEST_SUITE_P(Positions, RegexCall,
                         ::testing::Values(CallCase{"match", {s("ab"), s("xab"), i(1)}, "<1,3>"},
                                           CallCase{"search", {s("ab"), s("xab"), i(1)}, "<1,3>"},
                                           CallCase{"fullmatch", {s("ab"), s("xab"), i(1)}, "<1,3>"},
                                           CallCase{"match", {s("ab"), s("xxab"), i(1)}, "None"},
                                           CallCase{"fullmatch", {s("b"), s("xab"), i(1)}, "None"},
                                           CallCase{"search", {s("x"), s("xab"), i(-5)}, "<0,1>"},
                                           CallCase{"search", {s(""), s("xab"), i(99)}, "<3,3>"},
                                           CallCase{"search", {s("x"), s("xab"), py::boolean(true)}, "None"},
                                           CallCase{"search", {s("l+"), s("héllo")}, "<2,4>"},
                                           CallCase{"search", {s("(?<=é)l"), s("héllo"), i(2)}, "<2,3>"},
                                           CallCase{"match", {s("−"), s("a−b"), i(1)}, "<1,2>"},
                                           CallCase{"search", {s("–(\\d)"), s("x–y–3")}, "<3,5;4,5>"},
                                           CallCase{"search", {s("γ"), s("αβγ"), i(3)}, "None"}),
                         call_name);

// x* on "abxd" is empty at 0 and 1, takes x at 2, drops the empty match at 3 because it touches
// the x, and is empty again at 4. After an empty match the scan moves on by one whole character:
// \b|a on "a" never returns the a, and "αβ" gives three matches, not one per byte.
INSTANTIATE_TEST_SUITE_P(EmptyMatches, RegexCall,
                         ::testing::Values(CallCase{"findall", {s("x*"), s("abxd")}, "['', '', 'x', '']"},
                                           CallCase{"sub", {s("x*"), s("-"), s("abxd")}, "'-a-b-d-'"},
                                           CallCase{"split", {s("x*"), s("abxd")}, "['', 'a', 'b', 'd', '']"},
                                           CallCase{"findall", {s("\\d*"), s("12a")}, "['12', '']"},
                                           CallCase{"findall", {s("\\d*"), s("12a"), i(1)}, "['2', '', '']"},
                                           CallCase{"findall", {s(""), s("αβ")}, "['', '', '']"},
                                           CallCase{"sub", {s(""), s("-"), s("αβ")}, "'-α-β-'"},
                                           CallCase{"findall", {s("\\b|a"), s("a")}, "['', '']"},
                                           CallCase{"findall", {s("a|"), s("")}, "['']"}),
                         call_name);

// split inserts the captured separators between the pieces, with None for a group that took no
// part. findall returns the whole match without groups, the group itself when there is one, and
// tuples for several; there a group that took no part is an empty text. The last argument is a
// maxsplit for split but a start position for findall.
INSTANTIATE_TEST_SUITE_P(
    SplitAndFindall, RegexCall,
    ::testing::Values(CallCase{"split", {s(","), s("a,b,,c")}, "['a', 'b', '', 'c']"},
                      CallCase{"split", {s("(,)"), s("a,b")}, "['a', ',', 'b']"},
                      CallCase{"split", {s(","), s("a,b,c"), i(1)}, "['a', 'b,c']"},
                      CallCase{"split", {s(","), s("a,b,c"), i(-1)}, "['a', 'b', 'c']"},
                      CallCase{"split", {s(","), s("a,b,c"), i(5)}, "['a', 'b', 'c']"},
                      CallCase{"split", {s(","), s("")}, "['']"},
                      CallCase{"split", {s("(a)|(b)"), s("xaybz")}, "['x', 'a', None, 'y', None, 'b', 'z']"},
                      CallCase{"findall", {s("(a)(b)?"), s("aab")}, "[('a', ''), ('a', 'b')]"},
                      CallCase{"findall", {s("(a)|b"), s("ab")}, "['a', '']"},
                      CallCase{"findall", {s("\\d+"), s("1 22 333"), i(2)}, "['22', '333']"}),
    call_name);

// The replacement is examined only once something matches, so \q or even a number passes on "bcd".
// \10 means group 10, and \g<1>0 is how to write group 1 followed by a zero. A group name runs to
// the first ">", hence the odd name 1\g< in one message, and a number too large for a group is
// reported as an unknown name. An unknown escape of a letter is an error; of punctuation, it keeps
// its backslash.
INSTANTIATE_TEST_SUITE_P(
    Templates, RegexCall,
    ::testing::Values(
        CallCase{"sub", {s("a"), s("\\0\\0"), s("ba")}, "'baa'"},
        CallCase{"sub", {s("(a)|b"), s("[\\1]"), s("ab")}, "'[a][]'"},
        CallCase{"sub", {s("a"), s("\\q"), s("bcd")}, "'bcd'"}, CallCase{"sub", {s("a"), i(5), s("bcd")}, "'bcd'"},
        CallCase{"sub", {s("a"), s("x\\"), s("bab")}, "'bx\\\\b'"},
        CallCase{"sub", {s("a"), s("\\\\"), s("bab")}, "'b\\\\b'"},
        CallCase{"sub", {s("a"), s("[\\.]"), s("a")}, "'[\\\\.]'"},
        CallCase{"sub", {s("a"), s("\\a\\f\\n\\r\\t\\v"), s("a")}, "'\a\f\n\r\t\v'"},
        CallCase{"sub", {s("(a)"), s("\\10"), s("a")}, "error Other(\"re.error: invalid group reference 10\")"},
        CallCase{"sub", {s("(a)"), s("\\g<1>0"), s("a")}, "'a0'"},
        CallCase{"sub", {s("(a)"), s("\\g<+001>"), s("a")}, "'a'"},
        CallCase{"sub", {s("(?P<x>a)"), s("<\\g<x>>"), s("ba")}, "'b<a>'"},
        CallCase{"sub", {s("(?P<x>a)|b"), s("<\\g<x>>"), s("b")}, "'<>'"},
        CallCase{"sub", {s("(a)"), s("\\g<1"), s("a")}, "error Other(\"re.error: missing >\")"},
        CallCase{"sub", {s("(a)"), s("\\g<1\\g<>"), s("a")}, "error Other(\"re.error: unknown group name '1\\g<'\")"},
        CallCase{"sub", {s("(a)"), s("\\g<y>"), s("a")}, "error Other(\"re.error: unknown group name 'y'\")"},
        CallCase{"sub", {s("(a)"), s("\\g<->"), s("a")}, "error Other(\"re.error: unknown group name '-'\")"},
        CallCase{"sub",
                 {s("(a)"), s("\\g<99999999999999999999>"), s("a")},
                 "error Other(\"re.error: unknown group name '99999999999999999999'\")"},
        CallCase{"sub", {s("(a)"), s("\\g<2>"), s("a")}, "error Other(\"re.error: invalid group reference 2\")"},
        CallCase{"sub", {s("a"), s("\\q"), s("a")}, "error Other(\"re.error: bad escape \\q\")"},
        CallCase{"sub", {s("a"), s("\\b"), s("a")}, "error Other(\"re.error: bad escape \\b\")"},
        CallCase{"sub", {s("a"), s("\\g"), s("a")}, "error Other(\"re.error: missing <\")"},
        CallCase{"sub", {s("a"), i(5), s("a")}, "error Type(\"repl must be a str or a function\")"}),
    call_name);

// Too few arguments fail with just the function's name, and a wrong kind gets its own message. A
// Float is refused as a position even when it is whole, and None does not stand for a default.
// Arguments after the position are ignored.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RegexCall,
    ::testing::Values(CallCase{"finditer", {s("a"), s("a")}, "error Unsupported(\"re.finditer\")"},
                      CallCase{"search", {i(5), s("x")}, "error Type(\"a str is required\")"},
                      CallCase{"search", {s("x"), i(5)}, "error Type(\"a str is required\")"},
                      CallCase{"search", {s("x")}, "error Type(\"search()\")"},
                      CallCase{"sub", {s("x"), s("y")}, "error Type(\"sub()\")"},
                      CallCase{"sub", {s("x"), s("y"), i(1)}, "error Type(\"a str is required\")"},
                      CallCase{"search", {s("x"), s("x"), py::real(1.0)}, "error Type(\"an integer is required\")"},
                      CallCase{"split", {s("x"), s("x"), py::none()}, "error Type(\"an integer is required\")"},
                      CallCase{"search", {}, "error Type(\"search()\")"},
                      CallCase{"search", {s("a"), s("ab"), i(0), s("ignored")}, "<0,1>"}),
    call_name);

// ---------------------------------------------------------------------------
// Compilation: what PCRE2 would read differently is refused or rewritten.

struct CompileErrorCase {
    const char* pattern;
    const char* message; // empty: any "re.error: " message
};

class RegexCompileError : public ::testing::TestWithParam<CompileErrorCase> {};

TEST_P(RegexCompileError, FailsWithReError) {
    const CompileErrorCase& c = GetParam();
    // The second attempt shows that a failed compile leaves nothing behind that a later lookup of
    // the same text could return as a pattern.
    for (int attempt = 0; attempt < 2; ++attempt) {
        py::PyResult r = pyre::compile(c.pattern);
        ASSERT_FALSE(r) << c.pattern;
        EXPECT_EQ(r.error().kind, py::ErrorKind::Other);
        // With no message given, only the prefix is checked, and the wording after it is left
        // open.
        if (*c.message) EXPECT_EQ(r.error().message, c.message) << c.pattern;
        else EXPECT_EQ(r.error().message.rfind("re.error: ", 0), 0u) << r.error().message;
    }
}

// \h, \K, \Q, \p and \x{41} mean something to PCRE2 but not to Python's re, so they are refused
// instead of being passed on. \777 is 511, above the octal limit of 255, and \U00110000 is one
// past the last Unicode code point. The rows with an empty message include unbalanced parentheses,
// a misplaced repeat and a reference to a group that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Patterns, RegexCompileError,
    ::testing::Values(
        CompileErrorCase{"\\", "re.error: bad escape (end of pattern)"},
        CompileErrorCase{"ab\\", "re.error: bad escape (end of pattern)"},
        CompileErrorCase{"[a\\", "re.error: bad escape (end of pattern)"},
        CompileErrorCase{"\\h", "re.error: bad escape \\h"}, CompileErrorCase{"\\K", "re.error: bad escape \\K"},
        CompileErrorCase{"\\Qa\\E", "re.error: bad escape \\Q"}, CompileErrorCase{"\\p{L}", "re.error: bad escape \\p"},
        CompileErrorCase{"[\\A]", "re.error: bad escape \\A"}, CompileErrorCase{"[\\8]", "re.error: bad escape \\8"},
        CompileErrorCase{"\\x4", "re.error: incomplete escape \\x4"},
        CompileErrorCase{"\\x{41}", "re.error: incomplete escape \\x"},
        CompileErrorCase{"\\u12", "re.error: incomplete escape \\u12"},
        CompileErrorCase{"\\U00110000", "re.error: bad escape \\U00110000"},
        CompileErrorCase{"\\N", "re.error: missing {"}, CompileErrorCase{"\\N{}", "re.error: missing character name"},
        CompileErrorCase{"\\N{EN DASH", "re.error: missing }, unterminated name"},
        CompileErrorCase{"\\N{NO SUCH THING}", "re.error: undefined character name 'NO SUCH THING'"},
        CompileErrorCase{"\\777", "re.error: octal escape value \\777 outside of range 0-0o377"},
        CompileErrorCase{"(a)\\12", ""}, CompileErrorCase{"(a", ""}, CompileErrorCase{"a)", ""},
        CompileErrorCase{"{2}", ""}, CompileErrorCase{"a**", ""}, CompileErrorCase{"(?P<n>a)(?P<n>b)", ""},
        CompileErrorCase{"[b-a]", ""}),
    param_names::spelled_as<&CompileErrorCase::pattern>);

TEST(RegexCompile, SameTextGivesTheSamePatternOnOneThread) {
    Value a = pyre::compile("(?P<x>\\d+)-(y)").value();
    Value b = pyre::compile("(?P<x>\\d+)-(y)").value();
    ASSERT_TRUE(a.is(py::Kind::Regex));
    EXPECT_TRUE(a.same_object(b));
    const auto& regex = a.payload<pyre::PyRegex>();
    EXPECT_EQ(regex.pattern, "(?P<x>\\d+)-(y)");
    // The count leaves out the whole match, and group_names lists only the named group, so (y)
    // appears in the first but not in the second.
    EXPECT_EQ(regex.group_count, 2u);
    EXPECT_EQ(regex.group_names, (pyre::GroupNames{{"x", 1}}));
    // re.compile hands back the Regex; re.NAME takes a Regex as well as a text.
    Value c = re("compile", {s("(?P<x>\\d+)-(y)")}).value();
    EXPECT_TRUE(c.same_object(a));
    // Compiling something that is already a Regex returns that very object.
    EXPECT_TRUE(re("compile", {a}).value().same_object(a));
    EXPECT_EQ(show(re("search", {a, s("a12-y")})), "<1,5;1,3;4,5>");
}

TEST(RegexCompile, EachThreadCompilesItsOwn) {
    const pyre::PyRegex* here = &compiled("thread[0-9]");
    const pyre::PyRegex* there = nullptr;
    // The first pattern is still held by this thread's cache while the worker compiles, so equal
    // addresses could only mean a shared object. The worker's cache ends with its thread, so its
    // pointer is compared but not followed.
    std::thread worker([&] { there = &compiled("thread[0-9]"); });
    worker.join();
    EXPECT_NE(here, there);
}

TEST(RegexCompile, GroupNamesInGroupOrder) {
    // The names are chosen so that alphabetical order, the order of PCRE2's own name table,
    // differs from group order. The nameless second group leaves a gap in the numbers.
    const auto& regex = compiled("(?P<zeta>a)(b)(?P<alpha>c)");
    EXPECT_EQ(regex.group_count, 3u);
    EXPECT_EQ(regex.group_names, (pyre::GroupNames{{"zeta", 1}, {"alpha", 3}}));
}

TEST(RegexTranslate, RewritesWhatPcre2ReadsDifferently) {
    struct Row {
        const char* python;
        const char* pcre2;
    };
    // "$" turns into an explicit choice between the end and a final newline, but not inside a
    // class, nor is it missed after an escaped backslash. Inside a class "[" is escaped so that
    // PCRE2 cannot see a POSIX name. \v becomes \x{b} because PCRE2 reads \v as any vertical
    // space. \1 becomes \g{1}, which keeps digits that follow out of the group number, and octal
    // \101 is 65, or hex 41.
    const Row rows[] = {
        {"a$", "a(?:\\z|(?=\\n\\z))"},
        {"a\\Z", "a\\z"},
        {"[$]", "[$]"},
        {"[]]", "[\\]]"},
        {"[^]a]", "[^\\]a]"},
        {"[[]", "[\\[]"},
        {"a{,3}", "a{0,3}"},
        {"a{2,}b{1,2}", "a{2,}b{1,2}"},
        {"a{x}", "a\\{x\\}"},
        {"\\v", "\\x{b}"},
        {"\\x41\\u00e9", "\\x{41}\\x{e9}"},
        {"\\N{EN DASH}", "\\x{2013}"},
        {"(a)\\1", "(a)\\g{1}"},
        {"\\101", "\\x{41}"},
        {"\\\\$", "\\\\(?:\\z|(?=\\n\\z))"},
    };
    for (const Row& row : rows) EXPECT_EQ(pyre::translate(row.python).value(), row.pcre2) << row.python;
}

// ---------------------------------------------------------------------------
// Match methods.

TEST(RegexMatch, GroupsSpansAndKeys) {
    // The match covers characters 2 to 7 of the subject; in bytes its end would be 8, because of
    // the é. The optional second group takes no part, which gives the None and -1 cases below.
    Value m = re("search", {s("(?P<n>\\d+)(x)?(?P<u>[a-zé]+)"), s("T=300ké!")}).value();
    ASSERT_TRUE(m.is(py::Kind::Match));
    const auto& match = m.payload<pyre::PyMatch>();
    auto call = [&](const char* name, std::initializer_list<Value> args) {
        std::vector<Value> list(args);
        return show(pyre::call_match_method(match, name, list));
    };
    EXPECT_EQ(call("group", {}), "'300ké'");
    EXPECT_EQ(call("group", {i(0)}), "'300ké'");
    EXPECT_EQ(show(pyre::group_value(match, i(0))), "'300ké'");
    EXPECT_EQ(show(pyre::group_value(match, s("u"))), "'ké'");
    // One key gives a bare value, several give a tuple in the order asked for, and group 0 may
    // appear anywhere among them.
    EXPECT_EQ(call("group", {i(1), i(3)}), "('300', 'ké')");
    EXPECT_EQ(call("group", {i(1), i(3), i(0)}), "('300', 'ké', '300ké')");
    EXPECT_EQ(call("group", {i(2)}), "None");
    EXPECT_EQ(call("groups", {}), "('300', None, 'ké')");
    // The argument of groups replaces None for groups that took no part; matched groups are
    // untouched.
    EXPECT_EQ(call("groups", {s("-")}), "('300', '-', 'ké')");
    EXPECT_EQ(call("start", {}), "2");
    EXPECT_EQ(call("end", {}), "7");
    EXPECT_EQ(call("span", {s("u")}), "(5, 7)");
    EXPECT_EQ(call("start", {i(2)}), "-1");
    EXPECT_EQ(call("end", {i(2)}), "-1");
    EXPECT_EQ(call("span", {i(2)}), "(-1, -1)");
    EXPECT_EQ(call("groupdict", {}), "error Unsupported(\"Match.groupdict\")");
    // A key must be an existing group number or name. 4 is one past the last group, -1 does not
    // count from the end, and True is not taken as 1, unlike in a start position.
    for (const Value& bad : {i(4), i(-1), py::boolean(true), s("nope"), py::real(1.0), py::none()}) {
        EXPECT_EQ(show(pyre::group_value(match, bad)), "error Index") << show(bad);
        EXPECT_EQ(call("start", {bad}), "error Index");
    }
    // One bad key fails the whole call, with no partial tuple.
    EXPECT_EQ(call("group", {i(1), i(7)}), "error Index");
}

TEST(RegexMatch, GroupsOfAPatternWithoutGroupsIsEmpty) {
    Value m = re("match", {s("a"), s("a")}).value();
    EXPECT_EQ(show(pyre::call_match_method(m.payload<pyre::PyMatch>(), "groups", {})), "()");
}

TEST(RegexMatch, KeepsItsSubjectAlive) {
    Value m;
    {
        Value subject = s("xyz");
        m = re("search", {s("y"), subject}).value();
        // The match holds the subject object itself, not a copy of its text, and so keeps it alive
        // after the inner scope drops its own handle.
        EXPECT_TRUE(m.payload<pyre::PyMatch>().subject.same_object(subject));
    }
    EXPECT_EQ(show(pyre::group_value(m.payload<pyre::PyMatch>(), i(0))), "'y'");
}

TEST(RegexMethods, PatternMethodsMatchTheModuleFunctions) {
    const auto& regex = compiled("(\\w)(\\d)");
    // The pattern is left out, since the receiver supplies it. The 3 is read per method: findall
    // and match start at character 3, the b, while split makes at most three splits.
    std::vector<Value> args{s("a1 b2 c3"), i(3)};
    EXPECT_EQ(show(pyre::call_regex_method(regex, "findall", args)), "[('b', '2'), ('c', '3')]");
    EXPECT_EQ(show(pyre::call_regex_method(regex, "split", args)), "['', 'a', '1', ' ', 'b', '2', ' ', 'c', '3', '']");
    EXPECT_EQ(show(pyre::call_regex_method(regex, "match", args)), "<3,5;3,4;4,5>");
    EXPECT_EQ(show(pyre::call_regex_method(regex, "finditer", args)), "error Unsupported(\"re.finditer\")");
    // The name is refused before the arguments are looked at, so an empty list gives the same
    // error.
    EXPECT_EQ(show(pyre::call_regex_method(regex, "finditer", {})), "error Unsupported(\"re.finditer\")");
    // The value is 10 to the power 20, too large for a 64-bit integer, and is reported as
    // unsupported instead of being held at the end of the text.
    std::vector<Value> big{s("x"), py::value_from_bigint(mpz_class("100000000000000000000"))};
    EXPECT_EQ(show(pyre::call_regex_method(regex, "search", big)), "error Unsupported(\"an integer beyond 64 bits\")");
}

TEST(RegexSub, FunctionReplacement) {
    std::vector<std::string> seen;
    // The function runs once per match, from left to right, with the Match as its argument. The
    // Int it returns is written into the result as the text 7.
    Value repl = py::new_function([&](py::Args args) -> py::PyResult {
        const auto& m = args[0].payload<pyre::PyMatch>();
        seen.push_back(show(pyre::group_value(m, i(0))) + show(args[0]));
        return py::integer(7);
    });
    EXPECT_EQ(show(re("sub", {s("é+"), repl, s("aéébé")})), "'a7b7'");
    EXPECT_EQ(seen, (std::vector<std::string>{"'éé'<1,3>", "'é'<4,5>"}));

    Value text = py::new_function([](py::Args args) -> py::PyResult {
        // text() is the whole subject, not the matched part: for the match of b in "abc" its first
        // character is a, so the result is 'a<a>c'.
        return py::str("<" + std::string(args[0].payload<pyre::PyMatch>().text().substr(0, 1)) + ">");
    });
    EXPECT_EQ(show(re("sub", {s("b"), text, s("abc")})), "'a<a>c'");

    Value failing = py::new_function([](py::Args) -> py::PyResult { return std::unexpected(py::value_error("boom")); });
    // An error from the function ends the substitution and is passed on unchanged. Without a match
    // the function is not called, so the next line succeeds.
    EXPECT_EQ(show(re("sub", {s("b"), failing, s("abc")})), "error Value(\"boom\")");
    EXPECT_EQ(show(re("sub", {s("z"), failing, s("abc")})), "'abc'");
}

TEST(RegexSub, NoMatchGivesTheSubjectItself) {
    Value subject = s("abc");
    Value r = re("sub", {s("z"), s("\\q"), subject}).value();
    EXPECT_EQ(show(r), "'abc'");
}

TEST(RegexCaptures, SpansAreBytes) {
    // é takes two bytes, so "aéxé" has é at 1 to 3, x at 3 to 4 and é at 4 to 6. The first index
    // picks the match, the second the group, and a group that took no part holds no span.
    auto all = pyre::captures_all(compiled("(é)|x"), "aéxé").value();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0][0], (pyre::Span{1, 3}));
    EXPECT_EQ(all[1][0], (pyre::Span{3, 4}));
    EXPECT_FALSE(all[1][1].has_value());
    EXPECT_EQ(all[2][1], (pyre::Span{4, 6}));
}

// A pattern with exponential backtracking ends with the engine's error, not a
// hang; the same holds inside the iterating operations.
TEST(RegexLimit, CatastrophicPatternFailsWithReError) {
    // A run of 40 letters can be divided among the nested repeats in 2 to the power 39 ways, and
    // the closing b makes each of them fail at "$". Only the match limit ends such a search in
    // reasonable time.
    const std::string subject = std::string(40, 'a') + "b";
    for (const char* op : {"search", "match", "fullmatch", "findall", "split"}) {
        py::PyResult r = re(op, {s("(a+)+$"), s(subject)});
        ASSERT_FALSE(r) << op << " " << show(r);
        EXPECT_EQ(r.error().kind, py::ErrorKind::Other);
        EXPECT_EQ(r.error().message, "re.error: match limit exceeded") << op;
    }
    // sub has to return the error as well, not a partly replaced text.
    py::PyResult r = re("sub", {s("(x+x+)+$"), s("-"), s(std::string(40, 'x') + "y")});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "re.error: match limit exceeded");
}

} // namespace
