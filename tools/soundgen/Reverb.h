#pragma once

#include "Synth.h"

namespace soundgen {

// A small room (parallel damped combs into all-passes, a little wider on the right).
// A looping track is run through it twice and the second lap kept, so the tail of its
// last bar rings on into its first.
class Reverb {
public:
    Reverb(double size, double damping);
    Buffer process(const Buffer& dry, bool looping);

private:
    double size_;
    double damping_;
};

} // namespace soundgen
