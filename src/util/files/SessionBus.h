#pragma once

namespace files {

// Libraries that look for the desktop's message bus (Qt's, SDL's) start a helper
// program to make one when none is announced. A game never starts programs: when no
// bus is announced and none listens at its usual place, this says there is none.
// Call it first in main, before any thread runs: it changes the environment.
void leaveSessionBusAlone();

} // namespace files
