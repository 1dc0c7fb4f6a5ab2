#pragma once

#include <QPainter>

#include "core/geometry/plane_figures.h"
#include "platform/stage/item.h"
#include "services/blocks/drawing/point_letters.h"
#include "services/palette.h"

namespace quorvia {

// A figure's outline, drawn in the twips that it is given in, less `origin`, over the whole of its parent.
class PlaneFigureItem final : public Item {
 public:
  static constexpr double kLineWidth = 36;

  PlaneFigureItem(Item* parent, const PlaneFigure& figure, QPointF origin)
      : Item(parent, parent->Rect()), figure_(figure), origin_(origin) {
    setAcceptedMouseButtons(Qt::NoButton);
  }

 private:
  void Paint(QPainter& painter) override {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-origin_);
    painter.setPen(QPen(palette::kGiven.OnBoard, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (figure_.Kind) {
      case PlaneFigureKind::Triangle:
        painter.drawPolygon(QPolygonF({figure_.A, figure_.B, figure_.C}));
        break;
      case PlaneFigureKind::Square:
        painter.drawRect(figure_.Square);
        break;
      case PlaneFigureKind::Circle:
        painter.drawEllipse(figure_.Centre, figure_.Radius, figure_.Radius);
        break;
    }
  }

  PlaneFigure figure_;
  QPointF origin_;
};

// How far apart the middles of two dots stand, where the question is which dots lie inside a figure: so far that round
// each the letter finds a place plainly nearest its own, as LetterPlaces asks, and the dots read as apart from the back
// of the class.
inline constexpr double kFigureDotSpacing = 550;

// How far the middle of a dot of that radius stands from the outline's middle, clear of it by the gap that reads.
constexpr double OutlineClearance(double dot_radius) {
  return dot_radius * (1 + kDotGapInRadii) + PlaneFigureItem::kLineWidth / 2;
}

// The outline of a figure as PlaneFigureItem draws it, less `origin`, which parts the points inside it from those
// outside.
inline Boundary OutlineOf(const PlaneFigure& figure, QPointF origin) {
  const double width = PlaneFigureItem::kLineWidth;
  switch (figure.Kind) {
    case PlaneFigureKind::Triangle:
      return {.Corners = QPolygonF({figure.A - origin, figure.B - origin, figure.C - origin}), .Width = width};
    case PlaneFigureKind::Square:
      return {.Corners = QPolygonF(figure.Square.translated(-origin)).mid(0, 4), .Width = width};
    case PlaneFigureKind::Circle:
      break;
  }
  return {.Centre = figure.Centre - origin, .Radius = figure.Radius, .Width = width};
}

// The letters keep clear of the outline and on their points' side of it.
inline void AddOutline(LetterPlaces& letters, const PlaneFigure& figure, QPointF origin) {
  letters.AddBoundary(OutlineOf(figure, origin));
}

}  // namespace quorvia
