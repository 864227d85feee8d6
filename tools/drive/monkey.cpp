// Seeded random play, which looks for crashes, dead ends and debts.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "drive/board.h"
#include "drive/screen.h"
#include "engine/core/random.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/inventory/user_data_manager.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/input/input_ctrl.h"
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

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(Random::Effects().Next()) {}
  ~Monkey() { EndFault(); }

  void Play(double seconds) {
    const double start = Time::UnscaledNow();
    double lastChoice = start;
    for (double now = start; now - start < seconds; now = Time::UnscaledNow()) {
      if (now >= faultEnd_) EndFault();
      if (Act()) lastChoice = now;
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
  std::optional<Fault> fault_;
  double faultEnd_ = 0;
};

const Command kMonkey("monkey", [](Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  driver.RunFrame();
  Monkey(driver).Play(seconds);
});

}  // namespace
}  // namespace qf::drive
