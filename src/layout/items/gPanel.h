#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace services {
class AppService;
}

namespace items {

// A full-size screen (1024 x 768) or a panel on one. Children are placed at fixed
// positions; a child added earlier lies above one added later, so the screens can
// list their parts top to bottom.
class gPanel : public QWidget {
    Q_OBJECT
public:
    explicit gPanel(services::AppService& service, QWidget* parent = nullptr);

    // Adds w as the lowest child so far; returns it for chaining.
    template <class W> W* add(W* w, int x, int y, int width, int height) {
        addChild(w);
        w->setGeometry(x, y, width, height);
        return w;
    }
    template <class W> W* add(W* w) {
        addChild(w);
        return w;
    }

    // Pictures painted under the children, in the order given: one at hand, or one
    // fetched when needed. A fetched picture that is not decoded yet is decoded when the
    // panel is first painted, by which time the screen it replaces has gone: the two
    // screens' pictures are never all in memory at once.
    using Fetch = std::function<std::optional<QPixmap>()>;
    void addBackground(const std::optional<QPixmap>& picture, const QRect& target);
    void addBackground(const Fetch& fetch, const QRect& target);
    // A picture of the game's set by name.
    void addBackground(const QString& name, const QRect& target);
    // The level-map picture stretched over the whole panel.
    void addLevelsBackground();
    void clearBackgrounds() { backgrounds_.clear(); }

    services::AppService& service() const { return service_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void addChild(QWidget* w);

    struct Background {
        QPixmap picture;
        QRect target;
        Fetch fetch; // until first painted, when the picture was not at hand
    };
    services::AppService& service_;
    std::vector<Background> backgrounds_;
};

} // namespace items
