#pragma once

#include "layout/items/gLabel.h"

namespace boss {

// One cell of the sliding picture: it shows a piece ("PUZZ") or the empty cell
// ("VOID"). Its creation row and column never change; its content does.
class Node : public items::gLabel {
    Q_OBJECT
public:
    Node(int row, int col, int number, const QString& name, const Icon& picture,
         items::MouseListener* listener);

    int row() const { return row_; }
    int col() const { return col_; }
    int number() const { return number_; }
    QString name() const { return objectName(); }
    bool isVoid() const { return name() == QLatin1String("VOID"); }

    // Takes over the content of another cell.
    void show(int number, const QString& name, const Icon& picture);

private:
    int row_;
    int col_;
    int number_;
};

} // namespace boss
