#pragma once

#include "net/jsoundsystem/Audio.h"

#include <memory>
#include <string>

namespace jsoundsystem {

class Clip;

// A sound effect, decoded completely into memory when it is made, so that playing
// it (again) costs no decoding.
class JSound : public Audio {
public:
    // Throws std::runtime_error("Audio file not supported: " + name); name defaults
    // to path.
    explicit JSound(const std::string& path, const std::string& name = {});
    // Plays the clip's frames, decoded by this sound's thread if no one did yet.
    explicit JSound(std::shared_ptr<Clip> clip);

protected:
    JSound(const std::string& path, const std::string& name, bool positional);

private:
    static std::unique_ptr<AudioThread> load(const std::string& path, const std::string& name);
};

} // namespace jsoundsystem
