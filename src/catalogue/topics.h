#pragma once

#include <QString>

#include <array>

namespace quorvia {

// One of the ten groups into which the catalogue sorts its exercises.
struct Topic {
  int Group;
  const char* Name;
  const char* CodeLetters;  // with which the IDs of its entries begin
  const char* EditorCaption;
  const char* FileName;  // of the topic's own catalogue, in kTopicFolder
};

inline constexpr std::array<Topic, 10> kTopics = {{
    {1, "Số - N", "N", "1. Số - N", "1Number.act"},
    {2, "Bốn phép toán - P", "P", "2. Bốn phép toán - P", "2FULLOperation.act"},
    {3, "Đo lường - M", "M", "3. Đo lường - M", "3Meaure.act"},
    {4, "Thời gian - T", "T", "4. Thời gian - T", "4Time.act"},
    {5, "Tiền Việt Nam - MO", "MO", "5. Tiền Việt Nam - MO", "5Money.act"},
    {6, "Biểu thức số - E", "E", "6. Biểu thức số - E", "6Tinh gia tri bieu thuc.act"},
    {7, "Toán có lời văn - TQ", "TQ", "7. Toán có lời văn - TQ", "7ToanDo.act"},
    {8, "Hình học - G", "G", "8. Hình học - G", "8Hinhhoc.act"},
    {9, "Tính chất số - A", "A", "9. Tính chất số - A", "9Tinh chat so.act"},
    {10, "Biểu đồ, bản đồ, bảng số, số La mã - C", "C", "10. Biểu đồ, bản đồ,.. khác - C", "10Bieu do.act"},
}};

// Below the program folder.
inline constexpr char kTopicFolder[] = "Data/Ok";

inline QString TopicName(int group) {
  return group >= 1 && group <= std::ssize(kTopics) ? kTopics[group - 1].Name : "Không xác định";
}

}  // namespace quorvia
