#include "interpreter/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "discovery/testing/fake_registry.h"
#include "frame/exceptions.h"
#include "interpreter/testing/interpreter_fixture.h"

namespace {

const char kFS9Key[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
const char kFSXKey[] = "\\Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

class LumaraProgProbe : public InterpreterTest {};

TEST_F(LumaraProgProbe, ProbesTheRegistryHandedIn) {
  TFakeRegistry reg;
  reg.SetText(platform::RegistryRoot::kCurrentUser, kFSXKey, "AppPath", "C:\\FSX");
  TCapturingLumaraProg prog([reg] { return std::make_unique<TFakeRegistry>(reg); });
  std::string place = "stale";
  const auto versions = prog.ProbeSimulators(&place);
  EXPECT_EQ(versions.count(), 1u);
  EXPECT_TRUE(versions.test(10));
  EXPECT_EQ(place, "");

  reg.SetText(platform::RegistryRoot::kCurrentUser, kFS9Key, "AppPath", "C:\\FS9");
  TCapturingLumaraProg prog2([reg] { return std::make_unique<TFakeRegistry>(reg); });
  EXPECT_TRUE(prog2.ProbeSimulators(&place).test(9));
}

TEST_F(LumaraProgProbe, ARegistryValueOfTheWrongTypeEndsTheRunBeforeExecute) {
  TFakeRegistry reg;
  reg.SetValue(platform::RegistryRoot::kCurrentUser, kFSXKey, "AppPath",
               platform::RegistryRead::kNotText);
  TCapturingLumaraProg prog([reg] { return std::make_unique<TFakeRegistry>(reg); });
  EXPECT_THROW(prog.DetectSimulators(), ERegistryException);
}

}  // namespace
