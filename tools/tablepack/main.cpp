// tablepack: packs the readable sources under content/ into the game's table files.
//
//   tablepack table  <Folder/Table> <out.data> --tables DIR --text DIR [--art DIR]...
//   tablepack config <source.csv> <out.data>
//   tablepack texts  <out.data> --text DIR
//   tablepack images <out.data> --text DIR [--art DIR]...
//   tablepack verify <stamp> --tables DIR --text DIR [--art DIR]...
//
// A problem is printed as "file:row:column: error: ..." and stops the build.
#include <fstream>
#include <iostream>

#include "pack.h"

namespace {

int Usage() {
    std::cerr << "usage: tablepack table|config|texts|images|verify ... (see tools/tablepack/main.cpp)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tablepack;
    std::vector<std::string> positional;
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--tables" || arg == "--text" || arg == "--art") && i + 1 < argc) {
            const std::filesystem::path value = argv[++i];
            if (arg == "--tables") settings.tablesDir = value;
            if (arg == "--text") settings.textDir = value;
            if (arg == "--art") settings.artRoots.push_back(value);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty()) return Usage();
    const std::string command = positional[0];
    Report report;
    Content content(settings, report);
    bool ok = false;
    try {
        if (command == "table" && positional.size() == 3) {
            ok = PackTable(content, positional[1], positional[2]);
        } else if (command == "config" && positional.size() == 3) {
            ok = PackConfig(positional[1], positional[2], report);
        } else if (command == "texts" && positional.size() == 2) {
            ok = PackTexts(content, positional[1]);
        } else if (command == "images" && positional.size() == 2) {
            ok = PackImages(content, positional[1]);
        } else if (command == "verify" && positional.size() == 2) {
            ok = Verify(content);
            if (ok) std::ofstream(positional[1]) << "ok\n";
        } else {
            return Usage();
        }
    } catch (const std::exception& error) {
        std::cerr << "tablepack: " << error.what() << '\n';
        return 1;
    }
    report.Print(std::cerr);
    return ok ? 0 : 1;
}
