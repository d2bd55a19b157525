#pragma once
// A tap as the playtest makes it: the pointer moves onto the named object's centre, goes down and up, each
// in a frame in which no time passes.
#include <string>

#include <gtest/gtest.h>

#include "app/Host.h"
#include "engine/platform/Input.h"

namespace stewtest {

inline ::testing::AssertionResult TapOn(app::Host& host, const std::string& target) {
  glm::vec2 at;
  std::string error;
  if (!host.Locate(target, at, error)) return ::testing::AssertionFailure() << error;
  auto& input = host.GetEngine().Get<engine::Input>();
  input.PointerMoved(at);
  host.StillFrame();
  input.PointerDown(engine::PointerButton::Left);
  host.StillFrame();
  input.PointerUp(engine::PointerButton::Left);
  host.StillFrame();
  return ::testing::AssertionSuccess();
}

}  // namespace stewtest
