// Errors that end the run. They are not caught inside the program: the entry point writes
// a report naming the error class and its message to standard error and exits with 1.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  Exception(const char* class_name, const std::string& message)
      : std::runtime_error(message), class_name_(class_name) {}
  const char* ClassName() const { return class_name_; }
  std::string Message() const { return what(); }

 private:
  const char* class_name_;
};

#define FSL_DECLARE_EXCEPTION(Name)                                          \
  class Name : public Exception {                                            \
   public:                                                                   \
    explicit Name(const std::string& message) : Exception(#Name, message) {} \
  }

// A text that cannot be converted to the type asked for.
FSL_DECLARE_EXCEPTION(EConvertError);
// A list position outside the list.
FSL_DECLARE_EXCEPTION(EListError);
// A file that cannot be opened or read.
FSL_DECLARE_EXCEPTION(EFOpenError);
// A file that cannot be created or written.
FSL_DECLARE_EXCEPTION(EFCreateError);
// A registry value of the wrong type, or one that cannot be read.
FSL_DECLARE_EXCEPTION(ERegistryException);
// A settings file that cannot be written.
FSL_DECLARE_EXCEPTION(EIniFileException);
// Console output that could not be written where the loss must not go unnoticed.
FSL_DECLARE_EXCEPTION(EInOutError);

// Files that a folder command could not copy or delete; each has had its line.
FSL_DECLARE_EXCEPTION(EFileOperationError);

#undef FSL_DECLARE_EXCEPTION
