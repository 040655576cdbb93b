#include "util/xml/XlmLibReader.h"

#include "util/console/Console.h"

#include <QFileInfo>

#include <pugixml.hpp>

namespace xml {
namespace {
constexpr qint64 kSettledMillis = 2000;
}

XlmLibReader::XlmLibReader(const QString& filePath) : path_(filePath) {}
XlmLibReader::~XlmLibReader() = default;
XlmLibReader::XlmLibReader(XlmLibReader&&) noexcept = default;
XlmLibReader& XlmLibReader::operator=(XlmLibReader&&) noexcept = default;

bool XlmLibReader::ensureParsed() const {
    const QFileInfo info(path_);
    // A folder (or a device) under the file's name is no file to parse: the parser would
    // take whatever size the system reports for it.
    if (!info.isFile()) {
        doc_.reset();
        parsedOk_ = false;
        stamp_ = QDateTime();
        size_ = -1;
        fileState_ = info.exists() ? QStringLiteral("not a file") : QStringLiteral("missing");
        return false;
    }
    const QDateTime stamp = info.lastModified();
    const qint64 size = info.size();
    fileState_ =
        QString::number(stamp.toMSecsSinceEpoch()) + QLatin1Char('/') + QString::number(size);
    // File times are coarse: a file changed within the same tick as the one we read
    // may show the same time and size. Trust the copy only for files that were already
    // old when we read them.
    const bool settled = stamp_.isValid() && stamp_.msecsTo(readAt_) > kSettledMillis;
    if (doc_ && settled && stamp == stamp_ && size == size_)
        return parsedOk_;
    readAt_ = QDateTime::currentDateTimeUtc();
    rows_.clear();
    indexed_ = false;

    doc_ = std::make_unique<pugi::xml_document>();
    const QByteArray native = path_.toLocal8Bit();
    parsedOk_ = static_cast<bool>(doc_->load_file(native.constData()));
    stamp_ = stamp;
    size_ = size;
    return parsedOk_;
}

QString XlmLibReader::lookupText(const QString& expression) const {
    try {
        if (!ensureParsed()) {
            reportUnreadable(expression);
            return {};
        }
        const QByteArray query = expression.toUtf8();
        const pugi::xpath_query xpath(query.constData());
        return QString::fromStdString(xpath.evaluate_string(*doc_));
    } catch (const std::exception&) {
        console::out(QStringLiteral("node not found: ") + expression);
        return {};
    }
}

void XlmLibReader::reportUnreadable(const QString& expression) const {
    // A missing or broken file is told once, not at every text of every screen.
    if (reportedState_ != fileState_) {
        reportedState_ = fileState_;
        console::out(QStringLiteral("node not found: ") + expression);
    }
}

QString XlmLibReader::rowText(const QString& id, const QString& field) const {
    if (!ensureParsed()) {
        reportUnreadable(QStringLiteral("results_table/row[@id='") + id + QStringLiteral("']/") +
                         field);
        return {};
    }
    if (!indexed_) {
        indexed_ = true;
        // XPath's string value: every text within the field, in order.
        const pugi::xpath_query stringValue(".");
        for (const pugi::xml_node row : doc_->child("results_table").children("row")) {
            const QString rowId = QString::fromUtf8(row.attribute("id").value());
            for (const pugi::xml_node child : row.children()) {
                if (child.type() != pugi::node_element)
                    continue;
                const QString key = rowId + QLatin1Char('\n') + QString::fromUtf8(child.name());
                if (!rows_.contains(key))
                    rows_.insert(key, QString::fromStdString(
                                          stringValue.evaluate_string(pugi::xpath_node(child))));
            }
        }
    }
    return rows_.value(id + QLatin1Char('\n') + field);
}

} // namespace xml
