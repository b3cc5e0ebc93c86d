#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// Takes the cells from `first` up to `end` out of a list's cells without deleting them. Each was made a child of the
/// list, which deletes it with itself: a row that a view still shows keeps its cell until the view lets it go.
template <class Cell>
void retireCells(std::vector<std::unique_ptr<Cell>>& cells, size_t first, size_t end) {
    for (size_t row = first; row < end; ++row) [[maybe_unused]]
        Cell* kept = cells[row].release();
    cells.erase(cells.begin() + std::ptrdiff_t(first), cells.begin() + std::ptrdiff_t(end));
}
