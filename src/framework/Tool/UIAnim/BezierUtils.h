#pragma once
// Bezier curves: on fixed-point vectors, reproducible bit for bit (each product is the fixed-point
// type's own, in the order written, sums left to right), and a quadratic on float vectors.
#include <vector>

#include <glm/glm.hpp>

#include "math/FixMath/FixInt.h"
#include "math/FixMath/FixIntVector.h"

namespace framework {

class BezierUtils {
 public:
  using FixInt = FixMath::FixInt;
  using FixIntVector3 = FixMath::FixIntVector3;

  /// (1 - t)·p0 + t·p1.
  static FixIntVector3 BezierCurve(const FixIntVector3& p0, const FixIntVector3& p1, FixInt t);
  /// (1 - t)(1 - t)·p0 + (2t)(1 - t)·p1 + t·t·p2.
  static FixIntVector3 BezierCurve(const FixIntVector3& p0, const FixIntVector3& p1, const FixIntVector3& p2,
                                   FixInt t);
  static FixIntVector3 BezierCurve(const FixIntVector3& p0, const FixIntVector3& p1, const FixIntVector3& p2,
                                   const FixIntVector3& p3, FixInt t);
  /// De Casteljau's construction over the list (repeated linear steps, so its rounding differs from the
  /// closed forms). Null gives zero; one point gives itself.
  static FixIntVector3 BezierCurve(const std::vector<FixIntVector3>* pointList, FixInt t);
  /// The float quadratic; `t` is not clamped.
  static glm::vec3 BezierCurve(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t);
};

}  // namespace framework
