#pragma once

#include <QPixmap>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

#include "platform/stage/item.h"

namespace quorvia {

// A picture with a logical size in twips, sharp at any scale. Cheap to copy; a null picture paints nothing.
class Picture {
 public:
  // Paints the picture to fill the rectangle from (0, 0) to the given size, in twips.
  using Drawing = std::function<void(QPainter&, QSizeF)>;

  Picture() = default;
  // `name` is unique to the picture: its renderings are cached under it.
  Picture(QString name, QSizeF size, Drawing drawing);
  // An SVG or a raster image, whatever its file name says; null when it is neither, or when it is far larger in bytes
  // or in pixels than any picture of the program, so that drawing it would hold up a problem. A raster image made at a
  // multiple of its logical size names the factor in its text entry "Scale".
  static Picture FromFile(const QString& path);

  bool IsNull() const { return !drawing_; }
  const QString& Name() const { return name_; }
  // What the picture's look depends on besides the program: its name, and for a file also its size and time.
  const QString& Identity() const { return identity_; }
  QSizeF Size() const { return size_; }

  // Stretches the picture over `target`, from a rendering kept at the size that it has on the screen.
  void Paint(QPainter& painter, const QRectF& target) const;
  // Looks as PaintUncached draws it, to the fraction of a pixel, from a rendering kept for its size and that fraction.
  void PaintAsDrawn(QPainter& painter, const QRectF& target) const;
  // For a picture that turns or changes its size from frame to frame.
  void PaintUncached(QPainter& painter, const QRectF& target) const;
  // The largest rectangle of the picture's proportions in the middle of `room`.
  QRectF FittedInto(const QRectF& room) const;

 private:
  // From the cache, the start's renderings or drawn now: `detail` names the size and whatever else tells renderings
  // apart, and `scale` takes the picture's twips to the rendering's pixels.
  QPixmap Rendering(const QString& detail, QSizeF size, QSize pixels, const QTransform& scale) const;
  static void PaintRendering(QPainter& painter, QPixmap rendering, QPoint device_place);

  QString name_;
  QString identity_;
  QSizeF size_;
  std::shared_ptr<const Drawing> drawing_;
};

// Paints what `drawing` paints inside `area`, in the painter's coordinates, from a rendering kept under `key`; the key
// names whatever the drawing depends on besides the painter's scale. The rendering is made for the fraction of a pixel
// at which `area` starts, so it looks as the drawing itself would, or, for a figure that stands on its own and is drawn
// in many places, for whole pixels: it then moves by half a pixel at most, and one rendering serves every place. While
// a start lasts, the rendering that the last start kept under the same key serves as well.
enum class Placing { AsDrawn, OnWholePixels };
void PaintKept(QPainter& painter, const QString& key, const QRectF& area, const std::function<void(QPainter&)>& drawing,
               Placing placing = Placing::AsDrawn);

// Paints what `drawing` paints inside `area` by reducing a rendering kept under `key` at the next larger of a few fixed
// scales, a quarter of an octave apart. For a picture with the look of a print, such as a bank note, that a board shows
// at whatever size fits its problem: it is drawn at a few scales only, and the softness of a rendering reduced by a
// fifth at the most does not show on it. Nothing is kept of the reduced rendering: the caller keeps what it paints.
void PaintReduced(QPainter& painter, const QString& key, const QRectF& area,
                  const std::function<void(QPainter&)>& drawing);

// Runs `drawing`, which copies pixels one to one, without filtering and once for each rectangle of the region being
// repainted that meets `device_area`, clipped to it. A filtered copy, or one clipped to more than one rectangle, is
// split among other threads, which costs more than the copy itself when only a few small pieces of a window are
// repainted, as moving ornaments do many times a second.
void PaintInPieces(QPainter& painter, const QRect& device_area, const std::function<void()>& drawing);

// Shows the picture of a path under Common/.
class PictureItem : public Item {
 public:
  enum class Fit { KeepProportions, Stretch };

  // At the picture's own size.
  PictureItem(Item* parent, const QString& path, QPointF top_left = {});
  PictureItem(Item* parent, const QString& path, const QRectF& area, Fit fit = Fit::KeepProportions);

  const QString& Path() const { return path_; }
  // Keeps the item's area. An empty path shows nothing.
  void Load(const QString& path);

 protected:
  void Paint(QPainter& painter) override;

 private:
  QString path_;
  Picture picture_;
  Fit fit_ = Fit::KeepProportions;
};

}  // namespace quorvia
