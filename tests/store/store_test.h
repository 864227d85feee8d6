/*
 * Lets a test buy products in the running game and read what the shop page shows. OpenStore comes
 * first: it loads the game and waits for the products, and the other helpers then work on that
 * game. Steps that set something going also run frames, so that the effect has time to arrive
 * before the test looks.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/shop_data.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_services.h"
#include "platform/local/local_store.h"
#include "store/purchase/iap_handle.h"
#include "store/purchase/iap_manager.h"
#include "store/shop/shop_manager.h"
#include "support/game_test.h"
#include "ui/menu/shop_page.h"
#include "ui/ui_manager.h"

namespace qf::test {

// The whole game with the shipped catalogue, and a player who is too new to be shown offers.
class StoreTest : public GameTest {
 protected:
  static constexpr char kGoldPack[] = "tarnwick.consumable.gold.pack1";
  static constexpr char kNoAds[] = "tarnwick.nonconsumable.removeads.plain";

  static platform::LocalServices& Local() { return platform::Platform::Current().Local(); }
  static int Amount(ItemType type) { return UserDataManager::Instance()->GetAmountItem(type); }

  void OpenStore() {
    Start();
    // The products' metadata may come later than the end of loading. The wait gives up after
    // RunUntil's default of 30 seconds.
    ASSERT_TRUE(RunUntil([] { return store::IAPHandle::Instance()->CompleteGetProductMetadata(); }));
    RunFor(0.5);
  }

  void Reopen() {
    Close();
    OpenStore();
  }

  void Buy(const std::string& productId, platform::ServiceMode answer = platform::ServiceMode::Buy) {
    // The mode decides how the store answers this purchase. It stays set after the call, until
    // another Buy or a change of the faults replaces it.
    platform::Platform::Current().Faults().Set(platform::Service::Store, answer);
    store::IAPManager::Instance()->OnPurchaseClicked({productId, "test", "Test"});
    RunFor(0.5);
  }

  // The texts on show in a part of the shop page.
  static std::vector<std::string> TextsIn(const std::string& path) {
    std::vector<std::string> texts;
    for (const Text* text : Scene::Canvas().Find("ShopScrollScreen/" + path)->GetAllInChildren<Text>()) {
      // Hidden cells stay in the tree, so their texts have to be left out here.
      if (text->GetNode().IsActive()) texts.push_back(text->GetText());
    }
    return texts;
  }

  void ShowShop() {
    ui::OpenShop(ui::PackageTarget::Bundles);
    RunFor(1.1);
  }

  static bool Logged(std::string_view text) {
    return std::ranges::any_of(log::Recent(), [&](const log::Line& line) { return line.text.find(text) != text.npos; });
  }

  Actor listener;
};

}  // namespace qf::test
