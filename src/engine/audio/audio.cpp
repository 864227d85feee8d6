/*
 * Turns clip names into files and passes them to the device, for one-shots and for loops. A loop
 * keeps the device that started its voice and uses it for later calls, while a negative voice_
 * means there is nothing to tell a device.
 */
#include "engine/audio/audio.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace qf::inline engine {
namespace {

std::optional<std::string> LocateClip(std::string_view clip) {
  return Assets::Get().Locate(fmt::format("audio/{}.wav", clip));
}

std::optional<std::string> RequireClip(std::string_view clip) {
  std::optional<std::string> file = LocateClip(clip);
  if (!file) log::Error("There is no sound \"{}\"", clip);
  return file;
}

}  // namespace

bool Audio::Exists(std::string_view clip) { return LocateClip(clip).has_value(); }

void Audio::PlayOneShot(std::string_view clip, float volume) {
  const std::optional<std::string> file = RequireClip(clip);
  if (!file) return;
  if (device_) device_->PlayOnce(*file, volume);
  Played(clip);
}

void AudioLoop::Play(std::string_view clip) {
  std::string name(clip);  // The view may be of `clip_`, which `Stop` clears.
  // Comes before the lookup, so a missing clip leaves silence rather than the old loop.
  Stop();
  const std::optional<std::string> file = RequireClip(name);
  if (!file) return;
  clip_ = std::move(name);
  device_ = Audio::Get().device_;
  if (device_) voice_ = device_->StartLoop(*file, Gain());
  Audio::Get().Played(clip_);
}

void AudioLoop::Stop() {
  if (voice_ >= 0) device_->Stop(voice_);
  voice_ = -1;
  paused_ = false;
  clip_.clear();
}

void AudioLoop::SetPaused(bool paused) {
  paused_ = paused;
  if (voice_ >= 0) device_->SetPaused(voice_, paused);
}

void AudioLoop::SetVolume(float volume) {
  // The volume is kept while muted: 0.5 sends 0 then, and SetMuted(false) sends 0.5 again.
  volume_ = volume;
  if (voice_ >= 0) device_->SetVolume(voice_, Gain());
}

void AudioLoop::SetMuted(bool muted) {
  muted_ = muted;
  SetVolume(volume_);
}

}  // namespace qf::inline engine
