// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/settings/AdviceTexts.h"

#include <QtGlobal>

namespace zul::app {

namespace {

// Paragraphs end with a blank line; the text box wraps the lines to its width.
const std::array<AdviceTopic, kAdviceTopicCount> kTopics{{
    {1150, QT_TRANSLATE_NOOP("Advice", "Zul Introduction"),
     QT_TRANSLATE_NOOP("Advice", "ZUL INTRODUCTION"), 109, 124,
     QT_TRANSLATE_NOOP(
         "Advice",
         "Your Zul can be tuned to the way you play in many ways: how far the cursor travels, how "
         "often the mouse reports, how it smooths and corrects your movements, what every button "
         "does.\n\n"
         "Pick a topic to read what each option does and which values we suggest to start "
         "with.\n\n"
         "Every setting that lives in the mouse itself can also be changed without this program, "
         "through the LCD menu on the mouse.")},
    {1151, QT_TRANSLATE_NOOP("Advice", "Quorvane Sensora"),
     QT_TRANSLATE_NOOP("Advice", "QUORVANE SENSORA"), 132, 147,
     QT_TRANSLATE_NOOP(
         "Advice",
         "CPI (counts per inch) says how far the cursor moves for each inch the mouse travels on "
         "the desk.\n\n"
         "The Zul sets its CPI in the sensor itself, so no software has to stretch or interpolate "
         "your movements. For the cleanest result keep the desktop pointer speed at the 6th notch "
         "and the sensitivity in your games at 1, and choose the speed here.\n\n"
         "Two CPI values can be set. The CPI toggle button on top of the mouse switches between "
         "them; its LED shows which one is in use.\n\n"
         "Each value can be set from 100 to 5,001 CPI.")},
    {1152, QT_TRANSLATE_NOOP("Advice", "Quorvane Pulsen"),
     QT_TRANSLATE_NOOP("Advice", "QUORVANE PULSEN"), 155, 168,
     QT_TRANSLATE_NOOP(
         "Advice",
         "The report rate, also called polling rate, is how many times per second the mouse tells "
         "the computer where it is.\n\n"
         "Any rate from 125 to 1000 reports per second can be set. You can match it to the frame "
         "rate of your game or to the refresh rate of your display: on a 60 Hz display, 960 Hz "
         "gives exactly 16 reports per frame.")},
    {1153, QT_TRANSLATE_NOOP("Advice", "Quorvane Glideline"),
     QT_TRANSLATE_NOOP("Advice", "QUORVANE GLIDELINE"), 178, 193,
     QT_TRANSLATE_NOOP(
         "Advice",
         "Glideline sets how much the mouse straightens your movements: how strongly it snaps "
         "nearly straight lines to straight ones and corrects the path of the cursor.\n\n"
         "At 0 the mouse applies none at all. Each step up applies more. The preview beside the "
         "slider shows the effect of the chosen level.")},
    {1154, QT_TRANSLATE_NOOP("Advice", "Quorvane Steadix"),
     QT_TRANSLATE_NOOP("Advice", "QUORVANE STEADIX"), 199, 214,
     QT_TRANSLATE_NOOP(
         "Advice",
         "Steadix sets how much the mouse corrects jitter and predicts movement from the raw data "
         "of its sensor.\n\n"
         "At 0 you get the pure sensor data. Higher levels smooth more and predict more, which "
         "helps on poor or uneven surfaces.")},
    {1155, QT_TRANSLATE_NOOP("Advice", "LCD Settings"), QT_TRANSLATE_NOOP("Advice", "LCD SETTINGS"),
     221, 236,
     QT_TRANSLATE_NOOP(
         "Advice",
         "The brightness and the contrast of the small display on the mouse can be set here, from "
         "high to low, so that it is easy to read without being distracting.")},
    {1156, QT_TRANSLATE_NOOP("Advice", "Left/Right Mouse Swap"),
     QT_TRANSLATE_NOOP("Advice", "LEFT/RIGHT MOUSE SWAP"), 243, 258,
     QT_TRANSLATE_NOOP("Advice",
                       "The Zul is built for both hands.\n\n"
                       "One click switches the whole button setup between the right-handed and the "
                       "left-handed layout.")},
    {1157, QT_TRANSLATE_NOOP("Advice", "Windows Scroll Wheel Speed"),
     QT_TRANSLATE_NOOP("Advice", "WINDOWS SCROLL WHEEL SPEED"), 266, 281,
     QT_TRANSLATE_NOOP("Advice",
                       "Sets how many lines one notch of the wheel scrolls on the desktop.\n\n"
                       "With \"One Page\" checked, every notch scrolls a full screen instead.\n\n"
                       "This setting does not change how the wheel behaves in games.")},
    {1158, QT_TRANSLATE_NOOP("Advice", "Windows Double Click Speed"),
     QT_TRANSLATE_NOOP("Advice", "WINDOWS DOUBLE CLICK SPEED"), 289, 304,
     QT_TRANSLATE_NOOP(
         "Advice",
         "Sets how quickly two clicks must follow each other to count as a double-click on the "
         "desktop. Most people leave it at the default.\n\n"
         "Double-click in the Test area to try the speed the slider shows; the desktop takes it "
         "after APPLY.\n\n"
         "This setting does not affect games.")},
    {1159, QT_TRANSLATE_NOOP("Advice", "Windows Pointer Speed"),
     QT_TRANSLATE_NOOP("Advice", "WINDOWS POINTER SPEED"), 312, 327,
     QT_TRANSLATE_NOOP(
         "Advice",
         "We suggest leaving the desktop pointer speed at its default, the 6th notch.\n\n"
         "Every other notch makes the desktop scale your movements in software, which costs "
         "precision. Set the speed with the CPI of the mouse instead.")},
    {1160, QT_TRANSLATE_NOOP("Advice", "Hardware Acceleration"),
     QT_TRANSLATE_NOOP("Advice", "HARDWARE ACCELERATION"), 335, 350,
     QT_TRANSLATE_NOOP(
         "Advice",
         "On very large desktops, or across several screens, acceleration lets a quick movement "
         "carry the cursor a long way while slow movements stay precise.\n\n"
         "The Zul computes this acceleration in the mouse itself. It can be switched on and off, "
         "and its degree set from 0 to 100 %.\n\n"
         "We recommend low values.")},
}};

}  // namespace

// Returns the table by reference, in the order the advice panel builds its topic buttons and
// gathers their captions. Caption, title and text are untranslated sources, so callers pass each
// through the "Advice" context; the rows place each button, e.g. the first at rows 109..124 is 124
// - 109 + 1 = 16 pixels high.
const std::array<AdviceTopic, kAdviceTopicCount>& AdviceTopics() {
    return kTopics;
}

// Walks the eleven entries in order and compares ids; the search does not rely on the ids
// 1150..1160 being consecutive.
const AdviceTopic* FindAdviceTopic(int id) {
    for (const AdviceTopic& topic : kTopics) {
        if (topic.id == id) {
            // Points into the static table, so the pointer stays valid for the whole run; if two
            // entries shared an id, the first would win.
            return &topic;
        }
    }
    // Any id that is not a topic, such as the title's 1161 or the panel's starting topic of 0,
    // ends here.
    return nullptr;
}

}  // namespace zul::app
