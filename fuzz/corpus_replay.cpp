// Runs a fuzz target over files instead of under libFuzzer: every file named, and every file in
// every folder named, is handed once to LLVMFuzzerTestOneInput. The normal and the sanitizer
// test runs replay each target's seeds this way, so that an input once found by fuzzing and kept
// in fuzz/corpus/ stays a test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// The files to replay, with absolute names: a target may change its working directory.
std::vector<fs::path> inputs(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        fs::path named = fs::absolute(argv[i]);
        if (!fs::is_directory(named)) {
            files.push_back(named);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(named))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> files = inputs(argc, argv);
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& file : files) {
        std::string bytes = contents(file);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", files.size());
    return files.empty() ? 1 : 0;
}
