#pragma once

#include "dev/arguments.h"

// The calls of quorvia-dev. Each returns the program's exit code.
namespace quorvia::dev {

int LessonCall(Arguments& arguments);
int OpenCall(Arguments& arguments);
int PlayCall(Arguments& arguments);
int ProblemsCall(Arguments& arguments);
int WordsCall(Arguments& arguments);

}  // namespace quorvia::dev
