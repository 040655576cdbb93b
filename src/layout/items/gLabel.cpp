/*
 * Draws a label and turns mouse, keyboard and programmed presses into calls on its listener. The
 * label does not change its own looks on hover: it reports entered and exited, and showPointerOver
 * is there to switch colour and picture. Keyboard focus uses the same two reports, so both ways of
 * pointing look alike. Every listener call goes through guarded, and listener_ is read again
 * between the steps of a click because a step may detach or replace it.
 */
#include "layout/items/gLabel.h"

#include "services/AppService.h"
#include "util/console/Console.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace items {
namespace {

// A negative alignment means the caller has no preference.
int horizontal(int alignment, int fallback) {
    return alignment < 0 ? fallback : alignment;
}

// A listener's failure is reported and absorbed: it must never reach Qt's loop.
template <class F> void guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        console::err(QStringLiteral("Action failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        console::err(QStringLiteral("Action failed"));
    }
}

} // namespace

gLabel::gLabel(QWidget* parent) : QWidget(parent) {
    // Without a listener the mouse passes through to whatever lies beneath, so a caption laid over
    // a button does not block it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

gLabel::gLabel(int alignment, const QString& text, const QFont& font, const QColor& highlight,
               const QColor& normal)
    : gLabel() {
    text_ = text;
    setFont(font);
    highlight_ = highlight;
    normal_ = normal;
    textColor_ = normal;
    alignment_ = horizontal(alignment, Qt::AlignLeft);
}

gLabel::gLabel(int alignment, gui::MouseListener* listener, const QString& name,
               const QString& text, const QFont& font, const QColor& highlight,
               const QColor& normal)
    : gLabel(alignment, text, font, highlight, normal) {
    setObjectName(name);
    attachListener(listener);
}

gLabel::gLabel(bool hoverAsNormal, int alignment, const Icon& hoverIcon, const Icon& normalIcon,
               gui::MouseListener* listener, const QString& name, const QString& text,
               const QFont& font, const QColor& highlight, const QColor& normal)
    : gLabel(alignment, listener, name, text, font, highlight, normal) {
    // The pictures count only as a pair. If either is missing neither is kept, and the label shows
    // its text alone, at the left when alignment is -1.
    if (hoverIcon && normalIcon) {
        hoverIcon_ = hoverIcon;
        // With hoverAsNormal the hover picture is also the resting one, so only the text colour
        // changes under the pointer.
        normalIcon_ = hoverAsNormal ? hoverIcon : normalIcon;
        alignment_ = horizontal(alignment, Qt::AlignHCenter);
    }
    shown_ = normalIcon_;
}

gLabel::gLabel(const Icon& icon) : gLabel() {
    alignment_ = Qt::AlignHCenter;
    shown_ = icon;
}

gLabel::gLabel(const QString& name, gui::MouseListener* listener, const Icon& icon) : gLabel(icon) {
    setObjectName(name);
    attachListener(listener);
}

gLabel::gLabel(const Icon& icon, const QString& text, const QFont& font, const QColor& highlight,
               const QColor& normal)
    : gLabel(Qt::AlignHCenter, text, font, highlight, normal) {
    shown_ = icon;
}

gLabel::gLabel(int tag, const Icon& hoverIcon, const Icon& normalIcon, gui::MouseListener* listener,
               const QString& name)
    : gLabel(-1, listener, name, QString(), QFont(), QColor(), QColor()) {
    if (hoverIcon && normalIcon) {
        hoverIcon_ = hoverIcon;
        normalIcon_ = normalIcon;
    }
    alignment_ = Qt::AlignHCenter;
    shown_ = normalIcon_;
    tag_ = tag;
}

void gLabel::attachListener(gui::MouseListener* listener) {
    listener_ = listener;
    // Mouse handling follows the listener, so attaching one makes the label clickable and
    // detaching it lets the mouse through again.
    setAttribute(Qt::WA_TransparentForMouseEvents, listener == nullptr);
}

void gLabel::detachListener() {
    attachListener(nullptr);
}

void gLabel::setIcons(const Icon& normalIcon, const Icon& hoverIcon, const QString& text) {
    normalIcon_ = normalIcon;
    hoverIcon_ = hoverIcon;
    text_ = text;
    showNormalIcon();
}

void gLabel::showNormalIcon() {
    setIcon(normalIcon_);
}
void gLabel::showHoverIcon() {
    setIcon(hoverIcon_);
}

void gLabel::showPointerOver(bool over) {
    setTextColor(over ? highlight_ : normal_);
    // A label lacking the picture for the new state keeps the one it shows and changes only its
    // text colour.
    if (over && hoverIcon_)
        showHoverIcon();
    else if (!over && normalIcon_)
        showNormalIcon();
}

void gLabel::showNormalPicture() {
    if (normalIcon_)
        showNormalIcon();
}

void gLabel::setIcon(const Icon& icon) {
    // Copies of one pixmap share a cache key, so setting the same picture again costs no repaint.
    // Two empty icons also count as the same.
    const bool same =
        (!icon && !shown_) || (icon && shown_ && icon->cacheKey() == shown_->cacheKey());
    shown_ = icon;
    if (!same)
        update();
}

void gLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

void gLabel::setTextColor(const QColor& c) {
    if (c == textColor_)
        return;
    textColor_ = c;
    update();
}

void gLabel::setHorizontalAlignment(int alignment) {
    alignment_ = alignment;
    update();
}

void gLabel::setBorder(const QColor& color, int width) {
    borderColor_ = color;
    borderWidth_ = width;
    update();
}

QRect gLabel::pictureRect() const {
    if (!shown_ || shown_->isNull())
        return {};
    const QRect area = rect();
    // The size is in layout units, so a high-density pixmap is not taken for a larger picture. The
    // picture is never scaled to the label: one wider than the label gets a negative x when
    // centred and is cut at both sides.
    const QSize size = shown_->deviceIndependentSize().toSize();
    int x = (area.width() - size.width()) / 2;
    if (alignment_ & Qt::AlignLeft)
        x = 0;
    else if (alignment_ & Qt::AlignRight)
        x = area.width() - size.width();
    const int y = (area.height() - size.height()) / 2;
    return QRect(QPoint(x, y), size);
}

QRect gLabel::textArea(const QRect& picture) const {
    if (picture.isNull())
        return rect();
    // The text keeps to the picture's height but may use the label's full width. In a 190 by 45
    // label, a centred 100 by 20 picture lies at (45, 12) and the text area is (0, 12, 190, 20).
    return picture.united(QRect(0, picture.y(), width(), picture.height()));
}

int gLabel::textFlags() const {
    int flags = Qt::AlignVCenter | Qt::TextDontClip;
    // Over a picture the text is centred even when the picture itself is aligned left or right;
    // alignment_ then moves the picture only.
    if (shown_)
        flags |= Qt::AlignHCenter;
    else
        flags |= (alignment_ & Qt::AlignHorizontal_Mask) ? (alignment_ & Qt::AlignHorizontal_Mask)
                                                         : Qt::AlignLeft;
    return flags;
}

QRect gLabel::contentRect() const {
    const QRect picture = pictureRect();
    if (text_.isEmpty())
        return picture.isNull() ? rect() : picture;
    // Measured with the same area and flags as paintEvent uses, so the two must change together.
    // Cutting to rect() drops overflow that the widget could not show. A label with neither
    // picture nor text counts as its whole area.
    const QRect text =
        QFontMetrics(font()).boundingRect(textArea(picture), textFlags(), text_) & rect();
    return picture.isNull() ? text : picture.united(text);
}

void gLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    services::AppService::setQualityHints(painter);
    const QRect area = rect();
    const QRect picture = pictureRect();
    if (!picture.isNull())
        painter.drawPixmap(picture, *shown_);
    if (!text_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(textColor_);
        painter.drawText(textArea(picture), textFlags(), text_);
    }
    if (borderWidth_ > 0) {
        QPen pen(borderColor_);
        pen.setWidth(borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the rectangle's edge, so the rectangle is drawn inwards to keep the
        // whole border within the label. Width 3 in a label 100 wide insets by 1 at the left and 2
        // at the right: the lines run along columns 1 and 98 and fill 0 to 2 and 97 to 99.
        const int half = borderWidth_ / 2;
        painter.drawRect(area.adjusted(half, half, -half - (borderWidth_ % 2 ? 1 : 0),
                                       -half - (borderWidth_ % 2 ? 1 : 0)));
    }
}

gui::MouseEvent gLabel::eventFor(const QPointF& pos, Qt::MouseButton button) {
    return gui::MouseEvent{this, static_cast<int>(pos.x()), static_cast<int>(pos.y()),
                           static_cast<int>(button)};
}

void gLabel::reportEntered(const QPointF& pos) {
    if (gui::MouseListener* l = listener_)
        guarded([&] { l->entered(eventFor(pos, Qt::NoButton)); });
}

void gLabel::reportExited() {
    if (gui::MouseListener* l = listener_) {
        // A point outside the label, since an exit has no position of its own.
        const QPointF outside(-1, -1);
        guarded([&] { l->exited(eventFor(outside, Qt::NoButton)); });
    }
}

void gLabel::enterEvent(QEnterEvent* e) {
    reportEntered(e->position());
}

void gLabel::leaveEvent(QEvent*) {
    reportExited();
    // The listener has just put the looks back, so a label that still holds the keyboard's focus
    // is entered again at its middle.
    if (keyFocus_)
        reportEntered(rect().center());
}

void gLabel::setKeyFocus(bool on) {
    // Setting the state it already has reports nothing, so the listener does not hear the same
    // change twice.
    if (on == keyFocus_)
        return;
    keyFocus_ = on;
    if (on)
        reportEntered(rect().center());
    else if (isVisible())
        reportExited();
    else
        // Hidden: perhaps while its screen is being torn down, listener first. The look
        // goes back once the loop runs, and only if the label is still there.
        QTimer::singleShot(0, this, [this] {
            // The focus may have come back before the timer fired, and its looks must then stay.
            if (!keyFocus_)
                reportExited();
        });
}

void gLabel::click() {
    gui::MouseListener* l = listener_;
    if (!l)
        return;
    // Built once, so press, release and click all carry the same middle point and the left button.
    // The label must outlive the listener's calls, as listener_ is read after each.
    const gui::MouseEvent event = eventFor(rect().center(), Qt::LeftButton);
    guarded([&] { l->pressed(event); });
    // A press may already have replaced the screen; the release and the click go where
    // a real mouse's would, to the label the press began on.
    if (listener_ != l)
        return;
    guarded([&] { l->released(event); });
    if (listener_ != l)
        return;
    guarded([&] { l->clicked(event); });
    // No pointer stays behind over the label, so unless the keyboard's focus is on it
    // it goes back to the looks of a label the pointer has left.
    if (listener_ == l && !keyFocus_ && !underMouse())
        reportExited();
}

void gLabel::setSpokenName(const QString& textId, const QString& detail) {
    spokenNameId_ = textId;
    spokenDetail_ = detail;
}

void gLabel::mousePressEvent(QMouseEvent* e) {
    pressInside_ = true;
    if (gui::MouseListener* l = listener_)
        guarded([&] { l->pressed(eventFor(e->position(), e->button())); });
}

void gLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs a press that began on this label and a release within it; dragging off before
    // letting go gives only a release.
    const bool click = pressInside_ && rect().contains(e->position().toPoint());
    // Reset before the listener is called, so that the next release needs a press of its own.
    pressInside_ = false;
    gui::MouseListener* l = listener_;
    if (!l)
        return;
    const gui::MouseEvent event = eventFor(e->position(), e->button());
    guarded([&] { l->released(event); });
    // The release may have replaced the screen; a click still goes to the same listener.
    if (click && listener_ == l)
        guarded([&] { l->clicked(event); });
}

} // namespace items
