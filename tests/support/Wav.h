/*
 * Builds the file in memory, header first and then the samples, through two helpers that append
 * little-endian numbers and four-letter tags.
 */
#pragma once
// A mono 16-bit WAV of a quiet tone, for tests of sound.
#include <cmath>
#include <cstdint>
#include <vector>

namespace testsupport {

inline std::vector<std::uint8_t> MakeWav(double seconds, int rate) {
  auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
  std::vector<std::uint8_t> out;
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // The size counts what follows this field: 36 header bytes plus two per frame. Half a second at
  // 8000 Hz is 4000 frames, so 8000 data bytes and 8036 here.
  put(36 + frames * 2, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * 2), 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(frames * 2, 4);
  for (std::uint32_t i = 0; i < frames; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.1))), 2);
  return out;
}

}  // namespace testsupport
