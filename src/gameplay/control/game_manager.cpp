#include "gameplay/control/game_manager.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/collections/lists.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "foundation/startup/scene_loader.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/boosters/booster_ctrl.h"
#include "gameplay/control/feature_links.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/control/level_pages.h"
#include "gameplay/input/input_ctrl.h"
#include "gameplay/modes/game_mode_ctrl.h"
#include "gameplay/modes/level_play_time.h"
#include "gameplay/tutorial/tutorial_ctrl.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "services/backend/backend_manager.h"
#include "services/social/native_rating.h"

namespace qf::gameplay {

namespace {

constexpr std::string_view kContinueSeller = "LosePopup";

// A day: longer than any step, and short enough that no configured value overflows a sum or loses a frame in a float.
constexpr int kLongestTime = 24 * 60 * 60;

int ClampSeconds(double seconds) { return static_cast<int>(std::clamp<double>(seconds, 0, kLongestTime)); }

// The last rung repeats.
std::optional<int> PriceAfter(int purchases, const std::vector<int>& ladder, std::string_view what) {
  if (!ladder.empty()) {
    const int price = ladder[std::min<std::size_t>(purchases, ladder.size() - 1)];
    if (price >= 0) return price;
  }
  log::Error("No usable price is configured for {}", what);
  return std::nullopt;
}

// Up for as long as it lives, also when a listener throws.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};

const ReqConfigItem* ContinuePrices() {
  return GameConfig::Shared().purchaseItemReqConfig.GetItemInfo(kContinueSeller);
}

}  // namespace

QF_COMPONENT(GameManager);

void GameManager::Configure(const Attributes&) {
  levelCtrl_ = Child<gameplay::LevelCtrl>("LevelCtrl");
  inputCtrl_ = Child<gameplay::InputCtrl>("InputCtrl");
  boosterCtrl_ = Child<gameplay::BoosterCtrl>("BoosterCtrl");
  tutorialCtrl_ = Child<gameplay::TutorialCtrl>("TutorialCtrl");
  winStreakCtrl_ = Child<gameplay::WinStreakCtrl>("WinStreakCtrl");
  gameModeCtrl_ = Child<gameplay::GameModeCtrl>("GameModeCtrl");
  timeTable_ = Child<LevelPlayTime>("LevelPlayTime");
}

void GameManager::Start() {
  services::BackendManager::Instance();  // signs in from the moment it is made
  PlayMusic(MusicType::BgmHome);
  if (auto* loader = Find<SceneLoader>()) loader->OnLoadingDone.Connect(this, &GameManager::ProcessPostLoading);
  levelCtrl_->OnBoardRemoved.Connect(this, &GameManager::OnBoardRemoved);
  Listen<ListenType::OnGameTarnwickPaused>(this, &GameManager::SetPauseGame);
  Listen<ListenType::OnGameTarnwickExtraTime>(this, &GameManager::OnPlayInExtraTime);
  Listen<ListenType::OnNetworkActive>(this, &GameManager::OnNetworkActive);
  Listen<ListenType::StartGame>(this, &GameManager::StartGame);
  Listen<ListenType::CountTime>(this, &GameManager::CountTime);
  pages::FollowCover(*this, [this] { UpdateCover(); });
}

void GameManager::Update() {
  // Also whatever the signals missed, such as a popup destroyed while open.
  UpdateCover();
  // Put right outside any broadcast: a resume heard while the board is still covered, or a cover that came unspoken.
  if (IsStepOpen() && isPauseHeard_ != IsPaused()) Repeat(IsPaused());

  if (!IsCountTime() || levelCtrl_->State() != StepState::Playing) return;
  // The last plate may have gone while the clock stood still.
  if (LevelInstance()->RemainingIronCount() == 0) return levelCtrl_->WinStep();
  if (clock_.Advance(Time::Delta())) return levelCtrl_->LoseStep();
  LevelInstance()->RunBombs(Time::Delta());
}

Level* GameManager::LevelInstance() const { return levelCtrl_->LevelInstance(); }

int GameManager::CurrentLevel() const { return UserData::Shared().CurrentLevel; }

int GameManager::CurrentStep() const { return gameModeCtrl_->CurrentGameMode().CurrentStep(); }

GameModeType GameManager::CurrentGameModeType() const { return gameModeCtrl_->CurrentGameModeType(); }

bool GameManager::IsOutOfMoves() const { return levelCtrl_->IsOutOfMoves(); }

void GameManager::ProcessPostLoading() {
  if (CurrentLevel() != 1) return pages::HideLoadingScreen();
  PlayGame(GameModeType::Default, [] {
    pages::HideLoadingScreen();
    pages::HideMenuPages();
  });
}

void GameManager::PlayGame(GameModeType mode, Action callback, bool isFade) {
  Transition(isFade, [this, mode, callback] { EnterLevel(mode, callback); });
}

void GameManager::BackToHome(Action callback, bool isFade) {
  Transition(isFade, [this, callback] { LeaveLevel(callback); });
}

void GameManager::Transition(bool isFade, Action change) {
  if (!isFade) return change();
  if (!transition_.IsRunning()) transition_ = Run(ChangeBehindFade(std::move(change)));
}

Task<> GameManager::ChangeBehindFade(Action change) {
  co_await pages::Fade();
  change();
}

void GameManager::EnterLevel(GameModeType mode, const Action& callback) {
  gameModeCtrl_->SetGameMode(mode);
  // The end-of-level pages prepare the next level in advance; launching on from there would skip its normal step.
  gameModeCtrl_->CurrentGameMode().LeaveLevel();
  // The callback puts the menu away, so it is not for a player who was sent back there.
  if (!levelCtrl_->LoadNextStep()) return pages::HideLoadingScreen();
  levelCtrl_->InstanceNextStep();
  inputCtrl_->SetEnabled(true);
  PlayMusic(MusicType::BgmIngame);
  if (callback) callback();
}

void GameManager::LeaveLevel(const Action& callback) {
  levelCtrl_->BackToHome();
  inputCtrl_->SetEnabled(false);
  gameModeCtrl_->CurrentGameMode().ExitGame();
  PlayMusic(MusicType::BgmHome);
  if (callback) callback();
  Broadcast<ListenType::BackToHome>();
}

int GameManager::GetTime() const { return static_cast<int>(std::min<double>(clock_.Remaining(), 2 * kLongestTime)); }

int GameManager::ExtraTime() const { return ClampSeconds(GameConfig::Shared().extraTime); }

int GameManager::GetDefaultPlayTime() const {
  if (levelCtrl_->IsLoseMainTime()) return ExtraTime();
  return ClampSeconds(gameModeCtrl_->CurrentGameMode().GetDefaultPlayTime());
}

int GameManager::GetAddTime() const {
  if (levelCtrl_->IsLoseMainTime()) return 0;
  const GameMode& mode = gameModeCtrl_->CurrentGameMode();
  double seconds = 0;
  if (const auto* bonus = Find<PlayTimeBonus>()) {
    const double percent = std::trunc(bonus->MoreTimeToPlayInPercent());
    seconds += ClampSeconds(percent * mode.GetGameConfigPlayTime() / 100);
  }
  if (mode.IsFinalStep() && mode.Mode() == GameModeType::Default) {
    seconds += winStreakCtrl_->GetValuesWinStreak(ItemType::AddTime);
  }
  return ClampSeconds(seconds);
}

bool GameManager::IsStepOpen() const {
  return levelCtrl_->State() == StepState::Building || levelCtrl_->State() == StepState::Playing;
}

void GameManager::StartGame() {
  if (!IsStepOpen()) return;
  inputCtrl_->SetInputType(ScrewInputType::NormalInput);
  clock_.Wind(static_cast<float>(GetDefaultPlayTime() + GetAddTime()));
  UpdateCover();
}

void GameManager::CountTime() {
  if (levelCtrl_->State() != StepState::Playing) return;
  clock_.Start();
  UpdateCover();
  LevelInstance()->SetBombsRunning(IsCountTime());
}

void GameManager::EndGame() {
  PlayMusic(MusicType::BgmIngame);
  inputCtrl_->SetInputType(ScrewInputType::None);
  clock_.Stop();
  if (Level* board = LevelInstance()) board->SetBombsRunning(false);
}

void GameManager::SetPauseGame(bool isPaused) {
  isPauseHeard_ = isPaused;
  if (isRepeating_) return;
  // Whoever speaks last owns the pause.
  isPausedByNetwork_ = false;
  // A lost step can be frozen, but only a continue thaws it.
  if (!IsStepOpen() && !(isPaused && levelCtrl_->State() == StepState::Lost)) return;
  isPauseAsked_ = isPaused;
  ApplyPause();
}

// A popup over the board pauses it whether or not its opener said so, and a resume from one of two stacked popups
// waits for the other. A full-screen advert needs nothing of this: the app is paused while it shows.
void GameManager::UpdateCover() {
  isCovered_ = pages::IsBoardCovered();
  if (IsStepOpen() && IsPaused() != (isPauseAsked_ || isCovered_)) ApplyPause();
}

void GameManager::ApplyPause() {
  const bool isPaused = isPauseAsked_ || isCovered_;
  clock_.SetPaused(isPaused);
  LevelInstance()->SetIronsSimulated(!isPaused);
  LevelInstance()->SetBombsRunning(IsCountTime());
}

void GameManager::RepeatPause() {
  if (IsPaused()) Repeat(true);
}

// The board's parts hear it, and the pause that was asked for stays as it was.
void GameManager::Repeat(bool isPaused) {
  const Raised repeating(isRepeating_);
  Broadcast<ListenType::OnGameTarnwickPaused>(isPaused);
}

void GameManager::SetWinLevel(Level& level) {
  if (&level == LevelInstance()) levelCtrl_->WinStep();
}

void GameManager::SetOutOfMoves(bool isOut) { levelCtrl_->SetOutOfMoves(isOut); }

void GameManager::ReportProgression(int percent) {
  if (auto* analytics = Find<services::AnalyticsManager>()) {
    analytics->VL_Track_Play(services::LevelStatus::level_progression, CurrentStep(), percent);
  }
}

void GameManager::OnPlayInExtraTime() {
  levelCtrl_->ContinueStep();
  Broadcast<ListenType::OnGameTarnwickPaused>(false);
}

void GameManager::OnNetworkActive(bool isConnected) {
  if (!isConnected && IsCountTime()) {
    Broadcast<ListenType::OnGameTarnwickPaused>(true);
    isPausedByNetwork_ = true;
  } else if (isConnected && isPausedByNetwork_) {
    Broadcast<ListenType::OnGameTarnwickPaused>(false);
  }
}

void GameManager::OnBoardRemoved() {
  clock_.Stop();
  clock_.SetPaused(false);
  isPausedByNetwork_ = false;
  isPauseAsked_ = false;
  isPauseHeard_ = false;
}

void GameManager::ResetStepCounters() {
  useToolCount_.clear();
  loseGameCount_ = 0;
}

int GameManager::GetUseToolCount(BoosterType type) const {
  const auto found = useToolCount_.find(type);
  return found == useToolCount_.end() ? 0 : found->second;
}

std::optional<int> GameManager::GetPriceTool(const BoosterPrice& row) const {
  return PriceAfter(GetUseToolCount(row.Type), row.Price, "this booster");
}

std::optional<Item> GameManager::GetLoseGameExtratimePrice() const {
  const ReqConfigItem row = ContinuePrices() ? *ContinuePrices() : ReqConfigItem{};
  const auto amount = PriceAfter(loseGameCount_, row.Amount, kContinueSeller);
  return amount ? std::optional(Item{row.ItemType, *amount}) : std::nullopt;
}

bool GameManager::CanUseWatchAdsToGetLoseGameExtratime() const {
  const ReqConfigItem* row = ContinuePrices();
  return row && loseGameCount_ < row->wachAdsCount;
}

void GameManager::AskForRating() const {
  if (Contains(GameConfig::Shared().LevelShowRating, CurrentLevel()) && services::NativeRating::HasInstance()) {
    services::NativeRating::Instance()->Request();
  }
}

void GameManager::ShowUnlockAdsHolePopup(Hole& hole) const { pages::ShowUnlockAHole({hole}); }

}  // namespace qf::gameplay
