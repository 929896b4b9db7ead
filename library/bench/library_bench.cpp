// Loading, sorting and saving a library of 999 areas.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "library/ini_reader.h"
#include "library/scenery_library.h"
#include "platform/testing/temp_folder.h"

namespace {

class TBenchLibrary : public TSceneryLibrary {};

// A library as the simulators write it, with the layers in reverse order of the areas so
// that loading has to sort.
std::string LibraryText(int areas) {
  std::string text =
      "[General]\r\nTitle=FS World\r\nDescription=FS Scenery Data\r\n"
      "Clean_on_Exit=TRUE\r\n\r\n";
  for (int i = 1; i <= areas; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", i);
    text += std::string("[Area.") + name + "]\r\nTitle=Addon Scenery " + name +
            "\r\nLocal=Addon Scenery\\Airport " + name +
            "\r\nLayer=" + std::to_string(areas + 1 - i) +
            "\r\nActive=TRUE\r\nRequired=FALSE\r\n\r\n";
  }
  return text;
}

constexpr int kAreas = 999;

void WriteText(const std::string& path, const std::string& text) {
  std::string error;
  platform::ReplaceFileContents(path, text, &error);
}

void BM_LoadFromText(benchmark::State& state) {
  const std::string text = LibraryText(kAreas);
  for (auto _ : state) {
    TBenchLibrary doc;
    doc.LoadFromText(text);
    benchmark::DoNotOptimize(doc.Sections().Count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The INI reader alone: the one the library loads through.
void BM_ReadText(benchmark::State& state) {
  const std::string text = LibraryText(kAreas);
  for (auto _ : state) {
    TIniValues ini(text, true);
    benchmark::DoNotOptimize(ini.SectionCount());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_LoadFromFile(benchmark::State& state) {
  TTempWorkingFolder tmp;
  const std::string path = tmp.WinPath("scenery.cfg");
  WriteText(path, LibraryText(kAreas));
  for (auto _ : state) {
    TBenchLibrary doc;
    doc.LoadFromFile(path);
    benchmark::DoNotOptimize(doc.Sections().Count());
  }
}

void BM_SortSectionsAndAreas(benchmark::State& state) {
  TBenchLibrary doc;
  doc.LoadFromText(LibraryText(kAreas));
  for (auto _ : state) {
    doc.SortSections();
    doc.SortAreas();
  }
}

void BM_BuildText(benchmark::State& state) {
  TBenchLibrary doc;
  doc.LoadFromText(LibraryText(kAreas));
  doc.SortSections();
  for (auto _ : state) benchmark::DoNotOptimize(doc.BuildText());
}

void BM_SaveToFile(benchmark::State& state) {
  TTempWorkingFolder tmp;
  TBenchLibrary doc;
  doc.LoadFromText(LibraryText(kAreas));
  const std::string path = tmp.WinPath("scenery.cfg");
  for (auto _ : state) doc.SaveToFile(path);
}

void BM_LoadAndSave(benchmark::State& state) {
  TTempWorkingFolder tmp;
  const std::string path = tmp.WinPath("scenery.cfg");
  WriteText(path, LibraryText(kAreas));
  for (auto _ : state) {
    TBenchLibrary doc;
    doc.LoadFromFile(path);
    doc.SaveToFile(path);
  }
}

// Load and save without the file system: the library's own share of the time.
void BM_LoadAndBuildText(benchmark::State& state) {
  const std::string text = LibraryText(kAreas);
  for (auto _ : state) {
    TBenchLibrary doc;
    doc.LoadFromText(text);
    doc.SortSections();
    benchmark::DoNotOptimize(doc.BuildText());
    doc.SortAreas();
  }
}

}  // namespace

BENCHMARK(BM_ReadText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortSectionsAndAreas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndBuildText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
