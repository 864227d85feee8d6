/*
 * Decides whether the developer menu exists and manages its floating button and overlays. A gate
 * brings the menu into builds that are not releases, and a long press on a hidden area asks the
 * shared CheatTool to show the button. CheatTool finds or creates that button, wires its level
 * shortcuts to the commands, and creates each overlay when it is first shown.
 */
#include "devtools/cheat_tool.h"

#include "devtools/cheats.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "foundation/records/build_config.h"

namespace qf::devtools {
namespace {

constexpr char kButtonName[] = "CHEAT_BUTTON";

// Brings in the developer menu, unless this is a release: a player must not be able to set currencies.
class DeveloperMenuGate : public Component {
 protected:
  void Start() override {
    if (!BuildConfig::Shared().IsRelease) Instantiate("Prefabs/Devtools/DeveloperMenu", GetNode());
  }
};

// An invisible area that reveals the floating button when it is held for long enough.
class CheatActiveButton : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { isHoldDown_ = true; }
  void OnPointerUp(const PointerEvent&) override { Reset(); }
  bool IsClickable() const override { return false; }

 protected:
  // Adds up the time of one unbroken press. Letting go resets it, so two presses of 3 seconds do
  // not reach the 5 that are needed.
  void Update() override {
    if (!isHoldDown_) return;
    cacheTime_ += Time::Delta();
    if (cacheTime_ < kTimeToActive) return;
    CheatTool::Instance()->ShowCheatButton();
    // Ends the hold, so that a finger kept down does not trigger again until a new press.
    Reset();
  }

 private:
  static constexpr float kTimeToActive = 5;

  void Reset() {
    isHoldDown_ = false;
    cacheTime_ = 0;
  }

  bool isHoldDown_ = false;
  float cacheTime_ = 0;
};

}  // namespace

QF_COMPONENT(DeveloperMenuGate);
QF_COMPONENT(CheatActiveButton);
QF_COMPONENT(CheatTool);

void CheatTool::Configure(const Attributes& attributes) {
  BaseManager::Configure(attributes);
  // A button already placed beside this node is adopted, and CreateCheatButton then makes no
  // second one.
  btnCheat_ = GetNode().Parent()->Find(kButtonName);
}

void CheatTool::Start() {
  BindIfPresent("NextLevel", NEXT_LEVEL);
  BindIfPresent("PrevLevel", PREV_LEVEL);
}

// Does nothing when the floating button, the named child or its Button component is absent, so a
// layout may leave a shortcut out.
void CheatTool::BindIfPresent(std::string_view button, void (*command)()) {
  const Node* node = btnCheat_ ? btnCheat_->Find(button) : nullptr;
  if (auto* found = node ? node->Get<Button>() : nullptr) found->Clicked.Connect(this, command);
}

void CheatTool::CreateCheatButton() {
  if (btnCheat_) return;
  btnCheat_ = Instantiate("Prefabs/btnCheat", Scene::Canvas());
  if (btnCheat_) btnCheat_->SetName(kButtonName);
}

void CheatTool::ShowCheatButton() {
  if (btnCheat_) btnCheat_->SetActive(true);
}

void CheatTool::ShowOverlay(Handle<Node>& overlay, std::string_view path) {
  // The handle is taken by reference so that the new node is remembered, and later calls only
  // activate it again.
  if (!overlay) overlay = Instantiate(path, Scene::Canvas());
  if (overlay) overlay->SetActive(true);
}

void CheatTool::Hide(Node* overlay) {
  if (overlay) overlay->SetActive(false);
}

}  // namespace qf::devtools
