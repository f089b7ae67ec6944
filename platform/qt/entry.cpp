// The process entry point of the program: starts Qt and hands over to the program's WinMain.
// Only the program's executable compiles this file; tests have their own main.
#include "platform/entry.h"

#include "platform/core/records.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool is_set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt would stop with a long complaint about its platform plugin when there is no screen to
// open; say plainly what is missing instead. A platform chosen on purpose (QT_QPA_PLATFORM,
// such as offscreen or vnc) is left to Qt.
bool display_available() {
    if (is_set("DISPLAY") || is_set("WAYLAND_DISPLAY")) return true;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && *platform && std::strncmp(platform, "xcb", 3) != 0 &&
           std::strncmp(platform, "wayland", 7) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!display_available()) {
        std::fprintf(stderr, "quadrivex: no display to show the program on (neither DISPLAY nor "
                             "WAYLAND_DISPLAY is set); start it from a desktop session.\n");
        return 1;
    }
    QApplication application(argc, argv);
    platform_core::ensure_started();
    QStringList words = QApplication::arguments().mid(1);
    const QByteArray command_line = words.join(QLatin1Char(' ')).toLocal8Bit();
    return WinMain(program_instance(), instance_handle{}, command_line.constData(),
                   show_mode::normal);
}
