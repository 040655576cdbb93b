#pragma once

#include "util/db/Row.h"

#include <vector>

namespace db {

// The rows of one result, in the order the engine returned them.
class RowSet {
public:
    void add(Row row) { rows_.push_back(std::move(row)); }
    // Throws std::out_of_range past the end.
    const Row& get(int index) const { return rows_.at(static_cast<size_t>(index)); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
};

} // namespace db
