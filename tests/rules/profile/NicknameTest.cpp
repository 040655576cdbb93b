/*
 * Pins down how Nickname judges, compares and displays player names, using tables that mix
 * ordinary text with single code points. check answers with one Fault for a name, same says
 * whether two names count as one, and visible turns a stored name into something that can be
 * shown. All three are called statically, so no test depends on what another left behind. The
 * row's what text goes into SCOPED_TRACE, which is how a failure inside the loops can be traced to
 * its row.
 */
#include "rules/profile/Nickname.h"

#include <gtest/gtest.h>

using profile::Nickname;
using Fault = Nickname::Fault;

namespace {

// Takes the character as a number because many of those tested are invisible or would reorder the
// source text. fromUcs4 gets an explicit length of 1, so code 0x0000 is kept as a character
// instead of ending the string, and a code above 0xFFFF such as 0x1D49C becomes a surrogate pair
// of two QChars.
QString withCode(const QString& before, char32_t code, const QString& after = QString()) {
    return before + QString::fromUcs4(&code, 1) + after;
}

} // namespace

// The rows also fix which fault is reported. A zero-width space after "?" still gives Free and one
// beside a no-break space gives Blank, while direction marks and control characters give Hiding.
// Length counts code points, not QChars: ten emoji take twenty QChars and pass, eleven letters are
// TooLong.
TEST(Nickname, NamesThatHideOrTurnTextOrShowNothingAreRefused) {
    const struct {
        const char* what;
        QString name;
        Fault fault;
    } cases[] = {
        {"a plain name", QStringLiteral("Bob"), Fault::None},
        {"letters of other scripts", QStringLiteral("Zoë-7 Ünal"), Fault::None},
        {"a letter outside the first plane", withCode(QStringLiteral("Ann"), 0x1D49C), Fault::None},
        {"a joiner inside an emoji sequence", withCode(QStringLiteral("A👩"), 0x200D, "🔧"),
         Fault::None},
        {"ten characters", QStringLiteral("abcdefghij"), Fault::None},
        {"ten characters outside the first plane", QStringLiteral("😀🐉🔥😀🐉🔥😀🐉🔥🎲"), Fault::None},
        {"eleven characters", QStringLiteral("abcdefghijk"), Fault::TooLong},
        {"empty", QString(), Fault::Blank},
        {"blanks only", QStringLiteral("   "), Fault::Blank},
        {"a zero-width joiner alone", withCode(QString(), 0x200D), Fault::Blank},
        {"a zero-width space and a no-break space", withCode(QString(), 0x200B, "\u00A0"),
         Fault::Blank},
        {"a Hangul filler", withCode(QString(), 0x3164), Fault::Blank},
        {"the free slot's name", QStringLiteral("?"), Fault::Free},
        {"the free slot's name after a blank", QStringLiteral(" ?"), Fault::Free},
        {"the free slot's name and a zero-width space", withCode(QStringLiteral("?"), 0x200B),
         Fault::Free},
        {"a full-width question mark", withCode(QString(), 0xFF1F), Fault::Free},
        {"a quote", QStringLiteral("O'Neil"), Fault::Hiding},
        {"NUL", withCode(QStringLiteral("Bo"), 0x0000, "b"), Fault::Hiding},
        {"a line break", QStringLiteral("Bo\nb"), Fault::Hiding},
        {"DEL", withCode(QStringLiteral("Bob"), 0x7F), Fault::Hiding},
        {"a C1 control", withCode(QStringLiteral("Bob"), 0x85), Fault::Hiding},
        {"a C1 control CSI", withCode(QStringLiteral("Bob"), 0x9B), Fault::Hiding},
        {"the line separator", withCode(QStringLiteral("Bo"), 0x2028, "b"), Fault::Hiding},
        {"the paragraph separator", withCode(QStringLiteral("Bo"), 0x2029, "b"), Fault::Hiding},
        {"a left-to-right mark", withCode(QStringLiteral("Bob"), 0x200E), Fault::Hiding},
        {"a right-to-left mark", withCode(QStringLiteral("Bob"), 0x200F), Fault::Hiding},
        {"the Arabic letter mark", withCode(QStringLiteral("Bob"), 0x061C), Fault::Hiding},
        {"a left-to-right embedding", withCode(QString(), 0x202A, "Bob"), Fault::Hiding},
        {"a pop of the direction", withCode(QStringLiteral("Bob"), 0x202C), Fault::Hiding},
        {"a right-to-left override", withCode(QString(), 0x202E, "boB"), Fault::Hiding},
        {"a left-to-right isolate", withCode(QString(), 0x2066, "Bob"), Fault::Hiding},
        {"a pop of the isolate", withCode(QStringLiteral("Bob"), 0x2069), Fault::Hiding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Nickname::check(c.name), c.fault);
    }
}

// Two names that look alike are one name, so a new player cannot pass for another.
TEST(Nickname, NamesThatLookAlikeAreTheSameName) {
    // Sameness is looser than equal text but keeps case: the ligature U+FB01 followed by n matches
    // "fin", and two inner blanks match one, while Bob and bob stay two names.
    const struct {
        const char* what;
        QString a;
        QString b;
        bool same;
    } cases[] = {
        {"a zero-width space after", QStringLiteral("Bob"), withCode(QStringLiteral("Bob"), 0x200B),
         true},
        {"a zero-width non-joiner inside", QStringLiteral("Bob"),
         withCode(QStringLiteral("B"), 0x200C, "ob"), true},
        {"a word joiner", QStringLiteral("Bob"), withCode(QStringLiteral("Bo"), 0x2060, "b"), true},
        {"a byte-order mark", QStringLiteral("Bob"), withCode(QString(), 0xFEFF, "Bob"), true},
        {"a soft hyphen", QStringLiteral("Bob"), withCode(QStringLiteral("Bo"), 0xAD, "b"), true},
        {"a variation selector", QStringLiteral("Bob"), withCode(QStringLiteral("Bob"), 0xFE0F),
         true},
        {"blanks around", QStringLiteral("Bob"), QStringLiteral(" Bob "), true},
        {"two blanks inside", QStringLiteral("Bo b"), QStringLiteral("Bo  b"), true},
        {"full-width letters", QStringLiteral("Bob"), QStringLiteral("Ｂｏｂ"), true},
        {"a composed and a decomposed letter", QStringLiteral("Zoë"), QStringLiteral("Zoe\u0308"),
         true},
        {"a ligature", QStringLiteral("fin"), QStringLiteral("\uFB01n"), true},
        {"another letter", QStringLiteral("Bob"), QStringLiteral("Rob"), false},
        {"another case", QStringLiteral("Bob"), QStringLiteral("bob"), false},
        {"a blank inside", QStringLiteral("Bob"), QStringLiteral("Bo b"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked in both directions, since the answer must not depend on which of the two names
        // comes first.
        EXPECT_EQ(Nickname::same(c.a, c.b), c.same);
        EXPECT_EQ(Nickname::same(c.b, c.a), c.same);
    }
}

// A stored name that breaks the rule is shown without what hides or turns it, never as
// the free slot.
TEST(Nickname, ABrokenStoredNameShowsWhatShowsOfIt) {
    EXPECT_EQ(Nickname::visible(withCode(QString(), 0x202E, "boB")), QStringLiteral("boB"));
    // The line break and the quote are both dropped, and the letters around them close up.
    EXPECT_EQ(Nickname::visible(QStringLiteral("Bo\nb'")), QStringLiteral("Bob"));
    // Fourteen letters are cut to ten, the longest name that check accepts.
    EXPECT_EQ(Nickname::visible(QStringLiteral("abcdefghijklmn")), QStringLiteral("abcdefghij"));
    // Without the separator only the free slot's name would be left, so a dash takes its place.
    EXPECT_EQ(Nickname::visible(withCode(QStringLiteral("?"), 0x2028)), QStringLiteral("-"));
    // Nothing visible remains here, and the same dash keeps the name from showing as empty.
    EXPECT_EQ(Nickname::visible(QStringLiteral("\x01\x02")), QStringLiteral("-"));
}
