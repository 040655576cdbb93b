/*
 * Copies the script in a single pass, leaving out the old LEVELS inserts and putting the new ones
 * in front of the first PROFILES insert.
 */
#include "ScriptUpdate.h"

#include <stdexcept>

namespace levelgen {

std::string ScriptUpdate::apply(const std::string& script, const std::vector<LevelRow>& rows) {
    std::string updated;
    bool placed = false;
    std::size_t start = 0;
    while (start < script.size()) {
        const std::size_t lineEnd = script.find('\n', start);
        // The slice keeps its line break, and a last line without one runs to the end of the
        // script.
        const std::size_t next = lineEnd == std::string::npos ? script.size() : lineEnd + 1;
        const std::string_view line(script.data() + start, next - start);
        start = next;
        if (line.starts_with(levelsPrefix)) {
            continue;
        }
        if (!placed && line.starts_with(profilesPrefix)) {
            for (const LevelRow& row : rows) {
                updated += row.insertStatement();
                updated += '\n';
            }
            // Later PROFILES lines are then copied without writing the rows again.
            placed = true;
        }
        updated += line;
    }
    if (!placed) {
        throw std::runtime_error(std::string("the script has no line beginning with ") +
                                 profilesPrefix);
    }
    return updated;
}

} // namespace levelgen
