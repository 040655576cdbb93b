/*
 * Synthesises notes and drum hits and adds them to stereo buffers. renderNote() sums table-driven
 * sine partials shaped by an envelope, while renderDrum() combines decaying sines with filtered
 * noise; both place their output with Buffer::add(), which wraps or drops frames outside the
 * buffer. Randomness comes from hashing an index, so the same calls give the same samples. The
 * only state shared between calls is the sine table, which is constant once built.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr int tableSize = 8192;

// Built on first use; the language makes that initialisation safe across threads. The extra entry
// repeats the start of the wave, so interpolating from the last step has a right-hand neighbour.
const std::array<float, tableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, tableSize + 1> t{};
        for (int i = 0; i <= tableSize; ++i)
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(twoPi * i / tableSize));
        return t;
    }();
    return table;
}

// sin(2 pi * cycles), from the table.
float sine(double cycles) {
    // floor also wraps negative input: -0.25 becomes 0.75, whose sine is -1.
    const double wrapped = cycles - std::floor(cycles);
    const double at = wrapped * tableSize;
    const int i = static_cast<int>(at);
    const float frac = static_cast<float>(at - i);
    const auto& t = sineTable();
    return t[static_cast<std::size_t>(i)] +
           (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * frac;
}

// sin of a 32-bit phase (a full turn is 2^32): the inner loop of every voice.
float sineOf(std::uint32_t phase) {
    const auto& t = sineTable();
    // The top 13 bits pick one of 8192 entries and the low 19 are the fraction between two of
    // them. A phase of 2^30 gives entry 2048, a quarter turn, where the sine is 1. Unsigned
    // overflow does the wrapping.
    const std::uint32_t i = phase >> 19;
    const float frac = static_cast<float>(phase & 0x7FFFFu) * (1.0f / 524288.0f);
    return t[i] + (t[i + 1] - t[i]) * frac;
}

constexpr double turn = 4294967296.0;

// Goes through a signed integer because converting a negative double straight to unsigned is
// undefined. A phase of -0.25 turns becomes 3 * 2^30, the same angle as 0.75.
std::uint32_t toPhase(double cycles) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::llround(cycles * turn)));
}

// White noise in -1..1 that depends only on its index: deterministic and free of
// shared state, so tracks can be rendered side by side.
float noise(std::uint64_t i) {
    i += 0x9E3779B97F4A7C15ull;
    i = (i ^ (i >> 30)) * 0xBF58476D1CE4E5B9ull;
    i = (i ^ (i >> 27)) * 0x94D049BB133111EBull;
    i ^= i >> 31;
    // The shift leaves 53 bits, which a double holds exactly; dividing by 2^52 gives 0 to 2, then
    // shifted to centre on 0.
    return static_cast<float>(static_cast<double>(i >> 11) / 4503599627370496.0 - 1.0);
}

// Equal-power panning: the squares of the gains add up to 1, so loudness stays level across the
// field (0.707 each in the centre). The clamp lets callers add a spread to `pan` without checking
// the range.
void panGains(double pan, float& left, float& right) {
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left = static_cast<float>(std::cos(angle));
    right = static_cast<float>(std::sin(angle));
}

std::int64_t frameOf(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * sampleRate));
}

// One-pole filters for the percussion.
struct HighPass {
    // Follows changes in the input and lets a constant level die away. It remembers the previous
    // sample, so each sound needs its own filter.
    explicit HighPass(double cutoff) : a(1.0 / (1.0 + twoPi * cutoff / sampleRate)) {}
    float operator()(float x) {
        y = static_cast<float>(a * (y + x - previous));
        previous = x;
        return y;
    }
    double a;
    float y = 0.0f;
    float previous = 0.0f;
};

struct LowPass {
    // Each sample moves the output a fraction `a` of the way towards the input; a higher cutoff
    // brings `a` closer to 1.
    explicit LowPass(double cutoff) : a(1.0 - std::exp(-twoPi * cutoff / sampleRate)) {}
    float operator()(float x) {
        y += static_cast<float>(a * (x - y));
        return y;
    }
    double a;
    float y = 0.0f;
};

} // namespace

Buffer::Buffer(std::size_t frames, bool circular)
    : circular_(circular), left_(frames, 0.0f), right_(frames, 0.0f) {}

// In a circular buffer of 100 frames, frame -3 lands on 97 and 250 on 50; the second modulo is
// there for negative frames. Such a buffer needs at least one frame, as its size is the divisor.
// Otherwise frames outside are dropped.
void Buffer::add(std::int64_t frame, float left, float right) {
    const auto size = static_cast<std::int64_t>(left_.size());
    if (frame < 0 || frame >= size) {
        if (!circular_)
            return;
        frame = ((frame % size) + size) % size;
    }
    left_[static_cast<std::size_t>(frame)] += left;
    right_[static_cast<std::size_t>(frame)] += right;
}

// Replaces where add() accumulates, and does no range check.
void Buffer::set(std::size_t frame, float left, float right) {
    left_[frame] = left;
    right_[frame] = right;
}

// Covers only the length both buffers have; the rest of a longer one is left out or untouched.
void Buffer::mix(const Buffer& other, float gain) {
    const std::size_t n = std::min(frames(), other.frames());
    for (std::size_t i = 0; i < n; ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

float Buffer::peak() const {
    float p = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i)
        p = std::max({p, std::abs(left_[i]), std::abs(right_[i])});
    return p;
}

// Taken over both channels together, hence the 2 in the divisor. The sum is a double because a
// float would lose small squares once it has grown over a long track.
float Buffer::rms() const {
    double sum = 0.0;
    for (std::size_t i = 0; i < frames(); ++i)
        sum +=
            static_cast<double>(left_[i]) * left_[i] + static_cast<double>(right_[i]) * right_[i];
    return frames() == 0
               ? 0.0f
               : static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(frames()))));
}

// Leaves samples up to the threshold alone and bends the rest towards 1.0, joining without a kink.
// With a threshold of 0.7, a sample of 1.0 becomes 0.7 + 0.3 * tanh(1) = 0.93. The threshold must
// be below 1.
void Buffer::softLimit(float threshold) {
    auto limit = [threshold](float& x) {
        const float magnitude = std::abs(x);
        if (magnitude <= threshold)
            return;
        const float room = 1.0f - threshold;
        x = std::copysign(threshold + room * std::tanh((magnitude - threshold) / room), x);
    };
    for (std::size_t i = 0; i < frames(); ++i) {
        limit(left_[i]);
        limit(right_[i]);
    }
}

void Buffer::scale(float gain) {
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

// Decay and release are divisors and must be above 0; an attack of 0 is fine, as its branch is
// then never taken.
double Envelope::at(double t, double length) const {
    auto held = [&](double u) {
        if (u < attack)
            return u / attack;
        // After one decay time e^-3, about 5%, of the drop to the sustain level remains: with a
        // sustain of 0.75 the level is then 0.76.
        const double d = (u - attack) / decay;
        return sustain + (1.0 - sustain) * std::exp(-3.0 * d);
    };
    if (t < length)
        return held(t);
    // The release starts from the level reached at `length`, so a note let go during its attack
    // does not jump. Squaring the fade leaves a quarter of that level halfway through.
    const double r = (t - length) / release;
    return r >= 1.0 ? 0.0 : held(length) * (1.0 - r) * (1.0 - r);
}

// Multiplying by an odd constant keeps different 64-bit seeds different while spreading
// neighbouring ones apart.
float scatter(std::uint64_t seed) {
    return noise(seed * 0x2545F4914F6CDD1Dull);
}

// Twelve semitones double the frequency: 69 is 440 Hz and 81 is 880 Hz.
double midiToFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Adds the note to what `out` already holds. Times are in seconds, and the release sounds after
// `length`, so the note takes up more frames than its length suggests.
void renderNote(Buffer& out, const Voice& voice, double start, double length, double frequency,
                double velocity, double pan) {
    const std::int64_t first = frameOf(start);
    const std::int64_t count = frameOf(length + voice.envelope.release);
    const double dt = 1.0 / sampleRate;
    // Detune is in cents, 1200 to the octave; 6 cents is a factor of about 1.0035.
    const double detuned = std::pow(2.0, voice.detune / 1200.0);
    float mainLeft, mainRight, wideLeft, wideRight;
    // A detuned voice is played as two copies, the plain one moved left and the sharper one right,
    // each at 0.6 to make up for their sum.
    panGains(voice.detune > 0.0 ? pan - 0.35 : pan, mainLeft, mainRight);
    panGains(pan + 0.35, wideLeft, wideRight);
    const double copies = voice.detune > 0.0 ? 0.6 : 1.0;
    // Envelope, vibrato and partial levels change slowly: they are worked out once per
    // block and only the oscillators run per sample. This loop is the generator's cost.
    constexpr int block = 32;
    const std::size_t partials = voice.partials.size();
    std::vector<float> amplitude(partials);
    std::vector<std::uint32_t> increment(partials);
    std::vector<std::uint32_t> increment2(partials);
    std::vector<std::uint32_t> phases(partials, 0u);
    // The second copy starts a quarter turn ahead, so the two do not begin in step and reinforce
    // each other on every attack.
    std::vector<std::uint32_t> phases2(partials, 1u << 30);
    std::uint32_t modPhase = 0;
    std::uint32_t modPhase2 = 1u << 30;
    // Breath is soft noise, not hiss.
    LowPass breathFilter(2500.0);
    double envelopeBefore = 0.0;
    for (std::int64_t n0 = 0; n0 < count; n0 += block) {
        // Values are taken at the end of the block. The envelope is then interpolated from the
        // previous block's end, which avoids a step, and a click, at each boundary.
        const double t = static_cast<double>(n0 + block) * dt;
        const double envelopeAfter = voice.envelope.at(t, length);
        // Being silent is not enough to stop: `t` must also be past the note's length.
        if (envelopeBefore <= 0.0 && envelopeAfter <= 0.0 && t > length)
            break;
        // Vibrato is absent until its delay has passed, then grows to full depth over 0.4 s.
        const double vibratoIn = std::clamp((t - voice.vibratoDelay) / 0.4, 0.0, 1.0);
        const double wobble = 1.0 + voice.vibratoDepth * vibratoIn * sine(voice.vibratoRate * t);
        const double step = frequency * wobble * dt * turn;
        const double bright =
            voice.brightness > 0.0 ? std::pow(envelopeAfter, voice.brightness) : 1.0;
        double upper = 1.0;
        // `upper` gains one more factor of `bright` per partial, so partials later in the list
        // depend more on the envelope and the first not at all.
        for (std::size_t k = 0; k < partials; ++k) {
            const Partial& p = voice.partials[k];
            // Partials above 16 kHz are muted, which keeps high notes from folding back as false
            // tones. Their phases still advance.
            const bool audible = frequency * p.ratio <= 16000.0;
            amplitude[k] =
                audible ? static_cast<float>(p.level * upper * std::exp(-p.fade * t)) : 0.0f;
            increment[k] = static_cast<std::uint32_t>(static_cast<std::int64_t>(step * p.ratio));
            increment2[k] =
                static_cast<std::uint32_t>(static_cast<std::int64_t>(step * detuned * p.ratio));
            upper *= bright;
        }
        // The index is in radians; dividing by 2 pi turns it into the cycles toPhase() expects.
        const float fmDepth =
            static_cast<float>(voice.fmIndex * std::exp(-voice.fmFade * t) / twoPi);
        const auto modIncrement =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(step * voice.fmRatio));
        const auto modIncrement2 =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(step * detuned * voice.fmRatio));
        // Produces one sample of one copy and advances its phases, so it must run exactly once per
        // copy and sample. The modulator shifts the phase of every partial by the same offset.
        auto oscillate = [&](std::vector<std::uint32_t>& ph, const std::vector<std::uint32_t>& inc,
                             std::uint32_t& mod, std::uint32_t modInc) {
            std::uint32_t offset = 0;
            if (voice.fmRatio > 0.0) {
                offset = toPhase(fmDepth * sineOf(mod));
                mod += modInc;
            }
            float sum = 0.0f;
            for (std::size_t k = 0; k < partials; ++k) {
                sum += amplitude[k] * sineOf(ph[k] + offset);
                ph[k] += inc[k];
            }
            return sum;
        };
        const std::int64_t end = std::min(count, n0 + block);
        for (std::int64_t n = n0; n < end; ++n) {
            const double u = static_cast<double>(n - n0) / block;
            const double env = envelopeBefore + (envelopeAfter - envelopeBefore) * u;
            float s = oscillate(phases, increment, modPhase, modIncrement);
            const float s2 = voice.detune > 0.0
                                 ? oscillate(phases2, increment2, modPhase2, modIncrement2)
                                 : 0.0f;
            // Breath goes into the main copy only. Its noise is indexed by absolute frame, so it
            // depends on where the note lies in the track.
            if (voice.breath > 0.0)
                s += static_cast<float>(voice.breath) *
                     breathFilter(noise(static_cast<std::uint64_t>(first + n) * 7u + 3u));
            const auto a = static_cast<float>(env * velocity * copies);
            out.add(first + n, a * (s * mainLeft + s2 * wideLeft),
                    a * (s * mainRight + s2 * wideRight));
        }
        envelopeBefore = envelopeAfter;
    }
}

// Each hit has a fixed length, with no note-off. `pitch` affects only the timpani and the
// woodblock.
void renderDrum(Buffer& out, Drum drum, double start, double velocity, double pan, double pitch) {
    const std::int64_t first = frameOf(start);
    float gl, gr;
    panGains(pan, gl, gr);
    // Mixing in the start frame and the drum makes hits sound different from each other yet
    // identical on every run.
    const std::uint64_t seed =
        static_cast<std::uint64_t>(first) * 31u + static_cast<std::uint64_t>(drum);
    HighPass highPass(drum == Drum::Hat || drum == Drum::OpenHat || drum == Drum::Tambourine
                          ? 7000.0
                      : drum == Drum::Shaker ? 5000.0
                                             : 900.0);
    LowPass lowPass(drum == Drum::Clap ? 2500.0 : 9000.0);
    // Long enough for the tails to fade first: the open hat is down to e^-4.5, about 1%, at 0.5 s,
    // and the timpani likewise at 2 s.
    const double length = drum == Drum::Timpani ? 2.0 : drum == Drum::OpenHat ? 0.5 : 0.6;
    const std::int64_t count = frameOf(length);
    double phase = 0.0;
    for (std::int64_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const float white = noise(seed + static_cast<std::uint64_t>(n));
        double s = 0.0;
        switch (drum) {
        case Drum::Kick: {
            // The pitch drops from 158 Hz towards 48 Hz and is at 53 Hz after 0.1 s. Adding up the
            // phase, instead of using f * t, keeps the wave continuous while the frequency moves.
            const double f = 48.0 + 110.0 * std::exp(-t * 30.0);
            phase += f / sampleRate;
            s = sine(phase) * std::exp(-t * 7.0) + 0.3 * white * std::exp(-t * 300.0);
            break;
        }
        case Drum::Snare: {
            phase += 185.0 / sampleRate;
            s = 0.5 * sine(phase) * std::exp(-t * 30.0) +
                0.6 * lowPass(highPass(white)) * std::exp(-t * 18.0);
            break;
        }
        case Drum::Hat:
            s = 0.7 * highPass(white) * std::exp(-t * 60.0);
            break;
        case Drum::OpenHat:
            s = 0.6 * highPass(white) * std::exp(-t * 9.0);
            break;
        case Drum::Clap: {
            // Three bursts 10 ms apart, each falling to about 8% before the next, then one longer
            // tail from 0.03 s on: the sound of several hands not quite together.
            const double bursts =
                t < 0.03 ? std::exp(-std::fmod(t, 0.01) * 250.0) : std::exp(-(t - 0.03) * 20.0);
            s = 1.2 * lowPass(highPass(white)) * bursts;
            break;
        }
        case Drum::Shaker: {
            // A 20 ms swell replaces the sharp attack of the other noise drums, and the decay
            // takes over at the same level of 1.
            const double env = t < 0.02 ? t / 0.02 : std::exp(-(t - 0.02) * 45.0);
            s = 0.5 * highPass(white) * env;
            break;
        }
        case Drum::Timpani: {
            // The pitch starts 2% sharp and settles, like a struck skin. The overtones are
            // multiples of the one phase, so they glide with it.
            phase += 98.0 * pitch * (1.0 + 0.02 * std::exp(-t * 8.0)) / sampleRate;
            s = (sine(phase) + 0.5 * sine(phase * 1.5) * std::exp(-t * 2.0) +
                 0.3 * sine(phase * 1.99) * std::exp(-t * 3.0)) *
                    std::exp(-t * 2.2) +
                0.3 * lowPass(white) * std::exp(-t * 40.0);
            break;
        }
        case Drum::Woodblock:
            phase += 760.0 * pitch / sampleRate;
            s = (sine(phase) + 0.4 * sine(phase * 2.76)) * std::exp(-t * 55.0);
            break;
        case Drum::Tambourine: {
            // Here the phase simply counts seconds, so each factor below is a frequency in Hz.
            phase += 1.0 / sampleRate;
            const double jingle =
                sine(phase * 5400.0) + sine(phase * 7150.0) + sine(phase * 8630.0);
            s = (0.4 * highPass(white) + 0.12 * jingle) * std::exp(-t * 14.0);
            break;
        }
        }
        const double a = s * velocity;
        out.add(first + n, static_cast<float>(a * gl), static_cast<float>(a * gr));
    }
}

} // namespace soundgen
