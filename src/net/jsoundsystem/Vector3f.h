#pragma once

namespace jsoundsystem {

// A position in the space of positional sounds.
struct Vector3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    float distance(const Vector3f& other) const;
    bool operator==(const Vector3f&) const = default;
};

} // namespace jsoundsystem
