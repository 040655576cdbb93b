#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <memory>

namespace pugi {
class xml_document;
}

namespace xml {

// Evaluates XPath expressions against one XML file. The file is parsed again only
// when its modification time or size changed, so an edited file still takes effect
// at the next lookup. A failure prints "node not found: " + expression and gives "";
// a missing or broken file is reported once until it changes.
class XlmLibReader {
public:
    explicit XlmLibReader(const QString& filePath);
    ~XlmLibReader();
    XlmLibReader(XlmLibReader&&) noexcept;
    XlmLibReader& operator=(XlmLibReader&&) noexcept;

    QString lookupText(const QString& expression) const;
    // What lookupText gives for "results_table/row[@id='ID']/FIELD" (the first row of
    // that id), from an index made once for each reading of the file: screens ask for
    // hundreds of texts, and an expression is compiled and walked for each.
    QString rowText(const QString& id, const QString& field) const;
    const QString& path() const { return path_; }

private:
    bool ensureParsed() const;
    // Says the file cannot be read, once for each state of it.
    void reportUnreadable(const QString& expression) const;

    QString path_;
    mutable std::unique_ptr<pugi::xml_document> doc_;
    mutable bool parsedOk_ = false;
    mutable QHash<QString, QString> rows_; // "id\nFIELD" -> text, made when first asked
    mutable bool indexed_ = false;
    mutable QDateTime stamp_;
    mutable QDateTime readAt_;
    mutable qint64 size_ = -1;
    mutable QString fileState_;     // existence, time and size of the file as last seen
    mutable QString reportedState_; // the broken state already reported
};

} // namespace xml
