// SPDX-License-Identifier: GPL-2.0-or-later
// Signals turned into bytes on a pipe: the handler only writes the signal's
// number, and the program reads it where it is safe to act (the GUI thread
// watches the pipe's read end).
#pragma once

#include <csignal>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zul::platform {

class SignalPipe {
  public:
    // Catches `signals` for as long as the object lives (one at a time per
    // process). Null with `error` set when the pipe or a handler cannot be made.
    static std::unique_ptr<SignalPipe> Catch(std::initializer_list<int> signals,
                                             std::string& error);
    // Puts the handlers that were there before back.
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Readable when a signal came.
    int ReadFd() const { return readFd_; }
    // The signals that came since the last call, in order, without waiting.
    std::string Take();

  private:
    SignalPipe(int readFd, int writeFd) : readFd_(readFd), writeFd_(writeFd) {}
    int readFd_;
    int writeFd_;
    // The signals caught and the actions they had before.
    std::vector<std::pair<int, struct sigaction>> previous_;
};

// "SIGTERM" and the like.
std::string SignalName(int signal);

}  // namespace zul::platform
