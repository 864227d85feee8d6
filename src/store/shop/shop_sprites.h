#pragma once

#include <initializer_list>

#include "engine/draw/sprite.h"
#include "store/shop/shop_config.h"

namespace qf::store {

// An item's picture as the shop shows it. An avatar, a frame or a theme shows itself.
Sprite GetShopSprite(Item item);
// One of the six growing piles of gold tickets, or of silver for any other currency.
Sprite GetTicketPackSprite(ItemType currency, ShopItemIcon icon);

// The name that stands at an enumeration member's place, or at the fallback's for a number that is no member.
template <class Enum>
const char* NameFor(Enum value, std::initializer_list<const char*> names, Enum fallback = {}) {
  const auto index = static_cast<std::size_t>(value);
  return names.begin()[index < names.size() ? index : static_cast<std::size_t>(fallback)];
}

}  // namespace qf::store
