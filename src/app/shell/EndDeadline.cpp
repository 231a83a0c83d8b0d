// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/shell/EndDeadline.h"

#include <cstdio>
#include <cstdlib>

namespace zul::app {

EndDeadline::EndDeadline(std::chrono::milliseconds limit, std::function<bool()> lastSteps,
                         int status)
    : thread_([this, limit, lastSteps = std::move(lastSteps), status] {
          std::unique_lock lock(mutex_);
          if (met_.wait_for(lock, limit, [this] { return done_; })) {
              return;
          }
          // Held to the end: the orderly end, should it come now, waits here.
          const bool kept = lastSteps();
          std::fflush(stdout);
          std::fflush(stderr);
          std::_Exit(kept || status != 0 ? status : 1);
      }) {}

EndDeadline::~EndDeadline() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    met_.notify_all();
    thread_.join();
}

}  // namespace zul::app
