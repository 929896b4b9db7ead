// The console's command list and its files.
#include "interpreter/console_session.h"

#include <utility>

#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "frame/text_encoding.h"
#include "platform/file_system.h"

namespace {

void ReadCommandList(const std::string& file_name, TStringList* list) {
  std::string contents, error;
  if (!platform::ReadWholeFile(file_name, &contents, &error)) {
    throw EFOpenError("Cannot open file " + QuotedFileName(file_name) + ". " + error);
  }
  list->SetText(TextToAnsi(std::move(contents)));
}

// Every line, the last one too, ends with CR LF, so the file runs as a batch file.
void WriteCommandList(const std::string& file_name, const TStringList& list) {
  std::string error;
  if (!platform::ReplaceFileContents(file_name, list.Text(), &error)) {
    throw EFCreateError("Cannot create file " + QuotedFileName(file_name) + ". " + error);
  }
}

void AppendLines(const TStringList& from, TStringList* to) {
  for (int i = 0; i < from.Count(); ++i) to->Add(from.Strings(i));
}

}  // namespace

void TConsoleSession::SaveCommands(const std::string& file_name) {
  if (commands_.Count() == 0) return;
  commands_.Delete(commands_.Count() - 1);
  WriteCommandList(file_name, commands_);
}

void TConsoleSession::LoadCommands(const std::string& file_name) {
  TStringList loaded;
  ReadCommandList(file_name, &loaded);
  if (commands_.Count() > 0) commands_.Delete(commands_.Count() - 1);
  AppendLines(loaded, &commands_);
}

void TConsoleSession::AppendCommands(const std::string& file_name) {
  if (commands_.Count() == 0) return;
  TStringList combined;
  std::string error;
  const platform::PathKind kind = platform::QueryPath(file_name, &error);
  // A file that may be there is never written afresh with this list only.
  if (kind == platform::PathKind::kUnknown)
    throw EFOpenError("Cannot open file " + QuotedFileName(file_name) + ". " + error);
  if (kind != platform::PathKind::kNone) ReadCommandList(file_name, &combined);
  commands_.Delete(commands_.Count() - 1);
  AppendLines(commands_, &combined);
  WriteCommandList(file_name, combined);
}
