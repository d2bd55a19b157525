#pragma once
// Pixel images for the baker: straight (not premultiplied) RGBA8, rows from the top, and a PNG writer.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, straight alpha

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// Converts cairo's premultiplied, native-endian ARGB32 rows into straight RGBA.
Image FromPremultipliedArgb(const std::uint8_t* data, int width, int height, int stride);

/// Writes an 8-bit RGBA PNG, replacing `file` atomically. Throws BakeError on failure.
void WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace bake
