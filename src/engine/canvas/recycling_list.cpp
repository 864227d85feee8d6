/*
 * Lays out the source's cells as spans along the scroll axis and keeps active nodes just for those
 * near the viewport. Measure asks the source for count and sizes; RefreshCells turns the scroll
 * position into an index range and, when that range changes, recycles the views outside it and
 * shows the missing ones. Show asks the source for a cell, and the source calls back into
 * TakeCell; filling_ carries the index between the two. Changed data needs Reload or
 * ReloadInPlace, since spans_ is otherwise kept.
 */
#include "engine/canvas/recycling_list.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace qf::inline engine {

QF_COMPONENT(RecyclingList);

namespace {

constexpr std::string_view kJumpTag = "jump";

}  // namespace

void RecyclingList::Configure(const Attributes& attributes) {
  attributes.Read("cell", cellTemplate_);
  attributes.Read("padding", padding_);
  attributes.Read("spacing", spacing_);
  attributes.Read("lookAhead", lookAhead_);
  if (!cellTemplate_.empty() && !TemplateExists(cellTemplate_))
    attributes.Fail("there is no template " + cellTemplate_);
  prototype_ = FindChild("Cell");
  if (prototype_) prototype_->SetActive(false);
  const Node* content = FindChild("Content");
  // A "Content" inside the prototype belongs to the cell, not to the list. The list's own must
  // exist before ScrollView::Configure looks it up by name.
  if (!content || (prototype_ && content->IsInside(*prototype_))) GetNode().CreateChild("Content").SetAsFirstSibling();
  ScrollView::Configure(attributes);
}

void RecyclingList::Reload(float scrollShare) {
  // A jump still running would overwrite the new position at its next step.
  tween::Kill(this, kJumpTag);
  Measure();
  SetScrollPosition(scrollShare * MaxScroll());
}

void RecyclingList::ReloadInPlace() {
  Measure();
  if (ScrollPosition() > MaxScroll()) SetScrollPosition(MaxScroll());
  // Measure has recycled the views, so this must run even if the position needed no correction.
  RefreshCells();
}

void RecyclingList::Measure() {
  for (View& view : views_) Recycle(view);
  // An empty range makes the next RefreshCells see a change and fill the list again.
  shown_ = {};
  spans_.clear();
  const int count = sourceId_.IsAlive() ? source_->GetNumberOfCells(*this) : 0;
  for (int i = 0; i < count; ++i) {
    // Spacing goes between cells, not after the last: sizes 100 and 50 with spacing 10 give 0 to
    // 100 and 110 to 160. A negative size counts as 0.
    const float start = spans_.empty() ? 0 : spans_.back().end + spacing_;
    spans_.push_back({start, start + std::max(source_->GetCellViewSize(*this, i), 0.0f)});
  }
  ResizeContent();
}

void RecyclingList::ResizeContent() {
  const float cells = spans_.empty() ? 0 : spans_.back().end;
  if (IsVertical()) {
    Content().SetHeight(padding_.top + cells + padding_.bottom);
  } else {
    Content().SetWidth(padding_.left + cells + padding_.right);
  }
}

void RecyclingList::SetPadding(Insets padding) {
  padding_ = padding;
  ResizeContent();
  for (const View& view : views_) {
    if (view.node && view.dataIndex != kSpare) Place(*view.node, view.dataIndex);
  }
}

float RecyclingList::ViewLength() const { return IsVertical() ? Viewport().Size().y : Viewport().Size().x; }
// The content's excess over the view: 1000 in a view of 400 gives 600, and content smaller than
// the view gives 0.
float RecyclingList::MaxScroll() const { return IsVertical() ? Limits().Size().y : Limits().Size().x; }

float RecyclingList::ScrollPosition() const {
  const Vec2 position = Content().AnchoredPosition();
  return IsVertical() ? position.y : -position.x;
}

void RecyclingList::SetScrollPosition(float position) {
  position = std::clamp(position, 0.0f, MaxScroll());
  const Vec2 before = Content().AnchoredPosition();
  Content().SetAnchoredPosition(IsVertical() ? Vec2{before.x, position} : Vec2{-position, before.y});
  StopMovement();
  RefreshCells();
}

Tween RecyclingList::JumpTo(int dataIndex, const ListJump& jump) {
  tween::Kill(this, kJumpTag);
  // Without cells, the upper bound of the clamp below would be -1.
  if (spans_.empty()) return {};
  const Span span = spans_[std::clamp(dataIndex, 0, CellCount() - 1)];
  // With padding 20, cells of 100 and spacing 10, index 3 starts at 350. A cellOffset of 0.5 adds
  // 55, and a viewOffset of 0.5 in a view of 400 takes off 200, so the goal is 205.
  const float place = LeadingPadding() + span.start + jump.cellOffset * (span.end - span.start + spacing_);
  const float goal = std::clamp(place - jump.viewOffset * ViewLength(), 0.0f, MaxScroll());
  if (jump.duration <= 0) {
    SetScrollPosition(goal);
    return {};
  }
  return tween::Value(this, ScrollPosition(), goal, jump.duration, [this](float at) { SetScrollPosition(at); })
      .Ease(jump.ease)
      .Id(this, kJumpTag);
}

void RecyclingList::OnPotentialDrag(const PointerEvent& event) {
  tween::Kill(this, kJumpTag);
  ScrollView::OnPotentialDrag(event);
}

void RecyclingList::LateUpdate() {
  // Before, for listeners that look at the cells after code has scrolled; after, for this frame's own movement.
  RefreshCells();
  ScrollView::LateUpdate();
  RefreshCells();
}

void RecyclingList::RefreshCells() {
  // While the source fills a cell, a scroll from within its code must not change views_ under the
  // loop below.
  if (!sourceId_.IsAlive() || filling_ != kSpare) return;
  const float from = ScrollPosition() - LeadingPadding() - lookAhead_;
  const float to = from + ViewLength() + 2 * lookAhead_;
  // Takes the spans that end after `from` and start before `to`; one that just touches an edge
  // stays out. With spans 0 to 100, 110 to 210 and 220 to 320, a window from 100 to 220 gives the
  // range 1 to 2, which is the middle cell alone.
  const auto first = std::ranges::upper_bound(spans_, from, {}, &Span::end);
  const auto last = std::ranges::lower_bound(first, spans_.end(), to, {}, &Span::start);
  const std::pair<int, int> inSight(first - spans_.begin(), last - spans_.begin());
  if (std::exchange(shown_, inSight) == inSight) return;

  std::erase_if(views_, [](const View& view) { return !view.node; });
  // Recycling comes before showing, so that cells leaving at one end serve those entering at the
  // other.
  for (View& view : views_) {
    if (view.dataIndex < inSight.first || view.dataIndex >= inSight.second) Recycle(view);
  }
  // The count is read in each round, since a source may reload the list from GetCellView and leave
  // fewer spans.
  for (int i = inSight.first; i < std::min(inSight.second, CellCount()); ++i) {
    if (!CellAt(i)) Show(i);
    // Cells that overlap do so the same way whichever came into sight first.
    if (Node* cell = CellAt(i)) cell->SetAsLastSibling();
  }
}

void RecyclingList::Recycle(View& view) {
  view.dataIndex = kSpare;
  if (view.node) view.node->SetActive(false);
}

void RecyclingList::Show(int dataIndex) {
  filling_ = dataIndex;
  // Placed again after TakeCell, in case the source moved or resized the cell while filling it.
  log::Guarded("a list's source", [&] { Place(source_->GetCellView(*this, dataIndex), dataIndex); });
  filling_ = kSpare;
}

// Works only during GetCellView: at other times filling_ is kSpare, and Place throws for that
// index. Without any template path it copies the "Cell" child, which must then exist.
Node& RecyclingList::TakeCell(std::string_view templatePath) {
  if (templatePath.empty()) templatePath = cellTemplate_;
  auto view = std::ranges::find_if(views_, [templatePath](const View& candidate) {
    return candidate.dataIndex == kSpare && candidate.node && candidate.templatePath == templatePath;
  });
  if (view == views_.end()) {
    Node* node = templatePath.empty() ? Duplicate(*prototype_, Content(), Activation::Inactive)
                                      : Instantiate(templatePath, Content(), Activation::Inactive);
    view = views_.insert(views_.end(), {node, std::string(templatePath), kSpare});
  }
  Node& cell = *view->node;
  // Placed while inactive, so that the cell has its position and size by the time it wakes.
  Place(cell, filling_);
  view->dataIndex = filling_;
  cell.SetActive(true);
  return cell;
}

void RecyclingList::Place(Node& cell, int dataIndex) const {
  const Span span = spans_.at(dataIndex);
  const float start = LeadingPadding() + span.start;
  const float end = LeadingPadding() + span.end;
  if (IsVertical()) {
    cell.SetAnchors({0, 1}, {1, 1});
    // y points up from the top edge, hence the signs: a span of 110 to 160 with top padding 20
    // gives offsets of -180 and -130.
    cell.SetOffsets({padding_.left, -end}, {-padding_.right, -start});
  } else {
    cell.SetAnchors({0, 0}, {0, 1});
    cell.SetOffsets({start, padding_.bottom}, {end, -padding_.top});
  }
}

Node* RecyclingList::CellAt(int dataIndex) const {
  const auto view = std::ranges::find(views_, dataIndex, &View::dataIndex);
  // Spare views carry kSpare as their index, so a search for it could find one.
  return dataIndex == kSpare || view == views_.end() ? nullptr : view->node.Get();
}

}  // namespace qf::inline engine
