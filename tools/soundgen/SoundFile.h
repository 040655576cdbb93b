#pragma once

#include "Synth.h"

#include <string>

namespace soundgen {

// Writes frames as 16-bit WAV or as MP3, chosen by the name's ending; through a
// temporary name, so a failed run leaves no half-written file. False on failure.
bool writeSoundFile(const std::string& path, const Buffer& frames);

} // namespace soundgen
