/*
 * Names the numbers that configuration and saved data hold, so that the records in Configs.h and
 * the code that uses them agree on what a value means. Because data stores the number, a new entry
 * needs an unused one, and changing or reusing an old number gives existing data another meaning.
 * Zero is often the empty choice, but several enumerations give it a real meaning, and a zeroed
 * field then starts with that meaning.
 */
#pragma once
// The enumerations that configuration and saved records share. Values are stored as their numbers.
#include <cstdint>
#include <string_view>

namespace game {

// There is no entry for 0, so a field needs an explicit start value, as ItemConfig::type has with
// 材料. The value also steers code: 解析物 (2) turns on ItemConfig::isAnalyze and the record check's
// test of the analysis range, 食材 (5) turns on isFood.
enum class ItemType : std::int32_t { 材料 = 1, 解析物 = 2, 道具 = 3, 装备 = 4, 食材 = 5, 食物 = 6, 配方 = 7 };
enum class RoleOccupation : std::int32_t {
  None = 0,
  Adventurer = 1,
  Voyager = 2,
  Soldier = 3,
  Archer = 4,
  Knight = 5,
  Farmer = 6,
  RedTorch = 7,
  PinkStar = 8,
  Swordsman = 9,
  WereBear = 10,
  OrcRider = 11,
  Priest = 12,
  WereWolf = 13,
};
enum class RoleTeam : std::int32_t { None = 0, Self = 1, Enemy = 2 };
enum class DamageEffect : std::int32_t { None = 0, 大剑 = 1, 弓箭 = 2 };
// 0 is a real kind here, so a zeroed value means Buff and not "nothing".
enum class RoleProEnum : std::int32_t {
  Buff = 0,
  Attack = 1,
  AtkSpeed = 2,
  HP = 3,
  Magic = 4,
  Def = 5,
  Agl = 6,
  AtkRadius = 7,
  MaxHP = 8,
};
/// "Attack", "HP", ...: the kind's name as the log lines show it.
std::string_view RoleProName(RoleProEnum kind);

enum class BuffType : std::int32_t {
  None = 0,
  攻击加成 = 1,
  防御加成 = 2,
  流血效果 = 3,
  治疗 = 4,
  双重攻击 = 5,
  灼烧 = 6,
  束缚 = 7,
  护盾 = 8,
  反击护盾 = 9,
  回合攻击力叠加 = 10,
  获得护盾额外增加 = 11,
  护盾结算时转为HP = 12,
  回合结束后恢复HP = 13,
  中毒 = 14,
};
enum class BuffTarget : std::int32_t { 友方 = 0, 敌方 = 1 };
// No entry stands for "not set": 0 is TiemDown, which is what BuffConfig::buffCallType starts
// with.
enum class CallType : std::int32_t {
  TiemDown = 0,
  IsReady = 1,
  BeforeAtk = 2,
  NormalAtk = 3,
  AfterAtk = 4,
  Hurt = 5,
  Die = 6,
  KillEnemy = 7,
  HitEnemy = 8,
  FightStart = 9,
  FightEnd = 10,
};
enum class BuffAttachType : std::int32_t {
  None = 0,
  Creator = 1,
  Target = 2,
  Creator_Pos = 3,
  Target_Pos = 4,
  Guide_Pos = 5
};
enum class BuffPosType : std::int32_t {
  None = 0,
  FollowTarget = 1,
  HitTargetPos = 2,
  ReleaserPos = 3,
  UIInputPos = 4
};
enum class ObjectAnimationState : std::int32_t { None = 0, BeHit = 1, Stiff = 2 };
enum class EffectAttachType : std::int32_t { None = 0, Conter = 1, Hand = 2 };
enum class BuffEffectPosType : std::int32_t { None = 0, targetFollow = 1, TargetPos = 2 };

enum class SkillType : std::int32_t {
  None = 0,
  StockPile = 1,
  PosGuide = 2,
  PassiveSkill = 3,
  DetectionSkill = 4,
  RageSkill = 5,
  ProbabilisticSkill = 6,
  Chant = 7,
  Ballistic = 8,
};
enum class DamageType : std::int32_t {
  None = 0,
  ADDamage = 1,
  APDamage = 2,
  RealDamage = 3,
  AtkPercentage = 4,
  HPPercentage = 5
};
enum class TargetType : std::int32_t { None = 0, Teammate = 1, Enemy = 2, Self = 3, AllObject = 4 };
// Self is 0 here but 3 in TargetType, so the two must not be cast into each other. A
// SkillDamageConfig left at its defaults has scope Self and target type None.
enum class TargetScope : std::int32_t {
  Self = 0,
  SingTarget = 1,
  AllHero = 2,
  BackRowHero = 3,
  FrorntRowHero = 4,
  SamColumnHero = 5,
};
enum class DamageDetectionMode : std::int32_t {
  None = 0,
  BOX3D = 1,
  Sphere3D = 2,
  Cylinder3D = 3,
  RadiusDistance = 4,
  A1lTarget = 5
};
enum class ColliderPosType : std::int32_t { FollowDic = 0, FollowPos = 1, ConterPos = 2, TargetPos = 3 };
enum class SquadState : std::int32_t { Idle = 0, InAdv = 1, InFight = 2 };

enum class AdvType : std::int32_t { None = 0 };
enum class AdvMapType : std::int32_t { None = 0 };
enum class IncidentType : std::int32_t { None = 0, FightIncident = 1, BoxIncident = 2 };
enum class DialogueType : std::int32_t { 左边 = 0, 右边 = 1, 旁白 = 2 };
enum class MazeMaterial : std::int32_t {
  None = 0,
  FoodIngredient = 1,
  ForgingMaterial = 2,
  AlchemicalMaterial = 3,
  Treasure = 4
};
enum class TileType : std::int32_t {
  Water = 0,
  BaseGround = 1,
  Rock = 2,
  Grass = 3,
  Bridge = 4,
  Enemy = 5,
  Friendly = 6,
  Tree = 7,
  Sheep = 8,
  AdvIcon = 9,
  Hotel = 10,
  Analyze = 11,
  Restaurant = 12,
  MainCity = 13,
  SellingBox = 14,
};
enum class Job : std::int32_t { Null = 0, 研究所 = 1, 餐馆 = 2 };
/// What a character view is asked to play.
enum class AnName : std::int32_t {
  待机 = 0,
  行走 = 1,
  浇水 = 2,
  锄地 = 3,
  收获 = 4,
  种植 = 5,
  攻击 = 6,
  砍树 = 7,
  挖矿 = 8,
  死亡 = 9,
  受伤 = 10,
};
// None is 4, not 0, so a value-initialised Direction is Forward; "no direction" has to be set
// explicitly.
enum class Direction : std::int32_t { Forward = 0, Back = 1, Left = 2, Right = 3, None = 4 };
/// What a role is doing; the role logic runs the step of its current behaviour.
enum class RoleBehavior : std::int32_t {
  // A zeroed behaviour is this one, since the list has no empty entry.
  操作状态 = 0,
  探索状态 = 1,
  战斗状态 = 2,
  结算状态 = 3,
  悠闲状态 = 4,
  解析状态 = 5,
  烹饪状态 = 6,
  吃饭状态 = 7,
  休息状态 = 8,
  采集状态 = 9,
  种植状态 = 10,
  地图寻敌状态 = 11,
  地图战斗状态 = 12,
  巡逻状态 = 13,
};

}  // namespace game
