/*
 * Sends each line either to one replaceable sink shared by the whole process or, when none is set,
 * to the real stdout or stderr. Capture is such a sink, keeping lines in order of arrival with
 * their stream.
 */
#include "util/console/Console.h"

#include <QStringList>

#include <cstdio>
#include <mutex>

namespace console {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

Sink& currentSink() {
    static Sink sink;
    return sink;
}

void write(Stream stream, const QString& line) {
    Sink sink;
    {
        // The sink is copied under the lock and called after its release: the mutex is not
        // recursive, so a sink that itself printed a line or called setSink would otherwise
        // deadlock.
        std::lock_guard lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        sink(stream, line);
        return;
    }
    FILE* f = stream == Stream::Out ? stdout : stderr;
    const QByteArray bytes = line.toUtf8();
    std::fprintf(f, "%s\n", bytes.constData());
    std::fflush(f);
}

} // namespace

void out(const QString& line) {
    write(Stream::Out, line);
}
void err(const QString& line) {
    write(Stream::Err, line);
}

void setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

Capture::Capture() {
    // The sink holds a pointer to this object, which is why Capture cannot be copied.
    setSink([this](Stream s, const QString& text) { lines_.append({s, text}); });
}

Capture::~Capture() {
    // This brings back the real streams, not a sink set before the capture.
    setSink({});
}

QStringList Capture::lines() const {
    QStringList all;
    for (const Line& l : lines_)
        all << l.text;
    return all;
}

QStringList Capture::errLines() const {
    QStringList all;
    for (const Line& l : lines_)
        if (l.stream == Stream::Err)
            all << l.text;
    return all;
}

QStringList Capture::outLines() const {
    QStringList all;
    for (const Line& l : lines_)
        if (l.stream == Stream::Out)
            all << l.text;
    return all;
}

bool Capture::contains(const QString& part) const {
    for (const Line& l : lines_)
        if (l.text.contains(part))
            return true;
    return false;
}

void Capture::clear() {
    lines_.clear();
}

} // namespace console
