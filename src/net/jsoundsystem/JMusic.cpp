/*
 * Opens the stream once, here, only to read its format and to throw before a thread exists; the
 * stream is then dropped, and the null frames leave decoding for playback.
 */
#include "net/jsoundsystem/JMusic.h"

#include "net/jsoundsystem/AudioThread.h"
#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/FileStream.h"

namespace jsoundsystem {

JMusic::JMusic(const std::string& path, const std::string& name)
    : Audio(open(path, name.empty() ? path : name)) {}

std::unique_ptr<AudioThread> JMusic::open(const std::string& path, const std::string& name) {
    const utils::AudioFormat format = JSoundSystem::openStream(path, name)->format();
    return std::make_unique<AudioThread>(format, nullptr, path, name);
}

} // namespace jsoundsystem
