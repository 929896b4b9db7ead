#include "platform/posix/proton_prefixes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/temp_folder.h"

namespace platform::posix {
namespace {

namespace fs = std::filesystem;

class ProtonPrefixesTest : public testing::Test {
 protected:
  std::string Home() const { return tmp_.HostPath("home").string(); }
  // A Steam library folder holding the simulator's prefix.
  std::string Library(const std::string& name) const {
    const fs::path library = tmp_.HostPath(name);
    fs::create_directories(library / "steamapps/compatdata/314160/pfx");
    return library.string();
  }
  void Vdf(const std::string& steam, const std::string& text) const {
    const fs::path folder = fs::path(Home()) / steam / "steamapps";
    fs::create_directories(folder);
    std::ofstream(folder / "libraryfolders.vdf") << text;
  }
  static std::string Pfx(const std::string& library) {
    return library + "/steamapps/compatdata/314160/pfx";
  }

  TTempWorkingFolder tmp_;
};

TEST_F(ProtonPrefixesTest, ListsThePrefixesOfTheListedLibrariesInOrder) {
  const std::string a = Library("a"), b = Library("b"), c = Library("c");
  fs::create_directories(tmp_.HostPath("without-prefix/steamapps"));
  Vdf(".steam/steam", "\"libraryfolders\" { \"0\" { \"path\" \"" + b + "\" } \"1\" { \"path\" \"" +
                          tmp_.HostPath("without-prefix").string() + "\" } \"2\" { \"path\" \"" +
                          a + "\" } }");
  // The older form, with the path as the entry's value; a library listed twice counts once.
  Vdf(".local/share/Steam", "\"LibraryFolders\" { \"TimeNextStatsReport\" \"1\" \"1\" \"" + c +
                                "\" \"2\" \"" + b + "\" }");
  EXPECT_EQ(ProtonPrefixes(Home()), (std::vector<std::string>{Pfx(b), Pfx(a), Pfx(c)}));
}

TEST_F(ProtonPrefixesTest, TheSteamFolderItselfIsALibrary) {
  const std::string steam = Library("home/.local/share/Steam");
  fs::create_directories(Home() + "/.steam");
  fs::create_symlink(steam, Home() + "/.steam/steam");  // as Steam links them
  EXPECT_EQ(ProtonPrefixes(Home()), (std::vector<std::string>{Pfx(Home() + "/.steam/steam")}));
}

// Steam from Flatpak and from Snap keeps its folders in the app's own; they come after the
// native ones, each with its libraries.
TEST_F(ProtonPrefixesTest, FlatpakAndSnapSteamFoldersAreSearchedAfterTheNativeOnes) {
  const std::string flatpak = ".var/app/com.valvesoftware.Steam";
  const std::string snap = "snap/steam/common";
  const std::string native = Library("home/.local/share/Steam");
  const std::string flatpak_data = Library("home/" + flatpak + "/.local/share/Steam");
  const std::string snap_data = Library("home/" + snap + "/.local/share/Steam");
  const std::string listed = Library("games");
  Vdf(flatpak + "/.steam/steam", "\"libraryfolders\" { \"0\" { \"path\" \"" + listed + "\" } }");
  const std::string snap_steam = Library("home/" + snap + "/.steam/steam");
  EXPECT_EQ(ProtonPrefixes(Home()),
            (std::vector<std::string>{Pfx(native), Pfx(listed), Pfx(flatpak_data), Pfx(snap_steam),
                                      Pfx(snap_data)}));
}

TEST_F(ProtonPrefixesTest, MissingOrDamagedFilesAddNothing) {
  EXPECT_TRUE(ProtonPrefixes(Home()).empty());
  const std::string a = Library("a");
  Vdf(".steam/steam", "\"libraryfolders\" { \"0\" { \"path\" \"" + a + "\" ");  // cut short
  Vdf(".local/share/Steam", std::string("\"libraryfolders\" { \"0\" \"\\"));
  EXPECT_TRUE(ProtonPrefixes(Home()).empty());
}

}  // namespace
}  // namespace platform::posix
