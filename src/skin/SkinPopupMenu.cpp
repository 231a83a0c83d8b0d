// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SkinPopupMenu.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "skin/SkinAccessible.h"
#include "skin/SkinStyle.h"
#include "skin/SkinTimings.h"

namespace zul::skin {

// Builds a top-level frameless popup; keeper_ is given CloseMenu(-1) as its way to close the menu,
// and the key target set below routes keys while the menu is shown without a grab.
SkinPopupMenu::SkinPopupMenu()
    : SkinWidget<QWidget>(nullptr, Qt::Popup | Qt::FramelessWindowHint),
      keeper_(this, [this] { CloseMenu(-1); }) {
    // Without grab the keys go to the innermost open menu.
    keeper_.SetKeyTarget([this]() -> QWidget* {
        // Follows the chain of open submenus down to the deepest one, and stays at this menu when
        // none is open.
        SkinPopupMenu* menu = this;
        while (SkinPopupMenu* sub = menu->OpenSubmenu()) {
            menu = sub;
        }
        return menu;
    });
    setObjectName(QStringLiteral("SkinPopupMenu"));
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    SetSendsHelp(false);
    // One shot: it fires once per rest, and Highlight restarts it for each newly highlighted row.
    submenuTimer_.setSingleShot(true);
    submenuTimer_.setInterval(kPopupSubmenuMs);
    connect(&submenuTimer_, &QTimer::timeout, this, [this] { OnSubmenuRest(); });
    // Repeats while the pointer rests on a scroll strip; scrollStep_ is -1, 0 or 1 from
    // ScrollStripAt, so each tick moves the rows one item height up or down, or not at all.
    scrollTimer_.setInterval(kPopupScrollMs);
    connect(&scrollTimer_, &QTimer::timeout, this, [this] { ScrollBy(scrollStep_ * kItemHeight); });
    // "MS Sans Serif" 8 points at 96 dots per inch, fixed in pixels so that the
    // menu measures the same on every screen.
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPixelSize(11);
}

// The submenus are owned through their items' unique pointers and are destroyed with items_.
SkinPopupMenu::~SkinPopupMenu() = default;

// Rows show in the order appended; AppendItem does not check ids for duplicates, and FindItem and
// ItemMark return the first match while SetItemMark changes all of them.
void SkinPopupMenu::AppendItem(int id, const QString& text, bool enabled, Mark mark) {
    Item item;
    item.id = id;
    item.text = text;
    item.enabled = enabled;
    item.mark = mark;
    items_.push_back(std::move(item));
}

void SkinPopupMenu::AppendSeparator() {
    Item item;
    item.separator = true;
    items_.push_back(std::move(item));
}

void SkinPopupMenu::Clear() {
    // Open submenus are closed before items_ is cleared, since clearing destroys the submenus the
    // items own; the highlight is reset so it points at no removed row.
    CloseSubmenus();
    submenuTimer_.stop();
    highlighted_ = -1;
    items_.clear();
    update();
}

// A submenu row carries id -1 and is skipped by the id lookups; the child copies this menu's
// colors now, so SetHighlightColors must come before AppendSubmenu to reach it. The returned menu
// stays owned by its row.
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

// Looks only at this menu's plain rows; unlike FindItem it does not descend into submenus.
void SkinPopupMenu::SetItemMark(int id, Mark mark) {
    for (Item& item : items_) {
        if (!item.separator && !item.submenu && item.id == id) {
            item.mark = mark;
        }
    }
    update();
}

SkinPopupMenu::Mark SkinPopupMenu::ItemMark(int id) const {
    for (const Item& item : items_) {
        if (!item.separator && !item.submenu && item.id == id) {
            return item.mark;
        }
    }
    return Mark::None;
}

// Searches depth first in row order, entering each submenu where it stands, and returns the first
// plain row with the id, or nullptr.
const SkinPopupMenu::Item* SkinPopupMenu::FindItem(int id) const {
    for (const Item& item : items_) {
        if (item.submenu) {
            if (const Item* found = item.submenu->FindItem(id)) {
                return found;
            }
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

QString SkinPopupMenu::ItemText(int id) const {
    const Item* item = FindItem(id);
    return item != nullptr ? item->text : QString();
}

bool SkinPopupMenu::ItemEnabled(int id) const {
    const Item* item = FindItem(id);
    return item != nullptr && item->enabled;
}

void SkinPopupMenu::SetHighlightColors(QColor highlight, QColor frame) {
    highlight_ = highlight;
    frame_ = frame;
}

// The height of all rows plus the top and bottom margins; scroll strips are not counted.
int SkinPopupMenu::ContentHeight() const {
    int h = 2 * kTopMargin;
    for (const Item& item : items_) {
        h += item.separator ? kSeparatorHeight : kItemHeight;
    }
    return h;
}

// The width comes from the widest elided text, so a long text never widens the menu past
// kMaxTextWidth plus kExtraWidth, unless fixedWidth_ overrides it; a scrollable menu keeps its
// current height.
QSize SkinPopupMenu::MenuSize() const {
    const QFontMetrics metrics(font_);
    int widest = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(ItemShownText(i)));
    }
    return {fixedWidth_ > 0 ? fixedWidth_ : widest + kExtraWidth,
            scrollable_ ? height() : ContentHeight()};
}

QString SkinPopupMenu::IndexText(int index) const {
    return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)].text
                                             : QString();
}

SkinPopupMenu::Mark SkinPopupMenu::IndexMark(int index) const {
    return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)].mark
                                             : Mark::None;
}

bool SkinPopupMenu::IndexEnabled(int index) const {
    return index >= 0 && index < ItemCount() && items_[static_cast<std::size_t>(index)].enabled &&
           !items_[static_cast<std::size_t>(index)].separator;
}

// Texts wider than kMaxTextWidth pixels are cut and end in an ellipsis; an index out of range
// gives an empty string.
QString SkinPopupMenu::ItemShownText(int index) const {
    if (index < 0 || index >= ItemCount()) {
        return {};
    }
    return QFontMetrics(font_).elidedText(items_[static_cast<std::size_t>(index)].text,
                                          Qt::ElideRight, kMaxTextWidth);
}

// A tooltip exists only where the shown text was cut, and then it holds the whole text.
QString SkinPopupMenu::ItemToolTip(int index) const {
    const QString shown = ItemShownText(index);
    return index >= 0 && index < ItemCount() &&
                   shown != items_[static_cast<std::size_t>(index)].text
               ? items_[static_cast<std::size_t>(index)].text
               : QString();
}

QRect SkinPopupMenu::ScrollUpArea() const {
    return scrollable_ ? QRect(0, 0, width(), kScrollArrowHeight) : QRect();
}

QRect SkinPopupMenu::ScrollDownArea() const {
    return scrollable_ ? QRect(0, height() - kScrollArrowHeight, width(), kScrollArrowHeight)
                       : QRect();
}

// When the menu scrolls, the rows live between the two strips.
QRect SkinPopupMenu::ItemArea() const {
    return scrollable_ ? rect().adjusted(0, kScrollArrowHeight, 0, -kScrollArrowHeight) : rect();
}

// How far the rows can move: zero unless scrollable, and never negative when the content fits.
int SkinPopupMenu::MaxScroll() const {
    return scrollable_ ? std::max(0, ContentHeight() - ItemArea().height()) : 0;
}

void SkinPopupMenu::ScrollBy(int pixels) {
    // Clamped so the first row never leaves a gap at the top and the last never rises above the
    // bottom strip; an unchanged offset returns early and leaves open submenus alone.
    const int next = std::clamp(scroll_ + pixels, 0, MaxScroll());
    if (next == scroll_) {
        return;
    }
    scroll_ = next;
    // An open submenu stood beside an item that has moved.
    CloseSubmenus();
    update();
}

// Returns -1 on the upper strip, 1 on the lower and 0 elsewhere, so the result doubles as a scroll
// direction.
int SkinPopupMenu::ScrollStripAt(QPoint p) const {
    if (ScrollUpArea().contains(p)) {
        return -1;
    }
    return ScrollDownArea().contains(p) ? 1 : 0;
}

// Scrolls just enough to bring the row inside the item area: a row whose top is 6 pixels above the
// area scrolls by -6.
void SkinPopupMenu::EnsureItemVisible(int index) {
    if (!scrollable_ || index < 0 || index >= ItemCount()) {
        return;
    }
    const QRect item = ItemRect(index);
    const QRect area = ItemArea();
    if (item.top() < area.top()) {
        ScrollBy(item.top() - area.top());
    } else if (item.bottom() > area.bottom()) {
        ScrollBy(item.bottom() - area.bottom());
    }
}

// The index must be in range, as it is not checked here. The row's top is the sum of the heights
// of the rows before it, shifted by the margin, the upper strip and the scroll, so rows scrolled
// away get coordinates outside the item area.
QRect SkinPopupMenu::ItemRect(int index) const {
    int y = kTopMargin + ItemArea().top() - scroll_;
    for (int i = 0; i < index; ++i) {
        y += items_[static_cast<std::size_t>(i)].separator ? kSeparatorHeight : kItemHeight;
    }
    const bool separator = items_[static_cast<std::size_t>(index)].separator;
    return QRect(0, y, width(), separator ? kSeparatorHeight : kItemHeight);
}

// Points on a scroll strip, and rows scrolled out of the item area, hit no row.
int SkinPopupMenu::ItemAt(QPoint p) const {
    if (!ItemArea().contains(p)) {
        return -1;
    }
    for (int i = 0; i < ItemCount(); ++i) {
        if (ItemRect(i).contains(p)) {
            return i;
        }
    }
    return -1;
}

SkinPopupMenu* SkinPopupMenu::Submenu(int index) const {
    return index >= 0 && index < ItemCount() ? items_[static_cast<std::size_t>(index)].submenu.get()
                                             : nullptr;
}

// ShowSubmenu closes the others before opening one, so at most one submenu is visible; this
// returns the first visible one found.
SkinPopupMenu* SkinPopupMenu::OpenSubmenu() const {
    for (const Item& item : items_) {
        if (item.submenu && item.submenu->isVisible()) {
            return item.submenu.get();
        }
    }
    return nullptr;
}

// Each opening resets the highlight and scroll, and scrollable_ is cleared before MenuSize so the
// height is measured from the content again. A submenu takes the way it was opened from its
// parent.
void SkinPopupMenu::Popup(QPoint globalPos, QWidget* owner, OpenedBy how) {
    openedBy_ = parentMenu_ ? parentMenu_->openedBy_ : how;
    highlighted_ = -1;
    closing_ = false;
    scroll_ = 0;
    scrollable_ = false;
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    QSize size = MenuSize();
    QPoint pos = globalPos;
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (size.height() > area.height()) {
            // Taller than the screen: as high as it, scrolling.
            scrollable_ = true;
            size.setHeight(area.height());
        }
        // A submenu that has no room right of its menu opens on its left,
        // beside it rather than over it.
        if (parentMenu_ && pos.x() + size.width() - 1 > area.right()) {
            pos.setX(parentMenu_->geometry().left() - size.width());
        }
        // Keeps the whole menu on the available area: with an area from 0 to 1919 and a menu 200
        // wide, an x of 1800 becomes 1720; the max keeps the upper bound from falling below the
        // left edge when the menu is wider than the area.
        pos.setX(std::clamp(pos.x(), area.left(),
                            std::max(area.left(), area.right() + 1 - size.width())));
        pos.setY(std::clamp(pos.y(), area.top(),
                            std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    // The menu belongs to its owner's window: placed and stacked with it.
    QWidget* anchor = parentMenu_ ? static_cast<QWidget*>(parentMenu_) : host_ ? host_ : owner;
    ChoosePopupType(this, openedBy_);
    resize(size);
    move(pos);
    // create() gives the menu its native window before TieToOwner ties it to the anchor's.
    if (anchor) {
        create();
        TieToOwner(this, anchor);
    }
    // Only the root menu hands its anchor to keeper_; submenus get keys through the key target set
    // in the constructor.
    if (ShownWithoutGrab(openedBy_) && !parentMenu_) {
        keeper_.Keep(anchor);
    }
    show();
    setFocus(Qt::PopupFocusReason);
}

SkinPopupMenu* SkinPopupMenu::Root() {
    SkinPopupMenu* menu = this;
    while (menu->parentMenu_) {
        menu = menu->parentMenu_;
    }
    return menu;
}

void SkinPopupMenu::CloseSubmenus() {
    for (Item& item : items_) {
        if (item.submenu && item.submenu->isVisible()) {
            item.submenu->CloseMenu(-1);
        }
    }
}

// A chosenId of -1 closes without a choice; any other non-negative id is announced through the
// root's triggered signal, so listeners need only connect to the root.
void SkinPopupMenu::CloseMenu(int chosenId) {
    closing_ = true;
    CloseSubmenus();
    submenuTimer_.stop();
    hide();
    if (chosenId >= 0) {
        Q_EMIT Root()->triggered(chosenId);
    }
}

// However the menu went away (a click outside, Escape, a choice), its
// submenus go with it.
void SkinPopupMenu::hideEvent(QHideEvent* event) {
    submenuTimer_.stop();
    scrollTimer_.stop();
    CloseSubmenus();
    highlighted_ = -1;
    SkinWidget<QWidget>::hideEvent(event);
    Q_EMIT closed();
}

// Does nothing on a row without a submenu or whose submenu is already open; an empty submenu is
// not shown, though any other open submenu is still closed.
void SkinPopupMenu::ShowSubmenu(int index) {
    SkinPopupMenu* sub = Submenu(index);
    if (!sub || sub->isVisible()) {
        return;
    }
    CloseSubmenus();
    if (!sub->IsEmpty()) {
        // Just right of this menu, level with the item.
        sub->Popup(mapToGlobal(QPoint(width(), ItemRect(index).top())), this);
    }
}

void SkinPopupMenu::Activate(int index) {
    Choose(index);
}

// Separators, disabled rows and indexes out of range are ignored; a submenu row opens its submenu
// at once instead of waiting for the rest timer.
void SkinPopupMenu::Choose(int index) {
    if (index < 0 || index >= ItemCount()) {
        return;
    }
    const Item& item = items_[static_cast<std::size_t>(index)];
    if (item.separator || !item.enabled) {
        return;
    }
    if (item.submenu) {
        submenuTimer_.stop();
        ShowSubmenu(index);
        return;
    }
    // The id is copied before the menus close; the host is hidden too, then the choice is
    // announced once from the root.
    const int id = item.id;
    SkinPopupMenu* root = Root();
    root->CloseMenu(-1);
    if (root->host_) {
        root->host_->hide();
    }
    Q_EMIT root->triggered(id);
}

// Resting on an item for 400 ms opens its submenu or, when another submenu
// is open, closes that one; so the pointer may cross other items on its way
// into an open submenu.
void SkinPopupMenu::Highlight(int index) {
    // Returning early on the same row keeps the rest timer from restarting while the pointer moves
    // within one row.
    if (index == highlighted_) {
        return;
    }
    highlighted_ = index;
    update();
    NotifyRowFocus(this, index);
    SkinPopupMenu* open = OpenSubmenu();
    // Back on the row whose submenu is open: the timer stops, so that submenu stays.
    if (open && index >= 0 && Submenu(index) == open) {
        submenuTimer_.stop();
        return;
    }
    // The timer starts when the new row has a submenu to open or an open submenu may have to
    // close; a plain row with nothing open stops it.
    if ((index >= 0 && Submenu(index)) || open) {
        submenuTimer_.start();
    } else {
        submenuTimer_.stop();
    }
}

// Runs after the rest: an open submenu that is not the highlighted row's closes first, then the
// highlighted row's submenu opens if that row is enabled.
void SkinPopupMenu::OnSubmenuRest() {
    SkinPopupMenu* open = OpenSubmenu();
    if (open && Submenu(highlighted_) != open) {
        open->CloseMenu(-1);
    }
    if (highlighted_ >= 0 && Submenu(highlighted_) &&
        items_[static_cast<std::size_t>(highlighted_)].enabled) {
        ShowSubmenu(highlighted_);
    }
}

// Searches the parent chain, nearest menu first, then the root's host; menus opened from this one
// are not searched.
QWidget* SkinPopupMenu::PopupAt(QPoint global) {
    for (SkinPopupMenu* menu = parentMenu_; menu; menu = menu->parentMenu_) {
        if (menu->isVisible() && menu->geometry().contains(global)) {
            return menu;
        }
    }
    SkinPopupMenu* root = Root();
    if (root->host_ && root->host_->isVisible() && root->host_->geometry().contains(global)) {
        return root->host_;
    }
    return nullptr;
}

// Rebuilds the event in the target's own coordinates, keeping the global position, button, buttons
// and modifiers, and delivers it at once through sendEvent.
void SkinPopupMenu::Forward(QWidget* to, QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    QMouseEvent forwarded(event->type(), QPointF(to->mapFromGlobal(global)),
                          event->globalPosition(), event->button(), event->buttons(),
                          event->modifiers());
    QCoreApplication::sendEvent(to, &forwarded);
}

void SkinPopupMenu::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Resting on a scroll strip scrolls the menu, a line per tick.
    scrollStep_ = rect().contains(p) ? ScrollStripAt(p) : 0;
    // Started only when idle, so a pointer moving over a strip does not keep restarting the
    // interval.
    if (scrollStep_ != 0 && !scrollTimer_.isActive()) {
        scrollTimer_.start();
    } else if (scrollStep_ == 0) {
        scrollTimer_.stop();
    }
    if (!rect().contains(p)) {
        // Qt gives the newest popup every pointer event: the menus under it
        // follow the pointer themselves.
        if (QWidget* under = PopupAt(event->globalPosition().toPoint())) {
            Forward(under, event);
        } else if (!OpenSubmenu()) {
            Highlight(-1);
        }
        return;
    }
    if (parentMenu_) {
        // The pointer has arrived in this submenu: its item stays highlighted.
        parentMenu_->submenuTimer_.stop();
        const int mine = [&] {
            for (int i = 0; i < parentMenu_->ItemCount(); ++i) {
                if (parentMenu_->Submenu(i) == this) {
                    return i;
                }
            }
            return -1;
        }();
        // Set directly rather than through Highlight, so the parent starts no timer and sends no
        // row-focus notification.
        if (parentMenu_->highlighted_ != mine) {
            parentMenu_->highlighted_ = mine;
            parentMenu_->update();
        }
    }
    Highlight(ItemAt(p));
}

void SkinPopupMenu::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A press inside only scrolls on a strip (ScrollStripAt gives 0 on rows, and ScrollBy(0)
    // changes nothing); rows are chosen on release.
    if (rect().contains(p)) {
        ScrollBy(ScrollStripAt(p) * kItemHeight);
        return;
    }
    if (QWidget* under = PopupAt(event->globalPosition().toPoint())) {
        // A press on a menu under this one closes this one and goes to it.
        CloseMenu(-1);
        Forward(under, event);
        return;
    }
    // A press outside every open menu cancels them all.
    SkinPopupMenu* root = Root();
    // Once the menus are closed the press is passed to the host so it still receives the click.
    root->CloseMenu(-1);
    if (root->host_) {
        QWidget* host = root->host_;
        Forward(host, event);
    }
}

void SkinPopupMenu::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!rect().contains(p)) {
        if (QWidget* under = PopupAt(event->globalPosition().toPoint())) {
            Forward(under, event);
        }
        return;
    }
    // A release on a strip gives -1 and one on a separator or disabled row gives an unusable row;
    // Choose ignores both.
    Choose(ItemAt(p));
}

// Walks in the step direction with wrap-around and stops on the first enabled row that is not a
// separator; adding count keeps the modulo non-negative, so with 5 rows, row 0 and step -1 give 4.
// With no highlight it starts at the first row going down or the last going up; if no row is
// usable, nothing changes after count tries.
void SkinPopupMenu::MoveHighlight(int step) {
    const int count = ItemCount();
    if (count == 0) {
        return;
    }
    int index = highlighted_;
    for (int tries = 0; tries < count; ++tries) {
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        const Item& item = items_[static_cast<std::size_t>(index)];
        if (!item.separator && item.enabled) {
            highlighted_ = index;
            submenuTimer_.stop();
            EnsureItemVisible(index);
            update();
            NotifyRowFocus(this, index);
            return;
        }
    }
}

// Looks from index in the step direction without wrapping, then from the same index the other way,
// so Home, End and paging land on the nearest usable row; with no rows the index clamps to 0 and
// neither loop runs.
void SkinPopupMenu::HighlightFrom(int index, int step) {
    const int count = ItemCount();
    const auto usable = [this](int i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        return !item.separator && item.enabled;
    };
    index = std::clamp(index, 0, std::max(0, count - 1));
    for (const int direction : {step, -step}) {
        for (int i = index; i >= 0 && i < count; i += direction) {
            if (usable(i)) {
                if (i != highlighted_) {
                    highlighted_ = i;
                    submenuTimer_.stop();
                    EnsureItemVisible(i);
                    update();
                    NotifyRowFocus(this, i);
                }
                return;
            }
        }
    }
}

// The rows that fit whole in the item area, less one, and at least 1: an area ten rows tall pages
// by nine.
int SkinPopupMenu::LinesPerPage() const {
    return std::max(1, ItemArea().height() / kItemHeight - 1);
}

void SkinPopupMenu::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape closes the innermost menu; the root one cancels.
            CloseMenu(-1);
            if (parentMenu_) {
                parentMenu_->setFocus(Qt::PopupFocusReason);
            }
            return;
        case Qt::Key_Up:
            MoveHighlight(-1);
            return;
        case Qt::Key_Down:
            MoveHighlight(+1);
            return;
        case Qt::Key_Home:
            HighlightFrom(0, +1);
            return;
        case Qt::Key_End:
            HighlightFrom(ItemCount() - 1, -1);
            return;
        case Qt::Key_PageUp:
            // With nothing highlighted PageUp starts from the top and PageDown from the bottom;
            // otherwise they jump a page and HighlightFrom clamps to the ends.
            HighlightFrom(highlighted_ < 0 ? 0 : highlighted_ - LinesPerPage(), -1);
            return;
        case Qt::Key_PageDown:
            HighlightFrom(highlighted_ < 0 ? ItemCount() - 1 : highlighted_ + LinesPerPage(), +1);
            return;
        // Opens the highlighted row's submenu and highlights its first usable row; an empty
        // submenu opens nothing, so no row is highlighted.
        case Qt::Key_Right:
            if (Submenu(highlighted_)) {
                ShowSubmenu(highlighted_);
                if (SkinPopupMenu* sub = OpenSubmenu()) {
                    sub->MoveHighlight(+1);
                }
            }
            return;
        case Qt::Key_Left:
            if (parentMenu_) {
                CloseMenu(-1);
                parentMenu_->setFocus(Qt::PopupFocusReason);
            }
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Choose(highlighted_);
            return;
        default:
            // Every other key is accepted, so it goes no further than the menu.
            event->accept();
    }
}

void SkinPopupMenu::wheelEvent(QWheelEvent* event) {
    // Each notch that wheel_.Add reports scrolls three rows; a positive count moves toward the
    // top.
    const int notches = wheel_.Add(event->angleDelta().y());
    ScrollBy(-notches * 3 * kItemHeight);
    event->accept();
}

bool SkinPopupMenu::event(QEvent* event) {
    // The menu answers tooltip events itself, so a tip appears only over a cut-off text and shows
    // that row's whole text.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ItemToolTip(ItemAt(help->pos()));
        if (tip.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    // Showing and hiding are reported through NotifyPopup and then still passed to the base class.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        NotifyPopup(this, event->type() == QEvent::Show);
    }
    return SkinWidget<QWidget>::event(event);
}

void SkinPopupMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kPanelColor);
    painter.setFont(font_);
    if (scrollable_) {
        // The strips' arrows, grey where the menu can go no further.
        painter.setPen(scroll_ > 0 ? kTextColor : kGreyColor);
        painter.drawText(ScrollUpArea(), Qt::AlignCenter, QStringLiteral("\u25B4"));
        painter.setPen(scroll_ < MaxScroll() ? kTextColor : kGreyColor);
        painter.drawText(ScrollDownArea(), Qt::AlignCenter, QStringLiteral("\u25BE"));
        // Clipping keeps partly scrolled rows from drawing over the strips.
        painter.setClipRect(ItemArea());
    }
    for (int i = 0; i < ItemCount(); ++i) {
        const Item& item = items_[static_cast<std::size_t>(i)];
        const QRect r = ItemRect(i);
        // Rows wholly outside the item area are skipped.
        if (!r.intersects(ItemArea())) {
            continue;
        }
        if (item.separator) {
            painter.setPen(kGreyColor);
            painter.drawLine(r.left() + 4, r.center().y(), r.right() - 4, r.center().y());
            continue;
        }
        // A disabled row is never filled, even while highlighted.
        if (i == highlighted_ && item.enabled) {
            painter.fillRect(r.adjusted(2, 0, -2, 0), highlight_);
        }
        if (item.mark != Mark::None) {
            // The 9 × 9 mark box sits left of the text, which starts 20 pixels in.
            const QRect box(r.left() + 6, r.top() + 4, 9, 9);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            if (item.mark == Mark::Check) {
                QPainterPath tick;
                tick.moveTo(box.left(), box.center().y());
                tick.lineTo(box.left() + 3, box.bottom());
                tick.lineTo(box.right(), box.top());
                painter.setPen(QPen(item.enabled ? kTextColor : kGreyColor, 2));
                painter.drawPath(tick);
            } else {
                // Any mark other than Check is a filled dot whose color this table picks by the
                // mark's numeric value.
                const QColor colors[] = {
                    {}, {}, QColor(220, 40, 40), QColor(40, 200, 60), QColor(255, 0, 255)};
                painter.setPen(Qt::NoPen);
                painter.setBrush(colors[static_cast<int>(item.mark)]);
                painter.drawEllipse(box.adjusted(1, 1, -1, -1));
            }
            painter.restore();
        }
        painter.setPen(item.enabled ? kTextColor : kGreyColor);
        painter.drawText(r.adjusted(20, 0, -20, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         ItemShownText(i));
        if (item.submenu) {
            painter.drawText(r.adjusted(0, 0, -8, 0), Qt::AlignVCenter | Qt::AlignRight,
                             QStringLiteral("\u25B8"));
        }
    }
    // Clipping is turned off so the frame runs round the whole menu, strips included.
    painter.setClipping(false);
    painter.setPen(frame_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace zul::skin
