// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/HoverHelp.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QMetaMethod>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "skin/PopupPlacement.h"
#include "skin/SkinStyle.h"

namespace zul::skin {

namespace {

constexpr int kPadding = 5;
constexpr int kMaxTextWidth = 300;
// Below and to the right of the pointer, clear of the arrow.
constexpr QPoint kPointerOffset{12, 20};
constexpr int kFocusGap = 4;

// The signal is looked up by this normalized signature at run time, so any widget class that
// declares it qualifies, without a common base.
const char* const kSignal = "hoverHelp(QString)";

// Gives -1 for a widget without the signal, which Watch and the FocusIn branch treat as having no
// help.
int HoverHelpSignal(const QWidget* widget) {
    return widget->metaObject()->indexOfSignal(kSignal);
}

}  // namespace

HelpTip::HelpTip()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(MakeFont(kTextHeight));
}

void HelpTip::ShowText(const QString& text, QPoint at, int above, QWidget* owner) {
    text_ = text;
    const QFontMetrics metrics(font());
    // Text wraps at kMaxTextWidth; a 220×16 text gives a 230×26 panel once the padding is added on
    // each side.
    const QRect textRect =
        metrics.boundingRect(QRect(0, 0, kMaxTextWidth, 1000), Qt::TextWordWrap, text);
    const QSize size = textRect.size() + QSize(2 * kPadding, 2 * kPadding);
    QRect place(at, size);
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        if (place.bottom() > area.bottom()) {
            // The bottom goes one pixel above `above`, that is above the pointer or the control,
            // rather than being clipped by the screen's edge.
            place.moveBottom(above - 1);
        }
        if (place.right() > area.right()) {
            place.moveRight(area.right());
        }
        // Left and top are clamped last, so a panel larger than the area keeps its top-left corner
        // visible.
        place.moveLeft(std::max(place.left(), area.left()));
        place.moveTop(std::max(place.top(), area.top()));
    }
    setGeometry(place);
    if (owner != nullptr && PlacesPopupsByParent()) {
        // The panel gets its window before TieToOwner is called with it.
        create();
        TieToOwner(this, owner);
    }
    update();
    show();
    raise();
}

void HelpTip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColor);
    painter.setPen(kAccentColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(kTextColor);
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
}

// The tip has no parent, so it is a window of its own; the unique_ptr deletes it together with
// this object.
HoverHelp::HoverHelp(QObject* parent) : QObject(parent), tip_(std::make_unique<HelpTip>()) {
    // With a single shot, each Arm restarts the wait, so only the text armed last ever shows.
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &HoverHelp::ShowNow);
}

HoverHelp::~HoverHelp() {
    if (listening_) {
        qApp->removeEventFilter(this);
    }
}

int HoverHelp::DelayMs() {
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

bool HoverHelp::Watch(QWidget* control) {
    const int index = HoverHelpSignal(control);
    if (index < 0) {
        return false;
    }
    // The connection is made by meta-method because the signal is found at run time;
    // UniqueConnection keeps a second Watch from connecting it twice.
    const int slot = metaObject()->indexOfSlot("OnHoverHelp(QString)");
    connect(control, control->metaObject()->method(index), this, metaObject()->method(slot),
            Qt::UniqueConnection);
    // The control's own filter brings its FocusIn here even while the application-wide filter is
    // not installed.
    control->installEventFilter(this);
    return true;
}

int HoverHelp::WatchChildren(QWidget* window) {
    int count = 0;
    // Only direct children are tried; the count includes only those with the signal.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        count += Watch(child) ? 1 : 0;
    }
    return count;
}

void HoverHelp::OnHoverHelp(const QString& text) {
    auto* control = qobject_cast<QWidget*>(sender());
    // sender() names the watched control that emitted; an empty text shows nothing.
    if (control == nullptr || text.isEmpty()) {
        return;
    }
    const QPoint pointer = QCursor::pos();
    Arm(control, text, pointer + kPointerOffset, pointer.y());
}

void HoverHelp::Arm(QWidget* control, const QString& text, QPoint at, int above) {
    // A tip already shown is hidden, so the new text replaces it only after the full delay.
    tip_->hide();
    control_ = control;
    text_ = text;
    at_ = at;
    above_ = above;
    // The application-wide filter is installed only while help is awaited or shown; Hide removes
    // it again.
    if (!listening_) {
        qApp->installEventFilter(this);
        listening_ = true;
    }
    delay_.start(DelayMs());
}

void HoverHelp::ShowNow() {
    // control_ is a QPointer, so a control destroyed during the wait reads as null here.
    if (control_ == nullptr || !control_->isVisible()) {
        Hide();
        return;
    }
    tip_->ShowText(text_, at_, above_, control_);
}

void HoverHelp::Hide() {
    delay_.stop();
    tip_->hide();
    control_ = nullptr;
    if (listening_) {
        qApp->removeEventFilter(this);
        listening_ = false;
    }
}

bool HoverHelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // Anything the user does ends the help; the application-wide
            // filter sees it once per receiver, the first is enough.
            if (control_ != nullptr) {
                Hide();
            }
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::FocusOut:
            // Leave, Hide and FocusOut of other widgets reach this filter through the application
            // filter too; only those of the armed control end the help.
            if (watched == control_) {
                Hide();
            }
            break;
        case QEvent::FocusIn: {
            auto* control = qobject_cast<QWidget*>(watched);
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus given by a click shows no help here; only Tab, Backtab and shortcuts do.
            const bool byKeyboard = reason == Qt::TabFocusReason ||
                                    reason == Qt::BacktabFocusReason ||
                                    reason == Qt::ShortcutFocusReason;
            if (control != nullptr && byKeyboard && HoverHelpSignal(control) >= 0 &&
                !control->accessibleDescription().isEmpty()) {
                // For a control 100 high at global y 300, the panel goes to y 404; if there is no
                // room there, its bottom goes to 295.
                const QPoint below = control->mapToGlobal(QPoint(0, control->height() + kFocusGap));
                Arm(control, control->accessibleDescription(), below,
                    control->mapToGlobal(QPoint(0, 0)).y() - kFocusGap);
            }
            break;
        }
        default:
            break;
    }
    // Events are only watched, never consumed, so they still reach their receivers.
    return false;
}

}  // namespace zul::skin
