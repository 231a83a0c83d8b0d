// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/SignalPipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace zul::platform {

namespace {

// The write end the handler writes to; -1 when no SignalPipe lives.
std::atomic<int> g_writeFd{-1};

// This runs in signal context and does only an atomic load and one write. errno is restored
// because write may change it beneath the interrupted code. The signal number is cut to one byte.
extern "C" void OnSignal(int signal) {
    const int saved = errno;
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // A full pipe already holds signals enough to act on.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

std::unique_ptr<SignalPipe> SignalPipe::Catch(std::initializer_list<int> signals,
                                              std::string& error) {
    // Only one pipe can exist per process, since the handler finds its write end through the
    // single global.
    if (g_writeFd.load() >= 0) {
        error = "signals are caught already";
        return nullptr;
    }
    std::array<int, 2> ends{};
    // Both ends are non-blocking. The handler never stalls on a full pipe, and Take stops at an
    // empty pipe instead of waiting.
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<SignalPipe> pipe(new SignalPipe(ends[0], ends[1]));
    // The global is set before any handler is installed, so a signal arriving right after
    // sigaction already finds the pipe.
    g_writeFd = ends[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets most system calls interrupted by these signals resume rather than fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : signals) {
        struct sigaction before {};
        if (::sigaction(signal, &action, &before) != 0) {
            error = "cannot catch " + SignalName(signal) + ": " + std::strerror(errno);
            return nullptr;  // the destructor puts back what was caught so far
        }
        // A signal is recorded only after its handler was installed, so the destructor restores
        // exactly the handlers that were replaced.
        pipe->previous_.emplace_back(signal, before);
    }
    return pipe;
}

SignalPipe::~SignalPipe() {
    for (const auto& [signal, before] : previous_) {
        ::sigaction(signal, &before, nullptr);
    }
    // Handlers are restored before the global is cleared and the ends are closed, so these signals
    // stop reaching OnSignal first.
    g_writeFd = -1;
    ::close(readFd_);
    ::close(writeFd_);
}

std::string SignalPipe::Take() {
    std::string signals;
    std::array<char, 64> bytes{};
    ssize_t got = 0;
    // Reading goes on until read returns 0 or fails with anything but EINTR, in practice EAGAIN
    // once the pipe is empty. Each byte is one signal number.
    while ((got = ::read(readFd_, bytes.data(), bytes.size())) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0) {
            signals.append(bytes.data(), static_cast<std::size_t>(got));
        }
    }
    return signals;
}

std::string SignalName(int signal) {
    // sigabbrev_np gives the name without its "SIG" prefix, or null for an unknown number, which
    // falls back to "signal 99" and the like.
    const char* abbreviation = sigabbrev_np(signal);
    return abbreviation != nullptr ? std::string("SIG") + abbreviation
                                   : "signal " + std::to_string(signal);
}

}  // namespace zul::platform
