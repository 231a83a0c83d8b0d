// SPDX-License-Identifier: GPL-2.0-or-later
// The key field of the key emulation dialog: a skinned edit field that shows
// a key's name (at most 8 characters) and, switched to numeric entry, lets
// through only the keys that edit a decimal number.
#pragma once

#include "macro/KeyTables.h"
#include "skin/SkinEdit.h"

namespace zul::skin {

class KeyNameEdit : public SkinEdit {
    Q_OBJECT

  public:
    static constexpr int kMaxText = 8;

    KeyNameEdit(QWidget* parent = nullptr, int controlId = 0, bool readOnly = false);

    // Shows the name of a key code (cut to 8 characters); unknown codes show nothing.
    void ShowKey(MacroEvent code);
    void SetNumeric(bool on) { numeric_ = on; }
    bool IsNumeric() const { return numeric_; }
    // The text read as a decimal integer when a key was last released (0 if none).
    int Number() const { return number_; }
    // True for the keys numeric entry lets through.
    static bool IsNumericKey(const QKeyEvent& event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    bool numeric_ = false;
    int number_ = 0;
};

}  // namespace zul::skin
