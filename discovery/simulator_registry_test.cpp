#include "discovery/simulator_registry.h"

#include <gtest/gtest.h>

#include <functional>

#include "discovery/testing/fake_registry.h"
#include "frame/exceptions.h"

namespace {

using platform::RegistryRead;
using platform::RegistryRoot;

const char kFS9[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFSX[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
const RegistryRoot kHKCU = RegistryRoot::kCurrentUser;
const RegistryRoot kHKLM = RegistryRoot::kLocalMachine;

TInstalledSimulators ProbeOf(std::unique_ptr<TFakeRegistry> fake) {
  return TSimulatorRegistry(std::move(fake)).Probe();
}

struct ProbeCase {
  const char* what;
  std::function<void(TFakeRegistry&)> setup;
  const char* fs9;
  const char* fsx;
};

TEST(SimulatorRegistryTest, ProbeFindsFoldersAndVersions) {
  const ProbeCase cases[] = {
      {"no simulator keys", [](TFakeRegistry&) {}, "", ""},
      {"both under HKCU",
       [](TFakeRegistry& r) {
         r.SetText(kHKCU, kFS9, "AppPath", "C:\\FS9\\");
         r.SetText(kHKCU, kFSX, "AppPath", "D:\\FSX");
       },
       "C:\\FS9\\", "D:\\FSX\\"},
      {"HKCU FS9 key without AppPath falls back to HKLM EXE Path",
       [](TFakeRegistry& r) {
         r.AddKey(kHKCU, kFS9);
         r.SetText(kHKLM, kFS9, "EXE Path", "E:\\Games\\FS9");
       },
       "E:\\Games\\FS9\\", ""},
      {"empty AppPath falls back to HKLM",
       [](TFakeRegistry& r) {
         r.SetText(kHKCU, kFS9, "AppPath", "");
         r.SetText(kHKLM, kFS9, "EXE Path", "E:\\FS9\\");
       },
       "E:\\FS9\\", ""},
      {"FS9 only under HKLM, FSX under HKCU",
       [](TFakeRegistry& r) {
         r.SetText(kHKLM, kFS9, "EXE Path", "C:\\FS9");
         r.SetText(kHKCU, kFSX, "AppPath", "C:\\FSX\\");
       },
       "C:\\FS9\\", "C:\\FSX\\"},
      {"HKCU wins over HKLM",
       [](TFakeRegistry& r) {
         r.SetText(kHKCU, kFS9, "AppPath", "C:\\User FS9");
         r.SetText(kHKLM, kFS9, "EXE Path", "C:\\Machine FS9");
       },
       "C:\\User FS9\\", ""},
      {"FSX under HKLM with AppPath or EXE Path is not found",
       [](TFakeRegistry& r) {
         r.SetText(kHKLM, kFSX, "AppPath", "C:\\FSX");
         r.SetText(kHKLM, kFSX, "EXE Path", "C:\\FSX");
       },
       "", ""},
      {"HKLM FS9 value named AppPath is not read",
       [](TFakeRegistry& r) { r.SetText(kHKLM, kFS9, "AppPath", "C:\\FS9"); }, "", ""},
      {"a folder that does not exist still counts",
       [](TFakeRegistry& r) { r.SetText(kHKCU, kFSX, "AppPath", "Q:\\no such folder"); }, "",
       "Q:\\no such folder\\"},
      {"HKLM is not consulted once HKCU named FS9",
       [](TFakeRegistry& r) {
         r.SetText(kHKCU, kFS9, "AppPath", "C:\\FS9");
         r.SetValue(kHKLM, kFS9, "EXE Path", RegistryRead::kNotText);
       },
       "C:\\FS9\\", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto fake = std::make_unique<TFakeRegistry>();
    c.setup(*fake);
    const TInstalledSimulators reg = ProbeOf(std::move(fake));
    EXPECT_EQ(reg.SimPath(9), c.fs9);
    EXPECT_EQ(reg.SimPath(10), c.fsx);
    EXPECT_EQ(reg.FVersions.test(9), *c.fs9 != '\0');
    EXPECT_EQ(reg.FVersions.test(10), *c.fsx != '\0');
    EXPECT_EQ(reg.FVersions.count(), (*c.fs9 != '\0') + (*c.fsx != '\0'));
  }
}

TEST(SimulatorRegistryTest, ValueOfAnotherTypeRaisesNamingTheValue) {
  struct ErrorCase {
    RegistryRoot root;
    const char* key;
    const char* name;
    RegistryRead kind;
  };
  const ErrorCase cases[] = {
      {kHKCU, kFS9, "AppPath", RegistryRead::kNotText},
      {kHKCU, kFSX, "AppPath", RegistryRead::kUnreadable},
      {kHKLM, kFS9, "EXE Path", RegistryRead::kNotText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto fake = std::make_unique<TFakeRegistry>();
    fake->SetValue(c.root, c.key, c.name, c.kind);
    try {
      ProbeOf(std::move(fake));
      ADD_FAILURE() << "no error raised";
    } catch (const ERegistryException& e) {
      EXPECT_STREQ(e.ClassName(), "ERegistryException");
      EXPECT_NE(e.Message().find(std::string("'") + c.name + "'"), std::string::npos)
          << e.Message();
    }
  }
}

// An unreadable registry is an error, not a registry without simulators.
TEST(SimulatorRegistryTest, ARootThatCannotBeUsedRaisesItsError) {
  for (const RegistryRoot root : {kHKCU, kHKLM}) {
    auto fake = std::make_unique<TFakeRegistry>();
    fake->SetText(kHKCU, kFSX, "AppPath", "C:\\FSX\\");
    fake->SetUnusable(root, "why");
    try {
      ProbeOf(std::move(fake));
      ADD_FAILURE() << "no error raised";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "why");
    }
  }
}

TEST(FakeRegistryTest, NamesCompareWithoutCaseAndTextsEndAtNul) {
  TFakeRegistry fake;
  fake.SetText(kHKLM, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
               "Common AppData", std::string("C:\\ProgramData\0junk", 19));
  std::string value;
  fake.SelectRoot(kHKCU);
  EXPECT_FALSE(fake.OpenKeyReadOnly(
      "\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"));
  EXPECT_EQ(fake.ReadText("Common AppData", &value), RegistryRead::kMissing);
  fake.SelectRoot(kHKLM);
  ASSERT_TRUE(fake.OpenKeyReadOnly(
      "\\software\\microsoft\\windows\\currentversion\\explorer\\shell folders"));
  EXPECT_EQ(fake.ReadText("COMMON APPDATA", &value), RegistryRead::kText);
  EXPECT_EQ(value, "C:\\ProgramData");
  EXPECT_EQ(fake.ReadText("Other", &value), RegistryRead::kMissing);
}

}  // namespace

namespace {

const char kFSXSE[] =
    "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator - Steam Edition\\10.0";
const char kP3D1[] = "\\Software\\LockheedMartin\\Prepar3D";
const char kP3D4[] = "\\Software\\Lockheed Martin\\Prepar3D v4";

TEST(SimulatorRegistryTest, ProbeFindsTheOtherSimulatorsUnderTheirOwnKeys) {
  TFakeRegistry reg;
  reg.SetText(kHKCU, kFSX, "AppPath", "C:\\FSX\\");
  reg.SetText(kHKCU, kFSXSE, "AppPath", "D:\\Steam\\steamapps\\common\\FSX");
  reg.SetText(kHKLM, kP3D1, "AppPath", "E:\\P3D\\");
  reg.SetText(kHKCU, kP3D4, "AppPath", "F:\\P3D v4");
  reg.SetText(kHKLM, "\\Software\\Lockheed Martin\\Prepar3D v5", "AppPath", "G:\\P3D5");  // no
  reg.AddKey(kHKCU, "\\Software\\Lockheed Martin\\Prepar3D v6");  // a key without AppPath
  const TInstalledSimulators r = ProbeOf(std::make_unique<TFakeRegistry>(reg));
  EXPECT_EQ(r.FVersions.count(), 4u);
  EXPECT_EQ(r.SimPath(10), "C:\\FSX\\");
  EXPECT_EQ(r.SimPath(11), "D:\\Steam\\steamapps\\common\\FSX\\");
  EXPECT_EQ(r.SimPath(21), "E:\\P3D\\");
  EXPECT_EQ(r.SimPath(24), "F:\\P3D v4\\");
  for (int v : {9, 22, 23, 25, 26, 12}) {
    EXPECT_FALSE(r.FVersions.test(static_cast<size_t>(v))) << v;
    EXPECT_EQ(r.SimPath(v), "") << v;
  }
  // Prepar3D v1 under the user's key is not where it registers.
  TFakeRegistry user_only;
  user_only.SetText(kHKCU, kP3D1, "AppPath", "E:\\P3D\\");
  EXPECT_TRUE(ProbeOf(std::make_unique<TFakeRegistry>(user_only)).FVersions.none());
}

TEST(SimulatorRegistryTest, OtherSimulatorsValueOfAnotherTypeRaises) {
  for (const auto& [root, key] : {std::pair{kHKCU, kFSXSE}, std::pair{kHKLM, kP3D1}}) {
    auto fake = std::make_unique<TFakeRegistry>();
    fake->SetValue(root, key, "AppPath", RegistryRead::kNotText);
    try {
      ProbeOf(std::move(fake));
      ADD_FAILURE() << key;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "Invalid data type for 'AppPath'") << key;
    }
  }
}

// An install that has never been started has only its installer's HKLM "SetupPath".
TEST(SimulatorRegistryTest, InstallsNeverStartedAreFoundByTheirSetupPath) {
  const std::string wow = "\\Software\\Wow6432Node";
  const std::string fsx_32 = wow + "\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
  const std::string p3d4_32 = wow + "\\Lockheed Martin\\Prepar3D v4";
  struct Case {
    const char* what;
    std::function<void(TFakeRegistry&)> setup;
    int version;
    const char* path;
  };
  const Case cases[] = {
      {"FSX, 32-bit view",
       [&](TFakeRegistry& r) { r.SetText(kHKLM, fsx_32, "SetupPath", "C:\\FSX"); }, 10,
       "C:\\FSX\\"},
      {"FSX, the 32-bit view before the 64-bit one",
       [&](TFakeRegistry& r) {
         r.SetText(kHKLM, kFSX, "SetupPath", "D:\\64");
         r.SetText(kHKLM, fsx_32, "SetupPath", "C:\\32\\");
       },
       10, "C:\\32\\"},
      {"FSX, 64-bit view only",
       [](TFakeRegistry& r) { r.SetText(kHKLM, kFSX, "SetupPath", "D:\\FSX"); }, 10, "D:\\FSX\\"},
      {"FSX, an empty AppPath",
       [&](TFakeRegistry& r) {
         r.SetText(kHKCU, kFSX, "AppPath", "");
         r.SetText(kHKLM, fsx_32, "SetupPath", "C:\\FSX");
       },
       10, "C:\\FSX\\"},
      {"FSX, the user's AppPath wins",
       [&](TFakeRegistry& r) {
         r.SetText(kHKCU, kFSX, "AppPath", "E:\\Moved FSX");
         r.SetValue(kHKLM, fsx_32, "SetupPath", RegistryRead::kNotText);  // never read
       },
       10, "E:\\Moved FSX\\"},
      {"FSX: Steam Edition",
       [](TFakeRegistry& r) { r.SetText(kHKLM, kFSXSE, "SetupPath", "C:\\FSXSE"); }, 11,
       "C:\\FSXSE\\"},
      {"Prepar3D v1, its key without AppPath",
       [](TFakeRegistry& r) { r.SetText(kHKLM, kP3D1, "SetupPath", "C:\\P3D"); }, 21, "C:\\P3D\\"},
      {"Prepar3D v2, 32-bit view",
       [&](TFakeRegistry& r) {
         r.SetText(kHKLM, wow + "\\Lockheed Martin\\Prepar3D v2", "SetupPath", "C:\\P3D2");
       },
       22, "C:\\P3D2\\"},
      {"Prepar3D v4, 64-bit view; a 32-bit key of the same name is an add-on's",
       [&](TFakeRegistry& r) {
         r.SetText(kHKLM, kP3D4, "SetupPath", "C:\\P3D4");
         r.SetText(kHKLM, p3d4_32, "Addon", "C:\\Addon");
       },
       24, "C:\\P3D4\\"},
      {"Prepar3D v4 in the 32-bit view only is no install",
       [&](TFakeRegistry& r) { r.SetText(kHKLM, p3d4_32, "SetupPath", "C:\\P3D4"); }, 24, ""},
      {"Prepar3D v6",
       [](TFakeRegistry& r) {
         r.SetText(kHKLM, "\\Software\\Lockheed Martin\\Prepar3D v6", "SetupPath", "C:\\P3D6\\");
       },
       26, "C:\\P3D6\\"},
      {"FS9 keeps its own rule",
       [](TFakeRegistry& r) { r.SetText(kHKLM, kFS9, "SetupPath", "C:\\FS9"); }, 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto fake = std::make_unique<TFakeRegistry>();
    c.setup(*fake);
    const TInstalledSimulators reg = ProbeOf(std::move(fake));
    EXPECT_EQ(reg.SimPath(c.version), c.path);
    EXPECT_EQ(reg.FVersions.count(), *c.path != '\0' ? 1u : 0u);
  }
  auto fake = std::make_unique<TFakeRegistry>();
  fake->SetValue(kHKLM, kP3D4, "SetupPath", RegistryRead::kNotText);
  EXPECT_THROW(ProbeOf(std::move(fake)), ERegistryException);
}

// Whether a registered folder is there is asked of the registry's place, whose drives need
// not be the run's; nothing is read before the probe.
TEST(SimulatorRegistryTest, MissingFoldersAreThoseTheRegistrysPlaceLacks) {
  class TPlaceRegistry : public TFakeRegistry {
   public:
    bool FolderExists(const std::string& path) override { return path == "C:\\FSX\\"; }
  };
  auto place = std::make_unique<TPlaceRegistry>();
  place->SetText(kHKCU, kFSX, "AppPath", "C:\\FSX");
  place->SetText(kHKCU, kFS9, "AppPath", "C:\\FS9");
  place->SetText(kHKCU, kFSXSE, "AppPath", "D:\\SE");
  TSimulatorRegistry registry(std::move(place));
  const TInstalledSimulators found = registry.Probe();
  EXPECT_EQ(found.FVersions.count(), 3u);
  EXPECT_EQ(found.FFolderMissing.count(), 2u);
  EXPECT_TRUE(found.FFolderMissing.test(9));
  EXPECT_TRUE(found.FFolderMissing.test(11));

  auto broken = std::make_unique<TFakeRegistry>();
  broken->SetValue(kHKCU, kFSX, "AppPath", RegistryRead::kNotText);
  TSimulatorRegistry unprobed(std::move(broken));  // constructing reads nothing
  EXPECT_THROW(unprobed.Probe(), ERegistryException);
}

}  // namespace
