/*
 * Plays one looping music track and short effects, each behind its own switch, where 1 means on.
 * The kind "S" selects music and "E" effects. Music is opened on first use and then kept, with
 * currentTrack_ naming what music_ holds; effects are loaded once into a cache by file name. All
 * file names are taken relative to the program's folder.
 */
#include "util/sound/SoundPlayer.h"

#include "net/jsoundsystem/Clip.h"
#include "net/jsoundsystem/JMusic.h"
#include "net/jsoundsystem/JSound.h"
#include "net/jsoundsystem/JSoundSystem.h"
#include "util/console/Console.h"
#include "util/files/ProgramFiles.h"

#include <QFileInfo>

namespace sound {
namespace {

const QString mainTrack = QStringLiteral("sounds/boss.mp3");

bool isMusic(const QString& kind) {
    return kind == QLatin1String("S");
}
bool isEffect(const QString& kind) {
    return kind == QLatin1String("E");
}

// Opened from the program's folder; messages keep the name the game uses.
std::unique_ptr<jsoundsystem::JMusic> openMusic(const QString& file) {
    return std::make_unique<jsoundsystem::JMusic>(files::beside(file).toStdString(),
                                                  file.toStdString());
}

} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::setSwitches(int music, int effects) {
    musicOn_ = music;
    effectsOn_ = effects;
    // Applies the new music switch at once: play() starts the track when it is 1 and stops it
    // otherwise. The music branch does not read the file name, so none is given.
    play(QStringLiteral("S"), QString());
}

void SoundPlayer::play(const QString& kind, const QString& file) {
    if (!jsoundsystem::JSoundSystem::hasOutput())
        return;
    if (isMusic(kind) && musicOn_ == 1) {
        // Opened only once, so later calls resume whichever track switchMusic() last put here; the
        // file argument plays no part.
        if (!music_) {
            currentTrack_ = mainTrack;
            music_ = openMusic(currentTrack_);
        }
        music_->setLoop(true);
        music_->play();
    } else if (isEffect(kind) && effectsOn_ == 1) {
        // The clip is null for a file over the size limit, so it is tested before refused() is
        // asked.
        if (auto effect = clip(file); effect && !effect->refused()) {
            // There is one effect slot: a new effect replaces the JSound of the one before.
            effect_ = std::make_unique<jsoundsystem::JSound>(std::move(effect));
            effect_->play();
        }
    }
    // Checked on calls for effects too, so music does not go on once its switch is off.
    if (musicOn_ != 1 && music_)
        music_->stop();
}

std::shared_ptr<jsoundsystem::Clip> SoundPlayer::clip(const QString& file) {
    if (const auto known = clips_.constFind(file); known != clips_.cend())
        return *known;
    const QString path = files::beside(file);
    std::shared_ptr<jsoundsystem::Clip> made;
    if (QFileInfo(path).size() > maxEffectBytes)
        console::err(QStringLiteral("Sound too large, not played: ") + file);
    else
        made = std::make_shared<jsoundsystem::Clip>(path.toStdString(), file.toStdString(),
                                                    static_cast<std::size_t>(maxEffectBytes / 2));
    // A null entry is stored as well, so a file that is too large is measured and reported only
    // once.
    clips_.insert(file, made);
    return made;
}

void SoundPlayer::switchMusic(const QString& kind, const QString& file) {
    // Only replaces music that is playing, which also guarantees that music_ is set below. Naming
    // the current track changes nothing, so it does not start over.
    if (musicOn_ != 1 || !isMusic(kind) || !isMusicPlaying() || file == currentTrack_)
        return;
    // Opened first: a track that cannot be opened leaves the old one playing.
    auto next = openMusic(file);
    music_->stop();
    music_ = std::move(next);
    currentTrack_ = file;
    music_->setLoop(true);
    music_->setGain(1.0f);
    music_->play();
}

void SoundPlayer::stopAll() {
    if (isMusicPlaying())
        music_->stop();
    // effect_ stays empty until a first effect has been played.
    if (effect_ && effect_->isPlaying())
        effect_->stop();
}

bool SoundPlayer::isMusicPlaying() const {
    return music_ && music_->isPlaying();
}

} // namespace sound
