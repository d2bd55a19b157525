/*
 * Walks agents over navigation meshes built from text maps, and compares their corners, final
 * position, frame count and number of arrivals with values worked out by hand. An agent takes its
 * mesh from the engine's Navigation or from its own SetMesh, then SetDestination plans a path and
 * each frame moves it along. The fixture counts arrivals for all its agents together, so tests
 * with several cases reset the count for each.
 */
#include <gtest/gtest.h>

#include "engine/physics/NavAgent.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/Navigation.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::NavAgent;
using engine::NavMesh;

constexpr float kCell = 64;

// Rows from the top; '#' is unwalkable. Cell (x, y) has y upwards, so the last row is y = 0.
std::vector<glm::ivec2> Cells(const std::vector<std::string>& rows) {
  std::vector<glm::ivec2> cells;
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t x = 0; x < rows[r].size(); ++x)
      if (rows[r][x] != '#') cells.emplace_back(static_cast<int>(x), static_cast<int>(rows.size() - 1 - r));
  return cells;
}

// Centre(1, 1) is (96, 96). It assumes a mesh whose origin is (0, 0); for another origin the
// caller must shift the result.
glm::vec2 Centre(int x, int y) { return (glm::vec2(x, y) + 0.5f) * kCell; }

class NavigationTest : public ::testing::Test {
 protected:
  // The z of 5 is there to be checked later: walking must change x and y alone.
  NavAgent& Agent(glm::vec2 at) {
    auto& o = engine.GetScene().Create("pet");
    o.SetPosition({at, 5});
    auto& agent = o.Add<NavAgent>();
    agent.SetSpeed(256);
    agent.OnArrived().Connect([this] { ++arrivals; });
    return agent;
  }
  // Frames until arrival, at most `limit`; checks each step stays on walkable ground.
  int Walk(NavAgent& agent, const NavMesh& mesh, int limit = 600) {
    int frames = 0;
    // The limit ends the loop for an agent that never arrives; the caller has to check for arrival
    // itself.
    while (!agent.HasArrived() && frames < limit) {
      engine.Frame(0);
      ++frames;
      EXPECT_TRUE(mesh.IsWalkable(glm::vec2(agent.Object().Position()))) << "frame " << frames;
    }
    return frames;
  }
  // At 1/64 s a frame and a speed of 256, an agent covers exactly 4 units a frame.
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 64}};
  int arrivals = 0;
};

// A wall with a gap at the top.
const std::vector<std::string> kWalled = {
    "..........", ".....#....", ".....#....", ".....#....", ".....#....",
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallAndArrivesOnce) {
  struct Case {
    float stopping;
  };
  // One agent walks right up to the goal and the other stops 40 units short of it.
  for (Case c : {Case{0}, Case{40}}) {
    auto mesh = NavMesh::FromCells(Cells(kWalled), kCell, {0, 0});
    // The agent gets no mesh of its own here, so it uses this one.
    engine.Get<engine::Navigation>().SetMesh(mesh);
    arrivals = 0;
    NavAgent& agent = Agent(Centre(1, 1));
    agent.SetStoppingDistance(c.stopping);
    const glm::vec2 goal = Centre(8, 1);
    ASSERT_TRUE(agent.SetDestination(goal));
    // The way leads through the gap: round the wall's top end, at (5, 4) .. (6, 4) in cell corners.
    ASSERT_GE(agent.Corners().size(), 3u);
    EXPECT_EQ(agent.Corners()[0], glm::vec2(5, 4) * kCell);
    EXPECT_EQ(agent.Corners()[1], glm::vec2(6, 4) * kCell);
    const float length = agent.RemainingDistance();
    // The straight line is 448 units and cuts through the wall; the way round is about 565.5.
    EXPECT_GT(length, glm::distance(Centre(1, 1), goal) + kCell);

    int frames = Walk(agent, *mesh);
    SCOPED_TRACE(c.stopping);
    EXPECT_TRUE(agent.HasArrived());
    // For 565.5 units at 4 a frame that is 142 frames, or 132 when stopping 40 short. One frame
    // either way is allowed.
    EXPECT_NEAR(frames, std::ceil((length - c.stopping) / 256 * 64), 1);
    EXPECT_NEAR(glm::distance(glm::vec2(agent.Object().Position()), goal), c.stopping, 1e-2f);
    EXPECT_EQ(agent.Object().Position().z, 5);
    // Further frames at the goal must not raise the arrival again.
    for (int i = 0; i < 30; ++i) engine.Frame(0);
    EXPECT_EQ(arrivals, 1);
    agent.Object().Destroy();
    engine.Frame(0);
  }
}

TEST_F(NavigationTest, AnUnreachableDestinationLeadsToTheNearestReachablePoint) {
  // A wall from top to bottom: the right side cannot be reached from the left.
  const std::vector<std::string> split = {
      "....#...",
      "....#...",
      "....#...",
  };
  // The origin moves the whole grid 32 to the left, so the wall in column 4 spans x = 224 to 288.
  auto mesh = NavMesh::FromCells(Cells(split), kCell, {-32, 0});
  struct Case {
    glm::vec2 goal, expected;
  };
  // The expected point is the nearest one on the left side: (384, 96) becomes (224, 96). The goal
  // inside the wall has x = 256, as far from one face as from the other, so only reachability
  // decides for the left. The last goal ends at the mesh's top left corner, (-32, 192).
  const Case cases[] = {
      {{6 * kCell, 1.5f * kCell}, {4 * kCell - 32, 1.5f * kCell}},          // beyond the wall
      {{4.5f * kCell - 32, 2.2f * kCell}, {4 * kCell - 32, 2.2f * kCell}},  // inside the wall
      {{-500, 10 * kCell}, {-32, 3 * kCell}},                               // off the mesh
  };
  for (const Case& c : cases) {
    arrivals = 0;
    NavAgent& agent = Agent(Centre(1, 1) - glm::vec2(32, 0));
    agent.SetMesh(mesh);
    // False says that the goal itself cannot be reached; the agent still gets a path, and
    // Destination() gives the point it will really walk to.
    EXPECT_FALSE(agent.SetDestination(c.goal));
    EXPECT_NEAR(agent.Destination().x, c.expected.x, 1e-2f);
    EXPECT_NEAR(agent.Destination().y, c.expected.y, 1e-2f);
    Walk(agent, *mesh);
    glm::vec2 at(agent.Object().Position());
    EXPECT_NEAR(at.x, c.expected.x, 1e-2f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-2f);
    // Reaching the substitute point counts as an arrival.
    EXPECT_EQ(arrivals, 1);
    agent.Object().Destroy();
    engine.Frame(0);
  }
}

TEST_F(NavigationTest, AnAgentWithoutAMeshStaysAndStopCancelsArrival) {
  NavAgent& lost = Agent({10, 10});
  // Neither the engine nor the agent has a mesh yet, so no path can be made.
  EXPECT_FALSE(lost.SetDestination({100, 100}));
  EXPECT_FALSE(lost.HasPath());

  auto mesh = NavMesh::FromCells(Cells({"....."}), kCell);
  lost.SetMesh(mesh);
  ASSERT_TRUE(lost.SetDestination(Centre(4, 0)));
  engine.Frame(0);
  lost.Stop();
  // The goal is about 279 units away, some 70 frames, so 100 frames would have brought the agent
  // there had Stop() not held.
  for (int i = 0; i < 100; ++i) engine.Frame(0);
  EXPECT_FALSE(lost.HasArrived());
  EXPECT_EQ(arrivals, 0);
  EXPECT_LT(lost.Object().Position().x, 100);

  NavAgent& outside = Agent({-100, 200});  // above and left of the one-row mesh
  outside.SetMesh(mesh);
  ASSERT_TRUE(outside.SetDestination(Centre(3, 0)));
  // An agent off the mesh first heads for the mesh's nearest point, here the top left corner (0,
  // 64).
  EXPECT_EQ(outside.Corners().front(), glm::vec2(0, kCell));
  EXPECT_EQ(outside.Corners().back(), Centre(3, 0));
}

TEST(NavMesh, RefusesBadGrids) {
  EXPECT_THROW(NavMesh::FromCells({}, kCell), std::invalid_argument);
  EXPECT_THROW(NavMesh::FromCells({{0, 0}}, 0), std::invalid_argument);
  std::vector<glm::ivec2> tooMany;
  // The <= makes one cell more than allowed, and all of them differ, so merging duplicates could
  // not bring the count back under the limit.
  for (int i = 0; i <= NavMesh::kMaxCells; ++i) tooMany.emplace_back(i % 200, i / 200);
  EXPECT_THROW(NavMesh::FromCells(tooMany, kCell), std::invalid_argument);
  // A repeated cell is accepted. The mesh is 128 by 64 units, so (100, 10) is in the second cell
  // and (100, 70) is above it.
  auto twice = NavMesh::FromCells({{0, 0}, {0, 0}, {1, 0}}, kCell);
  EXPECT_TRUE(twice->IsWalkable({100, 10}));
  EXPECT_FALSE(twice->IsWalkable({100, 70}));
}

}  // namespace
