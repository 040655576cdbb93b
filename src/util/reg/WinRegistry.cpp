/*
 * Answers a lookup of one text value by root, key path and name. On Windows lookUp() asks the
 * registry; elsewhere it knows a single key and value and works out a data folder from the
 * environment, then from the user's home. The public method checks the root first and trims what
 * comes back, so both builds refuse the same roots and return text in the same form.
 */
#include "util/reg/WinRegistry.h"

#include "util/console/Console.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>
#endif

namespace reg {

namespace {

#ifdef _WIN32

std::optional<QString> lookUp(std::int32_t root, const QString& keyPath, const QString& valueName) {
    HKEY hive = root == WinRegistry::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    HKEY key = nullptr;
    const std::wstring path = keyPath.toStdWString();
    if (RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    const std::wstring name = valueName.toStdWString();
    DWORD type = 0;
    DWORD bytes = 0;
    std::optional<QString> result;
    // The first query, without a buffer, gives only type and size; values that are not text count
    // as missing.
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // Registry text may be stored without its closing zero. The extra zeroed element supplies
        // one: 10 bytes make 10 / 2 + 1 = 6 elements.
        std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type,
                             reinterpret_cast<LPBYTE>(buffer.data()), &size) == ERROR_SUCCESS)
            result = QString::fromWCharArray(buffer.data());
    }
    // Reached whether or not the value was read, so the opened key is closed on each path.
    RegCloseKey(key);
    return result;
}

#else

// HOME when it names a folder from the root; else the home the password database gives
// the user; else none (the game then keeps nothing rather than write at the root).
QString homeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const struct passwd* entry = ::getpwuid(::getuid());
    // The user may have no entry or no home folder in it, so both pointers are checked before the
    // first character.
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QFile::decodeName(entry->pw_dir);
    return QString();
}

std::optional<QString> lookUp(std::int32_t root, const QString& keyPath, const QString& valueName) {
    static const QString shellFolders =
        QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    // Upper and lower case are taken as equal, as the Windows registry does for key and value
    // names.
    if (root != WinRegistry::CurrentUser ||
        keyPath.compare(shellFolders, Qt::CaseInsensitive) != 0 ||
        valueName.compare(QLatin1String("AppData"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // A relative data home is invalid: taken as it stands, the data would move with
    // the folder the game is started from.
    const QString dataHome = WinRegistry::trimBlanks(qEnvironmentVariable("XDG_DATA_HOME"));
    if (QDir::isAbsolutePath(dataHome))
        return dataHome;
    // An unset or blank variable is ordinary and passes silently; only a relative path is worth a
    // message.
    if (!dataHome.isEmpty())
        console::err(QStringLiteral("XDG_DATA_HOME is not an absolute path and is ignored: ") +
                     dataHome);
    const QString home = homeFolder();
    if (home.isEmpty())
        return std::nullopt;
    return home + QStringLiteral("/.local/share");
}

#endif

} // namespace

std::optional<QString> WinRegistry::readRegistryValue(std::int32_t root, const QString& keyPath,
                                                      const QString& valueName) {
    if (root != CurrentUser && root != LocalMachine)
        throw std::invalid_argument("hkey=" + std::to_string(root));
    const std::optional<QString> value = lookUp(root, keyPath, valueName);
    // Missing stays apart from blank: a value of blanks alone comes back as empty text, not as
    // none.
    if (!value)
        return std::nullopt;
    return trimBlanks(*value);
}

QString WinRegistry::trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Cuts everything up to U+0020, tabs and line ends included. For " ab\n" begin stops at 1 and
    // end at 3, leaving "ab"; in text of blanks alone begin meets end and the result is empty.
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace reg
