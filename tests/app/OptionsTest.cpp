/*
 * Runs command lines through app::ParseOptions and checks both what it returns and what it tells
 * the user. A refused line gives no options, exit code 2 and a message that names the trouble; a
 * good one fills the options. Help also gives no options, so only exit code 0 sets it apart from a
 * refusal. The scene list is fixed in Parse, which lets the expected messages quote it word for
 * word.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

// Puts argv[0] in front, so a test lists only the arguments proper: {"--seed", "42"} arrives with
// a count of 3.
app::ParseResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "stewpot");
  return app::ParseOptions(static_cast<int>(args.size()), args.data(), {"colliders", "main"}, "stewpot");
}

TEST(Options, WrongOrMalformedOptionsAreRefusedWithExitTwo) {
  struct Case {
    std::vector<const char*> args;
    // A fragment to be found anywhere in the message, so wording around it may change freely. It
    // also labels the row when a check fails.
    const char* says;
  } cases[] = {
      {{"--scene", "nowhere"}, "there is no scene \"nowhere\"; the scenes are: colliders, main"},
      {{"--size", "800"}, "--size wants WxH"},
      {{"--size", "0x600"}, "--size wants WxH"},
      {{"--size", "20x20"}, "out of range"},
      {{"--seed", "-3"}, "--seed wants a whole number"},
      {{"--seed", "+3"}, "--seed wants a whole number"},
      {{"--seed", "18446744073709551616"}, "--seed 18446744073709551616 is out of range"},
      {{"--network", "wifi"}, "--network wants none, carrier or lan"},
      {{"--update-url", "file:///etc/passwd"}, "--update-url wants an http:// or https:// address"},
      {{"--colour", "red"}, "--colour"},
      {{"--scene"}, "--scene"},
  };
  for (auto& c : cases) {
    auto r = Parse(c.args);
    EXPECT_FALSE(r.options) << c.says;
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
  }
}

TEST(Options, GoodOptionsAndHelp) {
  auto r = Parse({"--scene", "colliders", "--size", "2520x1080", "--seed", "42", "--network", "none",
                  "--data-dir", "/tmp/x", "--fullscreen", "--update-url", "http://127.0.0.1:8080/up"});
  // Stops the test here, since the lines below dereference the options.
  ASSERT_TRUE(r.options) << r.message;
  EXPECT_EQ(r.options->scene, "colliders");
  EXPECT_EQ(r.options->size, glm::ivec2(2520, 1080));
  EXPECT_EQ(r.options->seed, 42u);
  EXPECT_TRUE(r.options->seedGiven);
  EXPECT_EQ(r.options->network, "none");
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_TRUE(r.options->fullscreen);

  // Every value of the 64-bit seed, twenty digits too.
  struct Seed {
    const char* text;
    // The first value is 2^64 - 1, one below the number refused above. The second is already past
    // the signed 64-bit maximum, 9223372036854775807, so a signed parse would lose it.
    std::uint64_t value;
  } seeds[] = {
      {"18446744073709551615", UINT64_MAX}, {"10000000000000000000", 10000000000000000000u}, {"0", 0}};
  for (auto& s : seeds) {
    auto seeded = Parse({"--seed", s.text});
    ASSERT_TRUE(seeded.options) << seeded.message;
    EXPECT_EQ(seeded.options->seed, s.value) << s.text;
  }

  auto defaults = Parse({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->scene, "main");
  EXPECT_EQ(defaults.options->network, "lan");
  EXPECT_FALSE(defaults.options->dataDir.empty());

  auto help = Parse({"--help"});
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (const char* word : {"--scene", "--data-dir", "--seed", "--size", "--fullscreen", "--update-url",
                           "--network", "colliders, main"})
    EXPECT_NE(help.message.find(word), std::string::npos) << word;
}

}  // namespace
