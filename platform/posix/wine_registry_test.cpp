#include "platform/registry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/posix/testing/temp_prefix.h"

namespace platform {
namespace {

const char kUserReg[] =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
    "\n"
    "#arch=win32\n"
    "\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\10.0] 1703012345\n"
    "#time=1da3c2f1e2b4a10\n"
    "\"AppPath\"=\"C:\\\\Program Files\\\\FSX\\\\\"\n"
    "\"Escapes\"=\"q\\\"t\\tn\\nx\\x00e9y\\xe9\\x20ac\\101\\0tail\"\n"
    "\"Utf8\"=\"caf\xC3\xA9\"\n"
    "\"Expand\"=str(2):\"%ProgramFiles%\\\\FSX\"\n"
    "\"Multi\"=str(7):\"a\\0b\\0\"\n"
    "\"Number\"=dword:00000001\n"
    "\"Binary\"=hex:01,02,03\n"
    "\"HexExpand\"=hex(2):43,00,3a,00,5c,00,\\\n"
    "  46,00,53,00,00,00\n"
    "\"HexMulti\"=hex(7):41,00,00,00,00,00\n"
    "\"BadHex\"=hex(2):4x,00\n"
    "\"Open\"=\"no closing quote\n"
    "\"Odd\"=whatever\n"
    "@=\"default value\"\n"
    "\n"
    "[Software\\\\Bracket\\]Key] 1703012345\n"
    "\"V\"=\"in a key with ] in its name\"\n";

const char kSystemReg64[] =
    "WINE REGISTRY Version 2\r\n"
    ";; All keys relative to \\\\Machine\r\n"
    "\r\n"
    "#arch=win64\r\n"
    "\r\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1703012345\r\n"
    "\"EXE Path\"=\"C:\\\\64-bit view\"\r\n"
    "\r\n"
    "[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\9.0] 1\r\n"
    "\"EXE Path\"=\"C:\\\\32-bit view\"\r\n"
    "\r\n"
    "[Software\\\\Only64] 1\r\n"
    "\"V\"=\"64\"\r\n";

class WineRegistryTest : public posix::testing::TempPrefixTest {
 protected:
  // Reads one value of one key; |result| gets the outcome.
  static RegistryRead Read(Registry* registry, RegistryRoot root, const std::string& key,
                           const std::string& name, std::string* value) {
    registry->SelectRoot(root);
    if (!registry->OpenKeyReadOnly(key)) return RegistryRead::kMissing;
    return registry->ReadText(name, value);
  }
};

const char kFsx[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
const char kFs9[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";

TEST_F(WineRegistryTest, ValueTypesAndEscapes) {
  Write(Host("user.reg"), kUserReg);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  ASSERT_TRUE(registry->OpenKeyReadOnly(kFsx));
  struct Case {
    const char* name;
    RegistryRead result;
    const char* text;
  } cases[] = {
      {"AppPath", RegistryRead::kText, "C:\\Program Files\\FSX\\"},
      {"apppath", RegistryRead::kText, "C:\\Program Files\\FSX\\"},  // names without case
      // \x takes up to four hex digits, \101 is octal, and the text ends at its first NUL.
      {"Escapes", RegistryRead::kText,
       "q\"t\tn\nx\xE9y\xE9\x80"
       "A"},
      {"Utf8", RegistryRead::kText, "caf\xE9"},
      {"Expand", RegistryRead::kText, "%ProgramFiles%\\FSX"},  // not expanded
      {"HexExpand", RegistryRead::kText, "C:\\FS"},            // UTF-16LE, continued line
      {"", RegistryRead::kText, "default value"},
      {"Multi", RegistryRead::kNotText, ""},
      {"Number", RegistryRead::kNotText, ""},
      {"Binary", RegistryRead::kNotText, ""},
      {"HexMulti", RegistryRead::kNotText, ""},
      {"BadHex", RegistryRead::kUnreadable, ""},
      {"Open", RegistryRead::kUnreadable, ""},
      {"Odd", RegistryRead::kUnreadable, ""},
      {"Missing", RegistryRead::kMissing, ""},
  };
  for (const Case& c : cases) {
    std::string value;
    EXPECT_EQ(registry->ReadText(c.name, &value), c.result) << c.name;
    if (c.result == RegistryRead::kText) {
      EXPECT_EQ(value, c.text) << c.name;
    }
  }
  std::string value;
  EXPECT_EQ(
      Read(registry.get(), RegistryRoot::kCurrentUser, "\\software\\BRACKET]key", "v", &value),
      RegistryRead::kText);
  EXPECT_EQ(value, "in a key with ] in its name");
}

TEST_F(WineRegistryTest, KeysOpenWithoutCaseAndParentsExist) {
  Write(Host("user.reg"), kUserReg);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  EXPECT_TRUE(
      registry->OpenKeyReadOnly("\\SOFTWARE\\microsoft\\MICROSOFT GAMES\\flight simulator\\10.0"));
  EXPECT_TRUE(registry->OpenKeyReadOnly("\\Software\\Microsoft\\Microsoft Games"));
  std::string value;
  EXPECT_EQ(registry->ReadText("AppPath", &value), RegistryRead::kMissing);
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFs9));
  EXPECT_EQ(registry->ReadText("AppPath", &value), RegistryRead::kMissing);
  EXPECT_FALSE(registry->OpenKeyReadOnly("\\Software\\Microsoft\\Microsoft"));  // no partial names
  // HKEY_LOCAL_MACHINE has no file here: no keys at all.
  registry->SelectRoot(RegistryRoot::kLocalMachine);
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFsx));
}

// Key lines of every kind, each key with a value "V" naming it.
const char kKeyLines[] =
    "WINE REGISTRY Version 2\n"
    "\n"
    "[Plain\\\\Key] 1\n"
    "\"V\"=\"plain\"\n"
    "\"Text\"=\"[Fake\\\\Key] is no key line\"\n"
    "\n"
    "  [Indented\\\\Key] 1\n"
    "\"V\"=\"indented\"\n"
    "\n"
    "[\\\\Trimmed\\\\] 1\n"
    "\"V\"=\"trimmed\"\n"
    "\n"
    "[Escaped\\\\caf\\xe9\\\\\\x0041bc] 1\n"
    "\"V\"=\"escaped\"\n"
    "\n"
    "[Utf8\\\\caf\xC3\xA9] 1\n"
    "\"V\"=\"utf8\"\n"
    "\n"
    "[Twice] 1\n"
    "\"First\"=\"1\"\n"
    "\"V\"=\"early\"\n"
    "\n"
    "[Other] 1\n"
    "\"V\"=\"other\"\n"
    "\n"
    "[twice] 2\n"
    "\"Second\"=\"2\"\n"
    "\"V\"=\"late\"\n"
    "\n"
    "[Unclosed\\\\Key 1\n"
    "\"V\"=\"unclosed\"\n"
    "[Runs\\\\On\\\n"  // the "\" escapes the line's end: no key
    "\"V\"=\"]\"\n";

TEST_F(WineRegistryTest, KeyLinesMatchByTheirDecodedNames) {
  Write(Host("user.reg"), kKeyLines);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  struct Case {
    const char* path;
    bool opens;
    const char* v;  // null: no value
  } cases[] = {
      {"\\plain\\KEY", true, "plain"},
      {"\\Plain", true, nullptr},  // only the parent of a key line
      {"\\Plain\\Ke", false, nullptr},
      {"\\Fake\\Key", false, nullptr},
      {"\\Indented\\Key", true, "indented"},
      {"\\Trimmed", true, "trimmed"},
      {"\\\\Trimmed\\\\", true, "trimmed"},
      {"\\ESCAPED\\CAF\xC9\\aBC", true, "escaped"},  // accented letters fold too
      {"\\Escaped\\caf\xE9", true, nullptr},         // a parent through an escaped line
      {"\\Escaped\\caf", false, nullptr},
      {"\\utf8\\CAF\xC9", true, "utf8"},
      {"\\Unclosed\\Key", false, nullptr},
      {"\\Unclosed", false, nullptr},
      {"\\Runs", false, nullptr},
      {"\\", true, nullptr},  // the root
  };
  for (const Case& c : cases) {
    std::string value;
    EXPECT_EQ(Read(registry.get(), RegistryRoot::kCurrentUser, c.path, "V", &value),
              c.v != nullptr ? RegistryRead::kText : RegistryRead::kMissing)
        << c.path;
    if (c.v != nullptr) {
      EXPECT_EQ(value, c.v) << c.path;
    }
    registry->SelectRoot(RegistryRoot::kCurrentUser);
    EXPECT_EQ(registry->OpenKeyReadOnly(c.path), c.opens) << c.path;
  }
}

TEST_F(WineRegistryTest, AKeyWrittenTwiceHasTheValuesOfBoth) {
  Write(Host("user.reg"), kKeyLines);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  ASSERT_TRUE(registry->OpenKeyReadOnly("\\Twice"));
  std::string value;
  EXPECT_EQ(registry->ReadText("First", &value), RegistryRead::kText);
  EXPECT_EQ(value, "1");
  EXPECT_EQ(registry->ReadText("Second", &value), RegistryRead::kText);
  EXPECT_EQ(value, "2");
  EXPECT_EQ(registry->ReadText("V", &value), RegistryRead::kText);
  EXPECT_EQ(value, "late");  // the later line wins, as when Wine loads the file
}

TEST_F(WineRegistryTest, Win64PrefixLooksInThe32BitViewFirst) {
  Write(Host("system.reg"), kSystemReg64);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  std::string value;
  EXPECT_EQ(Read(registry.get(), RegistryRoot::kLocalMachine, kFs9, "EXE Path", &value),
            RegistryRead::kText);
  EXPECT_EQ(value, "C:\\32-bit view");
  EXPECT_EQ(Read(registry.get(), RegistryRoot::kLocalMachine, "\\Software\\Only64", "V", &value),
            RegistryRead::kText);
  EXPECT_EQ(value, "64");
}

TEST_F(WineRegistryTest, Win32PrefixHasNoRedirection) {
  std::string text = kSystemReg64;
  text.replace(text.find("#arch=win64"), 11, "#arch=win32");
  text += "#arch=win64\r\n";  // only the header states it
  Write(Host("system.reg"), text);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  std::string value;
  EXPECT_EQ(Read(registry.get(), RegistryRoot::kLocalMachine, kFs9, "EXE Path", &value),
            RegistryRead::kText);
  EXPECT_EQ(value, "C:\\64-bit view");
}

TEST_F(WineRegistryTest, UserKeysAreNotRedirected) {
  std::string text = kUserReg;
  text.replace(text.find("#arch=win32"), 11, "#arch=win64");
  text +=
      "\n[Software\\\\Wow6432Node\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\10.0] 1\n"
      "\"AppPath\"=\"C:\\\\Wrong\\\\\"\n";
  Write(Host("user.reg"), text);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  std::string value;
  EXPECT_EQ(Read(registry.get(), RegistryRoot::kCurrentUser, kFsx, "AppPath", &value),
            RegistryRead::kText);
  EXPECT_EQ(value, "C:\\Program Files\\FSX\\");
}

TEST_F(WineRegistryTest, NoPrefixOrNoFileOrNoRegistryFileMeansNoKeys) {
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFsx));

  Write(Host("user.reg"), std::string("REGEDIT4\n\n") + (kUserReg + 24));
  registry = OpenSystemRegistry();
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFsx));

  Write(Host("user.reg"), kUserReg);
  setenv("WINEPREFIX", Host("no-such-prefix").c_str(), 1);
  registry = OpenSystemRegistry();
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFsx));
}

TEST_F(WineRegistryTest, AFileIsReadOnceForEachRegistryObject) {
  Write(Host("user.reg"), kUserReg);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  ASSERT_TRUE(registry->OpenKeyReadOnly(kFsx));
  std::filesystem::remove(Host("user.reg"));
  EXPECT_TRUE(registry->OpenKeyReadOnly(kFsx));  // what was read stays
  EXPECT_FALSE(OpenSystemRegistry()->OpenKeyReadOnly(kFsx));
}

}  // namespace
}  // namespace platform
