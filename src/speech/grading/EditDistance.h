#pragma once

#include <QStringView>

namespace EditDistance {

/// The fewest insertions, deletions, substitutions and swaps of neighbours, with no stretch edited twice.
int DamerauLevenshteinDistance(QStringView s, QStringView t);

} // namespace EditDistance
