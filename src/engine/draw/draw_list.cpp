/*
 * Turns a scene into one frame's quads, back to front. Build empties the list, sends the world and
 * then the canvas through one painter that writes into it, and last drops what a cover over the
 * whole screen hides. World drawables are gathered and sorted by key before they paint, while
 * canvas nodes paint in tree order, a parent before its children. FindRuns splits a finished batch
 * into stretches for single draw calls.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/camera.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/drawable.h"
#include "engine/draw/mask.h"
#include "engine/draw/painter.h"
#include "engine/draw/rect_math.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scene.h"

namespace qf::inline engine {
namespace {

// Padding bytes have no set value, so with them operator== could tell equal lists apart.
static_assert(sizeof(DrawList::Vertex) == 3 * sizeof(Vec2) + 12, "Vertices are compared as bytes: no padding");

template <class T>
const T* EnabledRole(const Node& node, Role role) {
  const T* component = node.GetRole<T>(role);
  return component && component->IsEnabled() ? component : nullptr;
}

// Eight bits of layer, then 32 of order, then 24 of arrival.
std::uint64_t SortKey(const Sorting& sorting, std::size_t arrival) {
  // Both numbers are moved to start from zero, so that negative ones sort first as unsigned bits:
  // order -1 becomes 0x7FFFFFFF and order 0 becomes 0x80000000. The layer must lie from -128 to
  // 127 and the arrival below 2^24 to fit their bits.
  const auto layer = static_cast<std::uint64_t>(std::int64_t{sorting.layer} + 128);
  const auto order = static_cast<std::uint64_t>(static_cast<std::int64_t>(sorting.order) - INT32_MIN);
  return layer << 56 | order << 24 | arrival;
}

void Paint(const Drawable& drawable, Painter& painter) {
  painter.SetSpace(drawable.GetNode().WorldMatrix());
  drawable.Draw(painter);
}

}  // namespace

void DrawList::Build(const Scene& scene) {
  vertices_.clear();
  batches_.clear();
  covers_.clear();
  hiddenPages_.clear();
  const Node& canvas = scene.Canvas();
  canvasSize_ = canvas.Size();
  const Rect screen{canvasSize_ * -0.5f, canvasSize_ * 0.5f};
  background_ = ToPixel(Camera::Main() ? Camera::Main()->Background() : Color{0, 0, 0});

  Painter painter(*this,
                  {.rootToCanvas = Camera::MainWorldToCanvas(), .unit = 1 / kDesignUnitsPerWorldUnit, .clip = screen});
  DrawSorted(scene.World(), painter);
  // The canvas starts from a fresh state, without the camera's transform and unit.
  painter.GetState() = {.clip = screen};
  DrawCanvas(canvas, painter);
  DropHidden();
}

// A page over the whole screen leaves those below unseen, whatever moves on them.
void DrawList::DropHidden() {
  const Rect screen{canvasSize_ * -0.5f, canvasSize_ * 0.5f};
  const auto hidesScreen = [&](const Cover& cover) {
    // Each corner of the screen is on the inner side of each of the cover's edges, which a mirrored picture turns.
    const auto& corners = cover.corners;
    // The cross product at the first corner is negative when the corners run clockwise; the edge
    // tests below then flip their sign.
    const float turn = Cross(corners[1] - corners[0], corners[3] - corners[0]) < 0 ? -1.f : 1.f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
      for (const Vec2 corner : CornersOf(screen)) {
        if (turn * Cross(to - from, corner - from) < 0) return false;
      }
    }
    return true;
  };
  // Searched from the top, as the highest such cover drops the most quads. Nothing lies below quad
  // 0.
  const auto top = std::find_if(covers_.rbegin(), covers_.rend(), hidesScreen);
  if (top == covers_.rend() || top->quad == 0) return;
  const int hidden = top->quad;
  for (const Batch& batch : batches_) {
    if (batch.firstQuad >= hidden) break;
    // A batch that straddles the cut gives all its pages, even those that its remaining quads use.
    for (int i = 0; i < batch.pageCount; ++i) {
      if (std::ranges::find(hiddenPages_, batch.pages[i]) == hiddenPages_.end()) hiddenPages_.push_back(batch.pages[i]);
    }
    const TexturePage* shape = batch.masking.shape ? batch.masking.shape->page : nullptr;
    if (shape && std::ranges::find(hiddenPages_, shape) == hiddenPages_.end()) hiddenPages_.push_back(shape);
  }
  vertices_.erase(vertices_.begin(), vertices_.begin() + static_cast<std::ptrdiff_t>(hidden) * 4);
  std::erase_if(batches_, [&](const Batch& batch) { return batch.firstQuad + batch.quadCount <= hidden; });
  for (Batch& batch : batches_) {
    // With 6 quads hidden, a batch of 5 from quad 4 loses 2 and becomes 3 from quad 0; one from
    // quad 9 loses none and starts at 3.
    const int dropped = std::max(hidden - batch.firstQuad, 0);
    batch.quadCount -= dropped;
    batch.firstQuad += dropped - hidden;
  }
  // The base is one past the found cover, so the cover itself stays, and its quad becomes 0.
  covers_.erase(covers_.begin(), top.base() - 1);
  for (Cover& cover : covers_) cover.quad -= hidden;
}

void DrawList::FindRuns(const Batch& batch, int firstQuad, int endQuad, const Rect& area,
                        std::vector<Run>& runs) const {
  const auto reaches = [&](int quad) {
    const auto corners = std::span(vertices_).subspan(static_cast<std::size_t>(quad) * 4, 4);
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners.subspan(1)) bounds = Enclosing(bounds, corner.position);
    return bounds.Overlaps(area);
  };
  if (batch.pageCount <= 1) {
    for (int quad = firstQuad; quad < endQuad; ++quad) {
      if (!reaches(quad)) continue;
      runs.push_back({batch.pageCount == 1 ? std::uint8_t{0} : kNoSampler, firstQuad, endQuad - firstQuad});
      return;
    }
    return;
  }
  Run run{kNoSampler, firstQuad, 0};  // Its slot stays open until a quad of it samples a page.
  const auto flush = [&](int next) {
    if (run.quadCount > 0) runs.push_back(run);
    run = {kNoSampler, next, 0};
  };
  // Slots 0, none, 1 give a run of two quads with slot 0, then one with slot 1. A quad outside the
  // area also ends the run, which must be one unbroken stretch.
  for (int quad = firstQuad; quad < endQuad; ++quad) {
    const std::uint8_t slot = vertices_[static_cast<std::size_t>(quad) * 4].style.sampler;
    if (!reaches(quad)) {
      flush(quad + 1);
      continue;
    }
    if (slot != kNoSampler && run.slot != kNoSampler && slot != run.slot) flush(quad);
    if (slot != kNoSampler) run.slot = slot;
    ++run.quadCount;
  }
  flush(endQuad);
}

int DrawList::DrawCalls() const {
  const Rect screen{canvasSize_ * -0.5f, canvasSize_ * 0.5f};
  std::vector<Run> runs;
  for (const Batch& batch : batches_) FindRuns(batch, batch.firstQuad, batch.firstQuad + batch.quadCount, screen, runs);
  return static_cast<int>(runs.size());
}

bool DrawList::operator==(const DrawList& other) const {
  return canvasSize_ == other.canvasSize_ && background_ == other.background_ && batches_ == other.batches_ &&
         vertices_.size() == other.vertices_.size() &&
         (vertices_.empty() ||
          std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

void DrawList::DrawCanvas(const Node& node, Painter& painter) {
  const auto* group = EnabledRole<CanvasGroup>(node, Role::Group);
  const auto* mask = EnabledRole<Mask>(node, Role::Mask);
  const auto* drawable = EnabledRole<Drawable>(node, Role::Visual);
  if ((group && group->Alpha() <= 0) || node.Scale().x == 0 || node.Scale().y == 0) return;

  Painter::State& state = painter.GetState();
  // Copied only where a group or mask may change the state for the subtree, and put back at the
  // end so that siblings don't inherit it.
  const auto inherited = group || mask ? std::optional(state) : std::nullopt;
  if (group) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, while the stronger grey wins.
    state.alpha *= Clamp01(group->Alpha());
    state.grey = std::max(state.grey, group->Grey());
  }
  if (drawable && !(mask && mask->HidesGraphic())) Paint(*drawable, painter);
  // Applied after the node's own graphic has painted, so it affects only the children.
  if (mask) mask->Apply(painter);
  if (!IsEmpty(state.clip)) {
    for (const auto& child : node.Children()) {
      if (child->IsActiveSelf()) DrawCanvas(*child, painter);
    }
  }
  if (inherited) state = *inherited;
}

// `sorted_` is used as a stack: a group's members lie above the entries of the groups around it.
void DrawList::DrawSorted(const Node& root, Painter& painter) {
  const std::size_t begin = sorted_.size();
  // Passing true keeps a group from adding itself again, which would recurse without end.
  Collect(root, true);
  const std::size_t end = sorted_.size();
  std::ranges::sort(sorted_.begin() + begin, sorted_.end(), {}, &Sorted::key);
  // Goes by index, as a nested group pushes its members onto the same vector, which may move its
  // storage, before cutting it back.
  for (std::size_t i = begin; i < end; ++i) {
    if (const Node* group = sorted_[i].group) {
      DrawSorted(*group, painter);
    } else {
      Paint(*sorted_[i].drawable, painter);
    }
  }
  sorted_.resize(begin);
}

void DrawList::Collect(const Node& node, bool isRoot) {
  if (const auto* group = isRoot ? nullptr : EnabledRole<SortingGroup>(node, Role::Sorting)) {
    // One entry stands for the group's whole subtree, so nothing outside can sort between its
    // members.
    sorted_.push_back({SortKey(group->GetSorting(), sorted_.size()), nullptr, &node});
    return;
  }
  if (const auto* drawable = EnabledRole<Drawable>(node, Role::Visual)) {
    sorted_.push_back({SortKey(drawable->GetSorting(), sorted_.size()), drawable, nullptr});
  }
  for (const auto& child : node.Children()) {
    if (child->IsActiveSelf()) Collect(*child, false);
  }
}

}  // namespace qf::inline engine
