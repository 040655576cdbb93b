#include "support/TestSupport.h"

#include <QtGlobal>

namespace testing_support {

ScopedDataHome::ScopedDataHome() {
    hadPrevious_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    previous_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
}

ScopedDataHome::~ScopedDataHome() {
    if (hadPrevious_)
        qputenv("XDG_DATA_HOME", previous_);
    else
        qunsetenv("XDG_DATA_HOME");
}

QWidget* findByAction(QWidget* root, const QString& action) {
    if (!root)
        return nullptr;
    const auto all = root->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->objectName() == action)
            return w;
    return nullptr;
}

} // namespace testing_support
