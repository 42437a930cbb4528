// artbuild: checks and installs the game's pictures, and composes people from their layers.
//
//   artbuild copy SOURCE.svg TARGET.svg
//   artbuild people PEOPLE.csv LAYER_DIR OUT_DIR STAMP
//
// A picture is written only when its text changes, so that a rebuild leaves untouched files alone.
#include "people.h"
#include "svg.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace artbuild;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path.string(), 0, 0, "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void writeIfChanged(const fs::path& path, const std::string& text) {
    std::error_code ignored;
    if (fs::exists(path, ignored)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        if (in && old.str() == text) return;
    }
    fs::create_directories(path.parent_path());
    fs::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw ArtError(temp.string(), 0, 0, "cannot be written");
    }
    fs::rename(temp, path);
}

int copyPicture(const fs::path& source, const fs::path& target) {
    std::string text = readFile(source);
    checkPicture(parseSvg(text, source.string()), source.string());
    writeIfChanged(target, text);
    return 0;
}

int composePeople(const fs::path& csv, const fs::path& layers, const fs::path& out, const fs::path& stamp) {
    Library library = Library::load(layers);
    std::vector<Person> people = readPeople(readFile(csv), csv.string(), library);
    fs::create_directories(out);
    std::set<std::string> written;
    for (const Person& person : people) {
        for (View view : kViews) {
            std::string name = person.key + "_" + suffixOf(view) + ".svg";
            std::string text = compose(person, view);
            // The tool holds itself to the rules it holds the hand-drawn pictures to.
            checkPicture(parseSvg(text, name), name);
            writeIfChanged(out / name, text);
            written.insert(name);
        }
    }
    // The folder is the tool's own: a person taken out of the table leaves no picture behind.
    for (const auto& entry : fs::directory_iterator(out)) {
        std::string name = entry.path().filename().string();
        bool ours = name.ends_with("_portrait.svg") || name.ends_with("_half.svg") || name.ends_with("_head.svg");
        if (entry.is_regular_file() && ours && !written.count(name)) fs::remove(entry.path());
    }
    writeIfChanged(stamp, std::to_string(people.size()) + " people\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "copy") return copyPicture(args[1], args[2]);
        if (args.size() == 5 && args[0] == "people") return composePeople(args[1], args[2], args[3], args[4]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: artbuild copy SOURCE TARGET\n       artbuild people PEOPLE.csv LAYER_DIR OUT_DIR STAMP\n");
    return 2;
}
