/*
 * Owner-drawn popup menu kept as a list of items, each a command, a separator or a submenu it
 * owns. Popup sizes the window from the items, clamps it into the screen's available area and, for
 * the root menu only, takes capture. Hovering a submenu item starts a timer whose expiry opens
 * that submenu beside the item, passing down this menu's owner. A release on a command closes the
 * whole chain from the root and sends the item id to the owner as a command message. Escape or a
 * press outside every open menu closes the chain without one.
 */
#include "skin/PopupMenu.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "skin/SkinStyle.h"

namespace zul::skin {

// A tool window that is frameless, stays on top and shows without taking activation, so the
// owner's window stays the active one.
SkinPopupMenu::SkinPopupMenu()
    : SkinWnd<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("fpmMenuClass"));
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // "MS Sans Serif" 8 points at 96 dots per inch, fixed in pixels so that the
    // menu measures the same on every screen.
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPixelSize(11);
}

SkinPopupMenu::~SkinPopupMenu() = default;

void SkinPopupMenu::AppendItem(int id, const QString& text, bool enabled) {
    Item item;
    item.id = id;
    item.text = text;
    item.enabled = enabled;
    items_.push_back(std::move(item));
}

void SkinPopupMenu::AppendSeparator() {
    Item item;
    item.separator = true;
    items_.push_back(std::move(item));
}

// Id -1 marks a submenu item. The submenu copies this menu's colours now, so a later
// SetHighlightColors call does not reach submenus already appended; parentMenu_ is what Root walks
// back along.
SkinPopupMenu* SkinPopupMenu::AppendSubmenu(const QString& text) {
    Item item;
    item.id = -1;
    item.text = text;
    item.submenu = std::make_unique<SkinPopupMenu>();
    item.submenu->parentMenu_ = this;
    item.submenu->highlight_ = highlight_;
    item.submenu->frame_ = frame_;
    items_.push_back(std::move(item));
    return items_.back().submenu.get();
}

void SkinPopupMenu::SetHighlightColors(QColor highlight, QColor frame) {
    highlight_ = highlight;
    frame_ = frame;
}

// The height is the 3 px margin at top and bottom plus 17 per item and 5 per separator; the width
// is the fixed width if set, else the widest text plus 42. Example: item, separator, item gives
// 3+17+5+17+3 = 45.
QSize SkinPopupMenu::MenuSize() const {
    const QFontMetrics metrics(font_);
    int widest = 0;
    int h = kTopMargin;
    for (const Item& item : items_) {
        h += item.separator ? kSeparatorHeight : kItemHeight;
        widest = std::max(widest, metrics.horizontalAdvance(item.text));
    }
    return {fixedWidth_ > 0 ? fixedWidth_ : widest + kExtraWidth, h + kTopMargin};
}

// Rows stack from the top margin by summing the heights of earlier items, and each spans the full
// window width; `index` must be in range. Example: index 2 after an item and a separator starts at
// y = 3+17+5 = 25.
QRect SkinPopupMenu::ItemRect(int index) const {
    int y = kTopMargin;
    for (int i = 0; i < index; ++i) {
        y += items_[static_cast<std::size_t>(i)].separator ? kSeparatorHeight : kItemHeight;
    }
    const bool separator = items_[static_cast<std::size_t>(index)].separator;
    return QRect(0, y, width(), separator ? kSeparatorHeight : kItemHeight);
}

// Linear search; -1 for a point in the margins or outside every row.
int SkinPopupMenu::ItemAt(QPoint p) const {
    for (int i = 0; i < ItemCount(); ++i) {
        if (ItemRect(i).contains(p)) {
            return i;
        }
    }
    return -1;
}

void SkinPopupMenu::Popup(QPoint globalPos, QWidget* owner) {
    owner_ = owner;
    highlighted_ = -1;
    resize(MenuSize());
    // screenAt returns null for a point on no screen; with no screen at all, the position is used
    // unclamped.
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    QPoint pos = globalPos;
    if (screen) {
        const QRect area = screen->availableGeometry();
        // x is kept between the left edge and right minus width; the max makes a menu wider than
        // the area start at the left edge. Example: area 0..1919, width 200, x 1850 becomes 1719.
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - width())));
        pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(pos);
    show();
    raise();
    // Only the root captures, so its handlers also see the mouse over submenus, which is why press
    // and release test submenu geometry.
    if (!parentMenu_) {
        SetCapture();
    }
}

SkinPopupMenu* SkinPopupMenu::Root() {
    SkinPopupMenu* menu = this;
    while (menu->parentMenu_) {
        menu = menu->parentMenu_;
    }
    return menu;
}

// Submenus close first, recursively with -1, so only the menu this was called on can send a
// command. The id travels in 16 bits of the parameter.
void SkinPopupMenu::CloseMenu(int chosenId) {
    for (Item& item : items_) {
        if (item.submenu) {
            item.submenu->CloseMenu(-1);
        }
    }
    KillTimer(kTimerPopupSubmenu);
    ReleaseCapture();
    hide();
    if (chosenId >= 0 && owner_) {
        SkinMessage m;
        m.message = kMsgCommand;
        m.first = MakeParam(static_cast<std::uint16_t>(chosenId), 0);
        m.window = this;
        SendSkinMessage(owner_, m);
    }
}

// The submenu opens at the item's top-right corner in global coordinates; an empty submenu is not
// shown.
void SkinPopupMenu::OpenSubmenu(int index) {
    Item& item = items_[static_cast<std::size_t>(index)];
    if (item.submenu && !item.submenu->IsEmpty()) {
        item.submenu->Popup(mapToGlobal(ItemRect(index).topRight()), owner_);
    }
}

// The timer is made one-shot by killing it. It opens whatever item is highlighted when it fires;
// OpenSubmenu does nothing for an item without a submenu.
void SkinPopupMenu::OnTimer(int id) {
    if (id == kTimerPopupSubmenu) {
        KillTimer(kTimerPopupSubmenu);
        if (highlighted_ >= 0) {
            OpenSubmenu(highlighted_);
        }
    }
}

// Only a change of highlighted row acts. It repaints, closes visible submenus, and restarts the
// submenu delay for a submenu item or cancels it otherwise; moving within one row keeps an open
// submenu open.
void SkinPopupMenu::mouseMoveEvent(QMouseEvent* event) {
    const int index = ItemAt(event->position().toPoint());
    if (index == highlighted_) {
        return;
    }
    highlighted_ = index;
    update();
    for (Item& item : items_) {
        if (item.submenu && item.submenu->isVisible()) {
            item.submenu->CloseMenu(-1);
        }
    }
    if (index >= 0 && items_[static_cast<std::size_t>(index)].submenu) {
        SetTimer(kTimerPopupSubmenu, kPopupSubmenuMs);
    } else {
        KillTimer(kTimerPopupSubmenu);
    }
}

// Only direct submenus are checked here; a press on this menu or on one of them is left alone.
void SkinPopupMenu::mousePressEvent(QMouseEvent* event) {
    // While captured, a press outside every open menu cancels.
    const QPoint global = event->globalPosition().toPoint();
    if (rect().contains(event->position().toPoint())) {
        return;
    }
    for (const Item& item : items_) {
        if (item.submenu && item.submenu->isVisible() &&
            item.submenu->geometry().contains(global)) {
            return;
        }
    }
    Root()->CloseMenu(-1);
}

// A release over a visible submenu is handed to it with the position remapped to its coordinates;
// the submenu does the same for its own submenus.
void SkinPopupMenu::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    for (Item& item : items_) {
        if (item.submenu && item.submenu->isVisible() &&
            item.submenu->geometry().contains(global)) {
            QMouseEvent forwarded(event->type(), item.submenu->mapFromGlobal(global),
                                  event->globalPosition(), event->button(), event->buttons(),
                                  event->modifiers());
            item.submenu->mouseReleaseEvent(&forwarded);
            return;
        }
    }
    // Margins, separators and disabled rows ignore the release; a submenu row opens at once
    // instead of waiting for the timer.
    const int index = ItemAt(event->position().toPoint());
    if (index < 0) {
        return;
    }
    const Item& item = items_[static_cast<std::size_t>(index)];
    if (item.separator || !item.enabled) {
        return;
    }
    if (item.submenu) {
        OpenSubmenu(index);
        return;
    }
    // The id is read before the chain closes. The root closes with -1, then this menu sends the
    // command to its owner, the one Popup received.
    const int id = item.id;
    Root()->CloseMenu(-1);
    if (owner_) {
        SkinMessage m;
        m.message = kMsgCommand;
        m.first = MakeParam(static_cast<std::uint16_t>(id), 0);
        m.window = this;
        SendSkinMessage(owner_, m);
    }
}

void SkinPopupMenu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Root()->CloseMenu(-1);
    }
}

// Separators are grey lines inset 4 px, the highlight is inset 2 px and shown only on enabled
// rows, text is inset 20 px, and the submenu arrow sits 8 px from the right. The frame is drawn
// last, over everything.
void SkinPopupMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColor);
    painter.setFont(font_);
    for (int i = 0; i < ItemCount(); ++i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        const QRect r = ItemRect(i);
        if (item.separator) {
            painter.setPen(kGreyColor);
            painter.drawLine(r.left() + 4, r.center().y(), r.right() - 4, r.center().y());
            continue;
        }
        if (i == highlighted_ && item.enabled) {
            painter.fillRect(r.adjusted(2, 0, -2, 0), highlight_);
        }
        painter.setPen(item.enabled ? kTextColor : kGreyColor);
        painter.drawText(r.adjusted(20, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft, item.text);
        if (item.submenu) {
            painter.drawText(r.adjusted(0, 0, -8, 0), Qt::AlignVCenter | Qt::AlignRight,
                             QStringLiteral("\u25B8"));
        }
    }
    painter.setPen(frame_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zul::skin
