/*
 * Plays sound through SDL_mixer: effects on a group of channels, loops on channels of their own or
 * as the one stream. StartLoop returns a voice, which is either the channel's number or
 * kStreamVoice, and the methods that take a voice branch on that. Each voice's own pause is kept
 * apart from the suspension of the whole app, and a voice sounds only when neither holds.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace qf::platform {
namespace {

constexpr int kSampleRate = 44100;
// About 12 ms: a knock is heard with its touch.
constexpr int kBufferFrames = 512;
// Loops have channels 0 to 3, effects 4 to 15.
constexpr int kLoopChannels = 4;
// A shower of coins fills these; further effects are dropped, which also keeps their sum from clipping.
constexpr int kEffectChannels = 12;
constexpr int kEffectGroup = 1;

// Clamped because SDL_mixer takes a negative volume as a question, not a setting. With a maximum
// of 128, 0.5 gives 64.
int ToMixVolume(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kLoopChannels + kEffectChannels);
  // The last channel is included in the range, hence the -1.
  Mix_GroupChannels(kLoopChannels, kLoopChannels + kEffectChannels - 1, kEffectGroup);
  return std::unique_ptr<Mixer>(new Mixer());
}

Mixer::~Mixer() {
  // Sounds must be freed while the mixer is still open. Left to the members' own destructors, that
  // would happen after this body.
  effects_.clear();
  loops_.clear();
  stream_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Chunk Mixer::Load(const std::string& file) {
  Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (!chunk) log::Error("Cannot load {}: {}", file, Mix_GetError());
  return chunk;
}

void Mixer::SetSuspended(bool suspended) {
  // Set first, because SetPaused reads it. Passing each voice its own flag means a loop that the
  // game paused stays paused when the app returns.
  suspended_ = suspended;
  for (const auto& [voice, loop] : loops_) SetPaused(voice, loop.paused);
  if (stream_) SetPaused(kStreamVoice, streamPaused_);
}

void Mixer::PlayOnce(const std::string& file, float volume) {
  auto effect = effects_.find(file);
  // A failed load is stored as null, so a bad file is tried and logged once.
  if (effect == effects_.end()) effect = effects_.emplace(file, Load(file)).first;
  const int channel = Mix_GroupAvailable(kEffectGroup);
  // Comes after the load, so an effect first asked for while suspended is ready later.
  if (suspended_ || !effect->second || channel < 0) return;
  Mix_Volume(channel, ToMixVolume(volume));
  Mix_PlayChannel(channel, effect->second.get(), 0);
}

void Mixer::FreeStream::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

int Mixer::StartStream(const std::string& file, float volume) {
  Stream stream(Mix_LoadMUS(file.c_str()));
  Mix_VolumeMusic(ToMixVolume(volume));
  // -1 repeats without end. On failure the local `stream` frees the file and `stream_` is
  // untouched.
  if (!stream || Mix_PlayMusic(stream.get(), -1) != 0) {
    log::Warning("Cannot stream {}, which is read whole: {}", file, Mix_GetError());
    return -1;
  }
  stream_ = std::move(stream);
  // Clears the flag left by an earlier stream, and holds the new one at once if the app is
  // suspended.
  SetPaused(kStreamVoice, false);
  return kStreamVoice;
}

int Mixer::StartLoop(const std::string& file, float volume) {
  if (!stream_) {
    if (const int voice = StartStream(file, volume); voice >= 0) return voice;
  }
  // The lowest free number, which is also the channel: with 0, 1 and 3 taken it is 2.
  int voice = 0;
  while (loops_.contains(voice)) ++voice;
  Chunk chunk = Load(file);
  // With all four taken, `voice` is 4, which is already an effect channel.
  if (voice == kLoopChannels || !chunk) return -1;
  SetVolume(voice, volume);
  Mix_PlayChannel(voice, chunk.get(), -1);
  // Moving the owner leaves the chunk where it is, so the playing channel is not disturbed.
  // SetPaused looks the voice up, so it must be stored first.
  loops_.emplace(voice, Loop{std::move(chunk)});
  SetPaused(voice, false);
  return voice;
}

void Mixer::SetVolume(int voice, float volume) {
  voice == kStreamVoice ? Mix_VolumeMusic(ToMixVolume(volume)) : Mix_Volume(voice, ToMixVolume(volume));
}

void Mixer::SetPaused(int voice, bool paused) {
  if (voice == kStreamVoice) {
    streamPaused_ = paused;
    paused || suspended_ ? Mix_PauseMusic() : Mix_ResumeMusic();
    return;
  }
  // Throws std::out_of_range for a voice that is not in use.
  loops_.at(voice).paused = paused;
  paused || suspended_ ? Mix_Pause(voice) : Mix_Resume(voice);
}

void Mixer::Stop(int voice) {
  if (voice == kStreamVoice) {
    Mix_HaltMusic();
    stream_.reset();
    return;
  }
  // Halted before the erase, which frees the chunk being played.
  Mix_HaltChannel(voice);
  loops_.erase(voice);
}

}  // namespace qf::platform
