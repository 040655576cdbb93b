#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace items {

// A read-only, transparent multi-line text with 10 pixel margins, centred (1) or
// justified (3). Runs of twelve blanks (the indentation of the text files) are removed.
class gTextZone : public QWidget {
    Q_OBJECT
public:
    gTextZone(int alignment, int width, int height, const QString& text, const QFont& font,
              const QColor& colour);

    void setText(const QString& text);
    QString text() const { return text_; }
    // 1 centred, anything else justified.
    int alignment() const { return alignment_; }

    // The text as shown: every run of twelve blanks, from the left, removed.
    static QString stripIndentation(const QString& text);

    QSize sizeHint() const override { return preferred_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void layoutText();

    int alignment_;
    QString text_;
    QColor colour_;
    QSize preferred_{450, 120};
    QTextDocument document_;
};

} // namespace items
