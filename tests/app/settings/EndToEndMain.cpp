// The settings sections end to end against the virtual mouse and zulctl.
#include <QApplication>

namespace zul::app::test {
int RunEndToEndTests(int argc, char** argv);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return zul::app::test::RunEndToEndTests(argc, argv) == 0 ? 0 : 1;
}
