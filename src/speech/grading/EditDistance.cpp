/*
 * Computes the distance with three rolling rows, so memory grows with the length of t alone.
 */
#include "speech/grading/EditDistance.h"

#include <algorithm>
#include <numeric>
#include <vector>

int EditDistance::DamerauLevenshteinDistance(QStringView s, QStringView t) {
    std::vector<int> row(t.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    std::vector<int> above = row;
    std::vector<int> twoAbove = row;
    for (int i = 1; i <= s.size(); ++i) {
        // Moves each row back by one and leaves the oldest in row, to be overwritten.
        twoAbove.swap(above);
        above.swap(row);
        row[0] = i;
        for (int j = 1; j <= t.size(); ++j) {
            row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (s[i - 1] != t[j - 1])});
            // A swap of neighbours costs 1: "ab" to "ba" gives twoAbove[0] + 1 = 1, not 2.
            if (i > 1 && j > 1 && s[i - 1] == t[j - 2] && s[i - 2] == t[j - 1])
                row[j] = std::min(row[j], twoAbove[j - 2] + 1);
        }
    }
    return row.back();
}
