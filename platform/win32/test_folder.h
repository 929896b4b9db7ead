// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <string>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

class TTestFolder {
 public:
  TTestFolder() {
    char temp[MAX_PATH + 1];
    DWORD length = GetTempPathA(sizeof temp, temp);
    static unsigned counter = 0;
    char tail[64];
    wsprintfA(tail, "fsl_win32_test_%lx_%u\\", GetCurrentProcessId(), ++counter);
    FPath = std::string(temp, length) + tail;
    CreateDirectoryA(FPath.c_str(), nullptr);
  }
  ~TTestFolder() { RemoveTree(FPath); }
  TTestFolder(const TTestFolder&) = delete;
  TTestFolder& operator=(const TTestFolder&) = delete;

  // The folder, with a trailing "\".
  const std::string& path() const { return FPath; }
  std::string operator/(const std::string& name) const { return FPath + name; }

  // Writes a file of exactly these bytes.
  void Write(const std::string& name, const std::string& bytes) const {
    HANDLE file = CreateFileA((FPath + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }

 private:
  static void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((folder + "*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        std::string name = data.cFileName;
        if (name == "." || name == "..") continue;
        std::string path = folder + name;
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          RemoveTree(path + "\\");
        else
          DeleteFileA(path.c_str());
      } while (FindNextFileA(find, &data));
      FindClose(find);
    }
    RemoveDirectoryA(folder.c_str());
  }

  std::string FPath;
};

}  // namespace platform::win32
