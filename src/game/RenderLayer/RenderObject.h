#pragma once
// The view of one logic object: walks island paths cell by cell (the speed scaled by each cell's
// factor, turning by the sign of its horizontal scale), makes straight free moves, plays its frame clips
// by request and facing, fades when hit and pops floating texts. It moves only while a logic object is
// paired, and never tells the logic object where it walks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/Tool/Frame/FrameList.h"
#include "game/Config/ConfigEnums.h"

namespace game {

class LogicObject;

class RenderObject : public engine::Component {
 public:
  using Callback = std::function<void()>;

  /// The picture of an interface copy (adventure fight); faded on a hit.
  engine::Ref<engine::Image> self;
  /// The attack-cooldown bar and its background of adventure fights.
  engine::Ref<engine::Image> atkCdProgress, atkCdBg;
  /// The hit-point bar; it follows the view 90 units above it.
  engine::Ref<engine::Image> hpProgress;
  /// The clip set; the FrameList of its own object when empty.
  engine::Ref<framework::FrameList> frameList;
  /// The facing used when a request says None.
  Direction curDir = Direction::Forward;
  /// The cell it stands on or walks to, as a float vector; the cell is its floor.
  glm::vec3 curPos{0};
  /// The current path of cell centres, in its parent's local coordinates.
  std::vector<glm::vec3> path;
  bool isInMove = false, isFreeMove = false, isFollow = false;
  /// The followed view's cell when the path was planned, and that view.
  glm::vec3 mFollowPos{0};
  engine::Ref<RenderObject> mFollowTarget;
  /// 1 stops on the target cell; 2 one cell short of it when the path has three or more points.
  int curMoveMode = 1;
  Callback moveEndCallback, freeMoveEndCallback;
  /// Index in `path` of the current segment's end.
  int moveIndex = 0;
  glm::vec3 curStart{0}, curEnd{0}, freeEnd{0};
  /// Local units a second before the cell factor.
  float moveSpeed = 4;
  /// Speed of the current segment; a free move uses it too, so it needs a path move first.
  float currentMoveSpeed = 0;
  /// Faces left (negative horizontal scale) after a turn.
  bool isFlip = false;
  /// World position recorded by a bullet hit test.
  glm::vec3 pos{0};
  /// Factor of UpdatePosition's smooth follow.
  float mSmoothPosSpeed = 0;

  std::shared_ptr<LogicObject> LogicObj() const { return logicObj_.lock(); }

  /// Editor check: takes the FrameList of its own object when none is set.
  virtual void OnValidate();
  /// Pairs it with `obj`, held weakly; the logic object is told separately (LogicObject::SetRenderObject).
  virtual void SetLogicObjct(std::shared_ptr<LogicObject> obj);
  /// Steps a path move and a free move, and places the HP bar; nothing without a logic object.
  void EachFrame() override;
  /// An instance of `effect` at its world position, destroyed after survivalTimems; none: nothing.
  virtual void OnHit(std::shared_ptr<const engine::Template> effect, int survivalTimems, LogicObject* source);
  /// Destroys the HP bar's object, then its own.
  virtual void OnRelease();

  /// Toward the logic position by frame time × mSmoothPosSpeed (clamped to 0..1).
  void UpdatePosition();
  /// Rotation from the logic facing, in degrees.
  void UpdateDir();

  /// The cell it stands on or walks to: the floor of curPos.
  glm::ivec3 Cell() const;
  /// Walks the island path to `toPos`. A path of fewer than two points (its own cell, no island map)
  /// logs "目标点为原地" and runs `callback` at once.
  void MoveTo(glm::ivec3 toPos, int moveMode, Callback callback);
  /// Walks toward `target`'s cell, planning again at a segment end when the target has changed cell.
  void MoveFollow(RenderObject& target, int moveMode, Callback callback);
  /// A straight free move to `to` at currentMoveSpeed.
  void MoveToPoint(glm::vec3 to, Callback callback);
  /// Plans the path to `toPos` into `path`; true when it has fewer than two points.
  bool CheckDis(glm::ivec3 toPos);
  /// Whether `index` is the last segment of a path of `pathCount` points in the current mode.
  bool IsArrivalTarget(int index, int pathCount) const;
  /// Forward when `target` is above curPos, Back below, else Left or Right.
  Direction GetDir(glm::vec3 target) const;
  bool OnMove() const { return isInMove || isFreeMove; }
  void OnCreate() {}

  /// The clip of a request: 待机 "Idle", 行走 "Walk", 受伤 "Hurt" (by PlayNormalAn), 攻击 "Attack" (by
  /// PlaySpecialAn), 死亡 the bare "Die"; any other request plays nothing and never runs `callback`.
  void PlayAnimator(AnName anName, Direction dir, Callback callback = {});
  /// Set name + `name`; Right and Left turn to face that way (None: curDir).
  void PlayNormalAn(const std::string& name, Direction dir, Callback callback = {});
  /// Set name + `name` + "BehindRight" facing Forward, + "FrontRight" facing Back, alone facing Left or
  /// Right (turning); None plays nothing.
  void PlaySpecialAn(const std::string& name, Direction dir, Callback callback = {});
  /// `name` without the set name; Left and Right turn; None plays nothing.
  void PlayAnimatorWithName(const std::string& name, Direction dir, Callback callback = {});
  /// Stops the current clip; the caller plays the death clip next.
  void PlayDie();
  /// Stops the current clip; after `pauseTime` seconds runs `callback` and resumes the clip.
  void TakeControl(float pauseTime, Callback callback);

  void TakeDamageFade();
  /// The HP bar's fill, when there is a bar.
  virtual void HpRefresh(float value);
  /// A damage text from the pool at `pos`, rising and growing, back after 0.7 s. Icon 1 is green.
  void PopupHurtText(const std::string& text, glm::vec3 at, glm::vec4 color, bool posRand, int icon);
  void PopupInfoText(const std::string& text, glm::vec3 at, int icon, float hideTime);

  template <class V>
  void Fields(V& v) {
    v("self", self);
    v("atkCdProgress", atkCdProgress);
    v("atkCdBg", atkCdBg);
    v("hpProgress", hpProgress);
    v("frameList", frameList);
    v("curDir", curDir);
    v("moveSpeed", moveSpeed);
    v("mSmoothPosSpeed", mSmoothPosSpeed);
  }
  STEW_REFLECT(RenderObject, engine::Component)

 private:
  framework::FrameList* Clips() const;
  framework::FrameAnimator* Shown() const;
  std::string SetName() const;
  void Play(const std::string& clip, Callback callback);
  /// Tweens the horizontal scale to `x` in 0.1 s; with `settle` the scale is (x, 1, 1) at its end.
  void TurnTo(float x, bool settle);
  /// The horizontal scale it shows, or the one it is turning to.
  float FacingX() const;
  void RoleTurn(glm::vec3 from, glm::vec3 to);
  std::vector<glm::vec3> PlanPath(glm::ivec3 toPos);
  void StartPath(int moveMode, Callback callback);
  void SegmentSpeed();
  void SegmentEnd();
  void EndMove();
  bool Step(glm::vec3 to);

  std::weak_ptr<LogicObject> logicObj_;
  bool turning_ = false;
  float faceSize_ = 1;
};

/// A view's picture on a hit: its alpha to 0.5 in 0.2 s and back to 1 in 0.2 s; nothing without one.
void FadeOnHit(engine::Image* image);

}  // namespace game
