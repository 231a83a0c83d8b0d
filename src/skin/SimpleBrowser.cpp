// SPDX-License-Identifier: GPL-2.0-or-later
#include "skin/SimpleBrowser.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QTextDocument>

#include "skin/SkinStyle.h"

namespace zul::skin {

// The QTextBrowser child fills this widget and takes the skin's colours and font. With
// setOpenLinks(false), a click does not load anything in the view; it goes through Navigate.
SimpleBrowser::SimpleBrowser(QWidget* parent, int controlId)
    : SkinWidget<QWidget>(parent), view_(new QTextBrowser(this)) {
    SetControlId(controlId);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setOpenLinks(false);
    QPalette p = view_->palette();
    p.setColor(QPalette::Base, kPanelColor);
    p.setColor(QPalette::Text, kTextColor);
    p.setColor(QPalette::Link, kAccentColor);
    view_->setPalette(p);
    view_->setFont(MakeFont(kTextHeight));
    view_->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(kAccentColor.name()));
    // Links in the page go through the same road as an owner's navigation.
    connect(view_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { Navigate(url.toString()); });
}

// Nothing is fetched. `cancel` is read right after the emit, so only a directly connected receiver
// can set it; otherwise the address is stored and shown as escaped text while the signals run from
// 0 to 100.
bool SimpleBrowser::Navigate(const QString& address) {
    bool cancel = false;
    Q_EMIT beforeNavigate(address, &cancel);
    if (cancel) {
        return false;
    }
    address_ = address;
    Q_EMIT downloadBegan();
    Q_EMIT progressChanged(0, 100);
    view_->setHtml(QStringLiteral("<p>%1</p>").arg(address.toHtmlEscaped()));
    Q_EMIT progressChanged(100, 100);
    Q_EMIT downloadCompleted();
    Q_EMIT navigateCompleted(address);
    Q_EMIT titleChanged(address);
    Q_EMIT documentCompleted(address);
    return true;
}

// The title comes from the written document's own title; the status text is cleared.
void SimpleBrowser::Write(const QString& html) {
    address_ = QStringLiteral("about:blank");
    view_->setHtml(html);
    Q_EMIT titleChanged(view_->documentTitle());
    Q_EMIT statusTextChanged(QString());
    Q_EMIT documentCompleted(address_);
}

// "about:blank" is never handed over; fromUserInput turns text without a scheme into a URL.
bool SimpleBrowser::OpenExternally() const {
    if (address_ == QLatin1String("about:blank")) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromUserInput(address_));
}

// The view always fills the whole widget.
void SimpleBrowser::resizeEvent(QResizeEvent*) {
    view_->setGeometry(rect());
}

}  // namespace zul::skin
