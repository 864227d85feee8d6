#pragma once

#include "engine/audio/audio.h"
#include "foundation/audio/audio_types.h"
#include "foundation/scope/singleton_behaviour.h"

namespace qf::inline foundation {

// Plays the game's sounds and music from the clip table, and keeps their switches and volumes in stored settings.
class AudioManager : public SingletonBehaviour<AudioManager> {
 public:
  // Volume lost per second: a track at full volume is gone in about 1.1 s.
  static constexpr float kFadeRate = 0.9f;

  // `loudness` scales the clip's own volume, for a sound that follows the force of what made it.
  void PlaySound(SoundType type, float loudness = 1);

  // Another track that is playing fades out first.
  void PlayMusic(MusicType type, float fadeSpeedRate = kFadeRate);
  // The current track starts again when the fade ends.
  void FadeOutMusic(float rate = kFadeRate);
  void PauseMusicSource() { musicSource_.SetPaused(true); }
  void PlayMusicSource() { musicSource_.SetPaused(false); }

  // A second loop, over the music.
  void PlayLoopingSource(MusicType type);
  void PauseLoopingSource() { loopingSource_.SetPaused(true); }

  bool IsSoundOn() const;
  bool IsMusicOn() const;
  // Gives the new state. Muted music plays on in silence.
  bool Toggle(AudioType type);

  float GetVolume(AudioType type) const;
  void OnSoundVolumeChanged(float volume);
  void OnMusicVolumeChanged(float volume);

  const AudioLoop& MusicSource() const { return musicSource_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool StartTrack(AudioLoop& source, MusicType type);

  AudioLoop musicSource_;
  AudioLoop loopingSource_;
  bool isSoundMuted_ = false;
  MusicType currentMusicType_ = MusicType::Unknown;
  bool isFadeOut_ = false;
  float musicFadeSpeedRate_ = kFadeRate;
};

// Short for the manager's operations; silent in a scene without it.
void PlaySound(SoundType type, float loudness = 1);
void PlayMusic(MusicType type);

}  // namespace qf::inline foundation
