/*
 * Evaluates Bezier curves at a parameter t: closed forms for two, three and four fixed-point
 * control points, repeated linear steps for a list, and a quadratic on floats. The fixed-point
 * closed forms scale each point through Times and add the results, and the list overload calls the
 * two-point one for each neighbouring pair.
 */
#include "framework/Tool/UIAnim/BezierUtils.h"

namespace framework {

namespace {
using FixMath::FixInt;
using FixMath::FixIntVector3;
FixIntVector3 Times(const FixIntVector3& p, FixInt k) { return {k * p.x, k * p.y, k * p.z}; }
}  // namespace

FixIntVector3 BezierUtils::BezierCurve(const FixIntVector3& p0, const FixIntVector3& p1, FixInt t) {
  return Times(p0, FixInt(1) - t) + Times(p1, t);
}

FixIntVector3 BezierUtils::BezierCurve(const FixIntVector3& p0, const FixIntVector3& p1,
                                       const FixIntVector3& p2, FixInt t) {
  FixInt u = FixInt(1) - t;
  FixInt a = u * u;
  FixInt b = (FixInt(2) * t) * u;
  FixInt c = t * t;
  return Times(p0, a) + Times(p1, b) + Times(p2, c);
}

FixIntVector3 BezierUtils::BezierCurve(const FixIntVector3& p0, const FixIntVector3& p1,
                                       const FixIntVector3& p2, const FixIntVector3& p3, FixInt t) {
  // The four weights sum to 1 before rounding: at t = 1/2 they are 1/8, 3/8, 3/8 and 1/8.
  // Regrouping the products can change the last bits.
  FixInt u = FixInt(1) - t;
  FixInt a = (u * u) * u;
  FixInt b = ((FixInt(3) * t) * u) * u;
  FixInt c = ((FixInt(3) * t) * t) * u;
  FixInt d = (t * t) * t;
  return Times(p0, a) + Times(p1, b) + Times(p2, c) + Times(p3, d);
}

FixIntVector3 BezierUtils::BezierCurve(const std::vector<FixIntVector3>* pointList, FixInt t) {
  if (!pointList || pointList->empty()) return FixIntVector3();
  std::vector<FixIntVector3> points = *pointList;
  // Each pass turns n points into n - 1, so four points take three passes (3, 2, 1).
  while (points.size() > 1) {
    std::vector<FixIntVector3> next;
    next.reserve(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) next.push_back(BezierCurve(points[i], points[i + 1], t));
    points = std::move(next);
  }
  return points.front();
}

glm::vec3 BezierUtils::BezierCurve(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
  float u = 1 - t;
  return u * u * p0 + 2 * t * u * p1 + t * t * p2;
}

}  // namespace framework
