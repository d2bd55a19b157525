/*
 * Checks how Preferences keeps typed values in preferences.json under the engine's data folder.
 * Values are set in memory, written by Save or Quit, and read back by a later engine on the same
 * folder. A file that cannot be used is moved aside and the callers' defaults apply.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::Engine;
using engine::EngineSettings;
using engine::Preferences;

TEST(Preferences, ValuesPersistThroughQuitAndMismatchedReadsGiveTheDefault) {
  stewtest::ScratchFolder dir;
  {
    // The inner scope ends this engine before the next one opens, so the later reads can succeed
    // only through the file.
    Engine e{EngineSettings{.dataDir = dir.Path()}};
    auto& p = e.Get<Preferences>();
    EXPECT_EQ(p.GetInt("volume", 8), 8);
    p.SetInt("volume", 3);
    p.SetString("language", "zh");
    p.SetInt("gone", 1);
    p.DeleteKey("gone");
    EXPECT_FALSE(dir.Has("preferences.json"));  // only Save and quitting write
    e.Quit();
    EXPECT_TRUE(dir.Has("preferences.json"));
  }
  Engine e{EngineSettings{.dataDir = dir.Path()}};
  auto& p = e.Get<Preferences>();
  EXPECT_EQ(p.GetInt("volume", 8), 3);
  EXPECT_EQ(p.GetString("language"), "zh");
  EXPECT_FALSE(p.HasKey("gone"));
  // "language" holds a string, so reading it as an integer gives the default -1 instead of
  // converting or throwing.
  EXPECT_EQ(p.GetInt("language", -1), -1);
  EXPECT_EQ(p.GetString("volume", "none"), "none");
  p.SetString("volume", "loud");  // a key may change its kind
  EXPECT_EQ(p.GetInt("volume", 8), 8);
}

TEST(Preferences, ADamagedFileIsMovedAsideAndDefaultsAreUsed) {
  // Cut-off JSON, a root that is not an object, a fraction, and 99999999999, which is beyond a
  // 32-bit int: one bad value is enough to reject the whole file.
  for (const char* text : {"{\"volume\": 3", "[1, 2]", "{\"volume\": 1.5}", "{\"volume\": 99999999999}"}) {
    SCOPED_TRACE(text);
    stewtest::ScratchFolder dir;
    dir.Write("preferences.json", text);
    engine::LogCapture log;
    Engine e{EngineSettings{.dataDir = dir.Path()}};
    auto& p = e.Get<Preferences>();
    EXPECT_EQ(p.GetInt("volume", 8), 8);
    EXPECT_EQ(dir.Read("preferences.json.broken-1"), text);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "preferences.json.broken-1"));
    p.SetInt("volume", 2);
    p.Save();
    // Saving creates a new preferences.json and leaves the damaged copy as it was.
    EXPECT_EQ(dir.Read("preferences.json.broken-1"), text);
    EXPECT_NE(dir.Read("preferences.json").find("\"volume\": 2"), std::string::npos);
  }
}

}  // namespace
