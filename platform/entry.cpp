// The process entry point of the program: starts Qt and hands over to the program's WinMain.
// Only the program's executable compiles this file; tests have their own main.
#include "platform/entry.h"

#include "platform/qt/keys.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform_qt::ensure_started();
    QStringList words = QApplication::arguments().mid(1);
    const QByteArray command_line = words.join(QLatin1Char(' ')).toLocal8Bit();
    return WinMain(program_instance(), instance_handle{}, command_line.constData(),
                   show_mode::normal);
}
