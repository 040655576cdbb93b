/*
 * Turns the desktop's locale settings into two-letter codes and picks the first one that has
 * texts. desktopLanguages reads variables through the function it is given and sends each locale
 * name through languageCode; pickLanguage walks such a list in order and falls back to EN.
 */
#include "services/Languages.h"

#include <QRegularExpression>

namespace services {

const QList<Language>& allLanguages() {
    static const QList<Language> languages{
        {QStringLiteral("EN"), QStringLiteral("English")},
        {QStringLiteral("FR"), QStringLiteral("Français")},
        {QStringLiteral("NL"), QStringLiteral("Nederlands")},
        {QStringLiteral("DE"), QStringLiteral("Deutsch")},
        {QStringLiteral("ES"), QStringLiteral("Español")},
    };
    return languages;
}

QString languageCode(const QString& locale) {
    QString code = locale.trimmed();
    // The cut is at the first separator, so "de@euro" becomes "de".
    const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        code.truncate(end);
    // A three-letter code such as "ast" gives nothing, like "C".
    if (code.size() != 2 || !code.at(0).isLetter() || !code.at(1).isLetter())
        return QString();
    return code.toUpper();
}

QStringList desktopLanguages(const std::function<QString(const char*)>& environment) {
    QString messages;
    // An empty or blank variable counts as unset, and the next one is asked.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name).trimmed();
        if (!messages.isEmpty())
            break;
    }
    QStringList codes;
    const auto addCode = [&codes](const QString& locale) {
        const QString code = languageCode(locale);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    };
    const bool plain = messages == QLatin1String("C") || messages.startsWith(QLatin1String("C.")) ||
                       messages == QLatin1String("POSIX");
    if (!plain) {
        for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':')))
            addCode(entry);
    }
    // Added last: LANGUAGE "fr:de" with LANG "de_DE" gives FR, DE, the second DE being dropped by
    // addCode.
    addCode(messages);
    return codes;
}

QString pickLanguage(const QStringList& wanted, const std::function<bool(const QString&)>& has) {
    for (const QString& code : wanted) {
        if (!code.isEmpty() && has(code))
            return code;
    }
    return QStringLiteral("EN");
}

} // namespace services
