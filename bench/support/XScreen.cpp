/*
 * Starts a virtual X server, reads its screen through shared memory and sends it mouse and key
 * events, so that a benchmark can time how long a change takes to appear. The constructor sets
 * image_ as its last step, so ok() stays false after an early return. grab() needs that image, so
 * a caller checks ok() first. watchChange() polls grab() and compares the pictures with
 * Frame::differences().
 */
#include "support/XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace bench {

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Nothing is clipped: both frames must have the same width and area must lie inside them. With
// step 2, a changed block of 40x20 pixels counts as 20 * 10 = 200.
int Frame::differences(const Frame& other, const QRect& area, int step) const {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += step) {
        const std::uint32_t* a = pixels.data() + std::size_t(y) * width;
        const std::uint32_t* b = other.pixels.data() + std::size_t(y) * width;
        for (int x = area.left(); x <= area.right(); x += step)
            count += ((a[x] ^ b[x]) & 0xFFFFFF) != 0;
    }
    return count;
}

struct XScreen::Shm {
    XShmSegmentInfo info{};
};

XScreen::XScreen(QSize size) : size_(size) {
    // With -displayfd the server picks a free display number and writes it to its standard output
    // once it is ready, so reading that line also waits for the start.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted() || !server_.waitForReadyRead(10000))
        return;
    display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
    Display* x = XOpenDisplay(display_.toLatin1().constData());
    if (!x)
        return;
    x_ = x;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XShmQueryExtension(x) || !XTestQueryExtension(x, &event, &error, &major, &minor))
        return;
    const int screen = DefaultScreen(x);
    shm_ = new Shm;
    XImage* image = XShmCreateImage(x, DefaultVisual(x, screen), DefaultDepth(x, screen), ZPixmap,
                                    nullptr, &shm_->info, size.width(), size.height());
    if (!image)
        return;
    shm_->info.shmid =
        shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    shm_->info.shmaddr = image->data = static_cast<char*>(shmat(shm_->info.shmid, nullptr, 0));
    shm_->info.readOnly = False;
    // Gone with the last attachment, whatever way this program ends.
    shmctl(shm_->info.shmid, IPC_RMID, nullptr);
    // grab() copies four bytes a pixel, so another pixel size is refused. image_ is not set yet,
    // so the image has to be destroyed here and not in the destructor.
    if (image->bits_per_pixel != 32 || !XShmAttach(x, &shm_->info)) {
        XDestroyImage(image);
        return;
    }
    XSync(x, False);
    image_ = image;
}

// Also runs after a constructor that returned early, hence the tests. The connection is closed
// before the server is ended, because Xlib by default exits the program when its server goes away.
XScreen::~XScreen() {
    auto* x = static_cast<Display*>(x_);
    if (image_) {
        XShmDetach(x, &shm_->info);
        XDestroyImage(static_cast<XImage*>(image_));
    }
    if (shm_ && shm_->info.shmaddr)
        shmdt(shm_->info.shmaddr);
    delete shm_;
    if (x)
        XCloseDisplay(x);
    server_.terminate();
    server_.waitForFinished(5000);
}

void XScreen::grab(Frame& frame) {
    auto* x = static_cast<Display*>(x_);
    auto* image = static_cast<XImage*>(image_);
    XShmGetImage(x, DefaultRootWindow(x), image, 0, 0, AllPlanes);
    frame.width = size_.width();
    frame.pixels.resize(std::size_t(size_.width()) * size_.height());
    // Row by row, since a line of the image may be padded beyond width * 4 bytes.
    for (int y = 0; y < size_.height(); ++y)
        std::memcpy(frame.pixels.data() + std::size_t(y) * size_.width(),
                    image->data + std::size_t(y) * image->bytes_per_line,
                    std::size_t(size_.width()) * 4);
}

void XScreen::moveTo(QPoint at) {
    auto* x = static_cast<Display*>(x_);
    XTestFakeMotionEvent(x, DefaultScreen(x), at.x(), at.y(), CurrentTime);
    XFlush(x);
}

void XScreen::click(QPoint at) {
    auto* x = static_cast<Display*>(x_);
    moveTo(at);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
}

void XScreen::key(const char* name) {
    auto* x = static_cast<Display*>(x_);
    const KeyCode code = XKeysymToKeycode(x, XStringToKeysym(name));
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XFlush(x);
}

Drawn watchChange(XScreen& screen, const Frame& before, Clock::time_point from, double quiet,
                  double timeout, int minimum) {
    Drawn drawn;
    Frame previous = before;
    Frame now;
    double stillSince = millisSince(from);
    while (millisSince(from) < timeout) {
        // The frame is as the server had it when asked.
        const double at = millisSince(from);
        screen.grab(now);
        // previous is replaced only by a change that counts, so small changes add up against it
        // until they reach minimum. The swap hands the old buffer to now for the next grab.
        // Without a counted change, first and last stay empty and the loop runs to the timeout.
        if (now.differences(previous, screen.rect()) >= minimum) {
            if (!drawn.first)
                drawn.first = at;
            drawn.last = at;
            stillSince = at;
            std::swap(previous, now);
        } else if (drawn.last && at - stillSince >= quiet) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return drawn;
}

double Series::quantile(double q) const {
    if (values.empty())
        return -1;
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    // Rounds to the nearest sample and does not interpolate: for the median of 4 values, 0.5 * 3 +
    // 0.5 = 2, the upper of the two middle ones.
    const std::size_t i = std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

} // namespace bench
