/*
 * Plays sounds through two lookups: dicAudio gives the record for a MusicAudio value, and
 * audioClipDic gives the clip for the record's name. PlayAudio limits repeats, picks the music
 * source or a channel, and leaves the start to PlayAudioWithName. That method loads nothing, so a
 * clip must be in audioClipDic beforehand; LoadAndPlayMusicOtherPlatforms puts one there when its
 * load completes. The sources are made in WhenCreated, which must run before anything can sound.
 */
#include "framework/Tool/Audio/AudioMgr.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace framework {

namespace {
// Seconds; a channel with this much or more left to play is never cut off for a new effect.
constexpr double kTimeLeftBound = 99;
}

void AudioMgr::WhenCreated() {
  This = this;
  auto& music = Object().Add<engine::AudioSource>();
  music.SetLoop(true);
  bgSource = music;
  engine::Scene& scene = Object().Owner();
  // Channels are made only here, so a later change of maxChannel adds none, whereas maxFramePlay
  // is read on every request.
  for (int i = 0; i < maxChannel; ++i) {
    auto& channel = scene.Create("Channel" + std::to_string(i), &Object()).Add<engine::AudioSource>();
    channel.SetLoop(false);
    sourceList.emplace_back(&channel);
  }
}

void AudioMgr::WhenDestroyed() {
  // Another instance may have taken over This since; only the one it still points to clears it.
  if (This == this) This = nullptr;
}

void AudioMgr::PlayAudio(MusicAudio m) {
  ++lastCount;
  auto now = static_cast<float>(engine::Engine::Current().GetClock().RealTime());
  if (now != lastFrameTime) {
    lastFrameTime = now;
    lastCount = 0;
  } else if (m != lastMusicAudio) {
    lastMusicAudio = m;
    lastCount = 0;
  }
  // The count starts at 0, so with a limit of 3 the counts 0, 1 and 2 pass and 3 is dropped. Music
  // requests are limited too, as this comes before the choice of source.
  if (lastCount >= maxFramePlay) return;
  auto it = dicAudio.find(m);
  if (it == dicAudio.end()) return;
  const AudioClipData& data = it->second;
  if (data.audioType == AudioType::背景音乐) {
    if (auto* music = bgSource.GetOrNull()) PlayAudioWithName(data, *music);
    return;
  }
  for (auto& channel : sourceList) {
    if (auto* source = channel.GetOrNull(); source && !source->IsPlaying()) {
      PlayAudioWithName(data, *source);
      return;
    }
  }
  // No channel is idle at this point. With 2 s left on one and 0.4 s on another, the second is cut
  // off; on a tie the earlier channel is taken. If none is under the bound, the request is
  // dropped.
  engine::AudioSource* shortest = nullptr;
  double least = kTimeLeftBound;
  for (auto& channel : sourceList) {
    engine::AudioSource* source = channel.GetOrNull();
    auto clip = source ? source->Clip() : nullptr;
    if (!clip) continue;
    double left = clip->Length() - source->Time();
    if (left < least) {
      least = left;
      shortest = source;
    }
  }
  if (shortest) PlayAudioWithName(data, *shortest);
}

void AudioMgr::StopAudio(MusicAudio m) {
  auto it = dicAudio.find(m);
  if (it == dicAudio.end()) return;
  if (it->second.audioType == AudioType::背景音乐) {
    if (auto* music = bgSource.GetOrNull()) music->Stop();
    return;
  }
  for (auto& channel : sourceList) {
    engine::AudioSource* source = channel.GetOrNull();
    auto clip = source ? source->Clip() : nullptr;
    if (clip && clip->Name() == it->second.audioName) source->Stop();
  }
}

void AudioMgr::SetBGMMute(bool b) {
  if (auto* music = bgSource.GetOrNull()) music->SetMute(b);
  isBGMMute = b;
  if (StoreMusicFlag) StoreMusicFlag(b);
}

void AudioMgr::SetSoundMute(bool b) {
  if (StoreSoundFlag) StoreSoundFlag(b);
  for (auto& channel : sourceList)
    if (auto* source = channel.GetOrNull()) source->SetMute(b);
  isSoundMute = b;
}

void AudioMgr::SetAllMute(bool b) {
  SetBGMMute(b);
  SetSoundMute(b);
  isBGMMute = b;
  isSoundMute = b;
}

void AudioMgr::PlayAudioWithName(const AudioClipData& data, engine::AudioSource& source) {
  auto it = audioClipDic.find(data.audioName);
  // Checked before Stop, so a name without a clip leaves whatever the source is playing untouched.
  if (it == audioClipDic.end() || !it->second) return;
  source.Stop();
  source.SetClip(it->second);
  source.SetVolume(static_cast<float>(data.clipVolume));
  source.Play();
}

void AudioMgr::LoadAndPlayMusicOtherPlatforms(const AudioClipData& data, engine::AudioSource& source) {
  auto file = engine::Engine::Current().Settings().packageDir / "Music" / (data.audioName + ".mp3");
  // The load may complete after the manager or the source is gone, so the callback holds checked
  // references to both and its own copy of the record.
  engine::Ref<AudioMgr> self(this);
  engine::Ref<engine::AudioSource> target(&source);
  engine::SoundClip::LoadFromUrl(
      "file://" + file.string(),
      [self, target, data](std::shared_ptr<engine::SoundClip> clip, const std::string&) {
        AudioMgr* mgr = self.GetOrNull();
        engine::AudioSource* out = target.GetOrNull();
        if (!mgr || !out) return;
        // The first clip kept under a name stays; a repeated load plays that one, not the new
        // arrival.
        if (clip && !mgr->audioClipDic.count(data.audioName)) mgr->audioClipDic.emplace(data.audioName, clip);
        mgr->PlayAudioWithName(data, *out);
      });
}

}  // namespace framework
