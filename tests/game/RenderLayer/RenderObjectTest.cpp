// The island view of a logic object: pairing, walking island paths in both stop modes with the cell
// speed factors, turning, following a view that walks on, free moves, clips by request, the hit effects
// and the floating texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Tool/Frame/FrameAnimator.h"
#include "framework/Tool/Frame/FrameController.h"
#include "framework/Tool/Frame/FrameList.h"
#include "framework/Tool/Hurt/HurtTextMgr.h"
#include "framework/Tool/Resource/PathManager.h"
#include "game/Config/RecordPackage.h"
#include "game/LogicLayer/LogicActor.h"
#include "game/LogicLayer/LogicObject.h"
#include "game/MapScripts/MapManager.h"
#include "game/RenderLayer/FloatingText.h"
#include "game/RenderLayer/RenderObject.h"

namespace {

using game::AnName;
using game::Direction;
using game::LogicObject;
using game::RenderObject;
using game::TileType;

// Centres are in the grid's local units, where a cell is 1 wide: cell (2, 0) gives (2.5, 0.5, 0).
glm::vec3 Centre(int x, int y) { return {x + 0.5f, y + 0.5f, 0}; }

// Draw lays out the ground, View puts slimes on it, and the tests then issue a move or clip
// request and run frames until a callback or a fixed time. Expected times come from 60 frames a
// second and, on grass, 4 cells a second.
class RenderObjectTest : public ::testing::Test {
 protected:
  RenderObjectTest() {
    auto& scene = game.engine->GetScene();
    scene.Create("FrameController").Add<framework::FrameController>();
    scene.Create("HurtTextMgr").Add<framework::HurtTextMgr>();
    map = &scene.Create("Island").Add<game::MapManager>();
    grid = &scene.Create("IslandGrid");
    // A scale of 64 lets views under the grid use cell units locally while their world positions
    // are 64 times larger.
    grid->SetLocalScale(glm::vec3(64, 64, 1));
  }

  /// Row i is y = i: '.' grass, 'b' base ground, '=' bridge, 'T' tree.
  void Draw(const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
        const char c = rows[y][x];
        // Any character not listed becomes grass, so a mistyped map still draws without complaint.
        const TileType kind = c == 'b'   ? TileType::BaseGround
                              : c == '=' ? TileType::Bridge
                              : c == 'T' ? TileType::Tree
                                         : TileType::Grass;
        map->SetCell({x, y, 0}, kind);
      }
  }

  /// A slime standing on a cell of the island grid, paired with a logic object unless told not to.
  RenderObject& View(glm::ivec2 cell, bool paired = true) {
    // Parenting to the grid is what makes the local position a cell position; world checks must
    // multiply by 64.
    engine::SceneObject& object = game.engine->GetScene().Create("Role", grid);
    object.Add<engine::Image>();
    object.Add<framework::FrameAnimator>();
    auto& list = object.Add<framework::FrameList>();
    auto& view = object.Add<RenderObject>();
    // The load is waited for, so the clips are in the list before the view is returned and a test
    // can play one at once.
    auto source = game.engine->Get<engine::Catalogue>()
                      .Load<engine::Template>(framework::PathManager::FrameAnPath + "Slime")
                      .WaitForCompletion();
    engine::SceneObject& set = engine::Instantiate(*source, &object);
    // The instantiated set only supplies its clip list to Init, so it is switched off.
    set.SetActive(false);
    list.Init(*set.Get<framework::FrameList>(), true);
    // curPos and the drawn position must start out equal, because path planning and the follow
    // work from curPos while the tests read the object's position.
    view.curPos = Centre(cell.x, cell.y);
    object.SetLocalPosition(view.curPos);
    if (paired) {
      auto logic = std::make_shared<LogicObject>();
      // The view holds its logic object weakly, so this list is what keeps it alive after View
      // returns. Without it the view would count as unpaired and would not walk.
      logics.push_back(logic);
      view.SetLogicObjct(logic);
      logic->SetRenderObject(view);
    }
    return view;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.engine->Frame(1.0 / 60);
  }
  /// Frames until `done` or the limit; the number run.
  int FramesUntil(const bool& done, int limit = 600) {
    int n = 0;
    // `done` is a reference, so a change made by the arrival callback inside a frame ends the
    // loop. Reaching the limit, 10 s by default, is not reported here; the caller's own checks
    // have to catch it.
    while (!done && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
  static const std::vector<engine::SpriteRef>& Sprites(RenderObject& v) {
    return v.Object().Get<framework::FrameAnimator>()->frameSprites;
  }
  // Clips are compared by their sprites, since the animator is asked what it shows and not which
  // name it was given.
  static const std::vector<engine::SpriteRef>& Clip(RenderObject& v, const std::string& name) {
    return v.Object().Get<framework::FrameList>()->anDic.At(name)->frameSprites;
  }

  // Declared first, so the engine is destroyed last, after the logic objects. `map` and `grid` are
  // plain pointers to things the scene owns.
  stewtest::GameEngine game;
  game::MapManager* map = nullptr;
  engine::SceneObject* grid = nullptr;
  std::vector<std::shared_ptr<LogicObject>> logics;
};

TEST_F(RenderObjectTest, PairingLinksBothWaysAndTakesTheViewsPosition) {
  Draw({"...."});
  RenderObject& view = View({2, 0}, false);
  auto actor = std::make_shared<game::LogicActor>();
  // Set to Death beforehand so that the Survival checked below can only come from the pairing.
  actor->objectState = game::LogicObjectState::Death;
  EXPECT_EQ(actor->LogicAxix(), FixMath::FixInt(1));

  view.SetLogicObjct(actor);
  actor->SetRenderObject(view);
  EXPECT_EQ(view.LogicObj(), actor);
  EXPECT_EQ(actor->RenderObj.GetOrNull(), &view);
  EXPECT_EQ(actor->objectState, game::LogicObjectState::Survival);
  // The logic position is in thousandths of a world unit: 2.5 * 64 = 160 gives 160000, and 0.5 *
  // 64 = 32 gives 32000.
  EXPECT_EQ(actor->logicPosition, VInt3(160000, 32000, 0)) << "the world position of cell (2, 0)'s centre";

  // The smooth follow nothing calls: half way at a factor of 30 over a 1/60 s frame.
  Frames(1);
  actor->logicPos = FixMath::FixIntVector3(200.0f, 32.0f, 0.0f);
  view.mSmoothPosSpeed = 30;
  view.UpdatePosition();
  EXPECT_NEAR(view.Object().Position().x, 180, 0.01f);

  // This actor was not added to `logics`, so the reset drops its last owner.
  actor.reset();
  EXPECT_EQ(view.LogicObj(), nullptr) << "held weakly";
}

TEST_F(RenderObjectTest, AWalkEndsOnTheTargetOrOneCellShortOfIt) {
  Draw({".....", ".....", "....."});
  struct Case {
    const char* what;
    glm::ivec2 from, to;
    int mode;
    glm::ivec2 end;
    float scaleX;  // the facing after arrival
  };
  // Mode 1 ends on the target cell, mode 2 on the path point before it, unless the path has only
  // two points. From (0, 0) to (3, 0) in mode 2 the walk ends at (2, 0). After a leftward walk,
  // mode 2 keeps facing the target at -1, while mode 1 goes back to 1.
  for (const Case& c : std::vector<Case>{
           {"mode 1, two points", {0, 0}, {1, 0}, 1, {1, 0}, 1},
           {"mode 2, two points end on the target", {0, 0}, {1, 0}, 2, {1, 0}, 1},
           {"mode 2 stops a cell short", {0, 0}, {3, 0}, 2, {2, 0}, 1},
           {"mode 2 round a corner faces the target", {0, 0}, {2, 2}, 2, {2, 1}, 1},
           {"mode 2 leftward stays facing left", {4, 1}, {1, 1}, 2, {2, 1}, -1},
           {"mode 1 leftward turns right on arrival", {4, 2}, {0, 2}, 1, {0, 2}, 1},
       }) {
    SCOPED_TRACE(c.what);
    RenderObject& view = View(c.from);
    int arrived = 0;
    bool done = false;
    view.MoveTo({c.to, 0}, c.mode, [&] {
      ++arrived;
      done = true;
    });
    // The move flags are up as soon as MoveTo returns, before a frame has run.
    EXPECT_TRUE(view.isInMove);
    EXPECT_TRUE(view.OnMove());
    FramesUntil(done);
    Frames(10);  // the turn on arrival takes 0.1 s
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(view.isInMove);
    EXPECT_EQ(view.Cell(), glm::ivec3(c.end, 0));
    EXPECT_EQ(view.Object().LocalPosition(), Centre(c.end.x, c.end.y));
    // The callback is cleared on arrival, so a later move cannot run it a second time.
    EXPECT_EQ(view.moveEndCallback, nullptr);
    EXPECT_FLOAT_EQ(view.Object().LocalScale().x, c.scaleX);
    EXPECT_EQ(Sprites(view), Clip(view, "SlimeIdle"));
    // The view is removed and a frame run, so the next case starts with only its own.
    view.Object().Destroy();
    Frames(1);
  }
}

TEST_F(RenderObjectTest, AWalkToItsOwnCellOrWithoutALogicObjectGoesNowhere) {
  Draw({"...", "..."});
  RenderObject& view = View({1, 1});
  engine::LogCapture log;
  int ran = 0;
  // The callback runs inside MoveTo, as no frame passes before the check. Code that passes one
  // must be ready for it before the call returns.
  view.MoveTo({1, 1, 0}, 1, [&] { ++ran; });
  EXPECT_EQ(ran, 1) << "at once";
  EXPECT_FALSE(view.isInMove);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "目标点为原地"));

  RenderObject& idle = View({0, 0}, false);
  idle.MoveTo({2, 0, 0}, 1, [&] { ++ran; });
  // One second at 4 cells a second would be enough for the two cells, so standing still is not a
  // matter of time. The count stays at 1 because the callback is not run either.
  Frames(60);
  EXPECT_EQ(idle.Object().LocalPosition(), Centre(0, 0)) << "a view without a logic object does not move";
  EXPECT_EQ(ran, 1);
}

TEST_F(RenderObjectTest, ThePlanningHelpersAnswerAsAWalkWould) {
  Draw({"...", "..."});
  RenderObject& view = View({1, 0}, false);
  EXPECT_TRUE(view.CheckDis({1, 0, 0}));
  EXPECT_FALSE(view.CheckDis({2, 1, 0}));
  // The failed CheckDis leaves its planned path behind. It includes the starting cell: one start
  // and two steps, from (1, 0) to (2, 1), make 3 points.
  EXPECT_EQ(view.path.size(), 3u);
  struct Case {
    int mode, index, count;
    bool arrived;
  };
  // Arrival is index count - 1 in mode 1 and count - 2 in mode 2. For a path of 3 points that is
  // index 2 or index 1. Mode 3 does not arrive even with an index beyond the path.
  for (Case c : std::vector<Case>{{1, 1, 2, true},
                                  {1, 1, 3, false},
                                  {1, 2, 3, true},
                                  {2, 1, 3, true},
                                  {2, 1, 4, false},
                                  {3, 9, 2, false}}) {
    // The mode is read from the view and not passed in, so it has to be set before each question.
    view.curMoveMode = c.mode;
    EXPECT_EQ(view.IsArrivalTarget(c.index, c.count), c.arrived)
        << c.mode << " " << c.index << "/" << c.count;
  }
  // The view stands at (1.5, 0.5). The first point is up and to the left and counts as Forward;
  // the second is down and to the right and counts as Back. Sideways is considered only at equal
  // height.
  EXPECT_EQ(view.GetDir(Centre(0, 1)), Direction::Forward) << "up counts before sideways";
  EXPECT_EQ(view.GetDir(Centre(2, -1)), Direction::Back);
  EXPECT_EQ(view.GetDir(Centre(0, 0)), Direction::Left);
  EXPECT_EQ(view.GetDir(Centre(1, 0)), Direction::Right) << "its own point";
}

TEST_F(RenderObjectTest, EachCellSetsTheSpeedOfTheStepLeavingIt) {
  Draw({".....", "bbbbb", "====="});
  std::vector<int> frames;
  // Each row is a single kind of ground and the walk is straight, so one speed holds for the whole
  // walk.
  for (int row = 0; row < 3; ++row) {
    RenderObject& view = View({0, row});
    bool done = false;
    view.MoveTo({4, row, 0}, 1, [&] { done = true; });
    frames.push_back(FramesUntil(done));
  }
  // Four cells at 4, 5.2 and 6 cells a second; a segment ends within a tenth of a cell.
  EXPECT_NEAR(frames[0], 59, 2);
  // The last tenth of a cell is not walked, which leaves 3.9 cells: 3.9 / 4 * 60 = 58.5 frames on
  // grass, 3.9 / 5.2 * 60 = 45 on base ground and 3.9 / 6 * 60 = 39 on the bridge. A walk that
  // does not arrive gives 600 and fails here.
  EXPECT_NEAR(frames[1], 45, 2);
  EXPECT_NEAR(frames[2], 39, 2);
}

TEST_F(RenderObjectTest, AWalkTurnsByTheSignOfItsScale) {
  Draw({".....", "....."});
  RenderObject& view = View({4, 0});
  bool done = false;
  view.MoveTo({1, 1, 0}, 1, [&] { done = true; });  // left along y = 0, then up
  // 8 frames are 0.13 s, longer than the 0.1 s turn but only about half a cell of walking, so the
  // view is still on its first step.
  Frames(8);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, -1) << "turned for the first leftward step";
  EXPECT_TRUE(view.isFlip);
  FramesUntil(done);
  Frames(10);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, 1) << "the arrival's idle faces right";
  EXPECT_FALSE(view.isFlip) << "the flag follows the idle turn";

  view.MoveTo({0, 1, 0}, 1, [] {});
  Frames(8);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, -1) << "the next leftward walk turns again";
  // The one-cell walk needs about 14 frames and has had 28 by the end of this wait, so the next
  // walk starts from (0, 1) at rest.
  Frames(20);
  view.MoveTo({2, 1, 0}, 1, [] {});
  Frames(8);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, 1);
  EXPECT_EQ(view.Object().LocalScale().y, 1);

  // An arrival's idle turn to the right is still running when the next leftward walk sets off.
  Frames(30);
  done = false;
  bool first = false;
  // The second walk starts inside the first one's arrival callback, so its turn to the left meets
  // the idle turn to the right. The later turn must win.
  view.MoveTo({1, 1, 0}, 1, [&] {
    first = true;
    view.MoveTo({0, 1, 0}, 1, [&] { done = true; });
  });
  FramesUntil(first);
  Frames(10);
  // The whole scale is compared, because a turn cut short could leave x somewhere between -1 and
  // 1.
  EXPECT_EQ(view.Object().LocalScale(), glm::vec3(-1, 1, 1)) << "walking left, at full size";
  EXPECT_TRUE(view.isFlip);
  // Waiting for the second arrival also keeps `done` alive until the callback that writes to it
  // has run.
  FramesUntil(done);
}

TEST_F(RenderObjectTest, AFollowPlansAgainAtTheNextSegmentEnd) {
  Draw({".....", ".....", "....."});
  RenderObject& walker = View({0, 0});
  // The target needs no logic object: it does not walk here, and the follow only reads its curPos,
  // which the test changes directly.
  RenderObject& target = View({4, 0}, false);
  bool done = false;
  walker.MoveFollow(target, 2, [&] { done = true; });
  EXPECT_TRUE(walker.isFollow);
  EXPECT_EQ(walker.path.back(), Centre(4, 0));

  Frames(3);
  target.curPos = Centre(4, 2);
  // Six frames are 0.4 of a cell. The first segment ends after about 14, so the old path must
  // still be in use.
  Frames(3);
  EXPECT_EQ(walker.path.back(), Centre(4, 0)) << "not before the segment ends";
  // At 18 frames the segment has ended and the path has been planned again from the cell just
  // reached, (1, 0).
  Frames(12);
  EXPECT_EQ(walker.path.front(), Centre(1, 0));
  EXPECT_EQ(walker.path.back(), Centre(4, 2));
  // The followed position is remembered as a cell, (4, 2), and not as its centre, (4.5, 2.5).
  EXPECT_EQ(walker.mFollowPos, glm::vec3(4, 2, 0));
  FramesUntil(done);
  EXPECT_EQ(walker.Cell(), glm::ivec3(4, 1, 0)) << "one cell short of the target's new cell";
  EXPECT_FALSE(walker.isFollow);
  EXPECT_FALSE(walker.mFollowTarget);

  // The target steps onto the cell the walker is heading for.
  RenderObject& second = View({0, 2});
  int ran = 0;
  second.MoveFollow(target, 2, [&] { ++ran; });
  engine::LogCapture log;
  // The walker is on its way to (1, 2). When it gets there the new plan would lead to its own
  // cell, so the follow ends there and runs its callback once.
  target.curPos = Centre(1, 2);
  Frames(20);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(second.isInMove);
  EXPECT_FALSE(second.isFollow);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "路径过程中目标点为原地"));
}

TEST_F(RenderObjectTest, AFreeMoveRunsAtTheLastPathSpeed) {
  Draw({"...", "..."});
  RenderObject& view = View({0, 0});
  int arrived = 0;
  view.MoveToPoint({2.5f, 0.5f, 0}, [&] { ++arrived; });
  // A free move takes its speed from the last path move, which here is still zero. It counts as a
  // move all the same, so OnMove stays true.
  Frames(60);
  EXPECT_EQ(view.Object().LocalPosition(), Centre(0, 0)) << "no path move has set a speed yet";
  EXPECT_TRUE(view.OnMove());

  // The stalled free move is called off by hand, so that the path walk below can run and set the
  // grass speed.
  view.isFreeMove = false;
  bool done = false;
  view.MoveTo({0, 1, 0}, 1, [&] { done = true; });
  FramesUntil(done);
  engine::LogCapture log;
  view.MoveToPoint({2.5f, 1.5f, 0}, [&] { ++arrived; });
  // Two cells at 4 cells a second take 30 frames. `arrived` is shared by both free moves, so a
  // count of 1 also shows that the first callback was dropped.
  Frames(40);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(view.OnMove());
  EXPECT_NEAR(view.Object().LocalPosition().x, 2.5f, 0.1f);
  EXPECT_EQ(view.freeMoveEndCallback, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "自由移动到对应位置"));
}

TEST_F(RenderObjectTest, RequestsPlayTheirClips) {
  RenderObject& view = View({0, 0}, false);
  struct Case {
    AnName request;
    Direction dir;
    const char* clip;
  };
  // The direction does not change which of these clips is played, and None is accepted as well.
  for (Case c : std::vector<Case>{{AnName::待机, Direction::None, "SlimeIdle"},
                                  {AnName::行走, Direction::Left, "SlimeWalk"},
                                  {AnName::受伤, Direction::Forward, "SlimeHurt"},
                                  {AnName::攻击, Direction::Right, "SlimeAttack"},
                                  {AnName::死亡, Direction::Right, "Die"}}) {
    view.PlayAnimator(c.request, c.dir);
    EXPECT_EQ(Sprites(view), Clip(view, c.clip)) << c.clip;
  }

  int ran = 0;
  const auto before = Sprites(view);
  for (AnName other : {AnName::浇水, AnName::锄地, AnName::收获, AnName::种植, AnName::砍树, AnName::挖矿}) {
    // A request without a clip keeps the current one and does not run its callback, so callers
    // cannot wait on it.
    view.PlayAnimator(other, Direction::Right, [&] { ++ran; });
    EXPECT_EQ(Sprites(view), before);
  }
  view.PlayAnimatorWithName("SlimeIdle", Direction::None, [&] { ++ran; });
  view.PlaySpecialAn("Attack", Direction::None, [&] { ++ran; });
  EXPECT_EQ(Sprites(view), before) << "None plays nothing";
  // The clips are advanced through the controller directly, without engine frames.
  for (int i = 0; i < 200; ++i) framework::FrameController::This->OnLogicFrameUpdate();
  EXPECT_EQ(ran, 0);
  int died = 0;
  view.PlayAnimator(AnName::死亡, Direction::None, [&] { ++died; });
  // The same 200 updates are enough for a played clip to finish, so the zero above is not a matter
  // of too few updates.
  for (int i = 0; i < 200; ++i) framework::FrameController::This->OnLogicFrameUpdate();
  EXPECT_EQ(died, 1) << "a played clip does call back";

  engine::LogCapture log;
  // Forward turns "Attack" into the BehindRight variant, which the slime set lacks.
  view.PlaySpecialAn("Attack", Direction::Forward);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SlimeAttackBehindRight")) << "the missing clip is named";
  // This method takes the full clip name, whereas PlayNormalAn and PlaySpecialAn add the set's
  // name themselves.
  view.PlayAnimatorWithName("Die", Direction::Back);
  EXPECT_EQ(Sprites(view), Clip(view, "Die"));
}

TEST_F(RenderObjectTest, ClipsTurnTheViewAndControlPausesIt) {
  RenderObject& view = View({0, 0}, false);
  view.PlayNormalAn("Idle", Direction::Left);
  Frames(10);
  EXPECT_EQ(view.Object().LocalScale(), glm::vec3(-1, 1, 1));
  view.PlaySpecialAn("Attack", Direction::Right);
  Frames(10);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, 1);
  view.PlayAnimatorWithName("SlimeWalk", Direction::Left);
  Frames(10);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, -1);
  // The view is facing left from the step before, so -1 shows that Back did not turn it.
  view.PlayNormalAn("Idle", Direction::Back);
  Frames(10);
  EXPECT_FLOAT_EQ(view.Object().LocalScale().x, -1) << "Forward and Back keep the facing";

  auto& shown = *view.Object().Get<framework::FrameAnimator>();
  int ran = 0;
  view.TakeControl(0.5f, [&] {
    ++ran;
    EXPECT_TRUE(shown.isStop) << "the clip resumes after the callback";
  });
  EXPECT_TRUE(shown.isStop);
  // 20 frames are 0.33 s, short of the 0.5 s pause; another 20 make 0.67 s, past it.
  Frames(20);
  EXPECT_EQ(ran, 0);
  Frames(20);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(shown.isStop);
  // The clip was running again just before, so the stop seen here comes from PlayDie.
  view.PlayDie();
  EXPECT_TRUE(shown.isStop);
}

TEST_F(RenderObjectTest, HitsFadeAndEffectsComeAndGo) {
  RenderObject& view = View({1, 1});
  auto& image = *view.Object().Get<engine::Image>();
  // `self` and, below, `hpProgress` are wired by hand, since View does not set them.
  view.self = engine::Ref<engine::Image>(image);
  view.TakeDamageFade();
  Frames(12);
  EXPECT_NEAR(image.Colour().a, 0.5f, 0.02f);
  Frames(14);
  EXPECT_FLOAT_EQ(image.Colour().a, 1);

  auto& bar = game.engine->GetScene().Create("HpBar").Add<engine::Image>();
  view.hpProgress = engine::Ref<engine::Image>(bar);
  view.HpRefresh(0.25f);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.25f);
  // The bar is not a child of the view; its place, 90 above it in world units, is updated as
  // frames run.
  Frames(1);
  EXPECT_EQ(bar.Object().Position(), view.Object().Position() + glm::vec3(0, 90, 0));

  engine::Json tree = {{"name", "Spark"}};
  auto effect = std::make_shared<const engine::Template>(tree, "test");
  // A hit without an effect is accepted and shows nothing.
  view.OnHit(nullptr, 500, nullptr);
  view.OnHit(effect, 300, nullptr);
  engine::SceneObject* spark = game.engine->GetScene().Find("Spark");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->Position(), view.Object().Position());
  // The effect has no parent, so it does not take on the grid's scale of 64 or move with the view.
  EXPECT_EQ(spark->Parent(), nullptr);
  engine::Ref<engine::SceneObject> sparkRef(*spark);
  // The life is given in milliseconds. 15 frames are 0.25 s, before the 300 are up; 21 are 0.35 s,
  // after it.
  Frames(15);
  EXPECT_TRUE(sparkRef);
  Frames(6);
  EXPECT_FALSE(sparkRef) << "gone after 0.3 s";

  // These references turn empty once their objects are destroyed, so they can still be tested
  // after the release. The bar has to be released by the view, as it is not its child.
  engine::Ref<engine::SceneObject> barRef(bar.Object()), viewRef(view.Object());
  view.OnRelease();
  Frames(1);
  EXPECT_FALSE(barRef);
  EXPECT_FALSE(viewRef);
}

TEST_F(RenderObjectTest, FloatingTextsRiseGrowAndGoBack) {
  RenderObject& view = View({0, 0}, false);
  view.PopupHurtText("-8", {100, 200, 0}, {1, 0, 0, 1}, true, 0);
  view.PopupHurtText("+5", {100, 200, 0}, {1, 0, 0, 1}, false, 1);
  auto popped = game.engine->GetScene().FindComponents<framework::HurtText>();
  ASSERT_EQ(popped.size(), 2u);
  for (framework::HurtText* t : popped) {
    const engine::Text& label = *t->text;
    if (label.String() == "-8") {
      EXPECT_EQ(label.Colour(), glm::vec4(1, 0, 0, 1));
      EXPECT_NEAR(t->Object().Position().x, 100, 30.01f);
    } else {
      EXPECT_EQ(label.Colour(), glm::vec4(0, 1, 0, 1)) << "icon 1 is always green";
      EXPECT_FLOAT_EQ(t->Object().Position().x, 100);
    }
    EXPECT_EQ(t->Object().LocalScale(),
              glm::vec3(game::FloatingText::kStartScale, game::FloatingText::kStartScale, 1));
  }
  // 41 frames are 0.68 s, just inside the 0.7 s life, so the texts are at full size and still
  // active.
  Frames(41);
  for (framework::HurtText* t : popped) {
    EXPECT_NEAR(t->Object().LocalScale().x, game::FloatingText::kEndScale, 0.01f);
    EXPECT_GE(t->Object().Position().y, 230 - 1);
    EXPECT_LE(t->Object().Position().y, 270 + 1);
    EXPECT_TRUE(t->Object().ActiveSelf());
  }
  // Texts handed back are switched off and not destroyed, so the pointers in `popped` can still be
  // read.
  Frames(20);
  for (framework::HurtText* t : popped) EXPECT_FALSE(t->Object().ActiveSelf()) << "handed back after 0.7 s";

  view.PopupInfoText("+1", {0, 0, 0}, 2, 0.5f);
  auto infos = game.engine->GetScene().FindComponents<framework::InfoText>();
  bool shown = false;
  for (framework::InfoText* t : infos)
    if (t->Object().ActiveSelf()) {
      shown = true;
      EXPECT_FLOAT_EQ(t->Object().Position().y, 50);
    }
  // Without this flag the loop would pass even if no active text had been found.
  EXPECT_TRUE(shown);
}

}  // namespace
