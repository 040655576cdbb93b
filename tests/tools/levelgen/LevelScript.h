#pragma once

#include <map>
#include <string>
#include <vector>

namespace levelgen_test {

// The LEVELS inserts of a creation script, read back column by column.
struct ScriptRow {
    std::map<std::string, std::string> values; // column name -> text or number as written
    std::string line;

    const std::string& text(const std::string& column) const { return values.at(column); }
    int number(const std::string& column) const { return std::stoi(values.at(column)); }
};

std::string readScript();

// Throws std::runtime_error on a LEVELS line that is not one well-formed statement.
std::vector<ScriptRow> levelRows(const std::string& script);

} // namespace levelgen_test
