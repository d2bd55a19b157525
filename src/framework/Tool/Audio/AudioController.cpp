/*
 * Plays effects and music through the audio sources of one component that is made on demand.
 * GetInstance builds the holder object with its music source and pool. Both effect calls end in
 * PlayOnPool, which asks GetMinPriorityAudioInfo for a slot and either takes it over or logs a
 * refusal. Sounds requested by name pass through GetClip and its cache, while PlaySoundByAudioClip
 * brings its own clip. Music bypasses the pool and its priorities.
 */
#include "framework/Tool/Audio/AudioController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace framework {

namespace {
constexpr std::string_view kSoundFolder = "Audio/";
}

AudioController& AudioController::GetInstance() {
  if (AudioController* made = _instance.GetOrNull(); made && !made->IsDestroyed()) return *made;
  engine::Scene& scene = engine::Engine::Current().GetScene();
  engine::SceneObject& holder = scene.Create("AudioManager");
  scene.KeepAcrossLoads(holder);
  auto& player = holder.Add<AudioController>();
  mMusicSource = holder.Add<engine::AudioSource>();
  for (int i = 0; i < MaxCacheCount; ++i)
    player.mAudioInfoList.push_back({holder.Add<engine::AudioSource>(), -1});
  _instance = player;
  return player;
}

std::shared_ptr<engine::SoundClip> AudioController::GetClip(const std::string& address) {
  // The cache is asked before the loader, so an address already requested keeps its clip, or its
  // null, even after SetClipLoader has changed the loader.
  if (auto it = soundAudioDic.find(address); it != soundAudioDic.end()) return it->second;
  std::shared_ptr<engine::SoundClip> clip;
  if (loader_) {
    clip = loader_(address);
  } else {
    std::string name = address.starts_with(kSoundFolder) ? address.substr(kSoundFolder.size()) : address;
    clip = engine::Engine::Current().Get<engine::Audio>().Clip(name);
  }
  soundAudioDic.emplace(address, clip);
  return clip;
}

AudioSourceInfo* AudioController::GetMinPriorityAudioInfo() {
  AudioSourceInfo* lowest = nullptr;
  for (AudioSourceInfo& info : mAudioInfoList) {
    engine::AudioSource* source = info.audioSource.GetOrNull();
    if (!source) continue;
    if (!source->IsPlaying()) {
      // Clears the priority left by a sound that has ended; otherwise PlayOnPool would weigh the
      // new request against it and could refuse an idle source.
      info.priority = -1;
      return &info;
    }
    // Only matters when no source is idle. A sound at 1000 or more is never a candidate, so even a
    // request at 2000 cannot interrupt it.
    if (info.priority < 1000 && (!lowest || info.priority < lowest->priority)) lowest = &info;
  }
  return lowest;
}

void AudioController::PlayOnPool(const std::shared_ptr<engine::SoundClip>& clip, const std::string& name,
                                 bool loop, int priority, float volume) {
  AudioSourceInfo* info = GetMinPriorityAudioInfo();
  // An equal priority does not interrupt: if the lowest playing sound has 3, a request at 3 is
  // dropped and one at 4 takes its source.
  if (!info || info->priority >= priority) {
    engine::Log::Info("name：" + name + " 音频优先级过低且音源池无空闲音频，无法正常播放！");
    return;
  }
  engine::AudioSource& source = *info->audioSource;
  source.Stop();
  source.SetClip(clip);
  source.SetVolume(volume);
  source.SetLoop(loop);
  source.Play();
  info->priority = priority;
}

void AudioController::PlaySoundByName(const std::string& name, int priority) {
  PlayOnPool(GetClip(std::string(kSoundFolder) + name), name, false, priority, mSoundVolume);
}

void AudioController::PlaySoundByAudioClip(const std::shared_ptr<engine::SoundClip>& audioClip, bool isLoop,
                                           int priority, float soundVolume) {
  PlayOnPool(audioClip, audioClip ? audioClip->Name() : std::string(), isLoop, priority, soundVolume);
}

void AudioController::StopSound(const std::shared_ptr<engine::SoundClip>& audioClip) {
  for (AudioSourceInfo& info : mAudioInfoList) {
    engine::AudioSource* source = info.audioSource.GetOrNull();
    if (!source || source->Clip() != audioClip) continue;
    source->SetLoop(false);
    source->Stop();
    source->SetClip(nullptr);
    // The next search that reaches this idle source sets it back to -1 before any priority is
    // compared.
    info.priority = 0;
  }
}

void AudioController::PlayMusic(const std::string& name, bool isLoop) {
  auto clip = GetClip(name);
  engine::AudioSource* music = mMusicSource.GetOrNull();
  // Returning before Stop lets the current music play on when the new clip cannot be had.
  if (!clip || !music) return;
  music->Stop();
  music->SetClip(clip);
  music->SetVolume(mMusicVolume);
  music->SetLoop(isLoop);
  music->Play();
}

void AudioController::PlayMusicFade(const std::string& name, float duration) {
  auto clip = GetClip(name);
  engine::AudioSource* music = mMusicSource.GetOrNull();
  if (!clip || !music) return;
  music->Stop();
  music->SetClip(clip);
  music->SetLoop(true);
  // Set before Play so that the music starts silent and the tween alone raises it.
  music->SetVolume(0);
  music->Play();
  // The tween may still run after the source is gone, so it holds a reference that is checked on
  // each value.
  engine::Ref<engine::AudioSource> target = *music;
  engine::Engine::Current().Get<engine::Tweens>().Value(
      0, mMusicVolume,
      [target](float v) {
        if (auto* s = target.GetOrNull()) s->SetVolume(v);
      },
      duration, engine::TweenTarget(*music));
}

void AudioController::WhenDestroyed() {
  // If GetInstance has already stored a replacement, the old player must not clear it.
  if (_instance.GetOrNull() == this) _instance.Reset();
}

}  // namespace framework
