// A helper program for the tests of start_program: writes each argument after the first on a
// line of its own into the file named by the first, then renames it into place.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string target = argv[1], partial = target + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (!out) return 1;
    for (int i = 2; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return std::rename(partial.c_str(), target.c_str()) == 0 ? 0 : 1;
}
