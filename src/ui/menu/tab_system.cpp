/*
 * Runs a strip of tabs: a header's click becomes a tab index, which switches the content, slides
 * the highlight and is reported through OnTabChanged. Configure pairs headers with contents, and
 * Init must open the first tab before taps count. Notices travel over the event bus, so the strip
 * clears one by broadcasting and the header of that type turns its own mark off.
 */
#include "ui/menu/tab_system.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/draw/canvas_group.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/player_profile_config.h"
#include "ui/widgets/ui_states.h"

namespace qf::ui {
namespace {
constexpr float kSlideTime = 0.2f;
}

QF_COMPONENT(UITabHeader);
QF_COMPONENT(UITabContent);
QF_COMPONENT(TabSystem);

void UITabHeader::Configure(const Attributes& attributes) {
  using enum ProfileImageType;
  type_ = attributes.Choice("type", {{"Avatar", Avatar}, {"Frame", Frame}, {"Theme", Theme}, {"Screw", Screw}}, None);
  notice_ = FindChild("Notice");
  SetActiveNotice(false);
  Sibling<Button>()->Clicked.Connect(this, [this] { OnTabSelected(); });
}

void UITabHeader::Awake() {
  Listen<ListenType::PlayerProfileNotice>(this, [this](const PlayerProfileNoticeData& notice) {
    if (notice.Type == type_) SetActiveNotice(notice.IsNoticeOn);
  });
}

void UITabHeader::SetActiveNotice(bool active) {
  if (notice_) notice_->SetActive(active);
}

void UITabContent::SetActiveCanvasGroup(bool active) {
  ui::SetActiveCanvasGroup(&GetNode().GetOrAdd<CanvasGroup>(), active);
}

void TabSystem::Configure(const Attributes& attributes) {
  highlight_ = Child("Highlight");
  const auto headers = GetNode().GetAllInChildren<UITabHeader>();
  const auto contents = GetNode().GetAllInChildren<UITabContent>();
  // Having no contents at all is allowed, but having too few is not. With three headers and two
  // contents, the error names headers[2], the first one left without a partner.
  if (!contents.empty() && contents.size() < headers.size()) {
    attributes.Fail("Tab content not found for " + headers[contents.size()]->GetNode().Name());
  }
  for (int i = 0; i < std::ssize(headers); ++i) {
    tabs_.push_back({headers[i], contents.empty() ? nullptr : contents[i].Get()});
    headers[i]->OnTabSelected.Connect(this, [this, i] { OnTabSelected(i); });
  }
}

void TabSystem::Init() {
  if (tabs_.empty()) log::Error("No tab found");
  SetCurrent(0);
}

void TabSystem::SetCurrent(int index) {
  // Also covers an empty strip: current_ then stays -1 and the lines below, which index tabs_, are
  // not reached.
  if (index < 0 || index >= std::ssize(tabs_)) return;
  ShowContent(index);
  // The highlight is placed from the headers' positions and sizes, so the layout has to be up to
  // date first.
  Layout::RebuildNow(*highlight_->Parent());
  MoveHighlightTab(0);
  tween::Complete(highlight_);
}

void TabSystem::OnTabSelected(int index) {
  // Ignores a tap on the open tab, and any tap before Init, when ClearNotice would index tabs_
  // with -1.
  if (index == current_ || current_ < 0) return;
  // Clears the notice of the tab being left. The second call, after ShowContent has moved
  // current_, clears that of the tab just opened.
  ClearNotice();
  ShowContent(index);
  PlaySound(SoundType::UIButton);
  MoveHighlightTab(kSlideTime);
  ClearNotice();
  OnTabChanged(index);
}

void TabSystem::ShowContent(int index) {
  current_ = index;
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    if (tabs_[i].TabContent) tabs_[i].TabContent->SetActiveCanvasGroup(i == index);
  }
}

void TabSystem::MoveHighlightTab(float duration) {
  // In the strip's own space, since the page may be sliding and a popup scaled to nothing.
  const Node& header = tabs_[current_].TabHeader->GetNode();
  float x = 0;
  // Sums the offsets from the header up to the highlight's parent: a header at 40 inside a row at
  // 100 gives 140.
  for (const Node* node = &header; node && node != highlight_->Parent(); node = node->Parent()) {
    x += node->LocalPosition().x;
  }
  highlight_->SetWidth(header.Size().x);
  tween::Kill(highlight_);
  tween::LocalMoveX(highlight_, x, duration).Ease(Ease::OutSine);
}

void TabSystem::ClearNotice() const {
  const ProfileImageType type = tabs_[current_].TabHeader->Type();
  if (type != ProfileImageType::None) Broadcast<ListenType::PlayerProfileNotice>({type, false});
}

}  // namespace qf::ui
