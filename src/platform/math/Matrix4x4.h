#pragma once

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace VMR::Platform {

// A 4x4 matrix stored column by column (the order GL reads), acting on column vectors.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, column);
                r.At(row, column) = sum;
            }
        }
        return r;
    }
    Vector4 operator*(Vector4 v) const {
        return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
                At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
                At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
                At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
    }
    Vector3 MultiplyPoint(Vector3 p) const {
        const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
        return {r.x, r.y, r.z};
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        Matrix4x4 r;
        const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                                 rotation * Vector3::Forward() * scale.z};
        for (int column = 0; column < 3; ++column) {
            r.At(0, column) = axes[column].x;
            r.At(1, column) = axes[column].y;
            r.At(2, column) = axes[column].z;
        }
        r.At(0, 3) = position.x;
        r.At(1, 3) = position.y;
        r.At(2, 3) = position.z;
        return r;
    }
    // World to a view that looks along its +z with +y up (the inverse of the camera's rigid transform).
    static Matrix4x4 View(Vector3 position, Quaternion rotation) {
        const Quaternion inverse = Quaternion::Inverse(rotation);
        Matrix4x4 r = TRS(Vector3::Zero(), inverse, Vector3::One());
        const Vector3 moved = inverse * (-position);
        r.At(0, 3) = moved.x;
        r.At(1, 3) = moved.y;
        r.At(2, 3) = moved.z;
        return r;
    }
    // View space (+z forward) to clip space; depth runs from -1 at the near plane to 1 at the far one.
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
        Matrix4x4 r;
        const float f = 1.0f / std::tan(fieldOfViewDegrees * 0.5f * 3.14159265358979f / 180.0f);
        r.At(0, 0) = f / aspect;
        r.At(1, 1) = f;
        r.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
        r.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
        r.At(3, 2) = 1.0f;
        r.At(3, 3) = 0.0f;
        return r;
    }
    static Matrix4x4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
        Matrix4x4 r;
        r.At(0, 0) = 1.0f / (halfHeight * aspect);
        r.At(1, 1) = 1.0f / halfHeight;
        r.At(2, 2) = 2.0f / (farPlane - nearPlane);
        r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
        return r;
    }
};

}  // namespace VMR::Platform
