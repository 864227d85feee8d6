#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/draw/draw_list.h"

namespace qf::inline engine {

/// A variant of the quads' shader, with the places of its uniforms.
struct QuadProgram {
  unsigned name;
  int canvasToClip, pageSize, softRect, softness, canvasToMask, maskStops, maskUvs, maskCutOut, fontSheetAspect, slot;
};

/// The shader that copies pixels from a picture to the same places.
struct CopyProgram {
  unsigned name;
  int pixelsToClip;
};

/// The variants of the one shader for quads, each compiled when a batch first needs it, which keeps them from holding
/// up the first frame, and the shader compiler, which is let go once no variant has been linked for a while. One GL
/// context must be current from its construction to its destruction.
class ShaderVariants {
 public:
  /// Each draw samples its page on the first unit, and a sprite-shaped mask on this one.
  static constexpr int kMaskUnit = 1;

  /// Throws std::runtime_error when the shaders are missing.
  ShaderVariants();
  ShaderVariants(const ShaderVariants&) = delete;
  ShaderVariants& operator=(const ShaderVariants&) = delete;
  ~ShaderVariants();

  /// The variant that the batch needs. Throws std::runtime_error when it does not compile or link.
  const QuadProgram& For(const DrawList::Batch& batch);
  /// Throws std::runtime_error when it does not compile or link.
  const CopyProgram& Copy();
  /// Lets go of the compiler once no variant has been linked for 5 s of `Time::RealNow()`. True when it did.
  bool ReleaseIdleCompiler();
  /// Whether the compiler is held.
  bool HoldsCompiler() const { return lastLinked_.has_value(); }
  /// How many variants have been linked.
  std::size_t Count() const { return programs_.size(); }

 private:
  /// The values of the shader's switches: SAMPLES, EFFECTS and MASKED.
  using Variant = std::tuple<bool, bool, int>;

  QuadProgram Link(const Variant& variant) const;

  std::string vertexSource_, fragmentSource_;
  std::map<Variant, QuadProgram> programs_;
  std::optional<CopyProgram> copy_;
  std::optional<double> lastLinked_;  // In Time::RealNow(), while the compiler is held.
};

}  // namespace qf::inline engine
