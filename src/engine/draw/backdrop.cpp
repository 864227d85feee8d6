#include "engine/draw/backdrop.h"

#include <GLES3/gl3.h>

#include "engine/draw/letterbox.h"

namespace qf::inline engine {
namespace {

// A picture with no parts for this long is let go, in the game's real time.
constexpr double kKeepUnusedPictureSeconds = 5;

}  // namespace

void Backdrop::Paint(const DrawList& list, std::span<const ChangingPart> parts, Vec2 windowSize, unsigned target) {
  picture_.Bind(windowSize);
  glDisable(GL_SCISSOR_TEST);
  ClearTo({});
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
  const Pixel background = list.Background();
  glClearColor(background[0] / 255.f, background[1] / 255.f, background[2] / 255.f, 1);
  drawer_.Upload(list);
  glEnable(GL_SCISSOR_TEST);
  for (const ChangingPart& part : parts) {
    const Rect pixels = PixelsOf(part.area, list.CanvasSize(), view);
    glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
    glClear(GL_COLOR_BUFFER_BIT);
    drawer_.DrawQuads(list, 0, static_cast<int>(part.below), part.area);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

bool Backdrop::LetGoIfUnused(bool inUse, double now) {
  if (inUse) lastUsed_ = now;
  if (!HasPicture() || now - lastUsed_ <= kKeepUnusedPictureSeconds) return false;
  picture_.Release();
  return true;
}

}  // namespace qf::inline engine
