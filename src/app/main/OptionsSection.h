// SPDX-License-Identifier: GPL-2.0-or-later
// The Options section: the software and firmware versions with their UPDATE
// buttons, the three links to the maker's pages and the language drop-down.
#pragma once

#include <QString>
#include <array>

#include "app/main/Section.h"
#include "skin/SkinResourceIds.h"
#include "skin/SkinWidget.h"
#include "upgrade/VersionCheck.h"

class QLabel;

namespace zul::skin {
class SkinComboBox;
class SkinButton;
}  // namespace zul::skin

namespace zul::app {

enum OptionsCommand : int {
    kIdUpdateSoftware = 1121,
    kIdUpdateFirmware = 1122,
    kIdProductInformation = 1123,
    kIdDownloads = 1124,
    kIdSupport = 1125,
    kIdLanguage = 1126,
};

// A text link: an underlined caption that lights up under the pointer and
// emits `clicked` when clicked, or on Enter or Space while it has the keyboard.
class LinkButton final : public skin::SkinWidget<QWidget> {
    Q_OBJECT

  public:
    LinkButton(QWidget* parent, int controlId, const QString& text);
    void SetText(const QString& text);
    void SetColours(QColor normal, QColor hover, QColor pressed);
    void SetPressed(bool on);
    bool IsPressed() const { return pressed_; }
    const QString& Text() const { return text_; }
    // As a click: the pressed look (cleared by the window's follow-up) and `clicked`.
    void Activate();

  Q_SIGNALS:
    void clicked();

    // The pointer came to rest on the control, whose help text this is.
    void hoverHelp(const QString& text);

  protected:
    void AnnounceHoverHelp(const QString& text) override { Q_EMIT hoverHelp(text); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QString text_;
    QColor colours_[3];
    bool pressed_ = false;
};

class OptionsSection final : public Section {
  public:
    int Id() const override { return kSectionOptions; }
    int Background(bool adviceOpen) const override {
        return adviceOpen ? skin::res::kBackgroundOptionsAdvice : skin::res::kBackgroundOptions;
    }
    void Create(SectionHost& host) override;
    void SetShown(bool shown) override;
    void Refresh() override {}
    bool PerformFollowUp(int pendingAction, int roundedValue) override;

    // The version texts of the last firmware check.
    void SetVersionTexts(const VersionTexts& texts);

    skin::SkinButton* Update(int id) const;
    LinkButton* Link(int id) const;
    skin::SkinComboBox* Language() const { return language_; }
    QString SoftwareText() const;
    QString FirmwareText() const;

  private:
    // Sets every text in the program's language.
    void Retranslate();
    // The language drop-down chose its entry `index`.
    void ChooseLanguage(int index);

    SectionHost* host_ = nullptr;
    std::array<QLabel*, 3> titles_{};  // the three groups' titles
    std::array<QLabel*, 3> captions_{};
    QLabel* software_ = nullptr;
    QLabel* firmware_ = nullptr;
    std::array<skin::SkinButton*, 2> updates_{};  // 1121, 1122
    std::array<LinkButton*, 3> links_{};          // 1123..1125
    skin::SkinComboBox* language_ = nullptr;
};

}  // namespace zul::app
