/*
 * Turns a table of people and folders of SVG layers into finished pictures. Library::load reads
 * the layer files through parseLayer, which refuses what could not be combined later and notes the
 * colour slots a layer paints with. readPeople ties the table's rows to those layers and checks
 * that the needed colours are given, so that compose can stack parts and fill slots without checks
 * of its own. A Person holds pointers into the Library, which must therefore outlive it. Bad input
 * ends the work at the first fault with an ArtError that carries file, line and column, 0 where
 * there is none to name.
 */
#include "people.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace artbuild {

namespace {

// kInk outlines the figure and is what _dark tones are mixed towards, kCard is what _light tones
// are mixed towards, and kPaper and kGold fill and edge the disc behind the figure.
constexpr unsigned kInk = 0x33261d;
constexpr unsigned kCard = 0xfdf7e7;
constexpr unsigned kPaper = 0xf3e8cf;
constexpr unsigned kGold = 0xe0b252;

// The figure every layer is drawn on.
constexpr const char* kFigureBox = "0 0 320 480";
constexpr double kCollarY = 250;  // where robes are drawn to meet the neck

// One step of the stacking order. The part must be a name that partsOf gives for the kind, or no
// layer can ever supply it.
struct PartPlace {
    LayerKind kind;
    const char* part;
};

// Back to front. The robe's hanging arms give way to a prop that brings its own.
constexpr std::array kPartOrder = {
    PartPlace{LayerKind::Hair, "back"},   PartPlace{LayerKind::Headwear, "back"},
    PartPlace{LayerKind::Robe, "body"},   PartPlace{LayerKind::Robe, "arms"},
    PartPlace{LayerKind::Prop, "behind"}, PartPlace{LayerKind::Face, "neck"},
    PartPlace{LayerKind::Robe, "collar"}, PartPlace{LayerKind::Face, "head"},
    PartPlace{LayerKind::Hair, "front"},  PartPlace{LayerKind::Headwear, "front"},
    PartPlace{LayerKind::Prop, "arms"},   PartPlace{LayerKind::Prop, "front"},
};

// The group ids a layer file of this kind may use; parseLayer refuses others. A part added here
// must also get a place in kPartOrder, or it would be accepted and then not drawn.
std::vector<std::string> partsOf(LayerKind kind) {
    switch (kind) {
        case LayerKind::Face: return {"neck", "head"};
        case LayerKind::Hair: return {"back", "front"};
        case LayerKind::Headwear: return {"back", "front"};
        case LayerKind::Robe: return {"body", "arms", "collar"};
        case LayerKind::Prop: return {"behind", "arms", "front"};
    }
    return {};
}

const char* columnOf(LayerKind kind) {
    switch (kind) {
        case LayerKind::Face: return "face";
        case LayerKind::Hair: return "hair";
        case LayerKind::Headwear: return "headwear";
        case LayerKind::Robe: return "robe";
        case LayerKind::Prop: return "prop";
    }
    return "";
}

// For these kinds the word "none" leaves the person's layer pointer null. An empty cell does not
// mean the same: it is looked up as a name and refused.
bool mayBeNone(LayerKind kind) {
    return kind == LayerKind::Hair || kind == LayerKind::Headwear || kind == LayerKind::Prop;
}

// collectSlots and fillSlots both ask this, and they have to agree: a slot filled but not
// collected would escape the check for empty colours in readPeople.
bool isColourAttribute(const std::string& name) {
    return name == "fill" || name == "stroke" || name == "stop-color" || name == "color";
}

// Splits "@robe_dark" into the slot "robe" and the tone "_dark".
bool splitSlot(std::string_view token, std::string& slot, std::string& tone) {
    if (!token.starts_with("@")) return false;
    std::string_view body = token.substr(1);
    // The tone is cut from the end, so a slot whose own name ended in _dark or _light could not be
    // addressed. A plain "@robe" passes through the loop and gets an empty tone.
    for (std::string_view suffix : {"_dark", "_light"}) {
        if (body.ends_with(suffix)) {
            slot = std::string(body.substr(0, body.size() - suffix.size()));
            tone = std::string(suffix);
            return true;
        }
    }
    slot = std::string(body);
    tone.clear();
    return true;
}

bool knownSlot(const std::string& slot) {
    return std::any_of(kSlots.begin(), kSlots.end(), [&](const Slot& s) { return slot == s.name; });
}

// Walks the part depth first, its own group included, and adds base slots without their tones:
// "@robe" and "@robe_dark" together add "robe" once. The list grows across the calls for one
// layer's parts.
void collectSlots(const Element& e, const std::string& file, std::vector<std::string>& slots) {
    for (const Attribute& a : e.attributes) {
        if (!isColourAttribute(a.name) || !a.value.starts_with("@")) continue;
        std::string slot, tone;
        splitSlot(a.value, slot, tone);
        if (!knownSlot(slot)) {
            std::string known;
            for (const Slot& s : kSlots) known += std::string(known.empty() ? "" : ", ") + "@" + s.name;
            throw ArtError(file, e.line, e.column,
                           "unknown colour slot " + a.value + " (slots: " + known + ", each also _dark and _light)");
        }
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    for (const Element& child : e.children) collectSlots(child, file, slots);
}

// Looks at descendants and not at the element itself, since the group's own id is what names the
// part.
void rejectInnerIds(const Element& e, const std::string& file) {
    for (const Element& child : e.children) {
        if (child.attribute("id"))
            throw ArtError(file, child.line, child.column,
                           "ids inside a layer would clash when layers are put together");
        rejectInnerIds(child, file);
    }
}

double numberAttribute(const Element& root, const char* name, double fallback, double low, double high,
                       const std::string& file) {
    const std::string* text = root.attribute(name);
    if (!text) return fallback;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    // The whole text must be the number, so "1.1x" is refused. The range test is written as a
    // negation because NaN fails both comparisons and is then refused too.
    if (end == text->c_str() || *end != '\0' || !(value >= low && value <= high)) {
        std::ostringstream message;
        message << name << "=\"" << *text << "\" must be a number from " << low << " to " << high;
        throw ArtError(file, root.line, root.column, message.str());
    }
    return value;
}

// Blends red, green and blue separately; t = 0 gives a and t = 1 gives b. White mixed with kInk at
// 0.3 has red 255 + (51 - 255) * 0.3 = 193.8, rounded to 194, and in all 0xc2bebb.
unsigned mix(unsigned a, unsigned b, double t) {
    unsigned out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        auto c = static_cast<unsigned>(std::lround(ca + (cb - ca) * t));
        out |= std::min(c, 255u) << shift;
    }
    return out;
}

std::string number(double value) {
    char buffer[32];
    // %g drops trailing zeros and keeps six significant digits, so 1.0 is written as "1" and 0.85
    // as "0.85".
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// One row of a CSV file, with the line it starts on.
struct CsvRow {
    // Counted in the file, not in rows: blank lines and line breaks inside quotes make the two
    // differ.
    int line = 0;
    std::vector<std::string> cells;
};

// Reads the text in one pass, a character at a time. Rows may come out with different lengths;
// readPeople compares them with the header.
std::vector<CsvRow> readCsv(std::string_view text, const std::string& file) {
    std::vector<CsvRow> rows;
    size_t pos = 0;
    int line = 1;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first column's name
    // and make it unknown.
    if (text.starts_with("\xEF\xBB\xBF")) pos = 3;
    while (pos < text.size()) {
        CsvRow row;
        row.line = line;
        std::string cell;
        // The first flag says that the reader is inside quotes, the second that this cell has
        // already had its quoted section. A quote in the middle of a plain cell, as in a"b, is
        // kept as text.
        bool quoted = false, wasQuoted = false;
        for (;;) {
            // The last row needs no line break. Inside quotes the end of the text is an error,
            // reported at the line where the row began.
            if (pos >= text.size()) {
                if (quoted)
                    throw ArtError(file, row.line, static_cast<int>(row.cells.size()) + 1, "unterminated quoted cell");
                break;
            }
            char c = text[pos++];
            if (quoted) {
                if (c == '"') {
                    // Two quotes inside a quoted cell stand for one: "a ""b""" reads as a "b".
                    if (pos < text.size() && text[pos] == '"') {
                        cell += '"';
                        ++pos;
                    } else {
                        quoted = false;
                    }
                } else {
                    // A line break inside quotes belongs to the cell but still counts, or later
                    // rows would report the wrong line.
                    if (c == '\n') ++line;
                    cell += c;
                }
            } else if (c == '"' && cell.empty() && !wasQuoted) {
                quoted = wasQuoted = true;
            } else if (c == ',') {
                row.cells.push_back(std::move(cell));
                cell.clear();
                wasQuoted = false;
            } else if (c == '\r') {
                // Dropped outside quotes, so CRLF files read the same as LF files.
                continue;
            } else if (c == '\n') {
                ++line;
                break;
            } else {
                cell += c;
            }
        }
        // The last cell has no comma after it and is stored here, so "a," gives two cells, the
        // second empty.
        row.cells.push_back(std::move(cell));
        // An empty line yields one empty cell and is skipped. A line of commas is not blank and
        // goes on to fail for its empty key.
        bool blank = row.cells.size() == 1 && row.cells[0].empty();
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

// Also the first half of the keys in Library, so add and find must both build their keys with it.
const char* folderOf(LayerKind kind) {
    switch (kind) {
        case LayerKind::Face: return "face";
        case LayerKind::Hair: return "hair";
        case LayerKind::Headwear: return "headwear";
        case LayerKind::Robe: return "robe";
        case LayerKind::Prop: return "prop";
    }
    return "";
}

// Ends the picture's file name. The clean-up in main.cpp's composePeople spells out the same three
// endings, so a new view has to be added there as well.
const char* suffixOf(View view) {
    switch (view) {
        case View::Portrait: return "portrait";
        case View::Half: return "half";
        case View::Head: return "head";
    }
    return "";
}

// Null means that the layer does not draw this part, which is allowed; compose then leaves it out.
// The pointer reaches into the layer and lasts as long as its parts do.
const Element* Layer::part(const std::string& partName) const {
    for (const auto& [n, e] : parts) {
        if (n == partName) return &e;
    }
    return nullptr;
}

Layer parseLayer(LayerKind kind, const std::string& name, std::string_view text, const std::string& file) {
    Element root = parseSvg(text, file);
    // Throws on every call, which is why the code after a failed check can rely on what was
    // checked, such as a non-null id.
    auto fail = [&](const Element& at, const std::string& message) {
        throw ArtError(file, at.line, at.column, message);
    };
    if (root.name != "svg") fail(root, "a layer's document element must be <svg>");
    const std::string* box = root.attribute("viewBox");
    // Compared as text, so "0,0,320,480" is refused although it means the same box. Layers share
    // one box because compose stacks them without fitting them to each other.
    if (!box || *box != kFigureBox) fail(root, std::string("a layer is drawn on viewBox=\"") + kFigureBox + "\"");
    Layer layer;
    layer.kind = kind;
    layer.name = name;
    layer.file = file;
    // A face decides how the body below it is scaled and where it meets the neck; these attributes
    // are not read from other kinds. Without them the values are 1 and 250, which leave the body
    // as drawn.
    if (kind == LayerKind::Face) {
        layer.bodyScale = numberAttribute(root, "data-body-scale", 1, 0.5, 1.2, file);
        layer.neckY = numberAttribute(root, "data-neck-y", kCollarY, 200, 300, file);
    }
    std::vector<std::string> allowed = partsOf(kind);
    for (const Element& child : root.children) {
        const std::string* id = child.attribute("id");
        if (child.name != "g" || !id) fail(child, "a layer holds only groups named by id: " + joined(allowed));
        if (std::find(allowed.begin(), allowed.end(), *id) == allowed.end()) {
            fail(child, std::string("a ") + folderOf(kind) + " layer has no part \"" + *id + "\"; its parts are " +
                            joined(allowed));
        }
        if (layer.part(*id)) fail(child, "part \"" + *id + "\" is given twice");
        rejectInnerIds(child, file);
        // Slots such as "@robe" are allowed at this stage, as no person has coloured the layer
        // yet.
        for (const Element& drawing : child.children) checkDrawing(drawing, file, ColourRule::AllowSlots, {});
        collectSlots(child, file, layer.slots);
        // A copy loses the id, since hair and headwear both have a "back" and a "front" and the
        // finished picture would repeat them. The id pointer still refers to the untouched child.
        Element part = child;
        part.attributes.erase(std::remove_if(part.attributes.begin(), part.attributes.end(),
                                             [](const Attribute& a) { return a.name == "id"; }),
                              part.attributes.end());
        layer.parts.emplace_back(*id, std::move(part));
    }
    if (layer.parts.empty()) fail(root, "the layer draws nothing");
    return layer;
}

Library Library::load(const std::filesystem::path& dir) {
    Library library;
    for (LayerKind kind : kLayerKinds) {
        std::filesystem::path folder = dir / folderOf(kind);
        // A missing folder is an error, while an empty one passes here and shows up when a person
        // asks for a layer from it.
        if (!std::filesystem::is_directory(folder))
            throw ArtError(folder.string(), 0, 0, "the layer folder is missing");
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
        }
        // Directory order is unspecified; sorting makes the first reported fault the same from run
        // to run.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::ifstream in(path, std::ios::binary);
            std::stringstream buffer;
            buffer << in.rdbuf();
            if (!in) throw ArtError(path.string(), 0, 0, "cannot be read");
            library.add(parseLayer(kind, path.stem().string(), buffer.str(), path.string()));
        }
    }
    return library;
}

void Library::add(Layer layer) {
    std::string key = std::string(folderOf(layer.kind)) + "/" + layer.name;
    // The folder in the key keeps a hair and a robe of the same name apart. A second layer of the
    // same kind and name replaces the first.
    layers_[key] = std::move(layer);
}

// Returns null for an unknown name. Otherwise the pointer refers to the stored layer, and
// readPeople keeps it in the Person.
const Layer* Library::find(LayerKind kind, const std::string& name) const {
    auto it = layers_.find(std::string(folderOf(kind)) + "/" + name);
    return it == layers_.end() ? nullptr : &it->second;
}

std::vector<std::string> Library::names(LayerKind kind) const {
    std::vector<std::string> out;
    for (const auto& [key, layer] : layers_) {
        if (layer.kind == kind) out.push_back(layer.name);
    }
    return out;
}

// Checks the header first and then the rows in order, so that the later code can look up columns
// by name without testing for them.
std::vector<Person> readPeople(std::string_view csv, const std::string& file, const Library& library) {
    std::vector<CsvRow> rows = readCsv(csv, file);
    if (rows.empty()) throw ArtError(file, 1, 0, "the table has no header row");
    const CsvRow& header = rows.front();

    // These columns must all be there, in any order. A "note" column may be added and its cells
    // are never read.
    std::vector<std::string> required = {"key"};
    for (LayerKind kind : kLayerKinds) required.push_back(columnOf(kind));
    for (const Slot& slot : kSlots) required.push_back(slot.column);
    std::map<std::string, int> column;  // name -> index from 0
    for (size_t i = 0; i < header.cells.size(); ++i) {
        std::string name = trimmed(header.cells[i]);
        int at = static_cast<int>(i) + 1;
        if (name != "note" && std::find(required.begin(), required.end(), name) == required.end()) {
            throw ArtError(file, header.line, at, "unknown column \"" + name + "\"");
        }
        if (column.count(name)) throw ArtError(file, header.line, at, "column \"" + name + "\" is given twice");
        column[name] = static_cast<int>(i);
    }
    for (const std::string& name : required) {
        if (!column.count(name)) throw ArtError(file, header.line, 0, "the header lacks the column \"" + name + "\"");
    }

    std::vector<Person> people;
    std::set<std::string> keys;
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.cells.size() != header.cells.size()) {
            // Points at the first cell missing or left over: with 10 header cells, a row of 8
            // reports column 9 and a row of 12 reports column 11.
            throw ArtError(file, row.line, static_cast<int>(std::min(row.cells.size(), header.cells.size())) + 1,
                           "the row has " + std::to_string(row.cells.size()) + " cells, the header " +
                               std::to_string(header.cells.size()));
        }
        auto cell = [&](const std::string& name) { return trimmed(row.cells[static_cast<size_t>(column.at(name))]); };
        auto fail = [&](const std::string& name, const std::string& message) -> ArtError {
            return ArtError(file, row.line, column.at(name) + 1, message);
        };

        Person person;
        person.row = row.line;
        person.key = cell("key");
        // The key becomes the start of a file name, so path separators, dots and capitals are kept
        // out. The casts matter because a negative char is not a valid argument for these
        // functions.
        bool keyOk = !person.key.empty() && std::all_of(person.key.begin(), person.key.end(), [](char c) {
            return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                   c == '_';
        });
        if (!keyOk) throw fail("key", "key \"" + person.key + "\" must be lower-case letters, digits and _");
        if (!keys.insert(person.key).second) throw fail("key", "key \"" + person.key + "\" is given twice");

        // Stored by position in kLayerKinds but read by compose through the enum's value, so the
        // two orders must match.
        for (size_t k = 0; k < kLayerKinds.size(); ++k) {
            LayerKind kind = kLayerKinds[k];
            std::string value = cell(columnOf(kind));
            if (value == "none" && mayBeNone(kind)) continue;
            const Layer* layer = library.find(kind, value);
            if (!layer) {
                std::vector<std::string> known = library.names(kind);
                if (mayBeNone(kind)) known.push_back("none");
                throw fail(columnOf(kind), std::string("unknown ") + columnOf(kind) + " \"" + value +
                                               "\" (known: " + joined(known) + ")");
            }
            person.layers[k] = layer;
        }
        for (const Slot& slot : kSlots) {
            std::string value = cell(slot.column);
            // An empty colour is fine as long as no chosen layer paints with it, which the loop
            // after this one settles.
            if (value.empty()) continue;
            unsigned rgb;
            if (!parseColour(value, rgb))
                throw fail(slot.column,
                           std::string(slot.column) + " \"" + value + "\" is not a colour (#rgb or #rrggbb)");
            person.colours[slot.name] = rgb;
        }
        // Runs once both layers and colours are known. It guarantees that the lookup in fillSlots
        // finds a colour for every slot of the chosen layers.
        for (size_t k = 0; k < kLayerKinds.size(); ++k) {
            const Layer* layer = person.layers[k];
            if (!layer) continue;
            for (const std::string& slotName : layer->slots) {
                if (person.colours.count(slotName)) continue;
                // The search cannot come up empty, as collectSlots let through nothing but names
                // from kSlots.
                const Slot& slot =
                    *std::find_if(kSlots.begin(), kSlots.end(), [&](const Slot& s) { return slotName == s.name; });
                throw fail(slot.column, std::string(columnOf(layer->kind)) + " \"" + layer->name + "\" paints with " +
                                            slot.column + ", which is empty");
            }
        }
        people.push_back(std::move(person));
    }
    return people;
}

namespace {

// Replaces slots with real colours in place, so it must be given a copy of the part. A black slot
// with _light takes 45% of kCard and becomes 0x726f68.
void fillSlots(Element& e, const Person& person) {
    for (Attribute& a : e.attributes) {
        if (!isColourAttribute(a.name) || !a.value.starts_with("@")) continue;
        std::string slot, tone;
        splitSlot(a.value, slot, tone);
        unsigned rgb = person.colours.at(slot);
        if (tone == "_dark") rgb = mix(rgb, kInk, 0.3);
        if (tone == "_light") rgb = mix(rgb, kCard, 0.45);
        a.value = formatColour(rgb);
    }
    for (Element& child : e.children) fillSlots(child, person);
}

Element circle(double cx, double cy, double r) {
    Element e;
    e.name = "circle";
    e.attributes = {{"cx", number(cx)},
                    {"cy", number(cy)},
                    {"r", number(r)},
                    {"fill", formatColour(kPaper)},
                    {"stroke", formatColour(kGold)},
                    {"stroke-width", "4"}};
    return e;
}

}  // namespace

std::string compose(const Person& person, View view) {
    Element svg;
    svg.name = "svg";
    svg.setAttribute("xmlns", "http://www.w3.org/2000/svg");
    // The views crop one and the same drawing. Portrait shows the upper 360 of its 480 units and
    // Half shows it whole without a disc. In Head the disc spans 50 to 270 across, plus 2 for half
    // its edge, and so fits the box from 46 to 274.
    switch (view) {
        case View::Portrait:
            svg.setAttribute("viewBox", "0 0 320 360");
            svg.children.push_back(circle(160, 190, 146));
            break;
        case View::Half: svg.setAttribute("viewBox", kFigureBox); break;
        case View::Head:
            svg.setAttribute("viewBox", "46 34 228 228");
            svg.children.push_back(circle(160, 148, 110));
            break;
    }

    const Layer* face = person.layers[static_cast<size_t>(LayerKind::Face)];
    const Layer* prop = person.layers[static_cast<size_t>(LayerKind::Prop)];
    bool propHasArms = prop && prop->part("arms");
    std::string bodyTransform;
    if (face && (face->bodyScale != 1 || face->neckY != kCollarY)) {
        // Read from right to left: the collar point (160, 250) goes to the origin, the body is
        // scaled there, and the origin goes to the face's neck. With neck 240 and scale 0.9, the
        // collar lands on y 240 and a point at y 350 on 240 + 100 * 0.9 = 330.
        bodyTransform = "translate(160 " + number(face->neckY) + ") scale(" + number(face->bodyScale) +
                        ") translate(-160 -" + number(kCollarY) + ")";
    }

    Element figure;
    figure.name = "g";
    // Set on the group so that shapes inherit them unless they state their own.
    figure.attributes = {{"stroke", formatColour(kInk)},
                         {"stroke-width", "2.5"},
                         {"stroke-linejoin", "round"},
                         {"stroke-linecap", "round"}};
    for (const PartPlace& place : kPartOrder) {
        const Layer* layer = person.layers[static_cast<size_t>(place.kind)];
        if (!layer) continue;
        // A prop with its own arms replaces the robe's arms alone; the robe's body and collar are
        // still drawn.
        if (place.kind == LayerKind::Robe && std::string_view(place.part) == "arms" && propHasArms) continue;
        const Element* part = layer->part(place.part);
        if (!part) continue;
        // Copied because the layer is shared by other people and views, and the steps below change
        // the element.
        Element placed = *part;
        fillSlots(placed, person);
        // Robe and prop follow the face's scale and neck, while face, hair and headwear stay where
        // they were drawn.
        bool body = place.kind == LayerKind::Robe || place.kind == LayerKind::Prop;
        if (body && !bodyTransform.empty()) {
            const std::string* own = placed.attribute("transform");
            // The part's own transform stands last and so applies first, in the layer's
            // coordinates, before the body is moved as a whole.
            placed.setAttribute("transform", own ? bodyTransform + " " + *own : bodyTransform);
        }
        figure.children.push_back(std::move(placed));
    }
    // Added after the disc, because later elements cover earlier ones.
    svg.children.push_back(std::move(figure));
    return writeSvg(svg);
}

}  // namespace artbuild
