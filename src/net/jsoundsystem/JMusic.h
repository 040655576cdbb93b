#pragma once

#include "net/jsoundsystem/Audio.h"

#include <string>

namespace jsoundsystem {

// A track decoded from its file while it plays, 1024 frames at a time; every play
// (and every pass of a loop) reads the file again from its start.
class JMusic : public Audio {
public:
    // Throws std::runtime_error("Audio file not supported: " + name); name defaults
    // to path.
    explicit JMusic(const std::string& path, const std::string& name = {});

private:
    static std::unique_ptr<AudioThread> open(const std::string& path, const std::string& name);
};

} // namespace jsoundsystem
