/*
 * Does the engine's small-scale arithmetic in inline functions that keep no shared state. The
 * scalar helpers in Mathf come first, and the vector, quaternion and colour types lean on them for
 * clamping, signs and angle conversion. Vector2 and Vector3 convert to each other implicitly,
 * dropping z one way and setting it to 0 the other. Several operations answer degenerate input
 * with a fixed value: a vector too short to normalise becomes zero, and a vanishing quaternion
 * becomes the identity. Rotation code expects unit quaternions, and its composition order and
 * Euler extraction have to be changed together.
 */
#pragma once
// Value types of the engine's space: vectors, quaternions, colours and rectangles.
// World space is y up; angles are degrees, positive counter-clockwise. Equality of vectors and
// quaternions is approximate (the tolerance common scene-object engines use), so authored
// positions compare equal after a round trip through the transforms.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// This is the smallest positive float, not the rounding step near 1, so adding it to an ordinary
// value changes nothing.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Abs(float v) { return std::fabs(v); }
// A NaN in either argument makes the comparison false, so b is returned; Max behaves the same way.
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int Min(int a, int b) { return a < b ? a : b; }
inline int Max(int a, int b) { return a > b ? a : b; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float r) { return std::sin(r); }
inline float Cos(float r) { return std::cos(r); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Pow(float b, float e) { return std::pow(b, e); }
/// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// NaN fails both comparisons and passes through unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
/// Wraps t into [0, length).
inline float Repeat(float t, float length) {
  // floor rounds towards negative infinity, so negative input wraps upwards: -30 with length 360
  // gives 330. The clamp trims rounding error beyond the ends.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  // One full cycle is twice the length, up and back down. With length 3, t = 4 stays 4 here and
  // the next line gives 3 - |4 - 3| = 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
/// Shortest signed difference from `current` to `target`, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  // From 350 to 10 the raw difference of -340 wraps to 20. From 10 to 350 it is 340, which the
  // next line turns into -20.
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
// The result is not wrapped: going from 350 to 10 with t = 1 gives 370.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target when it is within reach prevents overshoot. A negative maxDelta
  // moves away from the target.
  return std::fabs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // Steps along the short way round without wrapping: from 355 towards 30 with a step of 10 the
  // result is 365.
  return MoveTowards(current, current + delta, maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t² - 2t³ has zero slope at both ends, so motion starts and stops gently; t = 0.25
  // becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 for values near 1000. The tiny
  // floor is needed because the comparison is strict: without it 0 would not match 0.
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
/// An angle in degrees wrapped into [0, 360).
inline float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -30 arrives here as -30 and becomes 330.
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which must read as 0 to stay in
  // range.
  return a >= 360.0f ? 0.0f : a;
}
}  // namespace Mathf

struct Vector3;

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Only declared here, because Vector3 is still incomplete; the body follows that type's
  // definition.
  constexpr Vector2(const Vector3& v);  // drops z

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Very short vectors have no dependable direction, so they yield zero instead of being divided
    // by a length near 0.
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }
  // There is no range check: any index other than 0 reaches y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Squared distance is compared, so the vectors match when closer than about 0.00001. Such
  // equality is not transitive, which makes it unsuitable for hashing or ordered keys.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
  // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    // The zero test matters when maxDelta is negative, as d / m would then divide by 0. From (0,
    // 0) towards (3, 4) with a step of 2, m is 5 and the result is (1.2, 1.6).
    return (m <= maxDelta || m == 0.0f) ? target : current + d / m * maxDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    // Comparing squares spares the square root for vectors already short enough, which come back
    // unchanged.
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  /// Unsigned angle between two directions, in [0, 180] degrees.
  static float Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  /// Angle from `from` to `to`, positive counter-clockwise, in [-180, 180].
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product is positive when `to` lies counter-clockwise of `from`. When it is 0,
    // Sign gives 1, so exactly opposite directions read as 180.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
  }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  // The default z lets two-component braces build a vector in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
  }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b) {
    // Order matters: right cross up is forward, and swapping the arguments negates the result.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    return (m <= maxDelta || m == 0.0f) ? target : current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float d = Dot(onNormal, onNormal);
    // Epsilon is so small that only a squared length of 0 takes the fallback. The normal need not
    // have unit length: (3, 4, 0) onto (2, 0, 0) gives a factor of 6 / 4 and the result (3, 0, 0).
    return d < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / d);
  }
  static float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
};

// Placed after Vector3 because reading v.x and v.y needs the complete type.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector2Int {
  int x = 0, y = 0;
  // Integer cells compare exactly, unlike the float vectors above.
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  // A float holds whole numbers exactly only up to 16777216, so larger coordinates may be rounded.
  constexpr operator Vector2() const { return {float(x), float(y)}; }
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  // Compares components exactly, without the tolerance of Vector2 and Vector3.
  friend bool operator==(const Vector4&, const Vector4&) = default;
};

/// Rotation as a unit quaternion. Euler angles follow the Z, then X, then Y order and read back
/// in [0, 360).
struct Quaternion {
  // w starts at 1, so a default quaternion is the identity and can be used as a rotation at once.
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion Euler(float ex, float ey, float ez) {
    // A quaternion stores the sine and cosine of half the angle, hence the 0.5.
    float hx = ex * Mathf::Deg2Rad * 0.5f, hy = ey * Mathf::Deg2Rad * 0.5f, hz = ez * Mathf::Deg2Rad * 0.5f;
    Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts on a vector first. Any other order gives a different rotation, and
    // eulerAngles would no longer read back matching angles.
    return qy * qx * qz;
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    // The axis may have any length above the normalising threshold. For 90 degrees about forward,
    // z and w both come out near 0.7071.
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }

  Vector3 eulerAngles() const {
    // This is the rotation matrix entry that equals minus the sine of the x angle for the order
    // used in Euler. The clamp after it keeps rounding error out of asin.
    float m12 = 2.0f * (y * z - w * x);
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    // The limit is reached about a quarter of a degree from vertical. There the atan2 arguments
    // below shrink towards 0 and no longer separate y from z.
    if (std::fabs(sx) < 0.99999f) {
      ex = std::asin(sx);
      ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {  // looking straight up or down: the z turn folds into y
      ex = sx > 0 ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
      // Only the combined turn is known here, so other matrix entries supply it: Euler(90, 30, 10)
      // reads back as (90, 20, 0), the same rotation.
      ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      ez = 0.0f;
    }
    return {Mathf::WrapAngle(ex * Mathf::Rad2Deg), Mathf::WrapAngle(ey * Mathf::Rad2Deg),
            Mathf::WrapAngle(ez * Mathf::Rad2Deg)};
  }

  Quaternion normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length carries no rotation, so the identity stands in for it.
    return m < 1e-12f ? identity() : Quaternion{x / m, y / m, z / m, w / m};
  }
  // Negating the vector part inverts only a unit quaternion; for other lengths the result would
  // also need dividing by the squared length.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as the same rotation, and the cap keeps acos in its
    // domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart read as 0, since acos loses precision near 1.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
  }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Of the two quaternions that describe b, the one nearer to a is used, so the blend takes the
    // shorter arc.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations the sine used as divisor below approaches 0, so a straight blend,
    // brought back to unit length, is used instead.
    if (d > 0.9995f) {
      return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
          .normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    // The weights keep the result at unit length while it turns at constant speed. With d = 0 and
    // t = 0.5 both are about 0.7071.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  }
  // Uses the spherical blend, so t is clamped and the turning speed stays constant.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Slerp(a, b, t); }
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle 0 would be a divisor, so the target is returned directly. With 90 degrees to go and a
    // limit of 30, t is one third; the cap at 1 prevents overshoot.
    return angle == 0.0f ? to : SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
  }

  // The product a * b applies b first and then a, so swapping the operands generally changes the
  // rotation.
  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    // Rotates with two cross products instead of building a matrix, which holds only for unit
    // quaternions. A 90 degree turn about z takes (1, 0, 0) to (0, 1, 0): the w term adds (0, 1,
    // 0) and the last one (-1, 0, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  /// Same rotation (q and -q are one rotation).
  friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
};

struct Color {
  // Channels are not limited to 0..1 here; the conversion to Color32 clamps them. The default is
  // opaque black.
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static Color Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  friend bool operator==(const Color&, const Color&) = default;
  // Alpha is scaled along with the colour, so dimming a colour this way also makes it more
  // transparent.
  friend Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend Color operator*(Color c, Color d) { return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a}; }
};

/// 8-bit colour, as stored in textures.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Explicit because precision is lost. Clamping comes before the narrowing cast, which would
  // otherwise wrap values outside 0..255; 0.5 becomes 127.5 and rounds to 128.
  explicit Color32(Color c)
      : r(uint8_t(std::lround(Mathf::Clamp01(c.r) * 255))), g(uint8_t(std::lround(Mathf::Clamp01(c.g) * 255))),
        b(uint8_t(std::lround(Mathf::Clamp01(c.b) * 255))), a(uint8_t(std::lround(Mathf::Clamp01(c.a) * 255))) {}
  // Implicit, because each 8-bit step survives: converting the result back gives the same bytes.
  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

/// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // The corners are not sorted, so a maximum below its minimum gives a negative width or height.
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  /// Inclusive of the minimum edges, exclusive of the maximum ones.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool Overlaps(const Rect& o) const {
    // The strict comparisons mean that rectangles sharing only an edge do not overlap, such as x
    // ranges 0 to 2 and 2 to 4.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Axis-aligned box: a centre and half sizes.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  // A default box is a single point at the origin, so growing it with Encapsulate keeps the origin
  // inside. Start from the first real point to avoid that.
  constexpr Bounds() = default;
  // Takes the full size but stores half of it: a size of 4 gives extents of 2.
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 lo, Vector3 hi) {
    // Must come before the centre, which is derived from it. With lo = 1 and hi = 5 on one axis,
    // the half size is 2 and the centre 3.
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
  }
  /// Grows the box to hold `p`.
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    // Both faces of each axis are included, unlike Rect::Contains, which leaves out the maximum
    // edges.
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a = min(), b = max(), c = o.min(), d = o.max();
    // The boxes must meet on all three axes, and touching faces count, unlike in Rect::Overlaps.
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
};
