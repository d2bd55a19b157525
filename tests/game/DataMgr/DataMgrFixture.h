#pragma once
// A fresh engine over the baked content with the data service emptied before and after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Config/ConfigConter.h"
#include "game/Config/RecordPackage.h"
#include "game/DataMgr/DataMgr.h"

namespace stewtest {

class DataMgrTest : public ::testing::Test {
 protected:
  DataMgrTest() { Forget(); }
  ~DataMgrTest() override { Forget(); }
  static void Forget() {
    game::DataMgr::Reset();
    game::ConfigConter::foodCfg.clear();
    game::ConfigConter::foodComboCfg.clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.engine->Frame(1.0 / 60);
  }
  /// The green lines, unwrapped, in the order written.
  static std::vector<std::string> GreenLines(const engine::LogCapture& log) {
    const std::string open = "<color=#00ff00>", close = "</color>";
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Info && line.text.starts_with(open) && line.text.ends_with(close))
        out.push_back(line.text.substr(open.size(), line.text.size() - open.size() - close.size()));
    return out;
  }

  GameEngine game;
};

}  // namespace stewtest
