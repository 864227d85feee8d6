#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): the library's own name.

namespace qf::platform {

/// The sound card. Effects stay loaded. A loop that starts while none streams, such as the music, streams from its
/// file, since a track held whole takes megabytes; one that starts beside it is held whole while it plays.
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

  struct FreeStream {
    void operator()(_Mix_Music* music) const;
  };
  using Stream = std::unique_ptr<_Mix_Music, FreeStream>;
  static constexpr int kStreamVoice = 1000;

  Mixer() = default;
  static Chunk Load(const std::string& file);
  /// The voice of the stream, or -1 when it cannot be streamed.
  int StartStream(const std::string& file, float volume);

  std::map<std::string, Chunk> effects_;
  std::map<int, Loop> loops_;
  Stream stream_;
  bool streamPaused_ = false;
  bool suspended_ = false;
};

}  // namespace qf::platform
