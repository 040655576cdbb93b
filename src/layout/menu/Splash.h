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
    void dispose();
    QWidget* window() const { return window_.get(); }

private:
    QString path_;
    QPixmap picture_;
    std::unique_ptr<QWidget> window_;
};

} // namespace menu
