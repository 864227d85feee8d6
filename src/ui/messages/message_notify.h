#pragma once

#include "engine/tween/ease.h"
#include "foundation/pool/generic_pool.h"
#include "foundation/save/data_saver.h"
#include "ui/elements/base_notify.h"

namespace qf::ui {

// One toast line: it rises while it fades in, rests, and fades out. Given a popup's panel, it keeps inside the panel's
// frame and comes to rest over the panel's title, where it hides nothing that the player has yet to read.
class UIMessage : public Component {
 public:
  void Show(std::string_view text, Action onDone, const Node* panel = nullptr);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void FitInto(const Node* panel);

  Handle<Node> panel_;
  Vec2 initialPosition_;
  float initialWidth_ = 0;
  float textMargin_ = 0;
  float rise_ = 140;
  float duration_ = 0.4f;
  float restTime_ = 1.3f;
};

class UIMessagePool : public GenericPool<UIMessage> {};

// The toast. Its data is a `std::string`; each show starts a line of its own. See `ShowToast`.
class MessageNotify : public BaseNotify {
 public:
  bool GivesWayToPopups() const override { return true; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnShow(const std::any& data) override;
  void OnHidden() override { messagePool_->Clear(); }

 private:
  Handle<UIMessagePool> messagePool_;
  float hideAfterDuration_ = 5;
  TaskHandle hideTimer_;
};

// Tells the player that saving fails, as a toast: the game plays on, and the failed saves are tried again.
class SavingFailsToast final : public SaveFailureNotice {
 public:
  static constexpr char kText[] = "Your progress can't be saved now.";

  // Not under the loading screen, where a run that can save nothing from its start would say so unseen.
  bool CanShow() const override;
  void ShowSavingFails() override;
};

}  // namespace qf::ui
