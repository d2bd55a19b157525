#pragma once
// The older sound player, kept beside AudioController: one music source and six channels, sounds by
// MusicAudio through dicAudio, at most maxFramePlay requests of one sound in a frame. Its mute switches
// store their state in the save through callbacks the game sets.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "framework/Tool/Audio/AudioClipData.h"

namespace framework {

class AudioMgr : public engine::Component {
 public:
  static inline AudioMgr* This = nullptr;
  /// The sounds by name; made empty, filled by whoever needs them.
  static inline std::map<MusicAudio, AudioClipData> dicAudio;
  /// Where the save keeps the music and sound flags.
  static inline std::function<void(bool)> StoreMusicFlag, StoreSoundFlag;

  std::unordered_map<std::string, std::shared_ptr<engine::SoundClip>> audioClipDic;
  int maxChannel = 6;
  engine::Ref<engine::AudioSource> bgSource;
  std::vector<engine::Ref<engine::AudioSource>> sourceList;
  int maxFramePlay = 3;
  bool isBGMMute = false;
  bool isSoundMute = false;
  float lastFrameTime = 0;
  MusicAudio lastMusicAudio = MusicAudio::局外背景音乐;
  int lastCount = 0;

  void Play(MusicAudio m) { PlayAudio(m); }
  void Stop(MusicAudio m) { StopAudio(m); }
  /// Music on the music source; an effect on the first free channel, else on the one with the least time
  /// left (under 99 s). The request is dropped once the same sound was asked for maxFramePlay times in
  /// a frame, and when dicAudio has no record of it.
  void PlayAudio(MusicAudio m);
  /// Music stops the music source; an effect stops every channel playing a clip of its name.
  void StopAudio(MusicAudio m);
  void SetAllMute(bool b);
  void SetBGMMute(bool b);
  void SetSoundMute(bool b);
  /// The clip of that name in audioClipDic on `source` at the record's volume; nothing when absent.
  void PlayAudioWithName(const AudioClipData& data, engine::AudioSource& source);
  /// Fetches "Music/<name>.mp3" from the package folder in the background, keeps what loads under the
  /// name and plays it; when nothing loads, a kept clip of that name plays.
  void LoadAndPlayMusicOtherPlatforms(const AudioClipData& data, engine::AudioSource& source);

  void WhenCreated() override;
  void WhenDestroyed() override;

  template <class V>
  void Fields(V& v) {
    v("maxChannel", maxChannel);
    v("maxFramePlay", maxFramePlay);
  }
  STEW_REFLECT(AudioMgr, engine::Component)
};

}  // namespace framework
