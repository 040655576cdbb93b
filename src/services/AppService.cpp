/*
 * Sets up and holds what the program's screens share: settings, the store, the current player's
 * profile and progress, texts, cursors and fonts, along with the formats for numbers and times.
 * The constructor's order matters: the settings come first, then the store, which holds the
 * player's own language and mouse choice, and after it the language and the cursors. When the
 * store does not open, a blank profile stands in until playWithoutSaving() reads again. Profile
 * loads end in parseProfileProgress(), which keeps progress in step with the map. The number
 * formats share one locale that setFormatLanguage() replaces.
 */
#include "services/AppService.h"

#include "rules/profile/Counting.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace services {
namespace {

// The pipe board of level 27 as it must stand; rewritten at every start.
const char* const kLevel27Pipes =
    "6,1,1,3,6,1,1,3,6,3,5,8,3,2,7,8,1,9,7,9,6,4,2,7,4,7,1,4,7,4,5,8,4,5,3,7,3,14,5,3,6,4,6,3,"
    "2,12,5,10,3,2,2,6,4,2,5,1,3,6,0,4,5,0,3,7,1,3,5,4,5,3,6,0,4,7,3,5,3,6,3,2,2,7,8,4,7,3,5,9,"
    "2,2,5,10,10,1,4,5,1,4,5,4";

// fonts_ is filled in this order and font() looks a size up by its index here. The fallback there
// is index 2, the 16, so a size put in before it moves the fallback.
const int kFontSizes[] = {12, 14, 16, 18, 20, 22, 24, 36, 60};

// A setting that must be a whole number from least to most; empty gives the fallback,
// and so does anything else, with one console line.
int settingInt(const QString& text, int fallback, int least, int most, const QString& key) {
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        console::err(QStringLiteral("Setting %1 is not a whole number: %2").arg(key, text));
        return fallback;
    }
    if (value < least || value > most) {
        console::err(QStringLiteral("Setting %1 must lie from %2 to %3: %4")
                         .arg(key)
                         .arg(least)
                         .arg(most)
                         .arg(value));
        return fallback;
    }
    return value;
}

// Milliseconds per tick of a game's clock.
constexpr int kSlowestSpeed = 60000;

// The MODE setting; a number that is no mode plays normally.
play::Mode modeSetting(int value) {
    switch (value) {
    case 0:
        return play::Mode::Play;
    case 1:
        return play::Mode::BoardDesign;
    case 2:
        return play::Mode::MapDesign;
    case 3:
        return play::Mode::Test;
    default:
        break;
    }
    console::err(QStringLiteral("Setting MODE has no mode %1; playing normally").arg(value));
    return play::Mode::Play;
}

} // namespace

AppService::AppService(int w, int h, GameWindow* mainWindow)
    : window(mainWindow), width(w), height(h), centreX(w / 2), centreY(h / 2),
      storyReader_(files::beside(QStringLiteral("res/xml/story.xml"))),
      dictionaryReader_(files::beside(QStringLiteral("res/xml/dictionary.xml"))),
      propsReader_(files::beside(QStringLiteral("res/xml/props.xml"))) {
    // hasLanguage() reads the dictionary, which is ready because the initialiser list has built
    // its reader. A language it does not know is dropped with a console line, and the other
    // candidates decide.
    QString setting = getSetting(QStringLiteral("LANGUAGE")).trimmed();
    if (!setting.isEmpty() && !hasLanguage(setting)) {
        console::err(QStringLiteral("Setting LANGUAGE names no language of the texts: ") + setting);
        setting.clear();
    }
    // The whole range of int is let through, so that a number without a mode reaches modeSetting()
    // and is reported there.
    mode = modeSetting(settingInt(getSetting(QStringLiteral("MODE")), 0,
                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                  QStringLiteral("MODE")));
    speed = settingInt(getSetting(QStringLiteral("SPEED")), 1000, 1, kSlowestSpeed,
                       QStringLiteral("SPEED"));

    // The timer starts at the first call, so that call returns about 0 and later ones the
    // milliseconds since. Copies of the function share one timer through the pointer.
    monotonicMillis = [since = std::make_shared<QElapsedTimer>()] {
        if (!since->isValid())
            since->start();
        return since->elapsed();
    };

    dao = std::make_unique<DaoService>(version);
    if (dao->database().openFailure().isEmpty()) {
        readStore();
    } else {
        // Nothing to read until the player chooses to play without saving.
        profile = DaoService::blankProfile();
        // Keeps progress matching the blank profile, as loadProfile() does for a stored one.
        parseProfileProgress();
    }
    // The player's own choice is in the store, when there is one to read.
    const QString chosen = dao->database().openFailure().isEmpty() ? dao->language() : QString();
    // The player's stored choice stands first, then the setting, then the desktop's languages. The
    // first two may be empty; hasLanguage() turns an empty code down by its length.
    QStringList wanted{chosen, setting};
    wanted << desktopLanguages([](const char* name) { return qEnvironmentVariable(name); });
    useLanguage(pickLanguage(wanted, [this](const QString& code) { return hasLanguage(code); }));

    initCursors();

    QString family;
    QFile fontFile(QStringLiteral(":/font.properties"));
    if (fontFile.open(QIODevice::ReadOnly)) {
        // Data that is no font gives the id -1, for which Qt lists no families, so family stays
        // empty and the system font is used.
        const int id = QFontDatabase::addApplicationFontFromData(fontFile.readAll());
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            family = families.first();
    }
    if (family.isEmpty())
        console::err(QStringLiteral("The game's font could not be loaded; using a system font"));
    for (int size : kFontSizes) {
        QFont f = family.isEmpty() ? QFont() : QFont(family);
        f.setBold(true);
        // Pixels rather than points, so the text keeps its size in the layout whatever the
        // screen's dots per inch.
        f.setPixelSize(size);
        f.setStyleStrategy(QFont::PreferAntialias);
        fonts_.push_back(f);
    }
}

AppService::~AppService() = default;

void AppService::readStore() {
    // A failure here costs just this one board: it is reported, and the player's settings and
    // profile are still read.
    try {
        dao->updatePipSolution(27, QString::fromLatin1(kLevel27Pipes));
    } catch (const std::exception& e) {
        console::err(QStringLiteral("Level 27 could not be restored: ") + e.what());
    }
    customMouse = dao->isCustomMouse();
    fullScreen = dao->isFullScreen();
    loadProfile();
}

QString AppService::storeRefused() const {
    const db::Database& store = dao->database();
    // Once the player has chosen to play without saving there is nothing left to report, so the
    // reason for the failure is held back.
    return store.withoutSaving() ? QString() : store.openFailure();
}

void AppService::playWithoutSaving() {
    // The store has to change over before readStore() uses it. The cursors come last, because
    // readStore() may change customMouse.
    dao->database().playWithoutSaving();
    readStore();
    initCursors();
}

bool AppService::hasLanguage(const QString& code) const {
    // The code becomes part of the lookup path, so it must be two letters before it is joined on;
    // a text such as "a/b" stops here. A language then counts as present when the dictionary's
    // title row has a text for it.
    return code.size() == 2 && code.at(0).isLetter() && code.at(1).isLetter() &&
           !dictionaryReader_.lookupText(QStringLiteral("results_table/row[@id='title']/") + code)
                .isEmpty();
}

QList<Language> AppService::offeredLanguages() const {
    QList<Language> offered;
    for (const Language& l : allLanguages()) {
        if (hasLanguage(l.code))
            offered << l;
    }
    return offered;
}

void AppService::useLanguage(const QString& code) {
    // Set first, because getText() uses it to find the title.
    language = code;
    setFormatLanguage(language);
    title = getText(QStringLiteral("title"));
}

QString AppService::getText(const QString& id) const {
    return dictionaryReader_.rowText(id, language);
}

QString AppService::getStoryText(int n) const {
    return storyReader_.rowText(QString::number(n), language);
}

QString AppService::getStoryImage(int n) const {
    // "IMG" is passed where the texts pass a language code, so a picture is looked up under the
    // same row number as its text.
    return storyReader_.rowText(QString::number(n), QStringLiteral("IMG"));
}

QString AppService::getSetting(const QString& key) const {
    return propsReader_.lookupText(QStringLiteral("settings/") + key);
}

void AppService::loadProfile() {
    profile = dao->getDefaultProfile();
    parseProfileProgress();
    // If setting the sound switches throws, the message goes to the console and the loaded profile
    // stays in use.
    try {
        sound.setSwitches(getProfileInt(QStringLiteral("sound")),
                          getProfileInt(QStringLiteral("effect")));
    } catch (const std::exception& e) {
        console::err(QString::fromUtf8(e.what()));
    }
}

void AppService::parseProfileProgress() {
    // No lists (a free slot): forget those of a player loaded before.
    progress = profile.value(QStringLiteral("seq")).isEmpty() ? profile::Progress()
                                                              : profile::Progress(profile);
}

unsigned AppService::seed() {
    return static_cast<unsigned>(seeds_());
}

int AppService::getProfileInt(const QString& key) const {
    // A missing key or a text that is no number gives 0.
    return profile.value(key).trimmed().toInt();
}

// Hands out the names of a player's damaged fields once: the id is remembered, so a second call
// for the same player gives an empty list. Ids below 1 are never remembered. A value of "seq,cmp"
// comes back as two names.
QStringList AppService::takeDamagedFields() {
    const int id = playerId();
    const QString damaged = profile.value(QStringLiteral("damaged"));
    if (id < 1 || damaged.isEmpty() || toldDamaged_.contains(id))
        return {};
    toldDamaged_.insert(id);
    return damaged.split(QLatin1Char(','));
}

ProfileMap AppService::getProfileById(int slot) {
    return dao->getProfile(slot);
}

void AppService::initCursors() {
    if (!customMouse) {
        for (QCursor& c : cursors_)
            c = QCursor(Qt::ArrowCursor);
        return;
    }
    const QString names[] = {QStringLiteral("cursor"), QStringLiteral("cursor_"),
                             QStringLiteral("cursor__")};
    for (int i = 0; i < 3; ++i) {
        // A picture that cannot be had costs just its own cursor, which becomes the arrow. The hot
        // spot is the picture's top left corner.
        const Icon picture = images.getCursorIcon(names[i]);
        cursors_[i] = picture ? QCursor(*picture, 0, 0) : QCursor(Qt::ArrowCursor);
    }
}

void AppService::usePixelRatios(PixelRatios ratios) {
    // Cursors are built from pictures of one set of ratios, so they are made again when
    // setPixelRatios() returns true.
    if (!images.setPixelRatios(ratios))
        return;
    initCursors();
}

void AppService::toggleCustomMouse() {
    customMouse = !customMouse;
    initCursors();
}

AppService::Icon AppService::scaleIcon(const Icon& icon, double factor) {
    // A factor of 0 means "leave the size alone", not an empty picture.
    if (factor == 0 || !icon)
        return icon;
    // The layout size as at 1x; a sharper picture keeps its extra device pixels.
    const double ratio = icon->devicePixelRatio();
    const QSizeF logical = icon->deviceIndependentSize();
    // The layout size is cut to whole units before it is turned into device pixels. A picture 200
    // pixels wide at ratio 2 is 100 wide in the layout; factor 0.5 makes w = 50, scales to 100
    // pixels and, with the ratio set again, draws 50 wide.
    const int w = static_cast<int>(logical.width() * factor);
    const int h = static_cast<int>(logical.height() * factor);
    QPixmap scaled = icon->scaled(qRound(w * ratio), qRound(h * ratio), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QString AppService::formatTime(long long seconds) {
    // Negative times show as 0:00. 65 seconds give 1:05 and 3725 give 1:02:05; the minutes are
    // padded just when hours stand before them.
    seconds = std::max(0LL, seconds);
    const long long hours = seconds / 3600;
    const long long minutes = (seconds % 3600) / 60;
    const long long secs = seconds % 60;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2").arg(minutes).arg(secs, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

QString AppService::joinInts(const std::vector<int>& values) {
    QStringList pieces;
    for (int v : values)
        pieces << QString::number(v);
    return pieces.join(QLatin1Char(','));
}

std::vector<int> AppService::toIntArray(const QString& text, const QString& separatorRegex) {
    QStringList pieces = text.split(QRegularExpression(separatorRegex));
    // Empty pieces at the end are dropped, so "1,2," gives two numbers and an empty text none. One
    // in the middle, as in "1,,2", is kept and throws below.
    while (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    std::vector<int> values;
    for (const QString& piece : pieces) {
        bool ok = false;
        const int v = piece.trimmed().toInt(&ok);
        if (!ok)
            throw std::invalid_argument("not a whole number: " + piece.toStdString());
        values.push_back(v);
    }
    return values;
}

int AppService::countOccurrences(const QString& text, const QString& part) {
    return profile::countOccurrences(text, part);
}

float AppService::roundTo(float value, int decimals) {
    return profile::roundTo(value, decimals);
}

void AppService::setQualityHints(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

namespace {

// The game writes numbers as its language does, whatever the desktop's locale.
QLocale& formatLocale() {
    // English until setFormatLanguage() assigns another; callers get a reference, so the change
    // reaches every later format.
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// French sets its groups and the percent sign apart with a space that never breaks; the
// narrow one Qt uses is not in every font, the plain one is.
QString withPlainSpaces(QString text) {
    return text.replace(QChar(0x202F), QChar(0x00A0));
}

} // namespace

void AppService::setFormatLanguage(const QString& language) {
    // Codes are compared exactly, in capitals, and a language not named here is formatted as US
    // English. 1234567 reads 1,234,567 in English and 1.234.567 in Dutch.
    if (language == QLatin1String("FR"))
        formatLocale() = QLocale(QLocale::French, QLocale::France);
    else if (language == QLatin1String("NL"))
        formatLocale() = QLocale(QLocale::Dutch, QLocale::Netherlands);
    else
        formatLocale() = QLocale(QLocale::English, QLocale::UnitedStates);
    formatLocale().setNumberOptions(QLocale::DefaultNumberOptions);
}

QString AppService::formatNumber(long long value) {
    return withPlainSpaces(formatLocale().toString(value));
}

QString AppService::formatPercent(float pct) {
    const QLocale& locale = formatLocale();
    QString number = locale.toString(static_cast<double>(roundTo(pct, 2)), 'f', 2);
    const QString point = locale.decimalPoint();
    // The decimal point stops this loop, so zeros of the whole part survive: 100.00 becomes "100."
    // and then "100", while 12.50 becomes "12.5".
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(point))
        number.chop(point.size());
    // French sets the sign apart from the number; the other languages write it straight after, as
    // in 12.5%.
    const bool spaced = locale.language() == QLocale::French;
    return withPlainSpaces(number) + (spaced ? QStringLiteral(" %") : QStringLiteral("%"));
}

QFont AppService::font(int size) const {
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
        if (kFontSizes[i] == size)
            return fonts_[i];
    console::err(QStringLiteral("No font of size %1; using 16").arg(size));
    // Index 2 is the 16 of kFontSizes, so an unlisted size still gets a usable font.
    return fonts_[2];
}

} // namespace services
