/*
 * Exercises file replacement, bounded reading, setting a damaged file aside, and the choice of a
 * data folder, all against the real file system. Failures of reads and writes come back as an
 * empty or false result with a text in the caller's string, which the tests search for the telling
 * part. Each test works in a temporary folder of its own and removes it at the end. One test forks
 * writers and kills them, so the file needs a POSIX system.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <string>

namespace tf {
namespace {

// The process id keeps test runs going on at the same time apart. Removing the folder first clears
// what an earlier run with the same id may have left, since the tests count directory entries.
std::filesystem::path freshFolder(const std::string& name) {
  auto p = std::filesystem::temp_directory_path() / ("tf-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

}  // namespace

TEST(AtomicFileWrites, ReplaceReadAndKeepAside) {
  const auto dir = freshFolder("atomic");
  const auto file = dir / "playerData.dat";
  std::string error;
  EXPECT_FALSE(AtomicFile::read(file, error));
  // The length is given because the text holds a zero byte: 5 + 1 + 5 = 11. Without it the string
  // would end at "first".
  ASSERT_TRUE(AtomicFile::write(file, std::string("first\0bytes", 11), error)) << error;
  ASSERT_TRUE(AtomicFile::write(file, "second", error)) << error;
  EXPECT_EQ(AtomicFile::read(file, error), "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary left behind

  const DateTime t = *DateTime::fromParts(2026, 12, 21, 10, 0, 5);
  // Moves the file instead of copying it, so the original path is free afterwards. The suffix is
  // the given time, 2026-12-21 10:00:05, written as 20261221-100005.
  const auto aside = AtomicFile::keepAside(file, t);
  ASSERT_TRUE(aside);
  EXPECT_EQ(aside->filename(), "playerData.dat.damaged-20261221-100005");
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_TRUE(AtomicFile::write(file, "third", error));
  const auto again = AtomicFile::keepAside(file, t);  // same second: a new name, nothing lost
  ASSERT_TRUE(again);
  EXPECT_NE(*again, *aside);
  EXPECT_EQ(AtomicFile::read(*aside, error), "second");
  // A write does not create missing parent folders; it fails, and the error names the path.
  EXPECT_FALSE(AtomicFile::write(dir / "missing" / "x.dat", "y", error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// What is not a regular file, or is larger than the bound, is refused before a byte is read:
// a pipe would hang and a device or a huge file would eat memory.
TEST(AtomicFileWrites, ReadRefusesWhatIsNotABoundedRegularFile) {
  const auto dir = freshFolder("bounded");
  std::string error;
  ASSERT_TRUE(AtomicFile::write(dir / "small", "12345678", error));
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    std::filesystem::path path;
    std::uintmax_t bound;
    const char* mentions;  // nothing: read whole
  };
  // The first two rows fix the edge of the bound: 8 bytes pass a bound of 8 and fail one of 7.
  const Case cases[] = {
      {dir / "small", 8, nullptr},
      {dir / "small", 7, "8 bytes, more than the 7 accepted"},
      {dir / "pipe", 100, "is not a regular file"},
      {"/dev/zero", 100, "is not a regular file"},
      {dir / "folder", 100, "is a folder"},
      {dir / "none", 100, "cannot open"},
  };
  for (const Case& c : cases) {
    // Keeps a text left by an earlier case from satisfying the search below.
    error.clear();
    const auto bytes = AtomicFile::read(c.path, error, c.bound);
    if (!c.mentions) {
      EXPECT_EQ(bytes, "12345678") << c.path << ": " << error;
      continue;
    }
    EXPECT_FALSE(bytes) << c.path;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.path << ": " << error;
  }
  std::filesystem::remove_all(dir);
}

// A writer killed at random moments never leaves anything but one of the files it was writing.
TEST(AtomicFileWrites, SurvivesBeingKilledMidWrite) {
  const auto dir = freshFolder("kill");
  const auto file = dir / "data.dat";
  // The two contents differ in both length and letter, so a cut-off or mixed file equals neither.
  const std::string a(200000, 'a'), b(3000, 'b');
  std::string error;
  // A complete file has to exist before the first kill, because a child may die before finishing a
  // single write and the read below must still succeed.
  ASSERT_TRUE(AtomicFile::write(file, a, error));
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string e;
      // Has no exit, so the child cannot fall through into the parent's test code; only the signal
      // ends it.
      for (int i = 0;; ++i) AtomicFile::write(file, i % 2 ? a : b, e);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been reaped by now, so no writer is running and the file can no longer change.
    const auto bytes = AtomicFile::read(file, error);
    ASSERT_TRUE(bytes) << "round " << round << ": " << error;
    ASSERT_TRUE(*bytes == a || *bytes == b) << "round " << round << ": " << bytes->size() << " bytes";
  }
  // Leftovers are counted only after one more write has finished, so temporaries from killed
  // writers have to be gone by then, not at the moment of the kill.
  ASSERT_TRUE(AtomicFile::write(file, b, error));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // crashed writes leave no litter
  std::filesystem::remove_all(dir);
}

TEST(DataFolderPath, OverrideIsCreatedAndUsed) {
  // Two levels are missing here, so the parent has to be created too. The result must be this very
  // path, with no application name added.
  const auto dir = std::filesystem::temp_directory_path() / ("tf-data-" + std::to_string(::getpid())) / "nested";
  const auto got = DataFolder::resolve(dir, "", "trailfang-test");
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  std::filesystem::remove_all(dir.parent_path());
}

}  // namespace tf
