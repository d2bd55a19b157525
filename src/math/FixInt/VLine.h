#pragma once
// VLine: a segment as a start point and a direction, in thousandths of a unit.
#include "math/FixInt/VInt2.h"

struct VLine {
  VInt2 point;
  VInt2 direction;
};
