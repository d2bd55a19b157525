/*
 * Checks that a Folder confines relative paths to its root and that file operations, moving aside
 * and read-only mode keep to their contracts. Each test makes a ScratchFolder on disk and opens a
 * Folder on it, where the second constructor argument decides whether writing is allowed. Results
 * are read back through the Folder itself or, in the read-only test, straight from the scratch
 * folder.
 */
#include "engine/storage/Folder.h"

#include <gtest/gtest.h>

#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::Folder;
using engine::StorageError;

TEST(Folder, PathsThatLeaveTheFolderAreRefused) {
  stewtest::ScratchFolder dir;
  Folder f(dir.Path(), true);
  // What counts is where a path ends up: "saves/../../x" goes down one level and up two, so it
  // leaves the root, while "saves/../a.json" below steps back to the root and is accepted.
  for (const char* bad : {"/etc/passwd", "..", "../x", "saves/../../x", "a/../../b"})
    EXPECT_THROW(f.Resolve(bad), StorageError) << bad;
  EXPECT_EQ(f.Resolve("saves/../a.json"), dir / "a.json");
  EXPECT_EQ(f.Resolve(""), dir.Path());
  // A default-constructed Folder has no root, so even a plain name is refused.
  EXPECT_THROW(Folder().Resolve("a.json"), StorageError);
}

TEST(Folder, FileOperationsWorkInsideTheFolder) {
  stewtest::ScratchFolder dir;
  Folder f(dir.Path(), true);
  // The missing parents a and a/b are created by the write.
  f.WriteText("a/b/c.txt", "one");
  const std::vector<std::uint8_t> bytes{0, 1, 255};
  f.WriteBytes("a/raw.bin", bytes);
  EXPECT_EQ(f.ReadText("a/b/c.txt"), "one");
  EXPECT_EQ(f.ReadBytes("a/raw.bin"), bytes);
  EXPECT_EQ(f.List("a"), (std::vector<std::string>{"b", "raw.bin"}));
  EXPECT_TRUE(f.IsFolder("a/b"));

  f.WriteText("a/b/c.txt", "two");  // replaces, leaves no .tmp behind
  EXPECT_EQ(f.ReadText("a/b/c.txt"), "two");
  EXPECT_EQ(f.List("a/b"), (std::vector<std::string>{"c.txt"}));

  f.Move("a/b/c.txt", "d/e.txt");
  EXPECT_FALSE(f.Exists("a/b/c.txt"));
  EXPECT_EQ(f.ReadText("d/e.txt"), "two");
  // Deletes the folder with its contents; the second call returns false because nothing is left to
  // delete.
  EXPECT_TRUE(f.Delete("a"));
  EXPECT_FALSE(f.Delete("a"));
  EXPECT_FALSE(f.Exists("a/raw.bin"));
  EXPECT_TRUE(f.List("missing").empty());
  EXPECT_THROW(f.ReadText("missing.txt"), StorageError);
  // The empty path resolves to the root itself, so deleting it is refused.
  EXPECT_THROW(f.Delete(""), StorageError);
}

TEST(Folder, MovingAsideNeverOverwrites) {
  stewtest::ScratchFolder dir;
  Folder f(dir.Path(), true);
  f.WriteText("x.json", "first");
  EXPECT_EQ(f.MoveAside("x.json", "broken"), "x.json.broken-1");
  f.WriteText("x.json", "second");
  // The number 1 is already taken, so the next free one is used and both contents survive.
  EXPECT_EQ(f.MoveAside("x.json", "broken"), "x.json.broken-2");
  EXPECT_EQ(f.ReadText("x.json.broken-1"), "first");
  EXPECT_EQ(f.ReadText("x.json.broken-2"), "second");
}

TEST(Folder, APackageFolderIsReadOnly) {
  stewtest::ScratchFolder dir;
  // Written through the scratch folder, because f itself will refuse to write.
  dir.Write("scenes/main.json", "[]");
  Folder f(dir.Path(), false);
  EXPECT_EQ(f.ReadText("scenes/main.json"), "[]");
  EXPECT_THROW(f.WriteText("scenes/main.json", "{}"), StorageError);
  EXPECT_THROW(f.Delete("scenes"), StorageError);
  EXPECT_THROW(f.Move("scenes/main.json", "x.json"), StorageError);
  EXPECT_EQ(dir.Read("scenes/main.json"), "[]");
}

}  // namespace
