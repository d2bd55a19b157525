/*
 * Stores a rectangle as a near corner plus width and height, and derives the far edges by adding,
 * so a setter that moves one edge must recompute the extent. Containment and overlap tests count
 * the near edge in and the far edge out, with variants that accept negative extents. Text output
 * parses the format once and applies it to the four fields.
 */
#include "math/FixInt/VRect.h"

#include <cctype>

#include "engine/core/Log.h"

using namespace FixMath::Wrap;

VRect VRect::MinMaxRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return {left, top, Sub32(right, left), Sub32(bottom, top)};
}

void VRect::Set(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  *this = VRect(left, top, width, height);
}

void VRect::SetPosition(const VInt2& v) {
  m_XMin = v.x;
  m_YMin = v.y;
}
void VRect::SetSize(const VInt2& v) {
  m_Width = v.x;
  m_Height = v.y;
}

void VRect::SetXMin(std::int32_t v) {
  // The far edge is derived from m_XMin, so it must be read before that changes: x 2 and width 10
  // give 12, and a new near edge of 5 then leaves width 7.
  const std::int32_t far = xMax();
  m_XMin = v;
  m_Width = Sub32(far, m_XMin);
}
void VRect::SetYMin(std::int32_t v) {
  const std::int32_t far = yMax();
  m_YMin = v;
  m_Height = Sub32(far, m_YMin);
}
void VRect::SetMin(const VInt2& v) {
  SetXMin(v.x);
  SetYMin(v.y);
}
void VRect::SetMax(const VInt2& v) {
  SetXMax(v.x);
  SetYMax(v.y);
}

// The shift rounds down, so width 5 adds 2 and width -5 adds -3. SetCenter subtracts the same
// amount, so center() then returns the point that was set.
VInt2 VRect::center() const { return {Add32(m_XMin, m_Width >> 1), Add32(m_YMin, m_Height >> 1)}; }
void VRect::SetCenter(const VInt2& c) {
  m_XMin = Sub32(c.x, m_Width >> 1);
  m_YMin = Sub32(c.y, m_Height >> 1);
}

bool VRect::Contains(const VInt2& p) const {
  return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}
bool VRect::Contains(const VInt3& p) const { return Contains(VInt2(p.x, p.y)); }

bool VRect::Contains(const VInt3& p, bool allowInverse) const {
  if (!allowInverse) return Contains(p);
  // The near edge stays inclusive and the far edge exclusive in both directions: x 10 with width
  // -4 accepts 7 to 10 and rejects 6.
  const bool inX =
      (m_Width < 0 && p.x <= xMin() && p.x > xMax()) || (m_Width >= 0 && p.x >= xMin() && p.x < xMax());
  const bool inY =
      (m_Height < 0 && p.y <= yMin() && p.y > yMax()) || (m_Height >= 0 && p.y >= yMin() && p.y < yMax());
  return inX && inY;
}

VRect VRect::OrderMinMax(VRect rect) {
  if (rect.xMin() > rect.xMax()) {
    const std::int32_t near = rect.xMin();
    // For x 10 and width -4, this moves the near edge to 6 and leaves width 0; the next call puts
    // the far edge at the saved 10, giving width 4.
    rect.SetXMin(rect.xMax());
    rect.SetXMax(near);
  }
  if (rect.yMin() > rect.yMax()) {
    const std::int32_t near = rect.yMin();
    rect.SetYMin(rect.yMax());
    rect.SetYMax(near);
  }
  return rect;
}

bool VRect::Overlaps(const VRect& other) const {
  // The comparisons are strict, so rectangles that only touch, such as x ranges 0 to 10 and 10 to
  // 15, do not overlap.
  return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool VRect::Overlaps(const VRect& other, bool allowInverse) const {
  if (!allowInverse) return Overlaps(other);
  return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

bool VRect::Equals(const std::any& obj) const {
  const auto* other = std::any_cast<VRect>(&obj);
  return other != nullptr && *other == *this;
}

std::int32_t VRect::GetHashCode() const { return x() ^ Shl32(width(), 2) ^ (y() >> 2) ^ (height() >> 1); }

namespace {

enum class FieldFormat { Plain, Fixed, Digits };

struct ParsedFormat {
  FieldFormat kind = FieldFormat::Plain;
  int count = 0;
};

ParsedFormat Parse(std::string_view format) {
  if (format.empty()) return {};
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  const std::string_view digits = format.substr(1);
  // The two-digit limit keeps the count at 99 or less: "F" alone means 2 decimals, "d5" means 5
  // digits, and "F123" falls through to the error.
  bool numeric = digits.size() <= 2;
  for (char c : digits) numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
  if ((letter == 'F' || letter == 'D') && numeric) {
    const int count = digits.empty() ? (letter == 'F' ? 2 : 0) : std::stoi(std::string(digits));
    return {letter == 'F' ? FieldFormat::Fixed : FieldFormat::Digits, count};
  }
  engine::Log::Errorf("VRect: unknown number format \"{}\"", format);
  return {};
}

std::string FormatField(std::int32_t v, ParsedFormat f) {
  std::string text = std::to_string(v);
  switch (f.kind) {
    case FieldFormat::Plain:
      break;
    case FieldFormat::Fixed:
      if (f.count > 0) text += "." + std::string(static_cast<size_t>(f.count), '0');
      break;
    case FieldFormat::Digits: {
      // The sign is cut from the text, not removed by negating v, which would overflow for the
      // smallest integer. It is not counted as a digit: -7 with D3 gives -007.
      const bool negative = v < 0;
      std::string digits = negative ? text.substr(1) : text;
      if (static_cast<int>(digits.size()) < f.count) {
        digits.insert(0, static_cast<size_t>(f.count) - digits.size(), '0');
      }
      text = (negative ? "-" : "") + digits;
      break;
    }
  }
  return text;
}

}  // namespace

std::string VRect::ToString() const { return ToString("F2"); }

std::string VRect::ToString(std::string_view format) const {
  const ParsedFormat f = Parse(format);
  return "(x:" + FormatField(m_XMin, f) + ", y:" + FormatField(m_YMin, f) +
         ", width:" + FormatField(m_Width, f) + ", height:" + FormatField(m_Height, f) + ")";
}
