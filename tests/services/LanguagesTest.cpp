/*
 * Checks how a language code is chosen, first from environment values alone and then through an
 * AppService that reads its files from a temporary program directory. The table test runs on
 * pickFor, which passes made-up values to desktopLanguages and the result to pickLanguage, so it
 * needs no real variables or files. The last test works on process-wide state instead: ScopedEnv
 * changes real variables and LanguageFolder redirects the program directory, both before the
 * service is constructed. Each puts its change back in its destructor, so the objects must outlive
 * the service that depends on them.
 */
#include "services/Languages.h"
#include "services/AppService.h"
#include "support/ServiceSupport.h"
#include "util/files/ProgramFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

struct Environment {
    const char* language;
    const char* lcAll;
    const char* lang;
};

QString pickFor(const Environment& e, const QStringList& has) {
    const std::map<std::string, QString> values{{"LANGUAGE", QString::fromUtf8(e.language)},
                                                {"LC_ALL", QString::fromUtf8(e.lcAll)},
                                                {"LANG", QString::fromUtf8(e.lang)}};
    // A name outside the three in the map yields a null QString, so the result depends on the
    // case's row and not on the machine running the test.
    const auto environment = [&values](const char* name) {
        const auto it = values.find(name);
        return it == values.end() ? QString() : it->second;
    };
    return services::pickLanguage(services::desktopLanguages(environment),
                                  [&has](const QString& code) { return has.contains(code); });
}

} // namespace

TEST(Languages, TheDesktopsLanguageWhenTheTextsHaveIt) {
    // The same de_DE.UTF-8 gives DE against five codes but EN against three, which shows the
    // fallback when the texts lack the desktop's language.
    const QStringList five{"EN", "FR", "NL", "DE", "ES"};
    const QStringList three{"EN", "FR", "NL"};
    const struct {
        Environment environment;
        QStringList has;
        const char* expect;
    } cases[] = {
        {{"", "", "fr_FR.UTF-8"}, three, "FR"},
        {{"", "", "nl"}, three, "NL"},
        {{"", "", "de_DE.UTF-8"}, five, "DE"},
        {{"", "", "de_DE.UTF-8"}, three, "EN"},
        {{"", "", "es_ES@euro"}, five, "ES"},
        {{"", "", "C"}, five, "EN"},
        {{"", "", "C.UTF-8"}, five, "EN"},
        {{"", "", ""}, five, "EN"},
        {{"", "", "garbage!"}, five, "EN"},
        {{"nl:fr", "", "fr_FR.UTF-8"}, five, "NL"},
        // The first of the list the texts have; a missing one is passed over.
        {{"pt_BR:fr", "", "en_GB.UTF-8"}, five, "FR"},
        // LC_ALL stands above LANG.
        {{"", "nl_BE.UTF-8", "fr_FR.UTF-8"}, five, "NL"},
        // Under the plain locale the list is not read at all.
        {{"fr", "", "C"}, five, "EN"},
        {{"fr", "POSIX", "nl_NL"}, five, "EN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.environment.language) + "|" + c.environment.lcAll + "|" +
                     c.environment.lang);
        EXPECT_EQ(pickFor(c.environment, c.has), QString::fromLatin1(c.expect));
    }
}

TEST(Languages, EveryCodeIsOfferedInItsOwnName) {
    const QStringList codes{"EN", "FR", "NL", "DE", "ES"};
    const QStringList names{"English", "Français", "Nederlands", "Deutsch", "Español"};
    // A size mismatch must end the test here, because the loop indexes allLanguages() by the
    // positions of codes.
    ASSERT_EQ(services::allLanguages().size(), codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(services::allLanguages().at(i).code, codes.at(i));
        EXPECT_EQ(services::allLanguages().at(i).ownName, names.at(i));
    }
}

namespace {

// There are only EN, FR and NL columns, so a stored DE or a setting of XX has no texts to match in
// the service test.
const QByteArray kDictionary = "<results_table>"
                               "<row id=\"title\"><EN>Cindermoor</EN><FR>Cendrelande</FR>"
                               "<NL>Sintelveen</NL></row>"
                               "</results_table>";

class LanguageFolder {
public:
    // The folder is created first, since QFile does not create missing directories, and the
    // program directory is switched only once all three files are written.
    LanguageFolder(const char* setting) {
        QDir(dir.path()).mkpath(QStringLiteral("res/xml"));
        write("dictionary.xml", kDictionary);
        write("story.xml", "<results_table/>");
        write("props.xml", QByteArray("<settings><LANGUAGE>") + setting +
                               "</LANGUAGE><MODE></MODE><SPEED></SPEED></settings>");
        files::setProgramDir(dir.path());
    }
    // This body runs before the member dir is destroyed, so the program directory stops pointing
    // at the folder before it is deleted.
    ~LanguageFolder() { files::setProgramDir(QString()); }

private:
    void write(const char* name, const QByteArray& content) {
        QFile f(dir.path() + QStringLiteral("/res/xml/") + QString::fromLatin1(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir dir;
};

// Sets one variable for the life of the object, and puts the old value back.
class ScopedEnv {
public:
    // The old state is captured in the initialisers, before qputenv overwrites it. had_ is kept
    // apart because qgetenv returns an empty array both for an unset variable and for an empty
    // one.
    ScopedEnv(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace

TEST(Languages, ThePlayersChoiceThenTheSettingThenTheDesktopThenEnglish) {
    const struct {
        const char* choice; // stored by the title's switch, empty for none
        const char* setting;
        const char* lang;
        const char* expect;
    } cases[] = {
        {"NL", "FR", "fr_FR.UTF-8", "NL"},
        {"", "FR", "nl_NL.UTF-8", "FR"},
        {"", "", "nl_NL.UTF-8", "NL"},
        {"", "", "C", "EN"},
        {"", "XX", "fr_FR.UTF-8", "FR"},
        {"FR", "", "C", "FR"},
        // A stored choice the texts no longer have is passed over.
        {"DE", "", "nl_NL.UTF-8", "NL"},
    };
    ScopedEnv language("LANGUAGE", "");
    ScopedEnv all("LC_ALL", "");
    ScopedEnv messages("LC_MESSAGES", "");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + "|" + c.setting + "|" + c.lang);
        testing_support::ScopedDataHome home;
        LanguageFolder folder(c.setting);
        ScopedEnv lang("LANG", c.lang);
        if (*c.choice) {
            // This service is destroyed at the end of the block, so the one built below has to
            // find the choice in storage and not in shared memory.
            services::AppService first(1024, 768, nullptr);
            first.dao->saveLanguage(QString::fromLatin1(c.choice));
        }
        services::AppService service(1024, 768, nullptr);
        EXPECT_EQ(service.language, QString::fromLatin1(c.expect));
        EXPECT_EQ(service.title, service.getText(QStringLiteral("title")));
    }
}
