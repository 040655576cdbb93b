#pragma once

// A real service on a fresh database with one logged-in player, shared by the tests of
// the map, the level screen and the level end.

#include "layout/items/gLabel.h"
#include "services/AppService.h"
#include "support/TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace flow_testing {

// Stands in for the navigation: remembers the actions it was asked to perform.
struct RecordingNavigation : gui::MouseListener {
    void released(const gui::MouseEvent& e) override {
        performed << (e.source ? e.source->objectName() : QString());
    }
    QStringList performed;
};

class FlowFixture : public ::testing::Test {
protected:
    static constexpr int slot = 1;

    void SetUp() override {
        home = std::make_unique<testing_support::ScopedDataHome>();
        app = std::make_unique<services::AppService>(1024, 768, nullptr);
        services::ProfileMap p = app->dao->getProfile(slot);
        app->dao->saveProfile(p, QStringLiteral("Ann"), 1);
        app->dao->setDefaultProfile(slot);
        app->loadProfile();
        app->setActionListener(&navigation);
    }
    void TearDown() override {
        app->setActionListener(nullptr);
        app.reset();
        home.reset();
    }

    // Overwrites one column of the player's row and reloads the player.
    void setColumn(const QString& column, const QString& value) {
        app->dao->database().execute(QStringLiteral("UPDATE PROFILES SET ") + column +
                                     QStringLiteral(" = '") + value +
                                     QStringLiteral("' WHERE PRF_ID = ") + QString::number(slot));
        app->loadProfile();
    }

    // A list of `count` entries, all `fill`, with the first entries replaced by `head`.
    static QString list(int count, const QString& fill, const QStringList& head = {}) {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << (i < head.size() ? head[i] : fill);
        return entries.join(QLatin1Char(','));
    }

    // The player's row as stored now.
    services::ProfileMap stored() { return app->dao->getProfile(slot); }

    // Whether a label shows exactly the named picture (the image service shares the
    // decoded picture, so equal pictures have equal keys).
    static bool shows(const items::gLabel::Icon& shown, const items::gLabel::Icon& expected) {
        return shown && expected && shown->cacheKey() == expected->cacheKey();
    }

    std::unique_ptr<testing_support::ScopedDataHome> home;
    std::unique_ptr<services::AppService> app;
    RecordingNavigation navigation;
};

} // namespace flow_testing
