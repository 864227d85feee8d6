#include "engine/draw/renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/draw/rect_math.h"
#include "engine/draw/sprite.h"

namespace qf::inline engine {
namespace {

// Beyond this a frame is drawn even if it must wait for its pages: a picture late by a few frames is better than none.
constexpr std::chrono::milliseconds kLongestWaitForPages{500};
// Changed areas are painted in pieces while these take at most four times the draws of painting all at once, or at
// most as many draws as take software GL a couple of milliseconds. The wheel's turning rays, at rest, take nearly three
// times as many, and painting all of it from nothing would cost it much more than its draws.
constexpr std::size_t kMostDrawsOverWhole = 4;
constexpr std::size_t kDrawsAlwaysAllowed = 64;
// Nor more than this many, which take the frame's thread some 10-15 ms with software GL, unless a whole painting takes
// as many: one that takes fewer, its pixels painted on the other cores, keeps the frame shorter.
constexpr std::size_t kMostDrawsInPieces = 256;

// The C library keeps what is freed for later, in the heap of each thread that freed it. A page's pixels pass through a
// worker's heap and the driver's, and most of what a dropped page or the compiler held would stay in the process
// unused.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

Rect Screen(const DrawList& list) { return {list.CanvasSize() * -0.5f, list.CanvasSize() * 0.5f}; }

}  // namespace

bool Renderer::Present(const DrawList& list, const DrawList& shown, Vec2 windowSize, bool repaint,
                       bool windowKeepsPicture) {
  // Until the window shows anything there is no picture to keep meanwhile, so the frame waits for its pages.
  const bool isFirstPicture = shown.Batches().empty() && !kept_.Frame() && !paintedInPlace_;
  if (!PagesAreReady(list, windowSize, isFirstPicture)) return false;
  paintedPixels_.clear();
  const Rect wholeWindow{{}, windowSize};
  // It goes straight to the window too, for copying a kept picture costs a moment the first time. The frame after
  // makes the kept picture and paints it whole, unless the window keeps this one.
  if (isFirstPicture) {
    Draw(list, windowSize);
    paintedPixels_.push_back(wholeWindow);
    if (windowKeepsPicture && !list.Batches().empty()) paintedInPlace_ = windowSize;
    return true;
  }

  GLint window = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  const bool isNew = BindPicture(windowSize, windowKeepsPicture);
  const auto target = static_cast<GLuint>(windowKeepsPicture ? window : kept_.Frame());
  FindChangedQuads(list, shown, changes_);
  const bool isPartial =
      !isNew && !repaint && list.CanvasSize() != Vec2{} && FindChangedAreas(list, changes_, changedAreas_);
  const std::size_t quadCount = list.Vertices().size() / 4;
  const std::size_t firstChanged =
      isNew || repaint ? 0 : changes_.FirstChanged(std::min(quadCount, shown.Vertices().size() / 4));
  const double now = Time::RealNow();

  watch_.Watch(list, changes_, firstChanged, !isPartial, Letterbox(list.CanvasSize(), windowSize), now);
  // A backdrop painted in place paints the whole frame in its parts, which are then left as they are.
  const bool isBackdropDue = watch_.EndFrame(firstChanged, quadCount, now);
  const bool paintsBackdrop = isBackdropDue || watch_.IsMostlyStale(list.CanvasSize());
  if (paintsBackdrop) PaintBackdrop(list, windowSize, target, windowKeepsPicture);
  if (backdrop_.LetGoIfUnused(!watch_.Parts().empty(), now)) watch_.Forget();
  Paint(list, windowSize, isPartial, paintsBackdrop && windowKeepsPicture);

  // After a swap, a window's picture is undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  if (!windowKeepsPicture) {
    paintedPixels_.assign(1, wholeWindow);
    drawer_.CopyPixels(kept_.Texture(), wholeWindow, windowSize);
  }
  return true;
}

// A frame whose pages are still being read waits for them, a little, and the window keeps the last picture meanwhile,
// so that opening a page costs no long frame.
bool Renderer::PagesAreReady(const DrawList& list, Vec2 windowSize, bool wait) {
  textures_.SetScale(list.CanvasSize().x / Letterbox(list.CanvasSize(), windowSize).Size().x);
  textures_.BeginFrame();
  const auto now = std::chrono::steady_clock::now();
  if (!ExpectPages(list, wait)) {
    if (!waitingSince_) waitingSince_ = now;
    if (now - *waitingSince_ < kLongestWaitForPages) return false;
  }
  waitingSince_.reset();
  return true;
}

// A window that keeps its picture is painted in place, which spares copying each painted part to it.
bool Renderer::BindPicture(Vec2 windowSize, bool windowKeepsPicture) {
  if (!windowKeepsPicture) {
    paintedInPlace_.reset();
    return kept_.Bind(windowSize);
  }
  if (kept_.Frame()) kept_.Release();
  return std::exchange(paintedInPlace_, windowSize) != windowSize;
}

void Renderer::Paint(const DrawList& list, Vec2 windowSize, bool isPartial, bool partsArePainted) {
  if (isPartial || !watch_.Parts().empty()) {
    // With a backdrop, a change that covers most of the screen paints it all from there.
    if (!isPartial) changedAreas_.assign(1, Screen(list));
    if (changedAreas_.empty()) return;
    if (FindPieces(list, windowSize, partsArePainted)) return PaintPieces(list, windowSize);
  }
  Draw(list, windowSize);
  paintedPixels_.push_back({{}, windowSize});
}

// Each draw call costs software GL a while on the frame's own thread, however few pixels it paints, and each piece
// takes its own draws: where the pieces take many more than painting all at once, all is painted.
bool Renderer::FindPieces(const DrawList& list, Vec2 windowSize, bool partsArePainted) {
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  for (Rect& area : changedAreas_) area = Snapped(area, list.CanvasSize(), view);
  watch_.CutIntoPieces(changedAreas_, pieces_);
  // What lies in the backdrop's parts is there already.
  if (partsArePainted) std::erase_if(pieces_, [](const AreaPiece& piece) { return piece.backdropQuads > 0; });
  const auto quadCount = static_cast<int>(list.Vertices().size() / 4);
  draws_.clear();
  piecesDrawsEnd_.clear();
  std::size_t copies = 0;
  for (const auto& [area, backdropQuads] : pieces_) {
    BatchDrawer::FindDraws(list, static_cast<int>(backdropQuads), quadCount, area, draws_);
    piecesDrawsEnd_.push_back(draws_.size());
    copies += backdropQuads > 0;
  }
  wholeDraws_.clear();
  BatchDrawer::FindDraws(list, 0, quadCount, Screen(list), wholeDraws_);
  const std::size_t pieceDraws = copies + draws_.size();
  return pieceDraws <= std::max(kMostDrawsInPieces, wholeDraws_.size()) &&
         pieceDraws <= std::max(kMostDrawsOverWhole * wholeDraws_.size(), kDrawsAlwaysAllowed);
}

void Renderer::PaintPieces(const DrawList& list, Vec2 windowSize) {
  // Canvas units about the middle, y up, to the window's pixels.
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
  const Pixel background = list.Background();
  glClearColor(background[0] / 255.f, background[1] / 255.f, background[2] / 255.f, 1);
  ExpectPages(list);
  if (pieces_.empty()) return EndFrame();
  drawer_.Upload(list);
  glEnable(GL_SCISSOR_TEST);
  const std::span<const BatchDrawer::QuadDraw> draws = draws_;
  std::size_t firstDraw = 0;
  for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
    const auto& [area, backdropQuads] = pieces_[piece];
    const bool fromBackdrop = backdropQuads > 0;
    const Rect pixels = PixelsOf(area, list.CanvasSize(), view);
    paintedPixels_.push_back(pixels);
    if (fromBackdrop) {
      drawer_.CopyPixels(backdrop_.Texture(), pixels, windowSize);
      glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
      glEnable(GL_SCISSOR_TEST);
    }
    glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
    if (!fromBackdrop) glClear(GL_COLOR_BUFFER_BIT);
    drawer_.Draw(list, draws.subspan(firstDraw, piecesDrawsEnd_[piece] - firstDraw));
    firstDraw = piecesDrawsEnd_[piece];
  }
  glDisable(GL_SCISSOR_TEST);
  EndFrame();
}

void Renderer::PaintBackdrop(const DrawList& list, Vec2 windowSize, unsigned target, bool inPlace) {
  backdrop_.Paint(list, watch_.Parts(), windowSize, target, inPlace);
  // Painted in place, the parts are painted in the window anew.
  if (inPlace) {
    const Rect view = Letterbox(list.CanvasSize(), windowSize);
    for (const ChangingPart& part : watch_.Parts())
      paintedPixels_.push_back(PixelsOf(part.area, list.CanvasSize(), view));
  }
  watch_.Painted();
}

void Renderer::Draw(const DrawList& list, Vec2 windowSize) {
  glDisable(GL_SCISSOR_TEST);
  ClearTo({});
  if (list.CanvasSize() == Vec2{}) return;

  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  const Vec2 size = view.Size();
  // Pages hold one texel for each canvas unit.
  textures_.SetScale(list.CanvasSize().x / size.x);
  ExpectPages(list);
  glViewport(view.min.x, view.min.y, size.x, size.y);
  glScissor(view.min.x, view.min.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  ClearTo(list.Background());

  drawer_.Upload(list);
  drawer_.DrawQuads(list, 0, static_cast<int>(list.Vertices().size() / 4), Screen(list));
  glDisable(GL_SCISSOR_TEST);
  EndFrame();
}

Bitmap Renderer::Capture(const DrawList& list, Vec2 size) {
  Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y)};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

  GLuint frame = 0, surface = 0;
  glGenRenderbuffers(1, &surface);
  glBindRenderbuffer(GL_RENDERBUFFER, surface);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, bitmap.width, bitmap.height);
  glGenFramebuffers(1, &frame);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface);
  Draw(list, size);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  glDeleteFramebuffers(1, &frame);
  glDeleteRenderbuffers(1, &surface);

  // GL's rows run upwards.
  const auto row = [&](int y) { return bitmap.pixels.begin() + y * bitmap.width; };
  for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
  return bitmap;
}

bool Renderer::ExpectPages(const DrawList& list, bool wait) {
  // What a full-screen page hides is kept for when it goes, but no frame waits for it.
  for (const TexturePage* page : list.HiddenPages()) textures_.Expect(*page);
  bool isReady = true;
  for (const DrawList::Batch& batch : list.Batches()) {
    for (int i = 0; i < batch.pageCount; ++i) isReady = textures_.Expect(*batch.pages[i]) && isReady;
    if (batch.masking.shape) isReady = textures_.Expect(*batch.masking.shape->page) && isReady;
  }
  if (isReady || !wait) return isReady;
  // Every page is being read by now, side by side.
  for (const DrawList::Batch& batch : list.Batches()) {
    for (int i = 0; i < batch.pageCount; ++i) textures_.Expect(*batch.pages[i], true);
    if (batch.masking.shape) textures_.Expect(*batch.masking.shape->page, true);
  }
  return true;
}

void Renderer::EndFrame() {
  const bool hasDropped = textures_.EndFrame();
  if (shaders_.ReleaseIdleCompiler() || hasDropped) ReturnFreedMemory();
}

void Renderer::Rest() {
  const double now = Time::RealNow();
  watch_.Rest(now);
  if (backdrop_.LetGoIfUnused(!watch_.Parts().empty(), now)) watch_.Forget();
  const bool hasDropped = textures_.DropDue();
  if (shaders_.ReleaseIdleCompiler() || hasDropped) ReturnFreedMemory();
}

}  // namespace qf::inline engine
