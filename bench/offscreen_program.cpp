// The bench's one offscreen application.
#include "bench/offscreen_program.h"

#include "app/window_classes.h"
#include "resources/register_resources.h"

#include <QApplication>

// Does the set-up in a local static's initialiser, so only the first call runs it.
void start_offscreen_program() {
    static const bool started = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for its whole life, so both are
        // static.
        static int argc = 1;
        static char name[] = "quadrivex_bench";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives until the program ends
        register_resources();
        register_window_classes();
        return true;
    }();
    (void)started;
}
