/*
 * Computes the straight-line distance over all three axes: from (0, 0, 0) to (3, 4, 0) it is 5.
 */
#include "net/jsoundsystem/Vector3f.h"

#include <cmath>

namespace jsoundsystem {

float Vector3f::distance(const Vector3f& other) const {
    const float dx = x - other.x;
    const float dy = y - other.y;
    const float dz = z - other.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace jsoundsystem
