#include "app/ResultRecorder.h"

#include "app/LevelMap.h"
#include "rules/board/Whole.h"
#include "rules/level/AchievementRules.h"
#include "rules/level/gBoss.h"
#include "rules/level/gLevel.h"
#include "services/AppService.h"
#include "util/console/Console.h"

#include <random>

namespace app {

namespace {

// A stored total the result adds to: a damaged one must not be taken for 0.
long long storedTotal(const QMap<QString, QString>& row, const QString& key) {
    const QString text = row.value(key).trimmed();
    return text.isEmpty()
               ? 0
               : board::wholeIn(text, 0, board::kLargestTotal, "the stored " + key.toStdString());
}

} // namespace

PlayedGame PlayedGame::levelGame(const level::gLevel& level, int gameNumber, bool won, int score,
                                 long long seconds, unsigned draws) {
    PlayedGame p;
    p.game.gameNumber = gameNumber;
    p.game.levelNumber = level.number;
    p.game.gifts = level.gift;
    p.game.won = won;
    p.game.score = score;
    p.game.seconds = seconds;
    p.skin = level.skin;
    p.draws = draws;
    return p;
}

PlayedGame PlayedGame::bossFight(const level::gBoss& boss, bool won, int score, long long seconds) {
    PlayedGame p;
    p.game.gameNumber = -1;
    p.game.bossId = boss.LVL_ID;
    p.game.bossType = boss.LVL_TYPE;
    p.game.won = won;
    p.game.score = score;
    p.game.seconds = seconds;
    return p;
}

PlayedGame PlayedGame::freeBoard(const freeplay::Puzzle& puzzle, bool won, int score,
                                 long long seconds) {
    PlayedGame p;
    p.free = puzzle;
    p.game.won = won;
    p.game.score = score;
    p.game.seconds = seconds;
    return p;
}

QString PlayedGame::subject() const {
    if (freePlay())
        return QStringLiteral("free play result");
    return boss() ? QStringLiteral("boss result") : QStringLiteral("level result");
}

ResultRecorder::ResultRecorder(services::AppService& service) : service_(service) {}

void ResultRecorder::record(const PlayedGame& game, const Delivery& then) {
    then(record(game));
}

StoredOutcome ResultRecorder::record(const PlayedGame& game) {
    StoredOutcome outcome;
    try {
        store(game, outcome);
        outcome.stored = true;
    } catch (const std::exception& e) {
        outcome = StoredOutcome();
        outcome.reason = QString::fromUtf8(e.what());
        const auto* dbError = dynamic_cast<const db::DbError*>(&e);
        outcome.refusal = dbError ? dbError->refusal() : db::DbError::Refusal::Other;
        console::err(game.subject() + QStringLiteral(" not stored: ") + outcome.reason);
    }
    if (game.freePlay()) {
        // Free play leaves the campaign's player as it is.
        outcome.player = Player::of(service_.profile);
        return outcome;
    }
    // From the database again: the panels show what is stored and nothing else; a
    // refused game leaves the totals stored before it.
    service_.loadProfile();
    outcome.player = Player::of(service_.profile);
    if (!outcome.stored)
        return outcome;
    for (const QString& line : outcome.result.warnings)
        console::out(line);
    addWayOn(game, outcome);
    return outcome;
}

void ResultRecorder::store(const PlayedGame& game, StoredOutcome& outcome) {
    services::DaoService& dao = *service_.dao;
    const int id = service_.playerId();
    if (game.freePlay()) {
        outcome.before =
            dao.saveFreeResult(id, *game.free, game.game.won, game.game.seconds, game.game.score);
        outcome.after = outcome.before.after(game.game.won, game.game.seconds, game.game.score);
        return;
    }
    // Read and written in one transaction: another writer's result is in what is read,
    // and the gift, the achievements and the result that earned them are stored together
    // or not at all (a gift alone would come again with the next win, a result alone
    // would lose it).
    dao.together([&] { storeCampaign(game, outcome); });
}

level::StoredPlayer ResultRecorder::storedPlayer(const QMap<QString, QString>& row, int id) {
    level::StoredPlayer p;
    p.progress = profile::Progress(row);
    p.totalScore = storedTotal(row, QStringLiteral("totalScore"));
    p.totalTime = storedTotal(row, QStringLiteral("totalTime"));
    p.achievements = service_.dao->storedAchievements(id);
    return p;
}

void ResultRecorder::storeCampaign(const PlayedGame& game, StoredOutcome& outcome) {
    services::DaoService& dao = *service_.dao;
    const int id = service_.playerId();
    const QMap<QString, QString> row = dao.getProfile(id);
    std::mt19937 draws(game.draws);
    outcome.result = level::LevelResult::of(storedPlayer(row, id), game.game, draws);
    const level::LevelResult& r = outcome.result;
    storeAchievements(id, r.achievements);
    if (game.boss()) {
        dao.saveBossResult(id, r.won ? r.progress.boss() : QString(), r.won, r.totalScore,
                           r.totalTime);
        return;
    }
    if (!r.won) {
        // An empty prc list tells the save that only the play time counts.
        dao.saveLevelResult(id, QString(), QStringLiteral("0"), QString(), QString(), QString(),
                            r.totalScore, r.totalTime);
        return;
    }
    storeGift(id, Player::of(row).doll, game, r.gift);
    dao.saveLevelResult(id, r.progress.prc(), profile::Progress::pctText(r.progress.pct()),
                        r.progress.cmp(), r.progress.puzz(),
                        r.gift.piece ? r.progress.found() : QString(), r.totalScore, r.totalTime);
}

void ResultRecorder::storeGift(int id, int doll, const PlayedGame& game,
                               const profile::Gift& gift) {
    services::DaoService& dao = *service_.dao;
    if (gift.piece) {
        dao.addPuzzlePiece(id, game.skin, gift.code);
    } else if (!gift.code.isEmpty()) {
        dao.addGear(id, doll, gift.code);
        // The cloak is won in one piece and worn in two.
        if (gift.code == QLatin1String("cloak1"))
            dao.addGear(id, doll, QStringLiteral("cloak2"));
    }
}

void ResultRecorder::storeAchievements(int id, const QStringList& earned) {
    services::DaoService& dao = *service_.dao;
    for (const QString& ach : earned) {
        dao.addAchievement(id, ach);
        const QString unlocks = level::AchievementRules::unlockFor(ach);
        if (unlocks == QLatin1String("hints"))
            dao.setHints(id);
        else if (unlocks == QLatin1String("multi"))
            dao.setMulti(id);
        else if (unlocks == QLatin1String("clocks"))
            dao.setClocks(id);
    }
}

void ResultRecorder::addWayOn(const PlayedGame& game, StoredOutcome& outcome) {
    // The way on follows what was stored, as the map and the level screen will.
    const std::vector<LevelMarker> levels = LevelMap::markers(*service_.dao);
    const std::vector<int> numbers = LevelMap::numbers(levels);
    const level::PlayedGame& g = game.game;
    const profile::Progress& after = outcome.player.progress;
    outcome.next = game.boss()
                       ? level::NextStep::afterBoss(numbers, after, g.bossId, g.won, service_.mode)
                       : level::NextStep::afterGame(numbers, after, g.levelNumber, g.gameNumber,
                                                    g.won, service_.mode);
    if (outcome.next.kind == level::NextStep::Kind::Level)
        outcome.nextLevelId = levels.at(static_cast<size_t>(outcome.next.row)).id;
}

} // namespace app
