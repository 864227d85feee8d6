#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace qf::inline engine {

/// What makes the noise. Files are given by their place on disk.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void PlayOnce(const std::string& file, float volume) = 0;
  /// Gives a voice for the calls below, or a negative number when it cannot play.
  virtual int StartLoop(const std::string& file, float volume) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void Stop(int voice) = 0;
};

/// Plays clips by name ("sfx/screw_up"). With no device the game is silent, but a missing clip is still an error.
class Audio {
 public:
  static Audio& Get() { return Singleton<Audio>(); }
  static bool Exists(std::string_view clip);

  /// The device must outlive the engine.
  void SetDevice(AudioDevice* device) { device_ = device; }

  /// One-shots overlap.
  void PlayOneShot(std::string_view clip, float volume = 1);

  /// Raised with the name of every clip that starts.
  Signal<std::string_view> Played;

 private:
  friend class AudioLoop;

  AudioDevice* device_ = nullptr;
};

/// One looping clip, which stops with this object.
class AudioLoop {
 public:
  AudioLoop() = default;
  AudioLoop(const AudioLoop&) = delete;
  AudioLoop& operator=(const AudioLoop&) = delete;
  ~AudioLoop() { Stop(); }

  /// From its beginning, in place of what was playing.
  void Play(std::string_view clip);
  void Stop();
  void SetPaused(bool paused);
  void SetVolume(float volume);
  void SetMuted(bool muted);

  const std::string& Clip() const { return clip_; }
  bool IsPlaying() const { return !clip_.empty() && !paused_; }
  float Volume() const { return volume_; }
  bool IsMuted() const { return muted_; }

 private:
  float Gain() const { return muted_ ? 0 : volume_; }

  AudioDevice* device_ = nullptr;
  std::string clip_;
  int voice_ = -1;
  float volume_ = 1;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace qf::inline engine
