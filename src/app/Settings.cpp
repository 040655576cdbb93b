/*
 * Keeps display and language choices through the dao, and puts a new language to use at once.
 */
#include "app/Settings.h"

#include "services/AppService.h"

#include <algorithm>

namespace app {

void Settings::keepDisplay(services::AppService& s) {
    s.dao->saveSettings(s.fullScreen, s.customMouse);
}

bool Settings::chooseLanguage(services::AppService& s, const QString& code) {
    const QList<services::Language> offered = s.offeredLanguages();
    const bool known = std::any_of(offered.begin(), offered.end(),
                                   [&code](const services::Language& l) { return l.code == code; });
    if (!known)
        return false;
    // Saved before it is used: if the save throws, the language in use stays.
    s.dao->saveLanguage(code);
    s.useLanguage(code);
    return true;
}

} // namespace app
