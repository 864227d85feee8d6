/*
 * Dresses one gift from its configuration and animates its casket and its bubble. Init comes
 * first, as it picks the sprites that GetGiftSprite later returns and fills the bubble. The parts
 * are found by child name, so the names here must match the node tree.
 */
#include "events/nut_fest/nut_fest_gift_item.h"

#include <fmt/format.h>

#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "ui/rewards/reward_list.h"

namespace qf::events {
namespace {

constexpr int kCaskets = 5;
constexpr float kOpenTime = 0.3f;
constexpr float kBubbleInTime = 0.3f;
constexpr float kBubbleOutTime = 0.2f;
// How near to a bubble's side its tail may come.
constexpr float kTailMargin = 0.15f;

}  // namespace

QF_COMPONENT(NutFestGiftItem);

void NutFestGiftItem::Init(const NutFestGift& gift, int index, float place) {
  GetNode().SetName(fmt::format("Gift{}", index));
  GetNode().SetAnchors({place, 0.5f}, {place, 0.5f});
  // The art repeats every five gifts: index 6 uses cap 1 and nut 1.
  casket_.Plug = fmt::format("nut_fest/cap_{}", index % kCaskets);
  casket_.Body = fmt::format("nut_fest/nut_{}", index % kCaskets);
  Child<Image>("Nut")->SetSprite(casket_.Body);
  Child<Image>("Closed/Cap")->SetSprite(casket_.Plug);
  Child<Image>("Open/Cap")->SetSprite(casket_.Plug);
  Child<Text>("Milestone")->SetText(std::to_string(gift.milestoneUnlock));
  Child<ui::RewardList>("Bubble")->SetItems(gift.items);

  // The bubble leans towards the middle, to stay on the screen.
  const float tail = std::lerp(kTailMargin, 1 - kTailMargin, place);
  Child("Bubble")->SetPivot({tail, Child("Bubble")->Pivot().y});
  Child("Tail")->SetAnchors({tail, 0}, {tail, 0});
}

void NutFestGiftItem::ChangeGiftOpenStatus(bool isCollect) {
  tween::Fade(Child<CanvasGroup>("Closed"), isCollect ? 0 : 1, kOpenTime);
  tween::Fade(Child<CanvasGroup>("Open"), isCollect ? 1 : 0, kOpenTime);
}

Tween NutFestGiftItem::ShowBubble() {
  const auto bubble = Child<CanvasGroup>("Bubble");
  bubble->SetActive(true);
  // Both tweens read their start when they first play, so alpha and scale are set to 0 beforehand.
  bubble->SetAlpha(0);
  bubble->GetNode().SetScale(0);
  GetNode().SetAsLastSibling();
  return tween::Sequence(this)
      .Append(tween::Fade(bubble, 1, kBubbleInTime))
      .Join(tween::Scale(bubble->GetNode(), 1, kBubbleInTime).Ease(Ease::OutBack));
}

// The bubble is switched off in a callback after both tweens, so it stays visible while it
// shrinks.
Tween NutFestGiftItem::HideBubble() {
  const auto bubble = Child<CanvasGroup>("Bubble");
  return tween::Sequence(this)
      .Append(tween::Fade(bubble, 0, kBubbleOutTime))
      .Join(tween::Scale(bubble->GetNode(), 0, kBubbleOutTime).Ease(Ease::InBack))
      .AppendCallback([bubble] { bubble->SetActive(false); });
}

void NutFestGiftItem::HideBubbleAtOnce() { Child("Bubble")->SetActive(false); }

}  // namespace qf::events
