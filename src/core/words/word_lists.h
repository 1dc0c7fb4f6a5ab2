#pragma once

#include <QString>

#include <array>

// The things and people that questions speak of.
namespace quorvia {

struct CountedObject {
  const char* Classifier;  // empty where the noun holds its own
  const char* Noun;

  // What follows a number: "con cá".
  QString Unit() const { return QString("%1 %2").arg(Classifier, Noun).trimmed(); }
};

// An object's index is also that of its counting pictures.
inline constexpr auto kCountedObjects = std::to_array<CountedObject>({
    {"con", "cá"},
    {"con", "chim"},
    {"con", "gà"},
    {"cái", "ô tô"},
    {"con", "vịt"},
    {"con", "ong"},
    {"", "cây kem"},
    {"con", "gấu"},
    {"con", "chó"},
    {"quả", "bóng"},
    {"bông", "hoa"},
    {"bắp", "ngô"},
    {"cây", "nến"},
    {"quyển", "vở"},
    {"quyển", "sách"},
});

inline constexpr std::array kPupilNames{"Bình", "An",  "Hoa",  "Lan",  "Huệ",  "Hải", "Hiếu",
                                        "Nam",  "Mai", "Hồng", "Tuấn", "Linh", "Minh"};

}  // namespace quorvia
