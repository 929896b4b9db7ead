#include "platform/registry.h"

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

namespace platform {
namespace {

// Keys written into the test prefix's registry through a given view, and removed again.
class Win32Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[64];
    wsprintfA(name, "Software\\fslumara test %lx", GetCurrentProcessId());
    FBase = name;
  }
  void TearDown() override {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
      for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
        HKEY software;
        if (RegOpenKeyExA(root, "Software", 0, KEY_ALL_ACCESS | view, &software) == ERROR_SUCCESS) {
          RegDeleteTreeA(software, FBase.substr(9).c_str());
          RegCloseKey(software);
        }
      }
  }

  // Creates FBase\sub in one view of a root and sets value "v" to |text| there.
  void Put(HKEY root, REGSAM view, const std::string& sub, const std::string& text) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(root, (FBase + "\\" + sub).c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS | view, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    if (!text.empty())
      RegSetValueExA(key, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
  }

  void PutRaw(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (FBase + "\\values").c_str(), 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
  }

  // Opens FBase\sub under |root| through the layer and reads "v".
  std::string Read(RegistryRoot root, const std::string& sub) {
    auto registry = OpenSystemRegistry();
    registry->SelectRoot(root);
    if (!registry->OpenKeyReadOnly("\\" + FBase + "\\" + sub)) return "<no key>";
    std::string value;
    RegistryRead read = registry->ReadText("v", &value);
    if (read == RegistryRead::kMissing) return "<missing>";
    return read == RegistryRead::kText ? value : "<not text>";
  }

  std::string FBase;
};

TEST_F(Win32Registry, ThirtyTwoBitViewFirstThenSixtyFourBit) {
  Put(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, "both", "32-bit");
  Put(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, "both", "64-bit");
  Put(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, "only32", "32-bit");
  Put(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, "only64", "64-bit");
  // An empty 32-bit key hides the 64-bit one: the fallback is for keys, not values.
  Put(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, "empty32", "");
  Put(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, "empty32", "64-bit");

  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "both"), "32-bit");
  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "only32"), "32-bit");
  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "only64"), "64-bit");
  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "ONLY64"), "64-bit");
  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "empty32"), "<missing>");
  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "none"), "<no key>");
  EXPECT_EQ(Read(RegistryRoot::kCurrentUser, "both"), "<no key>");
}

TEST_F(Win32Registry, CurrentUserAndRootSelection) {
  Put(HKEY_CURRENT_USER, 0, "user", "C:\\FS9");
  EXPECT_EQ(Read(RegistryRoot::kCurrentUser, "user"), "C:\\FS9");
  EXPECT_EQ(Read(RegistryRoot::kLocalMachine, "user"), "<no key>");

  auto registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  ASSERT_TRUE(registry->OpenKeyReadOnly("\\" + FBase + "\\user"));
  registry->SelectRoot(RegistryRoot::kCurrentUser);  // closes the key
  std::string value = "stale";
  EXPECT_EQ(registry->ReadText("v", &value), RegistryRead::kMissing);
  EXPECT_EQ(value, "");
}

TEST_F(Win32Registry, ValueTypes) {
  const char plain[] = "C:\\Games\\FS9";
  const char expandable[] = "%SystemRoot%\\FS9";
  const char unterminated[] = {'a', 'b', 'c'};
  const char inner_nul[] = "abc\0def";
  const DWORD number = 9;
  PutRaw("plain", REG_SZ, plain, sizeof plain);
  PutRaw("expandable", REG_EXPAND_SZ, expandable, sizeof expandable);
  PutRaw("unterminated", REG_SZ, unterminated, sizeof unterminated);
  PutRaw("inner nul", REG_SZ, inner_nul, sizeof inner_nul);
  PutRaw("empty", REG_SZ, "", 0);
  PutRaw("number", REG_DWORD, &number, sizeof number);
  PutRaw("binary", REG_BINARY, "ab", 2);
  PutRaw("", REG_SZ, "default", 8);

  struct Case {
    const char* name;
    RegistryRead read;
    const char* text;
  };
  const Case cases[] = {
      {"plain", RegistryRead::kText, "C:\\Games\\FS9"},
      {"PLAIN", RegistryRead::kText, "C:\\Games\\FS9"},
      {"expandable", RegistryRead::kText, "%SystemRoot%\\FS9"},
      {"unterminated", RegistryRead::kText, "abc"},
      {"inner nul", RegistryRead::kText, "abc"},
      {"empty", RegistryRead::kText, ""},
      {"", RegistryRead::kText, "default"},
      {"number", RegistryRead::kNotText, ""},
      {"binary", RegistryRead::kNotText, ""},
      {"missing", RegistryRead::kMissing, ""},
  };
  auto registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  ASSERT_TRUE(registry->OpenKeyReadOnly("\\" + FBase + "\\values"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string value = "stale";
    EXPECT_EQ(registry->ReadText(c.name, &value), c.read);
    EXPECT_EQ(value, c.text);
  }
}

TEST(Win32RegistryNoKey, ReadingWithoutAnOpenKeyIsMissing) {
  auto registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kLocalMachine);
  std::string value;
  EXPECT_EQ(registry->ReadText("anything", &value), RegistryRead::kMissing);
  EXPECT_FALSE(registry->OpenKeyReadOnly("\\Software\\no such key at all"));
  EXPECT_EQ(registry->ReadText("anything", &value), RegistryRead::kMissing);
}

}  // namespace
}  // namespace platform
