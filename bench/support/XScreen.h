#pragma once

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// A virtual X screen (Xvfb) seen as a player sees it: its pixels are read through the
// server (MIT-SHM), so they are what was drawn and composed there, without the
// software cursor; input goes in through XTest, as a mouse and keyboard would.
namespace bench {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start);

// One picture of the whole screen, 32 bits a pixel.
struct Frame {
    std::vector<std::uint32_t> pixels;
    int width = 0;

    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x] & 0xFFFFFF; }
    // Pixels that differ from other's, on a grid `step` apart within area.
    int differences(const Frame& other, const QRect& area, int step = 2) const;
};

class XScreen {
public:
    explicit XScreen(QSize size);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool ok() const { return image_ != nullptr; }
    QString display() const { return display_; }
    QSize size() const { return size_; }
    QRect rect() const { return {QPoint(0, 0), size_}; }

    void grab(Frame& frame);
    void moveTo(QPoint at);
    void click(QPoint at);
    // A key by its X name ("n", "F9"), pressed and let go.
    void key(const char* name);

private:
    struct Shm;
    QProcess server_;
    QString display_;
    QSize size_;
    void* x_ = nullptr;     // Display*
    void* image_ = nullptr; // XImage*
    Shm* shm_ = nullptr;
};

// How long a change took to be drawn, as seen from the screen.
struct Drawn {
    std::optional<double> first; // the first changed frame
    std::optional<double> last;  // the last change before the screen stood still
};

// Watches the screen from `from` on until it has stood still for `quiet` ms after
// changing from `before`. Changes of fewer than `minimum` sampled pixels (a clock's
// digits, a caret) count as standing still.
Drawn watchChange(XScreen& screen, const Frame& before, Clock::time_point from, double quiet = 250,
                  double timeout = 5000, int minimum = 200);

// Figures of a series of samples.
struct Series {
    std::vector<double> values;
    double quantile(double q) const; // -1 when empty
    double median() const { return quantile(0.5); }
};

} // namespace bench
