/*
 * Exercises the player that owns one music source and a fixed pool of sound sources. Tests play
 * clips through it, then read the pool entries directly to see which source was taken. A static
 * clip loader is swapped for one that makes tones in memory and counts requests per address, so no
 * audio files are needed. The recurring rule is that a busy source is given up only to a strictly
 * higher priority.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "framework/Tool/Audio/AudioController.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SoundClip;
using framework::AudioController;
using servicetest::MakeWav;

class AudioControllerTest : public servicetest::ServiceFixture {
 protected:
  void SetUp() override {
    // Every address but those ending in "missing" is a 2 s tone named after it.
    AudioController::SetClipLoader([this](const std::string& address) -> std::shared_ptr<SoundClip> {
      // Counted before the failure check, so failed loads show up in the totals as well.
      ++loads[address];
      if (address.ends_with("missing")) return nullptr;
      return SoundClip::FromBytes(MakeWav(2), address);
    });
  }
  void TearDown() override {
    // The loader is static and captures this fixture, so it must be removed before the fixture is
    // gone.
    AudioController::SetClipLoader({});
    ServiceFixture::TearDown();
  }
  // Makes a new clip on each call. Tests keep the returned pointer, because the pool is compared
  // and stopped by that clip.
  std::shared_ptr<SoundClip> Tone(const std::string& name) { return SoundClip::FromBytes(MakeWav(2), name); }
  /// Every pooled source busy with `clip` at `priority`.
  void FillPool(AudioController& player, const std::shared_ptr<SoundClip>& clip, int priority, bool loop) {
    // One play per pooled source: each call finds the earlier ones busy and takes the next free
    // one.
    for (int i = 0; i < AudioController::MaxCacheCount; ++i)
      player.PlaySoundByAudioClip(clip, loop, priority, 1);
    // Confirms that no source was used twice. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    for (auto& info : player.mAudioInfoList) ASSERT_EQ(info.audioSource->Clip(), clip);
  }
  std::map<std::string, int> loads;
};

TEST_F(AudioControllerTest, OnePlayerOnAKeptObjectWithAHundredAndOneSources) {
  AudioController& player = AudioController::GetInstance();
  EXPECT_EQ(&AudioController::GetInstance(), &player);
  engine::SceneObject& holder = player.Object();
  EXPECT_EQ(holder.Name(), "AudioManager");
  EXPECT_TRUE(scene.IsKept(holder));
  // The 100 pooled sources plus the one for music.
  EXPECT_EQ(holder.GetAllInChildren<engine::AudioSource>().size(), 101u);
  ASSERT_EQ(player.mAudioInfoList.size(), 100u);
  // A source that has not been used yet has priority -1, below the 0 that sounds start from here.
  EXPECT_EQ(player.mAudioInfoList.front().priority, -1);
  EXPECT_NE(player.mAudioInfoList.front().audioSource.GetOrNull(), AudioController::mMusicSource.GetOrNull());

  // A reference that can tell when its object is gone, which the plain reference above cannot.
  engine::Ref<engine::SceneObject> first(holder);
  holder.Destroy();
  // Destroy takes effect at this flush, so the reference is not checked before it.
  scene.FlushDestroyed();
  ASSERT_TRUE(first.IsEmpty());
  // Made again once its object is gone (the address may be reused, so look at the new object).
  AudioController& again = AudioController::GetInstance();
  EXPECT_EQ(again.Object().Name(), "AudioManager");
  EXPECT_TRUE(again.IsActiveAndEnabled());
  EXPECT_EQ(again.Object().GetAllInChildren<engine::AudioSource>().size(), 101u);
}

TEST_F(AudioControllerTest, AFullPoolGivesWayOnlyToAHigherPriority) {
  AudioController& player = AudioController::GetInstance();
  auto hum = Tone("hum");
  FillPool(player, hum, 0, false);

  LogCapture log;
  auto ding = Tone("ding");
  // The pool is full at priority 0 and the request is also 0. A tie does not displace anything, so
  // the clip is dropped with a log line.
  player.PlaySoundByAudioClip(ding, false, 0, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "name：ding 音频优先级过低且音源池无空闲音频，无法正常播放！"));
  for (auto& info : player.mAudioInfoList) EXPECT_EQ(info.audioSource->Clip(), hum);

  // Priority 1 beats the pool's 0. The first entry takes over loop flag, volume and priority from
  // the new request.
  player.PlaySoundByAudioClip(ding, true, 1, 0.5f);
  auto& first = player.mAudioInfoList.front();
  EXPECT_EQ(first.audioSource->Clip(), ding) << "the first of the lowest, in list order";
  EXPECT_EQ(first.priority, 1);
  EXPECT_TRUE(first.audioSource->Loop());
  EXPECT_EQ(first.audioSource->Volume(), 0.5f);
  EXPECT_TRUE(first.audioSource->IsPlaying());
  EXPECT_EQ(player.mAudioInfoList[1].audioSource->Clip(), hum);

  // Entry 0 now has priority 1 and the others 0, so the lowest is found at entry 1 even though 2
  // would beat both.
  player.PlaySoundByAudioClip(ding, false, 2, 1);
  EXPECT_EQ(player.mAudioInfoList[1].audioSource->Clip(), ding) << "priority 1 now outranks the rest";
}

TEST_F(AudioControllerTest, ALoopingSkillSoundHoldsItsSourceUntilStopped) {
  AudioController& player = AudioController::GetInstance();
  auto skill = Tone("skill");
  FillPool(player, skill, 100, true);
  LogCapture log;
  // Even 100 is refused, as it only equals the priority of the looping sounds.
  for (int priority : {100, 50, 0}) player.PlaySoundByName("按钮", priority);
  int refused = 0;
  for (const auto& line : log.Lines())
    refused += line.text.find("name：按钮 音频优先级过低") != std::string::npos;
  EXPECT_EQ(refused, 3);
  for (auto& info : player.mAudioInfoList) EXPECT_EQ(info.audioSource->Clip(), skill);

  // One call releases every source playing this clip, here the whole pool. The priority goes to 0,
  // not back to the initial -1.
  player.StopSound(skill);
  for (auto& info : player.mAudioInfoList) {
    EXPECT_FALSE(info.audioSource->IsPlaying());
    EXPECT_FALSE(info.audioSource->Clip());
    EXPECT_FALSE(info.audioSource->Loop());
    EXPECT_EQ(info.priority, 0);
  }
  player.PlaySoundByName("按钮", 0);  // a stopped source is free again
  auto& first = player.mAudioInfoList.front();
  // PlaySoundByName puts "Audio/" in front of the name before loading.
  EXPECT_EQ(first.audioSource->Clip()->Name(), "Audio/按钮");
  EXPECT_FALSE(first.audioSource->Loop()) << "a name request plays once";
  EXPECT_EQ(first.priority, 0);
}

TEST_F(AudioControllerTest, ClipsLoadOncePerAddress) {
  AudioController& player = AudioController::GetInstance();
  player.PlaySoundByName("攻击", 0);
  player.PlaySoundByName("攻击", 0);
  player.PlaySoundByName("missing", 0);
  player.PlaySoundByName("missing", 0);
  player.PlayMusic("missing", true);
  // Two requests for the missing sound load once, because the empty result is cached. PlayMusic
  // adds no prefix, so its "missing" is a separate address.
  EXPECT_EQ(loads, (std::map<std::string, int>{{"Audio/攻击", 1}, {"Audio/missing", 1}, {"missing", 1}}));
  EXPECT_TRUE(player.soundAudioDic.count("Audio/missing"));
  EXPECT_FALSE(player.soundAudioDic.at("Audio/missing")) << "a failed load is kept as empty";
  EXPECT_FALSE(AudioController::mMusicSource->IsPlaying()) << "music that cannot be had does nothing";
}

TEST_F(AudioControllerTest, MusicFadesInFromSilence) {
  AudioController& player = AudioController::GetInstance();
  player.PlayMusicFade("BGM2", 10);
  engine::AudioSource& music = *AudioController::mMusicSource;
  EXPECT_EQ(music.Clip()->Name(), "BGM2");
  EXPECT_TRUE(music.Loop());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 0);
  // 300 frames are 5 s, half of the 10 s fade. The wide bounds ask only for a volume clearly
  // between the ends.
  Frames(300);
  EXPECT_GT(music.Volume(), 0.1f);
  EXPECT_LT(music.Volume(), 0.9f);
  // One frame more than the remaining 300, so rounding in the summed frame times cannot leave the
  // fade just short of its end.
  Frames(301);
  EXPECT_FLOAT_EQ(music.Volume(), 1);
  EXPECT_TRUE(music.IsPlaying()) << "a 2 s clip loops on";
}

}  // namespace
