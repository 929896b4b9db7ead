// A tolerant reader of INI-style text: encoding marks, four comment styles, quoted values,
// text before the first header and repeated sections and keys. It only reads.
//
// Two readers share one parser. The library (TSceneryLibrary::LoadFromFile and LoadFromText)
// loads through TIniValues, which keeps only what the load looks up; the file's
// bytes come from TIniReader::ReadWholeText. TIniReader itself, with key lists,
// comments, is the reader's full interface and loads no library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/string_list.h"

class TIniReader {
 public:
  // Loads |file_name| when it exists; a missing file gives no sections. A file that exists
  // but cannot be read throws EFOpenError. An empty name loads nothing (for LoadFromText).
  TIniReader(const std::string& file_name, bool convert_utf8);
  ~TIniReader();
  TIniReader(const TIniReader&) = delete;
  TIniReader& operator=(const TIniReader&) = delete;

  bool FileAvailable(const std::string& file_name);
  void Clear();
  void ClearComments();
  void ClearSection(int index);

  void Load();
  // The content of |file_name|; throws EFOpenError when it cannot be read.
  static std::string ReadWholeText(const std::string& file_name);
  // Parses text as if it had been read from the file (the load's own parser).
  void LoadFromText(const std::string& text);
  int SectionCount() const { return FSections.Count(); }
  std::string SectionName(int index) const;
  // The key list of a section: one item per entry, objects are TStringObj comments.
  TStringList& KeyList(int section) const;
  int IndexOfKey(int section, const std::string& key) const;
  std::string ReadValue(int section, const std::string& key) const;
  // The values of up to 32 keys (ASCII names) in one pass over the section, each as
  // ReadValue gives it (empty when the key is missing). The views point into the
  // section's entries.
  void ReadValues(int section, const std::string_view* keys, int count,
                  std::string_view* values) const;
  bool HasDuplicateSections() const;

  // Normalises a key line in place; returns the 1-based position of "=", 0 when none.
  static int NormalizeKeyValue(std::string& line);

  std::string FFileName;
  std::string FMark;
  bool FUtf8 = false;
  bool FConvertUtf8;
  TStringList FSections{false};

 private:
  TStringList* NewKeyList();
  int AddSection(const std::string& name, TStringList* key_list);
};

// The same reading of a text for a caller that only looks values up: sections and key
// values as views, without key lists or comments. |text| must outlive it.
class TIniValues {
 public:
  TIniValues(const std::string& text, bool convert_utf8);
  TIniValues(const TIniValues&) = delete;
  TIniValues& operator=(const TIniValues&) = delete;

  int SectionCount() const { return static_cast<int>(FSections.size()); }
  std::string_view SectionName(int index) const { return FSections[index].name; }
  // As TIniReader::ReadValues.
  void ReadValues(int section, const std::string_view* keys, int count,
                  std::string_view* values) const;
  bool HasDuplicateSections() const;

 private:
  struct TSection {
    std::string_view name;
    size_t first;  // its first entry in FEntries
  };
  struct TEntry {
    std::string_view key;
    std::string_view value;
  };
  std::string FConverted;
  std::vector<TSection> FSections;
  std::vector<TEntry> FEntries;
};
