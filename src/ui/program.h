#pragma once

#include "data/books.h"

#include <functional>

namespace korvale {

/// Starts a program on the books of the working folder, and gives its exit status: that of `body`, or 1 after a
/// failure, which is told.
int runProgram(int argc, char* argv[], const std::function<int(Books&)>& body);

/// What `runProgram` does once the application is made: a failure that ends `body` is told as a failure of the start
/// in that folder, since every later action of the user is guarded where it runs.
int runOn(Books& books, const std::function<int(Books&)>& body);

} // namespace korvale
