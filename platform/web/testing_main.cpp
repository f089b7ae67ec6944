// The main of the test programs that drive windows in the page.
#include "platform/testing.h"

int main(int argc, char** argv) {
    return run_offscreen_tests(argc, argv);
}
