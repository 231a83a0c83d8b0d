// The settings sections end to end against the virtual mouse and zulctl, on
// a stand-in window and inside the real main window.
#include <QApplication>

namespace zul::app::test {
int RunEndToEndTests(int argc, char** argv);
int RunInWindowTests(int argc, char** argv);
}  // namespace zul::app::test

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int failures =
        zul::app::test::RunEndToEndTests(argc, argv) + zul::app::test::RunInWindowTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
