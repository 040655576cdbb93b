#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace db {

// One result row: every value as text, in the order of the result's columns.
class Row {
public:
    // The value of a column; a null QString when the row has no such column.
    QString get(const QString& name) const { return values_.value(name); }
    bool has(const QString& name) const { return values_.contains(name); }
    QString getValue(int index) const { return values_.value(names_.at(index)); }
    QString getName(int index) const { return names_.at(index); }
    int size() const { return static_cast<int>(names_.size()); }

    // A null value is kept as the empty text, so a column is never absent.
    void put(const QString& name, const QString& value);

    const QMap<QString, QString>& toMap() const { return values_; }

private:
    QStringList names_;
    QMap<QString, QString> values_;
};

} // namespace db
