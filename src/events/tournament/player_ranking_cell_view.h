#pragma once

#include <string>
#include <vector>

#include "engine/canvas/recycling_list.h"
#include "platform/backend.h"

namespace qf::inline engine {
class Text;
}

namespace qf::events {

// One row of the leaderboard.
struct ScrollerData {
  static constexpr int kNoPosition = -1;
  static ScrollerData From(const platform::LeaderboardEntry& entry);

  int position = kNoPosition;  // from 1
  std::string name;
  int score = 0;
};

// Shows a row in its "Position", "Name" and "Score".
class PlayerRankingCellView : public Component {
 public:
  void SetData(const ScrollerData& row);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Text> position_;
  Handle<Text> playerName_;
  Handle<Text> score_;
};

// Fills the recycling list on its node with rows.
class ScrollerController : public Component, public ListSource {
 public:
  void LoadData(std::vector<ScrollerData> rows);

  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(RecyclingList&, int) override { return kRowHeight; }
  Node& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  static constexpr float kRowHeight = 145;

  std::vector<ScrollerData> data_;
};

}  // namespace qf::events
