// Renders the screens of the game the way a player reaches them, through the real
// navigation, into PNG files: one set per language and display mode.
#include "NavigationListener.h"
#include "Start.h"
#include "app/Navigator.h"
#include "layout/games/level/gBoardGame.h"
#include "layout/games/picross/gPicross.h"
#include "layout/games/pipes/gPipes.h"
#include "layout/items/gLabel.h"
#include "layout/items/gTextFld.h"
#include "layout/menu/FreePlay.h"
#include "layout/menu/PlayerFileDialog.h"
#include "rules/level/gLevel.h"
#include "rules/picross/PicrossBoard.h"
#include "rules/pipes/PipesBoard.h"
#include "services/AppService.h"
#include "services/PlayerFile.h"
#include "util/files/ProgramFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
// A copy of the program's folder whose props.xml says what this run needs.
class ProgramFolder {
public:
    ProgramFolder(const QString& original, const QString& language, int speed) {
        const QDir from(original);
        QDir(dir_.path()).mkpath(QStringLiteral("res/xml"));
        for (const QString& name : {QStringLiteral("dictionary.xml"), QStringLiteral("story.xml")})
            QFile::copy(from.filePath(QStringLiteral("res/xml/") + name),
                        dir_.filePath(QStringLiteral("res/xml/") + name));
        QFile::link(from.filePath(QStringLiteral("res/img")),
                    dir_.filePath(QStringLiteral("res/img")));
        QFile::link(from.filePath(QStringLiteral("sounds")),
                    dir_.filePath(QStringLiteral("sounds")));
        for (const QString& set : {QStringLiteral("images.rcc"), QStringLiteral("images@2x.rcc")})
            QFile::link(from.filePath(set), dir_.filePath(set));
        QFile props(dir_.filePath(QStringLiteral("res/xml/props.xml")));
        props.open(QIODevice::WriteOnly);
        props.write(
            QStringLiteral(
                "<settings><LANGUAGE>%1</LANGUAGE><MODE></MODE><SPEED>%2</SPEED></settings>")
                .arg(language)
                .arg(speed)
                .toUtf8());
    }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

class Gallery {
public:
    Gallery(const QString& out, cindermoor::Start& window) : out_(out), window_(window) {}

    // gameMillis: how much game time a game screen plays before it is shot.
    void go(const QString& action, const QString& name, int gameMillis = 0) {
        window_.listener().perform(action);
        shoot(name, gameMillis);
    }

    // Shoots the window a press opens (a file dialog), then closes it.
    void shootDialogOf(const QString& action, const QString& name) {
        QTimer::singleShot(300, [this, name] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                const QString file = QDir(out_).filePath(name + QStringLiteral(".png"));
                dialog->grab().save(file);
                std::printf("%s\n", qPrintable(file));
                dialog->close();
            }
        });
        press(action);
    }

    void shoot(const QString& name, int gameMillis = 0) {
        QTest::qWait(30);
        QWidget* screen = window_.screen();
        if (auto* game = qobject_cast<level::gGame*>(screen))
            game->advance(gameMillis);
        if (!screen)
            return;
        const QString file = QDir(out_).filePath(name + QStringLiteral(".png"));
        screen->grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }

    // The name field's right-click menu, drawn where it opens below the field, with a
    // name chosen and one to paste so that every entry is offered.
    void shootFieldMenu(const QString& name) {
        QWidget* screen = window_.screen();
        auto* field = screen ? screen->findChild<items::gTextFld*>() : nullptr;
        if (!field)
            return;
        const QString before = field->text();
        field->setText(QStringLiteral("Rowan"));
        field->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("Rowan"));
        const std::unique_ptr<QMenu> menu(field->createMenu());
        if (menu) {
            menu->adjustSize();
            QPixmap shot = screen->grab();
            QPainter painter(&shot);
            painter.drawPixmap(field->mapTo(screen, QPoint(field->width() / 2, field->height())),
                               menu->grab());
            painter.end();
            const QString file = QDir(out_).filePath(name + QStringLiteral(".png"));
            shot.save(file);
            std::printf("%s\n", qPrintable(file));
        }
        field->setText(before);
    }

    // Presses a label of the current screen as the mouse would.
    bool press(const QString& action) {
        auto* label = window_.screen()->findChild<items::gLabel*>(action);
        if (!label || !label->listener())
            return false;
        const gui::MouseEvent e{label, 1, 1, Qt::LeftButton};
        label->listener()->pressed(e);
        if (label->listener())
            label->listener()->released(e);
        return true;
    }

    // Presses a cell of the board on screen as the mouse would.
    void pressCell(int cell) {
        auto* game = qobject_cast<level::gBoardGame*>(window_.screen());
        if (!game)
            return;
        level::bTile* tile = game->tile(cell);
        const gui::MouseEvent e{tile, 1, 1, Qt::LeftButton};
        if (tile->listener()) {
            tile->listener()->pressed(e);
            tile->listener()->released(e);
        }
    }

private:
    QString out_;
    cindermoor::Start& window_;
};

// A free board from the free play page, as its buttons make one: off the screen's
// thread, into its game.
void playFree(cindermoor::Start& window, const freeplay::Puzzle& puzzle) {
    window.listener().perform(QStringLiteral("FREEPLAY"));
    auto* page = qobject_cast<menu::FreePlay*>(window.screen());
    if (!page)
        return;
    page->play(puzzle);
    for (int i = 0; i < 500 && !qobject_cast<level::gGame*>(window.screen()); ++i)
        QTest::qWait(10);
}

// The player's Show mistakes switch, stored as the profile screen stores it.
void showMistakes(services::AppService& s, bool shown) {
    services::ProfileMap p = s.dao->getProfile(s.playerId());
    p.insert(QStringLiteral("mistakes"), shown ? QStringLiteral("1") : QStringLiteral("0"));
    s.dao->saveProfile(p, p.value(QStringLiteral("name")),
                       p.value(QStringLiteral("doll_id")).toInt());
    s.loadProfile();
}

// In test mode: the first press on the board ends the game.
void endTestGame(cindermoor::Start& window) {
    if (auto* game = qobject_cast<level::gGame*>(window.screen()))
        game->advance(200);
    if (QWidget* board = window.screen()->findChild<QWidget*>(QStringLiteral("board"))) {
        if (auto* tile = board->findChild<items::gLabel*>()) {
            const gui::MouseEvent e{tile, 1, 1, Qt::LeftButton};
            if (tile->listener()) {
                tile->listener()->pressed(e);
                tile->listener()->released(e);
            }
        }
    }
}

// The picture cross: a board in play with a line gone wrong shown, its help, and a
// solved board showing its picture in colour.
void shootPicross(Gallery& g, cindermoor::Start& window, services::AppService& s) {
    const auto play = [&](const freeplay::Puzzle& puzzle) {
        playFree(window, puzzle);
        auto* game = qobject_cast<picross::gPicross*>(window.screen());
        if (game)
            game->advance(20);
        return game;
    };
    showMistakes(s, true);
    if (auto* game = play({freeplay::Game::Picross, 15, freeplay::Difficulty::Hard, 1515})) {
        const picross::Picture& picture = game->picrossBoard().picture();
        // The first rows worked out right, then a row filled whole, which breaks it.
        for (int cell = 0; cell < 3 * picture.size; ++cell)
            game->tileSession().release(cell,
                                        picture.filled(cell) ? Qt::LeftButton : Qt::RightButton);
        for (int cell = 5 * picture.size; cell < 6 * picture.size; ++cell)
            game->tileSession().release(cell, Qt::LeftButton);
    }
    g.shoot(QStringLiteral("38-free-picross-15"), 20);
    g.press(QStringLiteral("HELP"));
    g.shoot(QStringLiteral("38-free-picross-help"));
    showMistakes(s, false);
    if (auto* game = play({freeplay::Game::Picross, 20, freeplay::Difficulty::Normal, 2020})) {
        const picross::Picture& picture = game->picrossBoard().picture();
        for (int cell = 0; cell < picture.size * picture.size; ++cell)
            if (picture.filled(cell) && cell != 0)
                game->tileSession().release(cell, Qt::LeftButton);
        g.shoot(QStringLiteral("38-free-picross-20"), 20);
        game->tileSession().release(0, picture.filled(0) ? Qt::LeftButton : Qt::RightButton);
        game->checkWin();
    }
    g.shoot(QStringLiteral("38-free-picross-solved"), 2600);
    if (auto* game = play({freeplay::Game::Picross, 5, freeplay::Difficulty::Easy, 55}))
        game->tileSession().release(12, Qt::RightButton);
    g.shoot(QStringLiteral("38-free-picross-5"), 20);
}

// Taking a player along: the file dialogs (opened on a home folder of their own, so the
// shots are the same on every machine), a refused file and a name already taken.
void shootTransfer(Gallery& g, cindermoor::Start& window, services::AppService& s) {
    QTemporaryDir home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString saved = QDir(home.path()).filePath(QStringLiteral("Rowan.cindermoor-player"));
    services::PlayerFile::write(saved, s.dao->getPlayer(1));
    QFile damaged(QDir(home.path()).filePath(QStringLiteral("damaged.cindermoor-player")));
    damaged.open(QIODevice::WriteOnly);
    damaged.write(services::PlayerFile::encode(s.dao->getPlayer(1)).chopped(100));
    damaged.close();

    window.listener().perform(QStringLiteral("PLAYER1"));
    g.shootDialogOf(QStringLiteral("EXPORT"), QStringLiteral("41-profile-export-dialog"));
    window.listener().perform(QStringLiteral("PLAYER2"));
    g.shootDialogOf(QStringLiteral("IMPORT"), QStringLiteral("42-profile-import-dialog"));
    const auto answer = [](const QString& path) {
        menu::PlayerFileDialog::setChooser(
            [path](menu::PlayerFileDialog::Purpose, const QString&) { return path; });
    };
    answer(damaged.fileName());
    g.press(QStringLiteral("IMPORT"));
    g.shoot(QStringLiteral("43-profile-import-refused"));
    answer(saved);
    g.press(QStringLiteral("IMPORT"));
    g.shoot(QStringLiteral("44-profile-import-replace"));
    menu::PlayerFileDialog::setChooser({});
    qputenv("HOME", realHome);
}

void renderSet(const QString& original, const QString& out, const QString& language, bool full) {
    ProgramFolder folder(original, language, 5);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    files::setProgramDir(folder.path());
    QDir().mkpath(out);
    // A damaged progress file to begin with: the first title screen tells of it, and a
    // fresh store starts full screen.
    if (full) {
        QDir(data.path()).mkpath(QStringLiteral("Cindermoor"));
        QFile damaged(QDir(data.path()).filePath(QStringLiteral("Cindermoor/cindermoor.db")));
        damaged.open(QIODevice::WriteOnly);
        damaged.write(QByteArray(8192, 'x'));
    }

    cindermoor::Start window;
    services::AppService& s = *cindermoor::Start::service();
    s.fullScreen = full;
    // The same pictures every run: the same draws, and game time only as handed in.
    s.fixSeeds(1);
    s.realGameTime = false;
    Gallery g(out, window);
    if (full)
        g.shoot(QStringLiteral("00-book-damaged"));
    window.listener().perform(QStringLiteral("BOOK"));
    g.shoot(QStringLiteral("01-book"));
    g.go(QStringLiteral("MAIN"), QStringLiteral("02-main-nobody"));
    g.go(QStringLiteral("PROFILES"), QStringLiteral("03-profiles-empty"));
    g.go(QStringLiteral("PLAYER1"), QStringLiteral("04-profile-free"));
    g.shootFieldMenu(QStringLiteral("04-profile-menu"));

    // The games are shot first as they look without Show mistakes, which a new player has
    // on; the shots at the end show it.
    services::ProfileMap slot = s.dao->getProfile(1);
    slot.insert(QStringLiteral("mistakes"), QStringLiteral("0"));
    s.dao->saveProfile(slot, QStringLiteral("Rowan"), 1);
    g.go(QStringLiteral("LOGIN1"), QStringLiteral("05-story"));
    g.go(QStringLiteral("MAIN"), QStringLiteral("06-main-player"));
    g.go(QStringLiteral("LEVELS"), QStringLiteral("07-levels-new"));
    g.go(QStringLiteral("LEVEL_1"), QStringLiteral("08-level-1"));
    // The countdown as it begins, then the board as play begins (4 ticks of 5 ms).
    g.go(QStringLiteral("CHEST_1"), QStringLiteral("09-binary-countdown"));
    g.shoot(QStringLiteral("10-binary-play"), 20);
    if (auto* game = qobject_cast<level::gGame*>(window.screen())) {
        game->pause();
        g.shoot(QStringLiteral("10-binary-paused"));
    }
    g.go(QStringLiteral("CHEST_2"), QStringLiteral("11-pipes-countdown"));
    g.shoot(QStringLiteral("12-pipes-play"), 20);
    g.go(QStringLiteral("CHEST_3"), QStringLiteral("13-match-countdown"));
    g.shoot(QStringLiteral("14-match-play"), 20);
    g.press(QStringLiteral("HELP"));
    g.shoot(QStringLiteral("14-match-help"));
    g.go(QStringLiteral("LEVEL_1"), QStringLiteral("15-level-1-again"));
    g.go(QStringLiteral("PUZZLEBAG"), QStringLiteral("16-puzzle-bag"));
    for (int page = 1; page <= 7; ++page)
        g.go(QStringLiteral("HELP%1").arg(page), QStringLiteral("17-tutorial-%1").arg(page));
    g.go(QStringLiteral("ACHIEVEMENTS"), QStringLiteral("18-achievements"));
    g.go(QStringLiteral("SCORES"), QStringLiteral("19-high-scores"));
    g.go(QStringLiteral("CREDITS"), QStringLiteral("20-credits"));
    g.go(QStringLiteral("PLAYER1"), QStringLiteral("21-profile-player"));

    // A player well into the campaign: every level of the first five worlds won.
    const int id = 1;
    QStringList prc, cmp, puzz;
    for (int n = 0; n < 80; ++n) {
        const bool won = n < 50;
        for (int k = 0; k < 3; ++k) {
            prc << (won ? "1" : "0");
            puzz << (won ? "1" : "0");
        }
        cmp << (won ? "gold" : "none");
    }
    s.dao->saveLevelResult(id, prc.join(','), QStringLiteral("62.5"), cmp.join(','), puzz.join(','),
                           QStringLiteral("25,25,25,25,25,0,0,0"), 123456, 45678);
    s.dao->saveBossResult(id, QStringLiteral("1,1,1,1,1,0,0,0"), true, 133456, 45999);
    for (const char* item : {"body", "necklace", "feetleft", "feetright", "handleft", "handright",
                             "cloak1", "cloak2", "pants", "shield", "sword", "helmet"})
        s.dao->addGear(id, 1, QString::fromLatin1(item));
    for (int k = 1; k <= 13; ++k)
        s.dao->addAchievement(id, QString::number(k));
    s.loadProfile();
    g.go(QStringLiteral("MAIN"), QStringLiteral("22-main-advanced"));
    g.go(QStringLiteral("LEVELS"), QStringLiteral("23-levels-advanced"));
    g.go(QStringLiteral("LEVEL_51"), QStringLiteral("24-level-51"));
    for (const char* piece : {"p_r1_c1", "p_r1_c2", "p_r2_c2", "p_r3_c4", "p_r3_c4", "p_r5_c5"})
        s.dao->addPuzzlePiece(id, QStringLiteral("reactor6"), QString::fromLatin1(piece));
    g.go(QStringLiteral("PUZZLEBAG"), QStringLiteral("24-puzzle-bag-pieces"));
    g.go(QStringLiteral("LEVEL_51"), QStringLiteral("24-level-51-again"));
    g.go(QStringLiteral("CHEST_1"), QStringLiteral("25-binary-12"), 20);
    g.go(QStringLiteral("ACHIEVEMENTS"), QStringLiteral("26-achievements-advanced"));
    g.press(QStringLiteral("ACHIEVEMENT3"));
    g.shoot(QStringLiteral("27-achievement-card"));
    // The boss counts one step fewer.
    g.go(QStringLiteral("BOSS_60"), QStringLiteral("28-boss-countdown"));
    g.shoot(QStringLiteral("29-boss-play"), 15);
    g.press(QStringLiteral("HELP"));
    g.shoot(QStringLiteral("29-boss-help"));
    g.go(QStringLiteral("SCORES"), QStringLiteral("30-high-scores-advanced"));
    g.go(QStringLiteral("THEEND"), QStringLiteral("31-the-end"));
    s.dao->saveBossResult(id, QStringLiteral("1,1,1,1,1,1,1,1"), true, 234567, 47000);
    s.loadProfile();
    g.go(QStringLiteral("THEEND"), QStringLiteral("31-the-end-won"));
    s.dao->saveBossResult(id, QStringLiteral("1,1,1,1,1,0,0,0"), true, 133456, 45999);
    s.loadProfile();

    // Test mode: the first press ends a game, so the end panel shows.
    s.mode = play::Mode::Test;
    g.go(QStringLiteral("LEVEL_61"), QStringLiteral("32-level-61"));
    window.listener().perform(QStringLiteral("CHEST_1"));
    endTestGame(window);
    // The board at the end: right cells framed green, wrong ones light red with a cross.
    g.shoot(QStringLiteral("33-binary-ending"));
    g.shoot(QStringLiteral("33-binary-end"), 2600);
    // The same end with a store that refuses the result: the card that says so.
    s.dao->database().execute(QStringLiteral("CREATE TRIGGER APP.GALLERY_REFUSE BEFORE UPDATE ON "
                                             "PROFILES BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    window.listener().perform(QStringLiteral("CHEST_1"));
    endTestGame(window);
    g.shoot(QStringLiteral("33-binary-not-saved"), 2600);
    s.dao->database().execute(QStringLiteral("DROP TRIGGER APP.GALLERY_REFUSE"));

    // Show mistakes: the first level of world 6 with its second row's free cells all 0,
    // which breaks both rules, and its pipes with the top half turned home.
    s.mode = play::Mode::Play;
    showMistakes(s, true);
    window.listener().perform(QStringLiteral("LEVEL_51"));
    window.listener().perform(QStringLiteral("CHEST_1"));
    if (auto* game = qobject_cast<level::gBoardGame*>(window.screen())) {
        game->advance(20);
        const int cols = game->level().cols;
        for (int cell = cols; cell < 2 * cols; ++cell)
            g.pressCell(cell);
    }
    g.shoot(QStringLiteral("34-binary-mistakes"));
    window.listener().perform(QStringLiteral("CHEST_2"));
    if (auto* game = qobject_cast<pipes::gPipes*>(window.screen())) {
        game->advance(20);
        for (int cell = 0; cell < 50; ++cell)
            for (int turn = 0; turn < 4 && !game->pipesBoard().right(cell); ++turn)
                g.pressCell(cell);
    }
    g.shoot(QStringLiteral("35-pipes-joined"));

    // Free play: its page, boards made for it, the end of one and the records page.
    showMistakes(s, false);
    g.go(QStringLiteral("FREEPLAY"), QStringLiteral("36-free-play"));
    playFree(window, {freeplay::Game::Binary, 14, freeplay::Difficulty::Hard, 1914});
    g.shoot(QStringLiteral("37-free-binary-14"), 20);
    playFree(window, {freeplay::Game::Pipes, 6, freeplay::Difficulty::Normal, 606});
    g.shoot(QStringLiteral("38-free-pipes-6"), 20);
    // The sliding picture: its page with the won worlds' pictures, and two boards.
    window.navigator().freeChoice =
        freeplay::Puzzle{freeplay::Game::Sliding, 4, freeplay::Difficulty::Normal, 0, 2};
    g.go(QStringLiteral("FREEPLAY"), QStringLiteral("36-free-play-sliding"));
    playFree(window, {freeplay::Game::Sliding, 3, freeplay::Difficulty::Easy, 303, 1});
    g.shoot(QStringLiteral("38-free-sliding-3"), 15);
    g.press(QStringLiteral("HELP"));
    g.shoot(QStringLiteral("38-free-sliding-help"));
    playFree(window, {freeplay::Game::Sliding, 4, freeplay::Difficulty::Normal, 404, 2});
    g.shoot(QStringLiteral("38-free-sliding-4"), 15);
    shootPicross(g, window, s);
    s.mode = play::Mode::Test;
    playFree(window, {freeplay::Game::Binary, 6, freeplay::Difficulty::Easy, 66});
    if (auto* game = qobject_cast<level::gGame*>(window.screen()))
        game->advance(20);
    g.pressCell(0);
    g.shoot(QStringLiteral("39-free-end"), 2600);
    // The same end with a store that refuses the record: the card with its retry.
    s.dao->database().execute(
        QStringLiteral("CREATE TRIGGER APP.GALLERY_REFUSE BEFORE INSERT ON "
                       "FREE_BESTS BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    playFree(window, {freeplay::Game::Binary, 6, freeplay::Difficulty::Easy, 67});
    if (auto* game = qobject_cast<level::gGame*>(window.screen()))
        game->advance(20);
    g.pressCell(0);
    g.shoot(QStringLiteral("39-free-end-not-saved"), 2600);
    s.dao->database().execute(QStringLiteral("DROP TRIGGER APP.GALLERY_REFUSE"));
    s.mode = play::Mode::Play;
    g.go(QStringLiteral("BESTS"), QStringLiteral("40-free-bests"));
    shootTransfer(g, window, s);
    // The last boss beaten in test mode on a store that refuses its result: the card
    // with its retry stands, and the end screen waits for the result to be stored.
    s.mode = play::Mode::Test;
    s.dao->database().execute(QStringLiteral("CREATE TRIGGER APP.GALLERY_REFUSE BEFORE UPDATE ON "
                                             "PROFILES BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    window.listener().perform(QStringLiteral("BOSS_80"));
    if (auto* boss = qobject_cast<level::gGame*>(window.screen())) {
        boss->advance(15); // the countdown
        boss->keyPressed(Qt::Key_Down);
    }
    g.shoot(QStringLiteral("44-last-boss-not-saved"), 2600);
    s.dao->database().execute(QStringLiteral("DROP TRIGGER APP.GALLERY_REFUSE"));
    s.mode = play::Mode::Play;
    files::setProgramDir(QString());
}

const QStringList kLanguages = {QStringLiteral("EN"), QStringLiteral("FR"), QStringLiteral("NL")};

void printUsage(std::FILE* to) {
    std::fprintf(to, "usage: gallery OUTDIR [LANGUAGES]\n"
                     "Renders every screen of the game, windowed and full screen, into PNG files\n"
                     "under OUTDIR/<language>-window and OUTDIR/<language>-full.\n"
                     "LANGUAGES: a comma-separated list of EN, FR and NL (all three when left "
                     "out).\n");
}

// The languages to render, or none when the arguments are not what the usage says.
QStringList languagesFrom(const QStringList& args) {
    if (args.isEmpty() || args.size() > 2 || args[0].startsWith(QLatin1Char('-')))
        return {};
    if (args.size() == 1)
        return kLanguages;
    const QStringList asked = args[1].split(QLatin1Char(','));
    for (const QString& language : asked)
        if (!kLanguages.contains(language))
            return {};
    return asked;
}

} // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        printUsage(stdout);
        return 0;
    }
    const QStringList languages = languagesFrom(args);
    if (languages.isEmpty()) {
        printUsage(stderr);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = args[0];
    const QString original = files::programDir();
    for (const QString& language : languages)
        for (bool full : {false, true})
            renderSet(original, QDir(out).filePath(language + (full ? "-full" : "-window")),
                      language, full);
    return 0;
}
