/*
 * Describes each instrument as plain data: partials as {ratio to the note's frequency, level,
 * optional fade rate}, an envelope as {attack, decay, sustain, release}, and optional vibrato,
 * detune, breath and FM. Nothing is rendered here; renderNote reads the returned Voice. A sustain
 * of 0 makes a struck or plucked sound that dies away even while held.
 */
#include "Instruments.h"

namespace soundgen::instruments {

Voice brass() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.6}, {3, 0.45}, {4, 0.3}, {5, 0.2}, {6, 0.12}, {7, 0.08}};
    // Ties the upper partials to the envelope: at half level the second is scaled by 0.5^1.1 =
    // 0.47 and the third by 0.22, so the tone brightens as it swells.
    v.brightness = 1.1;
    v.envelope = {0.06, 0.35, 0.75, 0.25};
    v.vibratoRate = 5.2;
    v.vibratoDepth = 0.004;
    v.vibratoDelay = 0.25;
    v.detune = 6.0;
    return v;
}

Voice horn() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.4}, {3, 0.16}, {4, 0.06}};
    v.brightness = 0.8;
    v.envelope = {0.09, 0.4, 0.8, 0.3};
    v.vibratoRate = 4.8;
    v.vibratoDepth = 0.003;
    return v;
}

Voice strings() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.5}, {3, 0.33}, {4, 0.22}, {5, 0.16}, {6, 0.1}};
    v.brightness = 0.5;
    // The slow attack means short notes stay quiet: one of 0.2 s is released at 0.2 / 0.45 = 0.44
    // of full level.
    v.envelope = {0.45, 1.0, 0.85, 0.9};
    v.vibratoRate = 5.0;
    v.vibratoDepth = 0.003;
    v.vibratoDelay = 0.1;
    v.detune = 9.0;
    return v;
}

Voice electricPiano() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.15, 4.0}};
    v.fmRatio = 1.0;
    v.fmIndex = 2.0;
    v.fmFade = 3.5;
    v.envelope = {0.003, 1.6, 0.0, 0.35};
    return v;
}

Voice bell() {
    Voice v;
    v.partials = {{1, 1.0}, {2.0, 0.2, 2.0}};
    v.fmRatio = 3.5;
    v.fmIndex = 1.6;
    v.fmFade = 3.0;
    v.envelope = {0.002, 2.2, 0.0, 0.9};
    return v;
}

Voice flute() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.22}, {3, 0.07}};
    v.breath = 0.12;
    v.envelope = {0.08, 0.25, 0.85, 0.2};
    v.vibratoRate = 4.8;
    v.vibratoDepth = 0.006;
    v.vibratoDelay = 0.2;
    return v;
}

Voice marimba() {
    Voice v;
    // The off-harmonic partials fade fast (the second is down to 11% after 0.1 s), leaving a knock
    // and then a nearly pure tone.
    v.partials = {{1, 1.0}, {3.9, 0.35, 22.0}, {9.2, 0.1, 45.0}};
    v.envelope = {0.002, 0.45, 0.0, 0.12};
    return v;
}

Voice harp() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.5, 3.0}, {3, 0.25, 5.0}, {4, 0.12, 8.0}};
    v.envelope = {0.003, 1.2, 0.0, 0.6};
    return v;
}

Voice bass() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.35}, {3, 0.1}};
    v.envelope = {0.012, 0.4, 0.7, 0.12};
    return v;
}

Voice pizzicatoBass() {
    Voice v;
    v.partials = {{1, 1.0}, {2, 0.5, 6.0}, {3, 0.2, 10.0}};
    v.envelope = {0.004, 0.3, 0.0, 0.08};
    return v;
}

Voice celesta() {
    Voice v;
    v.partials = {{1, 1.0}, {4, 0.2, 8.0}, {2, 0.1, 3.0}};
    v.envelope = {0.001, 1.0, 0.0, 0.4};
    return v;
}

} // namespace soundgen::instruments
