/*
 * Shows how full the season's bonus bank is and lets the player cash it in. The Cash button asks
 * the manager to claim; a refusal gives a toast, a success shrinks the panel and broadcasts the
 * reward animation.
 */
#include "events/pass/bonus_bank_ui.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "events/pass/master_pass_manager.h"
#include "events/pass/pass_cell.h"
#include "foundation/bus/event_bus.h"
#include "ui/buttons/bind_button.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_bar.h"

namespace qf::events {
namespace {

constexpr float kShrinkTime = 0.5f;

}  // namespace

QF_COMPONENT(BonusBankUI);

void BonusBankUI::Configure(const Attributes&) {
  ui::BindButton(*this, *Child("Cash"), [this] { ClaimBonusbank(); });
}

void BonusBankUI::Init() {
  // A shrink left running would pull the restored scale down again and make UpdateUI skip its own
  // collapse.
  tween::Kill(GetNode());
  GetNode().SetScale(1);
  UpdateUI();
}

void BonusBankUI::UpdateUI() {
  const MasterPassManager& pass = *MasterPassManager::Instance();
  Child<ui::ProgressBar>("Bar")->SetProgress(pass.MasterPassData().WoodBonusBankCollected,
                                             pass.MasterPassConfig().WoodRequireBonusBank);
  Child<Text>("Cash/Label")->SetText(fmt::format("Claim {}", pass.GetCurrentCoinsBonusBankReward()));
  // Collapses a claimed panel at once, but not while a tween runs, so the shrink started by
  // ClaimBonusbank can play out.
  if (pass.MasterPassData().IsClaimBonusBank && !tween::IsTweening(GetNode())) GetNode().SetScale(0);
}

void BonusBankUI::ClaimBonusbank() {
  MasterPassManager& pass = *MasterPassManager::Instance();
  if (pass.MasterPassData().IsClaimBonusBank) return;  // A second tap while the panel shrinks.
  if (!pass.ClaimBousBank()) {
    ui::ShowToast(
        "Activate <color=#FFDA6A>The Master Pass</color> to unlock <color=#FFDA6A>The Bonus Reward</color> at the end "
        "of the stages!");
    return;
  }
  tween::Scale(GetNode(), 0, kShrinkTime);
  Broadcast<ListenType::ClaimPassAnimation>({GetNode(), {pass.MasterPassConfig().BonusBankReward}, false});
}

}  // namespace qf::events
