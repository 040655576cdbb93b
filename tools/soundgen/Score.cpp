/*
 * Turns short text scores into timed notes and mixes them into a looping track. melody() and
 * chords() parse text, and pad(), bass() and arpeggio() turn chords into notes, all with times in
 * beats. Song::play() and Song::drums() convert beats to seconds, render each part and add it to
 * two circular buffers, one heard directly and one that feeds the reverb. render() comes last: it
 * joins the two and sets the loudness. Parts may be added in any order.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

// Reads a letter and an optional # or b, and leaves `at` on what follows: the octave for melody(),
// the quality for chords(). "Bb4" gives 11 - 1 = 10 with `at` = 2. The final modulo wraps Cb from
// -1 to 11 and B# from 12 to 0.
int pitchClass(const std::string& name, std::size_t& at) {
    static const int natural[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    const char letter = name.at(at++);
    if (letter < 'A' || letter > 'G')
        throw std::invalid_argument("bad note: " + name);
    int pc = natural[letter - 'A'];
    if (at < name.size() && name[at] == '#') {
        ++pc;
        ++at;
    } else if (at < name.size() && name[at] == 'b') {
        --pc;
        ++at;
    }
    return (pc + 12) % 12;
}

std::vector<std::string> tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

} // namespace

// `beat` runs on through the text, so each token starts where the last one ended and a rest only
// moves time forward.
std::vector<Note> melody(const std::string& text) {
    std::vector<Note> notes;
    double beat = 0.0;
    for (std::string token : tokens(text)) {
        double velocity = 0.8;
        // The mark sits after the length, so it has to come off before the number is read:
        // "F#5/.5'" becomes "F#5/.5" at velocity 0.55.
        if (token.back() == '!') {
            velocity = 1.0;
            token.pop_back();
        } else if (token.back() == '\'') {
            velocity = 0.55;
            token.pop_back();
        }
        const std::size_t slash = token.find('/');
        // A length is required. For "D5" the find fails, slash + 1 wraps to 0, and stod throws on
        // the letter.
        const double beats = std::stod(token.substr(slash + 1));
        const std::string pitch = token.substr(0, slash);
        if (pitch != "r") {
            std::size_t at = 0;
            const int pc = pitchClass(pitch, at);
            const int octave = std::stoi(pitch.substr(at));
            // Octaves start at C, and A4 gives 12 * 5 + 9 = 69, the note midiToFrequency() puts at
            // 440 Hz.
            notes.push_back({beat, beats, 12 * (octave + 1) + pc, velocity});
        }
        beat += beats;
    }
    return notes;
}

// "G/2" lasts 2 beats and "G" the default `beats`. With no slash, substr(0, npos) keeps the whole
// token as the name. An empty quality means a major triad, and an unknown one throws.
std::vector<Chord> chords(const std::string& text, double beats) {
    std::vector<Chord> out;
    double beat = 0.0;
    for (const std::string& token : tokens(text)) {
        const std::size_t slash = token.find('/');
        const double length =
            slash == std::string::npos ? beats : std::stod(token.substr(slash + 1));
        const std::string name = token.substr(0, slash);
        std::size_t at = 0;
        Chord c{beat, length, pitchClass(name, at), {}};
        const std::string quality = name.substr(at);
        if (quality == "m")
            c.intervals = {0, 3, 7};
        else if (quality == "7")
            c.intervals = {0, 4, 7, 10};
        else if (quality == "m7")
            c.intervals = {0, 3, 7, 10};
        else if (quality == "maj7")
            c.intervals = {0, 4, 7, 11};
        else if (quality == "sus4")
            c.intervals = {0, 5, 7};
        else if (quality == "add9")
            c.intervals = {0, 4, 7, 14};
        else if (quality.empty())
            c.intervals = {0, 4, 7};
        else
            throw std::invalid_argument("bad chord: " + token);
        out.push_back(c);
        beat += length;
    }
    return out;
}

std::vector<Note> shifted(std::vector<Note> notes, double beats, int semitones) {
    for (Note& n : notes) {
        n.beat += beats;
        n.midi += semitones;
    }
    return notes;
}

// `notes` must not be `to` itself, as insert may not read from the vector it is growing.
void append(std::vector<Note>& to, const std::vector<Note>& notes) {
    to.insert(to.end(), notes.begin(), notes.end());
}

namespace {

// The lowest note of this pitch class that is not below `low`: lift(2, 50) climbs 2, 14, 26, 38,
// 50.
int lift(int pc, int low) {
    int m = pc;
    while (m < low)
        m += 12;
    return m;
}

// The chord's tones from `low` upwards, lowest first.
std::vector<int> voicing(const Chord& c, int low) {
    // Each tone is lifted on its own, so the root need not be the lowest. D major from 57 gives
    // 62, 66 and 57, sorted to 57, 62, 66. Intervals of 12 or more get their octave back, which
    // keeps the ninth of an add9 chord above the triad.
    std::vector<int> v;
    for (int i : c.intervals)
        v.push_back(lift((c.root + i) % 12, low) + (i >= 12 ? 12 : 0));
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

std::vector<Note> pad(const std::vector<Chord>& progression, int low, double velocity) {
    std::vector<Note> out;
    for (const Chord& c : progression)
        for (int m : voicing(c, low))
            out.push_back({c.beat, c.beats, m, velocity});
    return out;
}

// The figure restarts every 4 beats within a chord, whatever the song's meter. Steps at or past
// the chord's end are dropped and the last one is cut short: in a 6-beat chord, a 2-beat step at
// beat 1 sounds again at beat 5 for only 1 beat. Steps at beat 0 of the figure are the accented
// ones.
std::vector<Note> bass(const std::vector<Chord>& progression, const std::vector<Step>& figure,
                       int low, double velocity) {
    std::vector<Note> out;
    for (const Chord& c : progression) {
        const int root = lift(c.root, low);
        for (double offset = 0.0; offset < c.beats; offset += 4.0)
            for (const Step& s : figure)
                if (offset + s.beat < c.beats)
                    out.push_back({c.beat + offset + s.beat,
                                   std::min(s.beats, c.beats - offset - s.beat), root + s.interval,
                                   velocity * (s.beat == 0.0 ? 1.0 : 0.85)});
    }
    return out;
}

// `order` must not be empty or hold negative indices, and `step` must be above 0 or the loop would
// not end. Pattern and accents start afresh with each chord. `length` is not cut at the chord's
// end, so notes may ring into the next.
std::vector<Note> arpeggio(const std::vector<Chord>& progression, const std::vector<int>& order,
                           double step, double length, int low, double velocity) {
    std::vector<Note> out;
    for (const Chord& c : progression) {
        const std::vector<int> tones = voicing(c, low);
        const int size = static_cast<int>(tones.size());
        int k = 0;
        // The small margin absorbs rounding: steps such as 1/3 may add up to just under the
        // chord's length and would start one note too many.
        for (double b = 0.0; b < c.beats - 1e-9; b += step, ++k) {
            const int index = order[static_cast<std::size_t>(k) % order.size()];
            // With a triad, index 4 is tone 4 % 3 = 1 raised by 4 / 3 = 1 octave.
            const int m = tones[static_cast<std::size_t>(index % size)] + 12 * (index / size);
            const double accent = (k % 4 == 0) ? 1.0 : 0.8;
            out.push_back({c.beat + b, length, m, velocity * accent});
        }
    }
    return out;
}

// Four bars of 4 beats at 120 bpm make 8 seconds. Both buffers are circular, so a note that
// outlasts the last bar continues in the first. send_ takes its size from dry_, which must
// therefore be declared before it.
Song::Song(double bpm, int beatsPerBar, int bars)
    : bpm_(bpm), beatsPerBar_(beatsPerBar),
      dry_(static_cast<std::size_t>(std::llround(bars * beatsPerBar * 60.0 / bpm * sampleRate)),
           true),
      send_(dry_.frames(), true) {}

namespace {

// A player is never exactly on the grid nor exactly even: a few milliseconds and a few
// per cent either way, the same on every build.
constexpr double looseness = 0.005;

// The salt (pitch or drum) gives notes on the same beat different offsets of up to 5 ms. Beats
// must not be negative, since they are cast to an unsigned tick of 1/960 beat.
double loose(double beat, int salt) {
    return looseness * scatter(static_cast<std::uint64_t>(beat * 960.0) * 131u +
                               static_cast<std::uint64_t>(salt));
}

// Uses another multiplier than loose(), so a late note is not also bound to be a loud one.
double touch(double beat, int salt) {
    return 1.0 + 0.06 * scatter(static_cast<std::uint64_t>(beat * 960.0) * 137u +
                                static_cast<std::uint64_t>(salt) + 7u);
}

} // namespace

// The part is rendered once at full level and mixed twice; `send` is a share of the already gained
// signal. A note at beat 0 may start slightly early, which wraps to the end of the loop.
void Song::play(const Voice& voice, const std::vector<Note>& notes, double gain, double pan,
                double send) {
    Buffer part(dry_.frames(), true);
    for (const Note& n : notes)
        renderNote(part, voice, seconds(n.beat) + loose(n.beat, n.midi), seconds(n.beats),
                   midiToFrequency(n.midi), n.velocity * touch(n.beat, n.midi), pan);
    dry_.mix(part, static_cast<float>(gain));
    send_.mix(part, static_cast<float>(gain * send));
}

// The pattern's length sets the grid: 16 characters in a 4-beat bar are 0.25 beat apart.
// Characters other than X, x and o are silent.
void Song::drums(Drum drum, const std::string& pattern, int fromBar, int toBar, double gain,
                 double pan, double send, double pitch) {
    Buffer part(dry_.frames(), true);
    const double step = static_cast<double>(beatsPerBar_) / static_cast<double>(pattern.size());
    for (int bar = fromBar; bar < toBar; ++bar)
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            const double velocity = c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.4 : 0.0;
            const double beat = bar * beatsPerBar_ + static_cast<double>(i) * step;
            // Starting at 1000 keeps drum salts clear of the MIDI pitches that play() uses. Drums
            // get half the timing spread of notes, at most 2.5 ms.
            const int salt = 1000 + static_cast<int>(drum);
            if (velocity > 0.0)
                renderDrum(part, drum, seconds(beat) + loose(beat, salt) * 0.5,
                           velocity * touch(beat, salt), pan, pitch);
        }
    dry_.mix(part, static_cast<float>(gain));
    send_.mix(part, static_cast<float>(gain * send));
}

// Works on a copy of dry_, so the song can be rendered again with another room or added to
// afterwards.
Buffer Song::render(double roomSize, double damping, double wet) {
    Buffer out = dry_;
    out.mix(Reverb(roomSize, damping).process(send_, true), static_cast<float>(wet));
    // Same loudness for every track, so a switch neither jumps nor drops; the odd
    // peak that this pushes up is rounded off.
    const float rms = out.rms();
    // A silent song has no loudness to scale by, and the test avoids dividing by zero.
    if (rms > 0.0f)
        out.scale(0.16f / rms);
    out.softLimit(0.7f);
    // The limiter keeps samples within 1.0, so this leaves peaks of at most 0.92.
    out.scale(0.92f);
    return out;
}

} // namespace soundgen
