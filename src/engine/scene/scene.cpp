/*
 * Runs the two node trees through a frame and through scene changes. Components wait in a starting
 * list, move to the updating list when their Start runs, and drop out once they are no longer live
 * or want no updates. Destruction is queued and carried out by FlushDestroyed, while Load clears
 * and rebuilds at once. The lists hold handles that can turn null when a hook destroys something,
 * so every pass tests an entry before using it.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/template_library.h"

namespace qf::inline engine {
namespace {

// Until a window says otherwise: a common phone.
constexpr Vec2 kDefaultScreen{1080, 2340};

std::string ScenePath(std::string_view name) { return fmt::format("Scenes/{}", name); }

}  // namespace

Scene::Scene() : world_(new Node("World")), canvas_(new Node("Canvas")) {
  world_->active_ = true;
  canvas_->active_ = true;
  SetScreen(kDefaultScreen);
}

Scene::~Scene() = default;

void Scene::SetScreen(Vec2 pixels, Insets safeAreaPixels) {
  if (pixels.x < 1 || pixels.y < 1) return;
  // A 1920 by 1920 window asks for a height of 1080 and gets 1920; the scale is then min(1.78, 1)
  // = 1, which leaves bars of 420 pixels at the left and right.
  const Vec2 canvas{kCanvasWidth, std::clamp(kCanvasWidth * pixels.y / pixels.x, kMinCanvasHeight, kMaxCanvasHeight)};
  screenSize_ = pixels;
  pixelsPerUnit_ = std::min(pixels.x / canvas.x, pixels.y / canvas.y);

  const Vec2 bars = (pixels - canvas * pixelsPerUnit_) / 2;
  // A bar already keeps the canvas clear of part of the inset: 500 pixels behind a bar of 420
  // cover 80.
  const auto covered = [this](float inset, float bar) { return std::max(0.0f, inset - bar) / pixelsPerUnit_; };
  safeArea_ = {covered(safeAreaPixels.left, bars.x), covered(safeAreaPixels.top, bars.y),
               covered(safeAreaPixels.right, bars.x), covered(safeAreaPixels.bottom, bars.y)};
  canvas_->SetSize(canvas);
  ScreenChanged();
}

// At scale 1 on a 1080 by 2340 screen, pixel (0, 0) is canvas point (-540, 1170).
Vec2 Scene::PixelToCanvas(Vec2 pixel) const { return (pixel - screenSize_ / 2) * Vec2{1, -1} / pixelsPerUnit_; }

Vec2 Scene::CanvasToPixel(Vec2 point) const { return point * Vec2{1, -1} * pixelsPerUnit_ + screenSize_ / 2; }

bool Scene::Load(std::string_view name) {
  TemplateBuilder builder;
  try {
    // Fetched before Clear, so a scene that the library cannot supply leaves the running one in
    // place. An error further down discards the new nodes when the old ones are already gone.
    const Attributes& scene = Singleton<TemplateLibrary>().Get(ScenePath(name));
    Clear(false);
    builder.BuildScene(scene);
    builder.Configure();
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
    builder.Discard();
    return false;
  }
  builder.Activate();
  return true;
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string name) {
  load_ = std::make_shared<SceneLoad>();
  load_->name = std::move(name);
  return load_;
}

void Scene::AdvanceLoad() {
  if (!load_) return;
  if (load_->progress < SceneLoad::kReady) {
    try {
      Singleton<TemplateLibrary>().Get(ScenePath(load_->name));
    } catch (const TemplateError&) {
      // `Load` meets the same error, and reports it.
    }
    load_->progress = SceneLoad::kReady;
  } else if (load_->allowActivation) {
    // Taken out of load_ first, so that a LoadAsync called by a component during Load is not lost.
    const std::shared_ptr<SceneLoad> load = std::exchange(load_, nullptr);
    Load(load->name);
    load->progress = 1;
    load->isDone = true;
  }
}

// The loops below go by index, because the hooks enable and make further components.
void Scene::RunStarts() {
  // Components enlisted by a Start land behind this count and wait for the next call; the erase
  // below removes just the part handled here.
  const std::size_t count = starting_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = starting_[i];
    if (!component) continue;
    if (!component->live_) {
      component->listed_ = false;
      continue;
    }
    component->started_ = true;
    updating_.emplace_back(component);
    component->Call(&Component::Start);
  }
  starting_.erase(starting_.begin(), starting_.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scene::RunUpdates() {
  std::erase_if(updating_, [](Component* component) {
    if (component) component->listed_ = component->live_ && (component->wantsUpdate_ || component->wantsLateUpdate_);
    return !component || !component->listed_;
  });
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component* component = updating_[i];
    if (component && component->live_ && component->wantsUpdate_) component->Call(&Component::Update);
  }
}

void Scene::RunLateUpdates() {
  for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
    Component* component = updating_[i];
    if (component && component->live_ && component->wantsLateUpdate_) component->Call(&Component::LateUpdate);
  }
}

bool Scene::FlushDestroyed() {
  const bool any = !doomedNodes_.empty() || !doomedComponents_.empty();
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    // Taking the list out lets a hook doom more while it is walked; the outer loop goes on until
    // both lists are empty.
    for (Component* component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
    for (Node* node : std::exchange(doomedNodes_, {})) {
      if (node) DestroyNow(*node);
    }
  }
  return any;
}

void Scene::DestroyNow(Node& node) {
  for (Component* component : node.GetAllInChildren<Component>()) {
    if (component) component->ShutDown();
  }
  node.Detach();
}

void Scene::DestroyNow(Component& component) {
  component.ShutDown();
  Node& node = component.GetNode();
  // The roles are bare pointers, which would dangle once the component is freed.
  std::replace(node.roles_.begin(), node.roles_.end(), &component, static_cast<Component*>(nullptr));
  const auto place = std::find_if(node.components_.begin(), node.components_.end(),
                                  [&](const auto& candidate) { return candidate.get() == &component; });
  // Held until the function ends, so the destructor runs when components_ is already whole again.
  const std::unique_ptr<Component> removed = std::move(*place);
  node.components_.erase(place);
}

void Scene::Clear(bool keptToo) {
  std::vector<Handle<Node>> leaving;
  std::vector<Handle<Component>> components;
  for (const Node* root : {world_.get(), canvas_.get()}) {
    for (const auto& node : root->children_) {
      if (node->kept_ && !keptToo) continue;
      leaving.emplace_back(node.get());
      node->Collect(components);
    }
  }
  // Everything is told before anything is freed, the first to wake last, so that managers can still reach each other.
  std::reverse(components.begin(), components.end());
  // Has to be stable to keep the reversal among equals: wake orders 0, 1, 0 for A, B, C end as B,
  // C, A.
  std::stable_sort(components.begin(), components.end(),
                   [](const Component* a, const Component* b) { return a->WakeOrder() > b->WakeOrder(); });
  for (Component* component : components) {
    if (component) component->ShutDown();
  }
  for (auto node = leaving.rbegin(); node != leaving.rend(); ++node) {
    // This shuts the components down a second time, so ShutDown has to accept repeats.
    if (*node) DestroyNow(**node);
  }
}

}  // namespace qf::inline engine
