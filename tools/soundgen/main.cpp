// Writes the game's music and effects into the folder given as the only argument.
#include "Effects.h"
#include "SoundFile.h"
#include "Tracks.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

void printUsage(std::FILE* to) {
    std::fprintf(to, "usage: soundgen OUTDIR\n"
                     "Synthesises the game's music and effects into OUTDIR.\n");
}

} // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        printUsage(stdout);
        return 0;
    }
    // A folder name that begins with '-' is far likelier a mistyped option.
    if (argc != 2 || first.empty() || first[0] == '-') {
        printUsage(stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s\n", folder.c_str());
        return 1;
    }

    struct Job {
        const char* name;
        std::function<soundgen::Buffer()> make;
    };
    const std::vector<Job> jobs = {
        {"boss.mp3", soundgen::mainTheme},    {"type1.mp3", soundgen::binaryTheme},
        {"type2.mp3", soundgen::matchTheme},  {"type3.mp3", soundgen::pipesTheme},
        {"coin.wav", soundgen::coinEffect},   {"cash.wav", soundgen::cashEffect},
        {"clock.wav", soundgen::clockEffect},
    };
    // Each file on its own thread: the tracks take a second or two apiece.
    std::atomic<bool> ok{true};
    std::vector<std::thread> threads;
    for (const Job& job : jobs)
        threads.emplace_back([&folder, &ok, &job] {
            if (!soundgen::writeSoundFile((folder / job.name).string(), job.make()))
                ok = false;
        });
    for (std::thread& t : threads)
        t.join();
    return ok ? 0 : 1;
}
