#pragma once
// VRect: an integer rectangle (near corner, width, height). Edges that move keep the opposite edge.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "math/FixInt/VInt2.h"
#include "math/FixInt/VInt3.h"

struct VRect {
  std::int32_t m_XMin = 0, m_YMin = 0, m_Width = 0, m_Height = 0;

  constexpr VRect() = default;
  constexpr VRect(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
      : m_XMin(left), m_YMin(top), m_Width(width), m_Height(height) {}
  constexpr VRect(const VRect& source) = default;
  constexpr VRect& operator=(const VRect& source) = default;
  static VRect MinMaxRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void Set(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

  std::int32_t x() const { return m_XMin; }
  void SetX(std::int32_t v) { m_XMin = v; }
  std::int32_t y() const { return m_YMin; }
  void SetY(std::int32_t v) { m_YMin = v; }
  std::int32_t width() const { return m_Width; }
  void SetWidth(std::int32_t v) { m_Width = v; }
  std::int32_t height() const { return m_Height; }
  void SetHeight(std::int32_t v) { m_Height = v; }
  VInt2 position() const { return {m_XMin, m_YMin}; }
  void SetPosition(const VInt2& v);
  VInt2 size() const { return {m_Width, m_Height}; }
  void SetSize(const VInt2& v);

  std::int32_t xMin() const { return m_XMin; }
  std::int32_t yMin() const { return m_YMin; }
  VInt2 min() const { return {xMin(), yMin()}; }
  /// Moving the near edge keeps the far edge.
  void SetXMin(std::int32_t v);
  void SetYMin(std::int32_t v);
  void SetMin(const VInt2& v);
  std::int32_t xMax() const { return FixMath::Wrap::Add32(m_XMin, m_Width); }
  std::int32_t yMax() const { return FixMath::Wrap::Add32(m_YMin, m_Height); }
  VInt2 max() const { return {xMax(), yMax()}; }
  /// Moving the far edge changes the width or height.
  void SetXMax(std::int32_t v) { m_Width = FixMath::Wrap::Sub32(v, m_XMin); }
  void SetYMax(std::int32_t v) { m_Height = FixMath::Wrap::Sub32(v, m_YMin); }
  void SetMax(const VInt2& v);
  VInt2 center() const;
  void SetCenter(const VInt2& c);

  /// xMin <= p.x < xMax and yMin <= p.y < yMax.
  bool Contains(const VInt2& p) const;
  /// Uses x and y.
  bool Contains(const VInt3& p) const;
  /// With allowInverse a negative width or height tests the mirrored range.
  bool Contains(const VInt3& p, bool allowInverse) const;
  /// Width and height made non-negative over the same area.
  static VRect OrderMinMax(VRect rect);
  bool Overlaps(const VRect& other) const;
  bool Overlaps(const VRect& other, bool allowInverse) const;

  friend bool operator==(const VRect& a, const VRect& b) {
    return a.m_XMin == b.m_XMin && a.m_YMin == b.m_YMin && a.m_Width == b.m_Width && a.m_Height == b.m_Height;
  }
  friend bool operator!=(const VRect& a, const VRect& b) { return !(a == b); }

  /// False for an empty box or another type.
  bool Equals(const std::any& obj) const;
  std::int32_t GetHashCode() const;
  /// Each field with two decimals: "(x:0.00, y:0.00, width:10.00, height:10.00)".
  std::string ToString() const;
  /// Each field by "F<n>" (n decimals) or "D<n>" (at least n digits); another format logs an error
  /// and prints plain digits.
  std::string ToString(std::string_view format) const;
};
