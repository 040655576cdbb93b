/*
 * Writes integer lists as comma-joined text and reads them back strictly; an empty list becomes
 * empty text, which splitCsv rejects.
 */
#include "rules/levelgen/Csv.h"

#include <charconv>
#include <stdexcept>

namespace levelgen {

std::string joinCsv(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<int> splitCsv(const std::string& text) {
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        // After the last comma find returns npos, which min cuts to the text's length; that marks
        // the final number and ends the loop.
        const std::size_t end = std::min(text.find(',', start), text.size());
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        const auto [stop, error] = std::from_chars(first, last, value);
        // "1,,2" fails as an empty field, "1x" because parsing stops early.
        if (first == last || error != std::errc() || stop != last) {
            throw std::invalid_argument("not a list of integers: " + text);
        }
        values.push_back(value);
        if (end == text.size()) {
            return values;
        }
        start = end + 1;
    }
}

} // namespace levelgen
