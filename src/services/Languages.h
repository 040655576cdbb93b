#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace services {

// A language the game can be played in: its code in the text files and its name as
// its own speakers write it.
struct Language {
    QString code;
    QString ownName;
};

// Every language the game knows, in the order the title screen offers them. A language
// whose texts are not in the dictionary is not offered.
const QList<Language>& allLanguages();

// The language code of a locale name: "fr_FR.UTF-8" and "fr" give "FR"; "C" and
// "POSIX" give nothing.
QString languageCode(const QString& locale);

// The codes the desktop asks for, most wanted first: the LANGUAGE list, then the locale
// of messages (LC_ALL, else LC_MESSAGES, else LANG). Under the "C" locale LANGUAGE is
// not looked at, as gettext does.
QStringList desktopLanguages(const std::function<QString(const char*)>& environment);

// The first wanted code the texts have, else English.
QString pickLanguage(const QStringList& wanted, const std::function<bool(const QString&)>& has);

} // namespace services
