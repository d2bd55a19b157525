#pragma once
// Integer trigonometry tables, angles in ten-thousandths of a radian. The same tables answer to two
// names: FixMath:: (read by FixIntMath) and the global ones (read by IntMath). One storage serves both,
// built once on first use.
#include <cstddef>
#include <cstdint>

namespace FixMath {

namespace detail {
enum class TableKind { Sin, Cos, Acos, Atan2 };
const std::int32_t* TableData(TableKind kind);
std::size_t TableSize(TableKind kind);

/// Reads like an array; touching it builds the storage.
template <TableKind K>
struct TableView {
  std::int32_t operator[](std::size_t i) const { return TableData(K)[i]; }
  std::size_t size() const { return TableSize(K); }
  const std::int32_t* data() const { return TableData(K); }
  const std::int32_t* begin() const { return data(); }
  const std::int32_t* end() const { return data() + size(); }
};

struct SinCosTable {
  static constexpr int BITS = 12;
  static constexpr int MASK = 4095;
  static constexpr int COUNT = 4096;
  static constexpr int FACTOR = 10000;
  static constexpr int NOM_MUL = 40960000;
  static constexpr TableView<TableKind::Sin> sin_table{};
  static constexpr TableView<TableKind::Cos> cos_table{};
  /// The share of a full turn of the angle nom/den radians, times 4096, wrapped into 0..4095;
  /// a zero divisor gives 0.
  static int getIndex(std::int64_t nom, std::int64_t den);
};

struct AcosTable {
  static constexpr int COUNT = 1024;
  static constexpr int HALF_COUNT = 512;
  /// acos(i/512 - 1) for i = 0..1024.
  static constexpr TableView<TableKind::Acos> table{};
};

struct Atan2Table {
  static constexpr int BITS = 7;
  static constexpr int BITS2 = 14;
  static constexpr int MASK = 16383;
  static constexpr int COUNT = 16384;
  static constexpr int DIM = 128;
  /// atan2(y, x) at y × 128 + x, for x, y = 0..127.
  static constexpr TableView<TableKind::Atan2> table{};
};
}  // namespace detail

struct SinCosLookupTable : detail::SinCosTable {};
struct AcosLookupTable : detail::AcosTable {};
struct Atan2LookupTable : detail::Atan2Table {};

}  // namespace FixMath

struct SinCosLookupTable : FixMath::detail::SinCosTable {};
struct AcosLookupTable : FixMath::detail::AcosTable {};
struct Atan2LookupTable : FixMath::detail::Atan2Table {};
