#include "platform/sdl/part_shower.h"

#include <cmath>
#include <string_view>

// Last: X11's headers define macros with common names.
#include <SDL.h>
#include <SDL_syswm.h>

namespace qf::platform {
namespace {

using GlString = const unsigned char* (*)(unsigned name);
constexpr unsigned kGlRenderer = 0x1F01;

// Mesa's rasterisers that run on the processor.
bool IsSoftwareGl() {
  const auto getString = reinterpret_cast<GlString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* renderer = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!renderer) return false;
  const std::string_view name = renderer;
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos || name.find("swrast") != name.npos;
}

}  // namespace

PartShower PartShowerFor(SDL_Window* window) {
  if (!IsSoftwareGl()) return {};
#ifdef SDL_VIDEO_DRIVER_X11
  // GLX's entry points are found at run time, so that nothing links against GLX itself.
  using CurrentContext = void* (*)();
  using Extensions = const char* (*)(Display*, int screen);
  using CopySubBuffer = void (*)(Display*, unsigned long drawable, int x, int y, int width, int height);

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  // SDL may have made an EGL context in place of a GLX one.
  if (!current || !current() || !extensions || !copy) return {};
  Display* display = info.info.x11.display;
  const char* names = extensions(display, DefaultScreen(display));
  if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return {};
  return [display, drawable = info.info.x11.window, copy](const Rect& part) {
    const int x = static_cast<int>(std::floor(part.min.x)), y = static_cast<int>(std::floor(part.min.y));
    copy(display, drawable, x, y, static_cast<int>(std::ceil(part.max.x)) - x,
         static_cast<int>(std::ceil(part.max.y)) - y);
  };
#else
  static_cast<void>(window);
  return {};
#endif
}

}  // namespace qf::platform
