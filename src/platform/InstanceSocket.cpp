// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/InstanceSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zul::platform {

namespace {

using Steady = std::chrono::steady_clock;

// How long a connection waits before trying again while nothing listens.
constexpr int kConnectRetryMs = 20;
// Bytes read from a client at a time.
constexpr std::size_t kReadChunk = 256;

// Formats the permission bits as four octal digits, so mode 040755 becomes "0755"; eight bytes
// hold the digits plus the terminator.
std::string Octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Fails for an empty path or for one that would not fit sun_path together with its terminator;
// with Linux's 108-byte sun_path, the longest accepted name is 107 bytes.
bool MakeAddress(const std::filesystem::path& socket, sockaddr_un& address) {
    const std::string& name = socket.native();
    if (name.empty() || name.size() >= sizeof address.sun_path) {
        return false;
    }
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    return true;
}

// Little-endian, whatever the host order: 0x01020304 is written as the bytes 04 03 02 01.
void PutWord(std::uint32_t word, std::uint8_t* out) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

// The inverse of PutWord, so words round-trip between hosts of any byte order.
std::uint32_t GetWord(const std::uint8_t* in) {
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

// The user at the other end of a local socket; false when the kernel does not say.
bool PeerUser(int fd, uid_t& user) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // The size check refuses an answer that fills in less than a full ucred.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials) {
        return false;
    }
    user = credentials.uid;
    return true;
}

// Time until the deadline in whole milliseconds, clamped to 0 once it has passed, for use as a
// poll timeout; 1.9 ms left gives 1.
int MillisecondsLeft(Steady::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

bool IsPrivateFolder(const std::filesystem::path& folder, std::string& why) {
    struct stat info {};
    // lstat is used so that a link is reported as a link instead of being judged by its target.
    if (::lstat(folder.c_str(), &info) != 0) {
        why = folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISLNK(info.st_mode)) {
        why = folder.string() + " is a symbolic link";
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        why = folder.string() + " is not a folder";
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        why = folder.string() + " belongs to user " + std::to_string(info.st_uid);
        return false;
    }
    // Any group or other bit fails, as in mode 0710 or 0701; only the owner's bits may be set.
    if ((info.st_mode & 077) != 0) {
        why = folder.string() + " has mode " + Octal(info.st_mode) + ": others may use it";
        return false;
    }
    return true;
}

std::filesystem::path PrivateRuntimeFolder(const std::string& prefix, std::string& note) {
    note.clear();
    // Collects every rejected choice, joined by "; ", for the caller to show.
    const auto pass = [&note](const std::string& why) { note += (note.empty() ? "" : "; ") + why; };
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime != '\0') {
        const std::filesystem::path folder(runtime);
        std::string why;
        // A relative $XDG_RUNTIME_DIR is refused without being examined.
        if (folder.is_absolute() && IsPrivateFolder(folder, why)) {
            return folder;
        }
        pass("$XDG_RUNTIME_DIR is not used: " +
             (folder.is_absolute() ? why : folder.string() + " is not an absolute path"));
    }
    std::filesystem::path base("/tmp");
    const char* temp = std::getenv("TMPDIR");
    // A relative or empty $TMPDIR is ignored silently, and /tmp is kept.
    if (temp != nullptr && std::filesystem::path(temp).is_absolute()) {
        base = temp;
    }
    // With prefix "app" and uid 1000, the names tried are /tmp/app-1000, then /tmp/app-1000-1, up
    // to /tmp/app-1000-9.
    const std::string name = prefix + "-" + std::to_string(::geteuid());
    constexpr int kNamesTried = 10;
    for (int n = 0; n < kNamesTried; ++n) {
        const std::filesystem::path folder =
            base / (n == 0 ? name : name + "-" + std::to_string(n));
        // A folder that already exists (EEXIST) is not trusted as is; it is checked below just
        // like a new one.
        if (::mkdir(folder.c_str(), 0700) == 0) {
            ::chmod(folder.c_str(), 0700);  // whatever the umask took away
        } else if (errno != EEXIST) {
            // Any other mkdir failure, such as EACCES on the base folder, moves on to the next
            // name.
            pass(folder.string() + ": " + std::strerror(errno));
            continue;
        }
        std::string why;
        if (IsPrivateFolder(folder, why)) {
            return folder;
        }
        pass(why + ", passed over");
    }
    // Empty after all ten names fail; note then holds the reason for each.
    return {};
}

// --- InstanceListener ---

std::unique_ptr<InstanceListener> InstanceListener::Listen(const std::filesystem::path& socket,
                                                           InstanceAnswer answer,
                                                           std::string& error) {
    sockaddr_un address{};
    if (!MakeAddress(socket, address)) {
        error = socket.string() + ": the name is too long for a local socket";
        return nullptr;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return nullptr;
    }
    ::unlink(socket.c_str());
    // The socket is made 0600 before listen, so only its owner can connect by path; a failure at
    // any of the three steps closes fd.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(socket.c_str(), 0600) != 0 || ::listen(fd, kMaxClients) != 0) {
        error = "cannot listen on " + socket.string() + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    // A self-pipe: the destructor writes into wake[1] so that the thread's poll returns and Run
    // ends.
    std::array<int, 2> wake{};
    if (::pipe2(wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        ::close(fd);
        ::unlink(socket.c_str());
        return nullptr;
    }
    return std::unique_ptr<InstanceListener>(
        new InstanceListener(socket, fd, wake[0], wake[1], std::move(answer)));
}

// thread_ is initialized last because it is declared last, so Run starts only after every other
// member is set.
InstanceListener::InstanceListener(std::filesystem::path socket, int listenFd, int wakeRead,
                                   int wakeWrite, InstanceAnswer answer)
    : socket_(std::move(socket)),
      listenFd_(listenFd),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite),
      answer_(std::move(answer)),
      thread_([this] { Run(); }) {}

// Wakes Run through the pipe and joins it before closing the descriptors it polls, so none is
// closed while still in use.
InstanceListener::~InstanceListener() {
    const char stop = 1;
    // Retried only on EINTR; if the non-blocking pipe is full, it already holds a wake-up byte.
    while (::write(wakeWrite_, &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
    ::close(listenFd_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    ::unlink(socket_.c_str());
}

void InstanceListener::Run() {
    // Per-client state: word holds a partly received request, and out queues answers not yet sent.
    struct Client {
        int fd = -1;
        std::array<std::uint8_t, 4> word{};
        std::size_t have = 0;
        // A fixed queue of kMaxPendingBytes, which holds 16 four-byte answers.
        std::array<std::uint8_t, kMaxPendingBytes> out{};
        std::size_t pending = 0;
        int unanswered = 0;  // words that asked for no answer (the raise)
    };
    std::vector<Client> clients;
    clients.reserve(kMaxClients);

    // False when the client is to be dropped.
    const auto flush = [](Client& client) {
        while (client.pending > 0) {
            const ssize_t sent =
                ::send(client.fd, client.out.data(), client.pending, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) {
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            }
            std::memmove(client.out.data(), client.out.data() + sent,
                         client.pending - static_cast<std::size_t>(sent));
            client.pending -= static_cast<std::size_t>(sent);
        }
        return true;
    };
    // Reads one chunk and rebuilds 4-byte words across reads, so 6 bytes then 2 bytes give two
    // words; an orderly close (0 bytes) drops the client.
    const auto serve = [this, &flush](Client& client) {
        std::array<std::uint8_t, kReadChunk> in{};
        const ssize_t got = ::recv(client.fd, in.data(), in.size(), MSG_DONTWAIT);
        if (got == 0) {
            return false;
        }
        if (got < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        for (ssize_t i = 0; i < got; ++i) {
            client.word[client.have++] = in[static_cast<std::size_t>(i)];
            if (client.have < client.word.size()) {
                continue;
            }
            client.have = 0;
            // A word without an answer costs the running copy work on its
            // GUI thread (the raise): one per client, a second drops it
            // before it is handed on.
            if (client.unanswered >= kMaxUnansweredWords) {
                return false;
            }
            // answer_ runs on the listener's thread, once for each complete word.
            const std::optional<std::uint32_t> reply = answer_(GetWord(client.word.data()));
            if (!reply) {
                ++client.unanswered;
                continue;
            }
            // A client that asks without reading its answers is not kept waiting on.
            if (client.pending + 4 > client.out.size()) {
                // A full queue gets one flush first; if the peer still has not read enough to make
                // room for four bytes, it is dropped.
                if (!flush(client) || client.pending + 4 > client.out.size()) {
                    return false;
                }
            }
            PutWord(*reply, client.out.data() + client.pending);
            client.pending += 4;
        }
        // Flushing at the end sends this read's answers at once instead of waiting for POLLOUT.
        return flush(client);
    };

    std::vector<pollfd> polled;
    polled.reserve(2 + kMaxClients);
    for (;;) {
        polled.clear();
        // Entries 0 and 1 are fixed (the wake pipe and the listener), and client i sits at 2 + i;
        // the pass below relies on that layout.
        polled.push_back({wakeRead_, POLLIN, 0});
        polled.push_back({listenFd_, POLLIN, 0});
        for (const Client& client : clients) {
            polled.push_back(
                {client.fd, static_cast<short>(POLLIN | (client.pending > 0 ? POLLOUT : 0)), 0});
        }
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Any poll failure other than EINTR ends the thread as if it had been stopped.
            break;
        }
        // Any event on the wake pipe, data or hang-up, stops the loop.
        if (polled[0].revents != 0) {
            break;
        }
        std::vector<Client> kept;
        kept.reserve(kMaxClients);
        // clients is rebuilt into kept instead of erased in place, so each polled[2 + i] still
        // matches its client throughout the pass.
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            const short events = polled[2 + i].revents;
            bool keep = true;
            if ((events & POLLIN) != 0) {
                keep = serve(client);
            } else if ((events & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
                keep = false;
            }
            if (keep && (events & POLLOUT) != 0) {
                keep = flush(client);
            }
            if (keep) {
                kept.push_back(client);
            } else {
                ::close(client.fd);
            }
        }
        // Clients are accepted only after the pass, so new ones have no polled entry yet and are
        // polled from the next round.
        clients.swap(kept);
        if ((polled[1].revents & POLLIN) != 0) {
            // Keeps accepting until accept4 fails, which empties the backlog the one POLLIN
            // reported.
            for (;;) {
                const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    break;
                }
                // Only this user's own programs are listened to.
                uid_t user = 0;
                if (!PeerUser(fd, user) || user != ::geteuid()) {
                    ::close(fd);
                    continue;
                }
                // With kMaxClients (8) connected, the oldest one, at the front, is closed to make
                // room; a ninth client evicts the first.
                if (clients.size() == static_cast<std::size_t>(kMaxClients)) {
                    ::close(clients.front().fd);
                    clients.erase(clients.begin());
                }
                Client client;
                client.fd = fd;
                clients.push_back(client);
            }
        }
    }
    // Clients still open when the loop ends are closed here; the listening and pipe descriptors
    // are left for the destructor.
    for (const Client& client : clients) {
        ::close(client.fd);
    }
}

// --- InstanceConnection ---

std::unique_ptr<InstanceConnection> InstanceConnection::Connect(const std::filesystem::path& socket,
                                                                std::chrono::milliseconds wait,
                                                                std::string* refused) {
    sockaddr_un address{};
    if (!MakeAddress(socket, address)) {
        return nullptr;
    }
    // One deadline covers all attempts, so a wait of 0 gives a single try.
    const auto deadline = Steady::now() + wait;
    for (;;) {
        // A fresh socket is made for each attempt and closed when that attempt fails.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            return nullptr;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // What listens there must be this user's: another user's program
            // would be told to end this copy, and asked to come forward.
            uid_t user = 0;
            const bool known = PeerUser(fd, user);
            if (!known || user != ::geteuid()) {
                ::close(fd);
                // refused is filled only in this case; for timeouts and other failures it is left
                // untouched.
                if (refused != nullptr) {
                    *refused = socket.string() + " is held by " +
                               (known ? "user " + std::to_string(user) : "an unknown user") +
                               ", not by this user";
                }
                return nullptr;
            }
            return std::unique_ptr<InstanceConnection>(new InstanceConnection(fd));
        }
        const int error = errno;
        ::close(fd);
        // Nothing listens yet, or its queue is full: the running copy may be
        // between taking the lock and listening.
        const bool retry = error == ENOENT || error == ECONNREFUSED || error == EAGAIN;
        if (!retry || Steady::now() >= deadline) {
            return nullptr;
        }
        ::poll(nullptr, 0, std::min(kConnectRetryMs, MillisecondsLeft(deadline)));
    }
}

InstanceConnection::~InstanceConnection() {
    ::close(fd_);
}

// The socket is non-blocking, so a full send buffer gives false rather than waiting, as does a
// partial send; MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE.
bool InstanceConnection::Tell(std::uint32_t word) {
    std::array<std::uint8_t, 4> bytes{};
    PutWord(word, bytes.data());
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

// Reads until four bytes have come, in as many pieces as they arrive; the time left is recomputed
// each round, so wait bounds the whole exchange, not each poll.
std::optional<std::uint32_t> InstanceConnection::Ask(std::uint32_t request,
                                                     std::chrono::milliseconds wait) {
    if (!Tell(request)) {
        return std::nullopt;
    }
    const auto deadline = Steady::now() + wait;
    std::array<std::uint8_t, 4> answer{};
    std::size_t have = 0;
    while (have < answer.size()) {
        pollfd polled{fd_, POLLIN, 0};
        const int ready = ::poll(&polled, 1, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // 0 means the deadline has passed; poll errors other than EINTR also give up.
        if (ready <= 0) {
            return std::nullopt;
        }
        const ssize_t got = ::recv(fd_, answer.data() + have, answer.size() - have, MSG_DONTWAIT);
        // A zero read means the listener closed, for example after dropping this client; EAGAIN or
        // EINTR only loop again.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            return std::nullopt;
        }
        if (got > 0) {
            have += static_cast<std::size_t>(got);
        }
    }
    return GetWord(answer.data());
}

}  // namespace zul::platform
