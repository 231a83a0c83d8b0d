// SPDX-License-Identifier: GPL-2.0-or-later
// The edit box that replaces a profile button while its name is typed: at
// most 11 characters, `edited` per edit; Enter and Escape are the window's
// OK and CANCEL, which end the rename.
#pragma once

#include <QLineEdit>

#include "skin/SkinWidget.h"

namespace zul::app {

inline constexpr int kRenameLength = 11;

class RenameEdit final : public skin::SkinWidget<QLineEdit> {
    Q_OBJECT

  public:
    explicit RenameEdit(QWidget* parent);

  Q_SIGNALS:
    // The owner typed into the box.
    void edited();
    void enterPressed();
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zul::app
