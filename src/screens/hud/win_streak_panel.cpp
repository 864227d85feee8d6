/*
 * Runs the win-streak panel from show to settlement. OnShow makes a new basket, builds a cell per
 * package and draws them; taps go through Toggle into the basket, and Refresh copies the basket's
 * state back to the cells and counters. Basket and cells are filled from the same package list in
 * the same order, so one index means the same package in both. OnHide settles the picks unless
 * Abandon closed the panel.
 */
#include "screens/hud/win_streak_panel.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/scope/container.h"
#include "foundation/text/amount_text.h"
#include "gameplay/control/feature_links.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "screens/hud/win_streak_package.h"
#include "screens/play_services.h"
#include "screens/popups/currency_offer.h"
#include "ui/counters/ui_quantity.h"
#include "ui/widgets/progress_bar.h"

namespace qf::screens {

namespace {

constexpr std::string_view kCellPrefab = "Prefabs/UI/Hud/WinStreakPackage";
constexpr float kFadeTime = 0.5f;
constexpr float kEnterScale = 0.8f;
constexpr int kFullStreak = 2;
// At 60 frames a second this redraws the countdowns twice a second.
constexpr int kFramesPerRefresh = 30;
// From here on only the player closes the panel.
constexpr int kFirstPatientLevel = 2;

gameplay::WinStreakCtrl& Streak() { return Game().WinStreakCtrl(); }

// Null outside the hour in which packages cost nothing.
const gameplay::FreePackageWindow* FreeHour() {
  const auto* window = Find<gameplay::FreePackageWindow>();
  return window && window->ArePackagesFree() ? window : nullptr;
}

}  // namespace

QF_COMPONENT(TWWinStreakPanel);

void TWWinStreakPanel::Configure(const Attributes& attributes) {
  attributes.Read("showTime", showTime_);
  card_ = Child("Card");
  cellHolder_ = Child("Packages");
}

void TWWinStreakPanel::OnInit() {
  // A balance change while the panel is open alters what can still be afforded. A hidden panel can
  // skip it, because OnShow refreshes anyway.
  Listen<ListenType::UpdateItemData>(this, [this] {
    if (!IsHide() && !IsHiding()) Refresh();
  });
}

void TWWinStreakPanel::RegisterButtons() { BindButton("Continue", &TWWinStreakPanel::Hide); }

void TWWinStreakPanel::PlayShowAnimation() {
  tween::Fade(Group(), 1, kFadeTime).From(0.0f).Id(this, kTransition);
  card_->SetScale(kEnterScale);
  tween::Scale(card_, 1, kFadeTime).Ease(Ease::OutBack).Id(this, kTransition);
}

void TWWinStreakPanel::OnShow(const std::any&) {
  // Cleared at every show, or one abandoned panel would keep later ones from settling their picks.
  isAbandoned_ = false;
  // The basket gets a function rather than an amount, so gold bought while the panel is open
  // counts at once.
  basket_ = WinStreakBasket(Streak().Packages(), [](ItemType currency) { return Inventory().GetAmountItem(currency); });
  ShowStreak();
  BuildCells();
  // Needs both the basket and the cells, so it comes after they are built.
  Refresh();
  // Closing by timer is an ordinary Hide, so picks made by then are settled too.
  if (Game().CurrentLevel() < kFirstPatientLevel) autoHide_ = After(showTime_, [this] { Hide(); });
}

void TWWinStreakPanel::OnHide() {
  // The player may have closed the panel first, and a timer left running could close a later show
  // early.
  autoHide_.Cancel();
  if (isAbandoned_) return;
  const auto [paid, free] = basket_.Settle();
  Streak().ApplyWinStreakPackage(paid, free);
}

void TWWinStreakPanel::Abandon() {
  if (!IsInited() || IsHide()) return;
  // Must be set before Hide, because OnHide reads it to skip the settlement.
  isAbandoned_ = true;
  Hide();
}

void TWWinStreakPanel::Update() {
  if (!IsInited() || IsHide()) return;
  const Input& input = Input::Current();
  // A press on the card shows that the player is busy with it, so the panel stops closing by
  // itself. Presses outside the card leave the timer running.
  if (input.WasPressed() && card_->WorldRect().Contains(input.PressPosition())) autoHide_.Cancel();
  if (Time::FrameCount() % kFramesPerRefresh == 0) Refresh();
}

void TWWinStreakPanel::ShowStreak() {
  const int streak = std::max(0, Streak().WinStreakCount());
  Child<Text>("StreakCount")->SetText(std::to_string(streak));
  const auto bar = Child<ui::ProgressBar>("StreakBar");
  bar->SetValue(0);
  // The cast comes before the division, which would otherwise drop the fraction: a streak of 1
  // fills half the bar, and 2 or more fill it.
  bar->AnimateTo(static_cast<float>(std::min(streak, kFullStreak)) / kFullStreak, kFadeTime);
  Child("StreakMark1")->SetActive(streak >= 1);
  Child("StreakMark2")->SetActive(streak >= kFullStreak);
  ShowSkill("AddTimeInfo", ItemType::AddTime);
  ShowSkill("DestroyIronInfo", ItemType::DestroyIron);
}

void TWWinStreakPanel::ShowSkill(std::string_view row, ItemType kind) {
  const WinStreakSkill* skill = Streak().GetWinStreakSkill(kind);
  const auto group = Child<CanvasGroup>(row);
  // A skill without a configured entry hides its whole row. One that exists but is not yet earned
  // stays visible in grey, without its glow.
  group->SetActive(skill != nullptr);
  if (!skill) return;
  const bool isEarned = Streak().WinStreakCount() >= skill->Streak;
  group->SetGrey(isEarned ? 0 : 1);
  group->Child("Glow")->SetActive(isEarned);
  group->Child<Text>("Value")->SetText(Streak().FormatSkillValue(kind, skill->Value));
}

// At every show, because remote configuration may have replaced the packages.
void TWWinStreakPanel::BuildCells() {
  const std::vector<WinStreakPackage>& packages = Streak().Packages();
  cellHolder_->DestroyChildren();
  cells_.clear();
  for (const WinStreakPackage& pack : packages) {
    auto* cell = Instantiate<UIWinStreakPackage>(kCellPrefab, *cellHolder_);
    // Stopping here leaves the cells made so far, and their indices still match the basket.
    if (!cell) return;
    cell->GetNode().SetName("Package" + std::to_string(cells_.size() + 1));
    cell->SetPack(pack, Streak().FormatSkillValue(pack.SkillItemType, pack.Value));
    // The index is captured by value before the cell is added, so the first cell gets 0.
    cell->Tapped.Connect(this, [this, index = cells_.size()] { Toggle(index); });
    cells_.emplace_back(cell);
  }
}

void TWWinStreakPanel::Toggle(std::size_t index) {
  const WinStreakPackage& pack = cells_[index]->Pack();
  // Inside its free window the skill is already active, so a tap neither picks nor unpicks the
  // package.
  if (Streak().IsFreeTime(pack.SkillItemType)) return;
  if (basket_.IsSelected(index)) {
    basket_.Deselect(index);
  } else if (!basket_.Select(index, FreeHour() != nullptr)) {
    // The basket counts gold and silver alone as spendable, so a refusal in another currency
    // brings no offer to buy more.
    const bool isSold = pack.UnitExchange == ItemType::Gold || pack.UnitExchange == ItemType::Silver;
    if (isSold) ShowCurrencyOffer(pack.UnitExchange, {{}, "win_streak"});
  }
  Refresh();
}

void TWWinStreakPanel::Refresh() {
  const auto* hour = FreeHour();
  // Empty text makes the cells show their prices.
  const std::string freeText = hour ? "Free in " + hour->GetRemainningTime() : "";
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    const ItemType kind = cells_[index]->Pack().SkillItemType;
    if (Streak().IsFreeTime(kind)) {
      // The window may have been granted by a purchase made over the panel.
      basket_.Deselect(index);
      const TimeSpan left = Streak().GetEndFreeTime(kind) - WorldTimeAPI::GetCurrentTime();
      // The cast drops the fraction: 59.9 seconds left show as 59s.
      cells_[index]->ShowAutoSelected(static_cast<int>(left.TotalSeconds()));
    } else {
      cells_[index]->ShowChoice(basket_.IsSelected(index), freeText);
    }
  }
  RefreshCounter("GoldCounter", ItemType::Gold);
  RefreshCounter("SilverCounter", ItemType::Silver);
}

void TWWinStreakPanel::RefreshCounter(std::string_view name, ItemType currency) {
  const auto counter = Child<ui::UIQuantity>(name);
  // A currency that no package is priced in gets no counter.
  counter->SetActive(
      std::ranges::any_of(cells_, [&](const auto& cell) { return cell->Pack().UnitExchange == currency; }));
  // Shows what is left after the picks, not what is owned: 500 gold with a 200 pick reads 300.
  counter->SetText(ToCurrencyString(basket_.Remaining(currency)));
}

}  // namespace qf::screens
