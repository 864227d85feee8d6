/*
 * Turns leaderboard entries into rows of text and feeds them to a recycling list. The controller
 * owns the rows. When the list asks for a cell, the controller takes one and overwrites all three
 * texts, so nothing of an earlier row remains.
 */
#include "events/tournament/player_ranking_cell_view.h"

#include "engine/text/text.h"

namespace qf::events {
namespace {

// How much of the id stands in for a missing name.
constexpr int kIdLetters = 5;

}  // namespace

QF_COMPONENT(PlayerRankingCellView);
QF_COMPONENT(ScrollerController);

// An entry at position 0 with the id "A1B2C3D4" and no display name becomes place 1,
// "PlayerA1B2C".
ScrollerData ScrollerData::From(const platform::LeaderboardEntry& entry) {
  return {entry.position + 1, entry.displayName.value_or("Player" + entry.playerId.substr(0, kIdLetters)),
          entry.statValue};
}

void PlayerRankingCellView::Configure(const Attributes&) {
  position_ = Child<Text>("Position");
  playerName_ = Child<Text>("Name");
  score_ = Child<Text>("Score");
  // Display names are free text, so markup in them must not be interpreted.
  playerName_->SetMarkup(false);
}

void PlayerRankingCellView::SetData(const ScrollerData& row) {
  position_->SetText(row.position == ScrollerData::kNoPosition ? "--" : std::to_string(row.position));
  playerName_->SetText(row.name);
  score_->SetText(std::to_string(row.score));
}

void ScrollerController::LoadData(std::vector<ScrollerData> rows) {
  data_ = std::move(rows);
  const Handle<RecyclingList> list = Sibling<RecyclingList>();
  // The list reads `data_` through this source, so the new rows go in before the reload.
  list->SetSource(this);
  list->Reload();
}

Node& ScrollerController::GetCellView(RecyclingList& list, int dataIndex) {
  auto& cell = list.TakeCell<PlayerRankingCellView>();
  cell.SetData(data_[dataIndex]);
  return cell;
}

}  // namespace qf::events
