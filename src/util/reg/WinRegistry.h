#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace reg {

// Reads one string value from the registry. Off Windows there is no registry: a small
// stand-in answers the one value the game asks for, the user's "AppData" folder, with
// the XDG data home.
class WinRegistry {
public:
    static constexpr std::int32_t CurrentUser = static_cast<std::int32_t>(0x80000001u);
    static constexpr std::int32_t LocalMachine = static_cast<std::int32_t>(0x80000002u);

    // None when the key or the value is missing. A root other than the two above is
    // refused with std::invalid_argument("hkey=" + the root in decimal).
    static std::optional<QString> readRegistryValue(std::int32_t root, const QString& keyPath,
                                                    const QString& valueName);

    // Blanks and control characters cut from both ends.
    static QString trimBlanks(const QString& text);
};

} // namespace reg
