#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "platform/platform.h"

union SDL_Event;

namespace qf::platform {

struct WindowDef {
  /// In pixels; zero for a portrait window that fits the display.
  Vec2 size;
  bool fullscreen = false;
  /// A GL context with nothing on screen, which needs no display.
  bool offscreen = false;
};

/// The window with its GL context, and the touches, keys and focus changes that come through it.
class Window {
 public:
  /// Throws std::runtime_error, in words for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowDef& def);
  ~Window();

  /// The folder in which this user's player files live.
  static std::string UserDataFolder();

  void SetIcon(const std::string& pngFile);
  WindowHooks Hooks();

  /// Hands what has happened to the running engine and platform, waiting up to `seconds` for something to.
  void PumpEvents(double seconds);
  /// Shows the back buffer whole, waiting for that many refreshes of the screen where the driver can.
  void Present(int vSyncCount);
  /// Whether `PresentParts` can be used: the window shows parts of its back buffer and keeps it as it is, so that a
  /// frame need paint only what changed into it. Only with software GL, where every pixel painted or copied costs the
  /// processor, and where a swap waits for no refresh anyway.
  bool ShowsParts() const;
  /// Shows those rectangles of the back buffer, in pixels from the lower left as GL has them, and keeps it.
  void PresentParts(std::span<const Rect> parts);
  /// Of the display that shows the window, in whole hertz; 0 when unknown.
  int RefreshRate() const;

  Vec2 PixelSize() const;
  bool IsVisible() const;
  /// True once after the system lost what the window showed.
  bool TakeRepaintRequest();

 private:
  struct State;

  void Handle(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleWindowChange(int change);
  /// Makes the back buffer take the window's new size before the next frame is painted into it.
  void FollowNewSize();
  Vec2 MouseToCanvas(int x, int y) const;

  std::unique_ptr<State> state_;
};

}  // namespace qf::platform
