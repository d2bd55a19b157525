/*
 * Checks the queue of debug lines without drawing anything: which camera gets a line, how the
 * matrix stack moves it, and when it is dropped. Lines go in through static calls and come out as
 * vertices, two a line, from the module of the running engine.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Lines.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::Camera;
using engine::Lines;

TEST(LinesTest, QueueLastsOneFrameAndGoesToItsCamera) {
  engine::Engine engine{engine::EngineSettings{.fixedFrameTime = 1.0 / 60, .headless = true}};
  auto& world = engine.GetScene().Create("world").Add<Camera>();
  auto& ui = engine.GetScene().Create("ui").Add<Camera>();
  auto& lines = engine.Get<Lines>();
  engine.Frame(0);

  Lines::Draw({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
  Lines::PushMatrix(glm::translate(glm::mat4(1), glm::vec3(10, 0, 0)));
  Lines::PushMatrix(glm::scale(glm::mat4(1), glm::vec3(2)));
  // Matrices apply when the line is drawn, the last pushed first: (1, 1) doubles to (2, 2), then
  // moves to (12, 2). Popping them later does not change lines already queued.
  Lines::Draw({1, 1, 0}, {2, 2, 0}, {0, 1, 0, 1}, &ui);
  Lines::PopMatrix();
  // Only the translation is left, so the end (2, 2) becomes (12, 2).
  Lines::Draw({1, 1, 0}, {2, 2, 0}, {0, 0, 1, 1}, &ui);
  Lines::PopMatrix();
  // Pushes and pops must balance; one pop too many throws.
  EXPECT_THROW(Lines::PopMatrix(), std::logic_error);

  auto main = lines.For(world, true);
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[1].position, glm::vec3(1, 0, 0));
  EXPECT_EQ(main[1].colour, glm::u8vec4(255, 0, 0, 255));
  EXPECT_TRUE(lines.For(world, false).empty()) << "unaddressed lines go to the main camera only";
  auto forUi = lines.For(ui, false);
  ASSERT_EQ(forUi.size(), 4u);
  EXPECT_EQ(forUi[0].position, glm::vec3(12, 2, 0)) << "translate then scale";
  EXPECT_EQ(forUi[3].position, glm::vec3(12, 2, 0));

  engine.Frame(0);
  EXPECT_TRUE(lines.For(world, true).empty());
  EXPECT_TRUE(lines.For(ui, false).empty());
}

}  // namespace
