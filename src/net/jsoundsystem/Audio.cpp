#include "net/jsoundsystem/Audio.h"

#include "net/jsoundsystem/AudioThread.h"

namespace jsoundsystem {

Audio::Audio(std::unique_ptr<AudioThread> thread) : thread_(std::move(thread)) {}

Audio::~Audio() {
    if (thread_->isIdle())
        return; // the thread's own destructor ends it at once
    thread_->endAfterPlay();
    AudioThread::retire(std::move(thread_));
}

void Audio::play() {
    thread_->play();
}

void Audio::stop() {
    thread_->stop();
}

void Audio::setLoop(bool loop) {
    thread_->setLoop(loop);
}

bool Audio::isPlaying() const {
    return thread_->isPlaying();
}

void Audio::setGain(float gain) {
    thread_->setGain(gain);
}

void Audio::setPan(float pan) {
    thread_->setPan(pan);
}

void Audio::setVolume(float volume) {
    thread_->setVolume(volume);
}

const std::string& Audio::fileName() const {
    return thread_->fileName();
}

} // namespace jsoundsystem
