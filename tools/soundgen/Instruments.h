#pragma once

#include "Synth.h"

// The instrument set the music is written for.
namespace soundgen::instruments {

Voice brass();
Voice horn();
Voice strings();
Voice electricPiano();
Voice bell();
Voice flute();
Voice marimba();
Voice harp();
Voice bass();
Voice pizzicatoBass();
Voice celesta();

} // namespace soundgen::instruments
