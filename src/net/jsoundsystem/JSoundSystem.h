#pragma once

#include "net/jsoundsystem/Vector3f.h"

#include <memory>
#include <string>

namespace jsoundsystem {

namespace utils {
class FileStream;
}

// The sound system's shared state: how many sounds hold a line, how many may, where
// the listener stands, and the files it can decode.
class JSoundSystem {
public:
    JSoundSystem() = delete;

    static constexpr int defaultLimit = 32;
    static constexpr float defaultDistance = 800.0f;

    // Some decoder takes the file; a missing or empty file is not supported.
    static bool isSupported(const std::string& path);
    // The decoded stream of path; throws std::runtime_error("Audio file not supported: "
    // + name) when no decoder takes it.
    static std::unique_ptr<utils::FileStream> openStream(const std::string& path,
                                                         const std::string& name);

    // Something would take what is played: a sound device, or the silent sink that
    // tests ask for. Without it, playing would only decode into nothing.
    static bool hasOutput();

    static Vector3f listener();
    static void setListener(const Vector3f& position);
    static float distance();
    // Throws std::invalid_argument below 1.
    static void setDistance(float distance);
    static int limit();
    // Throws std::invalid_argument for a negative limit or one below active().
    static void setLimit(int limit);

    // Sounds whose thread holds an open line now.
    static int active();
    // Playback threads that have not ended yet.
    static int threads();

private:
    friend class AudioThread;

    static void lineOpened();
    static void lineClosed();
    static void threadStarted();
    static void threadEnded();
};

} // namespace jsoundsystem
