/*
 * Fetches the shared table of gift boxes and looks up a box by its colour.
 */
#include "foundation/records/gift_box_sprites.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

GiftBoxSpriteSO& GiftBoxSpriteSO::Shared() { return SharedRecord<GiftBoxSpriteSO>(CONST::GIFT_BOX_SPRITE_PATH); }

GiftBoxSprite GiftBoxSpriteSO::GetBox(GiftBoxColor color) const {
  if (const auto* box = FindRow(Sprites, &GiftBoxSprite::Color, color)) return *box;
  // front() is undefined on an empty vector, so an empty table gives a default box with empty
  // sprite names.
  return Sprites.empty() ? GiftBoxSprite{} : Sprites.front();
}

}  // namespace qf::inline foundation
