#pragma once

#include "net/jsoundsystem/Vector3f.h"
#include "net/jsoundsystem/utils/AudioFormat.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace jsoundsystem {

class Clip;

namespace utils {
class Line;
class PcmSource;
} // namespace utils

// The thread behind one sound. It is started by the first play, opens a line for each
// play, and between plays waits to be woken for the next one, until it is killed.
class AudioThread {
public:
    static constexpr int bufferFrames = 1024;

    // data: the whole decoded sound, replayed from memory; null for a track that is
    // decoded from path while it plays. name is the file name for messages.
    AudioThread(utils::AudioFormat format, std::shared_ptr<const std::vector<std::int16_t>> data,
                std::string path, std::string name);
    // Replays the clip, decoding it on this thread when no one did yet.
    explicit AudioThread(std::shared_ptr<Clip> clip);
    // Kills the thread and waits for it: a moment, since its play is cut short.
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    // Starts a thread that never played (unless more than the limit of sounds are
    // active), wakes a waiting one to play from the start; a playing one goes on.
    void play();
    // The play ends with the current buffer; its unplayed rest is dropped.
    void stop();
    void setLoop(bool loop);
    bool isPlaying() const;

    void setGain(float gain);
    void setPan(float pan);
    void setVolume(float volume);
    // Gain and pan follow the distance to the listener before every buffer.
    void setPositional(bool positional);
    void setPosition(const Vector3f& position);

    const std::string& fileName() const { return name_; }

    // Nothing is playing that a kill would cut short.
    bool isIdle() const;
    // From now on the thread ends when its current play is over, instead of waiting.
    void endAfterPlay();
    bool hasEnded() const;

    // Takes a sound's thread that nothing refers to any more: it ends when its play
    // is over, and is joined then (or at exit).
    static void retire(std::unique_ptr<AudioThread> thread);

private:
    struct ActiveLine;

    void run();
    // One play on an open line, repeated while loop is set.
    void playOn(utils::Line& line);
    std::unique_ptr<utils::PcmSource> openSource() const;
    // Decoded from its file while it plays: a track, played on the music's device.
    bool streamed() const { return !data_ && !clip_; }
    bool stopRequested() const;
    void applyControls(utils::Line& line);

    const utils::AudioFormat format_;
    const std::shared_ptr<const std::vector<std::int16_t>> data_;
    const std::string path_;
    const std::string name_;
    // Instead of data_: frames decoded on first play.
    const std::shared_ptr<Clip> clip_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool started_ = false;
    bool playing_ = false;
    bool waiting_ = false;
    bool stopRequested_ = false;
    bool replayRequested_ = false;
    // The play is over but its line is still being closed: a play now is a replay.
    bool ending_ = false;
    bool killed_ = false;
    bool endAfterPlay_ = false;
    bool ended_ = false;
    bool loop_ = false;
    float gain_ = 1.0f;
    float pan_ = 0.0f;
    float volume_ = 1.0f;
    bool positional_ = false;
    Vector3f position_;
    float appliedGain_ = 1.0f;
    // The open line while a play runs, so that a stop need not wait for its write.
    utils::Line* line_ = nullptr;

    std::thread thread_;
};

} // namespace jsoundsystem
