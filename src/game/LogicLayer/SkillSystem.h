#pragma once
// A fighter's skills: one Skill per id of its lists, stepped every logic step in list order. A skill
// counts its steps from its release and ends at its data's last step; a missing skill record is
// logged and that skill never releases.
#include <functional>
#include <memory>
#include <vector>

namespace game {

class LogicActor;
class SkillDataConfig;

enum class SkillState : int { None = 0, Before = 1, After = 2, End = 3 };

class Skill {
 public:
  using Callback = std::function<void(Skill&)>;

  int skillid = 0;
  LogicActor* mSkillCreater = nullptr;
  std::shared_ptr<const SkillDataConfig> skillData;
  SkillState skillState = SkillState::None;
  Callback OnReleaseAfter, OnReleaseEnd;
  int mCurLogicFrame = 0;
  int mCurLogicFrameAccTime = 0;

  /// Loads the skill's record (logged when missing).
  Skill(int skillID, LogicActor& skillCreate);
  /// Starts the timeline; the caster plays its skill clip. Nothing without a record.
  void ReleaseSkill(Callback releaseAfterCallback, Callback releaseSkillEnd);
  void OnLogicFrameUpdate();
};

class SkillSystem {
 public:
  LogicActor* mSkillCreater = nullptr;
  std::vector<int> mSkillIdArr;
  std::vector<std::unique_ptr<Skill>> mSkillArr;

  explicit SkillSystem(LogicActor& logicActor) : mSkillCreater(&logicActor) {}
  /// One skill per id, in order, appended; nothing for none.
  void InitSkills(const std::vector<int>& skillArr);
  /// Releases the first skill of that id; null (nothing happens) when it has none.
  Skill* ReleaseSkill(int skillid, Skill::Callback releaseAfterCallback, Skill::Callback releaseSkillEnd);
  void OnLogicFrameUpdate();
};

}  // namespace game
