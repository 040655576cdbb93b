/*
 * Looks widgets up by object name and saves screenshots when an environment variable names a
 * folder.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QtGlobal>

namespace testing_support {

QWidget* findByAction(QWidget* root, const QString& action) {
    if (!root)
        return nullptr;
    // Searches the whole subtree but not root itself; when several widgets share the name, the
    // first in the list wins.
    const auto all = root->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->objectName() == action)
            return w;
    return nullptr;
}

void keepShot(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("CM_GAME_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace testing_support
