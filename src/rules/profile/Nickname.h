#pragma once

#include <QString>

namespace profile {

// What a nickname may be: the same rule for the name typed in the editor, the one a
// player file brings and the one read back from the store. At most ten characters, of
// which at least one shows; none that hides text or turns its direction (controls,
// line and paragraph separators, direction marks, embeddings, overrides, isolates);
// no quote, which the store takes out; and not the free slot's "?".
//
// Two names are the same name when they look the same: both are compared in NFKC (so
// a full-width "Ｂｏｂ" is "Bob"), with every invisible character (zero-width spaces
// and joiners, word joiners, byte-order marks, variation selectors, fillers) taken
// out and blanks at either end dropped, runs of blanks inside made one.
class Nickname {
public:
    static constexpr int kLongest = 10;

    enum class Fault {
        None,
        Blank,   // nothing that shows
        Free,    // looks like the free slot's "?"
        TooLong, // more than kLongest characters (code points, as the field counts)
        Hiding,  // a character that hides text or turns its direction, or a quote
    };

    static Fault check(const QString& name);
    static bool valid(const QString& name) { return check(name) == Fault::None; }
    // What a name read back from the store must be for it to be shown: nothing that
    // hides or turns text, and something that shows and is not the free slot's "?".
    // (Its length and quotes are the writers' to keep.)
    static bool showable(const QString& name);
    // A stored name that is not showable, as it can be shown: without the characters
    // that hide or turn text, cut to kLongest; "-" when nothing of it would show.
    static QString visible(const QString& name);
    // The form two names are compared in.
    static QString comparable(const QString& name);
    static bool same(const QString& a, const QString& b) { return comparable(a) == comparable(b); }
};

} // namespace profile
