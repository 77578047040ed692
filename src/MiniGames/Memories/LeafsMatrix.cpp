/*
 * Stores the grid as one flat row-by-row list of plain pointers, without owning the cards. Cells
 * start out null, and the two listing methods skip those still null.
 */
#include "MiniGames/Memories/LeafsMatrix.h"

#include <stdexcept>

namespace app {

LeafsMatrix::LeafsMatrix(int rowsCount, int columnsCount) : rows_(rowsCount), columns_(columnsCount) {
    if (rowsCount < 0 || columnsCount < 0) throw std::invalid_argument("a card grid cannot have a negative size");
    leafs_.assign(static_cast<size_t>(rowsCount) * static_cast<size_t>(columnsCount), nullptr);
}

Leaf*& LeafsMatrix::At(int row, int column) {
    // The column needs its own check, since one too large would land in the next row.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) throw std::out_of_range("card outside the grid");
    // With 4 columns, row 2 and column 1 give index 9.
    return leafs_[static_cast<size_t>(row * columns_ + column)];
}

Leaf* LeafsMatrix::At(int row, int column) const { return const_cast<LeafsMatrix*>(this)->At(row, column); }

void LeafsMatrix::ForEach(const std::function<void(Leaf&)>& action) const {
    for (Leaf* leaf : leafs_) {
        if (leaf) action(*leaf);
    }
}

std::vector<Leaf*> LeafsMatrix::GetLeafsList() const {
    std::vector<Leaf*> list;
    for (Leaf* leaf : leafs_) {
        if (leaf) list.push_back(leaf);
    }
    return list;
}

}  // namespace app
