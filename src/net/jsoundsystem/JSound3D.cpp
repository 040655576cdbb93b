/*
 * Builds a sound with the positional flag set and passes each new position to its playback thread.
 */
#include "net/jsoundsystem/JSound3D.h"

#include "net/jsoundsystem/AudioThread.h"

namespace jsoundsystem {

JSound3D::JSound3D(const std::string& path, const std::string& name) : JSound(path, name, true) {}

void JSound3D::setPosition(const Vector3f& position) {
    thread().setPosition(position);
}

} // namespace jsoundsystem
