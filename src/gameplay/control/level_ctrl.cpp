/*
 * Takes a level from board to board as one cancellable sequence. PlayGame moves the mode on and
 * BuildStep raises the board, with state_ going from Building to Playing; a win, a timeout or a
 * bomb then ends the step. A won step leads back into PlayGame or, if it was the final one, to the
 * mode's EndFinalStep, while retries and cheats go through Rebuild. levelInstance_ is the board in
 * play, and leavingBoard_ keeps the old one until its slide ends or another board is due.
 */
#include "gameplay/control/level_ctrl.h"

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/record_json.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "foundation/time/time_text.h"
#include "gameplay/board/effects/board_effects.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/level.h"
#include "gameplay/board/level_renderer.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_pages.h"
#include "gameplay/control/level_views.h"
#include "gameplay/modes/game_mode_ctrl.h"
#include "gameplay/tutorial/tutorial_ctrl.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "services/analytics/analytics_manager.h"

namespace qf::gameplay {

namespace {

using services::AnalyticsManager;
using services::LevelEndReason;
using services::LevelStatus;

// Seconds.
constexpr float kBuildTime = 0.2f;
constexpr float kPauseAfterLastPlate = 0.5f;
constexpr float kPauseAfterScrewFlight = 0.25f;
constexpr float kHudFadeTime = 0.85f;
constexpr float kPauseAfterExplosion = 0.5f;
constexpr float kPauseBeforeRetry = 0.5f;
constexpr float kPauseBeforeCheat = 0.1f;

constexpr int kFullProgression = 100;

}  // namespace

QF_COMPONENT(LevelCtrl);

void LevelCtrl::Configure(const Attributes& attributes) {
  attributes.Read("delayOutOfMoves", delayOutOfMoves_);
  attributes.Read("levelInsOffsetPosX", levelInsOffsetPosX_);
  attributes.Read("endlevelDuration", endlevelDuration_);
  levelRenderer_ = Child<LevelRenderer>("LevelRenderer");
}

void LevelCtrl::Start() {
  levelRenderer_->SetHost(&Manager());
  Listen<ListenType::ItemBombExplode>(this, &LevelCtrl::OnBombExplode);
  Listen<ListenType::OnGameTarnwickRetry>(this, &LevelCtrl::RetryLevel);
}

LevelRenderer& LevelCtrl::Builder() const { return *levelRenderer_; }

Level* LevelCtrl::LevelInstance() const { return levelInstance_; }

GameMode& LevelCtrl::Mode() const { return Manager().GameModeCtrl().CurrentGameMode(); }

bool LevelCtrl::IsOutOfMoves() const { return UserData::Shared().IsOutOfMoves; }

// The ladder's own level count is used here, whichever mode is being played.
bool LevelCtrl::IsNewLevel() const {
  const UserData& data = UserData::Shared();
  return data.IsLastLevel &&
         data.CurrentLevel < Manager().GameModeCtrl().GetGameMode(GameModeType::Default).GetTotalLevel();
}

// One timed sequence runs at a time, so leaving or restarting a level ends whatever was under way.
void LevelCtrl::Begin(Task<> sequence) {
  sequence_.Cancel();
  sequence_ = Run(std::move(sequence));
}

bool LevelCtrl::LoadNextStep() {
  Mode().LaunchGame();
  if (!Mode().GetStep()) {
    ComeBackLater();
    return false;
  }
  // The final step keeps the time of the steps before it: 40 s on a normal step and 65 s on the
  // final one give 105 s for EndFinalStep. Any other step starts the sum again.
  if (!Mode().IsFinalStep()) completeTime_ = 0;
  return true;
}

void LevelCtrl::ComeBackLater() {
  pages::ShowToast("Come back later!");
  Manager().BackToHome({}, /*isFade=*/false);
}

void LevelCtrl::InstanceNextStep() {
  if (Mode().GetStep()) Begin(BuildStep(Entry::Fresh));
}

void LevelCtrl::PlayGame() {
  if (LoadNextStep()) InstanceNextStep();
}

// Replaces whatever board there is with the one for the mode's current step. It does not move the
// mode on, so the step must have been chosen before. A missing step or a board that cannot be made
// sends the player home.
Task<> LevelCtrl::BuildStep(Entry entry) {
  DestroyLevelInstance(/*isAnimation=*/false);
  const Step* step = Mode().GetStep();
  if (!step) {
    log::Error("Step not found");
    co_return ComeBackLater();
  }
  isLoseMainTime_ = false;
  Manager().ResetStepCounters();
  // Skill values survive into the final step, since they are cleared for the other steps alone.
  if (!Mode().IsFinalStep()) Manager().WinStreakCtrl().ClearSkillValues();

  levelInstance_ = levelRenderer_->InitializeLevel(*step);
  if (!levelInstance_) co_return ComeBackLater();
  // While the state is Building, taps, wins, losses and bombs are ignored, because each of them
  // asks for Playing. The board is filled and set up before that changes.
  state_ = StepState::Building;
  co_await Delay(kBuildTime);
  levelInstance_->SetActive(true);
  levelRenderer_->SetupIronAndScrew(*levelInstance_);
  levelInstance_->Setup();
  state_ = StepState::Playing;
  // Most of the board was not there yet to hear of a pause that began during the build.
  Manager().RepeatPause();
  StartStep(entry);
}

void LevelCtrl::StartStep(Entry entry) {
  const LevelData level{Mode().DisplayLevelName(), Mode().IsFinalStep(), Mode().Mode()};
  log::Info("TarnwickLevelData {}", WriteRecord(level));
  LevelHud* hud = FindHud();
  if (hud) hud->ShowLevel(level);
  Broadcast<ListenType::StartGame>();
  // The HUD starts the clock, but for the ladder's hard step. The win streak opens that one, though only the first
  // time.
  const bool isLadderHardStep = level.IsHardLevel && level.GameMode == GameModeType::Default;
  // Without a HUD nothing else would send CountTime here, and WinStep refuses a win while the
  // manager is not counting.
  if (!hud || entry == Entry::Cheat || (entry == Entry::Reset && isLadderHardStep)) Broadcast<ListenType::CountTime>();
  CheckShowTutorial();

  auto* analytics = Find<AnalyticsManager>();
  // Play statistics cover the start of a level, so the hard step, a reset step and a cheat are
  // left out. A retry is logged as such but stays out of the funnels below.
  if (!analytics || level.IsHardLevel || entry == Entry::Reset || entry == Entry::Cheat) return;
  analytics->LogLevelStartEvent(level.GameMode);
  analytics->VL_Track_Play(entry == Entry::Retry ? LevelStatus::level_retry : LevelStatus::level_start,
                           GameMode::kNormalStep, 0);
  if (entry == Entry::Retry) return;
  analytics->LogFunnelTutStart();
  analytics->LogFunnelLevel();
}

void LevelCtrl::CheckShowTutorial() {
  const int level = UserData::Shared().CurrentLevel;
  const bool isHard = Mode().IsFinalStep();
  // Level 1 is the one level whose final step may open a tutorial; on level 2 the final step
  // returns here.
  if (isHard && level != 1) return;
  TutorialCtrl& tutorial = Manager().TutorialCtrl();
  if (Mode().Mode() == GameModeType::DailyChallenge) {
    tutorial.CheckTutorialMagnet(*levelInstance_);
  } else if (tutorial.IsTutorialLevel(level, isHard)) {
    tutorial.StartTutorial(level, isHard);
  }
}

// Shared end of a won or lost step. The state changes first, so a second win, timeout or explosion
// reported during the calls below finds the step already over. The tutorial and a booster in use
// are dropped before the game ends.
void LevelCtrl::EndPlay(StepState outcome) {
  state_ = outcome;
  isLoseMainTime_ = outcome == StepState::Lost;
  Manager().TutorialCtrl().Abandon();
  Manager().BoosterCtrl().CheckCancelUsingBooster();
  Manager().EndGame();
  completeTime_ += Manager().GetCompleteTime();
}

void LevelCtrl::WinStep() {
  if (state_ != StepState::Playing || !Manager().IsCountTime()) return;
  EndPlay(StepState::Won);
  if (auto* hud = FindHud()) hud->StopClockDisplay();
  Broadcast<ListenType::OnEnableTarnwickButtons>(false);
  Begin(PlayWin());
}

// Waits 0.5 s, lets the screws fly and sends the board away before the mode takes over.
// IsFinalStep still speaks of the step just won, because the mode moves on only in LoadNextStep.
Task<> LevelCtrl::PlayWin() {
  co_await Delay(kPauseAfterLastPlate);
  co_await FlyScrews();
  DestroyLevelInstance(/*isAnimation=*/true);

  if (!Mode().IsFinalStep()) {
    co_await Mode().EndStep();
    // PlayGame ends in Begin, which cancels sequence_, and that is this very coroutine. Nothing
    // may be added after the call that has to run.
    PlayGame();
    co_return;
  }
  if (auto* hud = FindHud()) hud->HideLevel();
  if (auto* analytics = Find<AnalyticsManager>()) {
    analytics->VL_Track_Play(LevelStatus::level_win, GameMode::kHardStep, kFullProgression);
    analytics->LogLevelEndEvent(Mode().Mode(), /*win=*/true, LevelEndReason::RemoveAllScrews);
    analytics->LogLevelUpEvent(Mode().Mode());
    analytics->LogFunnelTutEnd();
  }
  co_await Mode().EndFinalStep(ToTime(completeTime_));
}

// Hands the board's remaining screws to the HUD, which flies them off from the same positions. The
// board's own screws are then hidden so that none shows twice. Without a HUD the step ends with no
// flight and no wait.
Task<> LevelCtrl::FlyScrews() {
  LevelHud* hud = FindHud();
  if (!hud) co_return;
  const auto [positions, removed] = levelInstance_->GetScrews();
  if (BoardEffects* effects = BoardEffects::Current()) {
    for (const Vec2 position : positions) effects->PlayPowerUpEffect(position);
  }
  const float flightTime = hud->SpawmUIScrew(positions, removed);
  levelInstance_->HideScrews();
  // A flight of 1 s makes a wait of 1.25 s, so the panel fades after the last screw has landed.
  co_await Delay(flightTime + kPauseAfterScrewFlight);
  hud->SetPanelFade(/*isFadeIn=*/true, kHudFadeTime);
}

void LevelCtrl::LoseStep() {
  if (state_ != StepState::Playing) return;
  EndPlay(StepState::Lost);
  ShowLoss(IsOutOfMoves() ? LevelEndReason::OutOfTimeAndOutOfMoves : LevelEndReason::OutOfTime);
}

void LevelCtrl::OnBombExplode(ItemBombType type) {
  if (state_ != StepState::Playing) return;
  EndPlay(StepState::Lost);
  // No popup may open in the moment before the loss is shown.
  Broadcast<ListenType::OnEnableTarnwickButtons>(false);
  const auto reason =
      type == ItemBombType::Timer ? LevelEndReason::BombTimerExplode : LevelEndReason::BombMoveTrackerExplode;
  // Kept in sequence_ so that going home or retrying within the half second cancels it. ShowLoss
  // reads levelInstance_ and must not run once the board is gone.
  sequence_ = After(kPauseAfterExplosion, [this, reason] { ShowLoss(reason); });
}

void LevelCtrl::ShowLoss(LevelEndReason reason) {
  const int progression = levelInstance_->GetCurrentProgression();
  PlayHaptic(platform::HapticPreset::Failure);
  PlaySound(SoundType::LevelFailed);
  pages::ShowLose();
  Broadcast<ListenType::OnGameTarnwickPaused>(true);
  Broadcast<ListenType::OnGameTarnwickOutOfTime>();
  Broadcast<ListenType::Lose>();
  if (auto* analytics = Find<AnalyticsManager>()) {
    analytics->LogLevelEndEvent(Mode().Mode(), /*win=*/false, reason);
    analytics->VL_Track_Play(LevelStatus::level_lose, Mode().CurrentStep(), progression);
  }
}

// isLoseMainTime_ stays true here, which marks the coming run as a continue until the step is won
// or built anew.
void LevelCtrl::ContinueStep() {
  if (state_ == StepState::Lost) state_ = StepState::Playing;
}

// Starts again from the level's first step. Once the board has been sent away levelInstance_ is
// null, so a second call during the wait does nothing; a won step is left to PlayWin.
void LevelCtrl::RetryLevel() {
  if (!levelInstance_ || state_ == StepState::Won) return;
  PlayMusic(MusicType::BgmIngame);
  Mode().ResetStepIndex();
  Rebuild(Entry::Retry, kPauseBeforeRetry, {});
}

// Unlike RetryLevel, this leaves the step index alone, so a player on the final step gets that
// step again.
void LevelCtrl::RetryCurrentStep() {
  if (!levelInstance_ || state_ == StepState::Won) return;
  PlayMusic(MusicType::BgmIngame);
  Rebuild(Entry::Reset, kPauseBeforeRetry, {});
}

// With no board up, only the index changes. Otherwise the mode keeps its old level until the board
// has left, as the choice is passed on as an action to run after the wait.
void LevelCtrl::CheatSetLevel(int levelIdx) {
  if (!levelInstance_) return Mode().SetLevelIndex(levelIdx);
  Rebuild(Entry::Cheat, kPauseBeforeCheat, [this, levelIdx] { Mode().SetLevel(levelIdx); });
}

void LevelCtrl::CheatLoadSiblingStep(bool isNext) {
  if (!levelInstance_) return Mode().SetLevelIndex(Mode().LevelIdx() + (isNext ? 1 : -1));
  Rebuild(Entry::Cheat, kPauseBeforeCheat, [this, isNext] { Mode().SetSiblingStep(isNext); });
}

// The wait covers the slide of the old board plus a pause: with the default 0.5 s slide, a retry
// builds after 1 s and a cheat after 0.6 s.
void LevelCtrl::Rebuild(Entry entry, float extraWait, Action selectStep) {
  DestroyLevelInstance(/*isAnimation=*/true);
  if (auto* hud = FindHud()) hud->HideLevel();
  Begin(BuildAfter(endlevelDuration_ + extraWait, entry, std::move(selectStep)));
}

Task<> LevelCtrl::BuildAfter(float seconds, Entry entry, Action selectStep) {
  co_await Delay(seconds);
  completeTime_ = 0;
  if (selectStep) selectStep();
  co_await BuildStep(entry);
}

// The sequence goes first, or a pending one could build a board or show a loss after the player
// has left.
void LevelCtrl::BackToHome() {
  sequence_.Cancel();
  DestroyLevelInstance(/*isAnimation=*/false);
}

// Clears the step's state even when no board exists. A board still sliding out is destroyed first,
// so leavingBoard_ is free to take the next one.
void LevelCtrl::DestroyLevelInstance(bool isAnimation) {
  state_ = StepState::None;
  UserData::Shared().IsOutOfMoves = false;
  CleanPool();
  if (!levelInstance_) return;
  Manager().TutorialCtrl().Abandon();
  Manager().BoosterCtrl().CheckCancelUsingBooster();
  // levelInstance_ is null before the signal goes out, so listeners find no board in play, while
  // the board itself still exists in leavingBoard_.
  leavingBoard_ = std::exchange(levelInstance_, nullptr);
  OnBoardRemoved();
  if (!isAnimation) return CleanPool();

  leavingBoard_->StopSimulation();
  // With the default offset of -20, a board at x = 0 ends at x = -20 and is destroyed there.
  tween::MoveX(leavingBoard_, leavingBoard_->Position().x + levelInsOffsetPosX_, endlevelDuration_)
      .Ease(Ease::InBack)
      .Id(this)
      .OnComplete([this] { CleanPool(); });
}

// Stops the slide before destroying the board it moves. With no leaving board it does nothing, so
// it can be called at any point.
void LevelCtrl::CleanPool() {
  if (!leavingBoard_) return;
  tween::Kill(this);
  levelRenderer_->DestroyLevel(*std::exchange(leavingBoard_, nullptr));
}

void LevelCtrl::SetOutOfMoves(bool isOut) {
  if (!isOut) {
    // One earlier report of being out is enough to send the false message, even if the count never
    // reached the limit.
    if (!isOutOfMovesState_) return;
    ResetStateOutOfMove();
    Broadcast<ListenType::OnTarnwickOutOfMoves>(false);
    return;
  }
  isOutOfMovesState_ = true;
  // Counts reports up to the limit and announces once, since a full count returns early. With a
  // limit of 3 the count starts at -1 and the fourth report announces; after a reset to 0 the
  // third does.
  if (countOutOfMoves_ >= delayOutOfMoves_ || ++countOutOfMoves_ < delayOutOfMoves_) return;
  Broadcast<ListenType::OnTarnwickOutOfMoves>(true);
  UserData::Shared().IsOutOfMoves = true;
}

void LevelCtrl::ResetStateOutOfMove() {
  countOutOfMoves_ = 0;
  isOutOfMovesState_ = false;
  UserData::Shared().IsOutOfMoves = false;
}

}  // namespace qf::gameplay
