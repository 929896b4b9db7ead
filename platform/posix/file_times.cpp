#include "platform/posix/file_times.h"

namespace platform::posix {

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

}  // namespace

FileTime FileTimeFromTimespec(const timespec& time) {
  return (static_cast<int64_t>(time.tv_sec) + kSecondsFrom1601To1970) * kTicksPerSecond +
         time.tv_nsec / 100;
}

timespec TimespecFromFileTime(FileTime time) {
  int64_t seconds = time / kTicksPerSecond;
  int64_t ticks = time % kTicksPerSecond;
  if (ticks < 0) {  // before 1601: round the seconds down so that the fraction stays positive
    ticks += kTicksPerSecond;
    --seconds;
  }
  timespec result;
  result.tv_sec = static_cast<time_t>(seconds - kSecondsFrom1601To1970);
  result.tv_nsec = static_cast<long>(ticks * 100);
  return result;
}

// Linux has no creation time in struct stat; the status-change time is what Wine shows.
#if defined(__APPLE__)
timespec LastWriteTimespec(const struct stat& st) { return st.st_mtimespec; }
FileTime CreationTime(const struct stat& st) { return FileTimeFromTimespec(st.st_birthtimespec); }
FileTime LastAccessTime(const struct stat& st) { return FileTimeFromTimespec(st.st_atimespec); }
#else
timespec LastWriteTimespec(const struct stat& st) { return st.st_mtim; }
FileTime CreationTime(const struct stat& st) { return FileTimeFromTimespec(st.st_ctim); }
FileTime LastAccessTime(const struct stat& st) { return FileTimeFromTimespec(st.st_atim); }
#endif

FileTime LastWriteTime(const struct stat& st) {
  return FileTimeFromTimespec(LastWriteTimespec(st));
}

}  // namespace platform::posix

namespace platform {

FileTime UtcToLocalFileTime(FileTime utc) {
  const time_t now = time(nullptr);
  tm local;
  if (localtime_r(&now, &local) == nullptr) return utc;
  return utc + static_cast<int64_t>(local.tm_gmtoff) * posix::kTicksPerSecond;
}

FileTime CurrentFileTime() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return posix::FileTimeFromTimespec(now);
}

}  // namespace platform
