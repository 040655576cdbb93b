#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace boss {

// The boss's name on a parchment plate of its own over the foot of the portrait, so it
// reads on any portrait: the red letters alone were lost on the dark ones.
class NamePlate : public QWidget {
    Q_OBJECT
public:
    NamePlate(const QString& name, const QFont& font, const QColor& colour,
              QWidget* parent = nullptr);

    const QString& name() const { return name_; }
    // The plate's size for its name: the text with room on both sides.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QColor colour_;
};

} // namespace boss
