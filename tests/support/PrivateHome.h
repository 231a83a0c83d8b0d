// SPDX-License-Identifier: GPL-2.0-or-later
// One private folder serving as the home, runtime, data, config and
// temporary folder of a test process. Made at the start of main(), before
// anything reads the environment: GLib reads the user folders once per
// process.
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace zul::test {

class PrivateHome {
  public:
    PrivateHome() {
        QFile::setPermissions(
            home_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char* name :
             {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"}) {
            qputenv(name, home_.path().toLocal8Bit());
        }
    }

    QString Path() const { return home_.path(); }

  private:
    QTemporaryDir home_;
};

}  // namespace zul::test
