#pragma once
// A sound: WAV data (what the baker makes) with its length known at load, whether or not a device is
// open. The mixer's copy is made on first play. Clips are shared: hold them through shared_ptr.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SoundClip {
 public:
  using Loaded = std::function<void(std::shared_ptr<SoundClip> clip, const std::string& error)>;

  /// Null (with the reason in `error`) when the bytes are not a WAV that can be read.
  static std::shared_ptr<SoundClip> FromBytes(std::vector<std::uint8_t> wav, std::string name,
                                              std::string* error = nullptr);
  static std::shared_ptr<SoundClip> FromFile(const std::filesystem::path& file, std::string* error = nullptr);
  /// Fetches on a worker; `loaded` runs on the main thread in a later frame, with a null clip and the
  /// reason when the transfer or the decoding failed. `loaded` must hold its owner weakly.
  static void LoadFromUrl(const std::string& url, Loaded loaded, double timeoutSeconds = 10);

  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  const std::string& Name() const { return name_; }
  /// Seconds.
  double Length() const { return length_; }
  int SampleRate() const { return rate_; }
  int Channels() const { return channels_; }

 private:
  SoundClip() = default;
  friend class Audio;
  /// The mixer's copy; null when no device is open or the mixer refuses the data.
  Mix_Chunk* Chunk();

  std::string name_;
  std::vector<std::uint8_t> wav_;
  double length_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  bool chunkFailed_ = false;
};

}  // namespace engine
