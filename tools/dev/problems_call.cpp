/*
 * With --list prints the problem codes one a line; otherwise makes problems of one code in a
 * single RunContext and prints each as JSON.
 */
#include "dev/calls.h"
#include "dev/problem_json.h"
#include "generators/problem_data.h"
#include "robot/robot.h"

namespace quorvia::dev {

int ProblemsCall(Arguments& arguments) {
  if (arguments.TakeFlag("--list")) {
    arguments.Rest(0, 0);
    PrintLine(ProblemCodes().join(u'\n'));
    return 0;
  }
  RunContext context = arguments.TakeContext();
  const Whole count = arguments.TakeCount(1);
  const QString code = arguments.Rest(1, 1).front();
  if (!ProblemCodes().contains(code)) throw UsageError("unknown problem code " + code);
  if (context.ActionGrade == 0) context.ActionGrade = robot::GradeOf(context.AppDir, code);
  for (Whole i = 0; i < count; ++i) {
    // The result is left in CurrentProblem, so each problem is printed before the next is made.
    MakeProblemData(context, code);
    PrintLine(ToJson(context.CurrentProblem));
  }
  return 0;
}

}  // namespace quorvia::dev
