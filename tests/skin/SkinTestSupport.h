// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers of the skin tests: a recorder of what controls announce,
// a resource module made of plain images, and pointer events sent directly.
#pragma once

#include <QBuffer>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

#include "skin/SkinImages.h"
#include "skin/SkinWidget.h"

namespace zul::skin::test {

// What an owner heard from the controls it listens to, in order: each entry
// is the signal's name and its arguments, as in "rowClicked 2 1 (130,43)".
class Heard : public QObject {
  public:
    // Connects the signal to a recorder that writes the given name and then each argument,
    // rendered by the Word overload for its type, in declaration order through the fold. Any
    // argument type without an overload fails to compile. Entries appear in emission order,
    // whatever order the Listen calls came in.
    template <class Sender, class Declarer, class... Args>
    void Listen(Sender* sender, void (Declarer::*signal)(Args...), const QString& name) {
        connect(sender, signal, this, [this, name](Args... args) {
            QStringList words{name};
            (words.append(Word(args)), ...);
            log.append(words.join(QLatin1Char(' ')));
        });
    }
    // The entries of one signal.
    QStringList Of(const QString& name) const {
        QStringList found;
        for (const QString& entry : log) {
            if (entry == name || entry.startsWith(name + QLatin1Char(' '))) {
                found.append(entry);
            }
        }
        return found;
    }
    // Public, so tests compare the whole sequence directly against an expected list.
    QStringList log;

  private:
    static QString Word(int v) { return QString::number(v); }
    // Uses QString::number's default format, so 5.5 reads "5.5" and 10.0 reads "10", as in
    // "dragMoved 10".
    static QString Word(float v) { return QString::number(v); }
    static QString Word(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString Word(const QString& v) { return v; }
    // Written as the flag's integer value, for example "1" for the left button.
    static QString Word(Qt::MouseButton b) { return QString::number(int(b)); }
    static QString Word(Qt::KeyboardModifiers m) { return QString::number(m.toInt()); }
    static QString Word(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }
};

// Bitmaps and "PNG" resources by number, made up by each test.
class ImageModule : public SkinModule {
  public:
    // An id that was never added gives a null image, which loaders can test with isNull().
    QImage Bitmap(int id) const override {
        auto it = bitmaps.find(id);
        return it == bitmaps.end() ? QImage() : it->second;
    }
    // Answers only for the type "PNG"; any other type, or an id with no PNG, gives an empty array.
    QByteArray Resource(int id, const char* type) const override {
        auto it = pngs.find(id);
        return QByteArray(type) == "PNG" && it != pngs.end() ? it->second : QByteArray();
    }
    // An opaque image of one colour; adding the same id again replaces the earlier image.
    void AddSolid(int id, QSize size, QColor color) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        bitmaps[id] = image;
    }
    // Stores encoded PNG bytes rather than an image, so the code under test has to decode them as
    // it would a real resource.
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

// Builds a mouse event at a widget-local position and hands it straight to the widget through
// sendEvent, bypassing the event queue. A press reports the button as held; a release reports no
// held buttons, and a move reports neither a changing button nor held ones.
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
    // Unlike Move, this reports the left button as held, which is what drag handling looks at,
    // while the changing button is NoButton.
    QMouseEvent event(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
inline void Click(QWidget* w, QPoint p) {
    Press(w, p);
    Release(w, p);
}
inline void Enter(QWidget* w) {
    // Always enters at local point (1,1), whatever the widget's size.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(w->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(w, &event);
}
inline void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

}  // namespace zul::skin::test
