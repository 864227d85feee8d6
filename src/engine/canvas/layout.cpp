/*
 * Sizes nodes to their content and places children in rows, columns and grids. A change marks a
 * layout dirty and queues it; the queue runs due layouts in rounds, deepest first, and what one
 * Arrange changes can queue others for the next round. A group measures its children, then fits
 * its own node, and only then places them in the room that results. The queue and the layouts
 * share dirty_, which stops a second request while one is pending.
 */
#include "engine/canvas/layout.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/draw/canvas_group.h"
#include "engine/text/text.h"

namespace qf::inline engine {

QF_COMPONENT(LayoutItem);
QF_COMPONENT(Row);
QF_COMPONENT(Column);
QF_COMPONENT(Grid);
QF_COMPONENT(SizeFitter);

/// The layouts that are due. Inner ones run first, since their sizes decide the outer ones.
class LayoutQueue final : public System {
 public:
  LayoutQueue() : System(Phase::Layout) {}

  void Add(Layout& layout) {
    int depth = 0;
    for (const Node* node = &layout.GetNode(); node; node = node->Parent()) ++depth;
    due_.push_back({&layout, depth});
  }

  void Tick() override {
    // An Arrange may call Flush; running_ is then being walked and must not be swapped or cleared
    // under it.
    if (!running_.empty()) return;
    Resume();
    for (int round = 0; round < kMaxRounds && !due_.empty(); ++round) {
      running_.swap(due_);
      // Depth 5 goes before depth 3. What these runs mark dirty lands in due_ and waits for the
      // next round.
      std::ranges::sort(running_, std::greater(), &Entry::depth);
      for (const Entry& entry : running_) {
        Layout* layout = entry.layout;
        // The layout may be gone, or RunNow may have cleared the flag since, as happens through
        // RebuildNow.
        if (!layout || !layout->dirty_) continue;
        if (!layout->IsActiveAndEnabled()) {
          // Without this, MarkDirty would return early when the layout is enabled again, and it
          // would not be queued.
          layout->dirty_ = false;
        } else if (IsUnseen(layout->GetNode())) {
          waiting_.push_back(entry);
        } else {
          layout->dirty_ = false;
          layout->RunNow();
        }
      }
      running_.clear();
    }
  }

 private:
  struct Entry {
    Handle<Layout> layout;
    int depth;
  };
  /// Each round carries a change one level up or down. Layouts that feed each other go on in the next frame.
  static constexpr int kMaxRounds = 16;

  /// Under a group that neither draws nor takes touches, as a hidden UI element is: such a layout stays due until it
  /// is seen again. A group that is only fading in is laid out, since its owner may place things by what it holds.
  static bool IsUnseen(const Node& node) {
    for (const Node* outer = &node; outer; outer = outer->Parent()) {
      const auto* group = outer->GetRole<CanvasGroup>(Role::Group);
      if (group && group->IsEnabled() && group->Alpha() <= 0 && !group->BlocksTouches()) return true;
    }
    return false;
  }

  void Resume() {
    std::erase_if(waiting_, [this](const Entry& entry) {
      // Still unseen and due: stays in waiting_. Others go back to due_, except those whose layout
      // is gone.
      if (entry.layout && entry.layout->dirty_ && IsUnseen(entry.layout->GetNode())) return false;
      if (entry.layout) due_.push_back(entry);
      return true;
    });
  }

  std::vector<Entry> due_;
  std::vector<Entry> running_;
  std::vector<Entry> waiting_;
};

// Runs the subtree first, dirty or not, then the queue, for layouts that those runs marked and
// whatever else was due. Inside a Tick that is already running layouts, the second step does
// nothing.
void Layout::RebuildNow(Node& root) {
  RunSubtree(root);
  Flush();
}

void Layout::RunSubtree(Node& root) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (root.ChildAt(i).IsActiveSelf()) RunSubtree(root.ChildAt(i));
  }
  if (Layout* layout = root.Get<Layout>(); layout && layout->IsEnabled()) layout->RunNow();
}

void Layout::Flush() { Singleton<LayoutQueue>().Tick(); }

void Layout::MarkDirty() {
  // arranging_ drops the requests that Arrange causes by resizing its own node; without it a
  // layout could queue itself again by running.
  if (dirty_ || arranging_ || !IsActiveAndEnabled()) return;
  dirty_ = true;
  Singleton<LayoutQueue>().Add(*this);
}

void Layout::RunNow() {
  dirty_ = false;
  arranging_ = true;
  log::Guarded("a layout", [this] { Arrange(); });
  arranging_ = false;
}

void Layout::ReadFit(const Attributes& attributes, Fit fallback) {
  fit_ = attributes.Choice<Fit>(
      "fit", {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}}, fallback);
  attributes.Read("minSize", minSize_);
}

void Layout::FitTo(Vec2 contentSize) {
  if (FitsWidth()) GetNode().SetWidth(std::max(contentSize.x, minSize_.x));
  if (FitsHeight()) GetNode().SetHeight(std::max(contentSize.y, minSize_.y));
}

void LayoutItem::Configure(const Attributes& attributes) {
  attributes.Read("ignoreLayout", ignored_);
  attributes.Read("flex", flex_);
}

void LayoutGroup::Configure(const Attributes& attributes) {
  ReadFit(attributes, Fit::None);
  attributes.Read("padding", padding_);
  attributes.Read("spacing", spacing_);
  attributes.Read("reverse", reverse_);
  attributes.Read("useScale", useScale_);
  alignment_ = attributes.Choice<Vec2>("align",
                                       {{"top-left", {0, 0}},
                                        {"top", {0.5f, 0}},
                                        {"top-right", {1, 0}},
                                        {"left", {0, 0.5f}},
                                        {"center", {0.5f, 0.5f}},
                                        {"right", {1, 0.5f}},
                                        {"bottom-left", {0, 1}},
                                        {"bottom", {0.5f, 1}},
                                        {"bottom-right", {1, 1}}},
                                       alignment_);
}

void LayoutGroup::SetPadding(Insets padding) {
  padding_ = padding;
  MarkDirty();
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  MarkDirty();
}

// Refills items_, so the returned list holds only until the next call.
const std::vector<Node*>& LayoutGroup::CollectItems() {
  items_.clear();
  for (const auto& child : GetNode().Children()) {
    const auto* item = child->Get<LayoutItem>();
    if (child->IsActiveSelf() && !(item && item->IsIgnored())) items_.push_back(child.get());
  }
  if (reverse_) std::ranges::reverse(items_);
  return items_;
}

Vec2 LayoutGroup::Extent(const Node& child) const {
  return useScale_ ? child.Size() * Vec2{std::abs(child.Scale().x), std::abs(child.Scale().y)} : child.Size();
}

void LayoutGroup::Place(Node& child, Vec2 offset) const {
  const Rect rect = GetNode().LocalRect();
  const Vec2 extent = Extent(child);
  // Offsets count down while local y counts up. In a rect from (-100, -50) to (100, 50) with
  // padding 10, a 40 by 20 child at offset 0 has its lower left corner at (-90, 20) and, with a
  // centred pivot, its position at (-70, 30).
  const Vec2 lowerLeft{rect.min.x + padding_.left + offset.x, rect.max.y - padding_.top - offset.y - extent.y};
  child.SetLocalPosition(lowerLeft + extent * child.Pivot());
}

void LineLayout::Configure(const Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  attributes.Read("stretch", stretch_);
  attributes.Read("expand", expand_);
}

float LineLayout::FlexOf(const Node& child) const {
  // A LayoutItem overrides expand_, even with a flex of 0.
  if (const auto* item = child.Get<LayoutItem>()) return std::max(item->Flex(), 0.0f);
  return expand_ ? 1 : 0;
}

void LineLayout::Arrange() {
  const std::vector<Node*>& items = CollectItems();
  const float gap = Spacing().*along_;

  Vec2 needed;
  float flexSum = 0;
  for (const Node* item : items) {
    const float flex = FlexOf(*item);
    flexSum += flex;
    // A flexible child adds at most its gap along the line, as its length comes from what the
    // others leave.
    needed.*along_ += (flex > 0 ? 0 : Extent(*item).*along_) + (item == items.front() ? 0 : gap);
    // A child that takes its breadth from the group cannot also give it.
    const bool followsGroup = item->AnchorMin().*across_ != item->AnchorMax().*across_;
    if (!followsGroup) needed.*across_ = std::max(needed.*across_, Extent(*item).*across_);
  }
  FitTo(needed + PaddingSize());

  const Vec2 room = InnerSize();
  const float spare = room.*along_ - needed.*along_;
  Vec2 offset;
  // Flexible children use up positive spare room, so nothing is left to align. When the children
  // overflow by 40, centring starts them at -20 and splits the overflow between both ends.
  offset.*along_ = flexSum > 0 && spare > 0 ? 0 : spare * Alignment().*along_;
  for (Node* item : items) {
    Vec2 size = item->Size();
    // With 200 spare, flex 1 and 3 get 50 and 150.
    if (const float flex = FlexOf(*item); flex > 0) size.*along_ = std::max(spare, 0.0f) * flex / flexSum;
    if (stretch_) size.*across_ = room.*across_;
    if (size != item->Size()) item->SetSize(size);
    offset.*across_ = (room.*across_ - Extent(*item).*across_) * Alignment().*across_;
    Place(*item, offset);
    offset.*along_ += Extent(*item).*along_ + gap;
  }
}

void Grid::Configure(const Attributes& attributes) {
  LayoutGroup::Configure(attributes);
  attributes.Read("cellSize", cellSize_);
  attributes.Read("columns", columns_);
}

void Grid::SetColumns(int columns) {
  columns_ = columns;
  MarkDirty();
}

void Grid::SetCellSize(Vec2 size) {
  cellSize_ = size;
  MarkDirty();
}

void Grid::Arrange() {
  const std::vector<Node*>& items = CollectItems();
  const int count = static_cast<int>(items.size());
  const Vec2 pitch = cellSize_ + Spacing();
  // A row of n columns holds n - 1 gaps, so one gap is added to the room: 320 wide with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. A pitch below 1 is not divided by; count stands in.
  const int fitting = pitch.x >= 1 ? static_cast<int>((InnerSize().x + Spacing().x) / pitch.x) : count;
  // At least 1, as an empty grid would otherwise divide by zero below. At most count, so that a
  // few cells are aligned by the columns they fill.
  const int columns = std::max(std::min(columns_ > 0 ? columns_ : fitting, count), 1);
  const int rows = (count + columns - 1) / columns;
  const auto span = [&](int across, int down) {
    return pitch * Vec2{static_cast<float>(across), static_cast<float>(down)};
  };
  FitTo((count > 0 ? span(columns, rows) - Spacing() : Vec2{}) + PaddingSize());

  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // Each row has its own spare width. With 7 cells in 3 columns the last is alone in its row:
    // 320 - 100 = 220, so centred it starts at 110.
    const Vec2 spare = InnerSize() - (span(inRow, rows) - Spacing());
    items[i]->SetSize(cellSize_);
    Place(*items[i], spare * Alignment() + span(i % columns, row));
  }
}

void SizeFitter::Configure(const Attributes& attributes) {
  ReadFit(attributes, Fit::Both);
  attributes.Read("padding", padding_);
  attributes.Read("maxWidth", maxWidth_);
  if (attributes.Has("content")) {
    content_ = Child(attributes.String("content"));
  } else if (Text* text = GetNode().GetInChildren<Text>()) {
    content_ = text->GetNode();
  } else {
    attributes.Fail("a SizeFitter needs a text or a content attribute; a Row, Column or Grid takes fit by itself");
  }
  if (Text* text = content_->Get<Text>()) text->PreferredSizeChanged.Connect(this, [this] { MarkDirty(); });
}

Vec2 SizeFitter::Measure() const {
  const Text* text = content_->Get<Text>();
  if (!text) return content_->Size();
  // When the width does not follow the text, the text wraps inside it: 200 less padding of 10 on
  // each side gives 180.
  const float wrapAt = FitsWidth() ? maxWidth_ : GetNode().Size().x - padding_.left - padding_.right;
  const Vec2 size = text->PreferredSize(std::max(wrapAt, 0.0f));
  // A hair more, so that rounding cannot make the text wrap or shrink in the box that was made for it.
  constexpr float kSlack = 1.001f;
  return size * kSlack;
}

void SizeFitter::Arrange() {
  if (content_) FitTo(Measure() + Vec2{padding_.left + padding_.right, padding_.top + padding_.bottom});
}

}  // namespace qf::inline engine
