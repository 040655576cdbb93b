#include "net/jsoundsystem/JSound.h"

#include "net/jsoundsystem/AudioThread.h"
#include "net/jsoundsystem/JSoundSystem.h"
#include "net/jsoundsystem/utils/FileStream.h"

namespace jsoundsystem {

JSound::JSound(const std::string& path, const std::string& name)
    : Audio(load(path, name.empty() ? path : name)) {}

JSound::JSound(const std::string& path, const std::string& name, bool positional)
    : JSound(path, name) {
    thread().setPositional(positional);
}

std::unique_ptr<AudioThread> JSound::load(const std::string& path, const std::string& name) {
    auto stream = JSoundSystem::openStream(path, name);
    const utils::AudioFormat format = stream->format();
    // Read in chunks of 4096 bytes.
    const int chunkFrames = 4096 / format.frameSize();
    auto data = std::make_shared<std::vector<std::int16_t>>();
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(chunkFrames * format.channels));
    for (int n; (n = stream->read(chunk.data(), chunkFrames)) > 0;)
        data->insert(data->end(), chunk.begin(), chunk.begin() + n * format.channels);
    return std::make_unique<AudioThread>(format, std::move(data), path, name);
}

} // namespace jsoundsystem
