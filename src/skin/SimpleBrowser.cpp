#include "skin/SimpleBrowser.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QTextDocument>

#include "skin/SkinStyle.h"

namespace zul::skin {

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

bool SimpleBrowser::Report(Event code, const QString& text, int progress, int progressMax) {
    bool cancel = false;
    SkinMessage m;
    m.message = kMsgNotify;
    m.first = static_cast<std::uint32_t>(ControlId());
    m.second = code;
    m.window = this;
    m.text = text;
    m.progress[0] = progress;
    m.progress[1] = progressMax;
    m.cancel = code == kBeforeNavigate ? &cancel : nullptr;
    Notify(m);
    return !cancel;
}

bool SimpleBrowser::Navigate(const QString& address) {
    if (!Report(kBeforeNavigate, address)) {
        return false;
    }
    address_ = address;
    Report(kDownloadBegin);
    Report(kProgressChange, {}, 0, 100);
    view_->setHtml(QStringLiteral("<p>%1</p>").arg(address.toHtmlEscaped()));
    Report(kProgressChange, {}, 100, 100);
    Report(kDownloadComplete);
    Report(kNavigateComplete, address);
    Report(kTitleChange, address);
    Report(kDocumentComplete, address);
    return true;
}

void SimpleBrowser::Write(const QString& html) {
    address_ = QStringLiteral("about:blank");
    view_->setHtml(html);
    Report(kTitleChange, view_->documentTitle());
    Report(kStatusTextChange, QString());
    Report(kDocumentComplete, address_);
}

bool SimpleBrowser::OpenExternally() const {
    if (address_ == QLatin1String("about:blank")) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromUserInput(address_));
}

void SimpleBrowser::resizeEvent(QResizeEvent*) {
    view_->setGeometry(rect());
}

}  // namespace zul::skin
