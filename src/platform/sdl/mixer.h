#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace qf::platform {

/// The sound card. Effects stay loaded; a loop is held only while it plays, since music is large.
class Mixer final : public AudioDevice {
 public:
  /// Gives none, after a warning, when there is no audio device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer() override;

  /// Silences everything while the app is in the background.
  void SetSuspended(bool suspended);

  void PlayOnce(const std::string& file, float volume) override;
  int StartLoop(const std::string& file, float volume) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  void Stop(int voice) override;

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
  struct Loop {
    Chunk chunk;
    bool paused = false;
  };

  Mixer() = default;
  static Chunk Load(const std::string& file);

  std::map<std::string, Chunk> effects_;
  std::map<int, Loop> loops_;
  bool suspended_ = false;
};

}  // namespace qf::platform
