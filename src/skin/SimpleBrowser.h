// The browser panel: shows HTML written into it and remembers the address it
// was sent to, which it opens in the desktop's default browser on request.
// Its events reach the parent as notifications with codes 0..7.
#pragma once

#include <QUrl>

#include "skin/SkinWidget.h"

class QTextBrowser;

namespace zul::skin {

class SimpleBrowser : public SkinWidget<QWidget> {
  public:
    // Event codes in the order the parent receives them.
    enum Event {
        kBeforeNavigate = 0,  // the parent may cancel
        kNavigateComplete = 1,
        kDocumentComplete = 2,
        kStatusTextChange = 3,  // text
        kTitleChange = 4,       // text
        kProgressChange = 5,    // two numbers
        kDownloadBegin = 6,
        kDownloadComplete = 7,
    };

    explicit SimpleBrowser(QWidget* parent = nullptr, int controlId = 0);

    // Remembers `address` unless the parent cancels; false when cancelled.
    bool Navigate(const QString& address);
    // Replaces the page with `html` (the address becomes "about:blank").
    void Write(const QString& html);
    const QString& Address() const { return address_; }
    // Hands the remembered address to the default browser; false for "about:blank".
    bool OpenExternally() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool Report(Event code, const QString& text = {}, int progress = 0, int progressMax = 0);

    QTextBrowser* view_;
    QString address_ = QStringLiteral("about:blank");
};

}  // namespace zul::skin
