// soundgen: renders sound recipes into WAV files, and checks the sound table against them.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "soundgen/catalog.h"
#include "soundgen/instrument.h"
#include "soundgen/render.h"
#include "soundgen/sound_table.h"
#include "soundgen/wav.h"

namespace {

constexpr const char* kUsage =
    "usage: soundgen --out DIR RECIPE...         render each recipe into DIR/<name>.wav\n"
    "       soundgen --check-table CSV [--stamp FILE] RECIPE...\n"
    "                                            check that the table has one row per clip\n"
    "       soundgen --instruments               list the instruments and their settings\n";

// Upper bound on the threads at work, the calling thread included.
constexpr unsigned kMostThreads = 4;

/// Renders and writes the clips on a few threads: a voice set is hundreds of independent clips.
void RenderAll(const std::filesystem::path& out, const std::vector<soundgen::Recipe>& recipes) {
    // Index of the next clip to take. Each atomic increment hands an index to one thread only, so
    // no clip is rendered twice and the recipes, which are only read, need no lock.
    std::atomic<std::size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            // An exception that left a thread's function would end the whole process, so it is
            // caught here and carried back to the caller.
            try {
                soundgen::WriteWav(out / (recipes[i].name + ".wav"), soundgen::Render(recipes[i]));
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
                // Moving the index to the end makes the other threads stop after the clip they are
                // on. Clips already written stay on disk.
                next = recipes.size();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp raises that to 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    std::vector<std::jthread> pool;
    // Counts from 1 because the calling thread works too: with 4 threads and 2 recipes one thread
    // is started, and with no recipes none.
    for (unsigned t = 1; t < std::min<std::size_t>(threads, recipes.size()); ++t) pool.emplace_back(work);
    work();
    // Destroying a jthread joins it, so from here on no worker runs and failure can be read
    // without the lock.
    pool.clear();
    if (failure) std::rethrow_exception(failure);
}

int Render(const std::filesystem::path& out, const std::vector<std::filesystem::path>& files) {
    std::filesystem::create_directories(out);
    // Every file is loaded before rendering begins, so a bad recipe stops the run before any clip
    // is written.
    std::vector<soundgen::Recipe> recipes;
    for (const std::filesystem::path& file : files) {
        for (soundgen::Recipe& recipe : soundgen::LoadRecipes(file)) recipes.push_back(std::move(recipe));
    }
    RenderAll(out, recipes);
    return 0;
}

int CheckTable(const std::filesystem::path& table, const std::filesystem::path& stamp,
               const std::vector<std::filesystem::path>& recipes) {
    std::set<std::string> clips;
    for (const std::filesystem::path& file : recipes) {
        for (const soundgen::Recipe& recipe : soundgen::LoadRecipes(file)) {
            // The name alone decides the WAV file's name, so it must be unique across all the
            // files, not just within one; insert reports false for a name already present.
            if (!clips.insert(recipe.name).second) {
                std::cerr << file.string() << ": a second recipe makes the clip " << recipe.name << "\n";
                return 1;
            }
        }
    }
    const std::vector<std::string> problems = soundgen::CheckSoundTable(soundgen::ReadText(table), clips);
    for (const std::string& problem : problems) std::cerr << table.string() << ": " << problem << "\n";
    if (!problems.empty()) return 1;
    // Reached only when the table has no problems, so a failed check leaves an earlier stamp as it
    // was.
    if (!stamp.empty()) std::ofstream(stamp) << clips.size() << " clips\n";
    return 0;
}

int ListInstruments() {
    for (const soundgen::Instrument& instrument : soundgen::Instruments()) {
        std::cout << instrument.name << " - " << instrument.meaning << "\n";
        for (const soundgen::ParamSpec& p : instrument.params)
            std::cout << "    " << p.name << "=" << p.fallback << "  (" << p.low << " .. " << p.high << ") "
                      << p.meaning << "\n";
    }
    std::cout << "every instrument also takes:\n";
    for (const soundgen::ParamSpec& p : soundgen::CommonParams())
        std::cout << "    " << p.name << "=" << p.fallback << "  (" << p.low << " .. " << p.high << ") " << p.meaning
                  << "\n";
    return 0;
}

}  // namespace

// Exit status is 0 on success, 1 when the work or a check fails, and 2 when the arguments fit no
// form in the usage text.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 1 && args[0] == "--instruments") return ListInstruments();
        if (args.size() >= 3 && args[0] == "--out")
            return Render(args[1], std::vector<std::filesystem::path>(args.begin() + 2, args.end()));
        if (args.size() >= 3 && args[0] == "--check-table") {
            std::size_t first = 2;
            std::filesystem::path stamp;
            // The option and its file take two places, so the recipes start at index 4 instead of
            // 2. Asking for five arguments makes sure that at least one recipe follows.
            if (args.size() >= 5 && args[2] == "--stamp") stamp = args[3], first = 4;
            return CheckTable(args[1], stamp,
                              std::vector<std::filesystem::path>(args.begin() + static_cast<long>(first), args.end()));
        }
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << "\n";
        return 1;
    }
}
