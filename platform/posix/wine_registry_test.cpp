#include "platform/registry.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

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

// Another place's registry and folders are read from its own prefix; the run's prefix is
// left as it is.
TEST_F(WineRegistryTest, AnotherPlacesRegistryIsItsPrefixs) {
  const std::string other = Host("other");
  std::filesystem::create_directories(other + "/drive_c/FSX");
  Write(other + "/user.reg", kUserReg);
  std::unique_ptr<Registry> registry = OpenRegistry({"other", other});
  std::string value;
  EXPECT_EQ(Read(registry.get(), RegistryRoot::kCurrentUser, kFsx, "AppPath", &value),
            RegistryRead::kText);
  EXPECT_TRUE(registry->FolderExists("C:\\FSX"));
  EXPECT_FALSE(OpenSystemRegistry()->FolderExists("C:\\FSX"));
  registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFsx));
}

// A store that is missing holds no keys; one that is there but cannot be read, or a prefix
// of another user, is no store without keys: the caller hears why.
TEST_F(WineRegistryTest, ARootThatCannotBeReadSaysWhy) {
  Write(Host("system.reg"), kSystemReg64);
  std::filesystem::create_directory(Host("user.reg"));  // unreadable even for root
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  std::string error;
  registry->SelectRoot(RegistryRoot::kCurrentUser);
  EXPECT_FALSE(registry->RootUsable(&error));
  EXPECT_EQ(error, "Cannot open file \"" + Host("user.reg") + "\". " + Host("user.reg") + ": " +
                       strerror(EISDIR));
  EXPECT_FALSE(registry->OpenKeyReadOnly(kFsx));
  registry->SelectRoot(RegistryRoot::kLocalMachine);
  EXPECT_TRUE(registry->RootUsable(&error)) << error;
  EXPECT_TRUE(registry->OpenKeyReadOnly(kFs9));

  std::filesystem::remove(Host("system.reg"));
  registry = OpenSystemRegistry();
  registry->SelectRoot(RegistryRoot::kLocalMachine);
  EXPECT_TRUE(registry->RootUsable(&error)) << error;
  setenv("WINEPREFIX", Host("no-such-prefix").c_str(), 1);
  registry = OpenSystemRegistry();
  EXPECT_TRUE(registry->RootUsable(&error)) << error;
}

TEST_F(WineRegistryTest, APrefixOfAnotherUserIsNotUsed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the prefix to another user";
  Write(Host("user.reg"), kUserReg);
  const std::string prefix = getenv("WINEPREFIX");
  ASSERT_EQ(chown(prefix.c_str(), 65534, 65534), 0);
  std::unique_ptr<Registry> registry = OpenSystemRegistry();
  std::string error;
  for (RegistryRoot root : {RegistryRoot::kCurrentUser, RegistryRoot::kLocalMachine}) {
    registry->SelectRoot(root);
    EXPECT_FALSE(registry->RootUsable(&error));
    EXPECT_EQ(error, "'" + prefix + "' is not owned by you");
  }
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

// Characters of generated key names: as the file writes them, and in upper case as a
// program names them.
struct NameChar {
  const char* raw;
  const char* upper;
};
const NameChar kNameChars[] = {
    {"a", "A"},       {"B", "B"},           {"c", "C"},          {"_", "_"},
    {"1", "1"},       {".", "."},           {" ", " "},          {"\\x0041", "A"},
    {"\\x0062", "B"}, {"\xC3\xA9", "\xC9"}, {"\\x00e9", "\xC9"}, {"\\\\x", "\\X"},
};

// A generated registry file: key names of two or three levels from a small alphabet, so
// that many share their start, some are written twice, and escapes and UTF-8 fall next to
// where neighbouring names differ.
struct GeneratedKeys {
  std::vector<std::string> raw;              // each key line's name as written
  std::vector<std::string> upper;            // and as a program names it
  std::map<std::string, std::string> value;  // upper name -> "V" of its last line
  std::set<std::string> exists;              // upper names of every key and parent
};

GeneratedKeys Generate(std::mt19937* random, int count) {
  GeneratedKeys keys;
  auto pick = [&](size_t n) { return static_cast<size_t>((*random)() % n); };
  for (int i = 0; i < count; ++i) {
    std::string raw = "Software", upper = "SOFTWARE";
    for (size_t level = 0, levels = 1 + pick(3); level < levels; ++level) {
      raw += "\\\\";
      upper += "\\";
      for (size_t c = 0, length = 1 + pick(3); c < length; ++c) {
        const NameChar& ch = kNameChars[pick(std::size(kNameChars))];
        raw += ch.raw;
        upper += ch.upper;
      }
    }
    keys.raw.push_back(raw);
    keys.upper.push_back(upper);
  }
  return keys;
}

// The index's order, for writing files as Wine does: "\" lowest, letters without case.
std::string OrderOf(std::string upper) {
  for (char& c : upper)
    c = c == '\\' ? '\0' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  return upper;
}

TEST_F(WineRegistryTest, GeneratedFilesInAnyOrderFindEveryKeyAndParent) {
  std::mt19937 random(20);
  enum Order { kSorted, kSortedButSome, kShuffled, kTwoOutOfPlace };
  for (const Order order : {kSorted, kSortedButSome, kShuffled, kTwoOutOfPlace}) {
    SCOPED_TRACE(order);
    GeneratedKeys keys = Generate(&random, 400);
    std::vector<size_t> lines(keys.raw.size());
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = i;
    auto by_order = [&](size_t a, size_t b) {
      return OrderOf(keys.upper[a]) < OrderOf(keys.upper[b]);
    };
    if (order == kShuffled) {
      std::shuffle(lines.begin(), lines.end(), random);
    } else {
      std::stable_sort(lines.begin(), lines.end(), by_order);
    }
    if (order == kSortedButSome) {  // fewer than a search looks through one by one
      for (int i = 0; i < 6; ++i)
        std::swap(lines[random() % lines.size()], lines[random() % lines.size()]);
    }
    if (order == kTwoOutOfPlace) {  // one line far too early, one far too late
      std::rotate(lines.begin() + 10, lines.begin() + 11, lines.begin() + 300);
      std::rotate(lines.begin() + 50, lines.begin() + 350, lines.begin() + 351);
    }
    std::string text = "WINE REGISTRY Version 2\n\n#arch=win32\n";
    for (size_t n = 0; n < lines.size(); ++n) {
      const size_t i = lines[n];
      text += "\n[" + keys.raw[i] + "] 1\n\"V\"=\"" + std::to_string(n) + "\"\n";
      keys.value[keys.upper[i]] = std::to_string(n);  // the later line wins
      for (size_t cut = keys.upper[i].find('\\'); cut != std::string::npos;
           cut = keys.upper[i].find('\\', cut + 1))
        keys.exists.insert(keys.upper[i].substr(0, cut));
      keys.exists.insert(keys.upper[i]);
    }
    Write(Host("user.reg"), text);
    std::unique_ptr<Registry> registry = OpenSystemRegistry();
    std::set<std::string> wanted = keys.exists;
    for (const std::string& name : keys.exists) {  // and near misses
      wanted.insert(name + "A");
      wanted.insert(name.substr(0, name.size() - 1));
      wanted.insert(name + "\\\\A");
    }
    for (const std::string& name : wanted) {
      registry->SelectRoot(RegistryRoot::kCurrentUser);
      std::string key = name;  // as a program may name it: trailing "\" do not count
      while (key.back() == '\\') key.pop_back();
      const bool exists = keys.exists.count(key) > 0;
      ASSERT_EQ(registry->OpenKeyReadOnly("\\" + name), exists) << name;
      std::string value;
      const auto it = keys.value.find(key);
      ASSERT_EQ(registry->ReadText("V", &value),
                it != keys.value.end() ? RegistryRead::kText : RegistryRead::kMissing)
          << name;
      if (it != keys.value.end()) {
        ASSERT_EQ(value, it->second) << name;
      }
    }
  }
}

// How often the file was opened while |use| ran, as inotify saw it.
template <typename Use>
int OpensDuring(const std::string& file, Use use) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(watch, 0);
  EXPECT_GE(inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);
  use();
  int opens = 0;
  alignas(inotify_event) char buffer[4096];
  for (ssize_t got; (got = read(watch, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      opens += (event->mask & IN_OPEN) != 0;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
  return opens;
}

TEST_F(WineRegistryTest, EachRegistryObjectSeesTheFileAsItIsButReadsItOnlyWhenItChanged) {
  Write(Host("user.reg"), kUserReg);
  auto app_path = [] {
    std::unique_ptr<Registry> registry = OpenSystemRegistry();
    std::string value;
    return Read(registry.get(), RegistryRoot::kCurrentUser, kFsx, "AppPath", &value) ==
                   RegistryRead::kText
               ? value
               : std::string("(none)");
  };
  EXPECT_EQ(OpensDuring(Host("user.reg"),
                        [&] {
                          EXPECT_EQ(app_path(), "C:\\Program Files\\FSX\\");
                          EXPECT_EQ(app_path(), "C:\\Program Files\\FSX\\");
                        }),
            1);
  // Replaced the way Wine saves: a new file renamed over the old one, of the same size.
  std::string text = kUserReg;
  text.replace(text.find("Program Files"), 13, "Program Filez");
  Write(Host("user.new"), text);
  std::filesystem::rename(Host("user.new"), Host("user.reg"));
  EXPECT_EQ(
      OpensDuring(Host("user.reg"), [&] { EXPECT_EQ(app_path(), "C:\\Program Filez\\FSX\\"); }), 1);
  // Rewritten in place with another length.
  text.replace(text.find("Program Filez"), 13, "Games");
  Write(Host("user.reg"), text);
  EXPECT_EQ(app_path(), "C:\\Games\\FSX\\");
  std::filesystem::remove(Host("user.reg"));
  EXPECT_EQ(app_path(), "(none)");
}

TEST_F(WineRegistryTest, AFileCutShortWhileInUseEndsTheRunWithAReport) {
  std::string text = kSystemReg64;
  for (int i = 0; i < 20000; ++i) text += "[Software\\\\Filler\\\\" + std::to_string(i) + "] 1\r\n";
  Write(Host("system.reg"), text);
  EXPECT_EXIT(
      {
        std::unique_ptr<Registry> registry = OpenSystemRegistry();
        registry->SelectRoot(RegistryRoot::kLocalMachine);
        registry->OpenKeyReadOnly(kFs9);
        std::filesystem::resize_file(Host("system.reg"), 0);
        registry->OpenKeyReadOnly("\\Software\\Filler\\19999");
        std::exit(2);
      },
      ::testing::ExitedWithCode(1), "system.reg was cut short while it was read");
}

}  // namespace
}  // namespace platform
