#pragma once

#include "foundation/audio/audio_types.h"
#include "foundation/records/record.h"

namespace qf::inline foundation {

struct AudioEntry {
  float DefaultVolume = 1;
  float Volume = 1;  // the one played
  std::string Clip;
};
BOOST_DESCRIBE_STRUCT(AudioEntry, (), (DefaultVolume, Volume, Clip))

struct Sound : AudioEntry {
  SoundType Type = SoundType::Unknown;
};
BOOST_DESCRIBE_STRUCT(Sound, (AudioEntry), (Type))

struct Music : AudioEntry {
  MusicType Type = MusicType::Unknown;
};
BOOST_DESCRIBE_STRUCT(Music, (AudioEntry), (Type))

// The clip table of the `AudioManager`.
struct AudioConfig {
  std::vector<Sound> Sounds;
  std::vector<Music> Musics;

  static AudioConfig& Shared();

  void SetVolume(AudioType type, float volume);
  // Every entry of the kind to its default volume, or to silence.
  void Toggle(AudioType type, bool isOn);
};
BOOST_DESCRIBE_STRUCT(AudioConfig, (), (Sounds, Musics))

}  // namespace qf::inline foundation
