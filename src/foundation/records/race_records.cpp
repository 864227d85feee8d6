/*
 * Finds a round's settings and moves the player to the next round.
 */
#include "foundation/records/race_records.h"

namespace qf::inline foundation {

const BalloonRiseRoundInfo& BalloonRiseConfig::GetRoundInfo(BalloonRiseRound round) const {
  // Static because the caller gets a reference, which must outlive this call.
  static const BalloonRiseRoundInfo kMissing;
  const auto* info = FindRow(RoundsInfo, &BalloonRiseRoundInfo::Round, round);
  return info ? *info : kMissing;
}

// Steps by name, as the values are 10 apart: Round1 plus 1 is no round.
void BalloonRiseData::IncreaseRound() {
  if (CurrentRound == BalloonRiseRound::Round1) {
    CurrentRound = BalloonRiseRound::Round2;
  } else if (CurrentRound == BalloonRiseRound::Round2) {
    CurrentRound = BalloonRiseRound::Round3;
  }
}

}  // namespace qf::inline foundation
