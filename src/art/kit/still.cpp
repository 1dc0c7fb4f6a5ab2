/*
 * Registers a drawing made at one fixed size so that it scales into any room, either as a picture
 * alone or also as a movie that shows that picture under the same path.
 */
#include "art/kit/still.h"

#include "art/kit/painting.h"
#include "platform/media/movie.h"

namespace quorvia {

void AddSheet(MediaLibrary& media, const QString& path, QSizeF size, Picture::Drawing drawing) {
  media.AddDrawing(path, size, [size, drawing = std::move(drawing)](QPainter& painter, QSizeF room) {
    const Sheet sheet(painter, {{}, room}, size);
    drawing(painter, size);
  });
}

void AddStill(MediaLibrary& media, const QString& path, QSizeF size, Picture::Drawing drawing,
              Qt::Alignment alignment) {
  AddSheet(media, path, size, std::move(drawing));
  media.AddMovie(path, [path, size, alignment](Item* parent) {
    auto* movie = new Movie(parent);
    // The movie's picture keeps its proportions and is centred both ways; left alignment changes
    // only the horizontal place.
    QRectF area = RectAround(movie->Rect().center(), size.scaled(movie->Rect().size(), Qt::KeepAspectRatio));
    if (alignment & Qt::AlignLeft) area.moveLeft(0);
    movie->Add<PictureItem>(path, area);
    return movie;
  });
}

}  // namespace quorvia
