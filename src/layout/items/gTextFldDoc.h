#pragma once

#include <QString>

namespace items {

// The rule of the name field's content: it never grows past its maximum; text that
// would overflow is cut, not refused.
class gTextFldDoc {
public:
    explicit gTextFldDoc(int maximumLength) : maximum_(maximumLength) {}

    int maximumLength() const { return maximum_; }

    // What of `inserted` fits into a text of currentLength characters.
    QString fitting(int currentLength, const QString& inserted) const;

    // Characters as the player counts them: an emoji outside the basic plane is one,
    // not two UTF-16 units.
    static int characters(const QString& text);

private:
    int maximum_;
};

} // namespace items
