/*
 * Writes a stereo buffer to disk through libsndfile. The samples go to a ".part" file, which takes
 * the final name only after it has been fully written and closed; on a failed write or rename it
 * is removed. Errors are printed to stderr as well as returned.
 */
#include "SoundFile.h"

#include <sndfile.h>

#include <cstdio>
#include <vector>

namespace soundgen {

bool writeSoundFile(const std::string& path, const Buffer& frames) {
    // The match is case-sensitive; any other ending gives a WAV.
    const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format =
        mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::string partial = path + ".part";
    SNDFILE* file = sf_open(partial.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    if (mp3) {
        int mode = SF_BITRATE_MODE_VARIABLE;
        sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        double level = 0.35; // 0 best .. 1 smallest
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    std::vector<float> interleaved(frames.frames() * 2);
    for (std::size_t i = 0; i < frames.frames(); ++i) {
        interleaved[2 * i] = frames.left(i);
        interleaved[2 * i + 1] = frames.right(i);
    }
    const sf_count_t count = static_cast<sf_count_t>(frames.frames());
    // sf_writef_float counts frames, not samples, so a short write shows up against frames().
    const bool ok = sf_writef_float(file, interleaved.data(), count) == count;
    // Closing completes the file's header, so it must come before the rename.
    sf_close(file);
    if (!ok || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "soundgen: writing %s failed\n", path.c_str());
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

} // namespace soundgen
