#pragma once

#include <string>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "engine/tween/tween.h"

namespace qf::inline engine {

class RecyclingList;

/// What a recycling list shows.
class ListSource {
 public:
  virtual int GetNumberOfCells(RecyclingList& list) = 0;
  /// Along the list's direction.
  virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
  /// Takes a view with `RecyclingList::TakeCell`, fills it and returns it (a component converts to its node).
  virtual Node& GetCellView(RecyclingList& list, int dataIndex) = 0;

 protected:
  ~ListSource() = default;
};

struct ListJump {
  /// Where in the view the cell lands: 0 at the start edge, 1 at the end.
  float viewOffset = 0;
  /// Which place in the cell lands there, in cell sizes with spacing: 0.5 is its middle, -2 two cells before it.
  float cellOffset = 0;
  float duration = 0;
  Ease ease = Ease::OutQuad;
};

/// A scroll view in which only the cells in sight exist. Index 0 is at the top or left. A view that scrolls away is
/// deactivated and used again; it keeps its tasks and subscriptions.
class RecyclingList : public ScrollView {
 public:
  /// The list forgets a source that is destroyed. Call `Reload` next.
  template <class Source>
  void SetSource(Source* source) {
    source_ = source;
    sourceId_ = source->GetObjectId();
  }

  /// Asks the source for everything again, and scrolls to that share of the way: 0 is the start.
  void Reload(float scrollShare = 0);
  void ReloadInPlace();

  /// For `GetCellView`: an active view of that template, or with no path of the list's own `cell`.
  Node& TakeCell(std::string_view templatePath = {});
  template <class T>
  T& TakeCell(std::string_view templatePath = {}) {
    return *Handle<T>(TakeCell(templatePath).template Get<T>());
  }

  /// Scrolls as near as the list's ends allow. The tween is empty for a jump without duration.
  Tween JumpTo(int dataIndex, const ListJump& jump = {});
  /// The distance from the start, in canvas units.
  float ScrollPosition() const;
  void SetScrollPosition(float position);

  Insets Padding() const { return padding_; }
  void SetPadding(Insets padding);
  int CellCount() const { return static_cast<int>(spans_.size()); }
  /// The view of that index, while it is in sight.
  Node* CellAt(int dataIndex) const;

  void OnPotentialDrag(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;
  void LateUpdate() override;

 private:
  /// Where a cell lies along the list, after the leading padding.
  struct Span {
    float start;
    float end;
  };
  struct View {
    Handle<Node> node;
    std::string templatePath;
    int dataIndex;
  };
  static constexpr int kSpare = -1;

  void Measure();
  void ResizeContent();
  float LeadingPadding() const { return IsVertical() ? padding_.top : padding_.left; }
  float ViewLength() const;
  float MaxScroll() const;
  void RefreshCells();
  void Recycle(View& view);
  void Show(int dataIndex);
  void Place(Node& cell, int dataIndex) const;

  ListSource* source_ = nullptr;
  ObjectId sourceId_;
  std::string cellTemplate_;
  Handle<Node> prototype_;
  Insets padding_;
  float spacing_ = 0;
  /// How far beyond the view's edges cells are kept, for those that draw outside their rectangle.
  float lookAhead_ = 0;
  std::vector<Span> spans_;
  std::vector<View> views_;
  /// The indexes in sight: from the first up to but not including the last.
  std::pair<int, int> shown_;
  /// The index that the source is being asked for.
  int filling_ = kSpare;
};

}  // namespace qf::inline engine
