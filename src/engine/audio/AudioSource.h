#pragma once
// A sound that an object plays: a clip (by name from the package's audio folder, or set directly),
// volume 0..1, loop, mute, and play-on-enable. Disabling or destroying the object stops it. Playing state
// follows frame time (see Audio.h).
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  template <class V>
  void Fields(V& v) {
    v("clip", clipName_);
    v("volume", volume_);
    v("loop", loop_);
    v("mute", mute_);
    v("playOnEnable", playOnEnable_);
  }
  STEW_REFLECT(AudioSource, Component)

  /// The clip set directly, else the one named by ClipName (loaded on first use); may be null.
  std::shared_ptr<SoundClip> Clip();
  void SetClip(std::shared_ptr<SoundClip> clip);
  const std::string& ClipName() const { return clipName_; }
  void SetClipName(std::string name);

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  /// Takes effect at the next Play.
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  bool PlayOnEnable() const { return playOnEnable_; }
  void SetPlayOnEnable(bool play) { playOnEnable_ = play; }

  /// From the beginning, replacing what this source was playing. Does nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  /// Goes on from where Pause left it.
  void Resume();
  bool IsPlaying() const;
  bool IsPaused() const;
  /// Seconds into the clip.
  double Time() const;
  /// The voice this source last started (0 before any); the sound module forgets it once it ends.
  Audio::Voice Voice() const { return voice_; }

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Audio* Mixer(bool make = false) const;
  float Effective() const { return mute_ ? 0.0f : volume_; }

  std::string clipName_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnEnable_ = false;
  std::shared_ptr<SoundClip> clip_;
  Audio::Voice voice_ = 0;
};

}  // namespace engine
