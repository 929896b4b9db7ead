// A fresh folder below the system's temporary folder for one test, made the current folder
// while it lives; the previous current folder comes back and the folder is removed with
// everything in it when it goes.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/ansi_text.h"
#include "platform/file_system.h"

class TTempWorkingFolder {
 public:
  TTempWorkingFolder() : previous_(std::filesystem::current_path()) {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && host_.empty(); ++attempt) {
      auto candidate =
          std::filesystem::temp_directory_path() / ("fsl-test-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) host_ = candidate;
    }
    if (host_.empty()) throw std::runtime_error("no temporary folder");
    std::filesystem::current_path(host_);
    win_ = IncludeTrailingDelimiter(platform::CurrentDirectory());
  }
  ~TTempWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(host_, ignored);
  }
  TTempWorkingFolder(const TTempWorkingFolder&) = delete;
  TTempWorkingFolder& operator=(const TTempWorkingFolder&) = delete;

  // The folder as the program sees it, with a trailing "\", and a name inside it.
  const std::string& WinPath() const { return win_; }
  std::string WinPath(const std::string& name) const { return win_ + name; }
  std::filesystem::path HostPath(const std::string& name) const { return host_ / name; }

  // Writes |bytes| as they are into a file of the folder.
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(HostPath(name), std::ios::binary) << bytes;
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(HostPath(name)); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path host_;
  std::string win_;
};
