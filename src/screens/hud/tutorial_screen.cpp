/*
 * Shows a tutorial's hand, spotlight, speech bubble and tip over the board. ShowTutorial passes a
 * look to OnShow, which chooses the parts; the hand stays out until SetHighlightTarget gives it a
 * place. Update then keeps the tip in line with the HUD for as long as the screen is up.
 */
#include "screens/hud/tutorial_screen.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "screens/hud/ingame_screen.h"
#include "ui/ui_manager.h"

namespace qf::screens {

namespace {
constexpr float kHandMoveTime = 0.35f;
constexpr float kHandPressScale = 0.85f;
constexpr float kHandPressTime = 0.3f;
constexpr float kBubbleMoveTime = 0.3f;
constexpr float kBubblePopTime = 0.2f;
constexpr float kScreenMargin = 20;
constexpr float kTipAboveBar = 310;
constexpr float kTipBelowTop = 110;
constexpr float kTopMargin = 28;
}  // namespace

QF_COMPONENT(TutorialScreen);

void TutorialScreen::Configure(const Attributes& attributes) {
  BaseScreen::Configure(attributes);
  panel_ = Child("Panel");
  hand_ = Child("Hand_Img");
  mask_ = Child("Mask");
  spotlight_ = Child("Spotlight");
  bubble_ = Child("Bubble");
  bubbleBody_ = Child("BubbleBody");
  bubbleText_ = Child<Text>("BubbleText");
  tip_ = Child("Tip");
  tipText_ = Child<Text>("TipText");
}

void TutorialScreen::OnInit() { Listen<ListenType::OnGameTarnwickOutOfTime>(this, &TutorialScreen::HideTutorial); }

void TutorialScreen::ShowTutorial(const gameplay::TutorialLook& look) {
  // Puts the tutorial after its siblings, so that it is drawn over them.
  GetNode().SetAsLastSibling();
  Show(look);
}

void TutorialScreen::HideTutorial() {
  if (!IsHide()) Hide();
}

void TutorialScreen::OnShow(const std::any& data) {
  const auto* given = ui::DataAs<gameplay::TutorialLook>(data);
  // Without a look the default one is used, so nothing from the previous tutorial stays on.
  const gameplay::TutorialLook look = given ? *given : gameplay::TutorialLook{};
  shouldTextBeOnTop_ = look.textOnTop;
  tip_->SetActive(!look.tips.empty());
  tipText_->SetText(look.tips);
  mask_->SetActive(look.mask);
  bubble_->SetActive(look.bubble);
  Update();
}

void TutorialScreen::OnHide() {
  // The press loop has no end of its own and would go on running on the hidden hand.
  tween::Kill(hand_);
  hand_->SetActive(false);
  hand_->SetAnchoredPosition({});
  bubble_->SetActive(false);
}

// The tip keeps clear of the booster bar, which moves with the banner advert.
void TutorialScreen::Update() {
  if (IsHide()) return;
  const auto* hud = ui::BaseUIManager::Instance()->GetExistScreen<IngameScreen>();
  // The hard step is built, and its tutorial begun, while its banner still covers it.
  panel_->SetActive(!hud || !hud->IsHardLevelWarningShown());
  const float halfHeight = GetNode().Size().y / 2;
  const float barY = hud ? hud->BottomRect().AnchoredPosition().y : 0;
  // Heights count from the centre. On a screen 1920 high with the bar at 50, the lower tip stands
  // at 50 + 310 - 960 = -600. The bar's position already includes the banner and the spare height,
  // so reading it each frame is enough to follow both.
  tip_->SetAnchoredPosition({0, shouldTextBeOnTop_ ? halfHeight + ui::GetSafeAreaTopOffset(kTopMargin) - kTipBelowTop
                                                   : barY + kTipAboveBar - halfHeight});
}

void TutorialScreen::SetHighlightTarget(Vec2 position) {
  tween::Kill(hand_);
  tween::Kill(spotlight_);
  hand_->SetActive(true);
  // The killed press may have left the hand partly shrunk.
  hand_->SetScale(1);
  tween::Move(spotlight_, position, kHandMoveTime).Ease(Ease::InSine);
  // The hand starts to press only on arrival, so it does not pulse on the way.
  tween::Move(hand_, position, kHandMoveTime).Ease(Ease::InSine).Id(this).OnComplete([this] {
    tween::Scale(hand_, kHandPressScale, kHandPressTime).Loops(tween::kForever, LoopType::Yoyo);
  });
}

void TutorialScreen::SetBubbleText(const std::string& text) {
  bubbleText_->SetText(text);
  // MoveBubble reads the body's width, which must already fit the new text. Set the text first,
  // then move.
  Layout::RebuildNow(*bubbleBody_);
}

void TutorialScreen::MoveBubble(Vec2 position) {
  // The tail stays over the target; the body gives way to the edge of the screen.
  const float reach = std::max(0.0f, (GetNode().Size().x - bubbleBody_->Size().x) / 2 - kScreenMargin);
  // On a screen 1080 wide, a body of 600 may have its centre up to 220 from the middle. For a
  // target at 400 it shifts by 220 - 400 = -180; for one at 100 it does not shift. A body too wide
  // for the margins gets a reach of 0 and stays centred on the screen.
  bubbleBody_->SetAnchoredPosition({std::clamp(position.x, -reach, reach) - position.x, 0});
  tween::Kill(this, "bubble");
  // The bubble travels at zero scale and is not seen until it pops up at the target.
  bubble_->SetScale(0);
  tween::Sequence(this)
      .Id(this, "bubble")
      .Append(tween::Move(bubble_, position, kBubbleMoveTime))
      .Append(tween::Scale(bubble_, 1, kBubblePopTime).Ease(Ease::OutBack));
}

}  // namespace qf::screens
