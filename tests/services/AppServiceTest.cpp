/*
 * Starts AppService against text files and a data home made for the test, and checks what it takes
 * from each. ProgramFolder supplies dictionary.xml, story.xml and props.xml, from which the
 * service gets its texts, language, mode and speed, while players come through service.dao from
 * the database. The files must be written before the service is constructed, because the settings
 * are read at that point. Profile changes made through dao reach service.profile and
 * service.progress when loadProfile is called.
 */
#include "services/AppService.h"
#include "support/ServiceSupport.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Only EN and FR have texts, which is why the settings NL and XX count as languages that do not
// exist.
const QByteArray kDictionary = "<results_table>"
                               "<row id=\"title\"><EN>Cindermoor</EN><FR>Cendrelande</FR></row>"
                               "<row id=\"menu.start\"><EN>Start</EN><FR>Jouer</FR></row>"
                               "</results_table>";
// A single page with id 1, so asking for page 2 exercises the empty answer.
const QByteArray kStory =
    "<results_table><row id=\"1\"><EN>Once</EN><FR>Il etait</FR><IMG>char3</IMG></row>"
    "</results_table>";

// A program folder of its own, with the text files a test gives it.
class ProgramFolder {
public:
    // The program directory is state shared by the whole process, so two of these folders must not
    // be in use at the same time.
    ProgramFolder() {
        QDir(dir.path()).mkpath(QStringLiteral("res/xml"));
        files::setProgramDir(dir.path());
    }
    // The body runs before the member dir is destroyed, so the shared setting lets go of the path
    // before QTemporaryDir deletes the folder.
    ~ProgramFolder() { files::setProgramDir(QString()); }
    void write(const QString& name, const QByteArray& content) {
        QFile f(dir.path() + QStringLiteral("/res/xml/") + name);
        // A failed ASSERT leaves only this function; the calling test carries on with the file
        // missing. Truncate lets a second write of the same name replace the first.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QTemporaryDir dir;
};

// Values go in unescaped, so they must not contain markup. An empty argument gives an empty
// element, which stands for a setting that was not made.
QByteArray props(const char* language, const char* mode, const char* speed) {
    return QByteArray("<settings><LANGUAGE>") + language + "</LANGUAGE><MODE>" + mode +
           "</MODE><SPEED>" + speed + "</SPEED></settings>";
}

} // namespace

TEST(AppService, ReadsLanguageModeAndSpeedOnceAtStart) {
    testing_support::ScopedDataHome home;
    const struct {
        const char* language;
        const char* mode;
        const char* speed;
        QString expectLanguage;
        play::Mode expectMode;
        int expectSpeed;
        QString start;
        // An empty value is not a refused one: EN with no mode and no speed expects 0 lines, while
        // "abc" and "-5" together expect 2, and both fall back to Play and 1000.
        int consoleLines; // one for each value refused
    } cases[] = {
        {"FR", "3", "20", "FR", play::Mode::Test, 20, "Jouer", 0},
        {"EN", "", "", "EN", play::Mode::Play, 1000, "Start", 0},
        {"EN", "abc", "-5", "EN", play::Mode::Play, 1000, "Start", 2},
        // A number that is no mode plays normally.
        {"EN", "7", "", "EN", play::Mode::Play, 1000, "Start", 1},
        {"EN", "99", "", "EN", play::Mode::Play, 1000, "Start", 1},
        // No language set: the desktop's when the texts have it, else English.
        {"", "1", "7", "EN", play::Mode::BoardDesign, 7, "Start", 0},
        // A language the texts do not have is no language at all.
        {"XX", "2", "", "EN", play::Mode::MapDesign, 1000, "Start", 1},
        {"NL", "", "", "EN", play::Mode::Play, 1000, "Start", 1},
        // Speeds no game could keep are refused like any bad number.
        {"EN", "", "2000000000", "EN", play::Mode::Play, 1000, "Start", 1},
        {"EN", "", "99999999999999999999", "EN", play::Mode::Play, 1000, "Start", 1},
        {"EN", "", "0", "EN", play::Mode::Play, 1000, "Start", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.mode + "/" + c.speed);
        // Declared before the service, so it is destroyed after it and the files exist for the
        // service's whole life.
        ProgramFolder folder;
        folder.write("dictionary.xml", kDictionary);
        folder.write("story.xml", kStory);
        folder.write("props.xml", props(c.language, c.mode, c.speed));
        // Has to be in place before the service is built, since refused settings are reported
        // during construction.
        console::Capture console;
        services::AppService service(1024, 768, nullptr);
        EXPECT_EQ(service.language, c.expectLanguage);
        EXPECT_EQ(service.mode, c.expectMode);
        EXPECT_EQ(service.speed, c.expectSpeed);
        EXPECT_EQ(service.getText("menu.start"), c.start);
        // Other output may be captured as well, so just the lines that begin with "Setting " are
        // counted.
        int settingLines = 0;
        for (const QString& line : console.lines())
            settingLines += line.startsWith(QStringLiteral("Setting ")) ? 1 : 0;
        EXPECT_EQ(settingLines, c.consoleLines) << console.lines().join('|').toStdString();

        // The language stays what it was at start even if the file changes.
        folder.write("props.xml", props("NL", "2", "9"));
        EXPECT_EQ(service.getText("menu.start"), c.start);
        EXPECT_EQ(service.mode, c.expectMode);
    }
}

TEST(AppService, StoryPagesAndSettingsComeFromTheirFiles) {
    testing_support::ScopedDataHome home;
    ProgramFolder folder;
    folder.write("dictionary.xml", kDictionary);
    folder.write("story.xml", kStory);
    folder.write("props.xml", props("FR", "", ""));
    services::AppService service(1024, 768, nullptr);
    // Text and image come from the same row: the text from the column of the chosen language, the
    // image from IMG, which is not translated.
    EXPECT_EQ(service.getStoryText(1), QStringLiteral("Il etait"));
    EXPECT_EQ(service.getStoryImage(1), QStringLiteral("char3"));
    EXPECT_EQ(service.getStoryText(2), QString());
    EXPECT_EQ(service.getSetting("LANGUAGE"), QStringLiteral("FR"));
    EXPECT_EQ(service.title, QStringLiteral("Cendrelande"));
}

TEST(AppService, MissingTextFilesLeaveTextsEmptyButTheGameStarts) {
    testing_support::ScopedDataHome home;
    ProgramFolder folder;
    // The settings element is never closed, so even the readable LANGUAGE value in it is not used.
    folder.write("props.xml", "<settings><LANGUAGE>EN</LANGUAGE>"); // not well-formed
    console::Capture capture;
    services::AppService service(1024, 768, nullptr);
    EXPECT_EQ(service.mode, play::Mode::Play);
    EXPECT_EQ(service.speed, 1000);
    EXPECT_EQ(service.getText("menu.start"), QString());
    EXPECT_EQ(service.getStoryText(1), QString());
    // One line for each unreadable file, not one for every text.
    const QStringList lines = capture.lines().filter(QStringLiteral("node not found: "));
    // Mode and speed are wanted from the same broken file, yet only the first value asked for is
    // reported.
    EXPECT_EQ(lines.filter(QStringLiteral("settings/")),
              QStringList{QStringLiteral("node not found: settings/LANGUAGE")});
    // The dictionary and the story share the root name results_table, hence two lines for two
    // absent files.
    EXPECT_EQ(lines.filter(QStringLiteral("results_table/")).size(), 2)
        << lines.join('\n').toStdString();
    // Nobody is logged in on a fresh machine.
    EXPECT_EQ(service.profile.value("id"), QStringLiteral("-1"));
}

TEST(AppService, LoadProfileParsesTheProgressLists) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    EXPECT_TRUE(service.progress.empty());
    // Slot 4 is still free, so the save below also creates the progress lists.
    services::ProfileMap slot = service.dao->getProfile(4);
    service.dao->saveProfile(slot, QStringLiteral("Kit"), 2);
    service.dao->setDefaultProfile(4);
    // The service read its profile at construction, before this player existed, and has to be told
    // to read again.
    service.loadProfile();
    EXPECT_EQ(service.getProfileInt("id"), 4);
    EXPECT_EQ(service.progress.prc(), service.profile.value("prc"));
    // 80 levels with 3 games each.
    EXPECT_EQ(service.progress.seq().split(',').size(), 240);
    // Level and game both count from 0, so game 2 of level 79 is entry 3 * 79 + 2 = 239, the last
    // one.
    EXPECT_EQ(service.progress.gameBehind(79, 2),
              service.profile.value("seq").section(',', 239, 239).toInt());
    EXPECT_EQ(service.progress.cmp().split(',').size(), 80);
    EXPECT_EQ(service.progress.boss(), QStringLiteral("0,0,0,0,0,0,0,0"));
    EXPECT_EQ(service.progress.found(), QStringLiteral("0,0,0,0,0,0,0,0"));

    // Losing the current player drops the lists of the one before.
    service.dao->resetProfile(4);
    service.loadProfile();
    EXPECT_EQ(service.profile.value("id"), QStringLiteral("-1"));
    EXPECT_TRUE(service.progress.empty());
    EXPECT_TRUE(service.progress.cmp().isEmpty());
}

TEST(AppService, APlayerOfA137DatabaseStartsWithShowMistakesOn) {
    testing_support::ScopedDataHome home;
    {
        services::DaoService last(QStringLiteral("1.37"));
        services::ProfileMap slot = last.getProfile(5);
        // A value that differs from the default shows below that the upgrade keeps the player's
        // own choices.
        slot["sound"] = QStringLiteral("0");
        last.saveProfile(slot, QStringLiteral("Ivy"), 2);
        last.setDefaultProfile(5);
        // Back to the profiles table of 1.37, which had no such column.
        last.database().execute(QStringLiteral("ALTER TABLE APP.PROFILES DROP COLUMN MISTAKES"));
    }
    console::Capture capture;
    services::AppService service(1024, 768, nullptr);
    EXPECT_EQ(service.profile.value("name"), QStringLiteral("Ivy"));
    EXPECT_EQ(service.getProfileInt(QStringLiteral("sound")), 0);
    EXPECT_EQ(service.getProfileInt(QStringLiteral("mistakes")), 1);

    // Once the column exists, a stored 0 must survive a reload and not be replaced by the default
    // again.
    services::ProfileMap p = service.profile;
    p["mistakes"] = QStringLiteral("0");
    service.dao->saveProfile(p, QStringLiteral("Ivy"), 2);
    service.loadProfile();
    EXPECT_EQ(service.getProfileInt(QStringLiteral("mistakes")), 0);
}

TEST(AppService, FontsComeInTheNineBoldSizes) {
    testing_support::ScopedDataHome home;
    services::AppService service(1024, 768, nullptr);
    for (int size : {12, 14, 16, 18, 20, 22, 24, 36, 60}) {
        const QFont f = service.font(size);
        EXPECT_TRUE(f.bold());
        EXPECT_EQ(f.pixelSize(), size);
    }
}
