#include "platform/console.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/file_system.h"
#include "platform/win32/console_window.h"
#include "platform/win32/test_folder.h"
#include "platform/win32/windows_api.h"

namespace platform {
namespace {

using win32::TTestFolder;

TEST(Win32Console, ToConsoleCodePageIsOemWithTheSameLength) {
  ASSERT_EQ(GetOEMCP(), 437u);
  EXPECT_EQ(ToConsoleCodePage(""), "");
  EXPECT_EQ(ToConsoleCodePage("Caf\xE9 \xFC"), "Caf\x82 \x81");
  const std::string with_nul("a\0\xE9", 3);
  EXPECT_EQ(ToConsoleCodePage(with_nul), std::string("a\0\x82", 3));
}

// Standard output and input redirected to pipes: the bytes pass unchanged, line ends too.
TEST(Win32Console, StandardStreamsPassBytesAsTheyAre) {
  HANDLE saved_out = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE saved_in = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE out_read, out_write, in_read, in_write;
  ASSERT_TRUE(CreatePipe(&out_read, &out_write, nullptr, 0));
  ASSERT_TRUE(CreatePipe(&in_read, &in_write, nullptr, 0));

  SetStdHandle(STD_OUTPUT_HANDLE, out_write);
  const bool written = WriteStdout("one\r\ntwo\n\xE9");
  SetStdHandle(STD_OUTPUT_HANDLE, saved_out);
  CloseHandle(out_write);
  char buffer[64];
  DWORD read = 0;
  ReadFile(out_read, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(out_read);
  EXPECT_TRUE(written);
  EXPECT_EQ(std::string(buffer, read), "one\r\ntwo\n\xE9");

  const std::string input = "first\r\nsecond\n\r\n\xE9last";
  DWORD sent = 0;
  WriteFile(in_write, input.data(), static_cast<DWORD>(input.size()), &sent, nullptr);
  CloseHandle(in_write);
  SetStdHandle(STD_INPUT_HANDLE, in_read);
  std::vector<std::string> lines;
  std::string line;
  while (ReadStdinLine(&line)) lines.push_back(line);
  SetStdHandle(STD_INPUT_HANDLE, saved_in);
  CloseHandle(in_read);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "\xE9last"}));
}

TEST(Win32ConsoleWindow, HiddenOnlyWhenTheConsoleIsThisProcessAlone) {
  struct Case {
    bool has_window;
    uint32_t attached;  // as GetConsoleProcessList reports it
    bool hide;
  } cases[] = {
      {true, 1, true},    // an installer or the desktop made the console for the program
      {true, 2, false},   // typed in cmd.exe: cmd and the program share it
      {true, 5, false},   // a terminal with a shell and more programs
      {true, 0, false},   // the count is unknown
      {false, 1, false},  // no window to hide
      {false, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(win32::MayHideConsoleWindow(c.has_window, c.attached), c.hide)
        << c.has_window << " " << c.attached;
  }
}

TEST(Win32ConsoleWindow, ShownAgainOnlyForAReadFromTheHiddenConsole) {
  EXPECT_TRUE(win32::MustShowConsoleBeforeRead(true, true));
  EXPECT_FALSE(win32::MustShowConsoleBeforeRead(true, false));  // answers come from a pipe
  EXPECT_FALSE(win32::MustShowConsoleBeforeRead(false, true));  // the user's own window
  EXPECT_FALSE(win32::MustShowConsoleBeforeRead(false, false));
}

// Started through "cmd /c", the program shares cmd's console and must leave it as it is.
// The test starts itself that way in a console of its own; the child writes what it met
// to the file named by FSL_CONSOLE_CHILD.
TEST(Win32ConsoleWindow, AConsoleSharedWithCmdIsLeftAlone) {
  char report[MAX_PATH];
  if (GetEnvironmentVariableA("FSL_CONSOLE_CHILD", report, MAX_PATH) != 0) {
    DWORD ids[4];
    const DWORD attached = GetConsoleProcessList(ids, 4);
    const bool hidden = HideConsoleWindow();
    if (FILE* out = std::fopen(report, "w")) {
      std::fprintf(out, "attached=%lu hidden=%d", static_cast<unsigned long>(attached), hidden);
      std::fclose(out);
    }
    return;
  }
  TTestFolder folder;
  const std::string report_file = folder / "child.txt";
  char self[MAX_PATH];
  ASSERT_NE(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);
  std::string command = std::string("cmd.exe /c \"\"") + self +
                        "\" --gtest_filter=Win32ConsoleWindow.AConsoleSharedWithCmdIsLeftAlone\"";
  SetEnvironmentVariableA("FSL_CONSOLE_CHILD", report_file.c_str());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE,
                                      CREATE_NEW_CONSOLE, nullptr, nullptr, &startup, &process);
  SetEnvironmentVariableA("FSL_CONSOLE_CHILD", nullptr);
  ASSERT_TRUE(started) << GetLastError();
  WaitForSingleObject(process.hProcess, 60000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  std::string met, error;
  ASSERT_TRUE(ReadWholeFile(report_file, &met, &error)) << error;
  EXPECT_EQ(met, "attached=2 hidden=0");
}

}  // namespace
}  // namespace platform
