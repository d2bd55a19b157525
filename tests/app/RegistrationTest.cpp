#include <gtest/gtest.h>

#include "app/Registration.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

// Templates keep "type" and "enabled" for the component itself, so no field of a component may take
// those names: it could never be set from a layout.
TEST(Registration, EveryComponentTypeIsMadeByNameAndLeavesTheTemplateKeysFree) {
  app::RegisterTypes();
  engine::Engine engine{engine::EngineSettings{.headless = true}};
  auto names = engine::ComponentTypes::Names();
  ASSERT_FALSE(names.empty());
  auto& holder = engine.GetScene().Create("holder");
  holder.SetActive(false);  // no hooks: only the field lists are looked at
  for (const auto& name : names) {
    auto& c = holder.AddByName(name);
    EXPECT_EQ(c.TypeName(), name);
    engine::JsonWriter w;
    engine::Json fields = w.EncodeReflected(c, false);
    EXPECT_FALSE(fields.contains("type")) << name;
    EXPECT_FALSE(fields.contains("enabled")) << name;
  }
}

}  // namespace
