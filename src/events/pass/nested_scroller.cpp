/*
 * Joins a list and its page by passing drags and leftover speed between them. Positions run from 1
 * at the top to 0 at the end. During a drag, SetContentAnchoredPosition decides whether the list
 * may move; after it, the two ValueChanged handlers carry a fling across. SetBgScroller must run
 * first, as the rest uses page_ without a test.
 */
#include "events/pass/nested_scroller.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/scene/attributes.h"

namespace qf::events {
namespace {

// Slack for rounding: a page at 0.00005 counts as fully slid, one at 0.01 doesn't.
constexpr float kPageEnd = 0.0001f;

}  // namespace

QF_COMPONENT(ZKNestedScroller);
QF_COMPONENT(CodeDrivenScroller);

void ZKNestedScroller::Configure(const Attributes& attributes) {
  ScrollView::Configure(attributes);
  attributes.Read("threshold", threshold_);
}

void ZKNestedScroller::SetBgScroller(ScrollView& page) {
  page_ = page;
  // A second call would connect both handlers again.
  ValueChanged.Connect(this, [this](Vec2 position) { OnListMoved(position); });
  page.ValueChanged.Connect(this, [this](Vec2 position) { OnPageMoved(position); });
}

bool ZKNestedScroller::IsBgScrollerAtTop() const { return page_->VerticalPosition() <= kPageEnd; }

void ZKNestedScroller::ShowHeader() {
  StopBoth();
  page_->SetVerticalPosition(1);
  SetVerticalPosition(1);
}

void ZKNestedScroller::ShowRow(const Node& row, float depth) {
  StopBoth();
  page_->SetVerticalPosition(0);
  // Rows made just before have no final position until the layout is rebuilt.
  Layout::RebuildNow(Content());
  const Rect limits = Limits();
  // A row at local y -2000 with a depth of 700 asks for 1300. With limits of 0 and 1000 the list
  // stops at 1000, and a row at -300 would ask for -400 and get 0.
  const float y = -Content().ToLocal(row.Position()).y - depth;
  Content().SetAnchoredPosition({0, std::clamp(y, limits.min.y, limits.max.y)});
}

void ZKNestedScroller::StopBoth() {
  StopMovement();
  page_->StopMovement();
}

void ZKNestedScroller::OnPotentialDrag(const PointerEvent& event) {
  ScrollView::OnPotentialDrag(event);
  page_->OnPotentialDrag(event);
}

void ZKNestedScroller::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  if (!IsMasterPassScrollerAtTop()) return;
  // The list may reach its top in the middle of a drag, so the page's drag begins here, from where
  // the pointer is now.
  if (!page_->IsBeingDragged()) page_->OnBeginDrag(event);
  page_->OnDrag(event);
}

// Wherever the list has got to: a page left in its drag would take no more flings.
void ZKNestedScroller::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (page_->IsBeingDragged()) page_->OnEndDrag(event);
}

void ZKNestedScroller::SetContentAnchoredPosition(Vec2 position) {
  // The list stays put only while it is at its top and the header is still in view; the page takes
  // the movement then.
  if (IsBgScrollerAtTop() || !IsMasterPassScrollerAtTop()) ScrollView::SetContentAnchoredPosition(position);
}

void ZKNestedScroller::OnListMoved(Vec2 position) {
  if (position.y < 1) return;
  // Only a fling is handed on, since during a drag OnDrag moves the page already. The list is then
  // pinned to its top.
  if (!IsBeingDragged() && Velocity() != Vec2{}) page_->SetVelocity(Velocity());
  SetVerticalPosition(1);
}

void ZKNestedScroller::OnPageMoved(Vec2 position) {
  if (position.y <= 0) SetVelocity(page_->Velocity());
}

void NestedScrollerBar::OnPotentialDrag(const PointerEvent& event) {
  if (list_) list_->OnPotentialDrag(event);
}

bool NestedScrollerBar::AcceptsDrag(const PointerEvent& event) const { return list_ && list_->AcceptsDrag(event); }

void NestedScrollerBar::OnBeginDrag(const PointerEvent& event) {
  if (list_) list_->OnBeginDrag(event);
}

void NestedScrollerBar::OnDrag(const PointerEvent& event) {
  if (list_) list_->OnDrag(event);
}

void NestedScrollerBar::OnEndDrag(const PointerEvent& event) {
  if (list_) list_->OnEndDrag(event);
}

}  // namespace qf::events
