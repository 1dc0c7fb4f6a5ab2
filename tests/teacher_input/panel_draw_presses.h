/*
 * Lists the panels that draw their own problem with the entries that make each one draw, so that
 * tests can run them all in one loop. A test finds the row whose Panel equals the request of a
 * window, feeds its Presses to the dialog and then presses OK. The search stops at the first
 * match, so a second row for the same panel would never be used.
 */
#pragma once

#include <QStringList>

#include "services/input_request.h"

namespace quorvia {

// Each panel that draws a problem, and what the teacher presses to draw one: a range where the panel asks for one, or
// the page of the boxes first.
struct PanelDraw {
  InputRequest Panel;
  // The order counts: values such as txtInpMinMax0=10 come first and the drawing button last,
  // since the draw works from what is already set.
  QStringList Presses;
};

// The draw tests compare the number of distinct panels met with the size of this array, so a
// duplicate row or a request that no window makes fails them.
inline const PanelDraw kDraws[] = {
    {InputPanel(TeacherPanel::MeasureSum), {"Command3"}},
    {InputPanel(TeacherPanel::MoneyCalculation), {"cmdTudongsinh"}},
    {InputPanel(TeacherPanel::TwoStepStory), {"CmdAuto"}},
    {InputPanel(TeacherPanel::UnknownNumber), {"Command6"}},
    {InputPanel(TeacherPanel::OneStepStory), {"Command9"}},
    {InputPanel(TeacherPanel::NumericExpression), {"Command7"}},
    {InputPanel(TeacherPanel::MeasureConversion), {"Command4"}},
    {InputPanel(TeacherPanel::Shopping), {"Command6"}},
    {InputPanel(TeacherPanel::CounterStory), {"CmdSinhDL"}},
    {InputPanel(TeacherPanel::VolumeInUnitCubes), {"CmdSinhTuDong"}},
    {InputPanel(TeacherPanel::AreaInUnitSquares), {"CmdSinhTDienTich"}},
    {InputPanel(TeacherPanel::MapScale), {"cmdSinhDLMapScale"}},
    {InputPanel(TeacherPanel::BoxAreaAndVolume), {"Command3"}},
    {InputPanel(TeacherPanel::Chart), {"CmdAuto"}},
    {InputPanel(TeacherPanel::LetterExpression), {"Command7"}},
    {InputPanel(TeacherPanel::UnitReduction), {"CmdSinhDL"}},
    {InputPanel(TeacherPanel::Motion), {"CmdTest"}},
    {InputPanel(TeacherPanel::OperationTable), {"Command5"}},
    {InputPanel(TeacherPanel::CommonDenominators), {"cmdAutDL"}},
    {InputPanel(TeacherPanel::ArithmeticMean), {"txtInpMinMax0=10", "txtInpMinMax1=90", "cmdAutoTBC"}},
    {InputPanel(TeacherPanel::DataSeries), {"txtInpMinMaxTK0=10", "txtInpMinMaxTK1=90", "CmdAutoTK"}},
    {InputPanel(TeacherPanel::BrokenLineLength), {"Image2=1", "Command7"}},
    {InputPanel(TeacherPanel::TriangleAndQuadrilateral), {"Command3"}},
    {InputPanel(TeacherPanel::Percentage), {"Command6"}},
    {InputPanel(TeacherPanel::TwoNumbers), {"cmdnhapDL", "Command8"}},
    {InputPanel(TeacherPanel::AdditionProperties), {"CmdAuto"}},
    {InputPanel(TeacherPanel::MultiplicationProperties), {"Command12", "CmdAutoOPR2"}},
    {InputPanel(TeacherPanel::Pouring), {"CmdSinhTuDong"}},
    {InputPanel(TeacherPanel::TimeOfDayStory), {"Command3", "Command4"}},
    {InputPanel(TeacherPanel::TimeAmountStory), {"CmdSinhDL"}},
    {InputPanel(TeacherPanel::MoneyChange), {"CmdSinhMoney"}},
};

}  // namespace quorvia
