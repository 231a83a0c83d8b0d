// SPDX-License-Identifier: GPL-2.0-or-later
// The pieces of "one running copy per user": a folder only this user can
// write, a local socket in it on which the running copy answers from a
// thread of its own, and the connection another copy asks through. Which
// copy runs is decided by an exclusive lock beside the socket (FileLock),
// not by the socket: only the lock's holder removes a socket left behind and
// listens.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace zul::platform {

// True when `folder` is a folder (not a link) owned by this user, with no
// rights for anyone else; `why` says what is wrong otherwise.
bool IsPrivateFolder(const std::filesystem::path& folder, std::string& why);

// Where the socket goes: $XDG_RUNTIME_DIR when it is a private folder, else a
// folder "<prefix>-<uid>" of its own under the temporary folder ($TMPDIR or
// /tmp), made with mode 0700. A folder of that name that is not this user's
// alone (another user made it first, or opened it up) is passed over for
// "<prefix>-<uid>-1", "-2" and so on. Empty when none will do. `note` says what
// was passed over and why (empty when nothing was).
std::filesystem::path PrivateRuntimeFolder(const std::string& prefix, std::string& note);

// Requests are 32-bit little-endian words; so are answers.
using InstanceAnswer = std::function<std::optional<std::uint32_t>(std::uint32_t request)>;

// Listens on a local socket and answers each request word with the word
// `answer` gives (none when it gives none), on a thread of its own, to this
// user's programs only. What a client costs is bounded: one that sends
// without reading is dropped once kMaxPendingBytes of its answers wait, one
// that sends more than kMaxUnansweredWords words without an answer (the
// raise) is dropped before `answer` sees the extra one, and when kMaxClients
// are connected the oldest is dropped for a new one.
class InstanceListener {
  public:
    static constexpr int kMaxClients = 8;
    static constexpr std::size_t kMaxPendingBytes = 64;
    static constexpr int kMaxUnansweredWords = 1;

    // Removes what is at `socket` (the caller holds the lock that makes this
    // right) and listens there. Null with `error` set when it cannot.
    static std::unique_ptr<InstanceListener> Listen(const std::filesystem::path& socket,
                                                    InstanceAnswer answer, std::string& error);
    // Stops the thread and removes the socket.
    ~InstanceListener();
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;

  private:
    InstanceListener(std::filesystem::path socket, int listenFd, int wakeRead, int wakeWrite,
                     InstanceAnswer answer);
    void Run();

    std::filesystem::path socket_;
    int listenFd_;
    int wakeRead_;
    int wakeWrite_;
    InstanceAnswer answer_;
    std::thread thread_;
};

// A connection to a running copy's socket.
class InstanceConnection {
  public:
    // Connects, trying again while nothing listens yet, for up to `wait`.
    // Null when no connection was made, or when what listens belongs to
    // another user (its credentials, SO_PEERCRED): `refused` then says so.
    static std::unique_ptr<InstanceConnection> Connect(const std::filesystem::path& socket,
                                                       std::chrono::milliseconds wait,
                                                       std::string* refused = nullptr);
    ~InstanceConnection();
    InstanceConnection(const InstanceConnection&) = delete;
    InstanceConnection& operator=(const InstanceConnection&) = delete;

    // Sends `request` and waits up to `wait` for the one-word answer.
    std::optional<std::uint32_t> Ask(std::uint32_t request, std::chrono::milliseconds wait);
    // Sends a word that has no answer.
    bool Tell(std::uint32_t word);

  private:
    explicit InstanceConnection(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace zul::platform
