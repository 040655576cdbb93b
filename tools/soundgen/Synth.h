#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int sampleRate = 44100;

// Stereo float frames. A circular buffer wraps what is written past its end onto its
// start, so a track's last notes ring on into its first bars and the loop has no seam.
class Buffer {
public:
    Buffer(std::size_t frames, bool circular);

    std::size_t frames() const { return left_.size(); }
    void add(std::int64_t frame, float left, float right);
    float left(std::size_t frame) const { return left_[frame]; }
    float right(std::size_t frame) const { return right_[frame]; }
    void set(std::size_t frame, float left, float right);
    void mix(const Buffer& other, float gain);
    float peak() const;
    float rms() const;
    void scale(float gain);
    // Rounds off peaks above threshold smoothly towards full scale.
    void softLimit(float threshold);

private:
    bool circular_;
    std::vector<float> left_;
    std::vector<float> right_;
};

// Attack, decay to a sustain level, release after the note's end (seconds).
struct Envelope {
    double attack = 0.01;
    double decay = 0.2;
    double sustain = 0.7;
    double release = 0.2;

    double at(double t, double length) const;
};

// One partial of an additive voice: frequency ratio, level, and how fast it dies
// away by itself (per second; 0 = as long as the envelope).
struct Partial {
    double ratio;
    double level;
    double fade = 0.0;
};

// A pitched instrument: additive partials, optionally frequency-modulated, under one
// envelope, with vibrato and a touch of detuned chorus.
struct Voice {
    std::vector<Partial> partials;
    Envelope envelope;
    double fmRatio = 0.0; // 0: no modulation
    double fmIndex = 0.0;
    double fmFade = 0.0; // how fast the brightness of the modulation fades
    double vibratoRate = 5.0;
    double vibratoDepth = 0.0; // fraction of the frequency
    double vibratoDelay = 0.3;
    double detune = 0.0;     // a second copy this many cents up, spread wide
    double breath = 0.0;     // noise mixed in, following the envelope
    double brightness = 0.0; // upper partials grow with the envelope
};

// Renders one note into out; pan -1 left .. 1 right.
void renderNote(Buffer& out, const Voice& voice, double start, double length, double frequency,
                double velocity, double pan);

double midiToFrequency(int midi);

// A fixed pseudo-random value in -1..1 for a seed: the same every build.
float scatter(std::uint64_t seed);

// Unpitched percussion.
enum class Drum { Kick, Snare, Hat, OpenHat, Clap, Shaker, Timpani, Woodblock, Tambourine };
void renderDrum(Buffer& out, Drum drum, double start, double velocity, double pan,
                double pitch = 1.0);

} // namespace soundgen
