// The console of the POSIX build: UTF-8 text on the standard streams, no window of its own.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/console.h"
#include "platform/posix/code_page.h"
#include "platform/posix/host_io.h"
#include "platform/system.h"

namespace platform {

namespace {

// Standard input is read in blocks; what a block holds beyond a line waits for the next call.
struct InputBuffer {
  char data[4096];
  size_t start = 0;
  size_t end = 0;
  bool ended = false;
};

InputBuffer input;

// Refills the buffer; false when the input has ended (or cannot be read any more).
bool FillInput() {
  if (input.ended) return false;
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input.data, sizeof input.data);
    if (got > 0) {
      input.start = 0;
      input.end = static_cast<size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    input.ended = true;
    return false;
  }
}

}  // namespace

void InitConsole() {
  // A reader of the output that goes away must make the writes fail, not end the process:
  // the output operations carry on without it and the run still saves.
  std::signal(SIGPIPE, SIG_IGN);
  // A standard stream closed by the starter would be taken by the next file opened, and
  // the output would go into that file: such a stream is pointed at /dev/null instead, so
  // its output is discarded and the run does its work.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null_fd >= 0 && null_fd != fd) {
      dup2(null_fd, fd);
      close(null_fd);
    }
  }
}

bool HideConsoleWindow() { return false; }

void SetConsoleWindowRect(short left, short top, short right, short bottom) {}

std::string ToConsoleCodePage(const std::string& ansi) { return posix::AnsiToUtf8(ansi); }

const char* ConsoleLineEnd() { return "\n"; }

// Straight to the descriptor, not through a stdio buffer: nothing is held back that an
// exit or a child process writing to the same stream could overtake or lose.
bool WriteStdout(const std::string& bytes) {
  return posix::WriteAll(STDOUT_FILENO, bytes.data(), bytes.size());
}

void WriteStderr(const std::string& bytes) {
  posix::WriteAll(STDERR_FILENO, bytes.data(), bytes.size());
}

bool ReadStdinLine(std::string* line) {
  std::string raw;
  bool got_any = false;
  for (;;) {
    if (input.start == input.end && !FillInput()) break;
    got_any = true;
    const char* begin = input.data + input.start;
    const size_t available = input.end - input.start;
    const void* lf = memchr(begin, '\n', available);
    if (lf == nullptr) {
      raw.append(begin, available);
      input.start = input.end;
      continue;
    }
    const size_t length = static_cast<size_t>(static_cast<const char*>(lf) - begin);
    raw.append(begin, length);
    input.start += length + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    *line = Utf8ToAnsi(raw);
    return true;
  }
  if (!got_any) return false;
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  *line = Utf8ToAnsi(raw);
  return true;
}

}  // namespace platform
