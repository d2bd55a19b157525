#pragma once
// Sound recipes: content/audio/<name>.sound.json becomes audio/<name>.wav (16-bit PCM). Waveforms and
// effects come from the sox program; envelopes, placement and mixing happen here.
//
// A voice:  {"wave": "sine" | "square" | "triangle" | "sawtooth" | "trapezium" | "pluck" | "noise" |
//            "pinknoise" | "brownnoise", "freq": Hz or "note": "C4", "to": Hz or note (a glide),
//            "ratio": 1 (instrument voices: times the note's frequency), "start": s, "length": s,
//            "attack": s, "decay": s (time to fall by 60 dB; 0 holds), "release": s, "gain": dB,
//            "effects": [["lowpass", 1800], ["reverb", 30], ["echo", 0.8, 0.7, 60, 0.3], ...]}
// A sound:  {"rate": 44100 | 22050, "channels": 1 | 2, "peak": -3 (dBFS after normalising),
//            "layers": [voice, ...], "length": s (else the last layer's end plus "tail"), "tail": s,
//            "effects": [...] (over the mix)}
// A music loop: {"rate", "channels", "peak", "effects" as above,
//            "music": {"tempo": bpm, "beatsPerBar": 4, "bars": 8, "stepsPerBeat": 2},
//            "instruments": {"<name>": {"voices": [voice, ...]}},
//            "tracks": [{"instrument": "<name>", "gain": dB, "pan": -1..1, "octave": 0,
//                        "notes": "C4 E4 G4+B4 - . | A3 ..."}]}
// In "notes" each word is one step: a note or a chord joined by '+', "-" holds the note before, "." rests
// and "|" is only for the eye. A track shorter than the loop repeats; its length must divide the loop's.
// The loop is exactly bars * beatsPerBar beats long. Notes that ring past the end wrap to the start and
// the effects run over two copies of which the second is kept, so the joint is seamless.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace bake {

struct Audio {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved
  std::size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

/// Renders a parsed recipe; `name` appears in errors.
Audio RenderRecipe(const nlohmann::json& recipe, const std::string& name);

/// Writes 16-bit PCM WAV, replacing `file` atomically.
void WriteWav(const std::filesystem::path& file, const Audio& audio);

/// Reads and renders `recipe` and writes `wav`.
void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& wav);

/// Frequency in Hz of a note such as "A4" (440), "C#3" or "Bb2"; throws BakeError on nonsense.
double NoteFrequency(const std::string& note);

}  // namespace bake
