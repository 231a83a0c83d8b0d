// SPDX-License-Identifier: GPL-2.0-or-later
// The browser panel: shows HTML written into it and remembers the address it
// was sent to, which it opens in the desktop's default browser on request.
// It tells of each step of a navigation through its signals, in the order a
// web view would.
#pragma once

#include <QUrl>

#include "skin/SkinWidget.h"

class QTextBrowser;

namespace zul::skin {

class SimpleBrowser : public SkinWidget<QWidget> {
    Q_OBJECT

  public:
    explicit SimpleBrowser(QWidget* parent = nullptr, int controlId = 0);

    // Remembers `address` unless the parent cancels; false when cancelled.
    bool Navigate(const QString& address);
    // Replaces the page with `html` (the address becomes "about:blank").
    void Write(const QString& html);
    const QString& Address() const { return address_; }
    // Hands the remembered address to the default browser; false for "about:blank".
    bool OpenExternally() const;

  Q_SIGNALS:
    // Before the address is taken; a receiver connected directly may set `*cancel`.
    void beforeNavigate(const QString& address, bool* cancel);
    void downloadBegan();
    void progressChanged(int progress, int progressMax);
    void downloadCompleted();
    void navigateCompleted(const QString& address);
    void titleChanged(const QString& title);
    void statusTextChanged(const QString& text);
    void documentCompleted(const QString& address);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTextBrowser* view_;
    QString address_ = QStringLiteral("about:blank");
};

}  // namespace zul::skin
