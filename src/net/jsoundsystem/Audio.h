#pragma once

#include <memory>
#include <string>

namespace jsoundsystem {

class AudioThread;

// What every playable sound offers; each wraps one playback thread.
class Audio {
public:
    // A sound dropped while it plays finishes its play first; its thread then ends.
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void play();
    void stop();
    void setLoop(bool loop);
    bool isPlaying() const;
    void setGain(float gain);
    void setPan(float pan);
    void setVolume(float volume);
    const std::string& fileName() const;

protected:
    explicit Audio(std::unique_ptr<AudioThread> thread);
    AudioThread& thread() { return *thread_; }

private:
    std::unique_ptr<AudioThread> thread_;
};

} // namespace jsoundsystem
