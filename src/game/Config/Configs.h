/*
 * Turns authored JSON into typed records and back. A record type derives from ConfigRecord, gives
 * its id and kind, and lists its stored members in Fields, where the string is the JSON key; the
 * visitor passed to Fields does the reading or the writing, so one list serves both. Plain structs
 * such as SkillDamageConfig have a Fields of their own and nest inside records. CfgRef members
 * link records by id and look the target up on first use. A member left out of Fields is neither
 * read nor written, and a renamed key no longer matches existing files.
 */
#pragma once
// The configuration records: designer-authored, read-only, one per file in the catalogue, addressed by
// their id in decimal. References between records are ids (CfgRef). Sprites, sounds and scene objects
// are named by their catalogue or sprite name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Json.h"
#include "game/Config/ConfigEnums.h"
#include "game/Config/ConfigRef.h"
#include "game/Data/Item.h"

namespace game {

/// Every configuration record. `RecordId` is the id its address is made from (−1 for a record without
/// one); `Kind` groups the types whose ids must not repeat (an item, a dish and an ingredient share one).
class ConfigRecord : public engine::Reflected {
 public:
  virtual int RecordId() const = 0;
  virtual std::string_view Kind() const = 0;
  // Static, so CfgRef<T> picks it by T at compile time, without a record in hand. A type filed
  // elsewhere declares its own and hides this one, as SkillDataConfig does.
  static std::string AddressOf(int id) { return std::to_string(id); }
  STEW_REFLECT(ConfigRecord, engine::Reflected)
};

// Declared early because FoodAddBuff and RoleConfig refer to these types before their definitions.
// Incomplete types suffice there, since a CfgRef member holds just an int and a shared_ptr.
class SkillDataConfig;
class BuffConfig;

class RoleConfig;
// Base of FoodConfig and IngredientConfig, which inherit RecordId and Kind. A dish with itemid 101
// and an ingredient with itemid 101 therefore clash in the record check, both being "item" 101.
class ItemConfig : public ConfigRecord {
 public:
  bool isAnalyze = false;
  bool isFood = false;
  // Not the same member as icon below: the names differ in case, and so do their JSON keys.
  std::string ICon;
  // CfgRef treats id 0 as unset, so a reference read from a file can't reach an item whose id is
  // 0.
  int itemid = 0;
  std::string Name;
  std::string icon;
  std::string worldicon;
  ItemType type = ItemType::材料;
  int price = 0;
  bool canuse = false;
  int maxcount = 0;
  std::string des;
  // For type 解析物 the record check demands 1 <= min <= max: 2 and 4 pass, while 0 and 3 or 5 and 4
  // fail, and so do these defaults. Other types may leave both at 0.
  int analyzeMinCount = 0;
  int analyzeMaxCount = 0;
  std::vector<std::shared_ptr<Loot>> analyzeItem;

  /// The editor hook: keeps the two flags in step with the type.
  void ItemTypeChange(ItemType t) {
    // With 解析物, isAnalyze becomes true and isFood false; with 食材 it is the other way round; with
    // another type, 食物 included, both end up false, so no flag of the former type lingers. Reading
    // a record goes through Fields, which takes the flags from their own keys and doesn't come
    // here.
    type = t;
    isAnalyze = t == ItemType::解析物;
    isFood = t == ItemType::食材;
  }

  int RecordId() const override { return itemid; }
  std::string_view Kind() const override { return "item"; }
  template <class V>
  void Fields(V& v) {
    v("isAnalyze", isAnalyze);
    v("isFood", isFood);
    v("ICon", ICon);
    v("itemid", itemid);
    v("Name", Name);
    v("icon", icon);
    v("worldicon", worldicon);
    v("type", type);
    v("price", price);
    v("canuse", canuse);
    v("maxcount", maxcount);
    v("des", des);
    v("analyzeMinCount", analyzeMinCount);
    v("analyzeMaxCount", analyzeMaxCount);
    v("analyzeItem", analyzeItem);
  }
  STEW_REFLECT(ItemConfig, ConfigRecord)
};

/// A buff that a dish, an ingredient or a combination adds: `round` attack steps in the maze fight
/// (0 never runs out).
struct FoodAddBuff {
  CfgRef<BuffConfig> buff;
  BuffTarget target = BuffTarget::友方;
  float value = 0;
  int round = 0;
  template <class V>
  void Fields(V& v) {
    v("buff", buff);
    v("target", target);
    v("value", value);
    v("round", round);
  }
};

// A dish is an item with two more fields. Fields below names just those two; the item's own stay
// in ItemConfig::Fields, and the base is named in STEW_REFLECT.
class FoodConfig : public ItemConfig {
 public:
  int addHunger = 0;
  std::vector<FoodAddBuff> addBuffs;
  template <class V>
  void Fields(V& v) {
    v("addHunger", addHunger);
    v("addBuffs", addBuffs);
  }
  STEW_REFLECT(FoodConfig, ItemConfig)
};

class IngredientConfig : public ItemConfig {
 public:
  /// The dish this ingredient becomes when cooked alone.
  CfgRef<FoodConfig> GetFood;
  /// Buffs it adds as an extra ingredient of a dish.
  std::vector<FoodAddBuff> addBuffs;
  template <class V>
  void Fields(V& v) {
    v("GetFood", GetFood);
    v("addBuffs", addBuffs);
  }
  STEW_REFLECT(IngredientConfig, ItemConfig)
};

class RoleConfig : public ConfigRecord {
 public:
  bool hideDamagePercentage = true;
  std::string ICon;
  int mid = 0;
  std::string roleName;
  std::string casten;
  float scale = 1;
  RoleOccupation mtype = RoleOccupation::None;
  DamageEffect atkEffect = DamageEffect::None;
  std::vector<int> atkRadius;
  // These are looked up through SkillDataConfig::AddressOf, so id 1001 means
  // "Assets/Data/Skill/1001" and not "1001".
  std::vector<CfgRef<SkillDataConfig>> normalSkillList;
  std::vector<CfgRef<SkillDataConfig>> skillList;
  // Neither Fields nor the record check ties the lengths of these lists together: hp may hold 10
  // numbers and atk 8. Code that uses one index for several lists has to test it against each.
  std::vector<int> hp, atk, magic;
  std::vector<float> atkspeed;
  std::vector<int> def, agl;
  std::vector<int> deadExp;
  std::vector<int> lvUpExp;
  std::vector<std::shared_ptr<Loot>> loots1, loots2, loots3;
  /// What the role drops in maze fights.
  std::vector<CfgRef<ItemConfig>> ingredients;

  int RecordId() const override { return mid; }
  std::string_view Kind() const override { return "role"; }
  template <class V>
  void Fields(V& v) {
    v("hideDamagePercentage", hideDamagePercentage);
    v("ICon", ICon);
    v("mid", mid);
    v("roleName", roleName);
    v("casten", casten);
    v("scale", scale);
    v("mtype", mtype);
    v("atkEffect", atkEffect);
    v("atkRadius", atkRadius);
    v("normalSkillList", normalSkillList);
    v("skillList", skillList);
    v("hp", hp);
    v("atk", atk);
    v("magic", magic);
    v("atkspeed", atkspeed);
    v("def", def);
    v("agl", agl);
    v("deadExp", deadExp);
    v("lvUpExp", lvUpExp);
    v("loots1", loots1);
    v("loots2", loots2);
    v("loots3", loots3);
    v("ingredients", ingredients);
  }
  STEW_REFLECT(RoleConfig, ConfigRecord)
};

struct FoodCombo {
  std::vector<FoodAddBuff> addBuffs;
  template <class V>
  void Fields(V& v) {
    v("addBuffs", addBuffs);
  }
};

// Has its own kind, so the duplicate test lets a combination and an item share a number such as 5,
// but two combinations with id 5 fail.
class FoodComboConfig : public ConfigRecord {
 public:
  int id = 0;
  std::string Name;
  std::vector<CfgRef<FoodConfig>> foods;
  FoodCombo combo;
  std::string des;
  int RecordId() const override { return id; }
  std::string_view Kind() const override { return "combo"; }
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("Name", Name);
    v("foods", foods);
    v("combo", combo);
    v("des", des);
  }
  STEW_REFLECT(FoodComboConfig, ConfigRecord)
};

class RecipeConfig : public ConfigRecord {
 public:
  std::string ICon;
  int id = 0;
  std::string Name;
  std::string icon;
  /// Repeats allowed: [101, 101, 102] needs two of 101.
  std::vector<CfgRef<IngredientConfig>> ingredients;
  // Must name a FoodConfig: the record check looks the id up under that type, so the id of a plain
  // item doesn't do.
  CfgRef<FoodConfig> food;
  std::string des;
  int RecordId() const override { return id; }
  std::string_view Kind() const override { return "recipe"; }
  template <class V>
  void Fields(V& v) {
    v("ICon", ICon);
    v("id", id);
    v("Name", Name);
    v("icon", icon);
    v("ingredients", ingredients);
    v("food", food);
    v("des", des);
  }
  STEW_REFLECT(RecipeConfig, ConfigRecord)
};

// Part of two kinds of record: SkillDataConfig::damageconfigList holds a list of these, and
// TargetConfig::damageCfg puts one inside a buff. A new or renamed field changes the JSON of
// skills and buffs alike.
struct SkillDamageConfig {
  int triggerFrame = 0;
  int endFrame = 0;
  int triggerIntervalMs = 0;
  bool isFollowerEffect = false;
  DamageType damageType = DamageType::None;
  float damageRate = 0;
  DamageDetectionMode detectionMode = DamageDetectionMode::None;
  glm::vec3 boxSize{1, 1, 1};
  glm::vec3 boxOffset{0, 0, 0};
  glm::vec3 sphereOffset{0, 0.9f, 0};
  // The spelling raduis is also the JSON key, so changing it in Fields would make existing files
  // fail on an unknown field.
  float raduis = 1;
  float raduisHeight = 0;
  ColliderPosType colliderPosType = ColliderPosType::FollowDic;
  TargetType targetType = TargetType::None;
  TargetScope targetScope = TargetScope::Self;
  // Plain numbers, unlike the FoodAddBuff lists of dishes. A RefCollector hears of CfgRef members
  // and not of ints, so the record check doesn't look these up, nor triggerSkillid below.
  std::vector<int> addBuffs;
  int triggerSkillid = 0;
  template <class V>
  void Fields(V& v) {
    v("triggerFrame", triggerFrame);
    v("endFrame", endFrame);
    v("triggerIntervalMs", triggerIntervalMs);
    v("isFollowerEffect", isFollowerEffect);
    v("damageType", damageType);
    v("damageRate", damageRate);
    v("detectionMode", detectionMode);
    v("boxSize", boxSize);
    v("boxOffset", boxOffset);
    v("sphereOffset", sphereOffset);
    v("raduis", raduis);
    v("raduisHeight", raduisHeight);
    v("colliderPosType", colliderPosType);
    v("targetType", targetType);
    v("targetScope", targetScope);
    v("addBuffs", addBuffs);
    v("triggerSkillid", triggerSkillid);
  }
};

// Fields visits the three members whatever isOpen says, so damageCfg is stored even when isOpen is
// false. It carries a second targetType, separate from the one here.
struct TargetConfig {
  bool isOpen = false;
  TargetType targetType = TargetType::None;
  SkillDamageConfig damageCfg;
  template <class V>
  void Fields(V& v) {
    v("isOpen", isOpen);
    v("targetType", targetType);
    v("damageCfg", damageCfg);
  }
};
struct BuffEffectConfig {
  std::string effect;
  std::string effectPath;
  EffectAttachType attachType = EffectAttachType::None;
  BuffEffectPosType effectPosType = BuffEffectPosType::None;
  template <class V>
  void Fields(V& v) {
    v("effect", effect);
    v("effectPath", effectPath);
    v("attachType", attachType);
    v("effectPosType", effectPosType);
  }
};
struct TargetGrabData {
  glm::vec3 garbMoveTargetPos{0, 0, 0};
  int moveTimems = 0;
  template <class V>
  void Fields(V& v) {
    v("garbMoveTargetPos", garbMoveTargetPos);
    v("moveTimems", moveTimems);
  }
};
struct BuffParams {
  float value = 0;
  std::string des;
  template <class V>
  void Fields(V& v) {
    v("value", value);
    v("des", des);
  }
};

class BuffConfig : public ConfigRecord {
 public:
  std::string buffIcon;
  int buffid = 0;
  std::string buffName;
  // buffDuration and buffDurationms are independent numbers with their own keys; neither is
  // derived from the other here.
  int buffDelay = 0, buffDuration = 0, buffIntervalms = 0, buffDurationms = 0;
  int buffTriggerCount = 0, buffTriggerProbability = 0, maxStackingNum = 0;
  BuffType buffType = BuffType::None;
  CallType buffCallType = CallType::TiemDown;
  BuffAttachType attachType = BuffAttachType::None;
  BuffPosType buffPosType = BuffPosType::None;
  DamageType damageType = DamageType::None;
  // An int, where SkillDamageConfig::damageRate is a float: a rate such as 0.5 can be held there
  // but not here.
  int damageRate = 0;
  std::vector<BuffParams> buffParamsList;
  TargetGrabData targetGrabData;
  std::string buffAudio;
  BuffEffectConfig effectConfig;
  std::string buffHitEffectObj;
  std::string buffHitEffectObjPath;
  ObjectAnimationState buffTriggerAnim = ObjectAnimationState::None;
  TargetConfig targetConfig;
  std::string buffDes;

  int RecordId() const override { return buffid; }
  std::string_view Kind() const override { return "buff"; }
  template <class V>
  void Fields(V& v) {
    v("buffIcon", buffIcon);
    v("buffid", buffid);
    v("buffName", buffName);
    v("buffDelay", buffDelay);
    v("buffDuration", buffDuration);
    v("buffIntervalms", buffIntervalms);
    v("buffDurationms", buffDurationms);
    v("buffTriggerCount", buffTriggerCount);
    v("buffTriggerProbability", buffTriggerProbability);
    v("maxStackingNum", maxStackingNum);
    v("buffType", buffType);
    v("buffCallType", buffCallType);
    v("attachType", attachType);
    v("buffPosType", buffPosType);
    v("damageType", damageType);
    v("damageRate", damageRate);
    v("buffParamsList", buffParamsList);
    v("targetGrabData", targetGrabData);
    v("buffAudio", buffAudio);
    v("effectConfig", effectConfig);
    v("buffHitEffectObj", buffHitEffectObj);
    v("buffHitEffectObjPath", buffHitEffectObjPath);
    v("buffTriggerAnim", buffTriggerAnim);
    v("targetConfig", targetConfig);
    v("buffDes", buffDes);
  }
  STEW_REFLECT(BuffConfig, ConfigRecord)
};

/// The header of one skill; the tracks of a skill come with the skill system.
struct SkillConfig {
  bool showStockPileData = false;
  bool showSkillGuide = false;
  bool hideDamagePercentage = true;
  std::string skillIcon;
  // Also the record id of the SkillDataConfig that contains this header; changing it without
  // moving the record to the matching address fails the record check.
  int skillID = 0;
  std::string skillName;
  int needMagicValue = 100;
  int skillShakeBeforeMs = 0, skillAtkDurationMs = 0, skillShakeAfterMs = 0, skillCDTimeMs = 0;
  SkillType skillType = SkillType::None;
  std::string skillGuideObj;
  float skillGuideRange = 0;
  int ComobinationSkillid = 0;
  std::string skillHitEffect;
  int hitEffectSurvivalTimeMs = 100;
  std::string skillAudio;
  bool showSkillProtrait = false;
  std::string skillProtraitObj;
  std::string skillDes;
  template <class V>
  void Fields(V& v) {
    v("showStockPileData", showStockPileData);
    v("showSkillGuide", showSkillGuide);
    v("hideDamagePercentage", hideDamagePercentage);
    v("skillIcon", skillIcon);
    v("skillID", skillID);
    v("skillName", skillName);
    v("needMagicValue", needMagicValue);
    v("skillShakeBeforeMs", skillShakeBeforeMs);
    v("skillAtkDurationMs", skillAtkDurationMs);
    v("skillShakeAfterMs", skillShakeAfterMs);
    v("skillCDTimeMs", skillCDTimeMs);
    v("skillType", skillType);
    v("skillGuideObj", skillGuideObj);
    v("skillGuideRange", skillGuideRange);
    v("ComobinationSkillid", ComobinationSkillid);
    v("skillHitEffect", skillHitEffect);
    v("hitEffectSurvivalTimeMs", hitEffectSurvivalTimeMs);
    v("skillAudio", skillAudio);
    v("showSkillProtrait", showSkillProtrait);
    v("skillProtraitObj", skillProtraitObj);
    v("skillDes", skillDes);
  }
};

/// One skill's authored data, at "Assets/Data/Skill/<id>". Its track lists arrive with the skill system.
class SkillDataConfig : public ConfigRecord {
 public:
  SkillConfig skillconfig;
  std::vector<SkillDamageConfig> damageconfigList;
  static std::string AddressOf(int id) { return "Assets/Data/Skill/" + std::to_string(id); }
  int RecordId() const override { return skillconfig.skillID; }
  std::string_view Kind() const override { return "skill"; }
  template <class V>
  void Fields(V& v) {
    v("skillconfig", skillconfig);
    v("damageconfigList", damageconfigList);
  }
  STEW_REFLECT(SkillDataConfig, ConfigRecord)
};

/// One maze of an adventure; the adventure stores its loot and progress here while a run lasts.
struct MazeData {
  int ID = 0;
  std::string mazeName, mazeSpName;
  MazeMaterial mazeLootType = MazeMaterial::None;
  int mazeLv = 0;
  std::vector<int> incidentList;
  int mapLenth = 0;
  std::vector<int> mazeEvents;
  // Progress of a run and authored data share this struct and its Fields, so encoding a maze
  // writes both. A new maze starts with these at 0.
  int curEnterEventID = 0, curFinishEventID = 0;
  std::vector<std::shared_ptr<Item>> mazeLoots;
  int mazeEventExp = 0;
  MazeData() = default;
  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("mazeName", mazeName);
    v("mazeSpName", mazeSpName);
    v("mazeLootType", mazeLootType);
    v("mazeLv", mazeLv);
    v("incidentList", incidentList);
    v("mapLenth", mapLenth);
    v("mazeEvents", mazeEvents);
    v("curEnterEventID", curEnterEventID);
    v("curFinishEventID", curFinishEventID);
    v("mazeLoots", mazeLoots);
    v("mazeEventExp", mazeEventExp);
  }
};

class AdvConfig : public ConfigRecord {
 public:
  std::string ICon;
  int id = 0;
  std::string advName, spname;
  AdvType type = AdvType::None;
  AdvMapType map = AdvMapType::None;
  int level = 0;
  // const stops at the pointers: the mazes can be written even through a shared_ptr<const
  // AdvConfig>, which is what lets a run keep its progress in them. Whoever holds the same record
  // sees those changes, and they stay in the objects until overwritten. The Loot lists of items
  // and roles are open to change in the same way.
  std::vector<std::shared_ptr<MazeData>> mazeList;
  std::vector<int> incidents;
  int mapLenth = 0;
  int RecordId() const override { return id; }
  std::string_view Kind() const override { return "adventure"; }
  template <class V>
  void Fields(V& v) {
    v("ICon", ICon);
    v("id", id);
    v("advName", advName);
    v("spname", spname);
    v("type", type);
    v("map", map);
    v("level", level);
    v("mazeList", mazeList);
    v("incidents", incidents);
    v("mapLenth", mapLenth);
  }
  STEW_REFLECT(AdvConfig, ConfigRecord)
};

class IncidentConfig : public ConfigRecord {
 public:
  std::string ICon;
  int id = 0;
  std::string Name, spname;
  IncidentType type = IncidentType::None;
  // Both lists hold plain ints, so the record check doesn't test whether their numbers name
  // anything.
  std::vector<int> monsters;
  std::vector<int> incidents;
  int RecordId() const override { return id; }
  std::string_view Kind() const override { return "incident"; }
  template <class V>
  void Fields(V& v) {
    v("ICon", ICon);
    v("id", id);
    v("Name", Name);
    v("spname", spname);
    v("type", type);
    v("monsters", monsters);
    v("incidents", incidents);
  }
  STEW_REFLECT(IncidentConfig, ConfigRecord)
};

struct OptionInfo {
  std::string con;
  int toConId = -1;
  template <class V>
  void Fields(V& v) {
    v("con", con);
    v("toConId", toConId);
  }
};
struct DialogueInfo {
  // IsOption and isOption are two members with two keys, and needGoTo and isGoTo are separate too;
  // setting one leaves the other as it was.
  bool IsOption = false, needGoTo = false;
  int id = 0;
  std::string liHuiSp;
  int liHuiId = 0;
  std::string con;
  DialogueType type = DialogueType::左边;
  bool isOption = false;
  std::vector<OptionInfo> options;
  bool isGoTo = false;
  int goToId = 0;
  bool openJq = false;
  int jqIndex = 0;
  int eventId = 0;
  template <class V>
  void Fields(V& v) {
    v("IsOption", IsOption);
    v("needGoTo", needGoTo);
    v("id", id);
    v("liHuiSp", liHuiSp);
    v("liHuiId", liHuiId);
    v("con", con);
    v("type", type);
    v("isOption", isOption);
    v("options", options);
    v("isGoTo", isGoTo);
    v("goToId", goToId);
    v("openJq", openJq);
    v("jqIndex", jqIndex);
    v("eventId", eventId);
  }
};

/// Its id is only its address, so it takes no part in the id checks.
class DialogueConfig : public ConfigRecord {
 public:
  // The ids inside the entries are not record ids: the record check neither compares them nor
  // follows toConId or goToId.
  std::vector<DialogueInfo> list;
  // The negative value makes the record check skip its address and duplicate tests. A CfgRef built
  // from a DialogueConfig record would take −1 as its id, so build it from the number instead.
  int RecordId() const override { return -1; }
  std::string_view Kind() const override { return "dialogue"; }
  template <class V>
  void Fields(V& v) {
    v("list", list);
  }
  STEW_REFLECT(DialogueConfig, ConfigRecord)
};

/// The setting that holds the key of the encrypted user-data file (16 ASCII characters).
class KeySetting : public ConfigRecord {
 public:
  std::string key;
  // The record sits at the fixed address "EncryptKey"; an id of 0 or more would have to match the
  // end of that address and would fail the check.
  int RecordId() const override { return -1; }
  std::string_view Kind() const override { return "setting"; }
  template <class V>
  void Fields(V& v) {
    v("key", key);
  }
  STEW_REFLECT(KeySetting, ConfigRecord)
};

}  // namespace game
