#pragma once

#include "LevelContent.h"

#include <string>
#include <vector>

namespace levelgen {

// The creation script is shared: the LEVELS inserts are ours, everything else belongs
// to the rest of the script and is kept byte for byte.
class ScriptUpdate {
public:
    static constexpr const char* levelsPrefix = "INSERT INTO APP.LEVELS";
    static constexpr const char* profilesPrefix = "INSERT INTO APP.PROFILES";

    // Drops every line that begins with the LEVELS insert and writes the rows, one
    // statement a line, right before the first line that begins with the PROFILES
    // insert. Throws std::runtime_error when there is no such line.
    static std::string apply(const std::string& script, const std::vector<LevelRow>& rows);
};

} // namespace levelgen
