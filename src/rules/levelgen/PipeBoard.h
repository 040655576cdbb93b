#pragma once

#include <string>
#include <vector>

namespace levelgen {

// A rectangular board of pipe tile codes.
class PipeBoard {
public:
    // What a board's pipes make up.
    struct Census {
        int leaks = 0;      // pipe ends that meet the edge or a neighbour without a matching end
        int components = 0; // separate networks, counting tiles joined by matching ends
        int connections = 0;
        int deadEnds = 0;
        int crosses = 0;
        int loops = 0; // independent cycles: connections - tiles + components
    };

    PipeBoard(int rows, int cols, int code = 0);
    // Throws std::invalid_argument unless the list holds rows * cols codes 0..14.
    static PipeBoard fromCsv(const std::string& text, int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int cellCount() const { return rows_ * cols_; }
    int at(int row, int col) const { return codes_[row * cols_ + col]; }
    int cell(int i) const { return codes_[i]; }
    void setCell(int i, int code) { codes_[i] = code; }

    Census census() const;
    std::string toCsv() const;
    bool operator==(const PipeBoard&) const = default;

private:
    int rows_;
    int cols_;
    std::vector<int> codes_;
};

} // namespace levelgen
