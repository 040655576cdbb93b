#pragma once

#include "net/jsoundsystem/utils/AudioFormat.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace jsoundsystem {

namespace utils {
class FileStream;
}

// An effect's frames, read from its file once and shared by every sound made from it.
// Making one reads the file's header only; the frames are decoded by whoever asks for
// them first (a sound's own thread), so the thread that makes the clip never waits
// for a long file.
class Clip {
public:
    // Throws std::runtime_error("Audio file not supported: " + name). A file that
    // decodes to more than maxSamples samples is refused: one console line, no frames.
    Clip(const std::string& path, const std::string& name, std::size_t maxSamples);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    utils::AudioFormat format() const { return format_; }
    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }

    // Decodes on the first call (from any thread; a second caller waits for the first),
    // the same frames on every later one; empty for a refused file.
    std::shared_ptr<const std::vector<std::int16_t>> frames();
    // Decoded and found too long; false until someone asked for the frames.
    bool refused() const { return refused_; }

private:
    const std::string path_;
    const std::string name_;
    const std::size_t maxSamples_;
    std::unique_ptr<utils::FileStream> stream_;
    utils::AudioFormat format_;
    std::once_flag decoded_;
    std::shared_ptr<const std::vector<std::int16_t>> frames_;
    std::atomic<bool> refused_{false};
};

} // namespace jsoundsystem
