/*
 * Checks that sound recipes written in JSON bake to audio of the right length, format and
 * loudness, and that faulty ones are refused with a useful message. The length test goes through
 * files, baking to a WAV and reading it back, while the loop, error and repeatability tests call
 * the renderer directly and look at its float samples or its exception. Note names are checked on
 * their own at the end.
 */
#include "tools/bake/Sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "BakeFixture.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

namespace {

using bake::testing::TempDir;
using bake::testing::WriteText;
using nlohmann::json;

// samples holds the channels interleaved, so its size is frames times channels: 88200 stereo
// frames make 176400 entries.
struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

// Reads by fixed offsets, which fits only the plain layout of a 44-byte header with the "data"
// chunk straight after "fmt ". The text checks on the way fail the test if the layout differs.
Wav ReadWav(const std::filesystem::path& file) {
  std::string b = bake::ReadFile(file);
  Wav w;
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  // Little-endian: the bytes 22 56 in hex give 0x5622 = 22050. The cast to unsigned comes first
  // because a byte of 0x80 or more could otherwise be negative and spoil the upper bits.
  auto u16 = [&](std::size_t at) {
    return static_cast<int>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
  };
  w.channels = u16(22);
  w.rate = u16(24) | u16(26) << 16;
  w.bits = u16(34);
  EXPECT_EQ(b.substr(36, 4), "data");
  std::size_t bytes = static_cast<std::size_t>(u16(40) | u16(42) << 16);
  // Header and data must make up the whole file, so no other chunk may follow.
  EXPECT_EQ(bytes + 44, b.size());
  w.samples.resize(bytes / 2);
  std::memcpy(w.samples.data(), b.data() + 44, w.samples.size() * 2);
  return w;
}

TEST(SoundBake, RecipesBakeToTheirExactLength) {
  struct Case {
    const char* what;
    const char* recipe;
    int rate;
    int channels;
    std::size_t frames;
  };
  // Lengths are worked out by hand. The layers end at 0.05 + 0.1 = 0.15 s, and the tail brings
  // that to 0.2 s, or 4410 frames at 22050. The explicit 0.125 s at 44100 is 5512.5 frames,
  // rounded up to 5513. The recipes that give no rate or channel count also pin the defaults:
  // 44100, mono for layers and stereo for music.
  const Case cases[] = {
      {"layers with a tail", R"({"rate": 22050, "layers": [{"wave": "pluck", "note": "A4", "length": 0.1},
          {"wave": "sine", "freq": 300, "to": 200, "start": 0.05, "length": 0.1}], "tail": 0.05})",
       22050, 1, 4410},
      {"an explicit length cuts effects' tails",
       R"({"layers": [{"wave": "noise", "length": 0.2}], "length": 0.125,
          "effects": [["reverb", 50], ["lowpass", 900]]})",
       44100, 1, 5513},
      // 2 bars of 4 beats at 120 bpm: 4 s, whatever rings past the end.
      {"a music loop", R"({"rate": 22050, "music": {"tempo": 120, "bars": 2},
          "instruments": {"keys": {"voices": [{"wave": "triangle", "decay": 0.5, "release": 1.5}]}},
          "tracks": [{"instrument": "keys", "notes": "C4 E4 G4 - . C5+E5 - -"}],
          "effects": [["reverb", 40]]})",
       22050, 2, 88200},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteText(dir / "x.sound.json", c.recipe);
    bake::BakeSound(dir / "x.sound.json", dir / "x.wav");
    Wav wav = ReadWav(dir / "x.wav");
    EXPECT_EQ(wav.rate, c.rate) << c.what;
    EXPECT_EQ(wav.channels, c.channels) << c.what;
    EXPECT_EQ(wav.bits, 16) << c.what;
    EXPECT_EQ(wav.samples.size(), c.frames * c.channels) << c.what;
    int peak = 0;
    for (auto s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // The loudest sample must sit 3 dB below full scale, which is about 23197 of 32767.
    EXPECT_NEAR(20 * std::log10(peak / 32767.0), -3.0, 0.05) << c.what << ": normalised below clipping";
  }
}

TEST(SoundBake, MusicLoopsWithoutAStepAtTheJoint) {
  // A long ringing note on the last step must wrap round to the start instead of being cut.
  json recipe =
      json::parse(R"({"channels": 1, "rate": 22050, "music": {"tempo": 240, "bars": 1, "stepsPerBeat": 1},
      "instruments": {"tone": {"voices": [{"wave": "sine", "release": 0.5}]}},
      "tracks": [{"instrument": "tone", "notes": ". . . A3"}]})");
  // Four steps of 0.25 s make a loop of exactly one second, 22050 frames. The note starts at 0.75
  // s and its 0.5 s release is longer than the time left, so it has to ring on past the end.
  bake::Audio audio = bake::RenderRecipe(recipe, "loop");
  ASSERT_EQ(audio.Frames(), 22050u);
  const auto& s = audio.samples;
  // Sample 100 is under 5 ms into the loop, where the track only has rests, so any sound there has
  // wrapped round from the end.
  EXPECT_GT(std::fabs(s[100]), 0.01f) << "the tail of the last note sounds at the start";
  // When the loop repeats, the last sample is followed by the first. That jump may be no larger
  // than the largest one between neighbours inside the loop, with one percent of slack. The recipe
  // is mono, so neighbours in the array are neighbours in time.
  float joint = std::fabs(s.front() - s.back());
  float largestStep = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(joint, largestStep * 1.01f);
}

TEST(SoundBake, MistakesNameTheRecipeAndPlace) {
  struct Case {
    const char* recipe;
    std::vector<const char*> fragments;
  };
  const Case cases[] = {
      {R"({"music": {"tempo": 120, "bars": 1}, "instruments": {"k": {"voices": [{}]}},
          "tracks": [{"instrument": "k", "notes": "C4 D4 E4"}]})",
       {"bad.sound.json", "track 0", "divide"}},
      {R"({"layers": [{"wave": "sine", "effects": [["noiseprof", "/tmp/x"]]}]})",
       {"bad.sound.json", "noiseprof"}},
      {R"({"layers": [{"wave": "sine", "note": "H4"}]})", {"H4"}},
      {R"({"layers": [{"wave": "sine"}], "peak": 0})", {"peak"}},
      {R"({"music": {"tempo": 120, "bars": 1}, "instruments": {"k": {"voices": [{}]}},
          "tracks": [{"instrument": "piano", "notes": "C4"}]})",
       {"track 0", "instrument"}},
  };
  for (const Case& c : cases) {
    try {
      bake::RenderRecipe(json::parse(c.recipe), "bad.sound.json");
      // Records the failure without leaving the test, so the remaining recipes are still tried.
      ADD_FAILURE() << c.recipe << ": expected an error";
    } catch (const bake::BakeError& e) {
      for (const char* f : c.fragments)
        EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
  }
}

TEST(SoundBake, NoiseAndPlucksBakeTheSameEveryTime) {
  json recipe = json::parse(R"({"rate": 22050, "layers": [{"wave": "noise", "length": 0.05},
      {"wave": "pluck", "note": "E3", "length": 0.05}], "effects": [["reverb", 30]]})");
  // Samples are compared exactly, and under two names, so neither chance nor the name given for
  // messages may influence the sound.
  EXPECT_EQ(bake::RenderRecipe(recipe, "a").samples, bake::RenderRecipe(recipe, "b").samples);
}

// A4 is the reference; A1 lies three octaves lower, 440 / 8 = 55. The refused names lack an
// octave, use an unknown letter or carry a character too many.
TEST(SoundBake, NoteNames) {
  EXPECT_DOUBLE_EQ(bake::NoteFrequency("A4"), 440.0);
  EXPECT_NEAR(bake::NoteFrequency("C4"), 261.626, 0.001);
  EXPECT_NEAR(bake::NoteFrequency("F#3"), bake::NoteFrequency("Gb3"), 1e-9);
  EXPECT_NEAR(bake::NoteFrequency("A1"), 55.0, 1e-9);
  for (const char* bad : {"", "A", "Z4", "A#", "C4x"})
    EXPECT_THROW(bake::NoteFrequency(bad), bake::BakeError) << bad;
}

}  // namespace
