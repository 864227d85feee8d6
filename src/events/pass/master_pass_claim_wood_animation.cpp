/*
 * Plays the level's wood into the pass card and then banks it in the manager. Prepare takes the
 * wood and its banking callback, Appear draws the state before the gain, and Play flies the icons,
 * banks and redraws from the manager. Closing the popup early banks through the same one-shot
 * Bank. Play may then lead on to the pass screen, for a first-time user or an ended season.
 */
#include "events/pass/master_pass_claim_wood_animation.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/scene/attributes.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "events/pass/master_pass_screen.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/pool/pool_manager.h"
#include "ui/buttons/bind_button.h"
#include "ui/buttons/feedback.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::events {
namespace {

constexpr std::string_view kWoodIconPrefab = "Prefabs/Pass/WoodIcon";
constexpr int kColours = 3;
constexpr float kAppearTime = 0.3f;
constexpr float kLaunchInterval = 0.1f;
constexpr float kRiseTime = 0.2f;
constexpr float kDropTime = 0.25f;
constexpr float kPunchScale = 1.3f;
constexpr float kPunchTime = 0.1f;
constexpr float kRestTime = 0.5f;

MasterPassManager& Pass() { return *MasterPassManager::Instance(); }

}  // namespace

QF_COMPONENT(MasterPassClaimWoodAnimation);

void MasterPassClaimWoodAnimation::Configure(const Attributes& attributes) {
  attributes.Read("woodsPerMove", woodsPerMove_);
  if (woodsPerMove_ < 1) attributes.Fail("woodsPerMove must be 1 or more");
  ui::BindButton(
      *this, *Child("OpenPass"), [this] { Run(VisitPassScreen()); }, ui::Feedback::None);
  Listen<ListenType::MasterPassNotice>(this, [this](bool isOn) { Child("Notice")->SetActive(isOn); });
}

Task<bool> MasterPassClaimWoodAnimation::Prepare() {
  data_ = Pass().GetClaimWoodBarsAnimData();
  Child("Card")->SetScale(0);
  co_return data_.has_value();
}

void MasterPassClaimWoodAnimation::Appear() {
  // Taken before OnCompleteAnim, which would otherwise see a risen rank and switch on the notice
  // that the next line has just set.
  currentRank_ = Pass().CurrentRank();
  Child("Notice")->SetActive(Pass().IsNotice() || Pass().IsEndEvent());
  Child<Text>("WoodsAmount")->SetText(std::to_string(data_->woodsAmount));
  OnCompleteAnim();
  tween::Scale(Child("Card"), 1, kAppearTime).Ease(Ease::OutBack);
}

Task<> MasterPassClaimWoodAnimation::Play() {
  const bool flies = Pass().IsEventWorking();
  if (flies) co_await FlyWood(data_->woodsAmount);
  // Runs even when nothing flew, because the manager's callback also resets the level's count when
  // no season is working.
  Bank();
  // The last arrival stays in sight for a frame, the counter at 0, before the banked rank replaces it.
  if (flies) co_await NextFrame();
  OnCompleteAnim();
  if (flies) co_await Delay(kRestTime);

  if (Pass().IsFirstTimeUser()) co_await VisitPassScreen();
  // The flag limits this automatic visit to one for the life of the component; the button still
  // opens the screen.
  if (Pass().IsEndEvent() && !showEndSession_) {
    showEndSession_ = true;
    co_await VisitPassScreen();
  }
}

void MasterPassClaimWoodAnimation::OnPopupHide() {
  Bank();  // In case the popup was closed under the flight.
  SetActive(false);
}

void MasterPassClaimWoodAnimation::Bank() {
  // data_ is emptied before the callback runs, so whichever of Play and OnPopupHide comes second
  // finds nothing to bank.
  if (const auto data = std::exchange(data_, std::nullopt)) data->onAnimComplete();
}

Task<> MasterPassClaimWoodAnimation::FlyWood(int wood) {
  co_await tween::Scale(Child("StartPoints"), 1, kAppearTime).Ease(Ease::OutBack);

  // The last icon carries the remainder, even when that is nothing.
  const int icons = wood / woodsPerMove_ + 1;
  // Both numbers are read before the flight, as banking on an early close changes them while icons
  // are still on their way.
  const int before = Pass().WoodCollected();
  const int require = Pass().WoodRequire();
  const Answer<> allArrived;
  for (int icon = 1; icon <= icons; ++icon) {
    co_await Delay(kLaunchInterval);
    // With 3 per move and 7 wood, three icons bring the total to 3, 6 and 7, and the counter falls
    // to 4, 1 and 0. With 6 wood the third icon adds nothing, and the cap keeps the total at 6.
    const int delivered = std::min(icon * woodsPerMove_, wood);
    Launch((icon - 1) % kColours, [=, this] {
      UpdateFillAmount(before + delivered, require);
      Child<Text>("WoodsAmount")->SetText(std::to_string(wood - delivered));
      PlaySound(SoundType::WoodClaim);
      PlayHaptic(platform::HapticPreset::Selection);
      if (icon == icons) allArrived.Set();
    });
  }
  // Holds the flight open until the last icon's arrival callback has run, so that Play does not
  // bank before it.
  Answer<> arrival = allArrived;
  co_await arrival;
}

// The punch is a sequence of its own, as the icon's tweens end when it goes back to its pool.
void MasterPassClaimWoodAnimation::Launch(int colour, Action onArrival) {
  Placement placement;
  placement.position = Child(fmt::format("Start{}", colour))->Position();
  placement.parent = Child("Flight");
  const Handle<Image> icon = PoolManager::Instance()->Spawn<Image>(kWoodIconPrefab, placement);
  // Only the flight depends on the icon. The sequence below keeps the time and calls onArrival, so
  // a failed spawn cannot leave FlyWood waiting.
  if (icon) {
    icon->SetSprite(fmt::format("pass/wood_{}", colour));
    tween::Sequence(this)
        .Append(tween::Move(icon->GetNode(), Child("UpPoint")->Position(), kRiseTime))
        .Append(
            tween::Move(icon->GetNode(), Child(fmt::format("End{}", colour))->Position(), kDropTime).Ease(Ease::Flash))
        .OnComplete([icon] { PoolManager::Instance()->Kill(icon->GetNode()); });
  }
  const auto pile = Child("Icons");
  // The interval matches the 0.45 seconds of rise and drop, so the pile swells as the icon lands.
  // onArrival comes after the punch, 0.65 seconds from the launch.
  tween::Sequence(this)
      .AppendInterval(kRiseTime + kDropTime)
      .Append(tween::Scale(pile, kPunchScale, kPunchTime))
      .Append(tween::Scale(pile, 1, kPunchTime))
      .OnComplete(std::move(onArrival));
}

// The bar starts over once; the true rank comes with `OnCompleteAnim`.
void MasterPassClaimWoodAnimation::UpdateFillAmount(int current, int require) {
  // With 10 required, 8 before and 5 delivered, 13 wraps to 3. Exactly 10 stays a full bar, and on
  // the last rank anything above 10 is cut to 10.
  const int wrapped = current > require && !Pass().IsLastRank() ? current - require : current;
  Child<ui::ProgressBar>("Bar")->SetProgress(std::min(wrapped, require), require);
}

void MasterPassClaimWoodAnimation::OnCompleteAnim() {
  UpdateFillAmount(Pass().WoodCollected(), Pass().WoodRequire());
  Child<Text>("RankText")->SetText(std::to_string(Pass().CurrentRank()));
  // Stores the new rank and compares the old one with it, so the notice lights up only when the
  // rank has risen since the last call.
  if (std::exchange(currentRank_, Pass().CurrentRank()) < Pass().CurrentRank()) Child("Notice")->SetActive(true);
  Child("StartPoints")->SetScale(0);
}

Task<> MasterPassClaimWoodAnimation::VisitPassScreen() {
  ui::UIButtonHapticFeedback();
  const bool isOpen = co_await Pass().OpenMasterPassScreen("win");
  // Without an open screen there is nothing to wait for, and the card stays as it was.
  if (!isOpen) co_return;
  const Handle<MasterPassScreen> screen = ui::BaseUIManager::Instance()->GetExistScreen<MasterPassScreen>();
  // A screen that has been destroyed counts as closed too, which keeps this wait from hanging.
  co_await Until([screen] { return !screen || screen->IsHide(); });
  currentRank_ = Pass().CurrentRank();  // The screen has kept the badge up to date.
  OnCompleteAnim();
}

}  // namespace qf::events
