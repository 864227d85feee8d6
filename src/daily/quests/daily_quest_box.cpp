/*
 * Draws one quest's row and acts on its two buttons. Setup keeps a copy of the quest and fills in
 * what stays fixed; UpdateUI then reads the count and the claim from the quest manager, and can be
 * called again after a change. The state it works out decides which button shows: one claims
 * through the manager, the other leads to the place where the quest is advanced.
 */
#include "daily/quests/daily_quest_box.h"

#include <fmt/core.h>

#include "daily/activities/daily_activities_popup.h"
#include "daily/login/daily_reward_tab.h"
#include "daily/quests/daily_quest_manager.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "events/race/races.h"
#include "foundation/records/game_mode_type.h"
#include "gameplay/control/game_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::screens {
class HomeScrollScreen;
}

namespace qf::daily {

class DailyChallengePopup;

namespace {

// "Win a level" and "Win 3 levels" are one kind of quest, told apart by their pictures.
std::string_view IconOf(const QuestConfigItem& quest) {
  switch (quest.QuestType) {
    case QuestType::LoginToTheGame: return "items/gift_red";
    case QuestType::UseBoosters: return "quests/tools";
    case QuestType::WinGamesInARow: return "icons/flame";
    case QuestType::WinRace: return "quests/race_flag";
    case QuestType::WinDailyChallenge: return "challenge/icon";
    default: return quest.Target > 1 ? "quests/win_many" : "quests/win";
  }
}

void ActionPlayDefaultGame() {
  gameplay::GameManager::Instance()->PlayGame(GameModeType::Default,
                                              [] { ui::BaseUIManager::Instance()->HideAllScrollScreens(); });
}

void ActionRaceEvent() {
  // The home screen comes up first, even when no race is active.
  ui::BaseUIManager::Instance()->ShowScrollScreen<screens::HomeScrollScreen>({}, true);
  events::RaceEventManager* race = events::Races::FirstActive();
  if (!race) return;
  if (race->IsUnlockFeature()) {
    race->Open();
  } else {
    ui::ShowToast(fmt::format("Unlock at level {}", race->LevelToUnlock()));
  }
}

}  // namespace

QF_COMPONENT(DailyQuestBox);

void DailyQuestBox::Configure(const Attributes&) {
  // The index is read when the button is pressed, so a later Setup with another quest needs no new
  // binding.
  ui::BindButton(*this, *Child("ClaimQuest"), [this] { DailyQuestManager::Instance()->ClaimQuest(quest_.QuestIndex); });
  ui::BindButton(*this, *Child("Go"), [this] { HandleGoButton(); });
}

void DailyQuestBox::Setup(const QuestConfigItem& quest) {
  quest_ = quest;
  GetNode().SetName(fmt::format("Quest{}", quest.QuestIndex));
  Child<Image>("Icon")->SetSprite(IconOf(quest));
  Child<Text>("Reward")->SetText(fmt::format("x{}", quest.Amount));
  Child<Text>("Info")->SetText(quest.TextInfo);
  UpdateUI();
}

void DailyQuestBox::UpdateUI() {
  using enum QuestBoxState;
  const DailyQuestManager& quests = *DailyQuestManager::Instance();
  const int index = quest_.QuestIndex;
  // A saved count can exceed a target that the settings have lowered since: 5 of 3 is shown as 3
  // of 3.
  Child<ui::ProgressBar>("Progress")
      ->SetProgress(std::clamp(quests.GetQuestCount(index), 0, quest_.Target), quest_.Target);
  // Claimed is tested first: IsCompletedQuest is false for a claimed quest, which would otherwise
  // show as in progress.
  SetState(quests.IsClaimedQuest(index) ? Claimed : quests.IsCompletedQuest(index) ? AvailableToClaim : InProgress);
}

void DailyQuestBox::SetState(QuestBoxState state) {
  state_ = state;
  // Each node is set on every call, so nothing from the previous state stays visible.
  Child("Go")->SetActive(state == QuestBoxState::InProgress);
  Child("Ready")->SetActive(state == QuestBoxState::AvailableToClaim);
  Child("ClaimQuest")->SetActive(state == QuestBoxState::AvailableToClaim);
  Child("Dim")->SetActive(state == QuestBoxState::Claimed);
  Child("Check")->SetActive(state == QuestBoxState::Claimed);
}

void DailyQuestBox::HandleGoButton() const {
  // The row must sit inside the activities popup, as the result is used unchecked.
  auto& popup = *GetNode().GetInParent<DailyActivitiesPopup>();
  switch (quest_.QuestType) {
    // The login tab belongs to this same popup, so the popup stays open; the other quests hide it
    // before opening something else.
    case QuestType::LoginToTheGame: popup.ShowTab<DailyRewardTab>(); break;
    case QuestType::UseBoosters:
    case QuestType::WinGames:
    case QuestType::WinGamesInARow:
      popup.Hide();
      ActionPlayDefaultGame();
      break;
    case QuestType::WinRace:
      popup.Hide();
      ActionRaceEvent();
      break;
    case QuestType::WinDailyChallenge:
      popup.Hide();
      ui::ShowPopup<DailyChallengePopup>({}, true);
      break;
    default: break;
  }
}

}  // namespace qf::daily
