/*
 * Turns positions into gain and pan: with distance 800 and a sound 200 to the listener's right,
 * gain is 600 / 800 = 0.75 and pan 0.5. Pan itself is not clamped here.
 */
#include "net/jsoundsystem/JSound3D.h"

#include "net/jsoundsystem/AudioThread.h"

#include <algorithm>

namespace jsoundsystem {

JSound3D::JSound3D(const std::string& path, const std::string& name) : JSound(path, name, true) {}

void JSound3D::setPosition(const Vector3f& position) {
    thread().setPosition(position);
}

float JSound3D::gainAt(const Vector3f& sound, const Vector3f& listener, float distance) {
    return std::max(0.0f, (distance - sound.distance(listener)) / distance);
}

float JSound3D::panAt(const Vector3f& sound, const Vector3f& listener, float distance) {
    return -(2.0f / distance) * (listener.x - sound.x);
}

} // namespace jsoundsystem
