#pragma once

#include "GameVersion.h"
#include "rules/freeplay/Puzzle.h"
#include "rules/play/Mode.h"
#include "rules/profile/Progress.h"
#include "services/DaoService.h"
#include "services/ImageService.h"
#include "services/Languages.h"
#include "util/sound/SoundPlayer.h"
#include "util/xml/XlmLibReader.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

#include <memory>
#include <optional>
#include <random>
#include <vector>

class QPainter;

namespace level {
class gLevel;
}
namespace gui {
class MouseListener;
}

namespace services {

class GameWindow;

// The program-wide service every screen is built with.
class AppService {
public:
    using Icon = std::optional<QPixmap>;

    // window may be null (tests build screens without a main window).
    AppService(int width, int height, GameWindow* window);
    ~AppService();
    AppService(const AppService&) = delete;
    AppService& operator=(const AppService&) = delete;

    // Text library
    QString getText(const QString& id) const;
    QString getStoryText(int n) const;
    QString getStoryImage(int n) const;
    QString getSetting(const QString& key) const;

    // Store
    // Why the store could not be opened at start and the game is not yet playing
    // without saving; empty when it was opened.
    QString storeRefused() const;
    // A fresh store in memory from now on, the settings and the player read from it.
    void playWithoutSaving();

    // Profile
    void loadProfile();
    void parseProfileProgress();
    int getProfileInt(const QString& key) const;
    ProfileMap getProfileById(int slot);
    // The fields of the current player that the store could not read ("SCORE", "PRC"...),
    // handed out once a run for each player, so the player is told once.
    QStringList takeDamagedFields();
    // The current player's slot, -1 for none.
    int playerId() const { return getProfileInt(QStringLiteral("id")); }

    // Cursors
    QCursor getDefaultCursor() const { return cursors_[0]; }
    QCursor getHoverCursor() const { return cursors_[1]; }
    QCursor getDownCursor() const { return cursors_[2]; }
    void initCursors();
    void toggleCustomMouse();

    // Takes the pictures of the sharper or the plain set from now on, the cursors'
    // at once. Screens built afterwards get the new set.
    void usePixelRatios(PixelRatios ratios);

    void setActionListener(gui::MouseListener* listener) { actionListener = listener; }

    // A seed for a generator of the game's own (a session, a screen's random looks).
    unsigned seed();
    // From now on the seeds follow from `first`, so every run draws the same.
    void fixSeeds(unsigned first) { seeds_.seed(first); }

    // Helpers
    static Icon scaleIcon(const Icon& icon, double factor);
    // A duration the usual way: "3:05" for three minutes five seconds, "1:02:03" once an
    // hour has passed.
    static QString formatTime(long long seconds);
    static QString joinInts(const std::vector<int>& values);
    static std::vector<int> toIntArray(const QString& text, const QString& separatorRegex);
    static int countOccurrences(const QString& text, const QString& part);
    static float roundTo(float value, int decimals);
    static void setQualityHints(QPainter& painter);
    // A count with the digit grouping of the game's language ("10,000", "10 000",
    // "10.000").
    static QString formatNumber(long long value);
    // A share in percent, at most two decimals and no trailing zeros, in the writing of
    // the game's language ("2.5%", "2,5 %", "2,5%").
    static QString formatPercent(float pct);
    // The language the three above write in, a code of allLanguages().
    static void setFormatLanguage(const QString& language);

    // The font in one of its nine sizes (12, 14, 16, 18, 20, 22, 24, 36, 60).
    QFont font(int size) const;

    // Layout origin
    const int x0 = -15;
    const int y0 = 60;
    const QString version = QString::fromLatin1(project::version);

    // Colours
    const QColor white{255, 255, 255};
    const QColor darkRed{85, 0, 0};
    const QColor red{180, 0, 0};
    const QColor lightGold{244, 203, 106};
    const QColor black{0, 0, 0};
    const QColor lightRed{255, 51, 51};
    const QColor green{102, 255, 51};
    const QColor amber{255, 204, 51};

    bool fullScreen = false;
    bool customMouse = true;

    sound::SoundPlayer sound;
    GameWindow* window = nullptr;

    QString language;
    // The languages whose texts the dictionary has, in the order of allLanguages().
    QList<Language> offeredLanguages() const;
    // Speaks the language of this code from now on: texts, numbers and the title.
    void useLanguage(const QString& code);
    play::Mode mode = play::Mode::Play;
    int speed = 1000;
    // Off in tests and tools: game time passes only as it is handed to a game screen.
    bool realGameTime = true;
    // Milliseconds on a clock that never jumps: what the game screens hand their sessions.
    std::function<qint64()> monotonicMillis;
    int width = 1024;
    int height = 768;
    int centreX = 512;
    int centreY = 384;

    std::unique_ptr<DaoService> dao;

    ProfileMap profile;
    // The current player's progress lists, as read with the profile.
    profile::Progress progress;

    ImageService images;
    QString title;

    gui::MouseListener* actionListener = nullptr;

private:
    // What the game takes from the store at start: the settings and the current player.
    void readStore();
    // The dictionary has texts in this language (a code such as "FR").
    bool hasLanguage(const QString& code) const;

    xml::XlmLibReader storyReader_;
    xml::XlmLibReader dictionaryReader_;
    xml::XlmLibReader propsReader_;
    QCursor cursors_[3];
    QSet<int> toldDamaged_; // players told of their damaged fields this run
    std::vector<QFont> fonts_;
    std::mt19937 seeds_{std::random_device{}()};
};

} // namespace services
