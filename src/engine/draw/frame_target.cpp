#include "engine/draw/frame_target.h"

#include <GLES3/gl3.h>

namespace qf::inline engine {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  glDeleteFramebuffers(1, &frame_);
  glDeleteRenderbuffers(1, &surface_);
  glDeleteRenderbuffers(1, &depth_);
  frame_ = surface_ = depth_ = 0;
}

bool FrameTarget::Bind(Vec2 size) {
  const bool isNew = !frame_ || size != size_;
  const auto width = static_cast<GLsizei>(size.x), height = static_cast<GLsizei>(size.y);
  if (isNew) {
    Release();
    glGenRenderbuffers(1, &surface_);
    glBindRenderbuffer(GL_RENDERBUFFER, surface_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    if (hasDepth_) {
      glGenRenderbuffers(1, &depth_);
      glBindRenderbuffer(GL_RENDERBUFFER, depth_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    glGenFramebuffers(1, &frame_);
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_);
  if (isNew) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface_);
    if (depth_) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  return isNew;
}

}  // namespace qf::inline engine
