#pragma once

#include "support/ServiceSupport.h"

#include <QString>
#include <QWidget>

// What tests of widgets and screens share, besides what the services' tests do.
namespace testing_support {

// The descendant of root whose objectName (the action name) is `action`, or null.
QWidget* findByAction(QWidget* root, const QString& action);

// Keeps a picture of the widget for review as <name>.png in the folder that
// CM_GAME_SHOTS names; without it nothing is written, so a test run never leaves files
// beside the program.
void keepShot(QWidget* widget, const QString& name);

} // namespace testing_support
