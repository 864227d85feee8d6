/*
 * Looks up the open and closed pictures of a chest kind in a shared record.
 */
#include "events/race/views/chest_sprites.h"

#include "foundation/records/record_assets.h"

namespace qf::events {

ChestSpritesSO& ChestSpritesSO::Shared() { return SharedRecord<ChestSpritesSO>("Config/ChestSpritesSO"); }

// Returns a copy, so that an empty list can yield a blank entry.
ChestSprites ChestSpritesSO::GetSprites(ChestType type) const {
  if (const auto* sprites = FindRow(ChestSpritesList, &ChestSprites::Type, type)) return *sprites;
  return ChestSpritesList.empty() ? ChestSprites{} : ChestSpritesList.front();
}

}  // namespace qf::events
