#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qf::inline engine {

/// Something that sizes its node or places its children. It runs late in a frame in which something it depends on has
/// changed, and not at all while it is disabled or inactive.
class Layout : public Component {
 public:
  /// Runs every enabled layout in this subtree now, for code that needs the result in this frame.
  static void RebuildNow(Node& root);

  /// Runs the layouts that are due, ahead of their turn.
  static void Flush();

  /// Asks for a run after a change that a layout cannot notice, such as a child's scale.
  void MarkDirty();

 protected:
  /// Which of the node's own sides follow its content.
  enum class Fit { None, Width, Height, Both };

  virtual void Arrange() = 0;

  void ReadFit(const Attributes& attributes, Fit fallback);
  bool FitsWidth() const { return fit_ == Fit::Width || fit_ == Fit::Both; }
  bool FitsHeight() const { return fit_ == Fit::Height || fit_ == Fit::Both; }
  void FitTo(Vec2 contentSize);

  void OnEnable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }

 private:
  friend class LayoutQueue;

  static void RunSubtree(Node& root);
  void RunNow();

  Fit fit_ = Fit::None;
  Vec2 minSize_;
  bool dirty_ = false;
  bool arranging_ = false;
};

/// Optional, on a child of a layout group: leaves it out, or gives it a share of a row's or column's spare room.
class LayoutItem final : public Component {
 public:
  bool IsIgnored() const { return ignored_; }
  float Flex() const { return flex_; }

 private:
  void Configure(const Attributes& attributes) override;

  bool ignored_ = false;
  float flex_ = 0;
};

/// Places its active children in order.
class LayoutGroup : public Layout {
 public:
  Insets Padding() const { return padding_; }
  void SetPadding(Insets padding);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);

 protected:
  void Configure(const Attributes& attributes) override;

  /// The children to place, in the order of placing.
  const std::vector<Node*>& CollectItems();
  /// The room that a child takes.
  Vec2 Extent(const Node& child) const;
  Vec2 PaddingSize() const { return {padding_.left + padding_.right, padding_.top + padding_.bottom}; }
  Vec2 InnerSize() const { return GetNode().Size() - PaddingSize(); }
  /// Puts a child's top left corner that far right of and below the padding's.
  void Place(Node& child, Vec2 offset) const;
  /// How much of any spare room goes to the left of and above the children.
  Vec2 Alignment() const { return alignment_; }

 private:
  std::vector<Node*> items_;
  Insets padding_;
  Vec2 spacing_;
  Vec2 alignment_{0.5f, 0.5f};
  bool reverse_ = false;
  bool useScale_ = false;
};

/// What rows and columns share.
class LineLayout : public LayoutGroup {
 protected:
  LineLayout(float Vec2::*along, float Vec2::*across) : along_(along), across_(across) {}

 private:
  void Configure(const Attributes& attributes) override;
  void Arrange() override;
  float FlexOf(const Node& child) const;

  float Vec2::*along_;
  float Vec2::*across_;
  bool stretch_ = false;
  bool expand_ = false;
};

/// Left to right.
class Row final : public LineLayout {
 public:
  Row() : LineLayout(&Vec2::x, &Vec2::y) {}
};

/// Top to bottom.
class Column final : public LineLayout {
 public:
  Column() : LineLayout(&Vec2::y, &Vec2::x) {}
};

/// Cells of one size, row by row. A short last row follows the alignment.
class Grid final : public LayoutGroup {
 public:
  /// With 0, as many as fit.
  void SetColumns(int columns);
  void SetCellSize(Vec2 size);

 private:
  void Configure(const Attributes& attributes) override;
  void Arrange() override;

  Vec2 cellSize_{100, 100};
  int columns_ = 0;
};

/// Sizes its node to a text (its own or a descendant's) or to a child's rectangle, plus padding.
/// A layout group needs none: it has a `fit` attribute of its own.
class SizeFitter final : public Layout {
 private:
  void Configure(const Attributes& attributes) override;
  void Arrange() override;
  Vec2 Measure() const;

  Handle<Node> content_;
  Insets padding_;
  /// Where a text wraps when the width follows it; 0 for nowhere.
  float maxWidth_ = 0;
};

}  // namespace qf::inline engine
