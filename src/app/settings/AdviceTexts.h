// SPDX-License-Identifier: GPL-2.0-or-later
// The eleven topics of the advice panel: button, caption, title, rows of the
// button and the text.
#pragma once

#include <array>

namespace zul::app {

struct AdviceTopic {
    int id;
    const char* caption;
    const char* title;
    int top;     // first row of the topic's button
    int bottom;  // last row
    const char* text;
};

inline constexpr int kAdviceTopicCount = 11;
const std::array<AdviceTopic, kAdviceTopicCount>& AdviceTopics();
// Null when `id` is not a topic button.
const AdviceTopic* FindAdviceTopic(int id);

}  // namespace zul::app
