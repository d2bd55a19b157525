/*
 * Turns cairo pixels into straight RGBA and encodes such images as PNG files. WritePng lays out
 * the rows, compresses them with zlib in one piece, wraps the result in chunks built in memory,
 * and only then touches the disk.
 */
#include "Png.h"

#include <zlib.h>

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "BakeError.h"

namespace bake {

Image FromPremultipliedArgb(const std::uint8_t* data, int width, int height, int stride) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and may be larger than width * 4, so each row is located from the
    // start of the data.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      unsigned a = p >> 24;
      std::uint8_t* out = image.At(x, y);
      if (a == 0) continue;  // fully clear stays (0, 0, 0, 0)
      unsigned c[3] = {(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff};
      for (int i = 0; i < 3; ++i) {
        // Dividing by alpha undoes the premultiplication, and a / 2 rounds to nearest: colour 64
        // at alpha 128 gives (16320 + 64) / 128 = 128. A colour above its alpha would pass 255,
        // hence the clamp below.
        unsigned v = (c[i] * 255 + a / 2) / a;
        out[i] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
      }
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return image;
}

namespace {

// PNG stores its integers with the high byte first.
void PutU32(std::string& s, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xff));
}

// The length counts the body alone, while the checksum covers the type and the body. An empty body
// still makes a chunk of 12 bytes.
void Chunk(std::string& out, const char* type, const std::string& body) {
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  std::string typed = std::string(type, 4) + body;
  out += typed;
  PutU32(out, static_cast<std::uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace

void WritePng(const std::filesystem::path& file, const Image& image) {
  if (image.width <= 0 || image.height <= 0) throw BakeError(fmt::format("{}: empty image", file.string()));
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // PNG wants a filter byte before each row, so a 2 x 2 image gives 2 * (8 + 1) = 18 raw bytes.
    raw.push_back(0);  // filter: none
    const std::uint8_t* row = image.At(0, y);
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // This is the worst case; compress2 replaces it with the real size, to which the buffer is then
  // cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(),
                static_cast<uLong>(raw.size()), 6) != Z_OK) {
    throw BakeError(fmt::format("{}: compression failed", file.string()));
  }
  packed.resize(packedSize);

  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", "");

  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) throw BakeError(fmt::format("{}: cannot write", temp.string()));
  }
  std::filesystem::rename(temp, file);
}

}  // namespace bake
