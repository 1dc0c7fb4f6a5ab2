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

// The outline of a figure drawn by PlaneFigureItem, for the letters that keep clear of it.
inline void AddOutline(LetterPlaces& letters, const PlaneFigure& figure, QPointF origin) {
  const double width = PlaneFigureItem::kLineWidth;
  switch (figure.Kind) {
    case PlaneFigureKind::Triangle:
      letters.AddLine(QLineF(figure.A - origin, figure.B - origin), width);
      letters.AddLine(QLineF(figure.B - origin, figure.C - origin), width);
      letters.AddLine(QLineF(figure.C - origin, figure.A - origin), width);
      break;
    case PlaneFigureKind::Square: {
      const QRectF square = figure.Square.translated(-origin);
      letters.AddLine(QLineF(square.topLeft(), square.topRight()), width);
      letters.AddLine(QLineF(square.topRight(), square.bottomRight()), width);
      letters.AddLine(QLineF(square.bottomRight(), square.bottomLeft()), width);
      letters.AddLine(QLineF(square.bottomLeft(), square.topLeft()), width);
      break;
    }
    case PlaneFigureKind::Circle:
      letters.AddCircle(figure.Centre - origin, figure.Radius, width);
      break;
  }
}

}  // namespace quorvia
