#pragma once

#include <QString>

#include <memory>

namespace jsoundsystem {
class JMusic;
class JSound;
} // namespace jsoundsystem

namespace sound {

// The game's only entry to sound: one looping music track and the latest effect,
// obeying the current player's music and effect switches. Files are names relative
// to the program's folder ("sounds/boss.mp3"). A file no decoder accepts throws
// std::runtime_error("Audio file not supported: " + file).
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void setSwitches(int music, int effects);
    void play(const QString& kind, const QString& file);
    void switchMusic(const QString& kind, const QString& file);
    void stopAll();

    int musicOn() const { return musicOn_; }
    int effectsOn() const { return effectsOn_; }
    QString currentTrack() const { return currentTrack_; }
    bool isMusicPlaying() const;

private:
    int musicOn_ = 1;
    int effectsOn_ = 1;
    QString currentTrack_;
    std::unique_ptr<jsoundsystem::JMusic> music_;
    std::unique_ptr<jsoundsystem::JSound> effect_;
};

} // namespace sound
