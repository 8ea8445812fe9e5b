// How well a value's surroundings name an input, and the assignment of
// values to inputs that leaves close calls open.
#include "olv/ask/ask/reader.hpp"

#include <algorithm>
#include <cmath>

namespace ask {

float match_score(std::span<const ContextWord> context, const WordSet& labels, const pack::TextMap<float>& weights) {
    if (context.empty() || labels.empty()) return 0.0f;
    WordSet counted;
    float score = 0.0f;
    for (const ContextWord& c : context) {
        if (!labels.contains(c.word) || !counted.insert(c.word).second) continue;
        float factor = 1.0f;
        if (auto it = weights.find(c.word); it != weights.end())
            factor = std::isnan(it->second) ? 0.5f : std::max(it->second, 0.5f);
        score += c.weight * factor;
    }
    return score;
}

PairAssignment assign_pairs(const std::vector<std::vector<float>>& scores, float margin) {
    const std::size_t rows = scores.size();
    const std::size_t columns = rows == 0 ? 0 : scores[0].size();
    std::vector<bool> row_closed(rows), row_blocked(rows), column_closed(columns), column_blocked(columns);
    PairAssignment result;
    // Each placing may free a value or an input blocked by a rival it took,
    // so the blocks are lifted after it and the passes begin again.
    const std::size_t passes = (rows == 0 || columns == 0) ? 0 : (rows + columns) * (std::min(rows, columns) + 1);
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool found = false;
        std::size_t best_row = 0;
        std::size_t best_column = 0;
        float best = 0.0f;
        for (std::size_t r = 0; r < rows; ++r) {
            if (row_closed[r] || row_blocked[r]) continue;
            for (std::size_t c = 0; c < columns; ++c) {
                if (column_closed[c] || column_blocked[c]) continue;
                const float s = scores[r][c];
                if (!(s > 0.0f) || (found && !(s > best))) continue;
                found = true;
                best = s;
                best_row = r;
                best_column = c;
            }
        }
        if (!found) break;
        float row_rival = 0.0f;
        // An input already filled, with its own margin, by another value is
        // no rival for this one.
        for (std::size_t c = 0; c < columns; ++c)
            if (c != best_column && !column_closed[c] && scores[best_row][c] > row_rival)
                row_rival = scores[best_row][c];
        if (row_rival * margin > best) {
            row_blocked[best_row] = true;
            continue;
        }
        float column_rival = 0.0f;
        // A value already placed, with its own margin, on another input is
        // no rival for this one.
        for (std::size_t r = 0; r < rows; ++r)
            if (r != best_row && !row_closed[r] && scores[r][best_column] > column_rival)
                column_rival = scores[r][best_column];
        if (column_rival * margin > best) {
            column_blocked[best_column] = true;
            continue;
        }
        result.pairs.emplace_back(best_row, best_column);
        row_closed[best_row] = true;
        column_closed[best_column] = true;
        std::fill(row_blocked.begin(), row_blocked.end(), false);
        std::fill(column_blocked.begin(), column_blocked.end(), false);
    }
    for (std::size_t r = 0; r < rows; ++r)
        if (!row_closed[r]) result.open_rows.push_back(r);
    for (std::size_t c = 0; c < columns; ++c)
        if (!column_closed[c]) result.open_columns.push_back(c);
    return result;
}

} // namespace ask
