#pragma once

#include "layout/gui/MouseListener.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

namespace items {

// Every button, picture and caption of the game: a picture with a text drawn over it,
// a hover and a normal picture and text colour. The action name is objectName().
class gLabel : public QWidget, public gui::PointerLooks {
    Q_OBJECT
public:
    using Icon = std::optional<QPixmap>;

    // plain
    explicit gLabel(QWidget* parent = nullptr);
    // text
    gLabel(int alignment, const QString& text, const QFont& font, const QColor& highlight,
           const QColor& normal);
    // full
    gLabel(int alignment, gui::MouseListener* listener, const QString& name, const QString& text,
           const QFont& font, const QColor& highlight, const QColor& normal);
    // button
    gLabel(bool hoverAsNormal, int alignment, const Icon& hoverIcon, const Icon& normalIcon,
           gui::MouseListener* listener, const QString& name, const QString& text,
           const QFont& font, const QColor& highlight, const QColor& normal);
    // picture
    explicit gLabel(const Icon& icon);
    // clickable picture
    gLabel(const QString& name, gui::MouseListener* listener, const Icon& icon);
    // captioned picture
    gLabel(const Icon& icon, const QString& text, const QFont& font, const QColor& highlight,
           const QColor& normal);
    // tagged
    gLabel(int tag, const Icon& hoverIcon, const Icon& normalIcon, gui::MouseListener* listener,
           const QString& name);

    void attachListener(gui::MouseListener* listener);
    void detachListener();
    gui::MouseListener* listener() const { return listener_; }
    // Presses, releases and clicks the label as a mouse in its middle would, and leaves no
    // pointer behind over it.
    void click();

    // The keyboard's focus: while the label holds it, its listener hears the pointer
    // enter as if it were over the label, and the looks stay when the real pointer leaves.
    void setKeyFocus(bool on);
    bool hasKeyFocus() const { return keyFocus_; }
    // The button Return presses on the card or panel that shows it.
    void setDefaultButton(bool on) { defaultButton_ = on; }
    bool isDefaultButton() const { return defaultButton_; }

    // What a screen reader calls a label whose text does not say it: a dictionary id,
    // read in the player's language when asked, and a detail after it ("Level 12").
    void setSpokenName(const QString& textId, const QString& detail = QString());
    QString spokenNameId() const { return spokenNameId_; }
    QString spokenDetail() const { return spokenDetail_; }

    void setIcons(const Icon& normalIcon, const Icon& hoverIcon, const QString& text);
    void showNormalIcon();
    void showHoverIcon();
    // The looks under the pointer: the highlight colour and the hover picture (if any).
    void showPointerOver(bool over) override;
    // The normal picture, if the label has one.
    void showNormalPicture() override;
    void setIcon(const Icon& icon); // what is shown now
    const Icon& icon() const { return shown_; }
    const Icon& normalIcon() const { return normalIcon_; }
    const Icon& hoverIcon() const { return hoverIcon_; }

    QString text() const { return text_; }
    void setText(const QString& text);
    void setTextColor(const QColor& c);
    QColor textColor() const { return textColor_; }
    QColor highlightColor() const { return highlight_; }
    QColor normalColor() const { return normal_; }
    void setHorizontalAlignment(int alignment); // Qt::AlignmentFlag
    int horizontalAlignment() const { return alignment_; }
    void setBorder(const QColor& color, int width); // a line border; width 0 removes it
    // Where the picture and the text are drawn: what a player sees of the label.
    QRect contentRect() const;

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    gui::MouseEvent eventFor(const QPointF& pos, Qt::MouseButton button);
    void reportEntered(const QPointF& pos);
    void reportExited();
    QRect pictureRect() const;
    QRect textArea(const QRect& picture) const;
    int textFlags() const;

    gui::MouseListener* listener_ = nullptr;
    Icon hoverIcon_;
    Icon normalIcon_;
    Icon shown_;
    QString text_;
    QString spokenNameId_;
    QString spokenDetail_;
    QColor highlight_;
    QColor normal_;
    QColor textColor_ = Qt::black;
    QColor borderColor_;
    int borderWidth_ = 0;
    int alignment_ = Qt::AlignLeft;
    int tag_ = 0;
    bool pressInside_ = false;
    bool keyFocus_ = false;
    bool defaultButton_ = false;
};

} // namespace items
