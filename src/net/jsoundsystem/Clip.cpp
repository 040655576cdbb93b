/*
 * Opens the file when a clip is made and decodes it into one shared buffer at the first request
 * for frames, under a once flag. After that the stream is dropped and later calls hand out the
 * same buffer.
 */
#include "net/jsoundsystem/Clip.h"

#include "net/jsoundsystem/utils/FileStream.h"
#include "util/console/Console.h"

namespace jsoundsystem {

// format_ is read through stream_, so stream_ must stay declared before it in the class.
Clip::Clip(const std::string& path, const std::string& name, std::size_t maxSamples)
    : path_(path), name_(name), maxSamples_(maxSamples),
      stream_(utils::FileStream::open(path, name)), format_(stream_->format()) {}

Clip::~Clip() = default;

std::shared_ptr<const std::vector<std::int16_t>> Clip::frames() {
    std::call_once(decoded_, [this] {
        auto data = std::make_shared<std::vector<std::int16_t>>();
        // Read in chunks of 4096 bytes.
        const int chunkFrames = 4096 / format_.frameSize();
        std::vector<std::int16_t> chunk(static_cast<std::size_t>(chunkFrames * format_.channels));
        for (int n; (n = stream_->read(chunk.data(), chunkFrames)) > 0;) {
            const auto samples = static_cast<std::size_t>(n * format_.channels);
            // Checked before the append, so exactly maxSamples_ still passes. Channels count
            // separately: one second of 44100 Hz stereo is 88200 samples.
            if (data->size() + samples > maxSamples_) {
                console::err(QString::fromStdString("Sound too long, not played: " + name_));
                // A refused clip gives an empty buffer, not its first part.
                data->clear();
                refused_ = true;
                break;
            }
            data->insert(data->end(), chunk.begin(), chunk.begin() + static_cast<long>(samples));
        }
        stream_.reset();
        frames_ = std::move(data);
    });
    return frames_;
}

} // namespace jsoundsystem
