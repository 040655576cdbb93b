/*
 * Keeps one program-wide table from screen names to builders.
 */
#include "layout/ScreenFactory.h"

#include "util/console/Console.h"

#include <QHash>

namespace layout {
namespace {

QHash<QString, ScreenBuilder>& builders() {
    // Built on first use, so registrations from static objects work in whatever order those are
    // initialised.
    static QHash<QString, ScreenBuilder> all;
    return all;
}

} // namespace

void ScreenFactory::add(const QString& name, ScreenBuilder builder) {
    // A second builder under the same name replaces the first.
    builders().insert(name, std::move(builder));
}

bool ScreenFactory::has(const QString& name) {
    return builders().contains(name);
}

QWidget* ScreenFactory::create(const QString& name, const ScreenArgs& args) {
    const auto it = builders().constFind(name);
    if (it == builders().constEnd())
        return nullptr;
    return (*it)(args);
}

void reportMissingLevel(const QString& screen) {
    console::err(screen + QStringLiteral(" needs a level"));
}

} // namespace layout
