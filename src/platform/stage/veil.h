#pragma once

#include <QWidget>

namespace quorvia {

// Dims its parent window for as long as a form blocks it, so that the form stands out from the landscape.
class Veil final : public QWidget {
 public:
  static constexpr QColor kShade{0x10, 0x20, 0x30, 130};

  explicit Veil(QWidget* window);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quorvia
