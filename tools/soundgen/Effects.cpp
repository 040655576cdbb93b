#include "Effects.h"

#include "Instruments.h"
#include "Reverb.h"

namespace soundgen {
namespace {

// A touch of room, then trimmed to a short peak so effects sit above the music.
Buffer finish(Buffer dry, double wet) {
    dry.mix(Reverb(0.3, 0.5).process(dry, false), static_cast<float>(wet));
    const float peak = dry.peak();
    if (peak > 0.0f)
        dry.scale(0.8f / peak);
    return dry;
}

Voice chime() {
    Voice v;
    v.partials = {{1, 1.0}, {3, 0.3}, {5, 0.15}, {2, 0.2, 6.0}};
    v.envelope = {0.002, 0.35, 0.0, 0.15};
    return v;
}

Voice ring() {
    Voice v;
    v.partials = {{1, 1.0}, {2.76, 0.3, 5.0}, {5.4, 0.12, 9.0}};
    v.fmRatio = 1.41;
    v.fmIndex = 1.5;
    v.fmFade = 6.0;
    v.envelope = {0.001, 0.9, 0.0, 0.3};
    return v;
}

} // namespace

// Two bright rising notes.
Buffer coinEffect() {
    Buffer out(static_cast<std::size_t>(0.6 * sampleRate), false);
    renderNote(out, chime(), 0.0, 0.07, midiToFrequency(83), 0.7, 0.0);
    renderNote(out, chime(), 0.075, 0.3, midiToFrequency(88), 0.9, 0.0);
    return finish(out, 0.2);
}

// The drawer's clack, then a bright ring.
Buffer cashEffect() {
    Buffer out(static_cast<std::size_t>(1.1 * sampleRate), false);
    renderDrum(out, Drum::Woodblock, 0.0, 0.8, -0.1, 0.6);
    renderDrum(out, Drum::Snare, 0.01, 0.4, 0.0);
    renderNote(out, ring(), 0.09, 0.6, midiToFrequency(96), 0.7, -0.1);
    renderNote(out, ring(), 0.1, 0.6, midiToFrequency(100), 0.6, 0.1);
    renderDrum(out, Drum::Tambourine, 0.09, 0.6, 0.1);
    return finish(out, 0.25);
}

// Tick, tock, tick, tock.
Buffer clockEffect() {
    Buffer out(static_cast<std::size_t>(1.0 * sampleRate), false);
    for (int i = 0; i < 4; ++i)
        renderDrum(out, Drum::Woodblock, 0.22 * i, 0.9, i % 2 ? 0.15 : -0.15, i % 2 ? 1.0 : 1.35);
    return finish(out, 0.15);
}

} // namespace soundgen
