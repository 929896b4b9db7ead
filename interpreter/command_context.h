// What the handler of an option works with: the library, where its output goes, and the
// console session; not the application object.
#pragma once

class TConsoleSession;
class TConfigurator;
class TMessageSink;

struct TCommandContext {
  // The loaded library; only options that use the library reach their handler, and the
  // run has one loaded by then.
  TConfigurator& Library() const { return *FLibrary; }

  TConfigurator* FLibrary;
  TMessageSink& FSink;
  TConsoleSession& FConsole;
};
