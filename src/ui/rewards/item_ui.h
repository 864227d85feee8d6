#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "foundation/records/item_so.h"

namespace qf::inline engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::ui {

// A reward cell: an "Icon", an "Amount" and perhaps a "Background".
class ItemUI : public Component {
 public:
  virtual void Init(Sprite sprite, std::string_view quantity);
  // An avatar has no amount.
  virtual void InitItemByType(Sprite sprite, std::string_view quantity, ItemType type);
  // With the item table's picture and amount text. A profile image shows itself, and no amount.
  void SetItem(Item item, TimeFormat format = TimeFormat::Seconds);
  void SetBgSprite(Sprite sprite);

  // The optional faces "StartFace" and "EndFace", which a reward popup cross-fades in flight.
  CanvasGroup* StartCanvasGroup() const;
  CanvasGroup* EndCanvasGroup() const;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Image> itemSprite_;
  Handle<Text> quantity_;
  Handle<Image> background_;
};

// A reward cell with particle effects among its children.
class ItemUIEffect : public ItemUI {
 public:
  void PlayEffect();
  void StopEffect();
};

// A reward cell with effects that remembers what it shows.
class UIItemReward : public ItemUI {
 public:
  using ItemUI::Init;
  void Init(ItemType type, Sprite sprite, std::string_view amount);
  ItemType Type() const { return type_; }
  void SetPlayFX(bool active);

 private:
  ItemType type_ = ItemType::None;
};

}  // namespace qf::ui
