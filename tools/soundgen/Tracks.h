#pragma once

#include "Synth.h"

namespace soundgen {

// The four music tracks; each is one seamless loop.
Buffer mainTheme();   // heroic and warm
Buffer binaryTheme(); // light, thoughtful
Buffer matchTheme();  // playful
Buffer pipesTheme();  // flowing

} // namespace soundgen
