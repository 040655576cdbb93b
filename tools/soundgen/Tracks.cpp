/*
 * Builds four looping pieces of music, each as a list of timed notes and chords that is turned
 * into stereo sound at the end. A theme creates a Song with its tempo, beats per bar and number of
 * bars, writes its harmony and tunes as text, adds the instrument parts and drums one by one, then
 * returns the rendered Buffer. The helpers place and combine note lists on the song's beat line,
 * so tunes, chords and bass have to agree on where the 32-beat sections begin. Nothing is shared
 * between themes, as each call has its own Song.
 */
#include "Tracks.h"

#include "Instruments.h"
#include "Score.h"

#include <string>

namespace soundgen {
namespace in = instruments;
namespace {

// A melody laid out from the given bar on.
std::vector<Note> at(const std::string& text, double beat, int semitones = 0) {
    // The offset counts beats from the start of the song, not bars: with four beats to a bar, 32
    // puts the first note at the start of the ninth bar. Semitones move the whole tune, so 12 is
    // an octave up and -12 an octave down.
    return shifted(melody(text), beat, semitones);
}

// Lists are taken in the order given, with no sorting or shifting here, so each part must already
// carry its final beats.
std::vector<Note> join(std::initializer_list<std::vector<Note>> parts) {
    std::vector<Note> all;
    for (const auto& p : parts)
        append(all, p);
    return all;
}

// Selection goes by where a chord starts, and the range is half open: from 64 to 96 takes the
// chord on 64 and leaves the one on 96 to the next section. A chord that starts earlier but sounds
// into the range is left out. Those kept hold their original beats, so a part made from them needs
// no further shift.
std::vector<Chord> between(const std::vector<Chord>& progression, double from, double to) {
    std::vector<Chord> out;
    for (const Chord& c : progression)
        if (c.beat >= from && c.beat < to)
            out.push_back(c);
    return out;
}

// Works on its own copy and multiplies, so louder and softer notes keep their proportions.
std::vector<Note> quieter(std::vector<Note> notes, double factor) {
    for (Note& n : notes)
        n.velocity *= factor;
    return notes;
}

} // namespace

// D major, 100 beats a minute: A (horn), A' (brass), B (brass and strings), A' again.
Buffer mainTheme() {
    // 32 bars of 4 beats give 128 beats, which the four 32-beat sections must fill exactly; at 100
    // beats a minute that is 76.8 seconds.
    Song song(100, 4, 32);
    // The space at the end keeps the last chord apart from the next string's first when they are
    // concatenated. Chords last 4 beats unless a length follows the slash, so Em/2 A/2 share one
    // bar.
    const std::string a = "D A Bm G D G Em/2 A/2 D ";
    const std::string a2 = "D A Bm G D G Em/2 A/2 A ";
    const std::string b = "G A F#m Bm G A Bm/2 G/2 A ";
    const auto progression = chords(a + a2 + b + a2, 4);

    const std::string tuneA = "A4/1 D5/1 F#5/1.5 E5/.5 E5/2 C#5/1 A4/1 B4/1 D5/1 F#5/1 B5/1 "
                              "A5/3 G5/1 F#5/1.5 E5/.5 D5/1 F#5/1 G5/1 B5/1 A5/1 G5/1 "
                              "F#5/1 E5/1 G5/1 C#5/1 ";
    // The tune's body fills 28 beats and either ending adds the last 4. This one rests on D over
    // the D chord; the other moves over A, which leads on to the next section or back to the
    // loop's start.
    const std::string endHome = "D5/4";
    const std::string endAway = "E5/2 A4/1 C#5/1";
    const std::string tuneB = "D6/1.5! B5/.5 G5/2 E6/1.5! C#6/.5 A5/2 F#5/1 A5/1 C#6/1 A5/1 "
                              "B5/3 r/1 G5/1 A5/1 B5/1 D6/1 E6/2! D6/1 C#6/1 D6/1 B5/1 G5/1 B5/1 "
                              "A5/4";

    song.play(in::horn(), join({at(tuneA + endHome, 0)}), 0.30, 0.1, 0.35);
    song.play(in::brass(), join({at(tuneA + endAway, 32), at(tuneB, 64)}), 0.26, 0.0, 0.3);
    song.play(in::strings(), at(tuneB, 64, -12), 0.14, -0.3, 0.5);
    song.play(in::strings(), join({at(tuneA + endAway, 96, -12)}), 0.2, -0.2, 0.45);
    song.play(in::horn(), at(tuneA + endAway, 96), 0.22, 0.25, 0.4);

    song.play(in::strings(), pad(progression, 55, 0.5), 0.07, 0.0, 0.6);
    // Each triple is a start within the chord, a length in beats and a step in semitones: 0 to 2,
    // 2 to 3.5 and 3.5 to 4 fill a four-beat chord without a gap.
    song.play(in::bass(), bass(progression, {{0, 2, 0}, {2, 1.5, 7}, {3.5, 0.5, 0}}, 38, 0.8), 0.3,
              0.0, 0.1);
    song.play(in::harp(),
              arpeggio(between(progression, 64, 96), {0, 1, 2, 3, 2, 1, 0, 1}, 0.5, 0.5, 62, 0.5),
              0.12, 0.35, 0.5);

    // Drum ranges are in bars, unlike the beats used for melodies, so 8 here is the same moment as
    // beat 32.
    song.drums(Drum::Timpani, "X.......", 0, 8, 0.25, 0.0, 0.4);
    song.drums(Drum::Timpani, "X...x...", 8, 32, 0.25, 0.0, 0.4);
    song.drums(Drum::Snare, "x..o..o.x..o.ooo", 8, 16, 0.1, 0.15, 0.3);
    song.drums(Drum::Snare, "x..o..o.x..o.o.o", 16, 24, 0.13, 0.15, 0.3);
    song.drums(Drum::Kick, "x.......x.......", 16, 24, 0.25, 0.0, 0.1);
    song.drums(Drum::Snare, "x..o..o.x..o.ooo", 24, 31, 0.09, 0.15, 0.3);
    // The snare pattern above stops at bar 31 to leave the last bar to this denser fill.
    song.drums(Drum::Timpani, "x.o.o.o.xoxoxoxo", 31, 32, 0.2, 0.0, 0.4);
    return song.render(0.6, 0.4, 0.35);
}

// A minor to C, 84 beats a minute: electric piano figures, a bell tune, a soft pad.
Buffer binaryTheme() {
    Song song(84, 4, 24);
    const std::string a = "Am F C G Am F Dm E ";
    const std::string b = "F G Em Am Dm G C E ";
    // Three sections of 32 beats match the 24 bars. The last chord is E, which pulls back to the
    // Am that opens the loop.
    const auto progression = chords(a + b + a, 4);

    const std::string tuneA = "r/1 E5/1 A5/1 B5/1 C6/3 A5/1 G5/1.5 E5/.5 G5/2 D5/3 r/1 "
                              "r/1 E5/1 A5/1 C6/1 B5/1 A5/1 F5/2 F5/1 E5/1 D5/1 F5/1 E5/2 G#5/2";
    const std::string tuneB =
        "A5/1.5 G5/.5 F5/1 A5/1 B5/1.5 A5/.5 G5/1 D5/1 G5/2 B5/1 E6/1 C6/3 r/1 "
        "F5/1 A5/1 D6/1 C6/1 B5/2 G5/1 D5/1 E5/1 G5/1 C6/1 E6/1 D6/1 B5/1 G#5/2";

    song.play(in::bell(), join({at(tuneA, 0), at(tuneB, 32), at(tuneA, 64)}), 0.22, 0.2, 0.5);
    song.play(in::flute(), at(tuneB, 32, -12), 0.12, -0.25, 0.45);
    song.play(in::electricPiano(),
              arpeggio(progression, {0, 1, 2, 3, 2, 1, 2, 1}, 0.5, 0.9, 57, 0.55), 0.2, -0.15, 0.4);
    song.play(in::strings(), pad(progression, 52, 0.4), 0.06, 0.0, 0.6);
    song.play(in::bass(), bass(progression, {{0, 3, 0}, {3, 1, 7}}, 33, 0.7), 0.28, 0.0, 0.1);
    // Doubles the bell an octave higher, only when its tune returns at beat 64.
    song.play(in::celesta(), quieter(at(tuneA, 64, 12), 0.5), 0.06, 0.5, 0.6);

    song.drums(Drum::Shaker, "x.o.x.o.x.o.x.oo", 8, 24, 0.12, 0.3, 0.3);
    song.drums(Drum::Kick, "x.........x.....", 8, 24, 0.18, 0.0, 0.1);
    song.drums(Drum::Hat, "....x.......x...", 16, 24, 0.1, -0.3, 0.2);
    return song.render(0.7, 0.5, 0.4);
}

// F major, 116 beats a minute: bouncing marimba and pizzicato, claps; a flute B part.
Buffer matchTheme() {
    Song song(116, 4, 32);
    const std::string a = "F Dm Gm C F Dm Gm/2 C/2 F ";
    const std::string a2 = "F Dm Gm C F Dm Gm/2 C/2 C ";
    const std::string b = "Bb C Am Dm Bb C Gm/2 C/2 C ";
    // The last section uses the variant ending on C, so the loop leads back into F.
    const auto progression = chords(a + a + b + a2, 4);

    const std::string tuneA =
        "C5/.5 F5/.5 A5/.5 F5/.5 C6/1! A5/1 D5/.5 F5/.5 A5/.5 F5/.5 D6/1! r/1 "
        "Bb5/.5 A5/.5 G5/.5 F5/.5 G5/1 D5/1 E5/.5 G5/.5 C6/.5 Bb5/.5 A5/.5 G5/.5 E5/1 "
        "F5/.5 A5/.5 C6/.5 A5/.5 F6/1! C6/1 D6/.5 C6/.5 A5/.5 F5/.5 D5/1 F5/1 "
        "G5/.5 Bb5/.5 A5/.5 G5/.5 E5/.5 G5/.5 C6/1 F5/1 r/.5 C5/.5 F5/1 r/1";
    const std::string tuneB =
        "D6/1.5 C6/.5 Bb5/1 F5/1 E5/.5 G5/1 C6/.5 E6/2 C6/1.5 B5/.5 A5/1 E5/1 "
        "F5/.5 A5/1 D6/.5 F6/2 D6/1 Bb5/1 F5/1 Bb5/1 C6/1 E6/1 G6/1 E6/1 "
        "D6/1 Bb5/1 C6/1 E6/1 G6/2 r/1 C6/1";

    // The gap from 64 to 96 is left for the flute's tune; the marimba turns to broken chords
    // there.
    song.play(in::marimba(), join({at(tuneA, 0), at(tuneA, 32), at(tuneA, 96)}), 0.34, 0.15, 0.3);
    song.play(in::celesta(), quieter(at(tuneA, 32, 12), 0.6), 0.08, -0.4, 0.4);
    song.play(in::flute(), at(tuneB, 64), 0.26, 0.1, 0.4);
    song.play(in::marimba(),
              arpeggio(between(progression, 64, 96), {0, 2, 1, 2}, 0.5, 0.3, 60, 0.5), 0.14, -0.35,
              0.3);
    song.play(in::electricPiano(), arpeggio(progression, {0, 1, 2, 1}, 1.0, 0.35, 57, 0.45), 0.1,
              -0.2, 0.3);
    song.play(
        in::pizzicatoBass(),
        bass(progression, {{0, .5, 0}, {1, .5, 7}, {2, .5, 12}, {2.5, .5, 7}, {3, .5, 0}}, 41, 0.9),
        0.34, 0.0, 0.1);

    song.drums(Drum::Kick, "X.......x.....x.", 0, 32, 0.22, 0.0, 0.05);
    song.drums(Drum::Clap, "....x.......x...", 8, 32, 0.16, 0.1, 0.3);
    song.drums(Drum::Hat, "x.o.x.o.x.o.x.oo", 0, 32, 0.1, -0.35, 0.15);
    // The divisions turn the beats of the flute section into bars 16 to 24.
    song.drums(Drum::Tambourine, "..x...x...x...x.", 64 / 4, 96 / 4, 0.08, 0.4, 0.3);
    song.drums(Drum::Woodblock, "x.....x.....x...", 0, 8, 0.08, 0.5, 0.3, 1.2);
    return song.render(0.45, 0.45, 0.25);
}

// E major, 80 beats a minute: harp in sixteenths all through, flute above, strings.
Buffer pipesTheme() {
    Song song(80, 4, 24);
    const std::string a = "E C#m A B E G#m A B ";
    const std::string b = "A B G#m C#m A B C#m/2 A/2 B ";
    const auto progression = chords(a + b + a, 4);

    const std::string tuneA =
        "B4/1.5 E5/.5 G#5/2 G#5/1 F#5/1 E5/2 C#5/1.5 E5/.5 A5/2 F#5/3 r/1 "
        "G#5/1.5 B5/.5 E6/2 D#6/1 C#6/1 B5/2 C#6/1 B5/1 A5/1 F#5/1 F#5/2 D#5/2";
    const std::string tuneB = "E5/1 A5/1 C#6/2 D#6/1 C#6/.5 B5/.5 F#5/2 G#5/1 B5/1 D#6/2 E6/3 r/1 "
                              "C#6/1.5 B5/.5 A5/2 B5/1 A5/1 F#5/2 G#5/1 E5/1 A5/1 C#6/1 B5/4";

    song.play(in::flute(), join({at(tuneA, 0), at(tuneB, 32), at(tuneA, 64)}), 0.3, 0.1, 0.5);
    song.play(in::strings(), at(tuneB, 32, -12), 0.12, -0.3, 0.6);
    // At a quarter of a beat per note the eight-step figure takes 2 beats, so it runs twice in a
    // four-beat chord and once in a chord marked /2.
    song.play(in::harp(), arpeggio(progression, {0, 1, 2, 3, 4, 3, 2, 1}, 0.25, 0.6, 52, 0.55), 0.2,
              -0.2, 0.55);
    song.play(in::strings(), pad(progression, 56, 0.45), 0.07, 0.1, 0.7);
    song.play(in::bass(), bass(progression, {{0, 2.5, 0}, {2.5, 1.5, 7}}, 40, 0.7), 0.26, 0.0,
              0.15);
    song.play(in::bell(), quieter(at(tuneA, 64, 12), 0.35), 0.05, 0.45, 0.7);

    // Percussion waits until bar 8, where the second section starts, and then stays to the end.
    song.drums(Drum::Shaker, "x.o.x.o.x.o.x.o.", 8, 24, 0.08, 0.35, 0.4);
    song.drums(Drum::Kick, "x...........x...", 8, 24, 0.12, 0.0, 0.1);
    return song.render(0.8, 0.35, 0.45);
}

} // namespace soundgen
