/*
 * Fills a particle definition from attributes. For plain values and ranges the current value
 * serves as the fallback, so an absent attribute keeps the field's default. Rules that span
 * several attributes are settled here too: how bursts add up, whether particles fly outwards and
 * which times are accepted.
 */
#include "engine/particles/particle_def.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/scene/attributes.h"

namespace qf::inline engine {
namespace {

void ReadRange(const Attributes& attributes, std::string_view name, FloatRange& range) {
  const Vec2 ends = attributes.Vector(name, {range.min, range.max});
  range = {ends.x, ends.y};
}

std::vector<Color> ReadColors(const Attributes& attributes, std::string_view name) {
  std::vector<Color> colors;
  for (const std::string& word : attributes.Words(name)) {
    const std::optional<Color> color = ParseColor(word);
    // The dereference below relies on `Fail` not returning.
    if (!color) attributes.Fail(fmt::format("\"{}\" in {} is not a colour", word, name));
    colors.push_back(*color);
  }
  return colors;
}

}  // namespace

float FloatRange::Pick(Random& random) const { return random.Range(min, max); }

void ParticleDef::Read(const Attributes& attributes) {
  using enum EmitterShape;
  attributes.Read("duration", duration);
  attributes.Read("delay", delay);
  attributes.Read("loop", loop);
  attributes.Read("prewarm", prewarm);
  attributes.Read("playOnEnable", playOnEnable);
  attributes.Read("followsNode", followsNode);
  attributes.Read("maxParticles", maxParticles);

  attributes.Read("rate", rate);
  // The short form is a burst at time 0; nested burst entries are added to it and do not replace
  // it.
  if (attributes.Has("burst")) bursts.push_back({0, attributes.Int("burst")});
  for (const Attributes* burst : attributes.Data("burst"))
    bursts.push_back({burst->Float("time"), burst->Int("count")});
  // `Sprite` is not offered here, because that shape needs a picture, which
  // `ParticleSystem::SetShape` supplies.
  shape = attributes.Choice("shape", {{"point", Point}, {"circle", Circle}, {"ring", Ring}, {"box", Box}}, shape);
  attributes.Read("area", area);

  for (const std::string& name : attributes.Words("sprite")) sprites.push_back(RequireSprite(attributes, name));
  colors = ReadColors(attributes, "colors");
  ReadRange(attributes, "life", life);
  ReadRange(attributes, "speed", speed);
  ReadRange(attributes, "startSize", size);
  ReadRange(attributes, "startAngle", angle);
  ReadRange(attributes, "spin", spin);
  ReadRange(attributes, "flutter", flutter);
  // Giving either attribute turns this off, even with its default value: an explicit direction of
  // 90 still ends the outward motion.
  outwards = !attributes.Has("direction") && !attributes.Has("spread");
  attributes.Read("direction", direction);
  attributes.Read("spread", spread);
  attributes.Read("alignToMotion", alignToMotion);
  attributes.Read("gravity", gravity);
  attributes.Read("drag", drag);

  sizeOverLife = attributes.Floats("sizeOverLife");
  alphaOverLife = attributes.Floats("alphaOverLife");
  colorOverLife = ReadColors(attributes, "colorOverLife");
  // `Draw` divides age by life, and a new particle is drawn at age 0, so a life of 0 would give
  // 0/0.
  if (duration <= 0 || life.min <= 0 || life.max <= 0) attributes.Fail("duration and life must be above zero");
}

}  // namespace qf::inline engine
