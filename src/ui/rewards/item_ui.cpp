/*
 * Puts a picture and an amount text into a reward cell, and starts or stops the particle systems
 * beneath it. SetItem, InitItemByType and the typed Init all end in the virtual two-argument Init,
 * so an override of that sees each of these fills. The handles they write to are set in Configure,
 * which has to run first.
 */
#include "ui/rewards/item_ui.h"

#include "engine/core/log.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"

namespace qf::ui {

QF_COMPONENT(ItemUI);
QF_COMPONENT(ItemUIEffect);
QF_COMPONENT(UIItemReward);

void ItemUI::Configure(const Attributes&) {
  itemSprite_ = Child<Image>("Icon");
  quantity_ = Child<Text>("Amount");
  background_ = FindChild<Image>("Background");
}

void ItemUI::Init(Sprite sprite, std::string_view quantity) {
  itemSprite_->SetSprite(sprite);
  quantity_->SetText(quantity);
}

void ItemUI::InitItemByType(Sprite sprite, std::string_view quantity, ItemType type) {
  Init(sprite, type == ItemType::Avatar ? "" : quantity);
}

void ItemUI::SetItem(Item item, TimeFormat format) {
  using enum ItemType;
  const ItemSO& table = ItemSO::Shared();
  // For these four types Amount is an id, not a count, so the text stays empty. InitItemByType
  // blanks avatars alone: a frame passed there shows whatever text it was given.
  const bool amountIsId = item.Type == Avatar || item.Type == Frame || item.Type == Theme || item.Type == Screw;
  Init(Sprite(table.GetSprite(item)), amountIsId ? "" : table.GetAmountString(item, format));
}

void ItemUI::SetBgSprite(Sprite sprite) {
  if (background_) background_->SetSprite(sprite);
}

CanvasGroup* ItemUI::StartCanvasGroup() const { return FindChild<CanvasGroup>("StartFace"); }

CanvasGroup* ItemUI::EndCanvasGroup() const { return FindChild<CanvasGroup>("EndFace"); }

void ItemUIEffect::PlayEffect() {
  for (const auto& effect : GetNode().GetAllInChildren<ParticleSystem>()) effect->Play();
}

void ItemUIEffect::StopEffect() {
  for (const auto& effect : GetNode().GetAllInChildren<ParticleSystem>()) effect->StopAndClear();
}

void UIItemReward::Init(ItemType type, Sprite sprite, std::string_view amount) {
  type_ = type;
  Init(sprite, amount);
}

void UIItemReward::SetPlayFX(bool active) {
  const auto effects = GetNode().GetAllInChildren<ParticleSystem>();
  // Having no effects is only logged; the loop below then does nothing.
  if (effects.empty()) log::Info("UIItemReward: empty effects!");
  for (const auto& effect : effects) active ? effect->Play() : effect->Stop();
}

}  // namespace qf::ui
