// The edit box that replaces a profile button while its name is typed: at
// most 11 characters, a change notification (command, code 0x300) per edit,
// Enter and Escape end the rename.
#pragma once

#include <QLineEdit>

#include "skin/SkinWidget.h"

namespace zul::app {

inline constexpr int kRenameLength = 11;
// The edit box's change code in the high word of its command notification.
inline constexpr std::uint16_t kEditChanged = 0x0300;

class RenameEdit final : public skin::SkinWidget<QLineEdit> {
  public:
    RenameEdit(QWidget* parent, int controlId);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zul::app
