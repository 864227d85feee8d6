/*
 * Paints the still quads beneath each changing part into an off-screen picture, and later frees
 * that picture when it goes unused. The quads are painted either straight into the picture or,
 * with `inTarget`, in the target and then copied across, after which the upper quads are painted
 * back on the target.
 */
#include "engine/draw/backdrop.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/draw/letterbox.h"

namespace qf::inline engine {
namespace {

// A picture with no parts for this long is let go, in the game's real time.
constexpr double kKeepUnusedPictureSeconds = 5;

}  // namespace

void Backdrop::Paint(const DrawList& list, std::span<const ChangingPart> parts, Vec2 windowSize, unsigned target,
                     bool inTarget) {
  picture_.Bind(windowSize);
  // A clear obeys the scissor, so a leftover one would keep old pixels in the rest of the picture.
  glDisable(GL_SCISSOR_TEST);
  ClearTo({});
  if (inTarget) glBindFramebuffer(GL_FRAMEBUFFER, target);
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
  const Pixel background = list.Background();
  glClearColor(background[0] / 255.f, background[1] / 255.f, background[2] / 255.f, 1);
  drawer_.Upload(list);
  // The scissors and the copies share these corners, so both cover the same pixels.
  const auto inPixels = [&](const ChangingPart& part) {
    const Rect pixels = PixelsOf(part.area, list.CanvasSize(), view);
    return std::array{static_cast<GLint>(pixels.min.x), static_cast<GLint>(pixels.min.y),
                      static_cast<GLint>(pixels.max.x), static_cast<GLint>(pixels.max.y)};
  };
  glEnable(GL_SCISSOR_TEST);
  for (const ChangingPart& part : parts) {
    const auto [left, bottom, right, top] = inPixels(part);
    glScissor(left, bottom, right - left, top - bottom);
    glClear(GL_COLOR_BUFFER_BIT);
    // Stops short of quad `below`, the first of those that the later pass paints.
    drawer_.DrawQuads(list, 0, static_cast<int>(part.below), part.area);
  }
  // The scissor would crop the copies as well.
  glDisable(GL_SCISSOR_TEST);
  if (inTarget) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.Frame());
    for (const ChangingPart& part : parts) {
      const auto [left, bottom, right, top] = inPixels(part);
      glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glEnable(GL_SCISSOR_TEST);
    const auto quadCount = static_cast<int>(list.Vertices().size() / 4);
    // Waits until the copies are done, which keeps these upper quads out of the picture.
    for (const ChangingPart& part : parts) {
      const auto [left, bottom, right, top] = inPixels(part);
      glScissor(left, bottom, right - left, top - bottom);
      drawer_.DrawQuads(list, static_cast<int>(part.below), quadCount, part.area);
    }
    glDisable(GL_SCISSOR_TEST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

bool Backdrop::LetGoIfUnused(bool inUse, double now) {
  if (inUse) lastUsed_ = now;
  // Use at 10 s keeps the picture up to and including 15 s; the first unused call after that frees
  // it.
  if (!HasPicture() || now - lastUsed_ <= kKeepUnusedPictureSeconds) return false;
  picture_.Release();
  return true;
}

}  // namespace qf::inline engine
