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

private:
    int maximum_;
};

} // namespace items
