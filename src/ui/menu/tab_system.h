#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/bus/payloads.h"

namespace qf::ui {

// The button of one tab. With a `type`, its "Notice" shows while a new profile image of that kind waits.
class UITabHeader : public Component {
 public:
  ProfileImageType Type() const { return type_; }
  void SetActiveNotice(bool active);

  Signal<> OnTabSelected;

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  ProfileImageType type_{};
  Handle<Node> notice_;
};

// What one tab shows.
class UITabContent : public Component {
 public:
  void SetActiveCanvasGroup(bool active);
};

struct TabInfo {
  Handle<UITabHeader> TabHeader;
  Handle<UITabContent> TabContent;
};

// A strip of tabs with a sliding "Highlight". The headers and the contents below its node are paired in tree order; a
// page that switches its content itself has no contents and listens to `OnTabChanged`.
class TabSystem : public Component {
 public:
  // Opens the first tab.
  void Init();
  // Opens a tab at once and in silence.
  void SetCurrent(int index);
  // -1 before `Init`.
  int CurrentIndex() const { return current_; }
  const std::vector<TabInfo>& Tabs() const { return tabs_; }

  // The player has opened the tab of this index.
  Signal<int> OnTabChanged;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void OnTabSelected(int index);
  void ShowContent(int index);
  void MoveHighlightTab(float duration);
  void ClearNotice() const;

  std::vector<TabInfo> tabs_;
  Handle<Node> highlight_;
  int current_ = -1;
};

}  // namespace qf::ui
