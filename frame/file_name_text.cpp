#include "frame/file_name_text.h"

#include "platform/file_system.h"

namespace {

std::string HostPart(const std::string& path) {
  const std::string host = platform::HostPathText(path);
  return host.empty() ? std::string() : " (" + host + ")";
}

}  // namespace

std::string QuotedFileName(const std::string& path) { return "\"" + path + "\"" + HostPart(path); }

std::string FileNameText(const std::string& path) { return path + HostPart(path); }
