/*
 * Exercises opening, changing, saving and deleting rail libraries with real files in a temporary
 * folder, where a shipped folder and a user folder stand side by side. A test queues button and
 * text answers in the scripted prompts, calls the workspace, then compares files, recorded
 * questions or the library in memory with what is expected. Answers must be queued before the call
 * that asks, since an empty queue counts as Cancel or as no text.
 */
#include "core/rails/rail_library_workspace.h"

#include <gtest/gtest.h>

#include "core/rails/rail_library_file.h"
#include "tests/core/rails/scripted_prompts.h"
#include "tests/support/temp_folder.h"

namespace kor::rails {
namespace {

using designer::Button;
using kor::testing::readAll;
using kor::testing::TempFolder;
using kor::testing::writeAll;
namespace fs = std::filesystem;

// Derives all eight numbers from one value, so rails made from different values differ and a test
// can tell which one it holds. railOf(0.1f) gives about 0.1, 0.2, 0.3, 0.4 in A and 0.1, 0.2, 0.1,
// 0.1 in B; the largest value used here, 0.6, ends at about 0.9.
board::RailShape railOf(float v) {
  board::RailShape r;
  r.A = {v, v + 0.1f, v + 0.2f, v + 0.3f};
  r.B = {v, v + 0.1f, v, v};
  return r;
}

class Workspace : public ::testing::Test {
 protected:
  // Leaves the user folder uncreated: a first save has to make it, and the failing-write test puts
  // a plain file in its place.
  Workspace() {
    folders.shipped = dir / "program" / "Rail Libraries";
    folders.user = dir / "user" / "Rail Libraries";
    fs::create_directories(folders.shipped);
  }

  void writeLibrary(const fs::path& path, const std::string& desc,
                    const std::vector<std::string>& names) {
    RailLibrary library;
    library.setDesc(desc);
    for (const auto& name : names) (void)library.addRail(railOf(0.2f), name, {});
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(writeRailLibraryFile(path, library).ok());
  }

  // Reads the disk again instead of asking the workspace. A failed read is recorded with EXPECT,
  // as ASSERT cannot be used in a function that returns a value.
  RailLibrary readBack(const fs::path& path) {
    auto read = readRailLibraryFile(path, "KOR98");
    EXPECT_TRUE(read.ok());
    return read ? read->library : RailLibrary{};
  }

  TempFolder dir;
  RailLibraryFolders folders;
  // Tests refill the queues after the workspace is built, which works because the workspace uses
  // this very object.
  testing::ScriptedPrompts prompts;
};

TEST_F(Workspace, SaveWritesTheFileThatWasOpened) {
  // A file whose name and description differ: Save must not pick another file.
  writeLibrary(folders.user / "mine.lib", "Other description", {"Boxy"});
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  ASSERT_TRUE(work.openNamed("mine"));
  prompts.texts = {"Soft"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  ASSERT_TRUE(work.save());
  EXPECT_FALSE(fs::exists(folders.user / "Other description.lib"));
  EXPECT_EQ(readBack(folders.user / "mine.lib").descriptions(),
            (std::vector<std::string>{"Boxy", "Soft"}));
  EXPECT_FALSE(work.library().changed());
}

TEST_F(Workspace, SavingAShippedLibraryWritesTheUsersCopy) {
  writeLibrary(folders.shipped / "surfboard rails.lib", "surfboard rails", {"Boxy"});
  const auto shipped = readAll(folders.shipped / "surfboard rails.lib");
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  ASSERT_TRUE(work.openNamed("surfboard rails"));
  ASSERT_TRUE(work.file()->shipped);
  prompts.texts = {"Pinched"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  // No button answer is queued, so a question about overwriting would get Cancel instead of
  // permission.
  ASSERT_TRUE(work.save());
  EXPECT_TRUE(prompts.answers.empty());
  EXPECT_EQ(readAll(folders.shipped / "surfboard rails.lib"), shipped);
  EXPECT_EQ(readBack(folders.user / "surfboard rails.lib").Count(), 2);
  // The user's copy is the one found from now on.
  EXPECT_FALSE(findRailLibrary(folders, "surfboard rails")->shipped);
}

TEST_F(Workspace, OverwritingAnotherLibraryAsksFirst) {
  writeLibrary(folders.user / "Team.lib", "Team", {"Keep me"});
  const auto before = readAll(folders.user / "Team.lib");
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  // addRail takes the first text as the rail's name; the second waits until save needs a
  // description.
  prompts.texts = {"Boxy", "Team"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  // The description names Team's file: cancel writes nothing.
  prompts.answers = {Button::Cancel};
  EXPECT_FALSE(work.save());
  EXPECT_EQ(readAll(folders.user / "Team.lib"), before);
  EXPECT_EQ(prompts.asked.back().text,
            "A rail library with this description already exists, do you want to overwrite it?");
  // No asks for another description, which goes to a file of its own.
  prompts.answers = {Button::No};
  prompts.texts = {"Team 2"};
  EXPECT_TRUE(work.save());
  EXPECT_EQ(readAll(folders.user / "Team.lib"), before);
  EXPECT_EQ(readBack(folders.user / "Team 2.lib").descriptions(),
            (std::vector<std::string>{"Boxy"}));
}

TEST_F(Workspace, DamagedFileIsReportedAndNeverSavedOver) {
  fs::create_directories(folders.user);
  const std::vector<std::uint8_t> damaged = {1, 0, 4, 0, 'a', 'b', 'c', 'd', 5, 0, 1, 2};
  writeAll(folders.user / "Broken.lib", damaged);
  writeLibrary(folders.user / "Good.lib", "Good", {"Boxy"});
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  ASSERT_TRUE(work.openNamed("Good"));
  EXPECT_FALSE(work.openNamed("Broken"));
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_NE(prompts.asked[0].text.find("damaged"), std::string::npos);
  // A failed open leaves the library opened before it in place, file and contents alike.
  EXPECT_EQ(work.file()->name, "Good");
  EXPECT_EQ(work.library().Desc(), "Good");

  // A new library named after the damaged file asks before writing over it.
  ASSERT_TRUE(work.newLibrary());
  prompts.texts = {"Boxy", "Broken"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  prompts.answers = {Button::Cancel};
  EXPECT_FALSE(work.save());
  EXPECT_EQ(readAll(folders.user / "Broken.lib"), damaged);
}

TEST_F(Workspace, FailedWriteIsReportedAndTheChangesStay) {
  fs::create_directories(folders.user.parent_path());
  writeAll(folders.user, std::vector<std::uint8_t>{'x'});  // a file where the folder should be
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  prompts.texts = {"Boxy", "Mine"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  EXPECT_FALSE(work.save());
  EXPECT_EQ(prompts.asked.back().icon, designer::MessageIcon::Critical);
  EXPECT_TRUE(work.library().changed());
  // A library that could not be written takes on no file, so it does not claim a path that holds
  // nothing of it.
  EXPECT_FALSE(work.file().has_value());
}

TEST_F(Workspace, NewAsksBeforeDiscardingChanges) {
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  prompts.texts = {"Boxy"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  prompts.answers = {Button::Yes};
  prompts.texts = {"Saved first"};
  ASSERT_TRUE(work.newLibrary());
  // Entry 0 is the box for the rail's name, entry 1 the question about changes.
  EXPECT_EQ(prompts.asked[1].text, RailLibraryWorkspace::kChangedQuestion);
  EXPECT_EQ(readBack(folders.user / "Saved first.lib").Count(), 1);
  EXPECT_EQ(work.library().Count(), 0);

  // A wanted save that does not happen keeps the library.
  prompts.texts = {"Soft"};
  ASSERT_EQ(work.addRail(railOf(0.4f)), RailChange::Done);
  prompts.answers = {Button::Yes};
  prompts.texts = {std::nullopt};  // no description given
  // Yes leads to the description box, the missing text stops the save, and newLibrary gives up
  // with Soft still in the library.
  EXPECT_FALSE(work.newLibrary());
  EXPECT_EQ(work.library().Count(), 1);
}

TEST_F(Workspace, DeletingTheLastLibraryStartsAnEmptyOne) {
  writeLibrary(folders.user / "Only.lib", "Only", {"Boxy"});
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  ASSERT_TRUE(work.openNamed("Only"));
  prompts.answers = {Button::Yes};
  ASSERT_TRUE(work.deleteLibrary());
  EXPECT_FALSE(fs::exists(folders.user / "Only.lib"));
  EXPECT_EQ(work.library(), RailLibrary{});
  // Forgetting the file matters as much as emptying the library: the workspace must not go on
  // pointing at a deleted path.
  EXPECT_FALSE(work.file().has_value());
}

TEST_F(Workspace, ShippedLibraryIsNeverDeleted) {
  writeLibrary(folders.shipped / "surfboard rails.lib", "surfboard rails", {"Boxy"});
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  ASSERT_TRUE(work.openNamed("surfboard rails"));
  // Yes is queued so that the refusal cannot come from the default Cancel.
  prompts.answers = {Button::Yes};
  EXPECT_FALSE(work.deleteLibrary());
  EXPECT_TRUE(fs::exists(folders.shipped / "surfboard rails.lib"));
}

TEST_F(Workspace, ReplaceNoKeepsTheOldRail) {
  RailLibraryWorkspace work(folders, prompts, "KOR98");
  prompts.texts = {"Boxy", "Boxy"};
  ASSERT_EQ(work.addRail(railOf(0.1f)), RailChange::Done);
  prompts.answers = {Button::No};
  EXPECT_EQ(work.addRail(railOf(0.6f)), RailChange::Kept);
  // Both rails share a name, so only the shape tells which one was kept: A starts at 0.1 for the
  // old and 0.6 for the new.
  EXPECT_EQ(work.library().GetRail("Boxy")->shape(), railOf(0.1f));
  EXPECT_EQ(prompts.asked.back().text,
            "This description already exists in the library. Do you want to replace it?");
}

TEST(RailLibraryFolder, NamesBecomeOneSafePathComponent) {
  for (const char* bad : {"", "   ", ".", "..", "../evil", "a/b", "a\\b", "tab\there"}) {
    EXPECT_FALSE(railLibraryFileName(bad).ok()) << bad;
  }
  EXPECT_EQ(*railLibraryFileName("  surfboard rails "), "surfboard rails");
  EXPECT_EQ(*railLibraryFileName("..rails"), "..rails");
  // The setting is read by the same rule: it never reaches outside the folders.
  TempFolder dir;
  fs::create_directories(dir / "Rail Libraries");
  // The file really exists one level up, so joining the name to the folder would find it; an empty
  // result shows that the name itself was refused.
  writeAll(dir / "outside.lib", std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0});
  EXPECT_FALSE(findRailLibrary({dir / "Rail Libraries", {}}, "../outside").has_value());
}

}  // namespace
}  // namespace kor::rails
