#pragma once
// The game's sound player: effects on a pool of 100 sources with a priority rule, music on one more
// source with a fade-in. A new sound takes a free source, or interrupts the playing sound of lowest
// priority when its own is higher. Clips are loaded by address on first request and kept for the run.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace framework {

/// A pooled source and the priority of what it plays; -1 while free.
struct AudioSourceInfo {
  engine::Ref<engine::AudioSource> audioSource;
  int priority = -1;
};

class AudioController : public engine::Component {
 public:
  using ClipLoader = std::function<std::shared_ptr<engine::SoundClip>(const std::string& address)>;

  static inline engine::Ref<AudioController> _instance;
  static inline engine::Ref<engine::AudioSource> mMusicSource;
  static constexpr int MaxCacheCount = 100;

  /// Every clip requested, by address; a failed load is kept as null.
  std::unordered_map<std::string, std::shared_ptr<engine::SoundClip>> soundAudioDic;
  std::vector<AudioSourceInfo> mAudioInfoList;
  float mSoundVolume = 1;
  float mMusicVolume = 1;

  /// The player; made on first use (or after its object was destroyed) on an object "AudioManager" that
  /// survives scene loads.
  static AudioController& GetInstance();

  /// Plays "Audio/" + `name` once at the sound volume.
  void PlaySoundByName(const std::string& name, int priority);
  void PlaySoundByAudioClip(const std::shared_ptr<engine::SoundClip>& audioClip, bool isLoop, int priority,
                            float soundVolume);
  /// Frees every pooled source playing this clip (they keep priority 0).
  void StopSound(const std::shared_ptr<engine::SoundClip>& audioClip);
  /// The clip at `name` on the music source; nothing when it cannot be had.
  void PlayMusic(const std::string& name, bool isLoop);
  /// The clip at `name`, looping on the music source, rising from 0 to the music volume over `duration`.
  void PlayMusicFade(const std::string& name, float duration);

  /// The first source that is not playing (made free), else the first of strictly lowest priority below
  /// 1000; null when every source plays at 1000 or more.
  AudioSourceInfo* GetMinPriorityAudioInfo();
  /// From the cache, else loaded now and cached.
  std::shared_ptr<engine::SoundClip> GetClip(const std::string& address);

  /// By default "Audio/<name>" is the package's sound `<name>` and any other address the sound of that
  /// name. Tests put their own clips in through it; an empty loader restores the default.
  static void SetClipLoader(ClipLoader loader) { loader_ = std::move(loader); }

  void WhenDestroyed() override;

  STEW_REFLECT(AudioController, engine::Component)

 private:
  void PlayOnPool(const std::shared_ptr<engine::SoundClip>& clip, const std::string& name, bool loop,
                  int priority, float volume);
  static inline ClipLoader loader_;
};

}  // namespace framework
