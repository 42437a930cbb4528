// A small reader and writer for the SVG that the art sources are written in, and the rules that
// keep a picture within what the game's SVG renderer draws.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace artbuild {

// A fault in a source file, with the place where it was found. Rows and columns count from 1;
// 0 means the fault belongs to the whole file or row.
class ArtError : public std::runtime_error {
public:
    ArtError(std::string file, int row, int column, const std::string& message);

    const std::string& file() const { return file_; }
    int row() const { return row_; }
    int column() const { return column_; }

private:
    std::string file_;
    int row_;
    int column_;
};

struct Attribute {
    std::string name;
    std::string value;  // as written, entities left alone
};

struct Element {
    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    int line = 0;
    int column = 0;

    const std::string* attribute(std::string_view key) const;
    void setAttribute(std::string_view key, std::string value);
};

// Parses one document. Comments and the XML declaration are skipped; a doctype, an entity
// declaration, character data other than white space and a malformed tag are errors.
Element parseSvg(std::string_view text, const std::string& file);

// Writes an element and its children as compact SVG text.
std::string writeSvg(const Element& element);

// What a colour attribute may hold in a layer before its colours are filled in.
enum class ColourRule { Plain, AllowSlots };

// Checks that a finished picture uses only the drawing elements, attributes and references
// that the renderer supports, so that a picture that would draw wrongly stops the build.
void checkPicture(const Element& root, const std::string& file);

// The element-level checks of checkPicture, without the rules for the document root. Layers of
// people use these with colour slots allowed.
void checkDrawing(const Element& element, const std::string& file, ColourRule rule,
                  const std::vector<std::string>& ids);

// Parses "#rgb" or "#rrggbb"; returns false for anything else.
bool parseColour(std::string_view text, unsigned& rgb);
std::string formatColour(unsigned rgb);

}  // namespace artbuild
