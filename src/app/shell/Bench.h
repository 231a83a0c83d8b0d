// SPDX-License-Identifier: GPL-2.0-or-later
// The benchmark's runs of zul-config (hidden option --bench=MODE): each prints
// its figure on standard output and ends the program (all but apply-stay).
//   mapped  milliseconds from the start to the first mapped window
//   idle    resident memory (kB) after the ready window has idled for 3 s
//   ready   milliseconds from the start to the ready window, and the connect
//           tick that found the load ended
//   apply   milliseconds from APPLY to the waiting window closed, and the HID
//           calls the save made
//   apply-hold  for the kill tests: switches to the next profile, moves its
//           first CPI level (800 or 1600), names the active profile and CPI
//           that APPLY stores ("apply_target active=N cpi1=C"), says "applied"
//           once the save has ended, and stays open 30 s more to be killed
//   apply-stay  "applying" when the save starts, then the same figure, and
//           the window stays open (for tests and kill loops that end the
//           program from outside)
//   stall   the longest time the GUI thread went without handling events, per
//           path, in milliseconds: the connect tick with the first greeting
//           silent, the load, an APPLY with a block write silent for 50
//           reads, and 3 s of presence polls (needs --simulate; give
//           --simulate-latency)
#pragma once

#include <chrono>
#include <string>

namespace zul::sim {
class VirtualMouse;
}

namespace zul::app {

class MainWindow;

void ArmBench(const std::string& mode, MainWindow& window, sim::VirtualMouse* mouse,
              std::chrono::steady_clock::time_point start);

}  // namespace zul::app
