/*
 * Small value types for positions, directions, grid cells and colours. They start at zero, are
 * passed by value and hold no resources, and their operators work component by component in
 * constant expressions. Quaternion.h builds its rotations on Vector3 and on the axes named here.
 */
#pragma once

#include <cstdint>

namespace Vantorel::Platform {

/// The engine's 2D float vector.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    // Exact comparison without a tolerance: results that differ by rounding are unequal, and a
    // vector holding NaN is not equal even to itself.
    friend constexpr bool operator==(Vector2, Vector2) = default;
};

/// The engine's 3D float vector; y is up.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // With these three axes Cross(Up, Forward) is Right: x is 1 * 1 - 0 * 0 = 1, y and z are 0.
    // Quaternion::LookRotation gets its right axis this way, so no axis can be flipped alone.
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

/// The engine's 2D integer vector.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

/// The engine's 3D integer vector.
struct Vector3Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

/// An RGBA colour with components in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is therefore black with zero alpha, unlike the named colours below, which
    // set alpha to 1.
    float a = 0.0f;

    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace Vantorel::Platform
