// SPDX-License-Identifier: GPL-2.0-or-later
// Marks a text of the core that the window or zulctl shows: the text stays
// as it is here (the core has no translations); the extraction of the texts
// to translate finds it, and the program translates it where it shows it
// (i18n::Tr(context, text)).
#pragma once

#define ZUL_TEXT(context, text) text
