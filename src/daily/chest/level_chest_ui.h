#pragma once

#include <optional>
#include <vector>

#include "foundation/records/item.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/progress_section.h"

namespace qf::inline engine {
class Animator;
}

namespace qf::daily {

struct LevelChestPopupParam {
  int to = 0;   // levels won since the last chest
  int max = 0;  // levels that this chest takes
  bool CanClaim = false;
  std::vector<Item> rewards;
};

// The chest's card in the progress popup. When its bar fills, it has the chest opened and pays it.
class LevelChestUI : public ui::ProgressSection {
 public:
  void OnLevelWon() override;
  Task<bool> Prepare() override;
  void Appear() override;
  Task<> Play() override;
  void OnPopupHide() override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> AnimateProgressbar(LevelChestPopupParam data);
  Task<> Animate(int to, int max);

  Handle<Node> card_;
  Handle<ui::ProgressBar> bar_;
  Handle<Animator> chestBoxAnimator_;
  std::optional<LevelChestPopupParam> win_;
  int current_ = 0;
};

}  // namespace qf::daily
