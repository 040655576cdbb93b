#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

namespace menu {

// The picture shown, borderless and centred, while the program starts.
class Splash {
public:
    // Throws std::invalid_argument("Image Id does not have content.") for a blank path.
    explicit Splash(const QString& picturePath);
    ~Splash();

    void show();
    // Lets the window system draw the shown splash before the caller goes on with work
    // that keeps this thread busy (at most a moment; at once when nothing is shown).
    void waitUntilPainted();
    void dispose();
    QWidget* window() const { return window_.get(); }

private:
    QString path_;
    QPixmap picture_;
    std::unique_ptr<QWidget> window_;
};

} // namespace menu
