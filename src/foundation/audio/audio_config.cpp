/*
 * Changes the played volume of a whole kind of clip in the shared table. Default volumes are not
 * touched, which lets a kind be silenced and restored.
 */
#include "foundation/audio/audio_config.h"

#include <algorithm>

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {
namespace {

template <class Function>
void ForEachEntry(AudioConfig& config, AudioType type, Function function) {
  if (type == AudioType::Sound) std::ranges::for_each(config.Sounds, function);
  if (type == AudioType::Music) std::ranges::for_each(config.Musics, function);
}

}  // namespace

AudioConfig& AudioConfig::Shared() { return SharedRecord<AudioConfig>(CONST::AUDIO_CONFIG_PATH); }

void AudioConfig::SetVolume(AudioType type, float volume) {
  ForEachEntry(*this, type, [volume](AudioEntry& entry) { entry.Volume = volume; });
}

void AudioConfig::Toggle(AudioType type, bool isOn) {
  // Switching on discards a volume set earlier: an entry with default 0.8 that was set to 0.3
  // returns to 0.8.
  ForEachEntry(*this, type, [isOn](AudioEntry& entry) { entry.Volume = isOn ? entry.DefaultVolume : 0; });
}

}  // namespace qf::inline foundation
