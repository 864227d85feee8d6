/*
 * Builds the GL programs that draw batches, one for each combination of features a batch needs,
 * and a separate one for copying pictures. For derives a key from the batch and links a program
 * the first time that key appears; later batches with the same key reuse it. Linking also notes
 * the time, by which ReleaseIdleCompiler decides when the compiler can go. A GL context must be
 * current for linking, releasing and destruction.
 */
#include "engine/draw/shader_variants.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

// The compiler's own library of GLSL's functions takes several megabytes, and rebuilding it a few milliseconds: it is
// let go once no variant has been linked for this long, in the game's real time.
constexpr double kKeepCompilerSeconds = 5;
// How much a glyph's distance value changes across the font sheet's width.
constexpr float kGlyphFieldSlope = Font::kSheetSize / (2.f * Font::kSpreadPixels);
constexpr std::size_t kLogSize = 1024;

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
  std::array<char, kLogSize> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
  return shader;
}

// Marked for deletion, the shaders go once detached, and with them their compiled form.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource, const char* what) {
  const GLuint name = glCreateProgram();
  const GLuint vertex = AttachShader(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);
  glDetachShader(name, vertex);
  glDetachShader(name, fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(fmt::format("The {} do not link", what));
  // Left in use on purpose: glUniform1i acts on the current program, and both callers set their
  // sampler units right after this returns.
  glUseProgram(name);
  return name;
}

}  // namespace

// Only reads the two sources, so a missing file throws here, while compile errors surface at the
// first use of a variant.
ShaderVariants::ShaderVariants()
    : vertexSource_(ReadShader("shaders/quad.vert")), fragmentSource_(ReadShader("shaders/quad.frag")) {}

ShaderVariants::~ShaderVariants() {
  for (const auto& [variant, program] : programs_) glDeleteProgram(program.name);
  if (copy_) glDeleteProgram(copy_->name);
}

const QuadProgram& ShaderVariants::For(const DrawList::Batch& batch) {
  // A mask shape takes precedence: a batch with both a shape and softness gets 2, softness alone
  // 1, neither 0.
  const int masked = batch.masking.shape ? 2 : batch.masking.softness != Vec2{} ? 1 : 0;
  const Variant variant{batch.pageCount > 0, batch.hasEffects, masked};
  const auto known = programs_.find(variant);
  if (known != programs_.end()) return known->second;
  lastLinked_ = Time::RealNow();
  // Link runs before the map is touched, as the right side of an assignment is evaluated first. If
  // it throws, no empty program is left behind under this key.
  return programs_[variant] = Link(variant);
}

QuadProgram ShaderVariants::Link(const Variant& variant) const {
  const auto [samples, effects, masked] = variant;
  // The version directive has to come first in the source, so the defines follow it and the file's
  // text comes last. A batch with pages, no effects and a mask shape gets SAMPLES 1, EFFECTS 0 and
  // MASKED 2.
  const std::string head = fmt::format(
      "#version 300 es\n#define SAMPLES {:d}\n#define EFFECTS {:d}\n#define MASKED {}\n#define GLYPH_FIELD_SLOPE "
      "{:f}\n",
      samples, effects, masked, kGlyphFieldSlope);
  const GLuint name = LinkProgram(head + vertexSource_, head + fragmentSource_, "shaders");
  // A uniform that a variant does not use yields -1, which GL silently ignores when it is set.
  const auto find = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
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

const CopyProgram& ShaderVariants::Copy() {
  if (copy_) return *copy_;
  const std::string head = "#version 300 es\n";
  const GLuint name =
      LinkProgram(head + ReadShader("shaders/copy.vert"), head + ReadShader("shaders/copy.frag"), "copying shaders");
  glUniform1i(glGetUniformLocation(name, "uPicture"), 0);
  return *(copy_ = CopyProgram{.name = name, .pixelsToClip = glGetUniformLocation(name, "uPixelsToClip")});
}

// True once per idle spell, as the reset keeps later calls from releasing again until For links
// another variant. Linked at 10 s, the compiler is still held at 15 s and goes at the first call
// after that. Renderer takes true as its cue to return freed memory.
bool ShaderVariants::ReleaseIdleCompiler() {
  if (!lastLinked_ || Time::RealNow() - *lastLinked_ <= kKeepCompilerSeconds) return false;
  glReleaseShaderCompiler();
  lastLinked_.reset();
  return true;
}

}  // namespace qf::inline engine
