// SPDX-License-Identifier: GPL-2.0-or-later
// One window with the whole skin: the main window's Button assignments
// section with the advice panel open, built from the real controls; a
// catalogue of every image and colour of the device resource library; and
// one of every skinned control in each of its states. The place to look at
// the skin, and what the screenshot check takes.
#pragma once

#include <QWidget>

#include "skin/SkinWidget.h"

namespace zul::skin {

class GalleryWindow : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    static constexpr int kWidth = 1270;
    static constexpr int kHeight = 1010;

    GalleryWindow();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void AddMainWindow();
    void AddCatalogue();
    void AddButtons(QPoint at);
    void AddValueControls(QPoint at);
    void AddLists(QPoint at);
    void AddDialogs(QPoint at);
    void AddNewControls(QPoint at);
    void Label(int x, int y, const QString& text);
};

}  // namespace zul::skin
