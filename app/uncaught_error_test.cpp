#include "app/uncaught_error.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/exceptions.h"

namespace {

template <class E>
std::string ReportOf(const E& error) {
  try {
    throw error;
  } catch (...) {
    return UncaughtErrorReport(std::current_exception());
  }
}

TEST(UncaughtErrorTest, ReportNamesTheErrorClassAndMessage) {
  // The frame's errors are std::exceptions too; they must keep their own class name.
  EXPECT_EQ(ReportOf(EConvertError("'yes' is not a valid boolean value")),
            "Exception EConvertError: 'yes' is not a valid boolean value");
  EXPECT_EQ(ReportOf(ERegistryException("Invalid data type for 'AppPath'")),
            "Exception ERegistryException: Invalid data type for 'AppPath'");
  EXPECT_EQ(ReportOf(std::runtime_error("disk full")), "Exception std::exception: disk full");
  EXPECT_EQ(ReportOf(42), "Exception unknown: an error of unknown type");
}

}  // namespace
