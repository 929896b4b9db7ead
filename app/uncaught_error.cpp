#include "app/uncaught_error.h"

#include "frame/exceptions.h"

std::string UncaughtErrorReport(const std::exception_ptr& error) {
  std::string class_name;
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    class_name = e.ClassName();
    message = e.Message();
  } catch (const std::exception& e) {
    class_name = "std::exception";
    message = e.what();
  } catch (...) {
    class_name = "unknown";
    message = "an error of unknown type";
  }
  return "Exception " + class_name + ": " + message;
}
