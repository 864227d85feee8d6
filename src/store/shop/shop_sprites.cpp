/*
 * Picks shop pictures: an item's from its record, a ticket pile's by joining a currency prefix and
 * a number, so gold's third icon gives shop/Gold_3.
 */
#include "store/shop/shop_sprites.h"

#include "foundation/records/item_so.h"

namespace qf::store {

Sprite GetShopSprite(Item item) { return Sprite(ItemSO::Shared().GetSprite(item)); }

Sprite GetTicketPackSprite(ItemType currency, ShopItemIcon icon) {
  const std::string pile = currency == ItemType::Gold ? "shop/Gold_" : "shop/Silver_";
  return Sprite(pile + NameFor(icon, {"1", "2", "3", "4", "5", "6"}));
}

}  // namespace qf::store
