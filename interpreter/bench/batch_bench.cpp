// A batch file of 1,000 "-i" lines, each inserting its own scenery folder after the last
// layer, into a library that starts with [General] alone; then the one save at the end.
// The library reaches its limit of 1,000 entries, so the last line is refused by the
// insertion itself. Every line passes the whole interpreter: splitting, the option lookup,
// the folder test, the progress line and the insertion with its duplicate scan.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "interpreter/application.h"
#include "library/testing/library_access.h"
#include "operations/configurator.h"
#include "platform/testing/temp_folder.h"

namespace {

constexpr int kLines = 1000;

class TQuietProg : public TApplication {
 public:
  TQuietProg() : TApplication("fslumara", 1, argv_) {}
  void WriteText(const std::string&) override {}
  void WriteLine(const std::string&) override {}
  void WriteEmptyLine() override {}
  using TApplication::State;

 private:
  static inline char name_[] = "fslumara";
  static inline char* argv_[] = {name_, nullptr};
};

class TBenchConfigurator : public TConfigurator {
 public:
  explicit TBenchConfigurator(TMessageSink* prog) : TConfigurator(prog) {
    Library().Sections().Add("General",
                             new TSceneryArea("FS", "General", "", -1, true, true, "", -1));
  }
};

void BM_BatchOfInserts(benchmark::State& state) {
  TTempWorkingFolder tmp;
  std::string batch;
  for (int i = 1; i <= kLines; ++i) {
    const std::string name = "Field " + std::to_string(i);
    std::filesystem::create_directories(tmp.HostPath("sim/Addon Scenery/" + name + "/scenery"));
    batch += "-i \"%a\\" + name + "\" \"" + name + "\" -1\r\n";
  }
  tmp.WriteFile("inserts.txt", batch);
  const std::string sim = tmp.WinPath("sim\\");

  int entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TQuietProg prog;
    auto cfg = std::make_unique<TBenchConfigurator>(&prog);
    TSceneryLibraryTestAccess::SetSimFolder(cfg->Library(), sim);
    TSceneryLibraryTestAccess::SetFileName(cfg->Library(), sim + "scenery.cfg");
    prog.State().FLibrary = std::move(cfg);
    prog.State().FLibraryFile = sim + "scenery.cfg";
    prog.InitPathVariables();
    prog.State().FBatchMode = true;
    prog.State().FBatchFile = tmp.WinPath("inserts.txt");
    state.ResumeTiming();

    prog.RunBatchFile();
    prog.SaveIfModified(std::string());
    entries = prog.State().FLibrary->Library().Sections().Count();
  }
  state.counters["entries"] = entries;
}
BENCHMARK(BM_BatchOfInserts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
