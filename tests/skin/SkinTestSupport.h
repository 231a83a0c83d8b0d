// Helpers of the skin tests: a window that records the notifications it gets,
// a resource module made of plain images, and pointer events sent directly.
#pragma once

#include <QBuffer>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <map>
#include <vector>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin::test {

class RecordingWindow : public QWidget, public MessageTarget {
  public:
    void OnMessage(const SkinMessage& message) override { messages.push_back(message); }
    std::vector<SkinMessage> Of(std::uint32_t number) const {
        std::vector<SkinMessage> found;
        for (const SkinMessage& m : messages) {
            if (m.message == number) {
                found.push_back(m);
            }
        }
        return found;
    }
    std::vector<SkinMessage> messages;
};

// Bitmaps and "PNG" resources by number, made up by each test.
class ImageModule : public SkinModule {
  public:
    QImage Bitmap(int id) const override {
        auto it = bitmaps.find(id);
        return it == bitmaps.end() ? QImage() : it->second;
    }
    QByteArray Resource(int id, const char* type) const override {
        auto it = pngs.find(id);
        return QByteArray(type) == "PNG" && it != pngs.end() ? it->second : QByteArray();
    }
    void AddSolid(int id, QSize size, QColor color) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        bitmaps[id] = image;
    }
    void AddPng(int id, QSize size, QColor color) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs[id] = bytes;
    }
    std::map<int, QImage> bitmaps;
    std::map<int, QByteArray> pngs;
};

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos,
                      Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
inline void Press(QWidget* w, QPoint p) {
    SendMouse(w, QEvent::MouseButtonPress, p);
}
inline void Release(QWidget* w, QPoint p) {
    SendMouse(w, QEvent::MouseButtonRelease, p);
}
inline void Move(QWidget* w, QPoint p) {
    SendMouse(w, QEvent::MouseMove, p);
}
// A move with the left button held.
inline void Drag(QWidget* w, QPoint p) {
    QMouseEvent event(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
inline void Click(QWidget* w, QPoint p) {
    Press(w, p);
    Release(w, p);
}
inline void Enter(QWidget* w) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(w->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(w, &event);
}
inline void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

}  // namespace zul::skin::test
