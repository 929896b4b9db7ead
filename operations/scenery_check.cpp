// The scenery check: every area's folder must hold a "scenery" folder and its layer number
// must be 1 or more; with repair, failing areas are taken out of the library.
#include <string>

#include "frame/file_helpers.h"
#include "frame/message_numbers.h"
#include "frame/message_sink.h"
#include "operations/configurator.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

namespace {

// What is wrong with |area| (its folder completed by |sim_folder| when relative), as the
// end of its report line; empty when nothing is. |unknown| when its folder could not be
// looked at.
std::string AreaProblem(const TSceneryArea& area, const std::string& sim_folder, bool repair,
                        TMessageSink& sink, bool* unknown) {
  *unknown = false;
  if (area.FLayer < 1) return " - negative layer!";
  std::string folder = area.FLocal;
  if (IsRelativePath(folder)) folder.insert(0, sim_folder);
  std::string error;
  const platform::PathKind kind =
      platform::QueryPath(IncludeTrailingDelimiter(folder) + "scenery", &error);
  if (kind == platform::PathKind::kUnknown) {
    // A folder the system cannot look at may well be there: its area is reported with
    // the system's reason and never removed, and the check goes on.
    *unknown = true;
    return sink.FormatMsg(repair ? kMsgCheckUnknownKept : kMsgCheckUnknown, error);
  }
  if (kind != platform::PathKind::kDirectory) return " - path not found!";
  return std::string();
}

}  // namespace

void TConfigurator::CheckSceneryCfg(bool repair) {
  if (FLibrary.LoadWarnings() != 0) FSink->WriteMsg(kMsgLoadWarnings);

  bool dots_pending = true;
  int index = 0;
  while (index < FLibrary.Sections().Count()) {
    if (!FLibrary.IsArea(index)) {
      FSink->WriteMsgPart(kMsgDot);
      dots_pending = true;
      ++index;
      continue;
    }
    const TSceneryArea* area = FLibrary.Layer(index);
    bool unknown = false;
    const std::string note = AreaProblem(*area, FLibrary.SimFolder(), repair, *FSink, &unknown);
    if (note.empty()) {
      FSink->WriteMsgPart(kMsgDot);
      dots_pending = true;
      ++index;
      continue;
    }

    if (dots_pending) FSink->WriteMsg(kMsgText, std::string());
    FSink->WriteMsg(kMsgText,
                    "[" + FLibrary.Sections().Strings(index) + "] - " + area->FLocal + note);
    dots_pending = false;
    if (!repair || area->FRequired || unknown) {
      ++index;
      continue;
    }
    // The entry that followed the removed one now stands at |index|.
    RemoveArea(index);
  }
  if (dots_pending) FSink->WriteMsg(kMsgText, std::string());
}
