#pragma once

#include "exercises/expressions/properties/operation_property.h"
#include "services/answers/boxes/stepped_fields.h"
#include "services/blocks/lines/step_lines.h"

namespace quorvia {

class Figure;

// Lays written work out in lines, its "=" in one column and each way under its heading, with a box for every
// "[n]", and beside each line the line as it should read, which a wrong check shows where a box of it is wrong.
// The corrections take no room of their own: the lines are as large as the figure's room allows while each
// correction still reads at its full size.
class WorkLayout {
 public:
  WorkLayout(Figure& parent, const std::vector<PropertyLine>& lines, SteppedFields& fields);

  // Shows the corrections of the lines that hold a box marked wrong, as the pupil's own order of writing has them.
  void ShowCorrections(bool shown);

 private:
  struct Correction {
    Label* Text = nullptr;
    QString After;
    std::vector<int> Boxes;
    bool HasEquals = true;
  };

  QString Corrected(const Correction& correction, const QStringList& texts) const;
  bool ExpressionsApart(const Figure& parent, const std::vector<PropertyLine>& lines) const;

  SteppedFields& fields_;
  std::vector<Correction> corrections_;
};

// The text of a line with the signs as they are printed.
QString PrintedWork(QString text);

}  // namespace quorvia
