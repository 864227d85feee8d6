/*
 * Turns text lines into voices, which are lists of layers, and clips, which are lists of timed
 * notes. Score::Read picks the parser by a line's first word; layers join the latest voice of the
 * file, and phrases join the latest clip. A voice must be known before a phrase plays it. Notes
 * keep pointers into the score's voices, so the score must outlive their use, and a copied score's
 * notes still point into the original.
 */
#include "score.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qf::sound {
namespace {

using Fields = std::map<std::string, double*>;

/// Reads "key=number" words up to a ":" or the line's end.
void ReadFields(std::istream& line, const Fields& fields) {
  for (std::string word; line >> word && word != ":";) {
    const std::size_t equals = word.find('=');
    const auto field = fields.find(word.substr(0, equals));
    // Without "=" the whole word was looked up, so the bare name of a known setting is found and
    // needs the first test.
    if (equals == std::string::npos || field == fields.end()) throw std::runtime_error("unknown setting " + word);
    *field->second = std::stod(word.substr(equals + 1));
  }
}

/// "C4", "F#5", "Bb2", or a number of hertz.
double Frequency(const std::string& pitch) {
  if (std::isdigit(static_cast<unsigned char>(pitch.at(0)))) return std::stod(pitch);
  // The index in this string is the number of semitones above C: E is 4, F is 5 and A is 9.
  const std::size_t letter = std::string_view("C D EF G A B").find(pitch[0]);
  if (letter == std::string::npos) throw std::runtime_error("unknown pitch " + pitch);
  const int accidental = pitch.at(1) == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
  const int octave = std::stoi(pitch.substr(accidental ? 2 : 1));
  // Semitones from A4. F#5 gives 5 + 1 - 9 + 12 = 9, about 740 Hz; C4 gives -9, about 261.6 Hz.
  const int fromConcertA = static_cast<int>(letter) + accidental - 9 + 12 * (octave - 4);
  return 440 * std::exp2(fromConcertA / 12.0);
}

Layer ReadLayer(const std::string& wave, std::istream& line) {
  static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                  {"triangle", Wave::Triangle},
                                                  {"saw", Wave::Saw},
                                                  {"square", Wave::Square},
                                                  {"noise", Wave::Noise}};
  if (!kWaves.contains(wave)) throw std::runtime_error("unknown word " + wave);
  Layer layer{.wave = kWaves.at(wave)};
  ReadFields(line, {{"ratio", &layer.ratio},
                    {"gain", &layer.gain},
                    {"attack", &layer.attack},
                    {"decay", &layer.decay},
                    {"release", &layer.release},
                    {"bend", &layer.bend},
                    {"bendTime", &layer.bendTime},
                    {"glide", &layer.glide},
                    {"fm", &layer.fmRatio},
                    {"fmDepth", &layer.fmDepth},
                    {"vibrato", &layer.vibrato},
                    {"tremolo", &layer.tremolo},
                    {"low", &layer.lowPass},
                    {"band", &layer.bandPass},
                    {"q", &layer.resonance}});
  return layer;
}

void ReadPhrase(std::istream& line, const Voice& voice, Clip& clip) {
  double at = 0, step = 0.5, gain = 1, pan = 0, repeat = 1, swing = 0, slow = 1, fade = 1;
  ReadFields(line, {{"at", &at},
                    {"step", &step},
                    {"gain", &gain},
                    {"pan", &pan},
                    {"repeat", &repeat},
                    {"swing", &swing},
                    {"slow", &slow},
                    {"fade", &fade}});
  std::vector<std::string> steps;
  for (std::string word; line >> word;) {
    if (word != "|") steps.push_back(word);
  }

  // Starts past the notes of earlier phrases, so a leading "-" cannot lengthen them.
  std::size_t chordStart = clip.notes.size();
  // Without steps the count is 0, so the modulo below never divides by zero.
  for (std::size_t i = 0; i < steps.size() * static_cast<std::size_t>(repeat); ++i) {
    const std::string& word = steps[i % steps.size()];
    if (word == "-") {
      // Lengthens the whole last chord. After a rest the range is empty, and the hold only passes
      // time.
      for (std::size_t held = chordStart; held < clip.notes.size(); ++held)
        clip.notes[held].length += clip.Seconds(step);
    } else {
      chordStart = clip.notes.size();
      // Swing delays every second step by a share of its length: at tempo 120, step 0.5 and swing
      // 0.2 make it 0.1 beats, or 0.05 s, late. Holds and rests count as steps, bar lines do not.
      const double start = clip.Seconds(at + (i % 2 ? swing * step : 0));
      std::istringstream chord(word == "." ? "" : word);
      for (std::string pitch; std::getline(chord, pitch, '+');) {
        clip.notes.push_back({&voice, start, clip.Seconds(step), Frequency(pitch), gain, pan});
      }
    }
    at += step;
    // Compounds over all steps, repeats included: a slow of 1.1 turns 0.5 beats into 0.55, then
    // 0.605. The fade does the same to the gain.
    step *= slow;
    gain *= fade;
  }
}

}  // namespace

void Score::Read(const std::string& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(file + ": cannot be read");

  Voice* voice = nullptr;
  int lineNumber = 0;
  for (std::string text; std::getline(stream, text);) {
    ++lineNumber;
    std::istringstream line(text);
    std::string keyword, name;
    if (!(line >> keyword) || keyword[0] == '#') continue;
    try {
      if (keyword == "voice") {
        line >> name;
        // A map's elements stay in place as it grows, so this pointer and those in notes remain
        // valid. A name seen before gets further layers, which notes already read will play too.
        voice = &voices[name];
      } else if (keyword == "clip") {
        Clip& clip = clips.emplace_back();
        line >> clip.name;
        ReadFields(line, {{"tempo", &clip.tempo},
                          {"loop", &clip.loopBeats},
                          {"loudness", &clip.loudness},
                          {"reverb", &clip.reverb}});
      } else if (keyword == "play") {
        line >> name;
        // The lookup matters because voices[name] would quietly add an empty voice.
        if (clips.empty() || !voices.contains(name)) throw std::runtime_error("play needs a clip and a known voice");
        ReadPhrase(line, voices[name], clips.back());
      } else {
        // Parsed before the voice test, so a misspelt keyword is reported as an unknown word.
        const Layer layer = ReadLayer(keyword, line);
        if (!voice) throw std::runtime_error("a layer needs a voice");
        voice->push_back(layer);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file, lineNumber, error.what()));
    }
  }
}

}  // namespace qf::sound
