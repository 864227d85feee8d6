/*
 * Fills the shop's cells from their packages. For the packs sold through the store, the base class
 * keeps the package and offers it for sale before `OnInit` here sets the look. A bundle also
 * changes with time: its `Tick` compares the event's state with the one on show and redraws when
 * they differ. The exchange cell stands apart, since it trades coins through `ExchangeManager`.
 */
#include "store/shop/cells/pack_cells.h"

#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "store/shop/exchange_manager.h"
#include "store/shop/shop_sprites.h"
#include "store/shop/shop_text.h"
#include "ui/buttons/bind_button.h"
#include "ui/rewards/reward_list.h"

namespace qf::store {
namespace {

// Counted in frames, not time: one second at 60 frames a second, two at 30.
constexpr int kCountdownFrames = 60;

// A tag or sticker is there only when it has something to say.
void ShowLabelled(Node& tag, const std::string& text) {
  tag.SetActive(!text.empty());
  tag.GetInChildren<Text>()->SetText(text);
}

std::string ColourOf(const BundlePackage& package) {
  return NameFor(package.panelColor, {"blue", "red", "purple", "pink"});
}

}  // namespace

QF_COMPONENT(ShopGoldPackUI);
QF_COMPONENT(ShopSilverPackUI);
QF_COMPONENT(ShopBundlePackUI);
QF_COMPONENT(ShopRemoveAdsPackUI);
QF_COMPONENT(ShopRemoveAdsSpecialPackUI);
QF_COMPONENT(ShopExchangePackUI);

void ShopItemPackUI::OnInit(const ItemPackage& package) {
  const int amount = AmountIn(package.GetItems(), currency_);
  // Only the cell's own currency counts, so a silver pack that holds just gold is reported here.
  // The cell is filled all the same.
  if (amount <= 0) log::Error("The pack '{}' holds none of its tickets", package.productId);
  Child<Text>("Amount")->SetText(PackAmountText({currency_, amount}));
  Child<Image>("Icon")->SetSprite(GetTicketPackSprite(currency_, package.shopItemIcon));
  Child("Vfx")->SetActive(package.vfx);
  ShowLabelled(*Child("Banner"), package.events.IsEventTime() ? package.events.bannerText : "");
}

void ShopBundlePackUI::OnInit(const BundlePackage& package) {
  const std::string size = NameFor(package.coinIconSize, {"small", "medium", "large", "larger"}, BundleUISize::Large);
  Child<Image>("Logo")->SetSprite("shop/Icon_bundle_" + size);
  Child<Image>("Back")->SetSprite("shop/Package_panel_" + ColourOf(package));
  UpdateEventOffer(package);
}

void ShopBundlePackUI::UpdateEventOffer(const BundlePackage& package) {
  const BundlePackageEvents& events = package.events;
  // Remembered as the state on show, which `Tick` compares with the clock.
  isEvent_ = events.IsEventTime();
  ShowLabelled(*Child("Banner"), isEvent_ ? events.bannerText : "");
  ShowLabelled(*Child("Discount"), isEvent_ ? events.discountText : "");
  // The name has two places, one for each state; the empty text hides the other, so the two never
  // show together.
  ShowLabelled(*Child("PackName"), isEvent_ ? "" : package.name);
  ShowLabelled(*Child("EventName"), isEvent_ ? package.name : "");
  ShowLabelled(*Child("EventTime"), isEvent_ ? events.GetTimeCount() : "");

  const Sprite itemBack("shop/Bundle_item_" + ColourOf(package));
  Child<Image>("EventTime")->SetSprite(itemBack);
  ui::RewardList& items = *Child<ui::RewardList>("Items");
  ShowPackItems(items, package.GetItems());
  // Comes after the list is filled, so that the cells of the new items get the background too.
  for (ui::ItemUI* cell : items.Cells()) cell->SetBgSprite(itemBack);
}

void ShopBundlePackUI::Update() {
  if (IsTickDue(*this, kCountdownFrames)) Tick();
}

// The cell must always show what a purchase would grant, so it follows the event's start as well as its end.
void ShopBundlePackUI::Tick() {
  const BundlePackage* package = GetPackage();
  // `OnEnable` ticks as well, and may do so before `Init` has given the cell a package.
  if (!package) return;
  // The whole cell is redrawn only when the event starts or ends. If it ends while on show,
  // `isEvent_` is true and `IsEventTime` false, so banner, discount and countdown go and the items
  // are read again. In between, only the countdown text changes.
  if (isEvent_ != package->events.IsEventTime()) {
    UpdateEventOffer(*package);
  } else if (isEvent_) {
    ShowLabelled(*Child("EventTime"), package->events.GetTimeCount());
  }
}

void ShopBundlePackUI::OnShow() {
  ShopPackageUIBase::OnShow();
  Child<ParticleSystem>("Sparkles")->Play();
}

void ShopBundlePackUI::OnHide() {
  ShopPackageUIBase::OnHide();
  Child<ParticleSystem>("Sparkles")->Stop();
}

void ShopRemoveAdsSpecialPackUI::OnInit(const ShopPackage& package) {
  // A copy, so that dropping the advert removal from the list on show leaves the package itself
  // whole.
  std::vector<Item> extras = package.items;
  std::erase_if(extras, [](const Item& item) { return item.Type == ItemType::RemoveAds; });
  ShowPackItems(*Child<ui::RewardList>("Items"), extras);
}

void ShopExchangePackUI::Configure(const Attributes&) {
  // Reads the member at the tap, so a later `Init` with another package needs no new binding.
  ui::BindButton(*this, *Child("Exchange"), [this] { ExchangeManager::Change(exchangePackage_); });
}

void ShopExchangePackUI::Init(const ExchangePackage& package) {
  // Copied, so unlike the other cells this one does not need the caller's package to outlive it.
  exchangePackage_ = package;
  PlaceAt(*this, package.order);
  Child<Text>("Amount")->SetText(PackAmountText({package.item, package.itemAmount}));
  Child<Text>("Cost")->SetText(std::to_string(package.coinAmount));
  Child<Image>("Icon")->SetSprite(GetTicketPackSprite(package.item, ShopItemIcon::Type_3));
  Child<Image>("Back")->SetSprite(package.item == ItemType::Gold ? "shop/ExchangeGoldBg" : "shop/ExchangeSilverBg");
}

}  // namespace qf::store
