/*
 * Decides which nicknames pass, how a bad stored one is shown and when two names look alike. The
 * work is done on code points, not UTF-16 units, so an emoji made of a surrogate pair counts once.
 * check() and showable() test comparable()'s form for blankness and for the free slot's "?", and
 * visible() puts its own result through check().
 */
#include "rules/profile/Nickname.h"

#include <QChar>
#include <QList>

namespace profile {
namespace {

bool turnsDirection(char32_t u) {
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

bool hidesText(char32_t u) {
    const QChar::Category kind = QChar::category(u);
    return turnsDirection(u) || kind == QChar::Other_Control || kind == QChar::Separator_Line ||
           kind == QChar::Separator_Paragraph;
}

// The quote too: the store takes it out of a name.
bool hides(char32_t u) {
    return hidesText(u) || u == U'\'';
}

// Takes no room and draws nothing: format characters, variation selectors, the
// combining grapheme joiner and the letters that are blank fillers.
bool invisible(char32_t u) {
    return QChar::category(u) == QChar::Other_Format || (u >= 0xFE00 && u <= 0xFE0F) ||
           (u >= 0xE0100 && u <= 0xE01EF) || u == 0x034F || u == 0x115F || u == 0x1160 ||
           u == 0x3164 || u == 0xFFA0 || u == 0x2800;
}

} // namespace

QString Nickname::comparable(const QString& name) {
    // Invisible characters go before simplified() runs, so the blanks around one still merge: "a",
    // blank, zero-width space, blank, "b" ends as "a b".
    const QList<uint> characters = name.normalized(QString::NormalizationForm_KC).toUcs4();
    QString kept;
    for (const uint c : characters)
        if (!invisible(char32_t(c)))
            kept.append(QChar::fromUcs4(char32_t(c)));
    return kept.simplified();
}

bool Nickname::showable(const QString& name) {
    for (const uint c : name.toUcs4())
        if (hidesText(char32_t(c)))
            return false;
    const QString seen = comparable(name);
    return !seen.isEmpty() && seen != QLatin1String("?");
}

QString Nickname::visible(const QString& name) {
    QString shown;
    int kept = 0;
    // kept counts just the characters that pass hides(), so a hidden one does not use up a place.
    for (const uint c : name.toUcs4())
        if (!hides(char32_t(c)) && kept++ < kLongest)
            shown.append(QChar::fromUcs4(char32_t(c)));
    // What is left may be blank or a lone "?", hence the second check.
    return valid(shown) ? shown : QStringLiteral("-");
}

Nickname::Fault Nickname::check(const QString& name) {
    // Invisible characters count towards the length, since nothing has been taken out yet.
    if (name.toUcs4().size() > kLongest)
        return Fault::TooLong;
    for (const uint c : name.toUcs4())
        if (hides(char32_t(c)))
            return Fault::Hiding;
    const QString seen = comparable(name);
    if (seen.isEmpty())
        return Fault::Blank;
    if (seen == QLatin1String("?"))
        return Fault::Free;
    return Fault::None;
}

} // namespace profile
