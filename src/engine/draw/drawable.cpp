/*
 * Reads a drawable's colour, material and sorting from its attributes.
 */
#include "engine/draw/drawable.h"

namespace qf::inline engine {

void Drawable::Configure(const Attributes& attributes) {
  attributes.Read("color", color_);
  // Read after the colour, so that a separate alpha has the last word.
  attributes.Read("alpha", color_.a);
  attributes.Read("grey", material_.grey);
  attributes.Read("flash", material_.flash);
  attributes.Read("dissolve", material_.dissolve);
  attributes.Read("additive", material_.additive);
  attributes.Read("stain", material_.stain);
  sorting_.Read(attributes);
}

}  // namespace qf::inline engine
