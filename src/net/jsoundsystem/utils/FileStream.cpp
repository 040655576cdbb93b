#include "net/jsoundsystem/utils/FileStream.h"

#include <sndfile.h>

#include <stdexcept>

namespace jsoundsystem::utils {
namespace {

SNDFILE* openFile(const std::string& path, SF_INFO& info) {
    info = SF_INFO{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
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
    return std::unique_ptr<FileStream>(new FileStream(file, AudioFormat{info.samplerate, info.channels}));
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

FileStream::~FileStream() { sf_close(file_); }

int FileStream::read(std::int16_t* out, int frames) {
    const sf_count_t got = sf_readf_short(file_, out, frames);
    return got > 0 ? static_cast<int>(got) : 0;
}

} // namespace jsoundsystem::utils
