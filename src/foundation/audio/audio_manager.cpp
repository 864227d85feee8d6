/*
 * Plays one-shot sounds and one music loop at the volumes of the clip table, and mirrors the
 * player's switches in stored settings. Changing tracks takes several frames: `PlayMusic` records
 * the wanted track and starts a fade, `Update` lowers the volume, and at silence it calls
 * `PlayMusic` again to start what was recorded. Mute flags are separate from volumes, so switching
 * off and on keeps the chosen volume.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/audio/audio_config.h"
#include "foundation/bus/event_bus.h"
#include "platform/platform.h"
#include "platform/stored_settings.h"

namespace qf::inline foundation {
namespace {

constexpr char kSoundToggleKey[] = "SoundToggle";
constexpr char kSoundVolumeKey[] = "SoundVolume";
constexpr char kMusicToggleKey[] = "MusicToggle";
constexpr char kMusicVolumeKey[] = "MusicVolume";

platform::StoredSettings& Settings() { return platform::Platform::Current().StoredSettings(); }

// Switches and volumes alike are 1 until the player changes them.
float Stored(const char* key) { return Settings().GetFloat(key, 1); }

}  // namespace

QF_COMPONENT(AudioManager);

void AudioManager::Awake() {
  SingletonBehaviour::Awake();
  // The stored switch is copied into a flag, which `PlaySound` tests for each sound; `Toggle` must
  // keep the two equal.
  isSoundMuted_ = !IsSoundOn();
  musicSource_.SetMuted(!IsMusicOn());
}

void AudioManager::Start() {
  // The event carries no state, it only flips the switch: sending it twice restores the old one.
  Listen<ListenType::OnSoundToggled>(this, [this] { Toggle(AudioType::Sound); });
  Listen<ListenType::OnMusicToggled>(this, [this] { Toggle(AudioType::Music); });
}

void AudioManager::Update() {
  if (!isFadeOut_) return;
  // At rate 0.9 and a frame of 0.02 s, a volume of 1 falls to 0.982.
  const float volume = musicSource_.Volume() - Time::Delta() * musicFadeSpeedRate_;
  if (volume > 0) {
    musicSource_.SetVolume(volume);
    return;
  }
  // The loop must be stopped before `PlayMusic` is called below, which would otherwise see the
  // same track playing and do nothing.
  musicSource_.Stop();
  musicSource_.SetVolume(GetVolume(AudioType::Music));
  // Cleared before the next track starts, or the next `Update` would fade that one too.
  isFadeOut_ = false;
  if (currentMusicType_ != MusicType::Unknown) PlayMusic(currentMusicType_);
}

void AudioManager::PlaySound(SoundType type, float loudness) {
  const Sound* sound = FindRow(AudioConfig::Shared().Sounds, &Sound::Type, type);
  // A sound with no row in the table is skipped. Volume 0.5 at loudness 0.4 plays at 0.2.
  if (sound && !isSoundMuted_) Audio::Get().PlayOneShot(sound->Clip, sound->Volume * loudness);
}

void AudioManager::PlayMusic(MusicType type, float fadeSpeedRate) {
  if (!musicSource_.IsPlaying()) {
    if (StartTrack(musicSource_, type)) currentMusicType_ = type;
  } else if (type != currentMusicType_) {
    // During a fade this already names the next track, so of several requests the last one wins.
    // Asking for the track that is already current changes nothing.
    currentMusicType_ = type;
    FadeOutMusic(fadeSpeedRate);
  }
}

void AudioManager::FadeOutMusic(float rate) {
  musicFadeSpeedRate_ = rate;
  isFadeOut_ = true;
}

void AudioManager::PlayLoopingSource(MusicType type) { StartTrack(loopingSource_, type); }

bool AudioManager::StartTrack(AudioLoop& source, MusicType type) {
  const Music* music = FindRow(AudioConfig::Shared().Musics, &Music::Type, type);
  if (!music) return false;
  source.SetVolume(music->Volume);
  source.Play(music->Clip);
  return true;
}

bool AudioManager::IsSoundOn() const { return Stored(kSoundToggleKey) > 0; }
bool AudioManager::IsMusicOn() const { return Stored(kMusicToggleKey) > 0; }

bool AudioManager::Toggle(AudioType type) {
  const bool isSound = type == AudioType::Sound;
  const bool isOn = !(isSound ? IsSoundOn() : IsMusicOn());
  if (isSound) {
    isSoundMuted_ = !isOn;
  } else {
    musicSource_.SetMuted(!isOn);
  }
  Settings().SetFloat(isSound ? kSoundToggleKey : kMusicToggleKey, isOn ? 1 : 0);
  return isOn;
}

float AudioManager::GetVolume(AudioType type) const {
  return Stored(type == AudioType::Sound ? kSoundVolumeKey : kMusicVolumeKey);
}

void AudioManager::OnSoundVolumeChanged(float volume) {
  AudioConfig::Shared().SetVolume(AudioType::Sound, volume);
  Settings().SetFloat(kSoundVolumeKey, volume);
}

void AudioManager::OnMusicVolumeChanged(float volume) {
  AudioConfig::Shared().SetVolume(AudioType::Music, volume);
  // The table serves tracks started later; the one now playing has to be changed directly.
  musicSource_.SetVolume(volume);
  Settings().SetFloat(kMusicVolumeKey, volume);
}

void PlaySound(SoundType type, float loudness) {
  if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySound(type, loudness);
}

void PlayMusic(MusicType type) {
  if (AudioManager::HasInstance()) AudioManager::Instance()->PlayMusic(type);
}

}  // namespace qf::inline foundation
