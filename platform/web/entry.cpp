// The entry point of the program in a web page: starts the back end and hands over to the
// program's WinMain, whose loops run in the page until Exit. Only the program's page compiles
// this file; the tests have their own main.
#include "platform/entry.h"

#include "platform/core/records.h"

#include <emscripten.h>

int main() {
    platform_core::ensure_started();
    const int result = WinMain(program_instance(), instance_handle{}, "", show_mode::normal);
    EM_ASM({ QVX.ended(); });
    return result;
}
