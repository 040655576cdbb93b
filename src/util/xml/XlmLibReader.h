#pragma once

#include <QDateTime>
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
    const QString& path() const { return path_; }

private:
    bool ensureParsed() const;

    QString path_;
    mutable std::unique_ptr<pugi::xml_document> doc_;
    mutable bool parsedOk_ = false;
    mutable QDateTime stamp_;
    mutable QDateTime readAt_;
    mutable qint64 size_ = -1;
    mutable QString fileState_;     // existence, time and size of the file as last seen
    mutable QString reportedState_; // the broken state already reported
};

} // namespace xml
