/*
 * Reads the database creation script and turns its LEVELS inserts into rows that can be looked up
 * by column name. The script is loaded as one text and then walked line by line; in each insert
 * the column list and the value list are split separately and joined by position. An insert must
 * therefore stand on a single line, and one that does not fit the expected form throws instead of
 * being skipped.
 */
#include "LevelScript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace levelgen_test {

namespace {

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // The <= lets a trailing comma yield an empty last item, and an empty text yield one empty
    // item.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        std::string item = text.substr(start, end - start);
        item.erase(0, item.find_first_not_of(' '));
        items.push_back(item);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return items;
}

// Values are quoted texts (no quotes inside) or bare numbers, separated by ", ".
std::vector<std::string> splitValues(const std::string& text) {
    std::vector<std::string> values;
    std::size_t at = 0;
    while (at < text.size()) {
        // A quoted text runs to its closing quote, so commas inside it do not split: '0,-1', 8
        // gives 0,-1 and 8.
        if (text[at] == '\'') {
            const std::size_t close = text.find('\'', at + 1);
            if (close == std::string::npos) {
                throw std::runtime_error("unclosed text in " + text);
            }
            values.push_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // The last number has no comma after it; find then returns npos, which min cuts down
            // to the text's length.
            const std::size_t end = std::min(text.find(',', at), text.size());
            values.push_back(text.substr(at, end - at));
            at = end;
        }
        if (at < text.size()) {
            if (text.compare(at, 2, ", ") != 0) {
                throw std::runtime_error("values not separated by \", \" in " + text);
            }
            at += 2;
        }
    }
    return values;
}

} // namespace

std::string readScript() {
    std::ifstream in(CM_DB_SCRIPT, std::ios::binary);
    if (!in) {
        // The message is joined at compile time, so CM_DB_SCRIPT must be a string literal.
        throw std::runtime_error("cannot read " CM_DB_SCRIPT);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<ScriptRow> levelRows(const std::string& script) {
    static const std::string head = "INSERT INTO APP.LEVELS (";
    std::vector<ScriptRow> rows;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(head)) {
            continue;
        }
        const std::size_t columnsEnd = line.find(") VALUES (");
        // The script is read in binary mode, so a carriage return before the line break would stay
        // in the line and fail this check.
        if (columnsEnd == std::string::npos || !line.ends_with(");")) {
            throw std::runtime_error("malformed LEVELS insert: " + line);
        }
        const std::vector<std::string> columns =
            splitList(line.substr(head.size(), columnsEnd - head.size()));
        // 10 is the length of ") VALUES (", and the 2 taken off below is the closing ");".
        const std::size_t valuesStart = columnsEnd + 10;
        const std::vector<std::string> values =
            splitValues(line.substr(valuesStart, line.size() - 2 - valuesStart));
        // Must come before the loop, which uses one index for both lists.
        if (columns.size() != values.size()) {
            throw std::runtime_error("column and value counts differ: " + line);
        }
        ScriptRow row;
        row.line = line;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            row.values[columns[i]] = values[i];
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace levelgen_test
