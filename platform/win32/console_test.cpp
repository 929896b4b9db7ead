#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/win32/windows_api.h"

namespace platform {
namespace {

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

// No output at all is no error (the bytes are discarded); a real output that fails is one.
TEST(Win32Console, MissingOutputDiscardsButAFailingOutputIsAnError) {
  HANDLE saved_out = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE lost_read, lost_write;
  ASSERT_TRUE(CreatePipe(&lost_read, &lost_write, nullptr, 0));
  CloseHandle(lost_read);  // a pipe whose reader has gone
  HANDLE closed_read, closed_write;
  ASSERT_TRUE(CreatePipe(&closed_read, &closed_write, nullptr, 0));
  CloseHandle(closed_read);
  CloseHandle(closed_write);  // a handle value that names nothing any more
  const struct {
    HANDLE handle;
    bool written;
  } cases[] = {
      {nullptr, true},
      {INVALID_HANDLE_VALUE, true},
      {closed_write, true},
      {lost_write, false},
  };
  for (const auto& c : cases) {
    SetStdHandle(STD_OUTPUT_HANDLE, c.handle);
    const bool written = WriteStdout("lost");
    SetStdHandle(STD_OUTPUT_HANDLE, saved_out);
    EXPECT_EQ(written, c.written) << c.handle;
  }
  CloseHandle(lost_write);
}

}  // namespace
}  // namespace platform
