// Helpers for tests of the scenery library: a document that has located nothing, and
// scenery.cfg texts written line by line.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "library/scenery_library.h"
#include "platform/file_system.h"
#include "platform/testing/temp_folder.h"

class TTestLibrary : public TSceneryLibrary {};

// The lines, each ended by CR LF.
inline std::string CfgText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// One entry of a library as comparable values: name and all record fields.
using TLayerRow = std::tuple<std::string, std::string, std::string, std::string, std::string,
                             int32_t, int32_t, bool, bool>;

inline std::vector<TLayerRow> Rows(const TSceneryLibrary& doc) {
  std::vector<TLayerRow> rows;
  for (int i = 0; i < doc.Sections().Count(); ++i) {
    const TSceneryArea* l = doc.Layer(i);
    if (l == nullptr) {
      rows.emplace_back(doc.Sections().Strings(i), "<no record>", "", "", "", 0, 0, false, false);
    } else {
      rows.emplace_back(doc.Sections().Strings(i), l->FTitle, l->FLocal, l->FRemote, l->FExclude,
                        l->FLayer, l->FGroupNum, l->FActive, l->FRequired);
    }
  }
  return rows;
}

// The bytes of a file, or "<unreadable>".
inline std::string ReadBytes(const std::string& path) {
  std::string bytes;
  std::string error;
  return platform::ReadWholeFile(path, &bytes, &error) ? bytes : "<unreadable>";
}

// Writes a file into the folder; returns its path as the program sees it.
inline std::string WriteIn(const TTempWorkingFolder& folder, const std::string& name,
                           const std::string& bytes) {
  std::string path = folder.WinPath(name);
  std::string error;
  std::unique_ptr<platform::File> file = platform::CreateFileForWriting(path, &error);
  if (file) file->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  return path;
}

// The names in the folder.
inline std::vector<std::string> NamesIn(const TTempWorkingFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.HostPath(""))) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}
