#pragma once

#include "engine/canvas/scroll_view.h"

namespace qf::events {

// A vertical list inside a page that scrolls too, the two moving as one surface: the page slides until its header has
// gone and then the list scrolls; on the way back the list comes first. The page must not be elastic.
class ZKNestedScroller : public ScrollView {
 public:
  // Once.
  void SetBgScroller(ScrollView& page);

  bool IsMasterPassScrollerAtTop() const { return VerticalPosition() >= threshold_; }
  // The page's header has gone.
  bool IsBgScrollerAtTop() const;

  void ShowHeader();
  // Slides the header away, and the row to that far below the list's top edge, as near as the list's ends allow.
  void ShowRow(const Node& row, float depth);
  void StopBoth();

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void SetContentAnchoredPosition(Vec2 position) override;

 private:
  void OnListMoved(Vec2 position);
  void OnPageMoved(Vec2 position);

  Handle<ScrollView> page_;
  float threshold_ = 0.999f;
};

// A bar pinned over the list, outside it: a drag that starts on the bar moves the page and the list as a drag on the
// list does, rather than the page alone under a list left where it was.
class NestedScrollerBar : public Component, public DragHandler {
 public:
  void SetList(ZKNestedScroller& list) { list_ = list; }

  void OnPotentialDrag(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Handle<ZKNestedScroller> list_;
};

// A scroll view that only code can move.
class CodeDrivenScroller : public ScrollView {
 public:
  void OnPotentialDrag(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}
  void OnWheel(const PointerEvent&) override {}
};

}  // namespace qf::events
