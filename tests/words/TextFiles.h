#pragma once

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

// The three text files as the game reads them: looked up with the same XPath
// expressions, so a test sees exactly the text a screen would show.
namespace words {

// Every language the game offers (its title is in the dictionary): the files must carry
// each of them whole.
const QStringList& languages();

class TextFiles {
public:
    // Parses the files beside the test programs; false (with a message) when one
    // is missing or not well-formed.
    bool load(QString* error);

    const pugi::xml_document& dictionary() const { return dictionary_; }
    const pugi::xml_document& story() const { return story_; }
    const pugi::xml_document& props() const { return props_; }

    QString text(const QString& id, const QString& language) const;
    QString storyText(int page, const QString& language) const;
    QString storyImage(int page) const;
    QString setting(const QString& key) const;

private:
    pugi::xml_document dictionary_;
    pugi::xml_document story_;
    pugi::xml_document props_;
};

// The string value of an XPath expression, as the game's reader evaluates it.
QString lookup(const pugi::xml_document& document, const QString& expression);

// The path of a text file beside the programs ("dictionary.xml", ...).
QString textFile(const QString& name);

// The ids the program asks for, those it names and those it builds from a prefix
// and a number or an ending.
QStringList programTextIds();

// Text ids found in the game's sources: literals handed straight to getText, and
// dotted literals of the families the screens use ("menu.x", "lbl.x", ...).
QStringList sourceTextIds(const QString& sourceDir);

} // namespace words
