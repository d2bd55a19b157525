/*
 * Renders a JSON sound recipe to 16-bit WAV, with sox making the waveforms and effects.
 * RenderRecipe checks the common settings, then hands over to RenderMusic for a loop built from
 * note patterns or RenderLayers for a one-shot sound. Both turn voices into mono samples through
 * Synth::Render and add them to one interleaved float buffer with MixIn. Levels inside that buffer
 * are free to pass 1, because RenderRecipe scales the finished sound to the wanted peak just
 * before it is written.
 */
#include "Sound.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "BakeError.h"
#include "Files.h"
#include "Process.h"

namespace bake {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A folder for sox's files, removed when the bake of one recipe ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "bake-sound-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw BakeError("cannot make a scratch folder for sound");
    dir_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    // The error_code form does not throw on a failed removal; a throw from a destructor would end
    // the program.
    fs::remove_all(dir_, ignored);
  }
  // Two copies would both delete the same folder.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  // Hands out a new name only; whoever writes to it creates the file.
  fs::path Next() { return dir_ / fmt::format("{}.raw", counter_++); }

 private:
  fs::path dir_;
  int counter_ = 0;
};

std::vector<float> ReadFloats(const fs::path& file) {
  std::string bytes = ReadFile(file);
  // Bytes that do not fill a whole float are dropped, so 10 bytes give 2 samples.
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  return out;
}

void WriteFloats(const fs::path& file, const std::vector<float>& samples) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 4));
  if (!out) throw BakeError(fmt::format("{}: cannot write", file.string()));
}

// Raw files carry no header, so sox must be told their layout before each file name. It has to
// match the 32-bit floats that ReadFloats and WriteFloats move.
std::vector<std::string> RawFormat(int rate, int channels) {
  return {
      "-r", std::to_string(rate), "-c", std::to_string(channels), "-b", "32", "-e", "floating-point", "-t",
      "raw"};
}

// Effects that only shape sound; sox's others could read or write files or change the rate.
const std::set<std::string> kEffects = {
    "lowpass", "highpass", "bandpass", "bandreject", "allpass", "equalizer", "bass",    "treble",
    "reverb",  "echo",     "echos",    "chorus",     "flanger", "phaser",    "tremolo", "overdrive",
    "gain",    "vol",      "compand",  "contrast",   "delay",   "sinc",      "fade"};

// Flattens the list into sox's command line: [["lowpass", 800], ["gain", -3]] becomes lowpass 800
// gain -3. A null, which stands for absent effects, gives no arguments.
std::vector<std::string> EffectArgs(const json& effects, const std::string& where) {
  std::vector<std::string> args;
  if (effects.is_null()) return args;
  if (!effects.is_array())
    throw BakeError(fmt::format("{}: effects is a list of [name, arguments...]", where));
  for (const json& effect : effects) {
    if (!effect.is_array() || effect.empty() || !effect[0].is_string()) {
      throw BakeError(fmt::format("{}: an effect is [name, arguments...]", where));
    }
    std::string name = effect[0].get<std::string>();
    if (!kEffects.count(name)) throw BakeError(fmt::format("{}: unknown effect '{}'", where, name));
    args.push_back(name);
    for (std::size_t i = 1; i < effect.size(); ++i) {
      const json& a = effect[i];
      if (a.is_number_integer()) {
        args.push_back(std::to_string(a.get<long long>()));
      } else if (a.is_number()) {
        args.push_back(fmt::format("{}", a.get<double>()));
      } else if (a.is_string()) {
        args.push_back(a.get<std::string>());  // units such as "2q", or an effect's flag
      } else {
        throw BakeError(fmt::format("{}: effect '{}' takes numbers and words", where, name));
      }
    }
  }
  return args;
}

// One sounding part of a layer or an instrument; the defaults stand for omitted keys. Times are in
// seconds, frequencies in Hz and gain in dB. RenderLayers takes freq, to, start and length from
// here and ignores ratio. RenderMusic does the reverse: the note gives pitch, start and length,
// and ratio multiplies the pitch.
struct Voice {
  std::string wave = "sine";
  double freq = 440;
  double to = 0;  // glide target; 0 = none
  double ratio = 1;
  double start = 0;
  double length = 0.25;
  // Attack rises in a straight line from silence, and release falls in a straight line to the
  // voice's end.
  double attack = 0.002;
  // Seconds in which the voice falls by 60 dB; 0 means no decay.
  double decay = 0;
  double release = 0.01;
  double gain = 0;
  std::vector<std::string> effects;
};

// The names a recipe may use. They go to sox unchanged, except "noise", which ParseVoice renames.
const std::set<std::string> kWaves = {"sine",  "square", "triangle",  "sawtooth",  "trapezium",
                                      "pluck", "noise",  "pinknoise", "brownnoise"};

double Frequency(const json& j, const std::string& where) {
  // Zero and negative numbers fall through to the error at the end.
  if (j.is_number() && j.get<double>() > 0) return j.get<double>();
  if (j.is_string()) return NoteFrequency(j.get<std::string>());
  throw BakeError(fmt::format("{}: a frequency is Hz or a note name", where));
}

double NonNegative(const json& j, const std::string& where, const std::string& key) {
  if (!j.is_number() || j.get<double>() < 0)
    throw BakeError(fmt::format("{}: '{}' is a number >= 0", where, key));
  return j.get<double>();
}

// Starts from the defaults and overwrites what the recipe gives. An unknown key fails, so a
// misspelt one cannot quietly leave a default in place.
Voice ParseVoice(const json& j, const std::string& where) {
  if (!j.is_object()) throw BakeError(fmt::format("{}: a voice is an object", where));
  Voice v;
  for (const auto& [key, value] : j.items()) {
    if (key == "wave") {
      if (!value.is_string() || !kWaves.count(value.get<std::string>())) {
        throw BakeError(fmt::format("{}: unknown wave {}", where, value.dump()));
      }
      v.wave = value.get<std::string>() == "noise" ? "whitenoise" : value.get<std::string>();
    } else if (key == "freq" || key == "note") {
      // Both keys set the same field. The JSON object is walked in key order, so "note" wins when
      // both are present.
      v.freq = Frequency(value, where);
    } else if (key == "to") {
      v.to = Frequency(value, where);
    } else if (key == "ratio") {
      v.ratio = NonNegative(value, where, key);
    } else if (key == "start") {
      v.start = NonNegative(value, where, key);
    } else if (key == "length") {
      v.length = NonNegative(value, where, key);
    } else if (key == "attack") {
      v.attack = NonNegative(value, where, key);
    } else if (key == "decay") {
      v.decay = NonNegative(value, where, key);
    } else if (key == "release") {
      // A gain may be negative, so it is not checked by NonNegative; one that is no number ends in
      // the error below.
      v.release = NonNegative(value, where, key);
    } else if (key == "gain" && value.is_number()) {
      v.gain = value.get<double>();
    } else if (key == "effects") {
      v.effects = EffectArgs(value, where);
    } else {
      throw BakeError(fmt::format("{}: unknown or malformed '{}'", where, key));
    }
  }
  return v;
}

// Makes samples by running sox at one fixed rate. An instance serves a single recipe and keeps the
// scratch folder and the cache of rendered voices for that time, since a loop often repeats the
// same note.
class Synth {
 public:
  Synth(int rate) : rate_(rate) {}

  /// One voice at `freq` (glide to `to` when > 0) for `length` seconds, enveloped and gained.
  std::vector<float> Render(const Voice& v, double freq, double to, double length) {
    // The length is fixed as a whole number of frames here, and the result has exactly that many:
    // 0.25 s at 44100 gives 11025.
    const std::size_t frames = static_cast<std::size_t>(std::llround(length * rate_));
    if (frames == 0) return {};
    std::vector<std::string> argv = {"sox", "-R", "-n"};  // -R: the same noise on every bake
    fs::path out = scratch_.Next();
    for (auto& a : RawFormat(rate_, 1)) argv.push_back(a);
    argv.push_back(out.string());
    argv.push_back("synth");
    argv.push_back(fmt::format("{}s", frames));  // a sample count
    argv.push_back(v.wave);
    bool noise = v.wave.ends_with("noise");
    // Noise has no pitch, so its frequency is left out, and noise notes of equal length share one
    // cache entry. Otherwise a glide from 440 to 880 is passed as 440.0000/880.0000.
    if (!noise) argv.push_back(to > 0 ? fmt::format("{:.4f}/{:.4f}", freq, to) : fmt::format("{:.4f}", freq));
    // Headroom before the effects: sox works in fixed point inside and would clip a resonant filter.
    argv.insert(argv.end(), {"vol", "0.5"});
    argv.insert(argv.end(), v.effects.begin(), v.effects.end());

    // The key is the command without the output path, which is new on every call and would defeat
    // the cache. The separator keeps arguments "ab", "c" apart from "a", "bc". Envelope times and
    // gain do not appear in the command, so voices differing only in those can share an entry.
    std::string key;
    for (std::size_t i = 0; i < argv.size(); ++i) {
      if (argv[i] != out.string()) key += argv[i] + '\x1f';
    }
    auto cached = cache_.find(key);
    if (cached == cache_.end()) {
      RunProgram(argv);
      std::vector<float> samples = ReadFloats(out);
      fs::remove(out);
      // Effects can change the number of samples, for example delay; the result is cut or filled
      // with silence to the length asked for.
      samples.resize(frames, 0.0f);
      cached = cache_.emplace(key, std::move(samples)).first;
    }
    // The envelope is applied to a copy, so the cached samples stay unshaped for the next note.
    std::vector<float> samples = cached->second;

    const double level = std::pow(10.0, v.gain / 20.0) * 2.0;  // undo the headroom
    // At least one frame, so a time of 0 does not divide by zero. The default attack of 0.002 s at
    // 44100 spans 88.2 frames.
    const double attack = std::max(1.0, v.attack * rate_);
    const double release = std::max(1.0, v.release * rate_);
    for (std::size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i);
      double amp =
          level * std::min(1.0, t / attack) * std::min(1.0, (static_cast<double>(frames) - t) / release);
      // At t equal to the decay time the factor is 10^-3, which is -60 dB.
      if (v.decay > 0) amp *= std::pow(10.0, -3.0 * (t / rate_) / v.decay);
      samples[i] = static_cast<float>(samples[i] * amp);
    }
    return samples;
  }

  /// Runs sox effects over interleaved `samples`; the result has the same number of frames.
  std::vector<float> Effects(const std::vector<float>& samples, int channels,
                             const std::vector<std::string>& fx) {
    // With nothing to do, sox is not started at all.
    if (fx.empty() || samples.empty()) return samples;
    fs::path in = scratch_.Next();
    fs::path out = scratch_.Next();
    WriteFloats(in, samples);
    std::vector<std::string> argv = {"sox", "-R"};
    // The first format describes the input file and the second the output file, so the order of
    // these arguments matters.
    for (auto& a : RawFormat(rate_, channels)) argv.push_back(a);
    argv.push_back(in.string());
    for (auto& a : RawFormat(rate_, channels)) argv.push_back(a);
    argv.push_back(out.string());
    argv.insert(argv.end(), fx.begin(), fx.end());
    RunProgram(argv);
    std::vector<float> result = ReadFloats(out);
    fs::remove(in);
    fs::remove(out);
    // Callers rely on the equal size: RenderMusic cuts the result at a fixed offset.
    result.resize(samples.size(), 0.0f);
    return result;
  }

 private:
  int rate_;
  Scratch scratch_;
  // Samples as sox made them, before envelope and gain, by command.
  std::map<std::string, std::vector<float>> cache_;
};

void Scale(std::vector<float>& samples, double factor) {
  for (float& s : samples) s = static_cast<float>(s * factor);
}

// The largest absolute sample, or 0 for an empty or silent buffer; callers test for 0 before
// dividing by it.
double Peak(const std::vector<float>& samples) {
  double peak = 0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

// Adds a mono voice at `at` frames, panned; frames past `wrap` (when non-zero) come round to the start.
void MixIn(Audio& audio, const std::vector<float>& voice, std::size_t at, double pan, std::size_t wrap) {
  const std::size_t frames = audio.Frames();
  double gains[2] = {1, 1};
  if (audio.channels == 2) {
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn, which keeps the combined power
    // steady. In the centre both gains are 1; at -1 the left gain is about 1.414 and the right 0.
    // Mono ignores the pan.
    double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    gains[0] = std::cos(angle) * std::numbers::sqrt2;
    gains[1] = std::sin(angle) * std::numbers::sqrt2;
  }
  for (std::size_t i = 0; i < voice.size(); ++i) {
    std::size_t f = at + i;
    // With a loop of 1000 frames, a voice of 200 frames placed at 900 fills 900 to 999 and then 0
    // to 99. Without wrapping, whatever passes the end of the buffer is dropped.
    if (wrap) f %= wrap;
    if (f >= frames) break;
    for (int c = 0; c < audio.channels; ++c) audio.samples[f * audio.channels + c] += voice[i] * gains[c];
  }
}

// One time slot of a track. A Note carries one frequency for each note of its chord; Hold and Rest
// carry none.
struct Step {
  enum Kind { Note, Hold, Rest } kind;
  std::vector<double> freqs;
};

// Each word is one step, except "|", which is skipped and takes no time. So "C4+E4 - . | G4" gives
// four steps: a chord, a hold, a rest and a note.
std::vector<Step> ParseNotes(const std::string& text, const std::string& where) {
  std::vector<Step> steps;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (word == "|") continue;
    if (word == "-") {
      steps.push_back({Step::Hold, {}});
    } else if (word == ".") {
      steps.push_back({Step::Rest, {}});
    } else {
      Step step{Step::Note, {}};
      std::size_t from = 0;
      while (true) {
        std::size_t plus = word.find('+', from);
        // Takes the text up to the next plus. A plus at the end leaves an empty note, which
        // NoteFrequency refuses.
        std::string note = word.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        try {
          step.freqs.push_back(NoteFrequency(note));
        } catch (const BakeError& e) {
          throw BakeError(fmt::format("{}: {}", where, e.what()));
        }
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      steps.push_back(step);
    }
  }
  return steps;
}

void CheckKeys(const json& j, const std::set<std::string>& keys, const std::string& where) {
  if (!j.is_object()) throw BakeError(fmt::format("{}: expected an object", where));
  for (const auto& [key, value] : j.items()) {
    if (!keys.count(key)) throw BakeError(fmt::format("{}: unknown key '{}'", where, key));
  }
}

double Number(const json& j, const char* key, double fallback, const std::string& where) {
  // Only an absent key gets the fallback; a null or a string in its place fails.
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw BakeError(fmt::format("{}: '{}' is a number", where, key));
  return j[key].get<double>();
}

// Renders every note of every track into a buffer of exactly one loop, letting tails wrap to the
// start, then applies the effects and removes the DC offset. The audio passed in brings the rate
// and channel count.
Audio RenderMusic(const json& recipe, Audio audio, Synth& synth, const std::string& where,
                  const std::vector<std::string>& effects) {
  const json& m = recipe["music"];
  CheckKeys(m, {"tempo", "beatsPerBar", "bars", "stepsPerBeat"}, where + ", music");
  const double tempo = Number(m, "tempo", 0, where);
  const int beatsPerBar = static_cast<int>(Number(m, "beatsPerBar", 4, where));
  const int bars = static_cast<int>(Number(m, "bars", 0, where));
  const int stepsPerBeat = static_cast<int>(Number(m, "stepsPerBeat", 2, where));
  // Tempo and bars fall back to 0, so leaving either out ends here too.
  if (tempo <= 0 || bars <= 0 || beatsPerBar <= 0 || stepsPerBeat <= 0) {
    throw BakeError(fmt::format("{}: music needs a tempo and bars above zero", where));
  }
  // At tempo 120 with 4 bars, 4 beats per bar and 2 steps per beat there are 32 steps of 0.25 s,
  // and the loop lasts 8 s, or 352800 frames at 44100.
  const int totalSteps = bars * beatsPerBar * stepsPerBeat;
  const double stepSeconds = 60.0 / tempo / stepsPerBeat;
  const std::size_t loop =
      static_cast<std::size_t>(std::llround(bars * beatsPerBar * 60.0 / tempo * audio.rate));
  audio.samples.assign(loop * audio.channels, 0.0f);

  std::map<std::string, std::vector<Voice>> instruments;
  if (recipe.contains("instruments")) {
    if (!recipe["instruments"].is_object())
      throw BakeError(fmt::format("{}: instruments is an object", where));
    for (const auto& [name, entry] : recipe["instruments"].items()) {
      std::string at = fmt::format("{}, instrument '{}'", where, name);
      CheckKeys(entry, {"voices"}, at);
      if (!entry.contains("voices") || !entry["voices"].is_array() || entry["voices"].empty()) {
        throw BakeError(fmt::format("{}: give it a list of voices", at));
      }
      for (const json& v : entry["voices"]) instruments[name].push_back(ParseVoice(v, at));
    }
  }
  if (!recipe.contains("tracks") || !recipe["tracks"].is_array()) {
    throw BakeError(fmt::format("{}: music needs a list of tracks", where));
  }
  int trackIndex = 0;
  for (const json& track : recipe["tracks"]) {
    std::string at = fmt::format("{}, track {}", where, trackIndex++);
    CheckKeys(track, {"instrument", "gain", "pan", "octave", "notes"}, at);
    if (!track.contains("instrument") || !track["instrument"].is_string() ||
        !instruments.count(track["instrument"].get<std::string>())) {
      throw BakeError(fmt::format("{}: names no instrument of the recipe", at));
    }
    // The check above ensures the name exists; operator[] would otherwise add an empty instrument.
    const auto& voices = instruments[track["instrument"].get<std::string>()];
    if (!track.contains("notes") || !track["notes"].is_string())
      throw BakeError(fmt::format("{}: no notes", at));
    std::vector<Step> steps = ParseNotes(track["notes"].get<std::string>(), at);
    // The pattern repeats to fill the loop and must end with it: 8 steps play four times in 32,
    // while 12 are refused. The test for an empty list comes first, as it would divide by zero.
    if (steps.empty() || totalSteps % static_cast<int>(steps.size()) != 0) {
      throw BakeError(fmt::format("{}: {} steps do not divide the loop's {}", at, steps.size(), totalSteps));
    }
    // The gain is in dB, so -20 multiplies by 0.1. The octave shifts pitch by powers of two, so 1
    // doubles it and -1 halves it.
    const double gain = std::pow(10.0, Number(track, "gain", 0, at) / 20.0);
    const double pan = Number(track, "pan", 0, at);
    const double octave = std::pow(2.0, Number(track, "octave", 0, at));

    if (steps[0].kind == Step::Hold) throw BakeError(fmt::format("{}: the first '-' holds no note", at));
    // Notes with their lengths in steps, over the whole loop; a hold after a rest is a rest.
    for (int s = 0; s < totalSteps; ++s) {
      const Step& step = steps[s % steps.size()];
      if (step.kind != Step::Note) continue;
      // Counts the note's own step and the holds after it, so "C4 - - ." sounds for 3 steps. Since
      // step 0 is no hold, the count stops at the pattern's end.
      int held = 1;
      while (held < static_cast<int>(steps.size()) && steps[(s + held) % steps.size()].kind == Step::Hold)
        ++held;
      // Worked out from the step number and not by adding rounded lengths, so rounding errors do
      // not build up over the loop.
      std::size_t start = static_cast<std::size_t>(std::llround(s * stepSeconds * audio.rate));
      for (double f : step.freqs) {
        for (const Voice& v : voices) {
          // The release is added on top, so the fade begins just when the held steps are over.
          double seconds = held * stepSeconds + v.release;
          std::vector<float> sound = synth.Render(v, f * octave * v.ratio, 0, seconds);
          Scale(sound, gain);
          MixIn(audio, sound, start, pan, loop);
        }
      }
    }
  }
  // Effects run over two copies and the second is kept: it carries the first's tail into its start.
  if (!effects.empty()) {
    std::vector<float> twice = audio.samples;
    twice.insert(twice.end(), audio.samples.begin(), audio.samples.end());
    double peak = Peak(twice);
    // Summed notes may exceed full scale, which sox would clip, so the peak is brought to 0.5
    // first. The change in level does no harm, as RenderRecipe sets the final one.
    if (peak > 0) Scale(twice, 0.5 / peak);
    twice = synth.Effects(twice, audio.channels, effects);
    // Effects keeps the length, so the second half is exactly one loop.
    audio.samples.assign(twice.begin() + static_cast<long>(audio.samples.size()), twice.end());
  }
  // A loop can lose its DC without a step at the joint.
  for (int c = 0; c < audio.channels; ++c) {
    double sum = 0;
    for (std::size_t f = 0; f < loop; ++f) sum += audio.samples[f * audio.channels + c];
    // The samples are interleaved, so each channel gets its own mean.
    float mean = static_cast<float>(sum / static_cast<double>(loop));
    for (std::size_t f = 0; f < loop; ++f) audio.samples[f * audio.channels + c] -= mean;
  }
  return audio;
}

// Places each layer at its own start in a buffer of fixed length, then runs the shared effects
// over the mix. The layers are parsed first because the length may depend on where the last one
// ends.
Audio RenderLayers(const json& recipe, Audio audio, Synth& synth, const std::string& where,
                   const std::vector<std::string>& effects) {
  if (!recipe.contains("layers") || !recipe["layers"].is_array() || recipe["layers"].empty()) {
    throw BakeError(fmt::format("{}: a sound needs a list of layers (or music)", where));
  }
  std::vector<Voice> layers;
  double end = 0;
  for (std::size_t i = 0; i < recipe["layers"].size(); ++i) {
    layers.push_back(ParseVoice(recipe["layers"][i], fmt::format("{}, layer {}", where, i)));
    end = std::max(end, layers.back().start + layers.back().length);
  }
  // A given length wins and the tail is then ignored. Otherwise layers ending at 0.25 s and 0.5 s
  // with a tail of 0.3 make 0.8 s; the tail leaves room for an echo or reverb to ring out, since
  // Effects does not lengthen the buffer.
  double length =
      recipe.contains("length") ? Number(recipe, "length", 0, where) : end + Number(recipe, "tail", 0, where);
  if (length <= 0) throw BakeError(fmt::format("{}: the sound has no length", where));
  audio.samples.assign(static_cast<std::size_t>(std::llround(length * audio.rate)) * audio.channels, 0.0f);
  for (const Voice& v : layers) {
    // Pan 0 puts the layer in the centre, and wrap 0 cuts it at the end of the buffer.
    MixIn(audio, synth.Render(v, v.freq, v.to, v.length),
          static_cast<std::size_t>(std::llround(v.start * audio.rate)), 0, 0);
  }
  if (!effects.empty()) {
    double peak = Peak(audio.samples);
    if (peak > 0) Scale(audio.samples, 0.5 / peak);
    audio.samples = synth.Effects(audio.samples, audio.channels, effects);
  }
  return audio;
}

}  // namespace

// Reads a letter from A to G, any number of # or b signs, and an octave number, which is required.
// The result is in equal temperament with A4 at 440 Hz.
double NoteFrequency(const std::string& note) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
    throw BakeError(fmt::format("'{}' is no note", note));
  int semitone = kSemitone[note[0] - 'A'];
  std::size_t i = 1;
  while (i < note.size() && (note[i] == '#' || note[i] == 'b')) semitone += note[i++] == '#' ? 1 : -1;
  if (i >= note.size()) throw BakeError(fmt::format("'{}' is no note", note));
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(note.substr(i), &used);
    // stoi stops at the first character it cannot use, so leftovers must be refused here. The
    // catch below gives this and stoi's own errors the same message.
    if (used != note.size() - i) throw BakeError("");
  } catch (...) {
    throw BakeError(fmt::format("'{}' is no note", note));
  }
  // Semitones from A4, with octaves starting at C. Bb3 is (3 - 4) * 12 + 10 - 9 = -11, about
  // 233.08 Hz; C4 is -9, about 261.63 Hz.
  int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

Audio RenderRecipe(const json& recipe, const std::string& name) {
  CheckKeys(
      recipe,
      {"rate", "channels", "peak", "effects", "layers", "length", "tail", "music", "instruments", "tracks"},
      name);
  Audio audio;
  audio.rate = static_cast<int>(Number(recipe, "rate", 44100, name));
  // Music is stereo unless the recipe says otherwise, and other sounds are mono.
  audio.channels = static_cast<int>(Number(recipe, "channels", recipe.contains("music") ? 2 : 1, name));
  if (audio.rate != 44100 && audio.rate != 22050)
    throw BakeError(fmt::format("{}: rate is 44100 or 22050", name));
  if (audio.channels != 1 && audio.channels != 2)
    throw BakeError(fmt::format("{}: channels is 1 or 2", name));
  const double peakDb = Number(recipe, "peak", -3, name);
  if (peakDb > -1) throw BakeError(fmt::format("{}: peak must stay at -1 dBFS or below", name));
  // An absent key becomes null, which EffectArgs reads as no effects.
  std::vector<std::string> effects = EffectArgs(recipe.value("effects", json()), name);

  Synth synth(audio.rate);
  // When a recipe holds both music and layers, the music is rendered and the layers are ignored.
  audio = recipe.contains("music") ? RenderMusic(recipe, audio, synth, name, effects)
                                   : RenderLayers(recipe, audio, synth, name, effects);
  double peak = Peak(audio.samples);
  // Silence cannot be scaled to a peak, as the next line would divide by zero.
  if (peak <= 0) throw BakeError(fmt::format("{}: the recipe makes silence", name));
  // The default of -3 dB is a peak of about 0.708, so a mix that peaks at 2.5 is multiplied by
  // about 0.283.
  Scale(audio.samples, std::pow(10.0, peakDb / 20.0) / peak);
  return audio;
}

// Writes the 44-byte header and the samples with the low byte first, as WAV requires, whatever the
// machine's own order.
void WriteWav(const fs::path& file, const Audio& audio) {
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
  };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  out += "RIFF";
  // This size leaves out the first 8 bytes of the file. One second of mono at 44100 has 88200 data
  // bytes, so 88236 goes here and the file is 88244 bytes long.
  u32(36 + dataBytes);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(static_cast<std::uint16_t>(audio.channels));
  u32(static_cast<std::uint32_t>(audio.rate));
  // Bytes per second, followed by bytes per frame; both count 2 bytes for each sample.
  u32(static_cast<std::uint32_t>(audio.rate * audio.channels * 2));
  u16(static_cast<std::uint16_t>(audio.channels * 2));
  u16(16);
  out += "data";
  u32(dataBytes);
  for (float s : audio.samples) {
    // Clamping comes before the conversion, so a sample beyond full scale cannot wrap round to the
    // opposite sign. The range is -32767 to 32767.
    long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  WriteFileAtomically(file, out);
}

void BakeSound(const fs::path& recipe, const fs::path& wav) {
  // The recipe's path serves as its name in error messages. Nothing is written until rendering has
  // succeeded, so a faulty recipe leaves an earlier WAV in place.
  WriteWav(wav, RenderRecipe(ParseJsonFile(recipe), recipe.string()));
}

}  // namespace bake
