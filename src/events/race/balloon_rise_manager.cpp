/*
 * Fits the shared race logic of RaceEventManager to an event of three rounds. The round is kept in
 * the player's saved data and selects the target, the number of dummies and the rewards from the
 * config. The base class drives the race and calls the overrides here for its table, checks,
 * rewards and notices.
 */
#include "events/race/balloon_rise_manager.h"

#include <algorithm>
#include <array>

#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "services/analytics/analytics_manager.h"

namespace qf::events {
namespace {

// The order matters: a round's place gives its number, and the first is what an unknown saved
// round is reset to.
constexpr std::array kRounds = {BalloonRiseRound::Round1, BalloonRiseRound::Round2, BalloonRiseRound::Round3};

}  // namespace

QF_COMPONENT(BalloonRiseManager);

BalloonRiseManager* BalloonRiseManager::Instance() { return Find<BalloonRiseManager>(); }

BalloonRiseData& BalloonRiseManager::Data() const { return UserData::Shared().BalloonRiseData; }

const BalloonRiseConfig& BalloonRiseManager::Config() const { return GameConfig::Shared().balloonRiseConfig; }

int BalloonRiseManager::GetCurrentRoundNumber() const {
  const auto round = std::ranges::find(kRounds, CurrentRound());
  // Round2 stands at index 1 and gives 2. An unknown round reads as 1, the same round RepairData
  // would set.
  return round == kRounds.end() ? 1 : static_cast<int>(round - kRounds.begin()) + 1;
}

std::string BalloonRiseManager::EventName() const {
  return "Sky Race round " + std::string(GetCurrentRoundNumber(), 'I');
}

void BalloonRiseManager::Start() {
  RaceEventManager::Start();
  Listen<ListenType::Lose>(this, &BalloonRiseManager::OnPlayerLose);
}

void BalloonRiseManager::LoadTable() {
  balloonRise_ = ReadFromResources<BalloonRise>(TextResourcePath::BALLOON_RISE_TEXT_ASSET_PATH);
}

std::string BalloonRiseManager::FindFault() const {
  for (const BalloonRiseRound round : kRounds) {
    std::string fault = FindFaultInField(Config().GetTargetCriterion(round), Config().GetTotalDummy(round));
    // The first fault found is returned, and an empty string means that every round passed.
    if (!fault.empty()) return fault;
  }
  return {};
}

bool BalloonRiseManager::RepairData() {
  const bool isUnknownRound = std::ranges::count(kRounds, CurrentRound()) == 0;
  // Mended before the base class repairs its share, so that it works with a known round.
  if (isUnknownRound) Data().CurrentRound = kRounds.front();
  // The base call stands on the left of the || so that it always runs; the other way round, a
  // mended round would skip it.
  return RaceEventManager::RepairData() || isUnknownRound;
}

std::vector<Item> BalloonRiseManager::GetRewards(int rank) const {
  // Winners share one reward whatever their place: with a lose index of 5, ranks 0 to 4 get the
  // same items and rank 5 gets none.
  return rank < GetLoseIndex() ? Config().GetRewards(CurrentRound()) : std::vector<Item>();
}

void BalloonRiseManager::SetNotification(bool on) { Broadcast<ListenType::BalloonRiseNotice>(on); }

void BalloonRiseManager::OnWinState() { Broadcast<ListenType::IncrementBalloonRiseWin>(); }

void BalloonRiseManager::Reward(const std::vector<Item>& items) {
  UserDataManager::Instance()->Claim(items, {EventSource::balloon_rise, EventSourceType::reward}, false);
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("BalloonRiseScreen",
                                                                  services::FeatureName::balloon_rise, items);
}

void BalloonRiseManager::ReactWinRace() {
  // GetRewards reads the stored round, so whatever the base call asks of it is answered for the
  // round set here.
  Data().IncreaseRound();
  RaceEventManager::ReactWinRace();
}

}  // namespace qf::events
