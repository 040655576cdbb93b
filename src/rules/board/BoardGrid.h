#pragma once

#include "rules/board/BoardList.h"

#include <QString>

#include <vector>

namespace board {

// What the binary and the pipes boards share: cells made fresh from a table of values
// and the list form the design modes save. NodeT is built from
// (value, row, col) and has a public `value`.
template <class NodeT> class BoardGrid {
public:
    std::vector<std::vector<NodeT>> nodes; // nodes[r][c] sits in row r, column c
    int cols = 0;
    int rows = 0;

    // Every value in row-major order, "," between them.
    QString toCsv() const {
        std::vector<std::vector<int>> values;
        for (const auto& line : nodes) {
            std::vector<int>& out = values.emplace_back();
            for (const NodeT& node : line)
                out.push_back(node.value);
        }
        return BoardList::encode(values);
    }

protected:
    // A missing value (a short table) leaves its cell at 0.
    BoardGrid(const std::vector<std::vector<int>>& values, int rowCount, int colCount)
        : cols(colCount), rows(rowCount) {
        nodes.reserve(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            std::vector<NodeT>& line = nodes.emplace_back();
            line.reserve(static_cast<size_t>(cols));
            for (int c = 0; c < cols; ++c) {
                const bool present = static_cast<size_t>(r) < values.size() &&
                                     static_cast<size_t>(c) < values[static_cast<size_t>(r)].size();
                line.emplace_back(
                    present ? values[static_cast<size_t>(r)][static_cast<size_t>(c)] : 0, r, c);
            }
        }
    }
};

} // namespace board
