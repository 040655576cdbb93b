#pragma once

// A real service on a fresh store with one logged-in player, Ann, in slot 1: the
// fixture of the tests that play and store games.

#include "services/AppService.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

class PlayerFixture : public ::testing::Test {
protected:
    static constexpr int slot = 1;

    void SetUp() override {
        home = std::make_unique<ScopedDataHome>();
        app = std::make_unique<services::AppService>(1024, 768, nullptr);
        services::ProfileMap p = app->dao->getProfile(slot);
        app->dao->saveProfile(p, QStringLiteral("Ann"), 1);
        app->dao->setDefaultProfile(slot);
        app->loadProfile();
    }
    void TearDown() override {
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
    // Level 1 holds pipes, binary and match behind its chests; every other level the
    // games in their order.
    void dealKnownChests() {
        QStringList seq;
        for (int n = 0; n < 80; ++n)
            seq << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3");
        seq[0] = QStringLiteral("2");
        seq[1] = QStringLiteral("1");
        setColumn(QStringLiteral("SEQ"), seq.join(QLatin1Char(',')));
    }

    // The player's row as stored now.
    services::ProfileMap stored() { return app->dao->getProfile(slot); }

    std::unique_ptr<ScopedDataHome> home;
    std::unique_ptr<services::AppService> app;
};

} // namespace testing_support
