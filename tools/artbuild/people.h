// People are composed from drawn layers: a face, hair, headwear, robe and prop, each drawn once
// on the same 320 x 480 figure, with colour slots that each row of the people table fills in.
#pragma once

#include "svg.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace artbuild {

// The five kinds of layer, in the order of the table's columns.
enum class LayerKind { Face, Hair, Headwear, Robe, Prop };
inline constexpr std::array kLayerKinds = {LayerKind::Face, LayerKind::Hair, LayerKind::Headwear, LayerKind::Robe,
                                           LayerKind::Prop};
const char* folderOf(LayerKind kind);

// A colour slot: a layer paints "@robe", "@robe_dark" or "@robe_light", and the row gives the
// base colour in the slot's column. The dark and light tones are mixed from it.
struct Slot {
    const char* name;
    const char* column;
};
inline constexpr std::array kSlots = {
    Slot{"skin", "skin"},       Slot{"hair", "hair_color"}, Slot{"hat", "headwear_color"},
    Slot{"robe", "robe_color"}, Slot{"trim", "robe_trim"},  Slot{"prop", "prop_color"},
};

struct Layer {
    LayerKind kind{};
    std::string name;
    std::string file;
    std::vector<std::pair<std::string, Element>> parts;  // named groups, in file order
    std::vector<std::string> slots;                      // slot names the layer paints with
    double bodyScale = 1;                                // faces: how the body is sized to them
    double neckY = 250;                                  // faces: where the collar meets the neck

    const Element* part(const std::string& name) const;
};

class Library {
public:
    // Reads every layer under dir/<kind>/<name>.svg.
    static Library load(const std::filesystem::path& dir);
    void add(Layer layer);

    const Layer* find(LayerKind kind, const std::string& name) const;
    std::vector<std::string> names(LayerKind kind) const;

private:
    std::map<std::string, Layer> layers_;  // "<folder>/<name>"
};

// Parses one layer file's text; `name` is the file's stem.
Layer parseLayer(LayerKind kind, const std::string& name, std::string_view text, const std::string& file);

struct Person {
    std::string key;
    std::array<const Layer*, kLayerKinds.size()> layers{};  // null for "none"
    std::map<std::string, unsigned> colours;                // slot name -> rgb
    int row = 0;
};

// Reads the people table against the library. Any fault names the file, row and column.
std::vector<Person> readPeople(std::string_view csv, const std::string& file, const Library& library);

enum class View { Portrait, Half, Head };
inline constexpr std::array kViews = {View::Portrait, View::Half, View::Head};
const char* suffixOf(View view);

// The finished picture of one person in one view.
std::string compose(const Person& person, View view);

}  // namespace artbuild
