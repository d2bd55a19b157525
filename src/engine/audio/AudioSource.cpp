/*
 * Turns one component's settings into calls on the Audio module, keeping just the id of the voice
 * it last started. Play stops that voice and stores a new id; the other calls pass the id on and
 * have no effect once the voice has ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

Audio* AudioSource::Mixer(bool make) const {
  if (!Engine::HasCurrent()) return nullptr;
  // Only playing makes the module: the other calls may come while the engine is ending.
  return make ? &Engine::Current().Get<Audio>() : Engine::Current().Find<Audio>();
}

std::shared_ptr<SoundClip> AudioSource::Clip() {
  // A clip set directly wins; otherwise the name is looked up on first use and the result kept.
  if (!clip_ && !clipName_.empty())
    if (Audio* audio = Mixer(true)) clip_ = audio->Clip(clipName_);
  return clip_;
}

void AudioSource::SetClip(std::shared_ptr<SoundClip> clip) {
  clip_ = std::move(clip);
  clipName_ = clip_ ? clip_->Name() : std::string();
}

void AudioSource::SetClipName(std::string name) {
  clipName_ = std::move(name);
  // Dropping the old clip makes Clip() look up the new name at the next Play; a voice already
  // sounding goes on.
  clip_.reset();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_)
    if (Audio* audio = Mixer()) audio->SetVolume(voice_, Effective());
}

void AudioSource::SetLoop(bool loop) { loop_ = loop; }

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_)
    if (Audio* audio = Mixer()) audio->SetVolume(voice_, Effective());
}

void AudioSource::Play() {
  Audio* audio = Mixer(true);
  if (!audio) return;
  audio->Stop(voice_);
  // A null clip gives 0 here, so the source then holds no voice.
  voice_ = audio->Play(Clip(), Effective(), loop_);
}

void AudioSource::Stop() {
  if (Audio* audio = Mixer()) audio->Stop(voice_);
  voice_ = 0;
}

void AudioSource::Pause() {
  if (Audio* audio = Mixer()) audio->Pause(voice_);
}

void AudioSource::Resume() {
  if (Audio* audio = Mixer()) audio->Resume(voice_);
}

bool AudioSource::IsPlaying() const {
  Audio* audio = Mixer();
  return audio && audio->IsPlaying(voice_);
}

bool AudioSource::IsPaused() const {
  Audio* audio = Mixer();
  return audio && audio->IsPaused(voice_);
}

double AudioSource::Time() const {
  Audio* audio = Mixer();
  return audio ? audio->Time(voice_) : 0.0;
}

void AudioSource::WhenEnabled() {
  if (playOnEnable_) Play();
}

void AudioSource::WhenDisabled() { Stop(); }

}  // namespace engine
