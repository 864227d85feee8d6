// Remote values as the configuration service may deliver them, read into the records that their keys replace.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "daily/chest/progression_chest_config.h"
#include "daily/treasure/seasonal_treasure_config.h"
#include "daily/wheel/lucky_draw_config.h"
#include "events/tournament/tournament_reward_data.h"
#include "foundation/records/game_config.h"
#include "gameplay/board/data/level_model.h"
#include "record_rules.h"
#include "world.h"
#include "screens/out_of_moves/out_of_moves_event_config.h"
#include "services/analytics/analytics_config.h"
#include "store/ads/ads_config.h"
#include "store/piggy/piggy_bank_config.h"
#include "store/purchase/product_id_config.h"
#include "store/shop/shop_config.h"

using namespace qf;

namespace {

using Reader = std::function<void(std::string_view)>;

template <class Record>
Reader ReaderOf(Record& record) {
  // The reader holds a reference, not a copy, so the record must outlive it; each one passed below
  // has static life or comes from a shared instance.
  return [&record](std::string_view text) { fuzz::CheckReading(text, record); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Statics in a function are built in order on the first call, so the world stands before the
  // list below asks for any shared record.
  static fuzz::World world;
  static gameplay::LevelConfigWrapper timeTable;
  // Built once, so a record carries what earlier inputs left in it into the next check. The order
  // matters too: a stored input picks its record by position.
  static const std::vector<Reader> readers = {
      ReaderOf(GameConfig::Shared()),
      ReaderOf(services::AnalyticsConfig::Shared()),
      ReaderOf(daily::LuckyDrawConfig::Shared()),
      ReaderOf(daily::SeasonalTreasureConfig::Shared()),
      ReaderOf(daily::ProgressionChestConfig::Shared()),
      ReaderOf(screens::OutOfMovesEventConfig::Shared()),
      ReaderOf(store::AdsConfig::Shared().InterstitialAdConfig),
      ReaderOf(store::ShopConfig::Shared()),
      ReaderOf(store::ProductIdConfig::Shared()),
      ReaderOf(store::PiggyBankConfig::Shared()),
      ReaderOf(events::TournamentRewardData::Shared()),
      ReaderOf(timeTable),
  };
  const fuzz::Input input(data, size);
  // With twelve readers, a first byte of 14 picks index 2, the lucky draw. Empty input has choice
  // 0 and gives the first reader an empty text.
  readers[input.choice % readers.size()](input.text);
  return 0;
}
