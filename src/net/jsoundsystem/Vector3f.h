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

// What a listener at `listener` hears of a sound at `sound`: full gain at the listener,
// falling linearly to none at `distance` and beyond.
float gainAt(const Vector3f& sound, const Vector3f& listener, float distance);
// -1 far left .. 1 far right; half the distance to one side is already fully there.
float panAt(const Vector3f& sound, const Vector3f& listener, float distance);

} // namespace jsoundsystem
