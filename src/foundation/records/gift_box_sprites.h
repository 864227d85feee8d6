#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

enum class GiftBoxColor { Green = 10, Blue = 20, Red = 30 };
BOOST_DESCRIBE_ENUM(GiftBoxColor, Green, Blue, Red)

// The sprite names of one gift box.
struct GiftBoxSprite {
  GiftBoxColor Color = GiftBoxColor::Green;
  std::string Plug;  // the lid
  std::string Body;
};
BOOST_DESCRIBE_STRUCT(GiftBoxSprite, (), (Color, Plug, Body))

struct GiftBoxSpriteSO {
  std::vector<GiftBoxSprite> Sprites;

  static GiftBoxSpriteSO& Shared();

  // A colour that has no box gets the first one.
  GiftBoxSprite GetBox(GiftBoxColor color) const;
};
BOOST_DESCRIBE_STRUCT(GiftBoxSpriteSO, (), (Sprites))

}  // namespace qf::inline foundation
