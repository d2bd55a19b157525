/*
 * Checks playback, volumes, fades and clip loading with engines whose frames last a fixed sixtieth
 * of a second, so the end of a sound can be given as a frame count and does not depend on the
 * machine. Sources play clips through the engine's audio module, and the tests read the outcome
 * back as voice counts, channel counts and loudness. The dummy driver is put into the environment
 * during static initialization, before an engine opens the device, and a driver already set there
 * is kept.
 */
#include <gtest/gtest.h>
#include "support/Wav.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/net/LocalServer.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Audio;
using engine::AudioSource;
using engine::SoundClip;
constexpr double kFrame = 1.0 / 60;

std::vector<std::uint8_t> MakeWav(double seconds, int rate = 24000) {
  return testsupport::MakeWav(seconds, rate);
}

// A decoding error shows up as a test failure with the decoder's own message.
std::shared_ptr<SoundClip> Tone(double seconds, const char* name = "tone") {
  std::string error;
  auto clip = SoundClip::FromBytes(MakeWav(seconds), name, &error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// These tests expect the dummy device unless a run chose another driver on purpose.
const bool kDummyDriver = ::setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;

class AudioTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    // The argument of 0 adds no time of its own: the fixed frame time in the settings moves each
    // frame on by 1/60 s.
    for (int i = 0; i < n; ++i) engine.Frame(0);
  }
  AudioSource& Source(std::shared_ptr<SoundClip> clip, const char* name = "speaker") {
    auto& s = engine.GetScene().Create(name).Add<AudioSource>();
    s.SetClip(std::move(clip));
    return s;
  }
  // Declared before the engine so that it also captures what the engine logs while starting and
  // shutting down.
  engine::LogCapture log;
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = kFrame}};
  Audio& audio = engine.Get<Audio>();
};

TEST_F(AudioTest, ClipsKnowTheirLengthAndRefuseBadData) {
  auto clip = Tone(0.5);
  EXPECT_NEAR(clip->Length(), 0.5, 1e-4);
  EXPECT_EQ(clip->SampleRate(), 24000);
  EXPECT_EQ(clip->Channels(), 1);

  std::string error;
  EXPECT_FALSE(SoundClip::FromBytes({}, "empty", &error));
  EXPECT_NE(error.find("empty"), std::string::npos);
  auto truncated = MakeWav(0.1);
  // A plain WAV header takes 44 bytes, so 20 bytes end before any sample data.
  truncated.resize(20);
  EXPECT_FALSE(SoundClip::FromBytes(truncated, "cut", &error));
  EXPECT_FALSE(SoundClip::FromBytes({'n', 'o', 't', 'w', 'a', 'v', 'e', '!'}, "text", &error));
  EXPECT_FALSE(SoundClip::FromFile("/nonexistent/dir/x.wav", &error));
  EXPECT_NE(error.find("x.wav"), std::string::npos);
}

TEST_F(AudioTest, PlaysForItsLengthOfFrameTime) {
  AudioSource& s = Source(Tone(0.5));
  s.Play();
  EXPECT_TRUE(audio.DeviceOpen());  // the dummy device opens on first play
  EXPECT_TRUE(s.IsPlaying());
  // 28 frames are 0.467 s, just short of the clip's 0.5 s.
  Frames(28);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Time(), 28 * kFrame, 1e-6);
  Frames(2);  // 30 frames: exactly 0.5 s
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(audio.VoiceCount(), 0);

  s.Play();  // plays again from the start
  Frames(10);
  // Play on a source that is already sounding starts it over: the time returns to 0 and the voice
  // count stays at 1.
  s.Play();
  EXPECT_NEAR(s.Time(), 0, 1e-9);
  EXPECT_EQ(audio.VoiceCount(), 1);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(AudioTest, LoopsAndPauses) {
  AudioSource& s = Source(Tone(0.25));
  s.SetLoop(true);
  s.Play();
  Frames(100);  // four loops and a bit
  EXPECT_TRUE(s.IsPlaying());
  // 100 frames are 1.667 s. Six passes of 0.25 s make 1.5 s, which leaves the position 0.167 s
  // into the seventh.
  EXPECT_NEAR(s.Time(), 100 * kFrame - 1.5, 1e-6);

  s.SetLoop(false);
  AudioSource& once = Source(Tone(0.25), "once");
  once.Play();
  Frames(5);
  once.Pause();
  // One second of frames, four times the clip's length, must not move a paused source from its
  // fifth frame.
  Frames(60);
  EXPECT_TRUE(once.IsPaused());
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_NEAR(once.Time(), 5 * kFrame, 1e-6);
  once.Resume();
  EXPECT_TRUE(once.IsPlaying());
  // 5 frames before the pause and 9 after make 14, or 0.233 s, so the clip is not over until the
  // next frame brings it to 0.25 s.
  Frames(9);
  EXPECT_TRUE(once.IsPlaying());
  Frames(1);  // 15 frames of play
  EXPECT_FALSE(once.IsPlaying());
  // Looping was switched off 75 frames ago, which is 1.25 s or five clip lengths.
  EXPECT_TRUE(s.IsPlaying());  // still the loop it started with
}

// The mixer's level is a 128-step scale.
constexpr float kStep = 1.0f / 128;

TEST_F(AudioTest, VolumeMasterAndMuteCombineAndKeepTheirState) {
  AudioSource& s = Source(Tone(1));
  // Volumes are held to the range 0 to 1 when they are set, so 1.7 reads back as 1 and -1 as 0.
  s.SetVolume(1.7f);
  EXPECT_EQ(s.Volume(), 1.0f);
  s.SetVolume(-1);
  EXPECT_EQ(s.Volume(), 0.0f);
  s.SetVolume(0.5f);
  s.Play();
  audio.SetMasterVolume(2);
  EXPECT_EQ(audio.MasterVolume(), 1.0f);
  audio.SetMasterVolume(0.5f);
  audio.SetMusicVolume(0.5f);
  audio.PlayMusic(Tone(1, "song"));
  // The steps run in order and each builds on the state left by the one before. A voice's loudness
  // is source volume times master volume, and music's is music volume times master: 0.5 * 0.5 =
  // 0.25 for both at the start. A mute gives 0 but does not discard volumes set meanwhile, so
  // unmuting the source yields 1 * 0.5 = 0.5, and lifting the general mute yields 1 * 1 = 1 for
  // the voice and 0.5 * 1 = 0.5 for music.
  struct Step {
    const char* what;
    std::function<void()> change;
    float voice, music;
  } steps[] = {
      {"as set", [] {}, 0.25f, 0.25f},
      {"source muted", [&] { s.SetMute(true); }, 0, 0.25f},
      {"source volume while muted", [&] { s.SetVolume(1); }, 0, 0.25f},
      {"source unmuted", [&] { s.SetMute(false); }, 0.5f, 0.25f},
      {"all muted", [&] { audio.SetMute(true); }, 0, 0},
      {"master while muted", [&] { audio.SetMasterVolume(1); }, 0, 0},
      {"all unmuted", [&] { audio.SetMute(false); }, 1, 0.5f},
  };
  for (auto& step : steps) {
    step.change();
    // One mixer step of tolerance, since a level may be rounded to that scale.
    EXPECT_NEAR(audio.Loudness(s.Voice()), step.voice, kStep) << step.what;
    EXPECT_NEAR(audio.MusicLoudness(), step.music, kStep) << step.what;
  }
  EXPECT_TRUE(s.IsPlaying());  // muting never stops anything
  EXPECT_EQ(s.Volume(), 1.0f);
}

TEST_F(AudioTest, PlayOnEnableAndStopWhenDisabledOrDestroyed) {
  engine::SceneObject& holder = engine.GetScene().Create("holder");
  // Inactive while the source is set up, so that the clip and the flag are in place at the first
  // activation, which is what starts playback.
  holder.SetActive(false);
  auto& s = holder.Add<AudioSource>();
  s.SetClip(Tone(2));
  s.SetPlayOnEnable(true);
  EXPECT_FALSE(s.IsPlaying());
  holder.SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
  holder.SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  holder.SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
  holder.Destroy();
  // The voice of a destroyed source is checked after a frame has run.
  engine.Frame(0);
  EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(AudioTest, AHundredSourcesPlayAtOnce) {
  auto clip = Tone(3);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 100; ++i) {
    sources.push_back(&Source(clip, "many"));
    sources.back()->Play();
  }
  ASSERT_TRUE(audio.DeviceOpen());
  EXPECT_EQ(audio.VoiceCount(), 100);
  EXPECT_GE(audio.ChannelCount(), 101);
  EXPECT_EQ(audio.ChannelsSounding(), 100);  // each on a mixer channel of its own
  for (int i = 0; i < 100; ++i) Source(clip, "more").Play();
  EXPECT_EQ(audio.ChannelsSounding(), 200);  // the mixer grew
  // Two frames are 0.033 s of a 3 s clip, so a source that had stopped by now would have lost its
  // channel to one of the later hundred.
  Frames(2);
  for (auto* s : sources) EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioTest, MusicFadesInFrameTime) {
  auto song = Tone(1, "song");
  audio.SetMusicVolume(0.5f);
  // The second argument is the fade time in seconds: with 1 s, 30 frames bring the fade to 0.5.
  audio.PlayMusic(song, 1);
  EXPECT_TRUE(audio.MusicPlaying());
  EXPECT_EQ(audio.Music(), song);
  EXPECT_EQ(audio.MusicFade(), 0.0f);
  Frames(30);
  EXPECT_NEAR(audio.MusicFade(), 0.5f, 1e-4);
  // 150 frames in all, or 2.5 s: the fade stops at 1 and the one-second song has started again.
  Frames(120);  // loops past its length
  EXPECT_EQ(audio.MusicFade(), 1.0f);
  EXPECT_TRUE(audio.MusicPlaying());
  audio.StopMusic(0.5f);
  // 29 frames are 0.483 s of the 0.5 s fade, so music still plays; two more make 0.517 s and take
  // it past the end.
  Frames(29);
  EXPECT_TRUE(audio.MusicPlaying());
  Frames(2);
  EXPECT_FALSE(audio.MusicPlaying());
  // The fade is a factor of its own, so fading out leaves the chosen music volume as it was.
  EXPECT_EQ(audio.MusicVolume(), 0.5f);

  audio.PlayMusic(song);
  EXPECT_EQ(audio.MusicFade(), 1.0f);
  audio.StopMusic();
  EXPECT_FALSE(audio.MusicPlaying());
}

TEST_F(AudioTest, ClipsByNameFromThePackage) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  auto dir = std::filesystem::temp_directory_path() / ("stew-audio-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "audio");
  auto wav = MakeWav(0.2);
  std::ofstream(dir / "audio" / "bell.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  {
    // This engine lives in an inner block so that it is gone before the folder is removed.
    engine::Engine packaged{engine::EngineSettings{.packageDir = dir, .fixedFrameTime = kFrame}};
    Audio& a = packaged.Get<Audio>();
    auto bell = a.Clip("bell");
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->Name(), "bell");
    EXPECT_NEAR(bell->Length(), 0.2, 1e-4);
    EXPECT_EQ(a.Clip("bell"), bell);  // loaded once

    // As a template makes it: by type name, then its fields from JSON, then activated.
    engine::RegisterAudioTypes();
    engine::SceneObject& door = packaged.GetScene().Create("door");
    door.SetActive(false);
    auto& s = dynamic_cast<AudioSource&>(door.AddByName("AudioSource"));
    engine::JsonReader("door.json")
        .Read(engine::Json::parse(R"({"clip": "bell", "volume": 0.5, "loop": true, "playOnEnable": true})"),
              s);
    door.SetActive(true);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.Volume(), 0.5f);
    packaged.Frame(0);
    // Together with the frame above, 31 frames or 0.517 s, more than twice the clip's 0.2 s, so
    // only a loop can still be playing.
    for (int i = 0; i < 30; ++i) packaged.Frame(0);
    EXPECT_TRUE(s.IsPlaying());  // looping
    // Playing a name with no file behind it leaves the source silent. The second Play must not log
    // the error again.
    s.SetClipName("gong");
    s.Play();
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);  // the missing clip, once
  }
  std::filesystem::remove_all(dir);
}

TEST(AudioWithoutDevice, KeepsStateSilently) {
  const char* was = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  std::string saved = was ? was : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    engine::Engine engine{engine::EngineSettings{.fixedFrameTime = kFrame}};
    Audio& audio = engine.Get<Audio>();
    auto& s = engine.GetScene().Create("speaker").Add<AudioSource>();
    s.SetClip(Tone(0.5));
    s.Play();
    EXPECT_FALSE(audio.DeviceOpen());
    EXPECT_EQ(audio.ChannelsSounding(), 0);
    EXPECT_TRUE(s.IsPlaying());
    // Without a device, frame time alone moves the sound: still playing after 29 frames, over
    // after the thirtieth, as with a device.
    for (int i = 0; i < 29; ++i) engine.Frame(0);
    EXPECT_TRUE(s.IsPlaying());
    engine.Frame(0);
    EXPECT_FALSE(s.IsPlaying());
    audio.PlayMusic(Tone(1), 0.5f);
    for (int i = 0; i < 15; ++i) engine.Frame(0);
    // 15 frames are 0.25 s, half of the 0.5 s fade, and the volumes are still at full, so the
    // loudness is 0.5.
    EXPECT_NEAR(audio.MusicLoudness(), 0.5f, kStep);
    s.SetVolume(0.5f);
    s.Play();
    EXPECT_NEAR(audio.Loudness(s.Voice()), 0.5f, kStep);
    audio.SetMute(true);
    EXPECT_TRUE(audio.MusicPlaying());
    EXPECT_EQ(audio.MusicLoudness(), 0.0f);
    EXPECT_EQ(audio.Loudness(s.Voice()), 0.0f);
  }
  // Puts the variable back for the tests that follow; one that was not set before is removed, not
  // left as an empty string.
  if (was)
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, LoadsFromUrl) {
  testing_net::LocalServer server;
  auto wav = MakeWav(0.3);
  server.Serve("/sounds/chime.wav", std::string(wav.begin(), wav.end()));
  server.Serve("/sounds/broken.wav", "not a sound");
  server.Start();

  struct Outcome {
    bool done = false;
    std::shared_ptr<SoundClip> clip;
    std::string error;
  } chime, broken, missing;
  // Builds a callback that writes its result into the given Outcome by reference, so the three
  // outcomes have to stay in place while the requests run.
  auto into = [](Outcome& o) {
    return [&o](std::shared_ptr<SoundClip> clip, const std::string& error) {
      o = {true, std::move(clip), error};
    };
  };
  SoundClip::LoadFromUrl(server.Url("/sounds/chime.wav"), into(chime));
  SoundClip::LoadFromUrl(server.Url("/sounds/broken.wav"), into(broken));
  SoundClip::LoadFromUrl(server.Url("/sounds/none.wav"), into(missing));
  // Fixed-time frames do not wait for the clock, so the sleep gives the requests real time to
  // finish. 600 rounds of 5 ms limit the wait to a little over 3 s, after which the checks below
  // fail instead of the test hanging.
  for (int i = 0; i < 600 && !(chime.done && broken.done && missing.done); ++i) {
    engine.Frame(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(chime.clip) << chime.error;
  // The clip is named after the last part of the URL, without its extension.
  EXPECT_EQ(chime.clip->Name(), "chime");
  EXPECT_NEAR(chime.clip->Length(), 0.3, 1e-4);
  // Here the download succeeds and the decoding fails; the missing file fails earlier, with the
  // HTTP status in its error text.
  EXPECT_TRUE(broken.done && !broken.clip && !broken.error.empty());
  EXPECT_TRUE(missing.done && !missing.clip);
  EXPECT_NE(missing.error.find("404"), std::string::npos) << missing.error;
}

}  // namespace
