/*
 * Lists the kinds of clip that the audio code can play. The values are keys: a clip is found by
 * comparing them with the type of each table row.
 */
#pragma once

namespace qf::inline foundation {

enum class AudioType { Sound, Music };

enum class SoundType {
  Unknown,
  UIButton,
  UIPopupOpen,
  UIPopupClose,
  LevelFailed,
  LevelSuccess,
  OpenGiftBox,
  CoinCollect,
  CoinSpawn,
  ScrewUp,
  ScrewDown,
  IronSolved,
  Bomb,
  KeyUnlock,
  BuyBooster,
  ScrewdriverSound,
  HammerSound,
  DrillSound,
  AddTimer,
  Countdown,
  WarningHardLevel,
  BuyIAPOfferSuccess,
  ClaimReward,
  WoodClaim,
  LightningSound,
  LuckyDraw_Claim,
  LuckyDraw_Spin,
  DailyRewardClaim,
  BombBeep,
  BombDisarm,
  WoodKnock,
  IceCrack,
};

// `Unknown` also stands for no current track, in which case nothing starts after a fade.
enum class MusicType { Unknown, BgmHome, BgmIngame, Countdown };

}  // namespace qf::inline foundation
