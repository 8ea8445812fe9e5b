// The figure planner: reads the solved answer and the capability's
// declarations, finds the inputs worth varying and ranks them by how much
// the result moves when they change, then calls the figure builders in a
// fixed order. It also assembles four figures of its own: the result for
// every choice of an input, a matrix result as cells, the letter shift of a
// text result, and the result for growing prefixes of a text input.
#include "olv/figures/figures.hpp"
#include "olv/figures/figures/lookahead.hpp"

#include "olv/engine/coerce.hpp"
#include "olv/runtime/num.hpp"
#include "olv/runtime/py/str_methods.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/strings.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace figures {

namespace {

// Yields nothing for a value that is not a number and for infinity or NaN. Callers use the result
// both as a test and as the value, so a value that passed once can be dereferenced directly later.
std::optional<double> finite_number(const json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    double x = value.as_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

bool ends_with(std::string_view text, std::string_view tail) { return text.ends_with(tail); }

// Relative change of a against b.
double relative_change(double a, double b) { return std::fabs(a - b) / (std::fabs(a) + std::fabs(b) + 1e-300); }

// ---------------------------------------------------------------------------
// Reading the answer

std::vector<TrackedValue> find_tracked(const std::vector<AnswerValue>& values, const std::string& primary) {
    // Decides which results the figures follow. Finite numbers are preferred, and a list of
    // numbers is considered when the answer has no finite number at all. The pointers refer into
    // the caller's vector, which is not changed here.
    std::vector<const AnswerValue*> numeric;
    for (const AnswerValue& v : values)
        if (finite_number(v.value)) numeric.push_back(&v);
    std::vector<TrackedValue> tracked;
    if (!numeric.empty()) {
        // The first finite number stands in when the primary symbol is absent or is not a finite
        // number.
        const AnswerValue* p = numeric.front();
        for (const AnswerValue* v : numeric)
            if (v->symbol == primary) {
                p = v;
                break;
            }
        tracked.push_back(TrackedValue{p->symbol, {}});
        // Values without a unit are not grouped: nothing shows that two of them belong on one
        // axis, so the leading value is tracked alone.
        if (p->unit.empty() || p->unit == "1") return tracked;
        double pv = *finite_number(p->value);
        for (const AnswerValue* v : numeric) {
            // Up to two companions join the leading value, giving at most three curves on one
            // axis.
            if (tracked.size() >= 3) break;
            if (v == p || v->unit != p->unit) continue;
            double x = *finite_number(v->value);
            // A zero on either side has no usable ratio and would divide by zero below. When the
            // leading value itself is 0, it therefore stays alone.
            if (pv == 0 || x == 0) continue;
            // Companions must lie within a factor of 30 in size, so that neither curve is
            // flattened by the other. With a leading value of 10, a value of 300 or of -300 is
            // kept, and 301 is dropped.
            if (std::max(std::fabs(pv) / std::fabs(x), std::fabs(x) / std::fabs(pv)) <= 30)
                tracked.push_back(TrackedValue{v->symbol, {}});
        }
        return tracked;
    }
    // Without a finite number, lists are looked at in this order: those of the primary symbol
    // first, then the others as they stand in the answer.
    std::vector<const AnswerValue*> order;
    for (const AnswerValue& v : values)
        if (v.symbol == primary) order.push_back(&v);
    for (const AnswerValue& v : values)
        if (v.symbol != primary) order.push_back(&v);
    for (const AnswerValue* v : order) {
        // A list qualifies with one to six entries, all of which must read as numbers. Its first
        // four entries are tracked by their index from 0, and the first list that qualifies ends
        // the search.
        if (!v->value.is_array() || v->value.size() < 1 || v->value.size() > 6) continue;
        if (!number_list(v->value.items())) continue;
        for (std::size_t i = 0; i < std::min<std::size_t>(v->value.size(), 4); ++i)
            tracked.push_back(TrackedValue{v->symbol, i});
        break;
    }
    return tracked;
}

std::string find_heading(const std::vector<AnswerValue>& values, const std::string& primary,
                         const std::vector<TrackedValue>& tracked) {
    // The label is taken from the primary value if it has one, else from the leading tracked value
    // if that is a whole number result and not a list entry, else from the first value.
    const AnswerValue* chosen = nullptr;
    for (const AnswerValue& v : values)
        if (v.symbol == primary && value_label(v)) {
            chosen = &v;
            break;
        }
    if (!chosen && !tracked.empty() && !tracked.front().entry)
        for (const AnswerValue& v : values)
            if (v.symbol == tracked.front().symbol) {
                chosen = &v;
                break;
            }
    // This needs at least one value; figures() returns before calling here when the answer has
    // none.
    if (!chosen) chosen = &values.front();
    std::string l1 = value_label(*chosen).value_or("");
    std::size_t n1 = unicode::length(l1);
    std::string heading;
    bool done = false;
    // A heading whose chosen value is not a finite number gets the first other finite number added
    // to it. If that one has no label, no further number is tried and the general rule below
    // applies.
    if (!finite_number(chosen->value)) {
        for (const AnswerValue& v : values) {
            if (&v == chosen || !finite_number(v.value)) continue;
            if (auto l2 = value_label(v)) {
                // The final cut at 64 characters removes the end of the heading, so when the two
                // labels are long together the number goes first and survives. Labels of 50 and 12
                // characters make 62, over 60, and are swapped.
                if (n1 + unicode::length(*l2) > 60) heading = *l2 + ";  " + l1;
                else heading = l1 + ";  " + *l2;
                done = true;
            }
            break;
        }
    }
    if (!done) {
        heading = l1;
        // A short first label leaves room for a second one. The first other value that has a label
        // settles it: if the two exceed 55 characters together, the heading stays with one label
        // and no shorter one is searched for. With the separator the joined heading has at most 58
        // characters, so the cut at 64 leaves it whole.
        if (n1 <= 34)
            for (const AnswerValue& v : values) {
                if (&v == chosen) continue;
                if (auto l2 = value_label(v)) {
                    if (n1 + unicode::length(*l2) <= 55) heading = l1 + ";  " + *l2;
                    break;
                }
            }
    }
    return truncate_label(heading, 64);
}

// Turns the declarations of a procedure or a relation into one common form, so that the rest of
// the planner need not know which of the two it has. A procedure is looked up first. A key that is
// neither gives an empty list, and then find_targets finds nothing to vary.
std::vector<InputInfo> find_infos(const pack::Package& package, std::string_view key) {
    std::vector<InputInfo> infos;
    // A kind that the package does not list gives an empty unit and is not an error.
    auto unit_of = [&](const std::string& kind) {
        auto it = package.kinds.find(kind);
        return it == package.kinds.end() ? std::string() : it->second.unit;
    };
    if (const pack::Procedure* procedure = pack::find(package.procedures, key)) {
        for (const pack::InputSpec& spec : procedure->inputs) {
            InputInfo info;
            if (spec.min) info.min = spec.min->value;
            if (spec.max) info.max = spec.max->value;
            // This points into the package, so the package must outlive the infos. Infos made from
            // a relation get no spec, which is why code that coerces an input checks for it first.
            info.spec = &spec;
            info.symbol = spec.symbol;
            info.meaning = spec.meaning;
            // A declaration without a type counts as a number.
            info.type = spec.type.empty() ? "number" : spec.type;
            info.unit = unit_of(spec.kind);
            // A boolean is given the two choices true and false here, so that choice_bars can
            // handle it exactly like a declared choice.
            info.choices = info.type == "boolean" ? std::vector<std::string>{"true", "false"} : spec.choices;
            infos.push_back(std::move(info));
        }
    } else if (const pack::Relation* relation = pack::find(package.relations, key)) {
        for (const pack::SymbolSpec& symbol : relation->symbols) {
            InputInfo info;
            // Both signs give the same lower bound of 0; the bound itself does not exclude 0 for a
            // positive symbol. Other signs leave the range open, and no upper bound is set.
            if (symbol.sign == "positive" || symbol.sign == "nonnegative") info.min = 0.0;
            info.symbol = symbol.name;
            info.meaning = symbol.desc;
            info.type = "number";
            info.unit = unit_of(symbol.kind);
            infos.push_back(std::move(info));
        }
    }
    return infos;
}

// The result points into the given vector and is valid while that vector is unchanged. It is null
// for an undeclared name, which callers treat as an input to skip.
const InputInfo* info_for(const std::vector<InputInfo>& infos, std::string_view symbol) {
    for (const InputInfo& info : infos)
        if (info.symbol == symbol) return &info;
    return nullptr;
}

// Lists the first eight inputs, each value cut to 28 characters, and writes "(list)" for a value
// that has no plain text. The text begins with a space so it can follow another sentence, and it
// is empty when there are no inputs.
std::string inputs_note(const engine::InputPairs& inputs) {
    if (inputs.empty()) return {};
    std::string note = " Your inputs: ";
    for (std::size_t i = 0; i < inputs.size() && i < 8; ++i) {
        if (i) note += ", ";
        auto text = json_text(inputs[i].second);
        note += inputs[i].first + " = " + (text ? truncate_label(*text, 28) : std::string("(list)"));
    }
    return note + ".";
}

// ---------------------------------------------------------------------------
// Sweep targets

struct TargetLists {
    // These are ranks of preference: first holds inputs that are a single number, second holds
    // vector entries and whole numbers inside texts, and third holds matrix entries. figures()
    // fills up from second, and turns to third when the other two give nothing.
    std::vector<SweepTarget> first, second, third;
};

// The whole numbers written in a text: (value, begin, end) of the first two
// runs of at most 6 digits that are not part of a decimal number.
std::vector<std::tuple<double, std::size_t, std::size_t>> text_numbers(std::string_view text) {
    // A minus sign is not part of a run, so "-12" yields 12 with the span of its two digits. The
    // end of a span is exclusive: "3x+12" gives 3 at 0 to 1 and 12 at 3 to 5.
    std::vector<std::tuple<double, std::size_t, std::size_t>> found;
    auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && found.size() < 2) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::size_t begin = i;
        while (digit(i)) ++i;
        // Both sides of a decimal point are checked, because "3.5" is seen as two runs: 3 fails
        // for the digits after it and 5 for the point before it. In "7." the 7 is kept, since no
        // digit follows the point.
        bool after_point = begin > 0 && text[begin - 1] == '.';
        bool before_decimals = i < text.size() && text[i] == '.' && digit(i + 1);
        // The index already stands behind the run, so skipping it still moves the scan forward.
        if (after_point || before_decimals || i - begin > 6) continue;
        double value = 0;
        for (std::size_t j = begin; j < i; ++j) value = value * 10 + (text[j] - '0');
        found.emplace_back(value, begin, i);
    }
    return found;
}

// Builds the candidates for variation in the order of the inputs. An input that is undeclared,
// cannot be read or is too large is passed over silently, so an empty result means there is
// nothing to sweep.
TargetLists find_targets(const engine::InputPairs& inputs, const std::vector<InputInfo>& infos) {
    TargetLists lists;
    for (const auto& [name, value] : inputs) {
        const InputInfo* info = info_for(infos, name);
        if (!info) continue;
        std::string label = info->meaning.empty() ? info->symbol : naming_phrase(info->meaning);
        // The parts common to all targets of one input are set once; vector, matrix and text
        // inputs copy this base for each number they offer.
        SweepTarget base;
        base.name = name;
        base.label = label;
        base.min = info->min;
        base.max = info->max;
        const std::string& type = info->type;
        if (type == "number") {
            auto text = json_text(value);
            if (!text) continue;
            auto read = split_number_unit(*text);
            if (!read) continue;
            base.value = read->first;
            // The unit the user wrote is kept apart from the unit shown on the axis, which falls
            // back to the declared one when none was written.
            base.written_unit = read->second;
            base.display_unit = read->second.empty() ? info->unit : read->second;
            lists.first.push_back(std::move(base));
        } else if (type == "integer") {
            auto text = json_text(value);
            if (!text) continue;
            auto read = split_number_unit(*text);
            // An integer input written with a unit is not varied.
            if (!read || !read->second.empty()) continue;
            double v = read->first;
            // Fractions such as 12.5 are refused. The limit of 1e15 lies below 2^53, so the value
            // and its whole-number neighbours are exact in a double and steps of 1 do not get
            // lost.
            if (std::fabs(v) > 1e15 || v != std::trunc(v)) continue;
            base.value = v;
            base.integer = true;
            base.display_unit = info->unit;
            lists.first.push_back(std::move(base));
        } else if ((type == "vector" || type == "matrix") && info->spec) {
            auto arg = coerce::coerce_input(*info->spec, value);
            if (!arg) continue;
            if (type == "vector" && arg->is<coerce::Arg::Vector>()) {
                const auto& values = arg->as<coerce::Arg::Vector>().values;
                // Vectors of more than 64 entries are not varied. Of the others the first six
                // entries become targets, each carrying the whole vector beside its own index,
                // since the calculation needs the other entries too.
                if (values.empty() || values.size() > 64) continue;
                for (std::size_t i = 0; i < values.size() && i < 6; ++i) {
                    SweepTarget t = base;
                    t.kind = SweepTarget::Kind::Entry;
                    t.entry = i;
                    t.values = values;
                    t.value = values[i];
                    t.label = label + ", entry " + std::to_string(i + 1);
                    t.display_unit = info->unit;
                    lists.second.push_back(std::move(t));
                }
            } else if (type == "matrix" && arg->is<coerce::Arg::Matrix>()) {
                const auto& rows = arg->as<coerce::Arg::Matrix>().rows;
                if (rows.empty() || rows.front().empty()) continue;
                // The width of the first row is used for all index arithmetic below, and the
                // matrix may have at most 400 cells by that measure.
                std::size_t w = rows.front().size();
                if (rows.size() * w > 400) continue;
                std::vector<double> flat;
                // Rows are laid end to end, so flat index i stands for row i / w and column i % w.
                // With a width of 3, index 3 is labelled row 2 column 1.
                for (const auto& row : rows) flat.insert(flat.end(), row.begin(), row.end());
                for (std::size_t i = 0; i < flat.size() && i < 4; ++i) {
                    SweepTarget t = base;
                    t.kind = SweepTarget::Kind::Entry;
                    t.entry = i;
                    t.values = flat;
                    t.in_matrix = true;
                    t.columns = w;
                    t.value = flat[i];
                    t.label = label + ", row " + std::to_string(i / w + 1) + " column " + std::to_string(i % w + 1);
                    t.display_unit = info->unit;
                    lists.third.push_back(std::move(t));
                }
            }
        } else if (type == "text") {
            auto text = json_text(value);
            // Long texts and texts that read as logic are left alone; a digit in a logical formula
            // would not be a quantity to vary.
            if (!text || text->size() > 400 || reads_as_logic(*text)) continue;
            for (const auto& [number, begin, end] : text_numbers(*text)) {
                SweepTarget t = base;
                // A number inside a text is an integer target that keeps the full text and the
                // span of its digits, so another number can be put in the same place.
                t.value = number;
                t.integer = true;
                t.in_text = true;
                t.text = *text;
                t.span_begin = begin;
                t.span_end = end;
                t.label = "the number " + text->substr(begin, end - begin) + " in " + name + " (" +
                    truncate_label(*text, 24) + ")";
                t.display_unit = info->unit;
                lists.second.push_back(std::move(t));
            }
        }
    }
    return lists;
}

// Collects the distinct node names of all edge-list inputs in order of first appearance. figures()
// passes them to may_vary to sort out targets that should stay fixed beside a graph.
std::vector<std::string> graph_nodes(const engine::InputPairs& inputs, const std::vector<InputInfo>& infos) {
    std::vector<std::string> nodes;
    for (const auto& [name, value] : inputs) {
        const InputInfo* info = info_for(infos, name);
        if (!info || info->type != "edges" || !info->spec) continue;
        auto arg = coerce::coerce_input(*info->spec, value);
        if (!arg || !arg->is<coerce::Arg::Edges>()) continue;
        const auto& edges = arg->as<coerce::Arg::Edges>().edges;
        if (edges.empty()) continue;
        // At most 200 edges of each input are read, which also bounds the cost of the linear
        // search for names already found.
        for (std::size_t i = 0; i < edges.size() && i < 200; ++i)
            for (const std::string* node : {&edges[i].u, &edges[i].v})
                if (std::find(nodes.begin(), nodes.end(), *node) == nodes.end()) nodes.push_back(*node);
    }
    return nodes;
}

// ---------------------------------------------------------------------------
// Scoring

struct ProbeSet {
    // The values of one set are tried together and judged as a whole. The category and the step
    // are handed to the target when this set is the one that moves the result.
    std::vector<double> values;
    SweepCategory category = SweepCategory::Plain;
    double step = 0.0;
};

// Lists the trial values around the target's own value, in order of preference: score_target stops
// at the first set that moves the result, so reordering the sets changes which kind of sweep is
// drawn.
std::vector<ProbeSet> probe_sets(const SweepTarget& t) {
    std::vector<ProbeSet> sets;
    double v = t.value;
    auto pair = [&](double d, SweepCategory category = SweepCategory::Plain, double step = 0) {
        sets.push_back(ProbeSet{{v - d, v + d}, category, step});
    };
    if (!t.integer) {
        // The changes are proportional to the value: 50 is tried at 30 and 70, then 45 and 55,
        // then 49.5 and 50.5. The smaller changes help where the larger ones leave the range that
        // can be solved. Scaling 0 would give 0 again, so zero gets fixed distances.
        if (v != 0) {
            for (double f : {0.4, 0.1, 0.01})
                sets.push_back(ProbeSet{{(1 - f) * v, (1 + f) * v}, SweepCategory::Plain, 0});
        } else {
            pair(0.5);
            pair(0.05);
        }
        // A small value that is whole or ends in one half may work in jumps. It is tried at
        // distances of 0.5 and then 1, so 2.5 is tried at 2 and 3, then at 1.5 and 3.5.
        if (t.kind == SweepTarget::Kind::Whole && !t.in_text && std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v)) {
            pair(0.5, SweepCategory::Step, 0.5);
            pair(1.0, SweepCategory::Step, 1.0);
        }
        // This reaches across zero to the other sign: 10 is tried at -10 and 30, and 0 at -3 and
        // 3.
        pair(v == 0 ? 3 : 2 * std::fabs(v), SweepCategory::Wide);
        // Limited to positive values because a logarithmic axis has no place for zero or negative
        // ones. A value of 30 is tried at 3, 300, 10 and 90.
        if (v > 0 && !t.in_text && !t.in_matrix)
            sets.push_back(ProbeSet{{v / 10, 10 * v, v / 3, 3 * v}, SweepCategory::Logarithmic, 0});
    } else {
        // The distance is rounded to a whole number and is at least 1, since small values would
        // otherwise round to no change: 10 is tried at 6 and 14, and 1 at 0 and 2.
        pair(std::max(std::round(0.4 * std::fabs(v)), 1.0));
        for (double d : {1.0, 2.0, 3.0, 4.0, 6.0}) pair(d);
        if (t.kind == SweepTarget::Kind::Whole && std::fabs(v) >= 10 && !t.in_text) {
            // The neighbours are listed from the nearest outward, so 100 gives 99, 101, 98, 102
            // and so on up to a distance of 40. This finds an answer where few integers are
            // solvable; the number of answers used is limited in score_target.
            ProbeSet steps{{}, SweepCategory::IntegerSteps, 0};
            for (int d = 1; d <= 40; ++d) {
                steps.values.push_back(v - d);
                steps.values.push_back(v + d);
            }
            sets.push_back(std::move(steps));
        }
    }
    return sets;
}

// What a probe's answer is compared with. base_numbers runs parallel to values and base_texts to
// text_symbols, so each pair must be filled in the same order. An empty base number takes no part
// in the comparison.
struct Comparison {
    std::vector<TrackedValue> values;
    std::vector<std::optional<double>> base_numbers;
    std::vector<std::string> text_symbols;
    std::vector<std::optional<std::string>> base_texts;
};

Comparison find_comparison(const FigureContext& context) {
    Comparison c;
    // When the figures follow list entries, those entries are compared. Otherwise up to 11 finite
    // numbers are taken, beyond the tracked ones, so that an input that moves only a secondary
    // result is still found.
    if (!context.tracked.empty() && context.tracked.front().entry) {
        c.values = context.tracked;
    } else {
        for (const AnswerValue& v : context.values) {
            if (c.values.size() >= 11) break;
            if (finite_number(v.value)) c.values.push_back(TrackedValue{v.symbol, {}});
        }
    }
    for (const TrackedValue& t : c.values) c.base_numbers.push_back(tracked_number(context.values, t));
    auto add_text = [&](const std::string& symbol) {
        // At most four different texts are compared. The main symbol is added first, and that
        // order later decides which changed text is shown.
        if (c.text_symbols.size() >= 4) return;
        if (std::find(c.text_symbols.begin(), c.text_symbols.end(), symbol) != c.text_symbols.end()) return;
        c.text_symbols.push_back(symbol);
    };
    if (context.main_symbol) add_text(*context.main_symbol);
    for (const AnswerValue& v : context.values)
        if (short_text(v.value) && !ends_with(v.symbol, "_exact")) add_text(v.symbol);
    // The first value with the symbol decides, as in text_of, so that an unchanged answer compares
    // equal.
    for (const std::string& symbol : c.text_symbols) {
        std::optional<std::string> text;
        for (const AnswerValue& v : context.values)
            if (v.symbol == symbol) {
                text = short_text(v.value);
                break;
            }
        c.base_texts.push_back(text);
    }
    return c;
}

// The first value with this symbol decides, even if it is not a short text. A text that disappears
// from a probe's answer therefore differs from its base and counts as changed.
std::optional<std::string> text_of(const std::vector<AnswerValue>& values, const std::string& symbol) {
    for (const AnswerValue& v : values)
        if (v.symbol == symbol) return short_text(v.value);
    return std::nullopt;
}

// The input sets that probing evaluates for a set, in order, as far as they
// are known before any answer is in: a probe value of an integer target
// outside its range or equal to its value is passed over; the integer-steps
// set stops at 8 answers, so at most its first 8 values in bounds.
std::vector<engine::InputPairs> probe_inputs(const FigureContext& context, const SweepTarget& target,
                                             const ProbeSet& set) {
    // These filters mirror the loop in score_target and must be changed together with it, or the
    // inputs started ahead are not the ones asked for later. Failed answers do not count towards
    // the limit of 8 there, so that loop can ask for values beyond this list.
    auto [range_lo, range_hi] = sweep_range(target);
    bool steps = set.category == SweepCategory::IntegerSteps;
    std::vector<engine::InputPairs> sets;
    for (double x : set.values) {
        if (steps) {
            if (sets.size() >= 8) break;
            if ((target.min && x < *target.min) || (target.max && x > *target.max)) continue;
        } else if (target.integer && (x < range_lo || x > range_hi || x == target.value)) {
            continue;
        }
        sets.push_back(with_target_value(context.inputs, target, x));
    }
    return sets;
}

// Probes one target; a score above 1e-9 keeps it, filled in for sweeping.
// `first` holds its first probe set's evaluations, started ahead.
std::optional<ScoredTarget> score_target(FigureBudget& budget, const FigureContext& context,
                                         const Comparison& comparison, SweepTarget target, Lookahead& first) {
    // Works through the probe sets until one moves a compared number or text. A set without
    // effect, or without a single answer, leads on to the next, and a target that no set moves is
    // dropped.
    auto [range_lo, range_hi] = sweep_range(target);
    std::size_t tried = 0;
    for (const ProbeSet& set : probe_sets(target)) {
        bool steps = set.category == SweepCategory::IntegerSteps;
        // Probing stops when two points or fewer remain.
        if (points_budget(budget) <= 2) break;
        if (!steps && tried >= 14) break;
        std::optional<Lookahead> later;
        // Sets after the first are started when their turn comes, since many targets are settled
        // by the first set and the work would be wasted.
        if (tried > 0) later.emplace(budget, probe_inputs(context, target, set));
        Lookahead& ahead = later ? *later : first;
        ++tried;
        std::vector<double> change(comparison.values.size(), 0.0);
        std::vector<bool> text_changed(comparison.text_symbols.size(), false);
        std::size_t answers = 0;
        for (double x : set.values) {
            if (steps) {
                // The integer steps end after 8 answers or when fewer than 3 points remain. They
                // are checked against the declared bounds alone, while other integer probes must
                // also stay inside the sweep range.
                if (answers >= 8 || points_budget(budget) < 3) break;
                if ((target.min && x < *target.min) || (target.max && x > *target.max)) continue;
            } else if (target.integer && (x < range_lo || x > range_hi || x == target.value)) {
                continue;
            }
            auto answer = ahead.evaluate(budget, with_target_value(context.inputs, target, x));
            // A probe without an answer is neither a change nor an answer; failure alone does not
            // make an input look influential.
            if (!answer) continue;
            ++answers;
            auto values = answer_values(*budget.package, budget.key, *answer);
            for (std::size_t i = 0; i < comparison.values.size(); ++i) {
                auto a = tracked_number(values, comparison.values[i]);
                const auto& b = comparison.base_numbers[i];
                // The largest change over the set's probes is kept for each value. Going from 100
                // to 110 gives 10 / 210, about 0.048, and a change of sign gives 1, the upper
                // limit.
                if (a && b) change[i] = std::max(change[i], relative_change(*a, *b));
            }
            for (std::size_t i = 0; i < comparison.text_symbols.size(); ++i)
                if (text_of(values, comparison.text_symbols[i]) != comparison.base_texts[i]) text_changed[i] = true;
        }
        double score = 0.0;
        for (double c : change) score = std::max(score, c);
        bool any_text = std::find(text_changed.begin(), text_changed.end(), true) != text_changed.end();
        // A changed text adds 1, so such a target scores at least 1, while changed numbers alone
        // reach at most 1.
        if (any_text) score += 1.0;
        if (!(score > 1e-9)) continue;

        target.category = set.category;
        target.step = set.step;
        bool first_is_entry = !context.tracked.empty() && context.tracked.front().entry.has_value();
        bool first_moved = false;
        if (!context.tracked.empty())
            for (std::size_t i = 0; i < comparison.values.size(); ++i)
                if (comparison.values[i] == context.tracked.front() && change[i] > 1e-9) first_moved = true;
        // The planned curves are kept if they are list entries or if the leading one moved.
        // Otherwise the target follows the single value that moved most, so that its sweep does
        // not show a flat line.
        if (first_is_entry || first_moved) {
            target.tracked = context.tracked;
        } else if (!comparison.values.empty()) {
            // Equal changes go to the later value because of the >= test. If only a text changed,
            // all changes are 0 and the last compared value is taken.
            std::size_t best = 0;
            for (std::size_t i = 0; i < change.size(); ++i)
                if (change[i] >= change[best]) best = i;
            target.tracked = {comparison.values[best]};
        }
        // The first changed text in comparison order is shown with the sweep; without one, the
        // answer's main text is used.
        target.text_output.reset();
        for (std::size_t i = 0; i < text_changed.size(); ++i)
            if (text_changed[i]) {
                target.text_output = comparison.text_symbols[i];
                break;
            }
        if (!target.text_output) target.text_output = context.main_symbol;
        return ScoredTarget{score, std::move(target)};
    }
    return std::nullopt;
}

// Gives the targets sorted by influence, best first. Probing spends points from the same budget as
// the figures, so the number of targets and the way they are judged depend on what is left.
std::vector<ScoredTarget> rank_targets(FigureBudget& budget, const FigureContext& context,
                                       std::vector<SweepTarget> targets) {
    std::vector<ScoredTarget> scored;
    // One target is considered for each ten points, and at least one: 45 points allow 4. The
    // surplus is cut from the end, so the caller's order of preference matters.
    std::size_t k = std::max<std::uint64_t>(points_budget(budget) / 10, 1);
    if (targets.size() > k) targets.resize(k);
    if (targets.empty()) return scored;
    std::uint64_t left = points_budget(budget);
    // With nine points or fewer, probing would use up what the drawing needs. The first target is
    // taken unprobed, with a nominal score of 1 and the planned curves.
    if (left <= 9) {
        SweepTarget t = std::move(targets.front());
        t.tracked = context.tracked;
        t.text_output = context.main_symbol;
        double v = t.value;
        // With two points or fewer, a whole number of 16 or more is swept over fractions of
        // itself. For 16 these are 8, 4, 12, 2, 6, 1 and 14; the last fraction rounds to 1 again
        // and is dropped. No value reaches 16 itself or falls below the declared minimum, or 0
        // without one.
        if (t.kind == SweepTarget::Kind::Whole && t.integer && !t.in_text && v >= 16 && left <= 2) {
            std::vector<double> values;
            double floor_value = t.min.value_or(0.0);
            for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
                double x = std::round(v * f);
                if (x >= floor_value && x < v && std::find(values.begin(), values.end(), x) == values.end())
                    values.push_back(x);
            }
            t.explicit_values = std::move(values);
            t.category = SweepCategory::Logarithmic;
        } else if (!t.integer && v != 0 && left <= 5) {
            t.explicit_values = std::vector<double>{0.7 * v, 1.3 * v};
        }
        scored.push_back(ScoredTarget{1.0, std::move(t)});
        return scored;
    }
    // The base side is the same for all targets, so it is read once before the probes.
    Comparison comparison = find_comparison(context);
    // Nearly every target's first probe set is evaluated: all of them start
    // at once.
    std::vector<engine::InputPairs> first_probes;
    for (const SweepTarget& target : targets) {
        std::vector<ProbeSet> sets = probe_sets(target);
        if (sets.empty()) continue;
        for (engine::InputPairs& inputs : probe_inputs(context, target, sets.front()))
            first_probes.push_back(std::move(inputs));
    }
    // One lookahead serves the first probe set of all the targets and must live through the loop
    // below, where score_target draws on it.
    Lookahead first(budget, std::move(first_probes));
    for (SweepTarget& target : targets) {
        if (points_budget(budget) < 3) break;
        if (auto s = score_target(budget, context, comparison, std::move(target), first))
            scored.push_back(std::move(*s));
    }
    // The stable sort keeps targets of equal score in the order of the inputs, so the same problem
    // gives the same figures.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const ScoredTarget& a, const ScoredTarget& b) { return a.score > b.score; });
    return scored;
}

// ---------------------------------------------------------------------------
// The planner's own figures

bool spread(const std::vector<double>& values) {
    // The tolerance is relative to the larger end, so rounding noise does not pass for a change.
    // Equal values, including all zeros, count as having no spread.
    if (values.empty()) return false;
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return *hi - *lo > 1e-12 * std::max(std::fabs(*lo), std::fabs(*hi));
}

// Recalculates the leading result for the choices of one input and draws them as bars. Inputs are
// tried in order, and the first that yields a chart is used; one whose choices make no difference
// is passed over.
std::optional<FigureParts> choice_bars(FigureBudget& budget, const FigureContext& context) {
    if (context.tracked.empty()) return std::nullopt;
    const TrackedValue& focus = context.tracked.front();
    for (const auto& [name, value] : context.inputs) {
        const InputInfo* info = info_for(context.infos, name);
        if (!info || (info->type != "boolean" && info->type != "choice")) continue;
        const auto& choices = info->choices;
        if (choices.size() < 2 || choices.size() > 12) continue;
        // The entered choice is already solved and costs nothing, so four choices need three
        // points.
        if (points_budget(budget) < choices.size() - 1) continue;
        // Choices are matched without regard to case or surrounding white space, so " True" finds
        // "true".
        std::string entered = py::lower_text(strings::trim(json_text(value).value_or("")));
        std::vector<std::optional<double>> values;
        std::vector<std::optional<Refusal>> refused(choices.size());
        std::optional<std::size_t> highlight;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (py::lower_text(choices[i]) == entered) {
                values.push_back(tracked_number(context.values, focus));
                highlight = i;
                continue;
            }
            auto answer = evaluate(budget, with_input_text(context.inputs, name, choices[i]));
            // The refusal is copied right after each evaluation, while it still belongs to this
            // choice. It lets the caption separate a choice that was not computed from one that
            // has no answer.
            refused[i] = budget.refused;
            values.push_back(answer ? tracked_number(answer_values(*budget.package, budget.key, *answer), focus)
                                    : std::nullopt);
        }
        std::vector<double> present;
        for (const auto& v : values)
            if (v) present.push_back(*v);
        // Fewer than two values, or values that agree within rounding, would make a chart without
        // information.
        if (present.size() < 2 || !spread(present)) continue;
        std::string label = tracked_label(context.values, focus);
        std::string meaning = shorten_phrase(naming_phrase(info->meaning), 50);
        std::string body =
            bar_chart_marked(choices, Series{"", values}, highlight, capitalize(meaning), label, context.heading);
        if (body.empty()) continue;
        std::string title = shorten_phrase(strip_paren_suffix(label), 60) + " for each choice of " +
            decapitalize(shorten_phrase(strip_paren_suffix(naming_phrase(info->meaning)), 50));
        std::string listed;
        // The items are used by the index of their choice, so the entry of a refused choice can be
        // replaced in place.
        std::vector<std::string> items = choice_value_labels(choices, values);
        std::size_t not_computed = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A choice left out for want of time is not one without answer.
            if (refused[i]) {
                items[i] = choices[i] + ": not computed";
                ++not_computed;
            }
            listed += (listed.empty() ? "" : "; ") + items[i];
        }
        std::string caption = capitalize(strip_paren_suffix(label)) + " for every choice of " + name +
            ", every other input as you entered it (highlighted: your choice). " + listed + ".";
        // The note gives the first refusal's reason together with the count of all the choices not
        // computed.
        for (const auto& why : refused)
            if (why) {
                caption += not_computed_note(*why, not_computed, "choice");
                break;
            }
        return FigureParts{std::move(title), std::move(body), std::move(caption)};
    }
    return std::nullopt;
}

// Draws the first suitable matrix in the answer. Symbols containing "edge" are passed over, and so
// is a matrix of one cell, which would show no pattern.
std::optional<FigureParts> matrix_cells(const FigureContext& context) {
    for (const AnswerValue& v : context.values) {
        if (v.symbol.find("edge") != std::string::npos) continue;
        auto matrix = matrix_value(v.value);
        if (!matrix || matrix->size() * matrix->front().size() <= 1) continue;
        std::vector<std::string> rows, columns;
        for (std::size_t i = 1; i <= matrix->size(); ++i) rows.push_back(std::to_string(i));
        for (std::size_t j = 1; j <= matrix->front().size(); ++j) columns.push_back(std::to_string(j));
        std::string body = heat_map(*matrix, rows, columns, context.heading);
        // A matrix that cannot be drawn ends the search; later ones are not tried.
        if (body.empty()) return std::nullopt;
        std::string name = shorten_phrase(v.meaning.empty() ? v.symbol : naming_phrase(v.meaning), 60);
        std::string title =
            result_phrase(name) + " (" + std::to_string(rows.size()) + " x " + std::to_string(columns.size()) + ")";
        std::string caption =
            "Each cell is one entry of " + name + " for your inputs (row by row; shade by size and sign).";
        return FigureParts{std::move(title), std::move(body), std::move(caption)};
    }
    return std::nullopt;
}

// Keeps A to Z and a to z and drops the rest, so spaces and punctuation do not upset the pairing
// of letters by position. The bytes of longer UTF-8 characters lie outside both ranges and are
// dropped too.
std::string ascii_letters(std::string_view text) {
    std::string letters;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters += c;
    return letters;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Pairs the letters of a text input with those of a text result by position. The test for a match
// is an equal count of letters, from 2 to 400, and the first pair of texts that can be drawn is
// used.
std::optional<FigureParts> letter_shift(const FigureContext& context) {
    for (const auto& [name, value] : context.inputs) {
        const InputInfo* info = info_for(context.infos, name);
        if (!info || info->type != "text") continue;
        auto text = json_text(value);
        if (!text) continue;
        std::string in = ascii_letters(*text);
        for (const AnswerValue& v : context.values) {
            if (!v.value.is_string()) continue;
            std::string out = ascii_letters(v.value.as_string());
            std::size_t n = out.size();
            if (n != in.size() || n < 2 || n > 400) continue;
            std::vector<std::string> labels;
            Series shifts;
            for (std::size_t i = 0; i < n && i < 40; ++i) {
                labels.push_back(std::string{in[i], out[i]});
                // The remainder of a negative number is negative in C++, hence the added 26 and
                // the second remainder. From Y to B the difference is -23, which becomes 3 places
                // forward.
                int shift = ((upper(out[i]) - upper(in[i])) % 26 + 26) % 26;
                shifts.values.emplace_back(static_cast<double>(shift));
            }
            std::string body =
                bar_chart(labels, {shifts}, {}, "Letter (in, out)", "Shift in the alphabet", context.heading);
            if (body.empty()) continue;
            std::string title = "How far each letter of " + name + " moves";
            std::string caption = "For each letter of " + name + " and the same position of " + v.symbol +
                ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                (n > 40 ? " (first 40 letters)" : "") + ".";
            return FigureParts{std::move(title), std::move(body), std::move(caption)};
        }
    }
    return std::nullopt;
}

// Shows how the leading result builds up as a text input grows. Two texts give a grid of cells
// over the prefixes of both; otherwise the first text gives a line over its prefix length.
std::optional<FigureParts> text_prefixes(FigureBudget& budget, const FigureContext& context) {
    if (context.tracked.empty()) return std::nullopt;
    const TrackedValue& focus = context.tracked.front();
    auto texts = text_prefix_inputs(context);
    if (texts.empty()) return std::nullopt;
    std::string label = tracked_label(context.values, focus);
    // Empty both when the input cannot be solved and when its answer lacks the followed value;
    // either leaves a gap in the figure.
    auto value_at = [&](const engine::InputPairs& inputs) -> std::optional<double> {
        auto answer = evaluate(budget, inputs);
        if (!answer) return std::nullopt;
        return tracked_number(answer_values(*budget.package, budget.key, *answer), focus);
    };
    if (texts.size() == 2) {
        const auto& [a_name, a] = texts[0];
        const auto& [b_name, b] = texts[1];
        // This is the side of the largest square grid the remaining points can pay for: 30 points
        // give 5, hence up to 25 cells. A side of 2 or less shows too little, and 10 is the limit.
        std::size_t k = static_cast<std::size_t>(std::floor(std::sqrt(static_cast<double>(points_budget(budget)))));
        if (k <= 2) return std::nullopt;
        auto rows = prefix_lengths(a.size(), std::min<std::size_t>(k, 10));
        auto columns = prefix_lengths(b.size(), std::min<std::size_t>(k, 10));
        std::vector<std::vector<double>> cells;
        std::size_t finite = 0;
        for (std::size_t r : rows) {
            std::vector<double> row;
            for (std::size_t c : columns) {
                std::optional<double> value;
                // The cell of both full texts is the answer already at hand, so it is not
                // evaluated again.
                if (r == a.size() && c == b.size()) {
                    value = tracked_number(context.values, focus);
                } else {
                    // The text is cut as characters and encoded afterwards, so a letter of several
                    // bytes is not split.
                    auto inputs = with_input_text(context.inputs, a_name, unicode::encode(a.substr(0, r)));
                    inputs = with_input_text(inputs, b_name, unicode::encode(b.substr(0, c)));
                    value = value_at(inputs);
                }
                finite += value.has_value();
                // Cells without a value are kept as NaN, so that the rows stay equally long and
                // aligned with their labels. At least four cells must have a value for the grid to
                // be drawn.
                row.push_back(value.value_or(NAN));
            }
            cells.push_back(std::move(row));
        }
        if (finite <= 3) return std::nullopt;
        std::string body = heat_map(cells, prefix_labels(rows, a), prefix_labels(columns, b), context.heading);
        if (body.empty()) return std::nullopt;
        std::string title =
            shorten_phrase(strip_paren_suffix(label), 50) + " for the prefixes of " + a_name + " and " + b_name;
        std::string caption = "Each cell: " + decapitalize(strip_paren_suffix(label)) + " for the first letters of " +
            a_name + " (row, its last letters shown) and of " + b_name +
            " (column); the bottom-right cell is your full input.";
        return FigureParts{std::move(title), std::move(body), std::move(caption)};
    }
    const auto& [name, chars] = texts.front();
    auto base = tracked_number(context.values, focus);
    // The full input's value is the marked last point of the line, so without it there is no
    // chart.
    if (!base) return std::nullopt;
    std::uint64_t p = points_budget(budget);
    auto lengths = prefix_lengths(chars.size(), static_cast<std::size_t>(std::min<std::uint64_t>(p, 40)));
    LineSeries series{tracked_name(focus), {}};
    std::vector<double> present;
    for (std::size_t length : lengths) {
        std::optional<double> value = length == chars.size()
            ? base
            : value_at(with_input_text(context.inputs, name, unicode::encode(chars.substr(0, length))));
        if (value) {
            series.points.emplace_back(std::pair{static_cast<double>(length), *value});
            present.push_back(*value);
        } else {
            // An empty point holds the place of a length without an answer, so the line does not
            // claim a value there.
            series.points.emplace_back(std::nullopt);
        }
    }
    // A line needs at least three values, and they must differ.
    if (present.size() <= 2 || !spread(present)) return std::nullopt;
    std::string body = line_chart({series}, {}, 1, static_cast<double>(chars.size()), "Length of the prefix of " + name,
                                  label, std::pair{static_cast<double>(chars.size()), *base}, "your full input",
                                  context.heading, true, false);
    std::string title = shorten_phrase(strip_paren_suffix(label), 50) + " for growing prefixes of " + name;
    std::string caption = capitalize(strip_paren_suffix(label)) + " for the first 1, 2, ... letters of " + name +
        "; the last point is your full input (" + tracked_name(focus) + " = " + num::format_significant(*base, 4) +
        ").";
    return FigureParts{std::move(title), std::move(body), std::move(caption)};
}

// Takes a share of the remaining points, but up to 9 even if the share is smaller, and not more
// than the cap. With a share of 0.4 and a cap of 41, 5 points give 5, 12 give 9, 100 give 40 and
// 200 give 41.
std::size_t sweep_points(std::uint64_t p, double share, std::size_t cap) {
    std::uint64_t n = std::max<std::uint64_t>(std::min<std::uint64_t>(p, 9),
                                              static_cast<std::uint64_t>(share * static_cast<double>(p)));
    return static_cast<std::size_t>(std::min<std::uint64_t>(n, cap));
}

} // namespace

// Solves the problem or takes over a given answer, gathers the context that the builders read,
// ranks the inputs and then draws. All evaluations draw on one budget, so the order of the figures
// is also their priority: an early one leaves less for those after it. Without an answer or any
// values the list is empty.
std::vector<Figure> figures(const pack::Package& package, std::string_view key, const engine::InputPairs& inputs,
                            const std::optional<std::string>& target, std::optional<std::uint64_t> budget_points,
                            std::optional<double> ms,
                            const std::optional<std::pair<engine::Answer, std::uint64_t>>& base,
                            Clock::time_point (*now)()) {
    std::vector<Figure> list;
    FigureBudget budget = make_budget(package, key, target, budget_points, ms, now);

    engine::Answer answer;
    // A solved answer from the caller saves an evaluation. Its cost is recorded as at least 2000,
    // so a very small measurement does not make later evaluations look almost free.
    if (base && base->first.outcome == engine::Outcome::solved) {
        answer = base->first;
        budget.measured = std::max<std::uint64_t>(base->second, 2000);
    } else {
        auto solved = evaluate(budget, inputs);
        if (!solved) return list;
        answer = std::move(*solved);
    }

    FigureContext context;
    context.values = answer_values(package, key, answer);
    // This must come before find_heading, which reads the first value without checking.
    if (context.values.empty()) return list;
    // A procedure names its primary result; for a relation it is the symbol that was solved for,
    // or an empty name that matches no special value.
    if (const pack::Procedure* procedure = pack::find(package.procedures, key)) context.primary = procedure->primary;
    else context.primary = answer.solved_for.value_or("");
    context.tracked = find_tracked(context.values, context.primary);
    // The main text is the first short text whose symbol does not end in "_exact" or contain
    // "form". It stays unset if there is none, and the builders then have no text to follow.
    for (const AnswerValue& v : context.values)
        if (short_text(v.value) && !ends_with(v.symbol, "_exact") && v.symbol.find("form") == std::string::npos) {
            context.main_symbol = v.symbol;
            break;
        }
    // The heading depends on the tracked values, so those must be found first.
    context.heading = find_heading(context.values, context.primary, context.tracked);
    context.infos = find_infos(package, key);
    context.inputs = inputs;

    std::string key_text(key);
    std::replace(key_text.begin(), key_text.end(), '_', '-');
    std::string note = inputs_note(inputs);

    TargetLists lists = find_targets(inputs, context.infos);
    std::vector<SweepTarget> targets = std::move(lists.first);
    // Vector entries and numbers in texts fill the places left up to ten, but take no more than
    // eight: three direct inputs leave room for seven, and none leave room for eight.
    if (targets.size() < 10) {
        std::size_t extra = std::min<std::size_t>(10 - targets.size(), 8);
        for (std::size_t i = 0; i < lists.second.size() && i < extra; ++i)
            targets.push_back(std::move(lists.second[i]));
    }
    // The direct inputs alone can exceed ten, since they were taken over without a limit.
    if (targets.size() > 10) targets.resize(10);
    if (targets.empty())
        for (std::size_t i = 0; i < lists.third.size() && i < 10; ++i) targets.push_back(std::move(lists.third[i]));
    // For a graph, targets that may_vary rejects are removed after the limit was applied, and the
    // freed places are not filled again.
    std::vector<std::string> nodes = graph_nodes(inputs, context.infos);
    if (!nodes.empty())
        std::erase_if(targets, [&](const SweepTarget& t) { return !may_vary(nodes, context.infos, t); });

    std::vector<ScoredTarget> scored = rank_targets(budget, context, std::move(targets));

    // 1. The main sweep.
    bool main_drawn = false;
    if (!scored.empty() && !budget_spent(budget)) {
        // The best target gets up to 0.4 of the points, which leaves the rest for the figures
        // below. Whether it was drawn is remembered, so that the second sweep does not repeat it.
        auto parts = sweep(budget, context, scored.front().target, sweep_points(points_budget(budget), 0.4, 41));
        main_drawn = parts.has_value();
        svg_document(note, key_text, list, parts);
    }
    // 2. Choice bars.
    svg_document(note, key_text, list, choice_bars(budget, context));
    // 3. Truth tables, 4. genotypes.
    svg_document(note, key_text, list, truth_table(budget, context));
    for (const FigureParts& parts : genotype_bars(budget, context)) svg_document(note, key_text, list, parts);
    // 5. The special group: only the first two that apply are drawn.
    {
        // All members of the group are built before two are chosen. complex_roots is the one that
        // is given the budget, so it may spend points even when two earlier members fill the
        // places.
        std::vector<std::optional<FigureParts>> group;
        group.push_back(network(context));
        group.push_back(points_and_vectors(context));
        group.push_back(complex_roots(budget, context, scored.empty() ? nullptr : &scored.front().target));
        group.push_back(list_plot(context));
        group.push_back(matrix_cells(context));
        group.push_back(keyed_bars(context, 2));
        group.push_back(context.infos.empty() ? std::nullopt : letter_shift(context));
        std::size_t taken = 0;
        for (auto& parts : group)
            if (parts && taken < 2) {
                svg_document(note, key_text, list, parts);
                ++taken;
            }
    }
    // 6. The grid of answer categories over the two best targets.
    if (scored.size() >= 2) {
        const SweepTarget& a = scored[0].target;
        const SweepTarget& b = scored[1].target;
        // Both axes need an input that is a number in its own right, not a list entry or part of a
        // text, and the best target must have a text to colour the cells by.
        if (a.kind == SweepTarget::Kind::Whole && b.kind == SweepTarget::Kind::Whole && !a.in_text && !b.in_text &&
            a.text_output)
            svg_document(note, key_text, list, grid(budget, context, a, b));
    }
    // 7. A second sweep.
    {
        // If the main sweep was drawn, this starts with the second-best target, otherwise with the
        // best one again. At most two targets are tried, and none once three figures exist or when
        // fewer than five points can be used.
        std::size_t next = main_drawn ? 1 : 0;
        for (int attempt = 0; attempt < 2; ++attempt, ++next) {
            if (next >= scored.size() || list.size() >= 3) break;
            std::size_t n = sweep_points(points_budget(budget), 0.6, 29);
            if (n < 5) break;
            auto parts = sweep(budget, context, scored[next].target, n);
            if (parts) {
                svg_document(note, key_text, list, parts);
                break;
            }
        }
    }
    // 8. Growing prefixes of text inputs.
    if (list.size() < 2) svg_document(note, key_text, list, text_prefixes(budget, context));
    // 9. The computed values side by side, as the last fallbacks.
    if (list.size() < 2) {
        // These need no further evaluation. The calls with 1 in place of 2 are tried one after the
        // other, each while the list is still empty.
        svg_document(note, key_text, list, side_by_side(context, 2));
        if (list.empty()) svg_document(note, key_text, list, keyed_bars(context, 1));
        if (list.empty()) svg_document(note, key_text, list, side_by_side(context, 1));
    }
    return list;
}

} // namespace figures
