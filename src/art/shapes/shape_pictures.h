#pragma once

#include "platform/media/media_library.h"

namespace quorvia {

// The pictures of the shape exercises: the plane figures and solids Hinhhoc/Geomertry/h<n>.gif on black, the solids
// Khac/hinh/TruCau<n>.gif, and the square objects HinhHoc/2<m>.gif and one triangular object, HinhHoc/49.gif,
// which no emoji shows plainly.
void AddShapePictures(MediaLibrary& media);

}  // namespace quorvia
