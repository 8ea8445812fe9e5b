// The truth-table figure. A text input that holds an assignment list or a
// logic formula is rewritten for every combination of true and false of its
// variables, the capability runs once per combination, and the results are
// drawn as a table of rows (up to 4 variables) or a Karnaugh map (5 or 6).
#include "olv/figures/figures/logic.hpp"

#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace figures {

namespace {

// Both parsers refuse longer texts, which bounds the scanning and the length of each rewritten
// input.
constexpr std::size_t max_text_bytes = 400;
// Six variables mean 64 combinations, and the capability runs about once per combination, so
// raising this doubles the work for each added variable. It also fixes the largest map at 8 by 8
// cells.
constexpr std::size_t max_variables = 6;

bool word_start(char c) { return strings::is_ascii_letter(c) || c == '_'; }
bool word_char(char c) { return strings::is_ascii_letter(c) || strings::is_ascii_digit(c) || c == '_'; }
bool blank(char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
bool separator(char c) { return blank(c) || c == ',' || c == ';'; }

// Changes A to Z alone and leaves other bytes as they are, so the result does not depend on the
// locale and keeps its length.
std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A coordinate with exactly one decimal.
std::string f1(double x) {
    // The largest double has 309 digits before the point, so 400 characters hold a sign, the
    // digits, the point and one decimal.
    std::array<char, 400> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("nan");
}

// The shortest text that reads back to the same double; no ".0" for whole
// values.
std::string plain(double x) {
    std::array<char, 64> buffer{};
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string("0");
}

// The value of S in an answer: a Boolean as 1 or 0, a finite number as
// itself; nothing for anything else or a missing symbol.
std::optional<double> value_of(const std::vector<AnswerValue>& values, std::string_view symbol) {
    for (const AnswerValue& v : values) {
        // The first value with this symbol decides. If it is neither a Boolean nor a finite
        // number, the search ends with nothing and later values of the same name are not tried.
        if (v.symbol != symbol) continue;
        if (v.value.is_bool()) return v.value.as_bool() ? 1.0 : 0.0;
        if (v.value.is_number()) {
            double x = v.value.as_double();
            if (std::isfinite(x)) return x;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool is_boolean(const std::vector<AnswerValue>& values, std::string_view symbol) {
    for (const AnswerValue& v : values)
        if (v.symbol == symbol) return v.value.is_bool();
    return false;
}

// Runs the capability once with the given inputs and reads one symbol from the answer. A run
// without an answer and an answer without a usable value both come back as nothing, which the
// tables draw as a missing cell.
std::optional<double> evaluated_value(FigureBudget& budget, const engine::InputPairs& inputs, std::string_view symbol) {
    auto answer = evaluate(budget, inputs);
    if (!answer) return std::nullopt;
    return value_of(answer_values(*budget.package, budget.key, *answer), symbol);
}

// The request inputs whose declared type is "text" and whose value has a
// text, in request order.
std::vector<std::pair<std::string, std::string>> text_values(const FigureContext& context) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [name, value] : context.inputs) {
        const InputInfo* info = nullptr;
        for (const InputInfo& candidate : context.infos)
            if (candidate.symbol == name) {
                info = &candidate;
                break;
            }
        // An input without a declaration is skipped along with those of other types.
        if (!info || info->type != "text") continue;
        if (auto text = json_text(value)) found.emplace_back(name, *text);
    }
    return found;
}

// One written truth value rewritten for a bit, in the style it was written.
std::string restyled(std::string_view written, int bit) {
    // The written word picks the vocabulary and then the casing: "T" for bit 0 becomes "f" and
    // then "F", "True" becomes "False", and "1" becomes "0". Keeping the style means the
    // capability receives the spelling the user already gave it.
    std::string lower = ascii_lower(written);
    std::string value;
    if (lower == "0" || lower == "1") value = bit ? "1" : "0";
    else if (lower == "t" || lower == "f") value = bit ? "t" : "f";
    else value = bit ? "true" : "false";
    bool all_upper =
        !written.empty() && std::all_of(written.begin(), written.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (all_upper) return ascii_upper(value);
    if (!written.empty() && written[0] >= 'A' && written[0] <= 'Z') return capitalize(value);
    return value;
}

std::string rewritten_assignments(std::string_view text, const std::vector<Assignment>& entries,
                                  const std::vector<int>& bits) {
    // Copies the text between the values unchanged and replaces just the values, so "A=1, B=false"
    // with bits 0 and 1 becomes "A=0, B=true". The entries must come from this same text, be in
    // text order, and have one bit each.
    std::string out;
    std::size_t at = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out.append(text.substr(at, entries[i].value_start - at));
        out += restyled(text.substr(entries[i].value_start, entries[i].value_end - entries[i].value_start), bits[i]);
        at = entries[i].value_end;
    }
    out.append(text.substr(at));
    return out;
}

// Missing results do not count as nonzero, so a caption's count covers just the rows that gave a
// value.
std::size_t nonzero_count(const std::vector<std::optional<double>>& values) {
    return static_cast<std::size_t>(
        std::count_if(values.begin(), values.end(), [](const auto& v) { return v && *v != 0; }));
}

std::size_t present_count(const std::vector<std::optional<double>>& values) {
    return static_cast<std::size_t>(
        std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }));
}

std::string drawing(const std::vector<std::string>& variables, const std::vector<Series>& columns,
                    std::optional<std::size_t> ringed, std::string_view heading) {
    // A table has room for several result columns, but a map cell holds one value, so above four
    // variables only the last column is drawn. Callers must therefore put the column that matters
    // most last and pass at least one.
    if (variables.size() <= 4) return truth_table_body(variables, columns, ringed, heading);
    return karnaugh_body(variables, columns.back().values, ringed, heading);
}

std::optional<FigureParts> assignment_table(FigureBudget& budget, const FigureContext& context,
                                            const std::string& input, const std::string& text,
                                            const std::vector<Assignment>& entries, const std::string& symbol) {
    std::size_t n = entries.size();
    std::size_t rows = std::size_t{1} << n;
    // The entered row reuses the value already solved, so rows - 1 runs are enough: two variables
    // need three. The check comes before the first run, so no budget goes into a table that cannot
    // be finished.
    if (points_budget(budget) + 1 < rows) return std::nullopt;
    std::size_t entered = 0;
    for (const Assignment& entry : entries) {
        std::string written =
            ascii_lower(std::string_view(text).substr(entry.value_start, entry.value_end - entry.value_start));
        // Builds the row number with the first entry as the highest bit, the same order as
        // row_bits. A=1, B=0, C=1 goes through 1 and 2 to 5, which is row 5 of 8.
        entered = 2 * entered + (written == "true" || written == "1" || written == "t" ? 1 : 0);
    }
    std::optional<double> base = value_of(context.values, symbol);
    Series column{symbol, {}};
    for (std::size_t r = 0; r < rows; ++r) {
        // The combination the user typed is not run again; its value comes from the answer at
        // hand. The ring is drawn on this same row.
        if (r == entered) {
            column.values.push_back(base);
            continue;
        }
        // Just the one text input changes from row to row, while the other inputs stay as the
        // request gave them.
        std::string changed = rewritten_assignments(text, entries, row_bits(n, r));
        column.values.push_back(evaluated_value(budget, with_input_text(context.inputs, input, changed), symbol));
    }
    // With fewer than two values there is nothing to compare, so no figure is made.
    if (present_count(column.values) < 2) return std::nullopt;
    std::size_t k = nonzero_count(column.values);

    std::vector<std::string> names;
    for (const Assignment& entry : entries) names.push_back(entry.name);
    std::string body = drawing(names, {column}, entered, context.heading);
    std::string label = output_label(context.values, symbol);
    std::string listed = strings::join(names, ", ");
    std::string title = "Truth table: " + symbol + " for every value of " + shorten_words(listed, 40);
    std::string r_text = std::to_string(rows);
    // The wording switches from rows to cells between four and five variables, matching the choice
    // in drawing(). The two have to change together.
    std::string caption = capitalize(strip_paren_suffix(label)) + " for each of the " + r_text +
        " assignments of 0 and 1 to " + listed + (n >= 5 ? " (cells ordered as a Karnaugh map)" : "") +
        ", each computed with that assignment as " + input + " and your other inputs as entered; " + std::to_string(k) +
        " of " + r_text + " give a nonzero value. " + (n <= 4 ? "Ringed row" : "Ringed cell") + ": your " + input +
        " (" + truncate_label(text, 40) + ") gives " + symbol + " = " +
        (base ? num::format_significant(*base, 4) : std::string()) + ".";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

// Gives the same text to each listed formula input. Later pairs build on the earlier ones in a
// copy, so the caller's inputs are untouched.
engine::InputPairs with_formulas_text(const std::vector<FormulaInput>& formulas, const engine::InputPairs& inputs,
                                      std::string_view text) {
    engine::InputPairs out = inputs;
    for (const FormulaInput& f : formulas) out = with_input_text(out, f.name, text);
    return out;
}

// The ringed row from the first answer value that names truth values of the
// variables and nothing else.
std::optional<std::pair<std::string, std::size_t>> ringed_row(const std::vector<AnswerValue>& values,
                                                              const std::vector<std::string>& variables) {
    std::size_t n = variables.size();
    for (const AnswerValue& v : values) {
        // An object with more members than there are variables must contain something else, so it
        // is passed over without looking at its keys.
        if (!v.value.is_object() || v.value.size() < 1 || v.value.size() > n) continue;
        // Variables the object does not mention keep the bit 0 and so count as false.
        std::size_t row = 0;
        bool usable = true;
        for (const json::Member& member : v.value.members()) {
            auto at = std::find(variables.begin(), variables.end(), member.key);
            bool truth = false;
            if (at == variables.end()) {
                // One unknown key or unusable value rules out the whole object, and the search
                // moves on to the next answer value.
                usable = false;
            } else if (member.value.is_bool()) {
                truth = member.value.as_bool();
            } else if (member.value.is_number() && std::isfinite(member.value.as_double())) {
                truth = member.value.as_double() != 0;
            } else {
                usable = false;
            }
            if (!usable) break;
            std::size_t i = static_cast<std::size_t>(at - variables.begin());
            // The first variable owns the highest bit, as in row_bits. With variables A, B, C, an
            // object saying A and C are true sets 4 and 1, which is row 5. Clearing the bit on
            // false lets a repeated key end with its last value.
            std::size_t mask = std::size_t{1} << (n - 1 - i);
            row = truth ? row | mask : row & ~mask;
        }
        if (usable) return std::pair{v.symbol, row};
    }
    return std::nullopt;
}

std::optional<FigureParts> formula_table(FigureBudget& budget, const FigureContext& context,
                                         const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<FormulaInput> formulas;
    for (const auto& [name, text] : texts) {
        // Takes the first three inputs that parse as logic. Texts that do not parse are ignored
        // here and reach the runs as entered.
        if (formulas.size() >= 3) break;
        if (auto scan = parse_logic(text)) formulas.push_back(FormulaInput{name, text, scan->occurrences});
    }
    if (formulas.empty()) return std::nullopt;

    std::optional<std::string> symbol;
    // This table needs a truth value, so it picks its own symbol and does not take the one
    // truth_table found, which may be a number.
    if (is_boolean(context.values, context.primary)) {
        symbol = context.primary;
    } else {
        for (const AnswerValue& v : context.values)
            if (v.value.is_bool()) {
                symbol = v.symbol;
                break;
            }
    }
    if (!symbol) return std::nullopt;
    const std::string& s = *symbol;
    std::string label = output_label(context.values, s);

    std::vector<std::string> variables;
    for (const FormulaInput& f : formulas)
        for (const VariableOccurrence& o : f.occurrences) variables.push_back(o.name);
    // Sorting the joined names fixes the order of the columns and of the bits for the rest of the
    // function. Formulas sharing a variable share its column.
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    // parse_logic limits each formula to six variables, but two formulas with different names can
    // exceed that together, so the union is checked again.
    if (variables.size() > max_variables) return std::nullopt;
    std::size_t n = variables.size();
    std::size_t rows = std::size_t{1} << n;
    // The least useful outcome takes one reference run plus one column of rows, so a smaller
    // budget ends the attempt before anything is run.
    if (points_budget(budget) < rows + 1) return std::nullopt;

    // Which truth texts the capability takes: "1"/"0", else "true"/"false".
    std::string true_text = "1", false_text = "0";
    // Setting the formulas to plain "1" serves two ends: it shows whether the capability accepts
    // that spelling, and it gives the answer when every listed formula is true. If no value comes
    // back, "true" is tried, and the spelling that worked is used for the remaining substitutions.
    std::optional<double> reference = evaluated_value(budget, with_formulas_text(formulas, context.inputs, "1"), s);
    if (!reference) {
        true_text = "true";
        false_text = "false";
        reference = evaluated_value(budget, with_formulas_text(formulas, context.inputs, "true"), s);
        if (!reference) return std::nullopt;
    }
    engine::InputPairs all_true = with_formulas_text(formulas, context.inputs, true_text);

    // A formula is relevant when making it false alone changes the answer.
    std::vector<const FormulaInput*> relevant;
    for (const FormulaInput& f : formulas) {
        std::uint64_t left = points_budget(budget);
        left = left == 0 ? 0 : left - 1;
        // One run is set aside for the test below, and the rest must cover a column for each
        // formula already found relevant, one for this formula and one for the answer. With 4 rows
        // and none found yet, 8 must be left after the test. A formula that does not fit is
        // skipped, and the figure goes on without its column.
        if (left < (relevant.size() + 2) * rows) continue;
        auto changed = evaluated_value(budget, with_input_text(all_true, f.name, false_text), s);
        // A run that gives no value does not count as a change, so such a formula gets no column
        // of its own.
        if (changed && *changed != *reference) relevant.push_back(&f);
    }

    std::vector<Series> columns;
    for (const FormulaInput* f : relevant) {
        Series column{f->name, {}};
        for (std::size_t r = 0; r < rows; ++r) {
            std::string text =
                substitute_variables(f->text, f->occurrences, variables, row_bits(n, r), true_text, false_text);
            auto value = evaluated_value(budget, with_input_text(all_true, f->name, text), s);
            // The other formulas are held true, so the answer reveals this formula's value: it
            // matches the reference when the formula is true in that row and differs when it is
            // false. That inference depends on the relevance test above, which showed that making
            // this formula false changes the answer.
            column.values.push_back(value ? std::optional<double>(*value == *reference ? 1.0 : 0.0) : std::nullopt);
        }
        columns.push_back(std::move(column));
    }
    // With a single formula that is relevant, the answer column would carry the same information
    // as the formula's own column, so it is left out. In the remaining cases it is added, which
    // also means that columns is not empty afterwards.
    bool answer_column = !(formulas.size() == 1 && relevant.size() == 1);
    if (answer_column) {
        Series column{s, {}};
        for (std::size_t r = 0; r < rows; ++r) {
            // Starts from the request's inputs for each row and puts the same bits into each
            // formula, so a variable shared by several formulas has one value throughout the row.
            engine::InputPairs inputs = context.inputs;
            std::vector<int> bits = row_bits(n, r);
            for (const FormulaInput& f : formulas)
                inputs = with_input_text(inputs, f.name,
                                         substitute_variables(f.text, f.occurrences, variables, bits, true_text,
                                                              false_text));
            column.values.push_back(evaluated_value(budget, inputs, s));
        }
        columns.push_back(std::move(column));
    }
    // One column with two known values is enough to go on; other columns may have gaps.
    if (std::none_of(columns.begin(), columns.end(), [](const Series& c) { return present_count(c.values) >= 2; }))
        return std::nullopt;

    auto ring = ringed_row(context.values, variables);
    // Counts the last column, which is the answer column when there is one and otherwise the
    // single formula's. It is also the column a Karnaugh map draws, so the caption agrees with the
    // picture.
    std::size_t k = nonzero_count(columns.back().values);
    std::string body =
        drawing(variables, columns, ring ? std::optional<std::size_t>(ring->second) : std::nullopt, context.heading);

    std::vector<std::string> formula_names, column_names;
    for (const FormulaInput& f : formulas) formula_names.push_back(f.name);
    for (const FormulaInput* f : relevant) column_names.push_back(f->name);
    std::string listed = strings::join(variables, ", ");
    std::string r_text = std::to_string(rows);
    std::string title = "Truth table of " + shorten_words(strings::join(formula_names, " and "), 30) + " over " +
        shorten_words(listed, 30);
    std::string caption = "Every assignment of true (1) and false (0) to " + listed + " (" + r_text + " " +
        (n <= 4 ? "rows" : "cells, ordered as a Karnaugh map") + "), each computed with the variables of " +
        strings::join(formula_names, " and ") + " replaced by those values. ";
    if (!answer_column) {
        // front() is valid because the answer column is dropped only when exactly one formula is
        // relevant.
        caption += "Column " + column_names.front() + ": the formula's value in that row; " + std::to_string(k) +
            " of " + r_text + " rows make it true.";
    } else {
        // The formula columns are mentioned for tables alone, because a map of five or six
        // variables shows just the answer column.
        if (n <= 4 && !column_names.empty())
            caption += "Columns " + strings::join(column_names, ", ") + ": each formula's value in that row; ";
        caption += "column " + s + " (" + decapitalize(label) + "): the answer for that row's values alone; " +
            std::to_string(k) + " of " + r_text + " rows give true.";
    }
    if (ring)
        caption += " Ringed: " + ring->first + " (" +
            strings::join(bit_assignments(variables, row_bits(n, ring->second)), ", ") + ").";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

// The cell of one value: a shaded rectangle and the value's text.
void value_cell(std::string& body, double v, double x, double y, double w, double h, double text_x, double text_y,
                double font_size) {
    // Zero gets its own shade, so false and zero results stand out from the rest at a glance. The
    // text follows the rectangle because SVG paints later elements on top.
    body += "<rect class=\"" + std::string(v == 0 ? "olvp-b4" : "olvp-b") + "\" x=\"" + f1(x) + "\" y=\"" + f1(y) +
        "\" width=\"" + f1(w) + "\" height=\"" + f1(h) + "\"/><text class=\"olvp-bt\" x=\"" + f1(text_x) + "\" y=\"" +
        f1(text_y) + "\" text-anchor=\"middle\" font-size=\"" + plain(font_size) + "\">" +
        xml_escape(num::format_significant(v, 4)) + "</text>";
}

void frame(std::string& body, std::string_view css_class, double x, double y, double w, double h) {
    body += "<rect class=\"" + std::string(css_class) + "\" x=\"" + f1(x) + "\" y=\"" + f1(y) + "\" width=\"" + f1(w) +
        "\" height=\"" + f1(h) + "\"/>";
}

} // namespace

std::optional<std::vector<Assignment>> parse_assignments(std::string_view text) {
    // The result is all or nothing: text that does not fit the pattern of name, ':' or '=', and
    // truth value makes the whole parse fail, so that it can be tried as a formula instead.
    if (text.empty() || text.size() > max_text_bytes) return std::nullopt;
    std::vector<Assignment> entries;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        // Separators may repeat or stand at either end, and a blank alone is enough: "A=1 B=0" and
        // "A: 1, B: 0;" both give two entries.
        if (separator(text[i])) {
            ++i;
            continue;
        }
        if (!word_start(text[i])) return std::nullopt;
        std::size_t name_start = i;
        while (i < n && word_char(text[i])) ++i;
        std::string name(text.substr(name_start, i - name_start));
        while (i < n && blank(text[i])) ++i;
        if (i >= n || (text[i] != ':' && text[i] != '=')) return std::nullopt;
        ++i;
        while (i < n && blank(text[i])) ++i;
        // The value takes in the full run of letters and digits before it is checked, so "10" or
        // "truex" is refused and not read as a truth value with something left over.
        std::size_t value_start = i;
        while (i < n && (strings::is_ascii_letter(text[i]) || strings::is_ascii_digit(text[i]))) ++i;
        if (i == value_start) return std::nullopt;
        std::string value = ascii_lower(text.substr(value_start, i - value_start));
        if (value != "true" && value != "false" && value != "1" && value != "0" && value != "t" && value != "f")
            return std::nullopt;
        if (entries.size() >= max_variables) return std::nullopt;
        // A repeated name would leave it unclear which value counts, so it is refused. The
        // comparison keeps case, which makes "a" and "A" two variables.
        for (const Assignment& earlier : entries)
            if (earlier.name == name) return std::nullopt;
        // Byte offsets are stored in place of the value itself, so that rewritten_assignments can
        // replace it within the same text. The name is moved here, after the duplicate check has
        // finished with it.
        entries.push_back(Assignment{std::move(name), value_start, i});
    }
    // Reached with nothing collected when the text consists of separators alone.
    if (entries.empty()) return std::nullopt;
    return entries;
}

std::optional<LogicScan> parse_logic(std::string_view text) {
    if (text.size() > max_text_bytes) return std::nullopt;
    // Compared in lower case, so "AND" and "Xor" are operators too and cannot serve as variable
    // names.
    static constexpr std::array<std::string_view, 9> operator_words{"and", "or",   "not",  "xor",    "iff",
                                                                    "nor", "nand", "xnor", "implies"};
    static constexpr std::array<char32_t, 13> operator_symbols{U'!',      U'&',      U'^',      U'|',      U'~',
                                                               U'\u00AC', U'\u2192', U'\u2194', U'\u21D2', U'\u21D4',
                                                               U'\u2227', U'\u2228', U'\u2295'};
    // This is a token scan that builds no tree: it counts operators and notes where variables
    // stand. Brackets are skipped without being matched, and whether the formula makes sense is
    // left to the capability that receives it.
    LogicScan scan;
    std::size_t operators = 0;
    std::size_t i = 0, n = text.size();
    while (i < n) {
        std::size_t next = i;
        // decode_at moves next past the character while i stays at its start, so the branches that
        // look at the following bytes can still index from i.
        char32_t c = strings::decode_at(text, next);
        if (strings::is_white_space(c) || c == U'(' || c == U')') {
            i = next;
            continue;
        }
        if (std::find(operator_symbols.begin(), operator_symbols.end(), c) != operator_symbols.end()) {
            ++operators;
            i = next;
            continue;
        }
        if (c == U'-' || c == U'=') {
            // These characters count only as the start of "->" or "=>". A lone '=' fails, which
            // keeps equations from being read as logic.
            if (i + 1 >= n || text[i + 1] != '>') return std::nullopt;
            ++operators;
            i += 2;
            continue;
        }
        if (c == U'<') {
            std::string_view rest = text.substr(i);
            if (!rest.starts_with("<->") && !rest.starts_with("<=>")) return std::nullopt;
            ++operators;
            i += 3;
            continue;
        }
        if (c == U'0' || c == U'1') {
            // A digit 0 or 1 is a constant when it stands alone. "10", "1.5" and "0x" are refused,
            // so ordinary numbers do not pass as logic.
            if (i + 1 < n &&
                (text[i + 1] == '.' || strings::is_ascii_letter(text[i + 1]) || strings::is_ascii_digit(text[i + 1])))
                return std::nullopt;
            i += 1;
            continue;
        }
        // The range test comes before the cast because a larger code point would be cut down to
        // some unrelated char.
        if (c < 0x80 && word_start(static_cast<char>(c))) {
            std::size_t start = i;
            while (i < n && word_char(text[i])) ++i;
            std::string_view word = text.substr(start, i - start);
            std::string lower = ascii_lower(word);
            if (std::find(operator_words.begin(), operator_words.end(), lower) != operator_words.end()) {
                ++operators;
            } else if (lower != "true" && lower != "false") {
                scan.occurrences.push_back(VariableOccurrence{start, i, std::string(word)});
            }
            continue;
        }
        return std::nullopt;
    }
    // The occurrences keep repeats and text order for substitution, while this list becomes sorted
    // and unique. "B and (A or B)" has three occurrences but the variables A and B.
    for (const VariableOccurrence& o : scan.occurrences) scan.variables.push_back(o.name);
    std::sort(scan.variables.begin(), scan.variables.end());
    scan.variables.erase(std::unique(scan.variables.begin(), scan.variables.end()), scan.variables.end());
    // Requiring an operator keeps a bare word from being taken for a formula, and it also refuses
    // empty text. Without a variable there would be nothing to tabulate.
    if (operators == 0 || scan.variables.empty() || scan.variables.size() > max_variables) return std::nullopt;
    return scan;
}

bool reads_as_logic(std::string_view text) { return parse_assignments(text) || parse_logic(text); }

std::vector<int> row_bits(std::size_t n, std::uint64_t row) {
    std::vector<int> bits;
    for (std::size_t i = 0; i < n; ++i) {
        // The first variable is the highest bit: n = 3 and row 5 give 1, 0, 1. The other functions
        // that turn bits into a row number or back depend on this order.
        std::size_t shift = n - 1 - i;
        // Shifting a 64-bit value by 64 or more is undefined in C++, so positions beyond the
        // number's width read as 0.
        bits.push_back(shift < 64 ? static_cast<int>((row >> shift) & 1) : 0);
    }
    return bits;
}

std::vector<std::string> bit_assignments(const std::vector<std::string>& names, const std::vector<int>& bits) {
    std::vector<std::string> texts;
    // Stops at the shorter of the two lists, so a name without a bit is left out.
    for (std::size_t i = 0; i < names.size() && i < bits.size(); ++i)
        texts.push_back(names[i] + " = " + (bits[i] ? "1" : "0"));
    return texts;
}

std::string substitute_variables(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& variables, const std::vector<int>& bits,
                                 std::string_view true_text, std::string_view false_text) {
    std::string out;
    std::size_t at = 0;
    for (const VariableOccurrence& o : occurrences) {
        // An occurrence that starts before the last copied position or ends beyond the text is
        // skipped, which keeps the substr calls below within range. The occurrences therefore have
        // to be in ascending order.
        if (o.start < at || o.end > text.size() || o.end < o.start) continue; // not from this text
        out.append(text.substr(at, o.start - at));
        auto found = std::find(variables.begin(), variables.end(), o.name);
        std::size_t i = static_cast<std::size_t>(found - variables.begin());
        // A name not found in variables, or one without a bit, is written as false. With A = 1 and
        // B = 0, "A and not B" becomes "1 and not 0".
        bool truth = found != variables.end() && i < bits.size() && bits[i] != 0;
        out.append(truth ? true_text : false_text);
        at = o.end;
    }
    out.append(text.substr(at));
    return out;
}

std::string bit_text(std::uint64_t value, std::size_t width) {
    std::string text;
    // Counts down from width - 1 and tests before decrementing, so the unsigned index ends cleanly
    // at 0. The value 3 in width 3 gives "011".
    for (std::size_t i = width; i-- > 0;) text += i < 64 && ((value >> i) & 1) ? '1' : '0';
    return text;
}

std::string truth_table_body(const std::vector<std::string>& variables, const std::vector<Series>& columns,
                             std::optional<std::size_t> ringed, std::string_view heading) {
    // Variables beyond the sixth are dropped, which keeps the shift below small and the table at
    // 64 rows or fewer.
    std::size_t a = std::min(variables.size(), max_variables);
    std::size_t rows = std::size_t{1} << a;
    // The extra row is the heading line. With 3 variables 300 / 9 is about 33 and is capped at 24;
    // with 4 variables 300 / 17 gives about 17.6, so the table fills the full 300 units.
    double rh = std::min(300.0 / static_cast<double>(rows + 1), 24.0);
    double th = rh * static_cast<double>(rows + 1);
    // Centres the table in a band 300 units high that starts at 34, below the heading.
    double top = (300.0 - th) / 2 + 34;
    std::size_t count = std::max<std::size_t>(a + columns.size(), 1);
    double cw = std::min(440.0 / static_cast<double>(count), 72.0);
    double tw = static_cast<double>(count) * cw;
    double left = (520.0 - tw) / 2;
    double fs = std::clamp(0.72 * rh, 8.0, 14.0);
    // Begins with the quote that closes the y attribute written just before it, so it must
    // directly follow a coordinate.
    std::string font = "\" text-anchor=\"middle\" font-size=\"" + plain(fs) + "\">";

    std::string body;
    title_text(body, heading);
    // Allows one character per 6.8 units of column width: a column of 72 keeps 10. At least three
    // are kept however narrow the column gets.
    std::size_t keep = std::max<std::size_t>(static_cast<std::size_t>(std::floor(cw / 6.8)), 3);
    std::vector<std::string> headings(variables.begin(), variables.begin() + static_cast<std::ptrdiff_t>(a));
    for (const Series& column : columns) headings.push_back(column.name);
    for (std::size_t j = 0; j < headings.size(); ++j)
        body += "<text class=\"olvp-bt\" x=\"" + f1((static_cast<double>(j) + 0.5) * cw + left) + "\" y=\"" +
            f1(top + 0.72 * rh) + font + xml_escape(truncate_label(headings[j], keep)) + "</text>";
    // The x position where the variable columns end and the result columns begin; the vertical
    // rule is drawn there.
    double sx = left + static_cast<double>(a) * cw;
    body += "<line class=\"olvp-g\" x1=\"" + f1(sx) + "\" y1=\"" + f1(top) + "\" x2=\"" + f1(sx) + "\" y2=\"" +
        f1(top + th) + "\"/><line class=\"olvp-g\" x1=\"" + f1(left) + "\" y1=\"" + f1(top + rh) + "\" x2=\"" +
        f1(left + tw) + "\" y2=\"" + f1(top + rh) + "\"/>";
    for (std::size_t r = 0; r < rows; ++r) {
        double ry = static_cast<double>(r + 1) * rh + top;
        double text_y = ry + 0.72 * rh;
        std::vector<int> bits = row_bits(a, r);
        for (std::size_t i = 0; i < a; ++i)
            body += "<text class=\"olvp-t\" x=\"" + f1((static_cast<double>(i) + 0.5) * cw + left) + "\" y=\"" +
                f1(text_y) + font + (bits[i] ? "1" : "0") + "</text>";
        for (std::size_t x = 0; x < columns.size(); ++x) {
            double cx = sx + static_cast<double>(x) * cw;
            const auto& values = columns[x].values;
            // A run without a value shows a dash, which sets it apart from a computed zero. The
            // length check also covers a column shorter than the table.
            if (r < values.size() && values[r])
                value_cell(body, *values[r], cx + 3, ry + 1, cw - 6, rh - 2, cx + cw / 2, text_y, fs);
            else body += "<text class=\"olvp-t\" x=\"" + f1(cx + cw / 2) + "\" y=\"" + f1(text_y) + font + "-</text>";
        }
        // Added after the row's cells so that the ring is painted over them.
        if (ringed && *ringed == r) frame(body, "olvp-k", left - 2, ry, tw + 4, rh);
    }
    return body;
}

std::string karnaugh_body(const std::vector<std::string>& variables, const std::vector<std::optional<double>>& values,
                          std::optional<std::size_t> ringed, std::string_view heading) {
    std::size_t m = std::min(variables.size(), max_variables);
    // The first half of the variables labels the rows and the rest labels the columns. Five
    // variables give 2 and 3, a grid of 4 rows by 8 columns; six give 8 by 8.
    std::size_t rv = m / 2, cv = m - rv;
    std::size_t grid_rows = std::size_t{1} << rv, grid_columns = std::size_t{1} << cv;
    // Cells are square, so the tighter direction decides: the 4 by 8 grid gets min(47.5, 60, 48) =
    // 47.5, and the 8 by 8 grid gets 30 from its height.
    double s = std::min({380.0 / static_cast<double>(grid_columns), 240.0 / static_cast<double>(grid_rows), 48.0});
    double fs = std::clamp(0.4 * s, 8.0, 14.0);
    double left = (380.0 - static_cast<double>(grid_columns) * s) / 2 + 120;
    // Gray code order, in which neighbouring positions differ in a single bit: 0, 1, 3, 2 for two
    // bits. Adjacent cells of the map thus differ in one variable, which is what makes groups
    // readable.
    auto gray = [](std::size_t i) { return i ^ (i >> 1); };

    std::string body;
    title_text(body, heading);
    std::vector<std::string> row_names(variables.begin(), variables.begin() + static_cast<std::ptrdiff_t>(rv));
    std::vector<std::string> column_names(variables.begin() + static_cast<std::ptrdiff_t>(rv),
                                          variables.begin() + static_cast<std::ptrdiff_t>(m));
    body += "<text class=\"olvp-l\" x=\"" + f1(left + static_cast<double>(grid_columns) * s / 2) +
        "\" y=\"48\" text-anchor=\"middle\">" + xml_escape(strings::join(column_names, " ")) +
        "</text><text class=\"olvp-l\" x=\"" + f1(left - 40) + "\" y=\"" + f1(68) + "\" text-anchor=\"end\">" +
        xml_escape(strings::join(row_names, " ")) + "</text>";
    for (std::size_t i = 0; i < grid_columns; ++i)
        body += "<text class=\"olvp-lt\" x=\"" + f1((static_cast<double>(i) + 0.5) * s + left) + "\" y=\"" + f1(68) +
            "\" text-anchor=\"middle\">" + bit_text(gray(i), cv) + "</text>";
    for (std::size_t c = 0; c < grid_rows; ++c) {
        double ry = static_cast<double>(c) * s + 74;
        body += "<text class=\"olvp-lt\" x=\"" + f1(left - 6) + "\" y=\"" + f1(ry + s / 2 + 4) +
            "\" text-anchor=\"end\">" + bit_text(gray(c), rv) + "</text>";
        for (std::size_t j = 0; j < grid_columns; ++j) {
            double cx = static_cast<double>(j) * s + left;
            // Turns the cell's place back into the row number used for values. With five
            // variables, row position 2 is code 3 and column position 1 is code 1, so k = 3 * 8 +
            // 1 = 25, or bits 1, 1, 0, 0, 1.
            std::size_t k = (gray(c) << cv) | gray(j);
            if (k < values.size() && values[k])
                value_cell(body, *values[k], cx, ry, s - 2, s - 2, cx + s / 2 - 1, ry + s / 2 + 0.35 * fs, fs);
            else frame(body, "olvp-f", cx, ry, s - 2, s - 2);
            if (ringed && *ringed == k) frame(body, "olvp-k", cx - 2, ry - 2, s + 2, s + 2);
        }
    }
    return body;
}

std::optional<FigureParts> truth_table(FigureBudget& budget, const FigureContext& context) {
    auto texts = text_values(context);
    if (texts.empty()) return std::nullopt;

    // The answer followed: the primary symbol when it is a truth value or a
    // number, else the first answer value that is.
    std::optional<std::string> symbol;
    // Testing for a value rather than for the name alone lets a primary answer that is a list or
    // text fall through to the search below.
    if (value_of(context.values, context.primary)) {
        symbol = context.primary;
    } else {
        for (const AnswerValue& v : context.values)
            if (value_of({v}, v.symbol)) {
                symbol = v.symbol;
                break;
            }
    }
    if (!symbol) return std::nullopt;

    // Assignment lists are looked for in all the texts before formulas are considered. The first
    // one found settles the matter: if assignment_table then gives nothing, the formula table is
    // not tried.
    for (const auto& [name, text] : texts)
        if (auto entries = parse_assignments(text))
            return assignment_table(budget, context, name, text, *entries, *symbol);
    return formula_table(budget, context, texts);
}

} // namespace figures
