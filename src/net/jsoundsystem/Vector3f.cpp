/*
 * Turns the places of a sound and a listener into gain and pan; both divide by distance, so it
 * must not be zero.
 */
#include "net/jsoundsystem/Vector3f.h"

#include <algorithm>
#include <cmath>

namespace jsoundsystem {

float Vector3f::distance(const Vector3f& other) const {
    const float dx = x - other.x;
    const float dy = y - other.y;
    const float dz = z - other.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float gainAt(const Vector3f& sound, const Vector3f& listener, float distance) {
    // With distance 800, a sound 200 away gets 0.75; one 1000 away would get -0.25 and is held at
    // 0.
    return std::max(0.0f, (distance - sound.distance(listener)) / distance);
}

float panAt(const Vector3f& sound, const Vector3f& listener, float distance) {
    // With distance 800, a sound 200 to the right gives 0.5. Past 400 the result leaves -1..1;
    // Line::setControls clamps it.
    return -(2.0f / distance) * (listener.x - sound.x);
}

} // namespace jsoundsystem
