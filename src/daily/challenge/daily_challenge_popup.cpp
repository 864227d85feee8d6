/*
 * Draws the challenge calendar, the gift bar and the play button from the state of the challenge
 * manager, and passes taps back to it. Showing the popup, or tapping a month arrow, asks the
 * manager for a month; the answer arrives as the `OnUpdateCalendar` broadcast, which
 * `UpdateCalendarUI` draws. `OnInit` gathers the day and gift nodes that the drawing methods
 * index, so it has to run before them. A play starts at once while the day's free one is left, and
 * otherwise after a rewarded advert.
 */
#include "daily/challenge/daily_challenge_popup.h"

#include <fmt/core.h>

#include <array>

#include "daily/challenge/calendar_date_ui.h"
#include "daily/challenge/daily_challenge_gift_ui.h"
#include "daily/challenge/daily_challenge_manager.h"
#include "daily/challenge/daily_challenge_reward_popup.h"
#include "daily/milestone_fill.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/game_config.h"
#include "services/analytics/analytics_manager.h"
#include "store/ads/ads_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::daily {
namespace {

namespace EventNames = services::EventNames;

constexpr std::array kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
// Where the gifts stand on the bar; their points come from the settings.
constexpr std::array<MarkPoint, kChallengeGiftCount> kGiftMarks = {
    {{0, 0.2358f, 0.321f}, {0, 0.56f, 0.65f}, {0, 0.9056f, 1}}};
constexpr float kDisabledArrowAlpha = 0.5f;
constexpr float kLockShakeDegrees = 25;
constexpr float kLockShakeTime = 1;
constexpr float kLockPause = 1.2f;
constexpr int kFramesAfterAdvert = 2;
constexpr char kUnavailable[] = "The daily challenge is taking a break";

BaseDailyChallengeManager& Challenge() { return *BaseDailyChallengeManager::Instance(); }
services::AnalyticsManager& Analytics() { return *services::AnalyticsManager::Instance(); }
int LevelRequired() { return GameConfig::Shared().dailyChallengeConfig.DailyChallengeLevelRequired; }

// Either condition alone calls for an advert: a challenge day that is already won, or a free play
// that is used up. The same test decides the advert mark in `OnShow` and the path of a tap on the
// play button.
bool IsWatchAds() {
  return Challenge().CheckCompleteDate(Challenge().CurrentDateTime()) || !Challenge().CheckNewPlay();
}

void ShowLockToast() {
  ui::ShowToast(Challenge().IsActive() ? fmt::format("COMPLETE {} LEVELS TO UNLOCK", LevelRequired()) : kUnavailable);
}

// An arrow that leads nowhere stays visible at half strength. Its node has to carry a CanvasGroup
// beside the button.
void SetArrow(Button& arrow, bool isEnabled) {
  arrow.SetInteractable(isEnabled);
  arrow.Sibling<CanvasGroup>()->SetAlpha(isEnabled ? 1 : kDisabledArrowAlpha);
}

}  // namespace

QF_COMPONENT(DailyChallengePopup);

void DailyChallengePopup::OnInit() {
  gifts_ = GetNode().GetAllInChildren<DailyChallengeGiftUI>();
  // The "Date" node serves as the template: it is copied until its parent holds a full calendar of
  // cells, or until a copy fails. This has to come before `dates_` is gathered, or the copies
  // would be missing from it.
  Node& first = *Child("Date");
  while (first.Parent()->ChildCount() < Calendar::kCellCount && Duplicate(first, *first.Parent())) continue;
  dates_ = GetNode().GetAllInChildren<CalendarDateUI>();
  Listen<ListenType::OnUpdateCalendar>(this, &DailyChallengePopup::UpdateCalendarUI);
}

void DailyChallengePopup::RegisterButtons() {
  BindClose();
  BindButton("Play", &DailyChallengePopup::HandlePlayButton);
  BindButton("Back", [] { Challenge().SwitchMonth(SwitchDirection::Left); });
  BindButton("Next", [] { Challenge().SwitchMonth(SwitchDirection::Right); });
  BindButton("Lock", &DailyChallengePopup::HandleLockButton, ui::Feedback::None);
}

void DailyChallengePopup::OnShow(const std::any&) {
  Panel().SetActive(true);
  // Each showing returns to the month of the challenge day, whatever month was open before. The
  // cells are filled by the broadcast that this causes.
  Challenge().UpdateCurrentCalendar();
  CheckUnlock();
  Child("Advert")->SetActive(IsWatchAds());
  UpdateProgress();
  Analytics().LogEvent(EventNames::game_page_view, {{"page", "challenge"}});
}

void DailyChallengePopup::OnHidden() { Panel().SetActive(false); }

void DailyChallengePopup::CheckUnlock() {
  const bool isUnlock = Challenge().IsUnlock();
  Child("PlayArea")->SetActive(isUnlock);
  Child("Lock")->SetActive(!isUnlock);
  Child<Text>("UnlockText")
      ->SetText(Challenge().IsActive() ? fmt::format("Daily challenge unlock at Level {}", LevelRequired())
                                       : kUnavailable);
}

void DailyChallengePopup::UpdateCalendarUI(const Calendar& calendar) {
  const DateTime today = Challenge().CurrentDateTime();
  // The year counts too, so the same month of another year is not taken for the challenge month.
  const bool isChallengeMonth = calendar.month == today.Month() && calendar.year == today.Year();
  // Months count from 1 and the names from 0: month 3 takes entry 2, "March". A month outside 1 to
  // 12 makes `at` throw.
  Child<Text>("Month")->SetText(fmt::format("{}, {}", kMonthNames.at(calendar.month - 1), calendar.year));
  Child("Play")->SetActive(isChallengeMonth);
  Child("PastMonth")->SetActive(!isChallengeMonth);
  for (std::size_t i = 0; i < dates_.size(); ++i) {
    const CalendarDay& day = calendar.days.at(i);
    // The day number alone is not enough for the highlight: the 15th would otherwise be marked in
    // every month.
    dates_[i]->UpdateData(day, isChallengeMonth && day.index == today.Day());
  }
  const auto [previous, next] = Challenge().CanSwitch();
  SetArrow(*Child<Button>("Back"), previous);
  SetArrow(*Child<Button>("Next"), next);
}

void DailyChallengePopup::UpdateProgress() {
  const BaseDailyChallengeManager& challenge = Challenge();
  Child("Gifts")->SetActive(challenge.IsActive());
  // The milestones and gift boxes may be asked for only while the challenge is active, so
  // everything below depends on this return.
  if (!challenge.IsActive()) return;

  const int count = challenge.GetCurrentCompleteDays();
  std::array marks = kGiftMarks;
  // The fixed marks give only places on the bar; the points are filled into a copy here. With
  // targets of 5, 10 and 20 and 7 wins, the first gift shows as reached, the other two do not, and
  // the text reads "7/20 wins".
  for (int i = 0; i < kChallengeGiftCount; ++i) {
    marks[i].point = challenge.GetMilestoneTarget(i);
    gifts_.at(i)->UpdateData(marks[i].point, count >= marks[i].point, challenge.GetGiftBoxItem(i).Items);
  }
  Child<Text>("WinCount")->SetText(fmt::format("{}/{} wins", count, marks.back().point));
  Child<ui::ProgressBar>("Bar")->SetValue(MilestoneFill(marks, count));

  const std::optional<int> due = challenge.DueGift();
  if (!due) return;
  ui::BasePopup* gift = ui::ShowPopup<DailyChallengeRewardPopup>(
      DailyChallengeRewardPopupData{gifts_[*due]->GiftIndex(), challenge.GetGiftBoxItem(*due).Items});
  if (!gift) return;
  // The last gift brings in a new set.
  gift->OnPopupHideCallBack = [popup = Handle(this)] {
    // The gift may outlive this popup, hence the check of the handle. Each update looks for a due
    // gift again, so several reached gifts open one after another as they are claimed.
    if (popup && !popup->IsHide()) popup->UpdateProgress();
  };
}

void DailyChallengePopup::HandlePlayButton() {
  // The lock is tested before the advert, so that nobody watches one for a challenge that cannot
  // start.
  if (!Challenge().IsUnlock()) return ShowLockToast();
  if (!IsWatchAds()) return StartPlay(false);
  store::AdsManager::Instance()->WatchRewardAds(
      {"DailyChallengePopup", services::AdsFormat::rewarded_ad, AdsReason::daily_challenge}, [popup = Handle(this)] {
        // The popup may be gone by the time the advert ends; the level is then not started from
        // here.
        if (popup) popup->Run(popup->PlayAfterAdvert());
      });
}

Task<> DailyChallengePopup::PlayAfterAdvert() {
  co_await DelayFrames(kFramesAfterAdvert);
  StartPlay(true);
  // A play after an advert logs two events: the general one from `StartPlay`, with "play_with_ad"
  // set, and this one.
  Analytics().LogEvent(EventNames::ad_daily_level);
}

void DailyChallengePopup::StartPlay(bool withAdvert) {
  // The popup hides without waiting for the callback, which closes the screens beneath it later.
  Challenge().Play([] { ui::BaseUIManager::Instance()->HideAllScrollScreens(); });
  Analytics().LogEvent(EventNames::game_daily_play_level, "play_with_ad", withAdvert);
  Hide();
}

void DailyChallengePopup::HandleLockButton() {
  PlayHaptic(platform::HapticPreset::Failure);
  ShowLockToast();
  tween::ShakeRotation(Child("Padlock"), kLockShakeDegrees, kLockShakeTime);
  const Handle<Button> lock = Child<Button>("Lock");
  // The button rests for 1.2 seconds and the shake takes 1, so one shake is over before the next
  // can begin.
  lock->SetInteractable(false);
  After(kLockPause, [lock] { lock->SetInteractable(true); });
}

}  // namespace qf::daily
