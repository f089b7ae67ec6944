// A stand-in for the browser and the text editor in the tests of program starts: writes the
// argument vector it was given, argv[0] included, one argument a line, into started.txt in its
// current directory (the test's), renaming it into place once complete so that a test that
// sees the file sees all of it.
#include <cstdio>

int main(int argc, char** argv) {
    std::FILE* out = std::fopen("started.txt.part", "w");
    if (!out) return 1;
    for (int i = 0; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    if (std::fclose(out) != 0) return 1;
    return std::rename("started.txt.part", "started.txt") == 0 ? 0 : 1;
}
