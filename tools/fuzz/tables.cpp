/*
 * Fuzzes the table loaders and searches for breakdowns alone: what the searches find is dropped
 * and compared with nothing. A loader that turns the bytes down does not end the run, since the
 * next one still gets them.
 */
#include "core/tables/data_source.h"
#include "fuzz/scratch_file.h"

// Every reader of the data tables takes the same bytes, and the searches take what they read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvia;
  namespace DS = DataSource;
  const QString path = fuzz::ScratchFile(data, size);
  // The search is reached only when the load succeeded, as the result is dereferenced for it.
  if (auto items = DS::LoadItems(path)) (void)DS::Search(*items, 1, DS::kAny);
  if (auto templates = DS::LoadOneStepTemplates(path)) {
    (void)DS::Search1(*templates, 1, DS::kAny);
    (void)DS::Search2(*templates, 1, 2);
    (void)DS::Search3(*templates, DS::kAny, 2);
    (void)DS::SearchTQhs(*templates, 1, "0100");
  }
  (void)DS::LoadTwoStepTemplates(path);
  (void)DS::LoadUnitReductionTemplates(path);
  if (auto templates = DS::LoadPercentTemplates(path)) (void)DS::Search4(*templates, 1);
  (void)DS::LoadSumDifferenceTemplates(path);
  (void)DS::LoadRatioTemplates(path);
  if (auto templates = DS::LoadMotionTemplates(path)) (void)DS::Search7(*templates, 1, DS::kAny);
  // The rows sit in the result's Records, so the filter takes those.
  if (auto charts = LoadChartRecords(path)) (void)FilterChartRecords(charts->Records, 1);
  (void)LoadMapScaleRecords(path);
  (void)DS::LoadFigureRanges(path);
  return 0;
}
