// The report written to standard error when an error ends the run.
#pragma once

#include <exception>
#include <string>

// "Exception <class>: <message>" for the error in |error|, in the ANSI code page and
// without line end.
std::string UncaughtErrorReport(const std::exception_ptr& error);
