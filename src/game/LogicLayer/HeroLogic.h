#pragma once
// One fighter of the turn-based maze fight, made from a role record: whole-number hit points, energy
// (attacks a turn), attack and hunger, three dish slots shared with the record, the food buffs it holds
// and one counter per status effect. An attack is one or more hits paced by its view's attack clip (at
// once without a view); before each hit the slot dish and the dishes eaten since the last attack give
// their buffs again, and each hit counts the holder's buffs down by one. It reaches the running fight
// through MazeFightManager::This.
#include <functional>
#include <memory>
#include <vector>

#include "game/Config/Configs.h"
#include "game/Data/MazeItem.h"
#include "game/Data/RoleData.h"

namespace game {

class HeroRender;
class Buff;
class MazeFight;

class HeroLogic : public std::enable_shared_from_this<HeroLogic> {
 public:
  /// Hits one attack may have at most, whatever its extra hits say, so that no record loops forever.
  static constexpr int kMaxHits = 8;
  /// What an attack costs in hunger.
  static constexpr int kAttackHunger = 10;

  /// Its view in the fight window, set by the window.
  HeroRender* render = nullptr;
  std::shared_ptr<game::RoleData> RoleData;
  RoleTeam roleTeam = RoleTeam::None;
  int maxHp = 0, hp = 0;
  int maxEnergy = 0, energy = 0;
  int atk = 0;
  int hunger = 0, maxHunger = 0;
  bool onAtk = false;
  bool isDie = false;
  /// Item ids of what it drops when hit: its role configuration's ingredients.
  std::vector<int> hurtDropItems;
  /// The record's dish slots, shared with it; an empty slot is null.
  std::vector<std::shared_ptr<MazeFood>> equipFoods;
  /// Dishes eaten since the last attack.
  std::vector<std::shared_ptr<MazeFood>> toEatFoods;
  /// The combination found by the last equipment change that found one.
  std::vector<FoodCombo> comboList;
  std::vector<std::shared_ptr<Buff>> hasBuffs;
  /// The dish whose buffs the running attack applies.
  std::shared_ptr<MazeFood> useFood;
  int curFoodIndex = 0;
  /// Taken before each of its hits, falling by 1 a hit.
  int bleed = 0;
  /// Extra hits of each attack.
  int exAtkCount = 0;
  /// Turns still to be skipped.
  int shacklesCount = 0;
  /// Taken at the start of its turn, falling by 1 a turn.
  int burn = 0;
  /// Blocked from each of its own status-effect damages; lapses at the start of its turn.
  int shield = 0;
  int counterAtkShield = 0;
  /// Attack bonuses also count into turnExAtk.
  bool turnCanExAtk = false;
  /// Attack bonus until the end of its turn.
  int turnExAtk = 0;
  /// Added to every shield gained.
  int exAddShield = 0;
  bool shield2Hp = false;
  float shield2HpRatio = 0;
  /// Restored at the end of its turn, once.
  int turnEndAddHp = 0;
  /// Taken at the end of its turn, falling by 1 a turn.
  int poison = 0;

  /// Takes its values from `data`: hit points from the HP stats, energy from stamina, hunger from the
  /// record, drops from the role configuration (loaded now; a missing one is logged and drops nothing).
  void Init(std::shared_ptr<game::RoleData> data);

  /// Start of its turn: the shield lapses, energy is full again, burn bites; shackles skip the turn;
  /// an enemy then attacks.
  void StartTurn();
  /// End of its turn: the turn bonus goes, the end-of-turn heal and poison act.
  void EndTurn();
  /// One attack on `target`; nothing when `target` is null or a death ends the fight first.
  void Attack(std::shared_ptr<HeroLogic> target);
  /// An older way of chaining extra hits, one clip pass each, without the turn bonus.
  void AtkAgain(std::shared_ptr<HeroLogic> target, int curAtkCount);

  /// Status-effect damage, less the shield (which stays). True when it died.
  bool TakeDamage(HeroLogic* atker, int damageValue);
  /// The damage of a hit; a survivor drops one of its ingredients into the fight window. True when it
  /// died.
  bool TakeDamageDropItem(int damageValue);
  /// Heals up to the maximum; nothing once dead.
  void RestoreHp(int value);
  /// The buff joins its list and acts by its type.
  void AddBuff(std::shared_ptr<Buff> buff);
  /// The buff leaves its list and its effect is undone.
  void RemoveBuff(const std::shared_ptr<Buff>& buff);
  /// The shield settles into hit points (when a buff says so) and is gone.
  void ShieldSettle();

  /// Puts a dish into slot `index` (none empties it); the window shows it. A combination of the slots
  /// adds its own-side buffs each time it is found.
  void UpdateEquipFood(int index, std::shared_ptr<MazeFood> newFood);
  bool CanEat() const { return hunger < maxHunger; }
  /// Eats a dish: hunger rises, and its buffs act in the next attack.
  void EatFood(std::shared_ptr<MazeFood> toEat);
  /// Writes the pet back into its record: hit points, dishes and every cell of the ingredient grid.
  void SyncData();

  void SetRender(HeroRender* view) { render = view; }
  void PlayAnim(AnName anName, Direction dir, std::function<void()> callback = {});
  void RestartEnergy() { energy = maxEnergy; }
  void EquipFood(int index) { curFoodIndex = index; }

 private:
  static MazeFight* Fight();
  static bool FightOver();
  /// The attack has to stop: a death on either side, or the fight has ended.
  bool AttackStopped(const HeroLogic* target) const;
  void BeforeAttack();
  void UseFoodEffect(HeroLogic& target);
  void UseEatFoodEffect(HeroLogic& target);
  /// Makes the buffs of `lines` and gives each to this side or to `target`; `ownOnly` skips the rest.
  void GiveBuffs(const std::vector<FoodAddBuff>& lines, HeroLogic& target, bool ownOnly = false);
  void AfterAttack();
  void PlayAttackPass();
  void HitStep();
  void FinishAttack();
  /// The enemy's turn ends with its last hit; with a view on the next logic step, after the clip's own
  /// end has run, so that a turn skipped by shackles cannot start the next attack inside it.
  void EndEnemyTurn();
  void Died();
  void PopupAt(const std::string& text, bool heal);

  std::weak_ptr<HeroLogic> atkTarget;
  int hitCount = 0;
  Direction atkFacing = Direction::Right;
};

}  // namespace game
