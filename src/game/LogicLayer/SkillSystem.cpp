/*
 * Builds a fighter's skills from ids and starts them on request. A release stores both callbacks,
 * resets the counters and enters Before; from then on each logic step advances that skill's clock,
 * while skills in None or End stand still.
 */
#include "game/LogicLayer/SkillSystem.h"

#include "framework/Tool/DebuggerXQ.h"
#include "game/Config/ConfigConter.h"
#include "game/LogicLayer/LogicActor.h"
#include "game/RenderLayer/RenderObject.h"

namespace game {

Skill::Skill(int skillID, LogicActor& skillCreate) : skillid(skillID), mSkillCreater(&skillCreate) {
  skillData = ConfigConter::LoadSkillConfig(skillID);
  if (!skillData) framework::DebuggerXQ::LogError(this, "没有找到技能数据:" + std::to_string(skillID));
}

void Skill::ReleaseSkill(Callback releaseAfterCallback, Callback releaseSkillEnd) {
  if (!skillData) return;
  OnReleaseAfter = std::move(releaseAfterCallback);
  OnReleaseEnd = std::move(releaseSkillEnd);
  // Releasing a skill that is already running restarts it from step 0 with the new callbacks.
  skillState = SkillState::Before;
  mCurLogicFrame = 0;
  mCurLogicFrameAccTime = 0;
}

void Skill::OnLogicFrameUpdate() {
  if (skillState == SkillState::None || skillState == SkillState::End) return;
  // Taken before the count rises, so the first step after a release reads 0 ms and the second 66.
  mCurLogicFrameAccTime = mCurLogicFrame * 66;
  ++mCurLogicFrame;
}

void SkillSystem::InitSkills(const std::vector<int>& skillArr) {
  // Held by unique_ptr, so a Skill pointer handed out earlier stays valid when the list grows.
  for (int id : skillArr) mSkillArr.push_back(std::make_unique<Skill>(id, *mSkillCreater));
}

Skill* SkillSystem::ReleaseSkill(int skillid, Skill::Callback releaseAfterCallback,
                                 Skill::Callback releaseSkillEnd) {
  for (const auto& skill : mSkillArr) {
    if (skill->skillid != skillid) continue;
    // Null here tells the caller that nothing started, just as for an unknown id.
    if (!skill->skillData) return nullptr;
    skill->ReleaseSkill(std::move(releaseAfterCallback), std::move(releaseSkillEnd));
    return skill.get();
  }
  return nullptr;
}

void SkillSystem::OnLogicFrameUpdate() {
  for (const auto& skill : mSkillArr) skill->OnLogicFrameUpdate();
}

}  // namespace game
