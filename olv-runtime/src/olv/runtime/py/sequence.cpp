/*
 * Implements subscripts, slices, loop iteration, calls of function values and the sequence
 * builtins on top of iter_values, which turns an iterable into a vector of its elements. Most
 * builtins take that vector first, work on it and wrap the result in a new List, Tuple, Set or
 * Dict, so the source keeps its order. Only a for loop over a List reads the container live.
 * Slices go through two helpers: forward_bounds for positive steps and slice_positions for the
 * full list of positions. Failures travel back as error values through TRY, so a step that fails
 * ends the whole operation.
 */
#include "olv/runtime/py/sequence.hpp"

#include "olv/runtime/py/compare.hpp"
#include "olv/runtime/py/text.hpp"
#include "olv/runtime/py/unicode.hpp"
#include "olv/runtime/pyre/pyre.hpp"

#include <algorithm>

namespace py {

namespace {

// A position of a sequence of n elements: negative counts from the end once;
// still negative or not below n is out of range.
Expected<std::size_t> element_index(const Value& key, std::size_t n) {
    // A key that to_i64 refuses ends here with that error. With n = 3, key -1 becomes 2, while -4
    // becomes -1 and is an index error, as is 3.
    std::int64_t i = TRY(to_i64(key));
    if (i < 0) i += static_cast<std::int64_t>(n);
    if (i < 0 || static_cast<std::uint64_t>(i) >= n) return std::unexpected(index_error());
    return static_cast<std::size_t>(i);
}

// The one-character Str at character position i of a Str.
Value char_at(const Value& s, std::size_t i) {
    // The caller must pass i below the character count, which element_index guarantees. In an
    // ASCII text the byte index equals the character index; otherwise the byte offset is looked up
    // and the lead byte tells how many bytes to copy.
    const std::string& text = s.as_str();
    if (s.str_is_ascii()) return new_str(std::string(1, text[i]));
    std::size_t at = unicode::byte_offset(text, i);
    return new_str(text.substr(at, unicode::sequence_length(static_cast<unsigned char>(text[at]))));
}

// The first position and the bound x[start:stop:step] runs between over n
// elements for a positive step.
std::pair<std::int64_t, std::int64_t> forward_bounds(std::int64_t n, std::optional<std::int64_t> start,
                                                     std::optional<std::int64_t> stop) {
    // Slice bounds are clamped where element_index would fail. With n = 5, start -2 becomes 3,
    // start -9 becomes -4 and then 0, and stop 9 becomes 5. The start may still end up at or past
    // the stop, which callers must treat as an empty slice.
    if (start && *start < 0) *start += n;
    if (stop && *stop < 0) *stop += n;
    return {start ? std::clamp<std::int64_t>(*start, 0, n) : 0, stop ? std::clamp<std::int64_t>(*stop, 0, n) : n};
}

// The positions x[start:stop:step] takes from n elements, in order.
std::vector<std::size_t> slice_positions(std::size_t count, std::optional<std::int64_t> start,
                                         std::optional<std::int64_t> stop, std::int64_t step) {
    // The step must not be zero: the loop for negative steps would then never advance. get_slice
    // refuses zero before it calls this.
    const std::int64_t n = static_cast<std::int64_t>(count);
    std::vector<std::size_t> out;
    if (step > 0) {
        // With n = 10, [1:8:3] runs from 1 to the bound 8 and takes 1, 4 and 7.
        auto [i, limit] = forward_bounds(n, start, stop);
        while (i < limit) {
            out.push_back(static_cast<std::size_t>(i));
            if (step >= limit - i) break; // the next position is past the end; no overflow
            i += step;
        }
    } else {
        // Going backwards, the bounds are clamped to -1 through n - 1, because the walk must be
        // able to stop before element 0. An omitted stop is therefore -1 itself, while a given
        // stop of -1 has n added and means the last element. With n = 0 both ends are -1 and
        // nothing is taken.
        if (start && *start < 0) *start += n;
        if (stop && *stop < 0) *stop += n;
        std::int64_t i = start ? std::min<std::int64_t>(std::max<std::int64_t>(*start, -1), n - 1) : n - 1;
        std::int64_t limit = stop ? std::min<std::int64_t>(std::max<std::int64_t>(*stop, -1), n - 1) : -1;
        while (i > limit) {
            out.push_back(static_cast<std::size_t>(i));
            // Both sides are negative here, so this stops when the next position would reach or
            // pass the limit, without computing it. With n = 5 and step -2 the walk takes 4, 2 and
            // 0; at 0 the distance is -1 and the loop ends.
            if (step <= limit - i) break;
            i += step;
        }
    }
    return out;
}

// Builds the text from character positions, each of which must be below the character count of s.
Value slice_str(const Value& s, const std::vector<std::size_t>& positions) {
    const std::string& text = s.as_str();
    std::string out;
    if (s.str_is_ascii()) {
        out.reserve(positions.size());
        for (std::size_t i : positions) out.push_back(text[i]);
        return new_str(std::move(out));
    }
    // One pass records where each character begins, so picking a position needs no new scan from
    // the start of the text.
    std::vector<std::size_t> starts; // byte offset of each character
    starts.reserve(s.str_length() + 1);
    for (std::size_t at = 0; at < text.size(); at += unicode::sequence_length(static_cast<unsigned char>(text[at])))
        starts.push_back(at);
    // The extra entry at the end gives the last character an end as well. For a one-byte character
    // followed by a two-byte one the table is 0, 1, 3, and character 1 spans 3 - 1 = 2 bytes.
    starts.push_back(text.size());
    for (std::size_t i : positions) out.append(text, starts[i], starts[i + 1] - starts[i]);
    return new_str(std::move(out));
}

PyError empty_min_max() { return value_error("min() arg is an empty sequence"); }

// Whether candidate x replaces the best so far; equal candidates keep the
// first, and a NaN never replaces anything.
Expected<bool> replaces(const Value& x, const Value& best, bool is_max) {
    // Both directions use a strict less-than with the operands swapped, which is what keeps the
    // first of equal candidates. For max over 3, 5, 5 the second 5 is not greater than the first,
    // so position 1 stays the best.
    return is_max ? op_lt(best, x) : op_lt(x, best);
}

} // namespace

// The size of a live List is read again on every call. If two elements have been visited and the
// body cuts the list to one, index 2 is not below 1 and the loop ends. Owned elements are moved
// out, so an iterator can be run through only once.
std::optional<Value> ValueIter::next() {
    if (is_live_) {
        const auto& items = list_.items();
        if (index_ >= items.size()) return std::nullopt;
        return items[index_++];
    }
    if (index_ >= owned_.size()) return std::nullopt;
    return std::move(owned_[index_++]);
}

// Only a List is followed live. Any other value is turned into elements once, here, so a value
// that cannot be iterated fails before the loop body runs.
Expected<ValueIter> iter_begin(const Value& v) {
    if (v.is(Kind::List)) return ValueIter::live(v);
    return ValueIter::owned(TRY(iter_values(v)));
}

// The argument is passed as a view of one element, so arg must stay alive until the call returns.
PyResult call1(const Value& f, const Value& arg) {
    if (!f.is(Kind::Function)) return std::unexpected(type_error("object is not callable"));
    // Hold the function while it runs, whatever its body does to the
    // caller's references.
    Value held = f;
    return held.function()(Args(&arg, 1));
}

// The inline get_item already answers a List or Tuple at an Int within its length. What arrives
// here is a negative or out-of-range index, another kind of key, or another container.
PyResult get_item_other(const Value& container, const Value& key) {
    switch (container.kind()) {
    case Kind::Str: return char_at(container, TRY(element_index(key, container.str_length())));
    case Kind::List:
    case Kind::Tuple: {
        const auto& items = container.items();
        return items[TRY(element_index(key, items.size()))];
    }
    case Kind::Dict: {
        // dict_find gives a negative position for an absent key, so it must be tested before the
        // cast to an unsigned index.
        std::ptrdiff_t at = dict_find(container, key);
        if (at < 0) return std::unexpected(key_error(repr_text(key)));
        return container.entries()[static_cast<std::size_t>(at)].second;
    }
    case Kind::Match: return pyre::group_value(container.payload<pyre::PyMatch>(), key);
    default: return std::unexpected(type_error("object is not subscriptable"));
    }
}

Status set_item(const Value& container, const Value& key, Value value) {
    switch (container.kind()) {
    case Kind::List: {
        auto& items = container.items();
        // The index is checked before anything is written, so a bad key leaves the List as it was.
        // Assignment never makes the List longer: an index equal to its size is an error.
        std::size_t at = TRY(element_index(key, items.size()));
        // The old element is released only after the new one is in place.
        Value old = std::exchange(items[at], std::move(value));
        return {};
    }
    case Kind::Dict: dict_set(container, key, std::move(value)); return {};
    default: return std::unexpected(type_error("object does not support item assignment"));
    }
}

PyResult get_slice(const Value& v, std::optional<std::int64_t> start, std::optional<std::int64_t> stop,
                   std::optional<std::int64_t> step) {
    // An omitted step means 1. An explicit 0 stays 0 and is refused below.
    std::int64_t by = step.value_or(1);
    if (v.is(Kind::Str)) {
        if (by == 0) return std::unexpected(value_error("slice step cannot be zero"));
        return slice_str(v, slice_positions(v.str_length(), start, stop, by));
    }
    if ((v.is(Kind::List) || v.is(Kind::Tuple)) && by == 1) {
        // A run of a List or Tuple, the common slice, is copied in one step:
        // the positions slice_positions gives for step 1 are [from, to).
        const std::vector<Value>& items = v.items();
        // For 5 elements, x[1:-1] gives from = 1 and to = 4 and copies three elements. x[3:1]
        // gives from = 3 and to = 1, and the test below keeps that reversed range away from
        // assign.
        const auto [from, to] = forward_bounds(static_cast<std::int64_t>(items.size()), start, stop);
        std::vector<Value> taken;
        if (from < to) taken.assign(items.begin() + from, items.begin() + to);
        if (v.is(Kind::Tuple)) return new_tuple(std::move(taken));
        return new_list(std::move(taken));
    }
    // Steps other than 1 and the remaining kinds come here. The elements are taken before the step
    // is checked, so a value that cannot be iterated reports that error even when the step is
    // zero.
    auto elements = TRY(iter_values(v));
    if (by == 0) return std::unexpected(value_error("slice step cannot be zero"));
    std::vector<Value> taken;
    for (std::size_t i : slice_positions(elements.size(), start, stop, by)) taken.push_back(elements[i]);
    if (v.is(Kind::Tuple)) return new_tuple(std::move(taken));
    return new_list(std::move(taken));
}

PyResult builtin_len(const Value& v) {
    std::size_t n;
    // Each case that breaks sets n, and the default returns, so n is never read unset. A Str
    // counts characters, not bytes.
    switch (v.kind()) {
    case Kind::Str: n = v.str_length(); break;
    case Kind::List:
    case Kind::Tuple: n = v.items().size(); break;
    case Kind::Dict: n = v.entries().size(); break;
    case Kind::Set: n = v.members().size(); break;
    default: return std::unexpected(type_error("object has no len()"));
    }
    return Value::integer(static_cast<std::int64_t>(n));
}

PyResult builtin_sorted(const Value& iterable, bool reverse) {
    // The sort works on a local vector, so the iterable keeps its order, and a failed comparison
    // returns the error with no partial result.
    auto elements = TRY(iter_values(iterable));
    TRY(stable_sort(elements));
    // Reversed as a whole, so equal elements come out in reverse input order.
    if (reverse) std::reverse(elements.begin(), elements.end());
    return new_list(std::move(elements));
}

PyResult builtin_reversed(const Value& iterable) {
    auto elements = TRY(iter_values(iterable));
    std::reverse(elements.begin(), elements.end());
    return new_list(std::move(elements));
}

PyResult builtin_zip(Args iterables) {
    std::vector<std::vector<Value>> views;
    views.reserve(iterables.size());
    std::size_t n = 0;
    for (const Value& v : iterables) {
        views.push_back(TRY(iter_values(v)));
        // The first iterable sets the length and later ones can only lower it; lengths 3 and 2
        // give two rows. Taking the minimum from the start would leave n at 0. With no iterables
        // the result is an empty List.
        n = views.size() == 1 ? views.back().size() : std::min(n, views.back().size());
    }
    std::vector<Value> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<Value> row;
        row.reserve(views.size());
        for (const auto& view : views) row.push_back(view[i]);
        out.push_back(new_tuple(std::move(row)));
    }
    return new_list(std::move(out));
}

PyResult builtin_enumerate(const Value& iterable) {
    // The elements belong to this local vector, so they can be moved into the pairs without
    // touching the source.
    auto elements = TRY(iter_values(iterable));
    std::vector<Value> out;
    out.reserve(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        out.push_back(new_tuple({Value::integer(static_cast<std::int64_t>(i)), std::move(elements[i])}));
    return new_list(std::move(out));
}

PyResult builtin_set(const Value& iterable) {
    auto elements = TRY(iter_values(iterable));
    std::vector<Value> kept;
    for (Value& x : elements) {
        // Each element is compared with those already kept, so the first of equal values stays and
        // the order of first appearance is preserved. The cost grows with the square of the number
        // of distinct values: four of them take up to 0 + 1 + 2 + 3 = 6 comparisons.
        bool seen = std::any_of(kept.begin(), kept.end(), [&](const Value& k) { return op_eq(k, x); });
        if (!seen) kept.push_back(std::move(x));
    }
    return new_set(std::move(kept));
}

PyResult builtin_dict(const std::optional<Value>& source, std::span<const std::pair<Value, Value>> keywords) {
    Value out = new_dict({});
    if (source) {
        if (source->is(Kind::Dict)) {
            // A copy of the entries, in case a key comparison ever reaches
            // back into the source.
            auto entries = source->entries();
            for (auto& [key, value] : entries) dict_set(out, std::move(key), std::move(value));
        } else {
            for (const Value& element : TRY(iter_values(*source))) {
                // Each element of a source that is not a Dict must itself yield exactly a key and
                // a value. An error partway returns no dict at all, since out is still local.
                auto pair = TRY(iter_values(element));
                if (pair.size() != 2)
                    return std::unexpected(value_error("dictionary update sequence element has the wrong length"));
                dict_set(out, std::move(pair[0]), std::move(pair[1]));
            }
        }
    }
    for (const auto& [key, value] : keywords) dict_set(out, key, value);
    return out;
}

PyResult builtin_min_max(Args args, bool is_max) {
    // Declared outside the branch because candidates only refers to these elements and is read
    // until the end of the function.
    std::vector<Value> view;
    Args candidates = args;
    if (args.size() == 1) {
        view = TRY(iter_values(args[0]));
        candidates = view;
    }
    if (candidates.empty()) return std::unexpected(empty_min_max());
    std::size_t best = 0;
    // The first candidate starts as the best, so the scan begins at 1 and a single candidate is
    // returned without a comparison. A failed comparison ends the scan with its error.
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (TRY(replaces(candidates[i], candidates[best], is_max))) best = i;
    return candidates[best];
}

PyResult builtin_min_max_key(const Value& iterable, const Value& key, bool is_max) {
    auto candidates = TRY(iter_values(iterable));
    // Emptiness is checked before the key, so an empty iterable reports that error even when the
    // key is not callable.
    if (candidates.empty()) return std::unexpected(empty_min_max());
    if (!key.is(Kind::Function)) return std::unexpected(type_error("object is not callable"));
    std::size_t best = 0;
    // The key of the best candidate is kept beside its position, so the key function runs once per
    // candidate, in order. The keys are compared, but the candidate itself is returned.
    Value best_key = TRY(call1(key, candidates[0]));
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        Value k = TRY(call1(key, candidates[i]));
        if (TRY(replaces(k, best_key, is_max))) {
            best = i;
            best_key = std::move(k);
        }
    }
    return candidates[best];
}

} // namespace py
