#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The game's console lines (warnings and absorbed failures) go through here, so a
// test can read what the game would have printed.
namespace console {

enum class Stream { Out, Err };

using Sink = std::function<void(Stream, const QString&)>;

// One line to standard output.
void out(const QString& line);
// One line to standard error.
void err(const QString& line);

// Replaces where lines go; an empty sink restores the real streams.
void setSink(Sink sink);

// Collects every line while it lives (tests).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    QStringList lines() const;
    QStringList errLines() const;
    QStringList outLines() const;
    bool contains(const QString& part) const;
    void clear();

private:
    struct Line {
        Stream stream;
        QString text;
    };
    QList<Line> lines_;
};

} // namespace console
