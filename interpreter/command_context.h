// What the handler of an option works with: the library, where its output goes, and the
// console session; not the application object.
#pragma once

class TConsoleSession;
class TFsTessaro;
class TMessageSink;

struct TCommandContext {
  // The loaded library; only options that use the library reach their handler, and the
  // run has one loaded by then.
  TFsTessaro& Library() const { return *FLibrary; }

  TFsTessaro* FLibrary;
  TMessageSink& FSink;
  TConsoleSession& FConsole;
};
