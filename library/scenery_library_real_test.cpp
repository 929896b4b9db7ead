// Round trips over the default libraries the simulators ship (FSL_SHARED_FIXTURES/real).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "library/scenery_library.h"
#include "library/testing/test_library.h"
#include "platform/file_system.h"
#include "platform/testing/temp_folder.h"

namespace {

struct RealLibrary {
  const char* file;
  int areas;
};

class RealLibraries : public testing::TestWithParam<RealLibrary> {
 protected:
  void SetUp() override {
    const char* root = std::getenv("FSL_SHARED_FIXTURES");
    if (root == nullptr || !platform::DirectoryExists(std::string(root) + "\\real")) {
      GTEST_SKIP() << "the shared real libraries are not there";
    }
    path_ = std::string(root) + "\\real\\" + GetParam().file;
    std::string error;
    ASSERT_TRUE(platform::ReadWholeFile(path_, &source_, &error)) << path_ << ": " << error;
  }

  // The source as the save writes it: CR LF line ends, one empty line after every section.
  std::string Canonical() const {
    std::string out;
    for (size_t i = 0; i < source_.size(); ++i) {
      if (source_[i] == '\r') continue;
      if (source_[i] == '\n') out += '\r';
      out += source_[i];
    }
    return out + "\r\n";
  }

  std::string path_;
  std::string source_;
  TTempWorkingFolder tmp_;
};

TEST_P(RealLibraries, LoadInLayerOrder) {
  TTestLibrary doc;
  doc.LoadFromFile(path_);
  ASSERT_EQ(doc.Sections().Count(), GetParam().areas + 1);
  EXPECT_EQ(doc.Sections().Strings(0), "General");
  EXPECT_EQ(doc.MaxAreaNumber(), GetParam().areas);
  EXPECT_EQ(doc.LoadWarnings(), 0);
  for (int i = 1; i < doc.Sections().Count(); ++i) {
    EXPECT_EQ(doc.Layer(i)->FLayer, i);
    EXPECT_TRUE(doc.IsArea(i));
  }
  EXPECT_EQ(doc.Layer(1)->FLocal, "Scenery\\World");
  EXPECT_TRUE(doc.Layer(1)->FRequired);
  const TSceneryArea* last = doc.Layer(doc.Sections().Count() - 1);
  EXPECT_EQ(last->FLocal, "Addon Scenery");
  EXPECT_TRUE(last->FActive);
  EXPECT_FALSE(last->FRequired);
}

TEST_P(RealLibraries, SaveWritesThePrescribedBytesAndLoadsAgain) {
  TTestLibrary doc;
  doc.LoadFromFile(path_);
  const auto rows = Rows(doc);

  doc.SaveToFile(tmp_.WinPath("scenery.cfg"));
  const std::string saved = ReadBytes(tmp_.WinPath("scenery.cfg"));
  // These libraries already hold exactly the keys, order and spacing the save writes.
  EXPECT_EQ(saved, Canonical());
  EXPECT_EQ(saved.find(';'), std::string::npos);
  EXPECT_EQ(saved.find("Texture_ID=1\r\nLocal=Scenery\\World\r\n"), saved.find("Texture_ID"));
  EXPECT_EQ(saved.find("Texture_ID", saved.find("Texture_ID") + 1), std::string::npos);

  TTestLibrary again;
  again.LoadFromFile(tmp_.WinPath("scenery.cfg"));
  EXPECT_EQ(Rows(again), rows);
  EXPECT_EQ(again.MaxAreaNumber(), doc.MaxAreaNumber());
}

INSTANTIATE_TEST_SUITE_P(Shipped, RealLibraries,
                         testing::Values(RealLibrary{"fsx-default-scenery.cfg", 120},
                                         RealLibrary{"flight-school-scenery.cfg", 124}),
                         [](const testing::TestParamInfo<RealLibrary>& param) {
                           return param.index == 0 ? std::string("FsxDefault")
                                                   : std::string("FlightSchool");
                         });

}  // namespace
