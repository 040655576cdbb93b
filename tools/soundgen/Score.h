#pragma once

#include "Reverb.h"
#include "Synth.h"

#include <string>
#include <vector>

namespace soundgen {

struct Note {
    double beat;
    double beats;
    int midi;
    double velocity = 0.8;
};

struct Chord {
    double beat;
    double beats;
    int root;                   // midi note in the lowest octave (0..11)
    std::vector<int> intervals; // semitones above the root, root included
};

// "D5/1 F#5/.5 r/.5 Bb4/2": pitch (or r for a rest) / length in beats; a trailing !
// accents a note, a trailing ' plays it soft.
std::vector<Note> melody(const std::string& text);
// "D A Bm G/2 A/2": a chord name (root, then m, 7, m7, maj7, sus4, add9) / beats,
// by default `beats` each.
std::vector<Chord> chords(const std::string& text, double beats);

std::vector<Note> shifted(std::vector<Note> notes, double beats, int semitones = 0);
void append(std::vector<Note>& to, const std::vector<Note>& notes);

// The chord held, its tones lifted to lie from `low` up.
std::vector<Note> pad(const std::vector<Chord>& progression, int low, double velocity);
// One figure per chord: (offset in beats, length, semitones above the bass root).
struct Step {
    double beat;
    double beats;
    int interval;
};
std::vector<Note> bass(const std::vector<Chord>& progression, const std::vector<Step>& figure,
                       int low, double velocity);
// Chord tones in the order `order` (0 = lowest; past the chord's size continues an
// octave up), one every `step` beats.
std::vector<Note> arpeggio(const std::vector<Chord>& progression, const std::vector<int>& order,
                           double step, double length, int low, double velocity);

// A piece on a beat grid, mixed down with one shared room.
class Song {
public:
    Song(double bpm, int beatsPerBar, int bars);

    double seconds(double beat) const { return beat * 60.0 / bpm_; }
    int beatsPerBar() const { return beatsPerBar_; }

    void play(const Voice& voice, const std::vector<Note>& notes, double gain, double pan,
              double send);
    // pattern: one character per step across a bar ('X' accent, 'x' hit, 'o' soft,
    // '.' rest), repeated over bars [fromBar, toBar).
    void drums(Drum drum, const std::string& pattern, int fromBar, int toBar, double gain,
               double pan, double send, double pitch = 1.0);

    // The whole loop, brought to the loudness all tracks share.
    Buffer render(double roomSize, double damping, double wet);

private:
    double bpm_;
    int beatsPerBar_;
    Buffer dry_;
    Buffer send_;
};

} // namespace soundgen
