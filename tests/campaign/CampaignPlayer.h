#pragma once

// A player of the whole campaign through the real screens: clicks the labels a player
// clicks, and wins each game with a player that sees only what the screen shows.

#include "NavigationListener.h"
#include "Start.h"
#include "layout/games/boss/BossPlayer.h"
#include "layout/games/level/gEnd.h"
#include "layout/games/match/MatchPlayer.h"
#include "layout/items/gTextFld.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QRegularExpression>

#include <functional>
#include <optional>

namespace campaign {

using game_testing::click;

class CampaignPlayer {
public:
    // dataHome: the data folder to play in; empty for a fresh one of its own.
    explicit CampaignPlayer(const QString& dataHome = QString()) {
        if (dataHome.isEmpty())
            home.emplace();
        else
            qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        program.write(QStringLiteral("res/xml/props.xml"),
                      "<settings><LANGUAGE>EN</LANGUAGE><MODE></MODE><SPEED></SPEED></settings>");
        window = std::make_unique<cindermoor::Start>();
        // The games' time is handed in as the player plays: nothing waits for a clock.
        service().realGameTime = false;
        window->launch(0);
    }
    ~CampaignPlayer() { window.reset(); }

    // Called once a game's result is on screen: its level and game (0 for a boss).
    std::function<void(int, int)> shown;

    // From wherever the stored progress stands to the end screen: the player is made
    // (or entered) in the profile screens, then every game not yet won is played.
    void playAll() {
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("MAIN"), "menu::Main"));
        if (service().profile.value(QStringLiteral("id")) == QLatin1String("-1")) {
            ASSERT_NO_FATAL_FAILURE(enterAsNewPlayer());
        } else {
            ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVELS"), "menu::Levels"));
        }
        for (int id = 1; id <= 80; ++id) {
            ASSERT_NO_FATAL_FAILURE(playLevel(id));
            const int world = id / 10;
            if (id % 10 == 0 && !service().progress.bossBeaten(world)) {
                ASSERT_NO_FATAL_FAILURE(playBoss(id));
            }
        }
    }

    // Slot 1 in the profile editor: the name typed, timed play switched off (a won
    // game then ends without counting up its time bonus), saved.
    void enterAsNewPlayer() {
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVELS"), "menu::Profiles"));
        const services::ProfileMap slot = service().dao->getProfile(1);
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("PLAYER1"), "menu::Profile"));
        auto* field = screen()->findChild<items::gTextFld*>();
        ASSERT_TRUE(field);
        if (slot.value(QStringLiteral("name")) == QLatin1String("?")) {
            field->setFocus();
            field->clear();
            QTest::keyClicks(field, QStringLiteral("Hero"));
        }
        if (slot.value(QStringLiteral("timed")) != QLatin1String("0"))
            click(testing_support::findByAction(screen(), QStringLiteral("TIMED")));
        const bool firstEntry = slot.value(QStringLiteral("story")) == QLatin1String("-1");
        ASSERT_NO_FATAL_FAILURE(
            press(QStringLiteral("LOGIN1"), firstEntry ? "menu::Story" : "menu::Main"));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVELS"), "menu::Levels"));
    }

    // The games of a level that are not won yet, in the order of its chests.
    void playLevel(int id) {
        const int n = id - 1;
        QStringList chests;
        for (int k = 0; k < 3; ++k)
            if (!service().progress.won(n, k))
                chests << QStringLiteral("CHEST_%1").arg(service().progress.gameBehind(n, k));
        if (chests.isEmpty())
            return;
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVEL_%1").arg(id), "menu::Treasures"));
        for (const QString& chest : chests) {
            ASSERT_NO_FATAL_FAILURE(playChest(chest, id));
        }
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("LEVELS"), "menu::Levels"));
    }

    services::AppService& service() { return *cindermoor::Start::service(); }
    QWidget* screen() { return window->screen(); }
    QString screenClass() { return QString::fromLatin1(screen()->metaObject()->className()); }

    // Clicks the label of that action on the current screen; the screen must change to
    // one of the given class.
    void press(const QString& action, const char* next) {
        QWidget* label = testing_support::findByAction(screen(), action);
        ASSERT_TRUE(label) << action.toStdString() << " on " << screenClass().toStdString();
        click(label);
        ASSERT_EQ(screenClass(), QLatin1String(next))
            << action.toStdString() << " gave " << screenClass().toStdString();
        // The screen left behind goes now, as the event loop would let it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The level and time the end panel shows, added to the running sums.
    void readResult(QWidget* endPanel) {
        ASSERT_TRUE(endPanel);
        for (auto* l : endPanel->findChildren<items::gLabel*>()) {
            if (l->geometry() == QRect(196, 151, 100, 37))
                shownScore += QString(l->text()).remove(QRegularExpression("[^0-9]")).toLongLong();
            if (l->geometry() == QRect(196, 238, 100, 37)) {
                // "m:ss" or "h:mm:ss"
                const QStringList parts = l->text().split(QLatin1Char(':'));
                ASSERT_GE(parts.size(), 2) << l->text().toStdString();
                ASSERT_LE(parts.size(), 3) << l->text().toStdString();
                long long seconds = 0;
                for (const QString& part : parts)
                    seconds = seconds * 60 + part.toLongLong();
                shownTime += seconds;
            }
        }
    }

    void playChest(const QString& chest, int levelId) {
        press(chest, chest == "CHEST_1"   ? "binary::gBinary"
                     : chest == "CHEST_2" ? "pipes::gPipes"
                                          : "match::gMatch");
        auto* game = qobject_cast<level::gGame*>(screen());
        ASSERT_TRUE(game);
        game_testing::countDown(*game);
        ASSERT_EQ(game->phase(), level::gGame::Phase::Playing) << levelId;
        if (auto* b = qobject_cast<binary::gBinary*>(game)) {
            ASSERT_TRUE(game_testing::playBinary(*b)) << "binary " << levelId;
        } else if (auto* p = qobject_cast<pipes::gPipes*>(game)) {
            ASSERT_TRUE(game_testing::playPipes(*p)) << "pipes " << levelId;
        } else {
            auto* m = qobject_cast<match::gMatch*>(game);
            game_testing::MatchPlayer player(*m);
            ASSERT_TRUE(player.playUntil(0)) << "match " << levelId;
        }
        game_testing::playOut(*game);
        ASSERT_EQ(game->phase(), level::gGame::Phase::Finished) << levelId;
        EXPECT_TRUE(game->victory()) << levelId;
        readResult(game->endPanel());
        ++games;
        if (shown)
            shown(levelId, chest.mid(6).toInt());
        press(QStringLiteral("LEVEL_%1").arg(levelId), "menu::Treasures");
    }

    void playBoss(int bossId) {
        press(QStringLiteral("BOSS_%1").arg(bossId), "boss::gBoss");
        QPointer<boss::gBoss> game = qobject_cast<boss::gBoss*>(screen());
        ASSERT_TRUE(game);
        game_testing::countDown(*game);
        ASSERT_EQ(game->phase(), boss::gBoss::Phase::Playing) << bossId;
        game_testing::BossPlayer player(*game, service());
        ASSERT_TRUE(player.play().empty()) << bossId;
        game_testing::playOut(*game);
        if (bossId == boss::gBoss::lastBoss) {
            ASSERT_EQ(screenClass(), QStringLiteral("menu::TheEnd"));
            if (shown)
                shown(bossId, 0);
            return;
        }
        ASSERT_EQ(game->phase(), boss::gBoss::Phase::Finished) << bossId;
        EXPECT_TRUE(game->won()) << bossId;
        readResult(game->endPanel());
        if (shown)
            shown(bossId, 0);
        press(QStringLiteral("LEVELS"), "menu::Levels");
    }

    std::optional<testing_support::ScopedDataHome> home;
    testing_support::ProgramCopy program;
    console::Capture console;
    std::unique_ptr<cindermoor::Start> window;
    long long shownScore = 0;
    long long shownTime = 0;
    int games = 0;
};

} // namespace campaign
