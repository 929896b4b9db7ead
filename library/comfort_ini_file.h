// A tolerant reader of INI-style text: encoding marks, four comment styles, quoted values,
// text before the first header and repeated sections and keys. It only reads.
#pragma once

#include <string>
#include <string_view>

#include "frame/string_list.h"

class TComfortINIFile {
 public:
  // Loads |file_name| when it exists; a missing file gives no sections. A file that exists
  // but cannot be read throws EFOpenError. An empty name loads nothing (for LoadFromText).
  TComfortINIFile(const std::string& file_name, bool convert_utf8);
  virtual ~TComfortINIFile();
  TComfortINIFile(const TComfortINIFile&) = delete;
  TComfortINIFile& operator=(const TComfortINIFile&) = delete;

  virtual bool FileAvailable(const std::string& file_name);
  virtual void Clear();
  virtual void ClearComments();
  virtual void ClearSection(int index);
  virtual void AfterLoadFirst() {}
  virtual void SpareHookA() {}
  virtual void AfterLoadLast() {}
  virtual void SpareHookB() {}

  void Load();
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
  void AppendValue(int section, const std::string& key, const std::string& value);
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
