/*
 * Each function renders one short effect into a fresh stereo buffer.
 */
#pragma once

#include "Synth.h"

namespace soundgen {

Buffer coinEffect();
Buffer cashEffect();
Buffer clockEffect();

} // namespace soundgen
