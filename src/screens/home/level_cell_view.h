#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {
class Text;
}

namespace qf::screens {

struct LevelCellData {
  int level = 0;  // 0: bare rail above the last level
};

// One level on the home page's path.
class LevelCellView : public Component {
 public:
  // `shownLevel` is the level that the path shows as the player's, which lags behind while a jump is due.
  void SetData(LevelCellData data, bool isLevelChest, int shownLevel);

  void EnableAvatarPosition(bool enable) { avatarPosition_->SetActive(enable); }
  void SetAvatarTransformParent(Node& avatar);
  Node& SetGiftEnable(bool enable);

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  struct Look {
    bool next = false;
    bool complete = false;
    bool active = false;
    bool hard = false;
    bool fill = false;
    bool level = false;
  };

  Look LookAt(int playerLevel) const;
  void SetImagesEnable(const Look& look);
  void OnAvatarJumpAnimStart();
  Task<> ChangeToCurrent();
  Task<> ChangeFromCurrentToComplete();

  Handle<Text> level_;
  Handle<Node> nextLevel_;
  Handle<Node> activeLevel_;
  Handle<Node> hardLevel_;
  Handle<Node> completeLevel_;
  Handle<Node> avatarPosition_;
  Handle<Node> gift_;
  Handle<Node> fill_;
  LevelCellData currentData_;
  bool isLevelChest_ = false;
};

}  // namespace qf::screens
