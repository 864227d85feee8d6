/*
 * Shows a booster's name, picture and description and, once the player confirms, tells the UI
 * manager to use it. OnShow only fills in the texts; the Use button passes no booster type on, so
 * which booster is used is settled outside this popup.
 */
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "foundation/records/enum_names.h"
#include "gameplay/boosters/booster_info.h"
#include "screens/hud/booster_words.h"
#include "screens/play_services.h"
#include "screens/popups/level_popup.h"
#include "ui/ui_manager.h"

namespace qf::screens {

// Asks before a booster that cannot be taken back, which is the reset. Its data is the booster's `BoosterPrice`.
class UseBoosterPopup final : public LevelPopup {
 private:
  void RegisterButtons() override {
    BindButton("Close", &UseBoosterPopup::HideAndResume);
    BindButton("Use", [this] {
      // Play resumes before the booster is used, so UseBooster is not called under this popup's
      // pause.
      HideAndResume();
      ui::BaseUIManager::Instance()->UseBooster();
    });
  }

  void OnShow(const std::any& data) override {
    // Comes before the data check: both buttons resume play, so the pause has its counterpart even
    // when the row is missing.
    PausePlay();
    const auto* row = ExpectData<BoosterPrice>(data);
    if (!row) return;
    const gameplay::BoosterInfo info = gameplay::BoosterInfoSO::Shared().GetBoosterInfo(row->Type);
    Child<Text>("Title")->SetText(info.Name);
    Child<Image>("Booster")->SetSprite(info.Sprite);
    Child<Text>("Description")->SetText(WordsOf(row->Type).description);
    // Types other than Reset show their enum name: RemoveIron gives "Do you want to use
    // RemoveIron".
    Child<Text>("Question")
        ->SetText(row->Type == BoosterType::Reset ? "Do you want to reset?"
                                                  : fmt::format("Do you want to use {}", EnumName(row->Type)));
  }
};

QF_COMPONENT(UseBoosterPopup);

}  // namespace qf::screens
