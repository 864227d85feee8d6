#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/scene/component.h"

namespace qf::inline engine {

/// A scene on its way in. It is read in the frame after the request and replaces the running one once allowed to.
struct SceneLoad {
  /// Where the progress rests until activation is allowed.
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The two trees: the world, in world units, and the canvas over it, with its origin in the middle. Both have y up.
class Scene {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kMinCanvasHeight = 1920;
  static constexpr float kMaxCanvasHeight = 2520;

  Scene();
  ~Scene();

  static Scene& Current() { return Singleton<Scene>(); }
  static Node& World() { return *Current().world_; }
  static Node& Canvas() { return *Current().canvas_; }

  /// The first T on an active node.
  template <class T>
  static T* FindActive() {
    for (Node* root : {&World(), &Canvas()}) {
      for (const Handle<T>& match : root->GetAllInChildren<T>()) {
        if (match->GetNode().IsActive()) return match;
      }
    }
    return nullptr;
  }

  /// Sizes the canvas for a window, in pixels. Shapes beyond the allowed heights get bars.
  void SetScreen(Vec2 pixels, Insets safeAreaPixels = {});
  Vec2 ScreenSize() const { return screenSize_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// What notches and system bars cover, in canvas units.
  Insets SafeArea() const { return safeArea_; }
  /// Window pixels have their origin top left and y down.
  Vec2 PixelToCanvas(Vec2 pixel) const;
  Vec2 CanvasToPixel(Vec2 point) const;
  Signal<> ScreenChanged;

  /// Replaces every node that is not kept with those of "Scenes/<name>.xml", at once. A scene file is a <Scene> of
  /// <World> and <Canvas> sections and <Include scene="Scenes/..."/> lines. A bad one is logged and gives false.
  bool Load(std::string_view name);
  std::shared_ptr<SceneLoad> LoadAsync(std::string name);

 private:
  friend class Component;
  friend class Engine;
  friend class Node;
  friend class TemplateBuilder;

  void AdvanceLoad();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  bool FlushDestroyed();
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  void Clear(bool keptToo);

  std::unique_ptr<Node> world_;
  std::unique_ptr<Node> canvas_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Node>> doomedNodes_;
  std::vector<Handle<Component>> doomedComponents_;
  std::shared_ptr<SceneLoad> load_;
  Vec2 screenSize_;
  float pixelsPerUnit_ = 1;
  Insets safeArea_;
};

}  // namespace qf::inline engine
