#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

namespace jsoundsystem {
class Clip;
class JMusic;
class JSound;
} // namespace jsoundsystem

namespace sound {

// The game's only entry to sound: one looping music track and the latest effect,
// obeying the current player's music and effect switches. Files are names relative
// to the program's folder ("sounds/boss.mp3"). A file no decoder accepts throws
// std::runtime_error("Audio file not supported: " + file). Without a sound device
// nothing is opened or decoded at all.
class SoundPlayer {
public:
    // An effect file larger than this (about 95 s of CD sound) is refused, once, with a
    // console line; that effect stays silent.
    static constexpr std::int64_t maxEffectBytes = 16 * 1024 * 1024;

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
    // The effect's clip, made on its first play; null for a refused file.
    std::shared_ptr<jsoundsystem::Clip> clip(const QString& file);

    int musicOn_ = 1;
    int effectsOn_ = 1;
    QString currentTrack_;
    std::unique_ptr<jsoundsystem::JMusic> music_;
    std::unique_ptr<jsoundsystem::JSound> effect_;
    QHash<QString, std::shared_ptr<jsoundsystem::Clip>> clips_;
};

} // namespace sound
