// Documented question forms become templates: each input is located at the
// token that states it, and kept there only when the form's checks (the same
// question with one input changed) read the changed value back.
#include "olv/ask/ask/reader.hpp"

#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace ask {

namespace {

// At most this many checks of a form are examined.
constexpr std::size_t max_checks = 32;

// One possible reading of the question: the token at this index, or one element of its list,
// states the documented input called name. Candidates are gathered freely and may contradict each
// other; unrivalled later decides which of them become slots. Positions count from the start of
// the stripped tokens, not of the raw question.
struct SlotCandidate {
    std::string name;
    std::size_t position = 0;
    std::optional<std::size_t> element; // none: the whole token
    SlotKind kind;
};

// What remains of a candidate once it is a slot. The input's name becomes the key of the SlotMap,
// and the element index needs no field here because a ListElement kind already carries it.
struct Located {
    std::size_t position = 0;
    SlotKind kind;
};

using SlotMap = std::map<std::string, Located, std::less<>>;

// Keeps only the tokens in the range that strip_phrases returns. Forms and checks both pass
// through here, so an index means the same place in either when their token counts agree.
Tokens stripped_tokens(std::string_view text) {
    Tokens tokens = tokenize(text);
    const auto [start, end] = strip_phrases(tokens);
    return Tokens(std::make_move_iterator(tokens.begin() + static_cast<std::ptrdiff_t>(start)),
                  std::make_move_iterator(tokens.begin() + static_cast<std::ptrdiff_t>(end)));
}

// A missing member and one that is not a string both give an empty string, so callers test for one
// case only.
std::string text_member(const json::Value& object, std::string_view key) {
    const json::Value* member = object.find(key);
    return member && member->is_string() ? member->as_string() : std::string();
}

std::optional<double> finite_number(const json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    const double x = value.as_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// A JSON number written as an integer: its text reads as a signed or an
// unsigned 64-bit integer.
bool written_as_integer(const json::Value& value) {
    // The signed reading is tried first; the unsigned one below adds the values above the signed
    // range, up to 18446744073709551615. The test on the end pointer matters because from_chars
    // stops without an error at the point of a text such as "2.5".
    if (value.as_int64()) return true;
    const std::string& text = value.number_text();
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size();
}

// A number after "^" is an exponent: "m^2" splits into "m", "^" and "2", and that 2 states no
// input. The test on i comes first because i - 1 would wrap around at zero.
bool follows_caret(std::span<const QuestionToken> tokens, std::size_t i) { return i > 0 && tokens[i - 1].text == "^"; }

// The symbol of a formula capability with this name.
const pack::SymbolSpec* relation_symbol(const pack::Relation& relation, std::string_view name) {
    for (const pack::SymbolSpec& symbol : relation.symbols)
        if (symbol.name == name) return &symbol;
    return nullptr;
}

// Goes from the symbol's name to its kind in the package, and gives null when either step finds
// nothing. The pointer refers into the package and lives no longer than it.
const pack::QuantityKind* symbol_kind(const pack::Package& package, const pack::Relation& relation,
                                      std::string_view name) {
    const pack::SymbolSpec* symbol = relation_symbol(relation, name);
    if (!symbol) return nullptr;
    auto it = package.kinds.find(symbol->kind);
    return it == package.kinds.end() ? nullptr : &it->second;
}

// Candidates for the pair (token i, documented input) of a formula
// capability, whose documented values are {"si": x}.
void formula_candidates(const pack::Package& package, const pack::Relation& relation, const Tokens& tokens,
                        std::size_t i, const std::string& name, const json::Value& v, std::vector<SlotCandidate>& out) {
    if (tokens[i].kind != TokenKind::Number) return;
    const pack::QuantityKind* kind = symbol_kind(package, relation, name);
    if (!kind || !v.is_object()) return;
    const auto x = finite_number(v["si"]);
    if (!x) return;
    const double n = tokens[i].number;
    const auto unit = read_unit_text(tokens, i);
    double value;
    std::string unit_text;
    // A unit counts only when its dimension is that of the symbol. Any other unit is ignored, and
    // the number can then stand only for a dimensionless symbol.
    if (unit && dims_equal(unit->unit.dim, kind->dim)) {
        value = n * unit->unit.factor;
        // The offset applies to a level but not to a difference: with factor 1 and offset 273.15,
        // 20 becomes 293.15 as a temperature and stays 20 as a temperature difference.
        if (!kind->difference) value += unit->unit.offset;
        unit_text = unit->text;
    } else if (is_dimensionless(kind->dim)) {
        value = n;
    } else {
        // The symbol has a dimension but the question gives no unit that fits, so the number
        // cannot be compared with the SI value.
        return;
    }
    // The plain sign is tried before the reversed one, so a value of zero, which fits both, is
    // taken as plain. The flag in QuantityText is true when the question states the magnitude of a
    // value documented with the opposite sign, such as 5 for -5.
    if (close(value, *x, 1e-9))
        out.push_back({name, i, std::nullopt, SlotKind{SlotKind::QuantityText{unit_text, false}}});
    else if (close(-value, *x, 1e-9))
        out.push_back({name, i, std::nullopt, SlotKind{SlotKind::QuantityText{unit_text, true}}});
}

// Whole-token candidates for the pair (token i, documented input) of a
// procedure; true when one was found.
bool token_candidate(const Tokens& tokens, std::size_t i, const std::string& name, const json::Value& v,
                     std::vector<SlotCandidate>& out) {
    const QuestionToken& token = tokens[i];
    if (token.kind == TokenKind::Number) {
        const double n = token.number;
        if (v.is_number()) {
            const auto x = finite_number(v);
            if (!x) return false;
            // The readings run from plain number to percent to unit, and the first that fits wins.
            // "40 %" for a documented 0.4 fails here, since 40 is not 0.4, and fits the next test
            // as 40 / 100.
            if (close(n, *x, 1e-9)) {
                out.push_back({name, i, std::nullopt, SlotKind{SlotKind::Number{written_as_integer(v)}}});
                return true;
            }
            if (i + 1 < tokens.size() && tokens[i + 1].text == "%" && close(n / 100.0, *x, 1e-9)) {
                out.push_back({name, i, std::nullopt, SlotKind{SlotKind::Percent{}}});
                return true;
            }
            // A procedure's input has no quantity kind to mark it as a difference, so the offset
            // is always added here.
            if (const auto unit = read_unit_text(tokens, i);
                unit && close(n * unit->unit.factor + unit->unit.offset, *x, 1e-9)) {
                out.push_back({name, i, std::nullopt, SlotKind{SlotKind::SiQuantity{unit->text}}});
                return true;
            }
            return false;
        }
        if (v.is_string()) {
            // The documented text goes through the same tokeniser as the question, so both numbers
            // have been normalised alike before they are compared.
            const Tokens written = tokenize(v.as_string());
            if (written.empty() || written[0].kind != TokenKind::Number || !close(written[0].number, n, 1e-9))
                return false;
            std::string_view rest = strings::trim(v.as_string());
            // The tokeniser may rewrite a number, for instance a fraction into a decimal. The
            // documented text then no longer starts with the token's text, the unit cannot be cut
            // off after it, and the pair is refused.
            if (!rest.starts_with(written[0].text)) return false;
            rest = strings::trim(rest.substr(written[0].text.size()));
            if (rest.empty()) return false;
            const auto unit = read_unit_text(tokens, i);
            // The units must be spelt alike, not merely be equal in size, since the documented
            // input is itself text.
            if (!unit || unit->text != rest) return false;
            out.push_back({name, i, std::nullopt, SlotKind{SlotKind::QuantityText{std::string(rest), false}}});
            return true;
        }
        return false;
    }
    // A list token.
    const auto list = read_list_text(token.text);
    if (!list) return false;
    if (v.is_string()) {
        const std::string_view trimmed = strings::trim(v.as_string());
        const bool bracketed = trimmed.starts_with('[');
        // A documented list may be written without brackets, so "1, 2, 3" is wrapped before it is
        // read. The flag stored below records which of the two styles the input uses.
        const auto documented = read_list_text(bracketed ? std::string(trimmed) : "[" + std::string(trimmed) + "]");
        if (documented && json_approx_eq(*list, *documented)) {
            out.push_back({name, i, std::nullopt, SlotKind{SlotKind::ListText{bracketed}}});
            return true;
        }
        return false;
    }
    if (v.is_array() && json_approx_eq(*list, v)) {
        out.push_back({name, i, std::nullopt, SlotKind{SlotKind::ListJson{}}});
        return true;
    }
    return false;
}

// Finds a numeric input inside a written list: 0.7 in "[0.3, 0.7]" gives element 1. Every equal
// element is added, so 0.5 in "[0.5, 0.5]" yields two candidates of one name, which unrivalled
// then drops both.
void element_candidates(const Tokens& tokens, std::size_t i, const std::string& name, const json::Value& v,
                        std::vector<SlotCandidate>& out) {
    if (tokens[i].kind != TokenKind::List || !v.is_number()) return;
    const auto x = finite_number(v);
    const auto list = read_list_text(tokens[i].text);
    if (!x || !list) return;
    for (std::size_t k = 0; k < list->size(); ++k) {
        const auto element = finite_number(list->at(k));
        if (element && close(*element, *x, 1e-9))
            out.push_back({name, i, k, SlotKind{SlotKind::ListElement{k, written_as_integer(v)}}});
    }
}

// A candidate is kept only when nothing else claims its token (or its list
// element), nothing else claims its input, and its token's text occurs
// nowhere else in the question.
bool unrivalled(const SlotCandidate& c, const std::vector<SlotCandidate>& all, const Tokens& tokens) {
    for (const SlotCandidate& other : all) {
        // The candidate is told from its rivals by address, so c must be a reference into the
        // vector passed as all; a copy would be its own rival.
        if (&other == &c) continue;
        // Different elements of one list may serve different inputs. A claim on the whole list
        // clashes with any claim on one of its elements.
        if (other.position == c.position && (other.element == c.element || !other.element || !c.element)) return false;
        if (other.name == c.name) return false;
    }
    const QuestionToken& token = tokens[c.position];
    for (std::size_t j = 0; j < tokens.size(); ++j) {
        if (j == c.position || follows_caret(tokens, j)) continue;
        // When the same text stands twice, as the 2 in "2 tanks of 2 m3", nothing tells which one
        // states the input. Exponents are left out of the comparison, so the 3 of "m^3" does not
        // rule out a stated 3.
        if (tokens[j].kind == token.kind && tokens[j].lower == token.lower) return false;
    }
    return true;
}

// What one form's checks are tested against.
struct CheckContext {
    // The members are references to locals of build_templates and of one pass of its check loop,
    // so a context must not outlive that pass.
    const pack::Package& package;
    const std::string& key;
    const pack::Relation* relation; // the formula capability, or none
    const SlotMap& slots;
    const Tokens& check_tokens;
    const json::Value& check_inputs;
    const std::set<std::string, std::less<>>& differing;
};

// The value a formula capability's check reads, as {"si": x}.
std::optional<json::Value> formula_value(const CheckContext& ctx, const std::string& name,
                                         const engine::InputValue& read) {
    // Dereferences ctx.relation, so it may be called only for a formula capability; check_template
    // tests this first.
    const pack::QuantityKind* kind = symbol_kind(ctx.package, *ctx.relation, name);
    if (!kind || !read.is<engine::InputValue::Str>()) return std::nullopt;
    const Tokens tokens = tokenize(read.as<engine::InputValue::Str>().value);
    if (tokens.empty() || tokens[0].kind != TokenKind::Number) return std::nullopt;
    double x = tokens[0].number;
    // Repeats the conversion of formula_candidates, factor first and then the offset unless the
    // kind is a difference, so that the result is comparable with the documented SI value. Without
    // a unit the number is taken as it stands.
    if (const auto unit = read_unit_text(tokens, 0)) {
        x = x * unit->unit.factor;
        if (!kind->difference) x += unit->unit.offset;
    }
    json::Value object = json::Value::object();
    object.append("si", json::Value(x));
    return object;
}

} // namespace

bool dims_equal(const units::Dim& a, const units::Dim& b) { return a == b; }

// Only numerators are looked at, as a zero numerator makes the exponent zero whatever its
// denominator.
bool is_dimensionless(const units::Dim& dim) {
    return std::all_of(dim.exponents.begin(), dim.exponents.end(), [](const units::Rational& r) { return r.num == 0; });
}

namespace {

// Tries each slot alone on the check's question. The check's own tokens serve as the template,
// with a single slot at the located position, so the outcome rests on whether that slot reads the
// documented value back. One failure refuses all the names.
bool check_template(const std::vector<std::string>& names, const CheckContext& ctx) {
    for (const std::string& name : names) {
        if (!ctx.differing.contains(name)) return false;
        // The lookup is not tested because the names come from slots_at_position over this same
        // map.
        const Located& located = ctx.slots.find(name)->second;
        QuestionTemplate one;
        one.tokens = ctx.check_tokens;
        one.unit_marks.assign(one.tokens.size(), false);
        one.outcome = "SOLVED";
        one.key = ctx.key;
        one.slots.push_back({name, SlotSource{SlotSource::Token{located.kind, located.position}}});
        const auto matched = match_template(one, ctx.check_tokens);
        if (!matched || matched->empty()) return false;
        json::Value read;
        // Formula inputs are documented as objects with an "si" member, so the text read is first
        // converted to that form; a procedure's value is compared as it was read.
        if (ctx.relation) {
            auto value = formula_value(ctx, name, matched->front().second);
            if (!value) return false;
            read = std::move(*value);
        } else {
            read = value_json(matched->front().second);
        }
        const json::Value* documented = ctx.check_inputs.find(name);
        if (!documented || !values_equal(read, *documented, ctx.relation != nullptr)) return false;
    }
    return true;
}

// Compares only up to the shorter length, so the caller has to make sure beforehand that both
// questions have equally many tokens.
std::vector<std::size_t> differing_tokens(std::span<const QuestionToken> a, std::span<const QuestionToken> b,
                                          std::size_t start) {
    std::vector<std::size_t> positions;
    for (std::size_t i = start; i < a.size() && i < b.size(); ++i)
        if (a[i].text != b[i].text) positions.push_back(i);
    return positions;
}

// More than one name can come back, because several inputs may be elements of the list at one
// position.
std::vector<std::string> slots_at_position(const SlotMap& slots, std::size_t position) {
    std::vector<std::string> names;
    for (const auto& [name, located] : slots)
        if (located.position == position) names.push_back(name);
    return names;
}

// Covers both directions: inputs whose value changed or which the check lacks, then inputs that
// only the check has.
std::set<std::string, std::less<>> differing_inputs(const json::Value& form_inputs, const json::Value& check_inputs,
                                                    bool si_mode) {
    std::set<std::string, std::less<>> names;
    for (const json::Member& member : form_inputs.members()) {
        const json::Value* other = check_inputs.find(member.key);
        if (!other || !values_equal(member.value, *other, si_mode)) names.insert(member.key);
    }
    for (const json::Member& member : check_inputs.members())
        if (!form_inputs.contains(member.key)) names.insert(member.key);
    return names;
}

// A slot needs at least one confirming check and no contradicting one. A single contradiction
// outweighs any number of confirmations, and a slot that no check touched goes too.
void retain_confirmed_slots(SlotMap& slots, const std::set<std::string, std::less<>>& confirmed,
                            const std::set<std::string, std::less<>>& contradicted) {
    std::erase_if(slots, [&](const auto& entry) {
        return !confirmed.contains(entry.first) || contradicted.contains(entry.first);
    });
}

} // namespace

// Gives no value when the form cannot be used. A form with an outcome other than "SOLVED" yields a
// template with just its tokens, unmarked units and outcome, since there is no solution whose
// inputs would need slots.
std::optional<QuestionTemplate> build_templates(const pack::Package& package, const json::Value& form) {
    const json::Value* question = form.find("q");
    if (!question || !question->is_string()) return std::nullopt;

    QuestionTemplate tmpl;
    tmpl.tokens = stripped_tokens(question->as_string());
    tmpl.unit_marks.assign(tmpl.tokens.size(), false);
    tmpl.outcome = text_member(form, "outcome");
    if (tmpl.outcome != "SOLVED") return tmpl;

    const std::string key = text_member(form, "key");
    const json::Value* inputs = form.find("inputs");
    if (key.empty() || !inputs || !inputs->is_object()) return std::nullopt;
    // A null relation means the key names a procedure; this choice decides below how candidates
    // are made, how values are compared and how fixed inputs are stored.
    const pack::Relation* relation = pack::find(package.relations, key);
    const Tokens& tokens = tmpl.tokens;

    // Every number or list token against every documented input.
    std::vector<SlotCandidate> candidates;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Number && tokens[i].kind != TokenKind::List) continue;
        if (follows_caret(tokens, i)) continue;
        for (const json::Member& input : inputs->members()) {
            if (relation) {
                formula_candidates(package, *relation, tokens, i, input.key, input.value, candidates);
                continue;
            }
            // The elements of a list are searched only when the token as a whole does not state
            // the input.
            if (!token_candidate(tokens, i, input.key, input.value, candidates))
                element_candidates(tokens, i, input.key, input.value, candidates);
        }
    }

    // This needs a second pass over the finished list: a candidate that is itself dropped still
    // counts as a rival of the others.
    SlotMap slots;
    for (const SlotCandidate& candidate : candidates)
        if (unrivalled(candidate, candidates, tokens))
            slots[candidate.name] = Located{candidate.position, candidate.kind};

    // Confirm the slots with the checks.
    if (const json::Value* checks = form.find("checks"); checks && checks->is_array()) {
        // A name can land in both sets when checks disagree, which is why they are kept apart
        // until all the examined checks are done.
        std::set<std::string, std::less<>> confirmed;
        std::set<std::string, std::less<>> contradicted;
        const std::size_t examined = std::min(checks->size(), max_checks);
        for (std::size_t c = 0; c < examined; ++c) {
            const json::Value& check = checks->at(c);
            const json::Value* check_q = check.find("q");
            const json::Value* check_inputs = check.find("inputs");
            if (!check_q || !check_q->is_string() || !check_inputs || !check_inputs->is_object()) continue;
            const Tokens check_tokens = stripped_tokens(check_q->as_string());
            // With another token count the positions no longer line up, so the check is passed
            // over and counts neither for nor against a slot.
            if (check_tokens.size() != tokens.size()) continue;
            const std::vector<std::size_t> differ = differing_tokens(tokens, check_tokens, 0);
            // Exactly one changed token ties the change to one place. A check that turns "2 m"
            // into "200 cm" changes two tokens and is passed over.
            if (differ.size() != 1) continue;
            const std::vector<std::string> names = slots_at_position(slots, differ[0]);
            if (names.empty()) continue;
            const auto differing = differing_inputs(*inputs, *check_inputs, relation != nullptr);
            const CheckContext ctx{package, key, relation, slots, check_tokens, *check_inputs, differing};
            // Equal counts, together with the test in check_template that each name is among the
            // differing inputs, mean the slots at the changed token account for every changed
            // input. If "[0.3, 0.7]" holds two slots but just one input differs, the counts are 2
            // and 1 and both slots are contradicted.
            auto& verdict = names.size() == differing.size() && check_template(names, ctx) ? confirmed : contradicted;
            verdict.insert(names.begin(), names.end());
        }
        // Runs only when the form has an array of checks. An empty array confirms nothing and
        // removes every slot, while a form without the member keeps all its unrivalled slots.
        retain_confirmed_slots(slots, confirmed, contradicted);
    }

    // Each documented input ends up with one slot in documented order, read from its token or
    // fixed at its documented value.
    for (const json::Member& input : inputs->members()) {
        auto located = slots.find(input.key);
        if (located != slots.end()) {
            const Located& at = located->second;
            std::string_view unit_text;
            if (const auto* q = std::get_if<SlotKind::QuantityText>(&at.kind.value)) unit_text = q->unit;
            if (const auto* s = std::get_if<SlotKind::SiQuantity>(&at.kind.value)) unit_text = s->unit;
            // Marks the tokens after the number that make up its unit. For "5 m/s" the unit takes
            // three tokens, "m", "/" and "s", so the three positions after the 5 are marked.
            if (!unit_text.empty()) {
                if (const auto unit = read_unit_text(tokens, at.position))
                    for (std::size_t m = 1; m <= unit->count && at.position + m < tmpl.unit_marks.size(); ++m)
                        tmpl.unit_marks[at.position + m] = true;
            }
            tmpl.slots.push_back({input.key, SlotSource{SlotSource::Token{at.kind, at.position}}});
            continue;
        }
        if (relation) {
            // An input without a token is fixed at the bare SI number, not at the object around
            // it. If that number is missing or not finite, the whole form is refused, because the
            // formula would lack a value.
            if (!input.value.is_object() || !finite_number(input.value["si"])) return std::nullopt;
            tmpl.slots.push_back({input.key, SlotSource{SlotSource::Fixed{input.value["si"]}}});
            continue;
        }
        tmpl.slots.push_back({input.key, SlotSource{SlotSource::Fixed{input.value}}});
    }

    if (const json::Value* target = form.find("target"); target && target->is_string())
        tmpl.target = target->as_string();
    tmpl.key = key;
    return tmpl;
}

} // namespace ask
