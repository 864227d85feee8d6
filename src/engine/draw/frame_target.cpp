/*
 * Keeps a texture with a frame buffer around it, remade only when the size asked for changes.
 */
#include "engine/draw/frame_target.h"

#include <GLES3/gl3.h>

namespace qf::inline engine {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  // GL ignores the name 0, so releasing twice or before the first Bind does no harm.
  glDeleteFramebuffers(1, &frame_);
  glDeleteTextures(1, &surface_);
  frame_ = surface_ = 0;
}

bool FrameTarget::Bind(Vec2 size) {
  const bool isNew = !frame_ || size != size_;
  const auto width = static_cast<GLsizei>(size.x), height = static_cast<GLsizei>(size.y);
  if (isNew) {
    Release();
    glGenTextures(1, &surface_);
    glBindTexture(GL_TEXTURE_2D, surface_);
    // This storage can't be resized, hence the new texture for each new size.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &frame_);
    size_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame_);
  if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface_, 0);
  return isNew;
}

}  // namespace qf::inline engine
