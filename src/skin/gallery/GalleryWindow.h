// One window with one of every skinned control in each of its states: the
// place to look at the skin, and what the screenshot check takes.
#pragma once

#include <QWidget>

#include "skin/SkinWindow.h"

namespace zul::skin {

class GalleryWindow : public SkinWnd<QWidget>, public MessageTarget {
  public:
    GalleryWindow();
    void OnMessage(const SkinMessage& /*message*/) override {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void AddButtons();
    void AddValueControls();
    void AddLists();
    void AddDialogs();
    void Label(int x, int y, const QString& text);
};

}  // namespace zul::skin
