/*
 * Checks the music fade, the music, sound and vibration switches, and that the configured clips
 * exist. Each audio run begins with a restart, a new manager and a new connection to the
 * played-clip signal, which adds clip names to one list. The list is not cleared by a restart, so
 * a test can compare what was heard over two runs.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/audio/audio_config.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/runtime_fixture.h"

namespace qf {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public RuntimeTest {
 protected:
  AudioManager& StartAudio() {
    Restart();
    auto& audio = Add<AudioManager>();
    Audio::Get().Played.Connect(&audio, [this](std::string_view clip) { played_.emplace_back(clip); });
    RunFrames(1);
    return audio;
  }

  std::vector<std::string> played_;
};

TEST_F(AudioManagerTest, ATrackFadesOutBeforeTheNextStartsAtItsOwnVolume) {
  AudioManager& audio = StartAudio();
  AudioConfig::Shared().SetVolume(AudioType::Music, 0.9f);
  audio.PlayMusic(MusicType::BgmHome);
  // Asking for the track that already plays must not start it again: bgm_home is recorded once.
  audio.PlayMusic(MusicType::BgmHome);
  RunFor(2);
  audio.PlayMusic(MusicType::BgmIngame);
  RunFor(0.5);
  // Half a second in, the volume is half of 0.9, so the fade takes about a second. Asking again
  // for the waiting track must not begin the fade anew, or it would not start within the next 0.6
  // seconds.
  audio.PlayMusic(MusicType::BgmIngame);
  EXPECT_NEAR(audio.MusicSource().Volume(), 0.45, 0.01);
  EXPECT_THAT(played_, ElementsAre("music/bgm_home"));
  RunFor(0.6);
  EXPECT_THAT(played_, ElementsAre("music/bgm_home", "music/bgm_ingame"));
  EXPECT_FLOAT_EQ(audio.MusicSource().Volume(), 0.9f);
}

TEST_F(AudioManagerTest, TheSwitchesMuteWithoutRestartingAndSurviveARestart) {
  AudioManager* audio = &StartAudio();
  audio->PlayMusic(MusicType::BgmHome);
  audio->PlaySound(SoundType::Unknown);
  Broadcast<ListenType::OnMusicToggled>();
  Broadcast<ListenType::OnSoundToggled>();
  audio->PlaySound(SoundType::Bomb);
  EXPECT_TRUE(audio->MusicSource().IsMuted() && audio->MusicSource().IsPlaying());
  Add<VibrateManager>().SaveVibrateState(false);

  audio = &StartAudio();
  EXPECT_FALSE(Add<VibrateManager>().GetVibrateState());
  EXPECT_FALSE(platform_->Haptics().IsEnabled());
  EXPECT_TRUE(audio->MusicSource().IsMuted());
  // Still silent, as the sound switch was saved as off; Toggle then returns the new state, on.
  audio->PlaySound(SoundType::Bomb);
  EXPECT_TRUE(audio->Toggle(AudioType::Sound));
  EXPECT_FALSE(audio->IsMusicOn());
  audio->PlaySound(SoundType::ScrewUp);
  EXPECT_THAT(played_, ElementsAre("music/bgm_home", "sfx/screw_up"));
}

TEST_F(AudioManagerTest, EveryTypeHasAClipThatShips) {
  const AudioConfig& config = AudioConfig::Shared();
  // The values must run from 1 without gaps, since a number with no row fails the test.
  for (int type = 1; type <= static_cast<int>(SoundType::BombDisarm); ++type) {
    const Sound* sound = FindRow(config.Sounds, &Sound::Type, static_cast<SoundType>(type));
    EXPECT_TRUE(sound && Audio::Exists(sound->Clip)) << "sound " << type;
  }
  for (const MusicType type : {MusicType::BgmHome, MusicType::BgmIngame, MusicType::Countdown}) {
    const Music* music = FindRow(config.Musics, &Music::Type, type);
    EXPECT_TRUE(music && Audio::Exists(music->Clip)) << "music " << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace qf
