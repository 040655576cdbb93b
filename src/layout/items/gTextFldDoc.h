#pragma once

#include <QString>

namespace items {

// The rule of the name field's content: it never grows past its maximum. Text that
// would overflow is cut, not refused, whichever way it came in (typed, pasted by key,
// menu or middle button, dropped): what was there stays whole and what came in keeps
// its first characters.
class gTextFldDoc {
public:
    explicit gTextFldDoc(int maximumLength) : maximum_(maximumLength) {}

    int maximumLength() const { return maximum_; }

    // `text` as an edit left it, with the cursor just after what the edit put in: the
    // characters over the maximum go from right before the cursor, which moves with them.
    void cut(QString& text, int& cursor) const;

    // Characters as the player counts them: an emoji outside the basic plane is one,
    // not two UTF-16 units.
    static int characters(const QString& text);

private:
    int maximum_;
};

} // namespace items
