#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// Reads everything from |fd| until its writers are gone.
std::string ReadAll(int fd) {
  std::string all;
  char buffer[65536];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, got);
  return all;
}

// The lines ReadStdinLine gives for |input| on standard input, read in a child process.
std::vector<std::string> LinesOf(const std::string& input) {
  char name[] = "/tmp/fsl-stdin-XXXXXX";
  const int file = mkstemp(name);
  EXPECT_GE(file, 0);
  EXPECT_EQ(write(file, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  lseek(file, 0, SEEK_SET);
  unlink(name);
  int pipe_fds[2];
  EXPECT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    dup2(file, STDIN_FILENO);
    std::string line, out;
    while (ReadStdinLine(&line)) out += line + '\0';
    write(pipe_fds[1], out.data(), out.size());
    _exit(0);
  }
  close(pipe_fds[1]);
  close(file);
  const std::string out = ReadAll(pipe_fds[0]);
  close(pipe_fds[0]);
  waitpid(child, nullptr, 0);
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = out.find('\0', start)) != std::string::npos; start = end + 1)
    lines.push_back(out.substr(start, end - start));
  return lines;
}

TEST(ConsoleTest, ReadStdinLineSplitsLinesAndConvertsThem) {
  const std::string long_line(4095, 'x');  // its CR ends one read block, its LF starts the next
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\nlast", {"a", "b", "last"}},
      {"", {}},
      {"\n\r\n", {"", ""}},
      {"caf\xC3\xA9 \xE2\x82\xAC\n", {"caf\xE9 \x80"}},
      {long_line + "\r\nnext\n", {long_line, "next"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinesOf(c.input), c.lines) << c.input.substr(0, 20);
}

TEST(ConsoleTest, WriteStdoutWritesEveryByteUnbuffered) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  std::string bytes(1 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    dup2(pipe_fds[1], STDOUT_FILENO);
    const bool ok = WriteStdout(bytes) && WriteStdout("\n");
    _exit(ok ? 0 : 1);  // no exit handlers: nothing buffered would be flushed
  }
  close(pipe_fds[1]);
  const std::string got = ReadAll(pipe_fds[0]);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(got, bytes + "\n");
}

TEST(ConsoleTest, WriteStdoutReportsAnOutputError) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  // The pipe has no reader at all before the child writes, so the write must fail.
  close(pipe_fds[0]);
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGPIPE, SIG_IGN);
    dup2(pipe_fds[1], STDOUT_FILENO);
    _exit(WriteStdout("lost") ? 1 : 0);
  }
  close(pipe_fds[1]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ConsoleTest, ConsoleTextIsUtf8WithLfLineEnds) {
  EXPECT_STREQ(ConsoleLineEnd(), "\n");
  EXPECT_EQ(ToConsoleCodePage("\xC4rger \x80"), "\xC3\x84rger \xE2\x82\xAC");
  EXPECT_EQ(ToConsoleCodePage(""), "");
}

}  // namespace
}  // namespace platform
