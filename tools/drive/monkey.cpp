// Seeded random play, which looks for crashes, dead ends and debts, and wins levels now and then by the stored
// solutions so that it reaches what the ladder unlocks.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "drive/board.h"
#include "drive/screen.h"
#include "engine/core/random.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/input/input_ctrl.h"
#include "gameplay/modes/game_mode.h"
#include "gameplay/modes/game_mode_ctrl.h"
#include "levels/play/board_view.h"
#include "levels/play/files.h"
#include "levels/play/solution.h"
#include "levels/play/table.h"
#include "platform/faults.h"

namespace qf::drive {
namespace {

using gameplay::Hole;
using platform::Service;
using platform::ServiceMode;

constexpr double kDeadEnd = 60;
// Well under the dead end's time, since the game rightly waits for a lost connection.
constexpr float kLongestFault = 20;
constexpr float kLongestPause = 0.7f;

constexpr float kFaultChance = 0.004f;
constexpr float kDragChance = 0.06f;
constexpr float kStrayTapChance = 0.03f;
constexpr float kTypeChance = 0.02f;
constexpr float kDoubleTapChance = 0.08f;
// Against the buttons around the board.
constexpr float kHoleChance = 0.88f;
// A level is played by its stored solutions this often; the others are played at random.
constexpr float kFollowChance = 0.8f;
// While one is followed, the next action is its next move this often, and a random one otherwise, which may lead it
// astray.
constexpr float kMoveChance = 0.9f;
// Seconds, as a person waits for a hole to come free and between the two touches of a move.
constexpr float kLongestWaitForHole = 5;
constexpr float kBetweenTaps = 0.2f;

constexpr std::array kFallible{Service::Network, Service::Time,  Service::Remote,
                               Service::Backend, Service::Store, Service::Ads};
constexpr std::array kKeyboardTexts{"a", "Zed", "12", " ", "<color=#FF0000>", "é漢", "{0}%s"};

std::vector<Vec2> LiveButtons() {
  std::vector<Vec2> points;
  for (const Clickable& button : Clickables()) {
    // The banner advert is always there, and leads nowhere.
    if (button.component->GetNode().Name() != "Banner" && IsVisible(*button.component)) points.push_back(button.point);
  }
  return points;
}

/// The holes in which a tap can do something now.
std::vector<Vec2> LiveHoles() {
  const gameplay::Level* board = BoardInPlay();
  if (!board) return {};
  const gameplay::InputCtrl& input = gameplay::GameManager::Instance()->InputCtrl();
  if (input.Type() == gameplay::ScrewInputType::None) return {};
  std::vector<Vec2> all;
  std::vector<Vec2> free;
  for (const Hole* hole : board->ListHole()) {
    if (input.TargetHole() && input.TargetHole() != hole) continue;
    const Vec2 point = CanvasPointOf(*hole);
    if (IsOverUi(point) && !input.TargetHole()) continue;
    all.push_back(point);
    if (!hole->CurScrew()) free.push_back(point);
  }
  return input.FocusScrew() && !free.empty() ? free : all;
}

using gameplay::GameManager;

/// What random play has met in this process, over all its runs and restarts: `print reach`.
struct Reach {
  int won = 0;
  int purchases = 0;
  std::set<std::string> pages;
};

Reach& Reached() {
  static Reach reach;
  return reach;
}

/// The stored moves of the step in play; none for a level that is not the game's own.
levels::Solution StoredSolution() {
  const GameManager& game = *GameManager::Instance();
  const int level = std::atoi(game.GameModeCtrl().CurrentGameMode().GetCurrentLevelName().c_str());
  if (!levels::FileExists(levels::LevelNotes::Path(level))) return {};
  const auto notes = levels::LevelNotes::Load(level);
  return levels::ParseSolution((game.CurrentStep() < 2 ? notes.step1 : notes.step2).moves);
}

/// The board under the monkey's hands, for the level player's moves.
class MonkeyTable final : public levels::Table {
 public:
  MonkeyTable(Driver& driver, gameplay::Level& board) : driver_(driver), board_(&board) {}

  gameplay::Level& Board() const override { return *board_; }
  bool IsLost() const override { return !board_ || BoardInPlay() != board_.Get(); }
  void Tap(int hole) override { driver_.Tap(CanvasPointOf(HoleAt(hole))); }

 private:
  void RunFrame() override { driver_.RunFrame(); }

  Driver& driver_;
  Handle<gameplay::Level> board_;
};

/// As the level player makes a move, but without waiting for the board to come to rest after it, since the stored
/// moves are timed against plates in motion. False, with the screw put back, when it cannot be made.
bool MakeMove(levels::Table& table, const levels::Move& move) {
  if (std::max(move.from, move.to) >= table.HoleCount()) return false;
  if (move.isPatient) table.WaitForRest();
  if (!table.WaitUntil([&] { return table.CanLift(move.from); }, kLongestWaitForHole)) return false;
  table.Tap(move.from);
  table.Wait(kBetweenTaps);
  const gameplay::Hole& target = table.HoleAt(move.to);
  const auto isReady = [&] { return target.IsFree() && (move.pins || levels::PlatesOver(table.Board(), target) == 0); };
  const bool canGo = table.WaitUntil(isReady, kLongestWaitForHole);
  if (table.IsOver()) return false;
  table.Tap(canGo ? move.to : move.from);
  return canGo && target.CurScrew();
}

/// The stored solution of one step, followed move by move between random touches.
struct FollowedStep {
  Handle<gameplay::Level> board;
  int step = 0;
  levels::Solution moves;
  std::size_t next = 0;
  bool isFollowed = false;
};

class Monkey : public Object {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(Random::Effects().Next()) {
    Listen<ListenType::WinDefaultMode>(this, [] { ++Reached().won; });
    Listen<ListenType::WinDailyChallengetMode>(this, [] { ++Reached().won; });
    Listen<ListenType::PurchaseIAPSuccess>(this, [] { ++Reached().purchases; });
  }
  ~Monkey() override { EndFault(); }

  void Play(double seconds) {
    const double start = Time::UnscaledNow();
    double lastChoice = start;
    for (double now = start; now - start < seconds; now = Time::UnscaledNow()) {
      if (now >= faultEnd_) EndFault();
      if (Act()) lastChoice = now;
      for (std::string& page : ShownElements()) Reached().pages.insert(std::move(page));
      if (now - lastChoice > kDeadEnd) throw Failure(fmt::format("nothing could be acted on for {} s", kDeadEnd));
      driver_.RunFor(std::max<double>(Engine::kFrameTime, random_.Range(0.0f, kLongestPause)));
      RequireNoDebt();
    }
  }

 private:
  /// False when the screen offered nothing.
  bool Act() {
    std::vector<Vec2> buttons = LiveButtons();
    std::vector<Vec2> holes = LiveHoles();
    if (!holes.empty() && FollowStoredMove()) return true;
    if (random_.Chance(kFaultChance)) {
      StartFault();
    } else if (random_.Chance(kDragChance)) {
      const Vec2 from = Anywhere();
      driver_.Drag(from, Anywhere());
    } else if (random_.Chance(kTypeChance)) {
      Input::Current().TypeText(random_.Pick(kKeyboardTexts));
    } else if (random_.Chance(kStrayTapChance) || (buttons.empty() && holes.empty())) {
      driver_.Tap(Anywhere());
    } else {
      const bool onBoard = !holes.empty() && (buttons.empty() || random_.Chance(kHoleChance));
      const Vec2 point = random_.Pick(onBoard ? holes : buttons);
      driver_.Tap(point);
      if (random_.Chance(kDoubleTapChance)) driver_.Tap(point);
    }
    return !buttons.empty() || !holes.empty();
  }

  /// Makes the next stored move of the step, if it is followed. False when it makes none.
  bool FollowStoredMove() {
    gameplay::Level* board = BoardInPlay();
    GameManager& game = *GameManager::Instance();
    if (board != step_.board.Get() || game.CurrentStep() != step_.step) {
      // A level's second step is played as its first was, so that a followed level can be won.
      const bool isSameLevel = game.CurrentStep() > 1 && step_.step == game.CurrentStep() - 1;
      const bool isFollowed = isSameLevel ? step_.isFollowed : random_.Chance(kFollowChance);
      step_ = {board, game.CurrentStep(), StoredSolution(), 0, isFollowed};
    }
    // A tutorial leads the hand its own way.
    if (game.InputCtrl().TargetHole()) step_.isFollowed = false;
    if (!step_.isFollowed || step_.next >= step_.moves.size() || !random_.Chance(kMoveChance)) return false;
    game.InputCtrl().ReleaseFocusScrew();
    MonkeyTable table(driver_, *board);
    const bool isMade = MakeMove(table, step_.moves[step_.next]);
    // Once a move cannot be made, random touches have led the board elsewhere.
    if (!isMade) step_.isFollowed = false;
    ++step_.next;
    return true;
  }

  Vec2 Anywhere() {
    const Rect canvas = Scene::Canvas().WorldRect();
    const float x = random_.Range(canvas.min.x, canvas.max.x);
    return {x, random_.Range(canvas.min.y, canvas.max.y)};
  }

  void StartFault() {
    if (fault_) return;
    platform::Faults& faults = platform::Platform::Current().Faults();
    const Service service = random_.Pick(kFallible);
    fault_ = {service, faults.Mode(service)};
    faults.Set(service, ServiceMode::Fail);
    faultEnd_ = Time::UnscaledNow() + random_.Range(1.0f, kLongestFault);
  }

  void EndFault() {
    if (fault_) platform::Platform::Current().Faults().Set(fault_->service, fault_->modeBefore);
    fault_.reset();
  }

  static void RequireNoDebt() {
    if (!UserDataManager::HasInstance()) return;
    for (const Item& item : UserDataManager::Instance()->Items()) {
      if (item.Amount < 0) {
        throw Failure(fmt::format("the balance of item {} is {}", static_cast<int>(item.Type), item.Amount));
      }
    }
  }

  struct Fault {
    Service service;
    ServiceMode modeBefore;
  };

  Driver& driver_;
  Random random_;
  FollowedStep step_;
  std::optional<Fault> fault_;
  double faultEnd_ = 0;
};

const Command kMonkey("monkey", [](Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  driver.RunFrame();
  Monkey(driver).Play(seconds);
});

const Command kPrintReach("print reach", [](Driver& driver, Arguments&) {
  driver.Game();
  const Reach& reach = Reached();
  Driver::Print(nlohmann::json{{"won", reach.won}, {"purchases", reach.purchases}, {"pages", reach.pages}}.dump());
});

}  // namespace
}  // namespace qf::drive
