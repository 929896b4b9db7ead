// The process entry point: one application object, one run.
#include <exception>
#include <memory>

#include "app/uncaught_error.h"
#include "frame/console_helpers.h"
#include "interpreter/application.h"
#include "platform/console.h"

int main(int argc, char** argv) {
  try {
    InitConsole();
    // Installers start the tool; a console window of its own must not flash up.
    if (platform::HideConsoleWindow()) SetConsoleWindowRect(0, 0, 0, 0);
    auto prog = std::make_unique<TApplication>("fslumara", argc, argv);
    prog->Run();
    const int status = prog->ExitStatus();
    prog.reset();
    return status;
  } catch (...) {
    platform::WriteStderr(StrToOem(UncaughtErrorReport(std::current_exception())) +
                          platform::ConsoleLineEnd());
    return 1;
  }
}
