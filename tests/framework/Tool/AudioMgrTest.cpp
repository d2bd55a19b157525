/*
 * Tests the manager that plays sounds on six channels and music on a separate looping source. Each
 * test starts with four records in the static table and matching clips in the component's own
 * cache, so Play finds both without loading. Results are mostly read as a list of clip names in
 * channel order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Tool/Audio/AudioMgr.h"
#include "framework/Tool/ServiceFixture.h"

namespace {

using engine::SoundClip;
using framework::AudioClipData;
using framework::AudioMgr;
using framework::AudioType;
using framework::MusicAudio;

class AudioMgrTest : public servicetest::ServiceFixture {
 protected:
  void SetUp() override {
    Frames(1);  // a frame time that differs from the repeat limit's start
    mgr = &scene.Create("AudioMgr").Add<AudioMgr>();
    // Sounds of 1 to 3 s, and a music loop.
    for (auto [m, name, seconds, type] :
         {std::tuple{MusicAudio::按钮1, "按钮1", 1.0, AudioType::音效},
          std::tuple{MusicAudio::弹窗, "弹窗", 2.0, AudioType::音效},
          std::tuple{MusicAudio::撞击, "撞击", 3.0, AudioType::音效},
          std::tuple{MusicAudio::战斗音乐, "战斗音乐", 4.0, AudioType::背景音乐}}) {
      // Play goes from the enum value to a record and from the record's name to a clip, so both
      // tables need the same name.
      AudioMgr::dicAudio[m] = AudioClipData{name, 0.5, type};
      mgr->audioClipDic[name] = SoundClip::FromBytes(servicetest::MakeWav(seconds), name);
    }
  }
  // The table and the save callbacks are static and outlive the component. The callbacks capture
  // locals of a test, so they must not survive it.
  void TearDown() override {
    AudioMgr::dicAudio.clear();
    AudioMgr::StoreMusicFlag = AudioMgr::StoreSoundFlag = nullptr;
    ServiceFixture::TearDown();
  }
  // One entry per channel, in order, with "-" for a channel that is not playing.
  std::vector<std::string> Channels() {
    std::vector<std::string> out;
    for (auto& c : mgr->sourceList) out.push_back(c->IsPlaying() ? c->Clip()->Name() : "-");
    return out;
  }
  AudioMgr* mgr = nullptr;
};

TEST_F(AudioMgrTest, SixChannelsAndALoopingMusicSource) {
  EXPECT_EQ(AudioMgr::This, mgr);
  ASSERT_EQ(mgr->sourceList.size(), 6u);
  EXPECT_TRUE(mgr->bgSource->Loop());
  EXPECT_EQ(mgr->Object().ChildCount(), 6u);
  mgr->Play(MusicAudio::战斗音乐);
  EXPECT_EQ(mgr->bgSource->Clip()->Name(), "战斗音乐");
  EXPECT_EQ(mgr->bgSource->Volume(), 0.5f);
  mgr->Stop(MusicAudio::战斗音乐);
  EXPECT_FALSE(mgr->bgSource->IsPlaying());
  mgr->Play(MusicAudio::神降);  // no record: nothing
  EXPECT_EQ(Channels(), std::vector<std::string>(6, "-"));
}

TEST_F(AudioMgrTest, OneSoundIsHeardAtMostFourTimesInAFrame) {
  // Two of the six calls are dropped although channels 4 and 5 are free: the limit is per sound
  // and frame.
  for (int i = 0; i < 6; ++i) mgr->Play(MusicAudio::按钮1);
  EXPECT_EQ(Channels(), (std::vector<std::string>{"按钮1", "按钮1", "按钮1", "按钮1", "-", "-"}));
  Frames(1);
  mgr->Play(MusicAudio::按钮1);
  EXPECT_EQ(Channels()[4], "按钮1") << "a new frame starts the count again";
}

TEST_F(AudioMgrTest, AFullChannelSetReplacesTheSoundNearestItsEnd) {
  for (MusicAudio m : {MusicAudio::撞击, MusicAudio::撞击, MusicAudio::弹窗, MusicAudio::撞击,
                       MusicAudio::撞击, MusicAudio::弹窗}) {
    mgr->Play(m);
    Frames(6);  // 0.1 s apart
  }
  // At 0.6 s the channels have 2.4, 2.5, 1.6, 2.7, 2.8 and 1.9 s left, so channel 2 is replaced.
  mgr->Play(MusicAudio::按钮1);
  // The first 弹窗 has 2 - 0.4 s left, less than any other.
  EXPECT_EQ(Channels(), (std::vector<std::string>{"撞击", "撞击", "按钮1", "撞击", "撞击", "弹窗"}));
  // Stops all four channels playing this sound and leaves the other two alone.
  mgr->Stop(MusicAudio::撞击);
  EXPECT_EQ(Channels(), (std::vector<std::string>{"-", "-", "按钮1", "-", "-", "弹窗"}));
}

TEST_F(AudioMgrTest, MuteSwitchesReachTheSourcesAndTheSave) {
  std::vector<std::string> stored;
  AudioMgr::StoreMusicFlag = [&](bool b) { stored.push_back(std::string("music:") + (b ? "on" : "off")); };
  AudioMgr::StoreSoundFlag = [&](bool b) { stored.push_back(std::string("sound:") + (b ? "on" : "off")); };
  // Sets and stores both switches, music first. The stored value is the mute state, so "on" means
  // muted.
  mgr->SetAllMute(true);
  EXPECT_TRUE(mgr->bgSource->Mute());
  for (auto& c : mgr->sourceList) EXPECT_TRUE(c->Mute());
  EXPECT_TRUE(mgr->isBGMMute && mgr->isSoundMute);
  // Only the sound switch changes and is stored; music stays muted.
  mgr->SetSoundMute(false);
  EXPECT_FALSE(mgr->sourceList[3]->Mute());
  EXPECT_TRUE(mgr->bgSource->Mute());
  EXPECT_EQ(stored, (std::vector<std::string>{"music:on", "sound:on", "sound:off"}));
}

}  // namespace
