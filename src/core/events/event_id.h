#pragma once

#include <boost/describe.hpp>

namespace tf {

/// The change notifications, each with its argument if it has one. The numbers 14, 17 and 30 are reserved.
enum class EventID {
  None = 0,
  TalentChanged = 1,  ///< TalentID
  SpeedGameChanged = 2,
  GraphicChanged = 3,    ///< int
  HeroUnlocked = 4,      ///< HeroID
  HeroLevelChanged = 5,  ///< HeroID
  HeroUsedChanged = 6,
  GoldChanged = 7,            ///< int
  GemChanged = 8,             ///< int
  HeroLevelSkillChanged = 9,  ///< int
  PlayerChanged = 10,         ///< The name as text, or the level or experience as an int
  AdsChanged = 11,
  UIGamePlayAnchorChanged = 12,
  TimeTargetDailyGiftChanged = 13,
  QuestItemChanged = 15,
  HeroShowingChanged = 16,
  DroneUnlocked = 18,      ///< DroneID
  DroneLevelChanged = 19,  ///< DroneID
  DroneUsedChanged = 20,
  CountPopBoardChanged = 21,
  ServiceChanged = 22,  ///< bool
  NationalChanged = 23,
  VehicleLevelChanged = 24,    ///< VehicleID
  EquipmentChanged = 25,       ///< The EquipmentID and the item's id
  ListEquipmentChanged = 26,   ///< EquipmentID
  EquipmentMergeChanged = 27,  ///< The two merge previews
  ZoneRewardClaimed = 28,
  TimeGetAdsChestNormal = 29,
  IndexAdsRewardChanged = 31,
  HeroesTeamChanged = 32,
  LevelGeneralUpgrade = 33,
  NodeGeneralUpgrade = 34,
  AncientCoinChanged = 35,  ///< int
  LevelSpecialUpgrade = 36,
};
BOOST_DESCRIBE_ENUM(EventID, None, TalentChanged, SpeedGameChanged, GraphicChanged, HeroUnlocked, HeroLevelChanged,
                    HeroUsedChanged, GoldChanged, GemChanged, HeroLevelSkillChanged, PlayerChanged, AdsChanged,
                    UIGamePlayAnchorChanged, TimeTargetDailyGiftChanged, QuestItemChanged, HeroShowingChanged,
                    DroneUnlocked, DroneLevelChanged, DroneUsedChanged, CountPopBoardChanged, ServiceChanged,
                    NationalChanged, VehicleLevelChanged, EquipmentChanged, ListEquipmentChanged, EquipmentMergeChanged,
                    ZoneRewardClaimed, TimeGetAdsChestNormal, IndexAdsRewardChanged, HeroesTeamChanged,
                    LevelGeneralUpgrade, NodeGeneralUpgrade, AncientCoinChanged, LevelSpecialUpgrade)

}  // namespace tf
