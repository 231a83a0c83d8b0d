// SPDX-License-Identifier: GPL-2.0-or-later
// A child process, named "zul-holder", that keeps a file open until it is
// released: another program holding the mouse's node.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace zul::test {

class FileHolder {
  public:
    explicit FileHolder(const std::filesystem::path& file) {
        int ready[2];
        int release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            prctl(PR_SET_NAME, "zul-holder");
            const int fd = open(file.c_str(), O_RDONLY);
            const char byte = fd >= 0 ? '1' : '0';
            (void)!write(ready[1], &byte, 1);
            char wait = 0;
            (void)!read(release[0], &wait, 1);  // until the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char byte = 0;
        opened_ = read(ready[0], &byte, 1) == 1 && byte == '1';
        close(ready[0]);
    }
    ~FileHolder() { Release(); }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    void Release() {
        if (pid_ > 0) {
            close(release_);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    pid_t Pid() const { return pid_; }
    bool Opened() const { return opened_; }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool opened_ = false;
};

}  // namespace zul::test
