/*
 * Gives the developer commands one shared place to show and hide the floating button and the
 * overlays, each overlay being a handle paired with the path of its template.
 */
#pragma once

#include "foundation/scope/base_manager.h"

namespace qf::devtools {

// Owns the developer menu's floating button and its two overlays.
class CheatTool : public BaseManager<CheatTool> {
 public:
  void CreateCheatButton();
  void ShowCheatButton();

  void ShowIngameDebug() { ShowOverlay(btnLogger_, "Prefabs/Devtools/LogConsole"); }
  void HideDebugButton() { Hide(btnLogger_); }
  void ShowFpsGraphDisplay() { ShowOverlay(fpsGraph_, "Prefabs/Devtools/FpsGraph"); }
  void HideFpsGraphDisplay() { Hide(fpsGraph_); }

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;
  // Does nothing if Configure has already found a button in the scene.
  void OnInited() override { CreateCheatButton(); }

 private:
  void BindIfPresent(std::string_view button, void (*command)());
  static void ShowOverlay(Handle<Node>& overlay, std::string_view path);
  static void Hide(Node* overlay);

  Handle<Node> btnCheat_;
  // Empty until first shown. Hiding deactivates the node and keeps it for the next time.
  Handle<Node> btnLogger_;
  Handle<Node> fpsGraph_;
};

}  // namespace qf::devtools
