#pragma once

#include "net/jsoundsystem/utils/PcmSource.h"

#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace jsoundsystem::utils {

// A sound file decoded while it is read (libsndfile: WAV, Ogg Vorbis, MP3 and the rest
// of what it knows), always handed out as 16-bit frames at the file's own rate and
// channel count.
class FileStream : public PcmSource {
public:
    // Throws std::runtime_error("Audio file not supported: " + name) when no decoder
    // takes the file at path (missing, empty, not audio).
    static std::unique_ptr<FileStream> open(const std::string& path, const std::string& name);
    static bool isSupported(const std::string& path);

    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    AudioFormat format() const override { return format_; }
    int read(std::int16_t* out, int frames) override;

private:
    FileStream(sf_private_tag* file, AudioFormat format);

    sf_private_tag* file_;
    AudioFormat format_;
    std::vector<float> scratch_;
};

} // namespace jsoundsystem::utils
