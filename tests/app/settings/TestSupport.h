// SPDX-License-Identifier: GPL-2.0-or-later
// Helpers of the section tests: a profile set as the mouse would hand it
// over, and the user's hand on the real widgets.
#pragma once

#include <QTest>
#include <functional>

#include "FakeHost.h"
#include "config/ProfileEditor.h"
#include "skin/SkinButton.h"
#include "skin/SkinEdit.h"
#include "skin/SkinSlider.h"

namespace zul::app::test {

// Five profiles with the values a new mouse holds; `change` edits profile 1,
// which is the active one. The editor shows them as at start-up.
inline void LoadProfiles(FakeHost& host, const std::function<void(ProfileRecord&)>& change = {}) {
    DeviceProfileSet& set = host.editor.Set();
    set = DeviceProfileSet{};
    for (ProfileRecord& r : set.profiles) {
        r.settings.reportRate = 1000;
        r.settings.lcdBrightness = 10;
        r.settings.lcdContrast = 24;
        r.settings.angleSnapping = 100;
        r.settings.jitterCorrection = 100;
        r.settings.pointerNotch = 6;
        r.buttons.cpiLevelCount = 2;
        r.buttons.cpiLevels[0] = 900;
        r.buttons.cpiLevels[1] = 1800;
        r.buttons.wheelLines = 5;
        r.buttons.doubleClickLevel = 5;
        r.buttons.slots[0].functionCode = 1;
    }
    set.activeProfile = 0;
    if (change) {
        change(set.profiles[0]);
    }
    host.editor.StartUpVisit();
}

// The record APPLY writes for the current profile.
inline const ProfileRecord& ApplyRecord(FakeHost& host) {
    // APPLY first takes what is being typed in a number box, as the window's does.
    for (auto* box : host.Window()->findChildren<skin::SkinEdit*>()) {
        if (box->IsTyping()) {
            box->CommitTyped();
        }
    }
    host.editor.PrepareApply();
    return host.editor.Set().profiles[static_cast<std::size_t>(host.editor.CurrentProfile() - 1)];
}

// Presses the slider at `x`, lets the thumb walk there on the slider's own
// walk timer (without its pause between steps), and releases it. `x` must
// lie off the thumb: a press on the thumb starts a drag instead.
inline void MoveSlider(skin::SkinSlider* slider, int x) {
    const QPoint at(x, slider->height() / 2);
    const int interval = slider->WalkTimer().interval();
    slider->WalkTimer().setInterval(0);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTRY_VERIFY(!slider->WalkTimer().isActive());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
    slider->WalkTimer().setInterval(interval);
}

// Replaces the number box's text by typing, as the user would.
inline void TypeInto(skin::SkinEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

inline void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      QPoint(widget->width() / 2, widget->height() / 2));
}

}  // namespace zul::app::test
