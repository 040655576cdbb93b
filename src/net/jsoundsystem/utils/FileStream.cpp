/*
 * Opens sound files through libsndfile and decodes them block by block into 16-bit frames. open
 * and isSupported share one helper, so they accept the same files; open passes the handle to a
 * FileStream, which closes it on destruction.
 */
#include "net/jsoundsystem/utils/FileStream.h"

#ifdef _WIN32
// Must precede sndfile.h, which declares sf_wchar_open only when this is set.
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#include <windows.h>
#endif
#include <sndfile.h>

#include <filesystem>
#include <stdexcept>

namespace jsoundsystem::utils {
namespace {

SNDFILE* openFile(const std::string& path, SF_INFO& info) {
    // libsndfile wants the format field zero when it opens a file for reading.
    info = SF_INFO{};
#ifdef _WIN32
    // Names are UTF-8; Windows opens anything beyond ASCII only by its wide name.
    const std::filesystem::path wide(std::u8string(path.begin(), path.end()));
    SNDFILE* file = sf_wchar_open(wide.c_str(), SFM_READ, &info);
#else
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
#endif
    // Later code sizes buffers by these two, so a file without a channel or a rate counts as
    // unsupported; its handle is closed here because the caller sees only null.
    if (file && (info.channels < 1 || info.samplerate < 1)) {
        sf_close(file);
        return nullptr;
    }
    return file;
}

} // namespace

std::unique_ptr<FileStream> FileStream::open(const std::string& path, const std::string& name) {
    SF_INFO info;
    SNDFILE* file = openFile(path, info);
    if (!file)
        throw std::runtime_error("Audio file not supported: " + name);
    return std::unique_ptr<FileStream>(
        new FileStream(file, AudioFormat{info.samplerate, info.channels}));
}

bool FileStream::isSupported(const std::string& path) {
    SF_INFO info;
    SNDFILE* file = openFile(path, info);
    if (!file)
        return false;
    sf_close(file);
    return true;
}

FileStream::FileStream(SNDFILE* file, AudioFormat format) : file_(file), format_(format) {}

FileStream::~FileStream() {
    sf_close(file_);
}

// The result counts frames, not samples: 100 stereo frames fill 200 values of out. 0 means the end
// or a read error.
int FileStream::read(std::int16_t* out, int frames) {
    // Read as floats, -1..1 whatever the file holds: libsndfile's own 16-bit reading
    // turns float WAV into silence.
    scratch_.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(format_.channels));
    const sf_count_t got = sf_readf_float(file_, scratch_.data(), frames);
    if (got <= 0)
        return 0;
    const std::size_t samples =
        static_cast<std::size_t>(got) * static_cast<std::size_t>(format_.channels);
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = toSample(scratch_[i]);
    return static_cast<int>(got);
}

} // namespace jsoundsystem::utils
