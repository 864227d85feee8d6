#pragma once

#include <map>
#include <string>
#include <vector>

// The text form of sounds and music; docs/sound.md describes it.
namespace qf::sound {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope and filter. Times are seconds; ratios are to the note's frequency.
struct Layer {
  Wave wave = Wave::Sine;
  double ratio = 1;
  double gain = 1;
  double attack = 0.002;
  double decay = 0;  // to silence, struck; 0 holds for the note's length
  double release = 0.06;
  double bend = 0;  // semitones off at the start, gone after `bendTime`
  double bendTime = 0.03;
  double glide = 0;  // semitones reached at the note's end
  double fmRatio = 0;
  double fmDepth = 0;
  double vibrato = 0;  // semitones
  double tremolo = 0;  // hertz
  double lowPass = 0;
  double bandPass = 0;
  double resonance = 0.8;
};

using Voice = std::vector<Layer>;

struct Note {
  const Voice* voice;
  double start;
  double length;
  double frequency;
  double gain;
  double pan;
};

struct Clip {
  std::string name;
  double tempo = 60;
  double loopBeats = 0;  // 0 for a one-shot
  double loudness = -18;
  double reverb = 0.08;
  std::vector<Note> notes;

  double Seconds(double beats) const { return beats * 60 / tempo; }
};

struct Score {
  /// Adds a file's voices and clips. Throws, naming the file and line.
  void Read(const std::string& file);

  std::map<std::string, Voice> voices;
  std::vector<Clip> clips;
};

}  // namespace qf::sound
