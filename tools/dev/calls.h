#pragma once

#include "dev/arguments.h"

// The calls of quorvia-dev. Each returns the program's exit code.
namespace quorvia::dev {

int CatalogueEditorCall(Arguments& arguments);
int LessonCall(Arguments& arguments);
int MenusCall(Arguments& arguments);
int MonkeyCall(Arguments& arguments);
int OpenCall(Arguments& arguments);
int PlayCall(Arguments& arguments);
int ProblemsCall(Arguments& arguments);
int WhereCall(Arguments& arguments);
int WordsCall(Arguments& arguments);

}  // namespace quorvia::dev
