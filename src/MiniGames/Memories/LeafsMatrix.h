#pragma once
#include <functional>
#include <vector>

namespace app {

class Leaf;

// The cards of one stage's grid, rows by columns; row 0 is the lowest row. Visits go row by row from row 0,
// each row from column 0.
class LeafsMatrix {
public:
    LeafsMatrix(int rowsCount, int columnsCount);

    int RowsCount() const { return rows_; }
    int ColumnsCount() const { return columns_; }
    Leaf*& At(int row, int column);
    Leaf* At(int row, int column) const;

    void ForEach(const std::function<void(Leaf&)>& action) const;
    std::vector<Leaf*> GetLeafsList() const;

private:
    int rows_;
    int columns_;
    std::vector<Leaf*> leafs_;
};

}  // namespace app
