/*
 * Declares the functions that fill a PanelList with the teacher's input panels, grouped by topic.
 * Each takes the list by reference and returns nothing, so the list passed in is the one result,
 * and a caller needs none of the functions that build the single panels.
 */
#pragma once

#include "teacher_input/form/panel_list.h"

// Each file of this folder holds the panels of one topic.
namespace quorvia::input {

void AddCalculationPanels(PanelList& list);
void AddCalendarPanels(PanelList& list);
void AddCapacityPanels(PanelList& list);
void AddClockPanels(PanelList& list);
void AddConversionPanels(PanelList& list);
void AddDivisibilityPanel(PanelList& list);
void AddDrawingPanels(PanelList& list);
void AddEntryRowPanels(PanelList& list);
void AddNumericExpressionPanel(PanelList& list);
void AddFractionFormPanels(PanelList& list);
void AddGeometryPanels(PanelList& list);
void AddLetterExpressionPanel(PanelList& list);
void AddMeasurePanels(PanelList& list);
void AddMoneyPanels(PanelList& list);
void AddNumberPanels(PanelList& list);
void AddTimeStoryPanels(PanelList& list);
void AddOperationPropertyPanels(PanelList& list);
void AddDecimalFractionPanel(PanelList& list);
void AddMixedComparisonPanel(PanelList& list);
// The time calculations, and also the TimeAmountStory panel. Stories on a time of day, a span of
// dates or a year come from AddTimeStoryPanels instead.
void AddTimePanels(PanelList& list);
void AddShapePanels(PanelList& list);
void AddUnitCountPanels(PanelList& list);
void AddDecimalMeasurePanel(PanelList& list);
void AddLengthModelPanel(PanelList& list);
void AddMapScalePanel(PanelList& list);
void AddPercentPanel(PanelList& list);
void AddMotionPanel(PanelList& list);
void AddStoryTemplatePanels(PanelList& list);
void AddDataSeriesPanel(PanelList& list);
void AddWordProblemPanels(PanelList& list);
void AddRulerPanels(PanelList& list);

}  // namespace quorvia::input
