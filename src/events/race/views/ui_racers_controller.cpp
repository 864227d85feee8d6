/*
 * Fills the bars of the player and the opponents from a race manager. An index means the same
 * opponent throughout: in dummies_, in the manager's infos and points, and in the ranks. SetRace
 * comes first, as it sets the maximum and the bars in use; UpdateProgress and UpdateMedal can then
 * be repeated. UIRacerExtendController adds the search, which empties the active opponents' bars,
 * brings them back one by one and then calls onReady.
 */
#include "events/race/views/ui_racers_controller.h"

#include "events/race/racer_so.h"
#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/scope/container.h"
#include "profile/player_profile_service.h"
#include "ui/ui_manager.h"

namespace qf::events {
namespace {

constexpr float kPauseBeforeDummy = 1;
constexpr float kTimeShowRacer = 0.35f;

}  // namespace

QF_COMPONENT(UIRacersController);
QF_COMPONENT(UIRacerExtendController);

void UIRacersController::Configure(const Attributes& attributes) {
  attributes.Read("balloons", inBalloons_);
  playerRacer_ = Child<Racer>("Player");
  playerRacer_->SetRacerName("YOU");
  dummies_ = GetNode().GetAllInChildren<Racer>();
  // The search through the children can also find the player's bar; left in, it would take an
  // opponent's data and shift the indices after it.
  std::erase_if(dummies_, [this](const Handle<Racer>& racer) { return racer.Get() == playerRacer_.Get(); });
}

void UIRacersController::Awake() {
  // Sets the avatar worn now, since the listener hears only of later changes.
  ChangeAvatar(Resolve<profile::PlayerProfileService>().GetCurrentEquipped<profile::AvatarProfileImage>().Id());
  Listen<ListenType::ChangeAvatarProfileType>(this, &UIRacersController::ChangeAvatar);
}

void UIRacersController::ChangeAvatar(int id) {
  const auto* avatar = Resolve<profile::PlayerProfileService>().GetProfileImage<profile::AvatarProfileImage>(id);
  // An id without an avatar leaves the present icon in place.
  if (avatar) playerRacer_->SetRacerIcon(inBalloons_ ? avatar->CharacterBalloonRise() : avatar->CharacterIcon());
}

std::vector<Racer*> UIRacersController::ActiveDummies() const {
  std::vector<Racer*> active;
  for (Racer* dummy : dummies_) {
    if (dummy->GetNode().IsActiveSelf()) active.push_back(dummy);
  }
  return active;
}

void UIRacersController::SetRace(RaceEventManager& manager) {
  playerRacer_->SetMaxValue(manager.GetTargetCriterion());
  for (int i = 0; i < std::ssize(dummies_); ++i) {
    dummies_[i]->SetMaxValue(manager.GetTargetCriterion());
    // Bars beyond the number of opponents are hidden: with five bars and four opponents, the one
    // at index 4 goes.
    dummies_[i]->SetActive(i < manager.GetTotalDummy());
  }
  SetDummiesInfo(manager.DummiesInfo());
}

void UIRacersController::SetDummiesInfo(const std::vector<RacerInfo>& dummiesInfo) {
  const auto& icons = inBalloons_ ? RacerSO::Shared().dummyBalloonIcons : RacerSO::Shared().dummyIcons;
  for (std::size_t i = 0; i < std::min(dummiesInfo.size(), dummies_.size()); ++i) {
    const RacerInfo& info = dummiesInfo[i];
    // An icon index outside the list skips the whole entry, so that bar keeps its name as well as
    // its picture.
    if (info.IconIndex < 0 || info.IconIndex >= std::ssize(icons)) continue;
    dummies_[i]->SetRacerName(info.RacerName);
    dummies_[i]->SetRacerIcon(icons[info.IconIndex]);
  }
}

void UIRacersController::UpdateProgress(RaceEventManager& manager) {
  playerRacer_->SetProgress(manager.ElapsedCriterions());
  // The time is read once, so that the points of all opponents belong to the same moment.
  const DateTime now = WorldTimeAPI::GetCurrentTime();
  for (int i = 0; i < std::ssize(dummies_); ++i) dummies_[i]->SetProgress(manager.GetDummyPoint(i, now));
}

void UIRacersController::UpdateMedal(RaceEventManager& manager) {
  const RaceRanks ranks = manager.RankCtrl().GetCurrentRanks();
  playerRacer_->SetMedal(ranks.player);
  for (std::size_t i = 0; i < std::min(ranks.dummies.size(), dummies_.size()); ++i)
    dummies_[i]->SetMedal(ranks.dummies[i]);
}

void UIRacersController::ResetProgress() {
  // Goes through the children again because dummies_ leaves out the player, whose bar must be
  // reset too.
  for (Racer* racer : GetNode().GetAllInChildren<Racer>()) {
    racer->ResetProgress();
    racer->SetDefaultMedal();
  }
}

void UIRacerExtendController::StartNewRaceAnimation(Action onReady) {
  // The reset comes before OnHide: it puts a slider at its start ratio, and OnHide then empties it
  // to 0.
  ResetProgress();
  for (Racer* dummy : ActiveDummies()) dummy->OnHide();
  // A search still running is dropped; otherwise it would go on showing racers and call its own
  // onReady.
  showDummiesRoutine_.Cancel();
  showDummiesRoutine_ = Run(ShowDummies(std::move(onReady)));
}

Task<> UIRacerExtendController::ShowDummies(Action onReady) {
  ui::BaseUIManager::Instance()->LoadSpinner();
  for (Racer* dummy : ActiveDummies()) {
    // The pause precedes each opponent, so the third appears after three seconds. onReady follows
    // the last one at once, without waiting for its 0.35 s entrance.
    co_await Delay(kPauseBeforeDummy);
    dummy->OnShow(kTimeShowRacer);
  }
  ui::BaseUIManager::Instance()->UnloadSpinner();
  onReady();
}

}  // namespace qf::events
