/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on the
 * engine's input, scene and lifecycle. The constructor sets hints before the video subsystem
 * starts and GL attributes before the window exists, because SDL reads them at those moments.
 * PumpEvents passes events to Handle, which sends fingers and window changes on to their own
 * handlers; pointer positions become pixels first and canvas points after that. A finished frame
 * reaches the screen through Present, or through PresentParts where the constructor found a way to
 * show parts.
 */
#include "platform/sdl/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stb_image.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/lifecycle.h"
#include "platform/sdl/part_shower.h"

namespace qf::platform {
namespace {

constexpr const char* kTitle = "Quillfen";
constexpr float kDefaultAspect = 9.0f / 17;
// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplay = 0.9f;
constexpr Vec2 kSmallestWindow{216, 384};

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

// The height is bound by the display's height or by its width, whichever is tighter. On 1280 by
// 1024 that is min(921.6, 2417.8), so the window is about 487.9 by 921.6.
Vec2 FitToDisplay() {
  // These numbers stand in when SDL cannot tell the bounds, as the call's result is not checked.
  SDL_Rect usable{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = std::min(usable.h * kShareOfDisplay, usable.w / kDefaultAspect);
  return {height * kDefaultAspect, height};
}

// Takes the keys that edit rather than write. Characters arrive as SDL_TEXTINPUT, so other keys
// give nothing here and no letter is entered twice.
std::optional<Key> EditingKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
  }
}

// The GL driver and its loaders keep a few allocations for good. Unloaded when the last context goes, they would read
// as leaks under the address sanitizer, with nothing to name them by; kept loaded, they stay reachable. Offscreen
// contexts are for tools and tests, which run under the sanitizers.
void KeepLoadedLibrariesLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void*) {
        // The main program is listed with an empty name and is passed over. RTLD_NOLOAD loads
        // nothing new, and RTLD_NODELETE marks what is already loaded to stay. Returning 0 goes on
        // to the next library.
        if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

struct Window::State {
  // Also runs when the constructor throws, so each handle may still be null. The context goes
  // before its window, and the subsystems go last because the handles belong to them.
  ~State() {
    if (controller) SDL_GameControllerClose(controller);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Empty until the first Present, so that the first call sets the swap interval whatever it asks
  // for.
  std::optional<int> vSyncCount;
  SDL_GameController* controller = nullptr;
  // The finger that acts as the pointer; empty while none does.
  std::optional<SDL_FingerID> finger;
  bool needsRepaint = true;
  PartShower partShower;
};

Window::Window(const WindowDef& def) : state_(std::make_unique<State>()) {
  // The override priority beats a driver named in the environment, which a plain SDL_SetHint would
  // not.
  if (def.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Fingers have their own events. With mouse events made from them as well, one tap would press
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL would otherwise turn SIGINT and SIGTERM into a quit event; this way they keep their usual
  // effect.
  if (def.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
  // With no display SDL falls back to drawing into nothing, and the game would run on unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // The hint also reflects the environment variable, so a driver that was asked for by name, there
  // or through `offscreen`, is accepted.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("There is no display to open a window on");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const Vec2 size = def.size == Vec2{} ? FitToDisplay() : def.size;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (def.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  state_->window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                    static_cast<int>(size.y), flags);
  if (!state_->window) Fail("Cannot open a window with OpenGL ES 3");
  state_->context = SDL_GL_CreateContext(state_->window);
  if (!state_->context) Fail("There is no OpenGL ES 3");
  // Comes after the context is made, as the driver's libraries are loaded by then.
  if (def.offscreen) KeepLoadedLibrariesLoaded();
  // Relies on SDL_GL_CreateContext having made the new context current.
  if (!def.offscreen) state_->partShower = PartShowerFor(state_->window);
  SDL_SetWindowMinimumSize(state_->window, static_cast<int>(kSmallestWindow.x), static_cast<int>(kSmallestWindow.y));
}

// Defined here because the unique_ptr needs the complete State to delete it.
Window::~Window() = default;

std::string Window::UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "quillfen"), SDL_free);
  if (!path) Fail("There is no folder for the player's files");
  return path.get();
}

void Window::SetIcon(const std::string& pngFile) {
  int width = 0, height = 0;
  // Four channels are forced whatever the file has, which the row length of width * 4 and the
  // RGBA32 format below rely on. An unreadable file leaves the icon as it was.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load(pngFile.c_str(), &width, &height, nullptr, 4), stbi_image_free);
  if (!pixels) return;
  // The surface borrows the pixels, so it must be freed before they are.
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(state_->window, icon);
  SDL_FreeSurface(icon);
}

// The rumble hook holds a bare pointer to the State, so it must not be called once the window is
// gone.
WindowHooks Window::Hooks() {
  return {
      .setClipboard = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
      .openLink = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
      .rumble =
          [state = state_.get()](float low, float high, float seconds) {
            // Looking for devices is slow, so it is left out of start-up.
            if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
            // Tried again on every call until a controller opens, so one plugged in later is still
            // found.
            if (!state->controller && SDL_NumJoysticks() > 0) state->controller = SDL_GameControllerOpen(0);
            if (!state->controller) return;
            // Strengths from 0 to 1 become 0 to 65535, 0.5 giving 32767; 0.25 seconds become 250
            // milliseconds.
            SDL_GameControllerRumble(state->controller, static_cast<Uint16>(Clamp01(low) * UINT16_MAX),
                                     static_cast<Uint16>(Clamp01(high) * UINT16_MAX),
                                     static_cast<Uint32>(seconds * 1000));
          },
  };
}

// Waits for the first event only, then drains the queue without waiting. Less than a millisecond
// rounds down to 0, which does not wait at all.
void Window::PumpEvents(double seconds) {
  if (Input::Current().WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input::Current().WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  SDL_Event event;
  for (int found = SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000)); found;
       found = SDL_PollEvent(&event)) {
    Handle(event);
  }
}

void Window::Handle(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_QUIT: Engine::Current().RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(MouseToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(MouseToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // The state holds the buttons that are down, so moving the mouse without the left one is no
      // drag.
      if (event.motion.state & SDL_BUTTON_LMASK) input.PointerMove(MouseToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(MouseToCanvas(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = EditingKey(event.key.keysym.sym)) input.PressKey(*key);
      break;
    default: break;
  }
}

// The first finger down is the pointer; others are ignored until it lifts.
void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A trackpad's touches are not positions on the screen, so they are left out.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger's place as a share of the window: 0.5 across 1080 pixels is 540.
  const Vec2 point = Scene::Current().PixelToCanvas(Vec2{touch.x, touch.y} * PixelSize());
  if (event.type == SDL_FINGERDOWN && !state_->finger) {
    state_->finger = touch.fingerId;
    Input::Current().PointerDown(point);
  } else if (event.type == SDL_FINGERMOTION && state_->finger == touch.fingerId) {
    Input::Current().PointerMove(point);
  } else if (event.type == SDL_FINGERUP && state_->finger == touch.fingerId) {
    state_->finger.reset();
    Input::Current().PointerUp(point);
  }
}

void Window::HandleWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FollowNewSize();
      Scene::Current().SetScreen(PixelSize());
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: state_->needsRepaint = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      // An empty finger equals no id, so the rest of an interrupted touch is ignored until a
      // finger goes down anew.
      state_->finger.reset();
      Input::Current().PointerCancel();
      Platform::Current().Lifecycle().SetPaused(PauseCause::Window, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      state_->needsRepaint = true;
      Platform::Current().Lifecycle().SetPaused(PauseCause::Window, false);
      break;
    default: break;
  }
}

// The mouse comes in window points, which high-density displays make larger than pixels. With 500
// points across 1000 pixels the ratio is 2, and x = 120 becomes 240.
Vec2 Window::MouseToCanvas(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(state_->window, &width, nullptr);
  const float pixelsPerPoint = PixelSize().x / static_cast<float>(width);
  return Scene::Current().PixelToCanvas(Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint);
}

void Window::Present(int vSyncCount) {
  // The interval is set only when the count changes, and a negative count is taken as 0.
  if (std::exchange(state_->vSyncCount, vSyncCount) != vSyncCount) SDL_GL_SetSwapInterval(std::max(vSyncCount, 0));
  SDL_GL_SwapWindow(state_->window);
}

bool Window::ShowsParts() const { return static_cast<bool>(state_->partShower); }

// Software GL gives the window's back buffer the window's new size only at a swap, and showing parts never swaps: the
// frames would go on being painted at the old size, the new layout shifted by the change of height and cut off. The
// swap shows the last picture once more, until the next frame, which paints the window whole at its new size.
void Window::FollowNewSize() {
  if (ShowsParts()) SDL_GL_SwapWindow(state_->window);
}

// Call only while ShowsParts is true: calling an empty std::function throws.
void Window::PresentParts(std::span<const Rect> parts) {
  for (const Rect& part : parts) state_->partShower(part);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window), &mode) == 0 ? mode.refresh_rate : 0;
}

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(state_->window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::IsVisible() const {
  return !(SDL_GetWindowFlags(state_->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

// Reading the request clears it. It starts out true, so the first call asks for a full paint.
bool Window::TakeRepaintRequest() { return std::exchange(state_->needsRepaint, false); }

}  // namespace qf::platform
