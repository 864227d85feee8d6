#include "engine/draw/renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/draw/changed_areas.h"
#include "engine/draw/rect_math.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

using Vertex = DrawList::Vertex;

// Each draw samples one page, on the first unit.
constexpr int kMaskUnit = 1;
// Beyond this a frame is drawn even if it must wait for its pages: a picture late by a few frames is better than none.
constexpr std::chrono::milliseconds kLongestWaitForPages{500};
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// A backdrop costs a painting of the window's size and its memory, worth it only under what moves without a pause:
// this many frames in a row, each changed within the next's time.
constexpr int kChangedFramesBeforeBackdrop = 30;
// In the game's real time, which is the clock's in the window, and which a driver or a test moves as the game would see
// it: a frame that a slow test checks pixel by pixel still follows the one before.
constexpr double kMostSecondsBetweenChangedFrames = 0.1;
// A backdrop unchanged for this long is let go, and its picture once it has not been painted from for as long.
constexpr double kKeepUnusedBackdropSeconds = 5;
// A change below the backdrop larger than this share of the screen lets it go; a smaller one, a cloud drifting at the
// back of a page, leaves it out of date where it is, and is painted from nothing there.
constexpr float kSmallChangeBelow = 0.1f;
// Once that share of the backdrop is out of date, it is painted again.
constexpr float kMostStale = 0.25f;
constexpr std::size_t kMostStaleAreas = 8;
// Parts of the screen that change, each with the quads below all its changes, looked at over a run of frames.
constexpr std::size_t kMostRegions = 16;
// Two changes that overlap, this many quads apart in the list or fewer, share a part; further apart, they are cut.
constexpr std::size_t kQuadsApartToCut = 8;
// Round a change, what its quads' filtering reaches and a pixel more, as areas are painted in whole pixels.
constexpr Vec2 kStaleMargin{4, 4};
// The compiler's own library of GLSL's functions takes several megabytes, and rebuilding it a few milliseconds: it is
// let go once no variant has been linked for this long, in the game's real time.
constexpr double kKeepCompilerSeconds = 5;
// How much a glyph's distance value changes across the font sheet's width.
constexpr float kGlyphFieldSlope = Font::kSheetSize / (2.f * Font::kSpreadPixels);
// Up to two of a page's texels on a pixel, its pages' filtering, half a level towards the sharper, reads the finest
// level alone: sampled as a picture without levels, it paints the same pixels at less cost to software GL, which
// then need not work out a level for each pixel. Kept a little short of two for the rounding in that work.
constexpr float kFinestLevelUpTo = 1.9f;

// The C library keeps what is freed for later, in the heap of each thread that freed it. A page's pixels pass through a
// worker's heap and the driver's, and most of what a dropped page or the compiler held would stay in the process
// unused.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

std::string ReadShader(const std::string& path) {
  std::optional<std::string> text = Assets::Get().Read(path);
  if (!text) throw std::runtime_error("Cannot read the shader " + path);
  return std::move(*text);
}

GLuint AttachShader(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
  return shader;
}

void DescribeAttribute(GLuint location, int count, GLenum type, bool normalised, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

void Clear(Pixel color) {
  glClearColor(color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Where the edge of a snapped area falls may be off a whole pixel by this much, from rounding.
constexpr float kPixelSlack = 1e-3f;

// The window's pixels that an area of the canvas reaches, whole, from the lower left.
Rect PixelsOf(const Rect& area, Vec2 canvasSize, const Rect& view) {
  const Vec2 scale = Quotient(view.Size(), canvasSize);
  const Vec2 low =
      view.min + Vec2{(area.min.x + canvasSize.x / 2) * scale.x, (area.min.y + canvasSize.y / 2) * scale.y};
  const Vec2 high =
      view.min + Vec2{(area.max.x + canvasSize.x / 2) * scale.x, (area.max.y + canvasSize.y / 2) * scale.y};
  return {{std::floor(low.x + kPixelSlack), std::floor(low.y + kPixelSlack)},
          {std::ceil(high.x - kPixelSlack), std::ceil(high.y - kPixelSlack)}};
}

// The area of the canvas that those pixels show: an area grown to whole pixels, so that the quads that reach any of
// its pixels reach it, and two areas that share a pixel overlap.
Rect Snapped(const Rect& area, Vec2 canvasSize, const Rect& view) {
  const Rect pixels = PixelsOf(area, canvasSize, view);
  const Vec2 scale = Quotient(view.Size(), canvasSize);
  const auto toCanvas = [&](Vec2 pixel) { return Quotient(pixel - view.min, scale) - canvasSize * 0.5f; };
  return {toCanvas(pixels.min), toCanvas(pixels.max)};
}

// The most texels of its page that a triangle spreads over one canvas unit, in any direction of the screen: the longer
// of the changes in texels across a canvas unit rightwards and upwards. 0 for a triangle with no area, which paints
// nothing.
float TexelsPerUnit(const Vertex& corner, const Vertex& next, const Vertex& last) {
  const Vec2 toNext = next.position - corner.position, toLast = last.position - corner.position;
  const Vec2 alongNext = next.texel - corner.texel, alongLast = last.texel - corner.texel;
  const float determinant = toNext.x * toLast.y - toLast.x * toNext.y;
  if (std::abs(determinant) < 1e-6f) return 0;
  const Vec2 perX = (alongNext * toLast.y - alongLast * toNext.y) / determinant;
  const Vec2 perY = (alongLast * toNext.x - alongNext * toLast.x) / determinant;
  return std::max(Length(perX), Length(perY));
}

// The same for a quad, from both its triangles: a piece of a quad cut to a clip may have two corners in one place.
float TexelsPerUnit(std::span<const Vertex> corners) {
  return std::max(TexelsPerUnit(corners[0], corners[1], corners[2]), TexelsPerUnit(corners[0], corners[2], corners[3]));
}

}  // namespace

// Two parts with the same quads below them that lie side by side along a whole edge become one, so that an area is
// painted in fewer passes. Their edges meet exactly, as all parts are snapped to whole pixels and cut along each
// other's edges.
void Renderer::JoinAdjoining(std::vector<Region>& regions) {
  const auto adjoin = [](const Rect& a, const Rect& b) {
    const bool sideBySide = a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
    const bool oneOnTheOther = a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
    return sideBySide || oneOnTheOther;
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < regions.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < regions.size() && !joined; ++j) {
        if (regions[i].below != regions[j].below || !adjoin(regions[i].area, regions[j].area)) continue;
        regions[i].area = Union(regions[i].area, regions[j].area);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

std::size_t Renderer::QuadsApart(const Region& a, const Region& b) {
  return std::max(a.below, b.below) - std::min(a.below, b.below);
}

Rect Letterbox(Vec2 canvasSize, Vec2 windowSize) {
  const float scale = std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y);
  const Vec2 size{std::round(canvasSize.x * scale), std::round(canvasSize.y * scale)};
  const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
  return {corner, corner + size};
}

Renderer::Renderer()
    : vertexSource_(ReadShader("shaders/quad.vert")), fragmentSource_(ReadShader("shaders/quad.frag")) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenSamplers(1, &finestLevelSampler_);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenBuffers(1, &indexBuffer_);
  glGenVertexArrays(1, &copyArray_);
  glGenBuffers(1, &copyBuffer_);
  glBindVertexArray(copyArray_);
  glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, texel));
  DescribeAttribute(2, 2, GL_FLOAT, false, offsetof(Vertex, place));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, style.color));
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, style.sampler));
  DescribeAttribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, style.grey));
}

Renderer::~Renderer() {
  for (const auto& [variant, program] : programs_) glDeleteProgram(program.name);
  if (copyProgram_) glDeleteProgram(copyProgram_->name);
  glDeleteSamplers(1, &finestLevelSampler_);
  glDeleteBuffers(1, &copyBuffer_);
  glDeleteVertexArrays(1, &copyArray_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void Renderer::Draw(const DrawList& list, Vec2 windowSize) {
  glDisable(GL_SCISSOR_TEST);
  Clear({});
  if (list.CanvasSize() == Vec2{}) return;

  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  const Vec2 size = view.Size();
  // Pages hold one texel for each canvas unit.
  textures_.SetScale(list.CanvasSize().x / size.x);
  ExpectPages(list);
  glViewport(view.min.x, view.min.y, size.x, size.y);
  glScissor(view.min.x, view.min.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  Clear(list.Background());

  DrawBatches(list);
  glDisable(GL_SCISSOR_TEST);
  EndFrame();
}

void Renderer::EndFrame() {
  const bool hasDropped = textures_.EndFrame();
  if (ReleaseIdleCompiler() || hasDropped) ReturnFreedMemory();
}

void Renderer::Rest() {
  const double now = Time::RealNow();
  if (!regions_.empty() && now - lastChanged_ > kKeepUnusedBackdropSeconds) DropBackdrop();
  LetGoOfUnusedBackdrop(now);
  if (ReleaseIdleCompiler()) ReturnFreedMemory();
}

// Its picture is kept a while for the next, as making one anew costs software GL a long frame.
void Renderer::DropBackdrop() {
  regions_.clear();
  stale_.clear();
}

std::size_t Renderer::BackdropQuads() const {
  std::size_t most = 0;
  for (const Region& region : regions_) most = std::max(most, region.below);
  return most;
}

void Renderer::LetGoOfUnusedBackdrop(double now) {
  if (!regions_.empty()) backdropUsed_ = now;
  if (backdrop_.Frame() && now - backdropUsed_ > kKeepUnusedBackdropSeconds) {
    DropBackdrop();
    backdrop_.Release();
  }
}

void Renderer::PaintAreas(const DrawList& list, Vec2 windowSize) {
  // Canvas units about the middle, y up, to the window's pixels.
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
  const Pixel background = list.Background();
  glClearColor(background[0] / 255.f, background[1] / 255.f, background[2] / 255.f, 1);
  ExpectPages(list);
  Upload(list.Vertices());
  for (Rect& area : changedAreas_) area = Snapped(area, list.CanvasSize(), view);
  // From the backdrop where it holds what its quads paint now, then from nothing where it does not: a pixel that both
  // reach, the areas being whole pixels, is painted last from nothing, and painting from nothing twice does no harm.
  pieces_.clear();
  std::vector<Rect>& parts = partsOfArea_;
  const auto cut = [&parts](const Rect& away) {
    const std::size_t count = parts.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!parts[i].Overlaps(away)) continue;
      AddOutside(parts[i], away, parts);
      parts[i] = {};
    }
    std::erase_if(parts, IsEmpty);
  };
  for (const Rect& area : changedAreas_) {
    for (const Region& region : regions_) {
      if (!region.area.Overlaps(area)) continue;
      parts.assign(1, Intersection(area, region.area));
      for (const Rect& stale : stale_) cut(stale);
      for (const Rect& part : parts) pieces_.push_back({part, region.below});
    }
  }
  for (const Rect& area : changedAreas_) {
    parts.assign(1, area);
    for (const Region& region : regions_) cut(region.area);
    for (const Rect& part : parts) pieces_.push_back({part, 0});
    for (const Rect& stale : stale_) {
      if (stale.Overlaps(area)) pieces_.push_back({Intersection(area, stale), 0});
    }
  }
  glEnable(GL_SCISSOR_TEST);
  for (const auto& [area, backdropQuads] : pieces_) {
    const bool fromBackdrop = backdropQuads > 0;
    const Rect pixels = PixelsOf(area, list.CanvasSize(), view);
    paintedPixels_.push_back(pixels);
    const auto below = static_cast<int>(backdropQuads);
    if (fromBackdrop) {
      CopyPixels(backdrop_.Texture(), {&pixels, 1}, windowSize);
      glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
      glEnable(GL_SCISSOR_TEST);
    }
    glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
    if (!fromBackdrop) glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.Batches()) {
      const int first = std::max(batch.firstQuad, below), end = batch.firstQuad + batch.quadCount;
      if (first < end) DrawRuns(list, batch, first, end, area);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  EndFrame();
}

void Renderer::WatchChanges(const DrawList& list, Vec2 windowSize) {
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  const Rect screen{list.CanvasSize() * -0.5f, list.CanvasSize() * 0.5f};
  const float small = kSmallChangeBelow * Area(screen);
  for (const auto& [index, bounds] : changes_.quads) {
    const Rect reached = Intersection(screen, Inflated(bounds, kFilterReach));
    if (IsEmpty(reached)) continue;
    // What is seen past the opaque quads above, below `below`, with a margin round it, in whole pixels.
    const auto seen = [&](std::size_t below) {
      visibleParts_.assign(1, reached);
      CutHidden(changes_, index, visibleParts_, below);
      for (Rect& part : visibleParts_) {
        part = Snapped(Intersection(screen, Inflated(part, kStaleMargin - kFilterReach)), list.CanvasSize(), view);
      }
    };
    // What opaque quads above hide needs no backdrop.
    seen(std::numeric_limits<std::size_t>::max());
    for (const Rect& part : visibleParts_) AddRegion({part, index});
    // A large change below a part's quads lets that part go; a small one leaves it out of date there. What a cover in
    // the backdrop hides leaves it as it was, but not what a cover above it hides, which shows when the cover goes.
    for (auto region = regions_.begin(); region != regions_.end();) {
      if (index >= region->below || !region->area.Overlaps(Inflated(reached, kStaleMargin))) {
        ++region;
        continue;
      }
      seen(region->below);
      for (Rect& part : visibleParts_) part = Intersection(part, region->area);
      std::erase_if(visibleParts_, IsEmpty);
      float area = 0;
      for (const Rect& part : visibleParts_) area += Area(part);
      if (area > small) {
        region = regions_.erase(region);
        continue;
      }
      for (const Rect& part : visibleParts_) AddStale(part);
      ++region;
    }
  }
}

void Renderer::FollowQuads() {
  if (changes_.shift == 0) return;
  // A part whose backdrop holds some of the quads that went, and none above them, cannot tell them from those below.
  const std::size_t went = changes_.shift < 0 ? static_cast<std::size_t>(-changes_.shift) : 0;
  std::erase_if(regions_, [&](const Region& region) {
    return region.below > changes_.place && region.below <= changes_.place + went;
  });
  for (Region& region : regions_) region.below = changes_.Follow(region.below);
  for (Region& region : seen_) region.below = changes_.Follow(region.below);
}

void Renderer::AddRegion(Region added, bool cut) {
  for (auto other = seen_.begin(); other != seen_.end();) {
    if (!other->area.Overlaps(added.area)) {
      ++other;
      continue;
    }
    // Parts that overlap are one, below the lower of the two changes, where the two lie close in the list.
    if (!cut || QuadsApart(added, *other) <= kQuadsApartToCut) {
      added = {Union(added.area, other->area), std::min(added.below, other->below)};
      seen_.erase(other);
      other = seen_.begin();
      continue;
    }
    // Otherwise what they share goes to the lower, so that a small change far down the list, a cloud drifting at the
    // back, leaves the parts round it the quads below their own changes.
    std::vector<Rect> bands;
    if (other->below < added.below) {
      AddOutside(added.area, other->area, bands);
      for (const Rect& band : bands) AddRegion({band, added.below});
      return;
    }
    const Region higher = *other;
    seen_.erase(other);
    AddOutside(higher.area, added.area, bands);
    for (const Rect& band : bands) seen_.push_back({band, higher.below});
    other = seen_.begin();
  }
  seen_.push_back(added);
  if (seen_.size() <= kMostRegions) return;
  // Too many: of two close in the list, whose box reaches no part far from them, those whose box grows least together
  // become one, which may then overlap others, and becomes one with them (those may reach further still, at a cost
  // to the speed only). Where no two are, the smallest goes without a backdrop: joined to one far apart, it would
  // leave that one's area the backdrop of the lower.
  std::optional<std::pair<std::size_t, std::size_t>> cheapest;
  float leastGrowth = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    for (std::size_t j = i + 1; j < seen_.size(); ++j) {
      if (QuadsApart(seen_[i], seen_[j]) > kQuadsApartToCut) continue;
      const Region both{Union(seen_[i].area, seen_[j].area), std::min(seen_[i].below, seen_[j].below)};
      const float growth = Area(both.area) - Area(seen_[i].area) - Area(seen_[j].area);
      if (growth >= leastGrowth) continue;
      const auto reachesFar = [&](const Region& other) {
        return other.area.Overlaps(both.area) && QuadsApart(other, both) > kQuadsApartToCut;
      };
      if (std::ranges::none_of(seen_, reachesFar)) leastGrowth = growth, cheapest = {{i, j}};
    }
  }
  if (!cheapest) {
    seen_.erase(std::ranges::min_element(seen_, {}, [](const Region& region) { return Area(region.area); }));
    return;
  }
  const auto [first, second] = *cheapest;
  const Region joined{Union(seen_[first].area, seen_[second].area), std::min(seen_[first].below, seen_[second].below)};
  seen_.erase(seen_.begin() + static_cast<std::ptrdiff_t>(second));
  seen_.erase(seen_.begin() + static_cast<std::ptrdiff_t>(first));
  AddRegion(joined, false);
}

void Renderer::AddStale(Rect stale) {
  for (auto other = stale_.begin(); other != stale_.end();) {
    if (other->Overlaps(stale)) {
      stale = Union(stale, *other);
      stale_.erase(other);
      other = stale_.begin();
    } else {
      ++other;
    }
  }
  stale_.push_back(stale);
  if (stale_.size() <= kMostStaleAreas) return;
  const auto [first, second] = CheapestToJoin(stale_);
  const Rect joined = Union(stale_[first], stale_[second]);
  stale_.erase(stale_.begin() + static_cast<std::ptrdiff_t>(second));
  stale_.erase(stale_.begin() + static_cast<std::ptrdiff_t>(first));
  AddStale(joined);
}

void Renderer::CopyPixels(unsigned picture, std::span<const Rect> parts, Vec2 windowSize) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glViewport(0, 0, static_cast<GLsizei>(windowSize.x), static_cast<GLsizei>(windowSize.y));
  copyPoints_.clear();
  for (const Rect& part : parts) {
    const Rect inside = Intersection(part, {{}, windowSize});
    if (IsEmpty(inside)) continue;
    for (const Vec2 corner : CornersOf(inside)) copyPoints_.push_back(corner);
  }
  if (copyPoints_.empty()) return;
  IndexQuads(copyPoints_.size() / 4);
  if (!copyProgram_) copyProgram_ = LinkCopy();
  glUseProgram(copyProgram_->name);
  glUniform2f(copyProgram_->pixelsToClip, 2 / windowSize.x, 2 / windowSize.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  glBindSampler(0, 0);
  glBindVertexArray(copyArray_);
  glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copyPoints_.size() * sizeof(Vec2)), copyPoints_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(copyPoints_.size() / 4 * kQuadIndices.size()), GL_UNSIGNED_INT,
                 nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindVertexArray(vertexArray_);
}

void Renderer::PaintBackdrop(const DrawList& list, Vec2 windowSize, unsigned target) {
  backdrop_.Bind(windowSize);
  glDisable(GL_SCISSOR_TEST);
  Clear({});
  const Rect view = Letterbox(list.CanvasSize(), windowSize);
  glViewport(view.min.x, view.min.y, view.Size().x, view.Size().y);
  const Pixel background = list.Background();
  glClearColor(background[0] / 255.f, background[1] / 255.f, background[2] / 255.f, 1);
  Upload(list.Vertices());
  glEnable(GL_SCISSOR_TEST);
  for (const Region& region : regions_) {
    const Rect pixels = PixelsOf(region.area, list.CanvasSize(), view);
    glScissor(pixels.min.x, pixels.min.y, pixels.Size().x, pixels.Size().y);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto end = static_cast<int>(region.below);
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.firstQuad >= end) break;
      DrawRuns(list, batch, batch.firstQuad, std::min(batch.firstQuad + batch.quadCount, end), region.area);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  stale_.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

bool Renderer::ReleaseIdleCompiler() {
  if (!lastLinked_ || Time::RealNow() - *lastLinked_ <= kKeepCompilerSeconds) return false;
  glReleaseShaderCompiler();
  lastLinked_.reset();
  return true;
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

bool Renderer::Present(const DrawList& list, const DrawList& shown, Vec2 windowSize, bool repaint,
                       bool windowKeepsPicture) {
  // A frame whose pages are still being read waits for them, a little, and the window keeps the last picture meanwhile,
  // so that opening a page costs no long frame.
  textures_.SetScale(list.CanvasSize().x / Letterbox(list.CanvasSize(), windowSize).Size().x);
  textures_.BeginFrame();
  const auto now = std::chrono::steady_clock::now();
  // Until the window shows anything there is no picture to keep meanwhile, so the frame waits for its pages.
  const bool isFirstPicture = shown.Batches().empty() && !kept_.Frame() && !paintedInPlace_;
  if (!ExpectPages(list, isFirstPicture)) {
    if (!waitingSince_) waitingSince_ = now;
    if (now - *waitingSince_ < kLongestWaitForPages) return false;
  }
  waitingSince_.reset();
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
  // A window that keeps its picture is painted in place, which spares copying each painted part to it.
  bool isNew = false;
  if (windowKeepsPicture) {
    if (kept_.Frame()) kept_.Release();
    isNew = std::exchange(paintedInPlace_, windowSize) != windowSize;
  } else {
    paintedInPlace_.reset();
    isNew = kept_.Bind(windowSize);
  }
  const auto target = static_cast<GLuint>(windowKeepsPicture ? window : kept_.Frame());
  FindChangedQuads(list, shown, changes_);
  const bool isPartial =
      !isNew && !repaint && list.CanvasSize() != Vec2{} && FindChangedAreas(list, changes_, changedAreas_);
  // A change above the backdrop's quads where it is leaves it as it is; so does a small one below them, which is
  // painted from nothing there until too much is. In a frame painted whole, each part whose quads changed goes.
  const std::size_t quadCount = list.Vertices().size() / 4;
  const std::size_t firstChanged =
      isNew || repaint ? 0 : changes_.FirstChanged(std::min(quadCount, shown.Vertices().size() / 4));
  const bool follows = Time::RealNow() - lastChanged_ <= kMostSecondsBetweenChangedFrames;
  if (!follows) changedInARow_ = 0, seen_.clear();
  // Where quads came or went, the parts follow the quads below their changes.
  FollowQuads();
  if (!isPartial) std::erase_if(regions_, [firstChanged](const Region& region) { return region.below > firstChanged; });
  if (changes_.whole) {
    AddRegion({{list.CanvasSize() * -0.5f, list.CanvasSize() * 0.5f}, 0});
  } else {
    WatchChanges(list, windowSize);
  }
  if (regions_.empty()) stale_.clear();
  float staleShare = 0;
  for (const Rect& stale : stale_) staleShare += Area(stale) / (list.CanvasSize().x * list.CanvasSize().y);
  if (!regions_.empty() && staleShare > kMostStale) PaintBackdrop(list, windowSize, target);
  LetGoOfUnusedBackdrop(Time::RealNow());
  if (!isPartial && regions_.empty()) {
    Draw(list, windowSize);
    paintedPixels_.push_back(wholeWindow);
  } else {
    // With a backdrop, a change that covers most of the screen paints it all from there.
    if (!isPartial) changedAreas_.assign(1, {list.CanvasSize() * -0.5f, list.CanvasSize() * 0.5f});
    if (!changedAreas_.empty()) PaintAreas(list, windowSize);
  }

  // Over each run of so many frames that change one after the other, the parts of the screen that changed, each with
  // the quads below all its changes, go into a backdrop, so that it follows what moves.
  if (firstChanged == 0) changedInARow_ = 0, seen_.clear();
  if (firstChanged > 0 && firstChanged < quadCount) {
    ++changedInARow_;
    lastChanged_ = Time::RealNow();
  }
  if (changedInARow_ >= kChangedFramesBeforeBackdrop && changedInARow_ % kChangedFramesBeforeBackdrop == 0) {
    std::erase_if(seen_, [](const Region& region) { return region.below == 0; });
    if (!seen_.empty()) {
      regions_ = seen_;
      JoinAdjoining(regions_);
      PaintBackdrop(list, windowSize, target);
    }
    seen_.clear();
  }
  // After a swap, a window's picture is undefined.
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  if (!windowKeepsPicture) {
    paintedPixels_.assign(1, wholeWindow);
    CopyPixels(kept_.Texture(), paintedPixels_, windowSize);
  }
  return true;
}

void Renderer::DrawBatches(const DrawList& list) {
  Upload(list.Vertices());
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const Rect screen{list.CanvasSize() * -0.5f, list.CanvasSize() * 0.5f};
  for (const DrawList::Batch& batch : list.Batches()) {
    DrawRuns(list, batch, batch.firstQuad, batch.firstQuad + batch.quadCount, screen);
  }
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

const Renderer::Program& Renderer::ProgramFor(const DrawList::Batch& batch) {
  const int masked = batch.masking.shape ? 2 : batch.masking.softness != Vec2{} ? 1 : 0;
  const Variant variant{batch.pageCount > 0, batch.hasEffects, masked};
  const auto known = programs_.find(variant);
  if (known != programs_.end()) return known->second;
  lastLinked_ = Time::RealNow();
  return programs_[variant] = Link(variant);
}

Renderer::Program Renderer::Link(const Variant& variant) const {
  const auto [samples, effects, masked] = variant;
  const std::string head = fmt::format(
      "#version 300 es\n#define SAMPLES {:d}\n#define EFFECTS {:d}\n#define MASKED {}\n#define GLYPH_FIELD_SLOPE "
      "{:f}\n",
      samples, effects, masked, kGlyphFieldSlope);
  const GLuint name = glCreateProgram();
  const GLuint vertex = AttachShader(name, GL_VERTEX_SHADER, head + vertexSource_);
  const GLuint fragment = AttachShader(name, GL_FRAGMENT_SHADER, head + fragmentSource_);
  glLinkProgram(name);
  // Marked for deletion, the shaders go once detached, and with them their compiled form.
  glDetachShader(name, vertex);
  glDetachShader(name, fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The shaders do not link");

  const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
  glUseProgram(name);
  glUniform1i(find("uPage"), 0);
  glUniform1i(find("uMask"), kMaskUnit);
  return {.name = name,
          .canvasToClip = find("uCanvasToClip"),
          .pageSize = find("uPageSize"),
          .softRect = find("uSoftRect"),
          .softness = find("uSoftness"),
          .canvasToMask = find("uCanvasToMask"),
          .maskStops = find("uMaskStops"),
          .maskUvs = find("uMaskUvs"),
          .maskCutOut = find("uMaskCutOut"),
          .fontSheetAspect = find("uFontSheetAspect"),
          .slot = find("uSlot")};
}

Renderer::CopyProgram Renderer::LinkCopy() const {
  const std::string head = "#version 300 es\n";
  const GLuint name = glCreateProgram();
  const GLuint vertex = AttachShader(name, GL_VERTEX_SHADER, head + ReadShader("shaders/copy.vert"));
  const GLuint fragment = AttachShader(name, GL_FRAGMENT_SHADER, head + ReadShader("shaders/copy.frag"));
  glLinkProgram(name);
  glDetachShader(name, vertex);
  glDetachShader(name, fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("The copying shaders do not link");
  glUseProgram(name);
  glUniform1i(glGetUniformLocation(name, "uPicture"), 0);
  return {.name = name, .pixelsToClip = glGetUniformLocation(name, "uPixelsToClip")};
}

void Renderer::Upload(std::span<const Vertex> vertices) {
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  IndexQuads(vertices.size() / 4);
}

void Renderer::IndexQuads(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  indexedQuads_ = std::bit_ceil(quads);
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void Renderer::DrawRuns(const DrawList& list, const DrawList::Batch& batch, int firstQuad, int endQuad,
                        const Rect& area) {
  runs_.clear();
  list.FindRuns(batch, firstQuad, endQuad, area, runs_);
  for (const auto& [slot, first, count] : runs_) DrawRun(list, batch, slot, first, count);
}

void Renderer::DrawRun(const DrawList& list, const DrawList::Batch& batch, std::uint8_t slot, int firstQuad,
                       int quadCount) {
  const Vec2 canvasSize = list.CanvasSize();
  const Program& program = ProgramFor(batch);
  glUseProgram(program.name);
  if (batch.pageCount > 0) {
    const bool samples = slot < batch.pageCount;
    const TexturePage& page = *batch.pages[samples ? slot : 0];
    const Vec2 pageSize = textures_.Bind(page, 0);
    glUniform2f(program.pageSize, pageSize.x, pageSize.y);
    if (&page == &kFontSheet) glUniform1f(program.fontSheetAspect, pageSize.y / pageSize.x);
    // A quad of the run that samples no page matches no slot.
    glUniform1f(program.slot, samples ? static_cast<float>(slot) : -1.f);
    ChooseFiltering(list, batch, firstQuad, quadCount);
  }
  glUniform2f(program.canvasToClip, 2 / canvasSize.x, 2 / canvasSize.y);
  SetMasking(program, batch.masking);
  glDrawElements(GL_TRIANGLES, quadCount * kQuadIndices.size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstQuad * sizeof(kQuadIndices)));
}

void Renderer::ChooseFiltering(const DrawList& list, const DrawList::Batch& batch, int firstQuad, int quadCount) {
  float most = 0;
  for (int quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
    const auto corners = list.Vertices().subspan(static_cast<std::size_t>(quad) * 4, 4);
    // The glyph sheet has no levels, and a quad that samples no page has nothing to filter.
    const std::uint8_t slot = corners[0].style.sampler;
    if (slot >= batch.pageCount || batch.pages[slot] == &kFontSheet) continue;
    most = std::max(most, TexelsPerUnit(corners));
  }
  const GLuint sampler = textures_.CardTexelsPerPixel(most) <= kFinestLevelUpTo ? finestLevelSampler_ : 0;
  glBindSampler(0, sampler);
}

void Renderer::SetMasking(const Program& program, const DrawList::Masking& masking) {
  const Rect& soft = masking.softRect;
  glUniform4f(program.softRect, soft.min.x, soft.min.y, soft.max.x, soft.max.y);
  glUniform2f(program.softness, masking.softness.x, masking.softness.y);
  if (!masking.shape) return;

  const SpriteFrame& shape = *masking.shape;
  const Vec2 pageSize = textures_.Bind(*shape.page, kMaskUnit);
  const std::array columns{masking.canvasToShape.xAxis, masking.canvasToShape.yAxis, masking.canvasToShape.origin};
  glUniformMatrix3x2fv(program.canvasToMask, 1, GL_FALSE, &columns[0].x);
  glUniform1f(program.maskCutOut, masking.cutOut);

  const Vec2 one{1, 1};
  const std::array<Vec2, 4> stops{Vec2{}, masking.shapeSliceLow, one - masking.shapeSliceHigh, one};
  const std::array<Vec2, 4> sliced{Vec2{}, Quotient(shape.sliceLow, shape.size),
                                   one - Quotient(shape.sliceHigh, shape.size), one};
  const bool isSliced = masking.shapeSliceLow != Vec2{} || masking.shapeSliceHigh != Vec2{};
  std::array<float, 8> stopsByAxis, uvsByAxis;
  for (int i = 0; i < 4; ++i) {
    const Vec2 uv = Quotient(shape.TexelAt(isSliced ? sliced[i] : stops[i]), pageSize);
    stopsByAxis[i] = stops[i].x;
    stopsByAxis[i + 4] = stops[i].y;
    uvsByAxis[i] = uv.x;
    uvsByAxis[i + 4] = uv.y;
  }
  glUniform4fv(program.maskStops, 2, stopsByAxis.data());
  glUniform4fv(program.maskUvs, 2, uvsByAxis.data());
}

}  // namespace qf::inline engine
