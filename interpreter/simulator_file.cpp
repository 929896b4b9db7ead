#include "interpreter/simulator_file.h"

#include "discovery/simulators.h"
#include "frame/exceptions.h"
#include "frame/file_name_text.h"
#include "frame/string_list.h"
#include "platform/ansi_text.h"
#include "platform/file_system.h"

std::string SimulatorFileText(int32_t version, const std::string& folder,
                              const std::string& library) {
  const TSimulator* sim = FindSimulator(version);
  TStringList lines;
  lines.Add("[Simulator]");
  lines.Add(std::string("Name=") + (sim != nullptr ? sim->name : ""));
  lines.Add("Version=" + IntToStr(version));
  lines.Add("Folder=" + folder);
  lines.Add("Library=" + library);
  return lines.Text();
}

void WriteSimulatorFile(const std::string& file_name, int32_t version, const std::string& folder,
                        const std::string& library) {
  std::string error;
  if (!platform::ReplaceFileContents(file_name, SimulatorFileText(version, folder, library),
                                     &error)) {
    throw EFCreateError("Cannot create file " + QuotedFileName(file_name) + ". " + error);
  }
}
