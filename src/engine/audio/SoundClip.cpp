/*
 * Checks WAV bytes and measures their length up front, then leaves the mixer's own decoding to the
 * first Chunk call. FromFile and LoadFromUrl both only gather bytes and a name and end in
 * FromBytes, so a clip from either has passed the same checks. The raw bytes stay in wav_ because
 * Chunk decodes from them later.
 */
#include "engine/audio/SoundClip.h"

#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace engine {

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::vector<std::uint8_t> wav, std::string name,
                                                std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<SoundClip> {
    if (error) *error = "sound \"" + name + "\": " + why;
    return nullptr;
  };
  if (wav.empty()) return fail("no data");
  SDL_AudioSpec layout{};
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  // The 1 makes SDL close rw itself, on failure too.
  if (!SDL_LoadWAV_RW(rw, 1, &layout, &samples, &size)) return fail(SDL_GetError());
  // The decoded samples served only to prove the data readable and give its size.
  SDL_FreeWAV(samples);
  // Bytes for one sample on every channel: 16-bit stereo gives 2 * 16 / 8 = 4.
  int frameBytes = layout.channels * static_cast<int>(SDL_AUDIO_BITSIZE(layout.format)) / 8;
  if (layout.freq <= 0 || frameBytes <= 0) return fail("no samples");
  std::shared_ptr<SoundClip> clip(new SoundClip());
  clip->name_ = std::move(name);
  clip->wav_ = std::move(wav);
  clip->rate_ = layout.freq;
  clip->channels_ = layout.channels;
  // The whole-number division drops a cut-off last frame: 176400 bytes at 4 per frame are 44100
  // frames, which is 1 s at 44100 Hz.
  clip->length_ = static_cast<double>(size / static_cast<Uint32>(frameBytes)) / layout.freq;
  return clip;
}

std::shared_ptr<SoundClip> SoundClip::FromFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "sound file " + file.string() + " cannot be read";
    return nullptr;
  }
  // One read of the whole file: a clip of music is megabytes, too many to take a byte at a time.
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  // If the size cannot be had, the empty buffer makes FromBytes answer "no data".
  std::vector<std::uint8_t> bytes(ec ? 0 : static_cast<size_t>(size));
  if (!bytes.empty() &&
      !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    if (error) *error = "sound file " + file.string() + " cannot be read";
    return nullptr;
  }
  return FromBytes(std::move(bytes), file.stem().string(), error);
}

void SoundClip::LoadFromUrl(const std::string& url, Loaded loaded, double timeoutSeconds) {
  std::string name = url.substr(url.find_last_of('/') + 1);
  // For a URL ending in "/theme.wav?v=2" the steps give "theme.wav?v=2", "theme.wav" and then
  // "theme".
  name = name.substr(0, name.find_first_of("?#"));
  name = std::filesystem::path(name).stem().string();
  WebRequest request(url, timeoutSeconds);  // its transfer carries on after the object goes
  request.Send([loaded = std::move(loaded), name, url](const HttpResponse& response) {
    if (!response.Ok()) {
      loaded(nullptr, url + ": " + response.error);
      return;
    }
    std::string error;
    auto clip = FromBytes(response.body, name, &error);
    loaded(clip, error);
  });
}

SoundClip::~SoundClip() {
  // Safe after the mixer has closed too: the chunk's samples belong to it alone.
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* SoundClip::Chunk() {
  if (chunk_ || chunkFailed_) return chunk_;
  // No device is open yet; chunkFailed_ stays false, so a later call can still make the chunk.
  if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) return nullptr;
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size())), 1);
  if (!chunk_) {
    chunkFailed_ = true;
    Log::Errorf("sound \"{}\": the mixer refuses it: {}", name_, Mix_GetError());
  }
  return chunk_;
}

}  // namespace engine
