#pragma once

#include <vector>

#include "engine/canvas/recycling_list.h"
#include "screens/home/level_cell_view.h"

namespace qf::inline engine {
class Image;
}

namespace qf::screens {

class AvatarScroller;

// The home page's level path: a few won levels, the current one with the player's character, and those ahead.
class LevelsScrollerController : public Component, public ListSource {
 public:
  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Node& GetCellView(RecyclingList& list, int dataIndex) override;

  // Shows the chest marker at the top while no chest of the path is in view.
  void OnScrollRectValueChanged();
  void SetAvatarParent(Node& parent);
  bool IsLevelChest(int level) const;

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  void Rebuild();
  void JumtoCurrentLevel();
  // The level that the path shows as the player's: until a due jump starts, the one it starts from.
  int ShownLevel() const;
  void SetAvatar(LevelCellView& cell, int level);
  void SetGift(LevelCellView& cell, int level);
  Task<> OnWinDefaultMode();
  Task<> OnBackToHome();

  int completeLevelCount_ = 3;
  int nextLevelCount_ = 21;
  std::vector<LevelCellData> data_;  // highest level first
  Handle<RecyclingList> myScroller_;
  Handle<AvatarScroller> avatarScroller_;
  Handle<Node> topGift_;
  Handle<Node> topAnchor_;
  Handle<Node> bottomAnchor_;
  std::vector<Handle<Node>> gifts_;
  bool isTopGiftActive_ = false;
  bool canTriggerAnim_ = false;  // a level was won since the last return home, and the jump is still to come
  bool jumpWaiting_ = false;     // a return home waits to play that jump
};

}  // namespace qf::screens
