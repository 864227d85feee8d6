#include "engine/draw/frame_target.h"

#include <GLES3/gl3.h>

namespace qf::inline engine {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  glDeleteFramebuffers(1, &frame_);
  glDeleteRenderbuffers(1, &surface_);
  frame_ = surface_ = 0;
}

bool FrameTarget::Bind(Vec2 size) {
  const bool isNew = !frame_ || size != size_;
  if (isNew) {
    glDeleteFramebuffers(1, &frame_);
    glDeleteRenderbuffers(1, &surface_);
    glGenRenderbuffers(1, &surface_);
    glBindRenderbuffer(GL_RENDERBUFFER, surface_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    glGenFramebuffers(1, &frame_);
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_);
  if (isNew) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface_);
  return isNew;
}

}  // namespace qf::inline engine
