/*
 * Maps a booster kind to its fixed texts, its analytics tool and its event names, as a plain
 * lookup without state.
 */
#include "screens/hud/booster_words.h"

#include "services/analytics/event_names.h"

namespace qf::screens {

// The values are matched to the fields of BoosterWords by position. The last four are the events
// for use, popup, ad and ticket, in that order; they share one type, so a swapped pair would still
// compile and be reported under the wrong name. An empty hint also steers the booster bar: TryUse
// highlights the button and shows a message only where there is one, so Reset and Undo go without.
BoosterWords WordsOf(BoosterType type) {
  using namespace services::EventNames;
  using services::ToolName;
  switch (type) {
    case BoosterType::RemoveScrew:
      return {"screwdriver",
              "Tap any screw to remove it!",
              "Takes any one screw off the board.",
              ToolName::screwdriver,
              game_play_use_screwdriver,
              game_play_show_screwdriver_popup,
              game_play_get_screwdriver_by_ad,
              game_play_get_screwdriver_by_ticket};
    case BoosterType::RemoveIron:
      return {"hammer",
              "Tap any plate to break it!",
              "Smashes any one plate to pieces.",
              ToolName::hammer,
              game_play_use_hammer,
              game_play_show_hammer_popup,
              game_play_get_hammer_by_ad,
              game_play_get_hammer_by_ticket};
    case BoosterType::CreateHole:
      return {"drill",
              "Tap the wall to drill it!",
              "Makes a new hole in an empty spot.",
              ToolName::undefined,
              game_play_use_drill,
              game_play_show_drill_popup,
              game_play_get_drill_by_ad,
              game_play_get_drill_by_ticket};
    case BoosterType::Reset:
      return {"reset",
              "",
              "Starts this board again with a full clock.",
              ToolName::reset,
              game_play_use_reset,
              game_play_show_reset_popup,
              game_play_get_reset_by_ad,
              game_play_get_reset_by_ticket};
    case BoosterType::Undo:
      return {"undo",
              "",
              "Takes back your last move.",
              ToolName::undo,
              game_play_use_undo,
              game_play_show_undo_popup,
              game_play_get_undo_by_ad,
              game_play_get_undo_by_ticket};
    // Leaves the texts empty and the tool undefined.
    default: return {};
  }
}

}  // namespace qf::screens
