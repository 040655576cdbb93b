/*
 * Decodes the file through a temporary Clip before the base class is built, so a failure leaves no
 * thread behind; the AudioThread then gets the clip's format and frames.
 */
#include "net/jsoundsystem/JSound.h"

#include "net/jsoundsystem/AudioThread.h"
#include "net/jsoundsystem/Clip.h"

#include <limits>

namespace jsoundsystem {

JSound::JSound(const std::string& path, const std::string& name)
    : Audio(load(path, name.empty() ? path : name)) {}

JSound::JSound(const std::string& path, const std::string& name, bool positional)
    : JSound(path, name) {
    // Possible only here: the delegated constructor has made the thread by now.
    thread().setPositional(positional);
}

JSound::JSound(std::shared_ptr<Clip> clip)
    : Audio(std::make_unique<AudioThread>(std::move(clip))) {}

std::unique_ptr<AudioThread> JSound::load(const std::string& path, const std::string& name) {
    Clip clip(path, name, std::numeric_limits<std::size_t>::max());
    return std::make_unique<AudioThread>(clip.format(), clip.frames(), path, name);
}

} // namespace jsoundsystem
