/*
 * Keeps two records of a sound: a voice entry that frame time moves on and, when a device is open,
 * a mixer channel that makes it heard. Play opens the device on first need, takes a channel and
 * stores the voice; Advance, called on each scene update, moves voice times and the music fade and
 * ends what has run out. voices_ decides what counts as playing, while busy_ marks the channels
 * taken, so a voice must leave through End for its channel to come free.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMusicChannel = 0;
constexpr double kEpsilon = 1e-9;  // frame times add up in steps that do not divide the length exactly

int MixerVolume(float gain) {
  // Rounds to the nearest of the mixer's steps, 0 to 128: a gain of 0.3 is 38.4 and becomes 38.
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {
  // The scene ends before the modules, so the listener never outlives this module.
  engine.GetScene().UpdateListeners().Connect([this](float dt) { Advance(dt); });
}

Audio::~Audio() {
  // Dropping the voices without End is enough here, since the halt below stops every channel at
  // once.
  voices_.clear();
  music_.reset();
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool Audio::Open() {
  // The device gets one attempt: after a failure, later calls return false without asking SDL
  // again.
  if (tried_) return open_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Infof("no sound: {}", SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Infof("no sound: {}", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(kInitialChannels);
  Mix_ReserveChannels(1);  // the music channel
  busy_.assign(static_cast<size_t>(channels_), false);
  // Marked taken for good, so TakeChannel never hands the music channel to a voice.
  busy_[kMusicChannel] = true;
  // Voices started before the device opened stay silent; only later ones sound.
  return true;
}

int Audio::ChannelsSounding() const {
  if (!open_) return 0;
  return Mix_Playing(-1) - (Mix_Playing(kMusicChannel) ? 1 : 0);
}

void Audio::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (auto& [id, v] : voices_) ApplyVolume(v);
  ApplyMusicVolume();
}

void Audio::SetMute(bool mute) {
  mute_ = mute;
  for (auto& [id, v] : voices_) ApplyVolume(v);
  ApplyMusicVolume();
}

std::shared_ptr<SoundClip> Audio::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::string error;
  auto clip = SoundClip::FromFile(engine_.Settings().packageDir / "audio" / (name + ".wav"), &error);
  if (!clip) Log::Error(error);
  clips_.emplace(name, clip);  // a missing clip is reported once
  return clip;
}

int Audio::TakeChannel() {
  if (!open_) return -1;
  auto free = std::find(busy_.begin(), busy_.end(), false);
  if (free == busy_.end()) {
    // With 128 channels all taken this asks for 256, and the second search returns channel 128.
    // busy_ takes the size the mixer reports, so its indexes match the mixer's channel numbers.
    channels_ = Mix_AllocateChannels(channels_ * 2);
    busy_.resize(static_cast<size_t>(channels_), false);
    free = std::find(busy_.begin(), busy_.end(), false);
    if (free == busy_.end()) return -1;
  }
  *free = true;
  return static_cast<int>(free - busy_.begin());
}

Audio::Voice Audio::Play(std::shared_ptr<SoundClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  Open();
  // Channel -1 means silent: the voice is still stored and timed when there is no device, chunk or
  // channel.
  VoiceState v{std::move(clip), std::clamp(volume, 0.0f, 1.0f), loop, false, 0, -1};
  if (Mix_Chunk* chunk = open_ ? v.clip->Chunk() : nullptr) {
    v.channel = TakeChannel();
    if (v.channel >= 0) {
      // Set before playing starts, because the channel may still hold the volume of its last
      // voice.
      ApplyVolume(v);
      if (Mix_PlayChannel(v.channel, chunk, loop ? -1 : 0) < 0) {
        // Given back at once, or the channel would stay taken with no voice left to free it.
        busy_[static_cast<size_t>(v.channel)] = false;
        v.channel = -1;
      }
    }
  }
  Voice id = next_++;
  voices_.emplace(id, std::move(v));
  return id;
}

void Audio::End(std::map<Voice, VoiceState>::iterator it) {
  if (it->second.channel >= 0) {
    Mix_HaltChannel(it->second.channel);
    busy_[static_cast<size_t>(it->second.channel)] = false;
  }
  voices_.erase(it);
}

void Audio::Stop(Voice voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) End(it);
}

void Audio::Pause(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  if (it->second.channel >= 0) Mix_Pause(it->second.channel);
}

void Audio::Resume(Voice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  if (it->second.channel >= 0) Mix_Resume(it->second.channel);
}

void Audio::SetVolume(Voice voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(it->second);
}

bool Audio::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

bool Audio::IsPaused(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.paused;
}

double Audio::Time(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.time;
}

float Audio::Loudness(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  int channel = it->second.channel;
  // Passing -1 reads the channel's volume without changing it. The other branch rounds through
  // MixerVolume too, so both give the same steps: 0.3 reads back as 38/128, about 0.297.
  int level = channel >= 0 ? Mix_Volume(channel, -1) : MixerVolume(it->second.volume * Gain());
  return static_cast<float>(level) / MIX_MAX_VOLUME;
}

float Audio::MusicLoudness() const {
  if (!music_) return 0;
  int level = open_ ? Mix_Volume(kMusicChannel, -1) : MixerVolume(musicVolume_ * fade_ * Gain());
  return static_cast<float>(level) / MIX_MAX_VOLUME;
}

void Audio::ApplyVolume(const VoiceState& v) const {
  if (v.channel >= 0) Mix_Volume(v.channel, MixerVolume(v.volume * Gain()));
}

void Audio::ApplyMusicVolume() const {
  if (open_) Mix_Volume(kMusicChannel, MixerVolume(musicVolume_ * fade_ * Gain()));
}

void Audio::PlayMusic(std::shared_ptr<SoundClip> clip, float fadeInSeconds) {
  if (open_) Mix_HaltChannel(kMusicChannel);
  music_ = std::move(clip);
  if (!music_) return;
  Open();
  fade_ = fadeInSeconds > 0 ? 0.0f : 1.0f;
  // A fade-in of 2 s starts at 0 and rises by 0.5 per second; a rate of 0 tells Advance that no
  // fade is running.
  fadeRate_ = fadeInSeconds > 0 ? 1.0f / fadeInSeconds : 0.0f;
  ApplyMusicVolume();
  if (Mix_Chunk* chunk = open_ ? music_->Chunk() : nullptr) Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void Audio::StopMusic(float fadeOutSeconds) {
  if (!music_) return;
  if (fadeOutSeconds <= 0) {
    if (open_) Mix_HaltChannel(kMusicChannel);
    music_.reset();
    fade_ = 1;
    fadeRate_ = 0;
    return;
  }
  // Caught at 0.5, a 2 s fade-out runs at -0.25 per second, so it still takes the whole 2 s.
  fadeRate_ = -fade_ / fadeOutSeconds;  // from wherever a fade-in had reached
}

void Audio::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyMusicVolume();
}

void Audio::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    VoiceState& v = it->second;
    if (v.paused) {
      ++it;
      continue;
    }
    v.time += seconds;
    double length = v.clip->Length();
    // Ten steps of 0.1 add up to 0.9999999999999999; kEpsilon lets a 1 s clip end on that tenth
    // step, not a frame late.
    if (v.time + kEpsilon < length) {
      ++it;
    } else if (v.loop && length > 0) {
      // Keeps the overshoot, so a loop stays in step: 1.15 s into a 1 s clip goes on from 0.15. A
      // clip of length 0 never gets here, as fmod by 0 gives NaN; its voice ends even when set to
      // loop.
      v.time = std::fmod(v.time + kEpsilon, length);
      ++it;
    } else {
      // Steps past the voice first, because End erases it and that iterator is then invalid.
      auto ended = it++;
      End(ended);
    }
  }
  if (music_ && fadeRate_ != 0) {
    fade_ = std::clamp(fade_ + fadeRate_ * static_cast<float>(seconds), 0.0f, 1.0f);
    if (fadeRate_ > 0 && fade_ >= 1) fadeRate_ = 0;
    ApplyMusicVolume();
    if (fadeRate_ < 0 && fade_ <= 0) StopMusic(0);
  }
}

}  // namespace engine
