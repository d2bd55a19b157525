#pragma once
// Sound: the mixer, opened on first need; master volume and mute; clips by name; voices (what
// AudioSource plays) and one music channel for long loops.
//
// Playing state follows the engine's frame time, not the device: a voice ends once its clip's length of
// frame time has passed, so runs with a fixed frame time repeat exactly. When no device opens at all,
// sound is silent but every state (voices, volumes, music) is kept just the same.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Engine.h"

namespace engine {

class Audio : public Module {
 public:
  using Voice = int;  // 0 is none
  static constexpr int kInitialChannels = 128;

  explicit Audio(Engine& engine);
  ~Audio() override;

  /// Opens the device if that has not been tried; true when it is open.
  bool Open();
  bool DeviceOpen() const { return open_; }
  /// Mixer channels allocated (the music channel included); grows when every one is busy.
  int ChannelCount() const { return channels_; }
  /// Mixer channels sounding now, music aside; 0 without a device.
  int ChannelsSounding() const;

  float MasterVolume() const { return master_; }
  /// 0..1.
  void SetMasterVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  /// `<packageDir>/audio/<name>.wav`, loaded once; null (and an error logged once) when missing.
  std::shared_ptr<SoundClip> Clip(const std::string& name);

  // ---- voices
  /// Starts `clip` from its beginning at `volume` (0..1, before master volume and mute).
  Voice Play(std::shared_ptr<SoundClip> clip, float volume, bool loop);
  void Stop(Voice voice);
  void Pause(Voice voice);
  void Resume(Voice voice);
  void SetVolume(Voice voice, float volume);
  /// Started, not yet ended or stopped, and not paused.
  bool IsPlaying(Voice voice) const;
  bool IsPaused(Voice voice) const;
  /// Seconds into the clip; 0 for an ended voice.
  double Time(Voice voice) const;
  /// The share of full volume the voice sounds at: its volume, the master volume and mute together, as
  /// the mixer holds it (worked out the same when no device is open). 0 for an ended voice.
  float Loudness(Voice voice) const;
  /// Voices playing or paused.
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

  // ---- music: one clip at a time, looping
  /// Replaces the music at once; it rises from silence over `fadeInSeconds`.
  void PlayMusic(std::shared_ptr<SoundClip> clip, float fadeInSeconds = 0);
  /// The music falls silent over `fadeOutSeconds`, then ends.
  void StopMusic(float fadeOutSeconds = 0);
  bool MusicPlaying() const { return music_ != nullptr; }
  const std::shared_ptr<SoundClip>& Music() const { return music_; }
  float MusicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);
  /// The fade's share of the music volume now, 0..1.
  float MusicFade() const { return fade_; }
  /// As Loudness, for the music; 0 when none plays.
  float MusicLoudness() const;

  /// Advances voices and fades by `seconds` of frame time; the frame does this itself.
  void Advance(double seconds);

 private:
  struct VoiceState {
    std::shared_ptr<SoundClip> clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    double time = 0;
    int channel = -1;
  };
  int TakeChannel();
  void ApplyVolume(const VoiceState& v) const;
  void ApplyMusicVolume() const;
  float Gain() const { return mute_ ? 0.0f : master_; }
  void End(std::map<Voice, VoiceState>::iterator it);

  Engine& engine_;
  bool tried_ = false;
  bool open_ = false;
  int channels_ = 0;
  std::vector<bool> busy_;
  float master_ = 1;
  bool mute_ = false;
  std::map<Voice, VoiceState> voices_;
  Voice next_ = 1;
  std::unordered_map<std::string, std::shared_ptr<SoundClip>> clips_;
  std::shared_ptr<SoundClip> music_;
  float musicVolume_ = 1;
  float fade_ = 1;
  float fadeRate_ = 0;  // per second; negative while fading out
};

}  // namespace engine
