/*
 * Turns SVG text into a tree of Element values, writes such a tree back as text, and checks that a
 * tree stays within a small set of shapes, colours and references. parseSvg runs a Reader over the
 * text in one forward pass, and each element keeps the line and column of its opening bracket, so
 * the later checks can still point into the source. checkPicture tests the root and gathers the
 * ids of the whole tree before checkDrawing walks it, because a reference may name an element that
 * comes later. The first fault ends the work by throwing an ArtError.
 */
#include "svg.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace artbuild {

namespace {

// Row 12 and column 5 of a.svg give "a.svg:12:5"; a part that is zero is left out.
std::string placeText(const std::string& file, int row, int column) {
    std::string text = file;
    if (row > 0) text += ":" + std::to_string(row);
    if (column > 0) text += ":" + std::to_string(column);
    return text;
}

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes outside ASCII.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ':' || c == '.';
}

// A recursive-descent parser with a single cursor. It keeps a view of the text and a reference to
// the file name, so both must outlive it. The cursor moves only through advance(), which keeps
// line_ and column_ in step with pos_.
class Reader {
public:
    Reader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    Element document() {
        skipMisc();
        if (atEnd() || peek() != '<') fail("the file holds no element");
        Element root = element();
        skipMisc();
        if (!atEnd()) fail("text after the end of the document");
        return root;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    // Needs atEnd() to be false; callers test that first.
    char peek() const { return text_[pos_]; }
    bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

    // Counts columns in characters, not bytes: UTF-8 continuation bytes (10xxxxxx) add nothing, so
    // a two-byte letter moves the column by one. Stopping at the end of the text keeps pos_ within
    // range for the substr in startsWith.
    void advance(size_t n = 1) {
        for (size_t i = 0; i < n && pos_ < text_.size(); ++i) {
            if (text_[pos_] == '\n') {
                ++line_;
                column_ = 1;
            } else if ((static_cast<unsigned char>(text_[pos_]) & 0xC0) != 0x80) {
                ++column_;
            }
            ++pos_;
        }
    }

    [[noreturn]] void fail(const std::string& message) const { throw ArtError(file_, line_, column_, message); }

    void skipSpace() {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(peek()))) advance();
    }

    // On failure the cursor has not moved yet, so the error points at the start of the
    // unterminated piece.
    void skipUntil(std::string_view end, const char* what) {
        size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) fail(std::string("unterminated ") + what);
        advance(found + end.size() - pos_);
    }

    // White space, comments and the declaration between elements.
    void skipMisc() {
        for (;;) {
            skipSpace();
            // Must be tested before the bare "<!" below, or comments would be refused as doctypes.
            if (startsWith("<!--")) {
                skipUntil("-->", "comment");
            } else if (startsWith("<?")) {
                skipUntil("?>", "declaration");
            } else if (startsWith("<!")) {
                fail("doctypes and entity declarations are not allowed");
            } else {
                return;
            }
        }
    }

    std::string name() {
        size_t start = pos_;
        while (!atEnd() && isNameChar(peek())) advance();
        if (start == pos_) fail("a name was expected");
        return std::string(text_.substr(start, pos_ - start));
    }

    // Expects the cursor on '<' and leaves it just past the element's end. Calls itself for each
    // child, so the nesting of the source becomes the nesting of the calls.
    Element element() {
        Element e;
        e.line = line_;
        e.column = column_;
        advance();  // '<'
        e.name = name();
        for (;;) {
            skipSpace();
            if (atEnd()) fail("unterminated tag <" + e.name + ">");
            if (startsWith("/>")) {
                advance(2);
                return e;
            }
            if (peek() == '>') {
                advance();
                break;
            }
            Attribute a;
            a.name = name();
            skipSpace();
            if (atEnd() || peek() != '=') fail("attribute " + a.name + " has no value");
            advance();
            skipSpace();
            if (atEnd() || (peek() != '"' && peek() != '\'')) fail("attribute " + a.name + " is not quoted");
            char quote = peek();
            advance();
            // Only the quote that opened the value closes it, so the other kind may stand inside.
            size_t end = text_.find(quote, pos_);
            if (end == std::string_view::npos) fail("unterminated value of " + a.name);
            a.value = std::string(text_.substr(pos_, end - pos_));
            if (a.value.find('<') != std::string::npos) fail("'<' inside the value of " + a.name);
            advance(end - pos_ + 1);
            // Tested before the push, while e holds only earlier attributes. Later lookups return
            // the first match, so a duplicate would otherwise go unnoticed.
            if (e.attribute(a.name)) fail("attribute " + a.name + " is given twice");
            e.attributes.push_back(std::move(a));
        }
        for (;;) {
            skipSpace();
            if (!atEnd() && peek() != '<') fail("<" + e.name + "> holds text; pictures draw no letters");
            if (atEnd()) fail("<" + e.name + "> is never closed");
            if (startsWith("</")) {
                // Saved before the name is read, so that a mismatch is reported at the start of
                // the closing tag and not after it.
                int line = line_, column = column_;
                advance(2);
                std::string closing = name();
                if (closing != e.name)
                    throw ArtError(file_, line, column, "</" + closing + "> closes <" + e.name + ">");
                skipSpace();
                if (atEnd() || peek() != '>') fail("malformed closing tag");
                advance();
                return e;
            }
            if (startsWith("<!--")) {
                skipUntil("-->", "comment");
            } else if (startsWith("<!") || startsWith("<?")) {
                fail("markup other than elements inside <" + e.name + ">");
            } else {
                e.children.push_back(element());
            }
        }
    }

    std::string_view text_;
    const std::string& file_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
};

// Values go out exactly as stored: the reader leaves entities undecoded, and escaping them here
// would escape them twice. The root's children and grandchildren each start a new line, while
// anything deeper runs on without breaks.
void writeInto(const Element& e, std::string& out, int depth) {
    out += '<';
    out += e.name;
    for (const Attribute& a : e.attributes) {
        out += ' ';
        out += a.name;
        out += "=\"";
        out += a.value;
        out += '"';
    }
    if (e.children.empty()) {
        out += "/>";
    } else {
        out += '>';
        for (const Element& child : e.children) {
            if (depth < 2) out += '\n';
            writeInto(child, out, depth + 1);
        }
        if (depth < 2) out += '\n';
        out += "</";
        out += e.name;
        out += '>';
    }
}

// "svg" is absent, so a nested <svg> is refused; checkPicture tests the root's name itself.
constexpr std::array kDrawingElements = {
    "g",        "defs",    "path",           "rect",           "circle", "ellipse", "line",
    "polyline", "polygon", "linearGradient", "radialGradient", "stop",   "use",
};

constexpr std::array kColourAttributes = {"fill", "stroke", "stop-color", "color"};

// Tests the form only, not whether such a slot exists: "@robe_dark" passes, "@" and "@Robe" do
// not.
bool isColourSlot(std::string_view value) {
    if (value.size() < 2 || value[0] != '@') return false;
    return std::all_of(value.begin() + 1, value.end(),
                       [](char c) { return std::islower(static_cast<unsigned char>(c)) || c == '_'; });
}

// Keeps duplicates, which checkPicture relies on to find an id given twice.
void collectIds(const Element& e, std::vector<std::string>& ids) {
    if (const std::string* id = e.attribute("id")) ids.push_back(*id);
    for (const Element& child : e.children) collectIds(child, ids);
}

bool knownId(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The base class is initialised first, so the message is built from file before file is moved into
// file_.
ArtError::ArtError(std::string file, int row, int column, const std::string& message)
    : std::runtime_error(placeText(file, row, column) + ": " + message),
      file_(std::move(file)),
      row_(row),
      column_(column) {}

// The pointer leads into the attributes vector, so adding an attribute may invalidate it. Null
// means absent, which differs from an empty value.
const std::string* Element::attribute(std::string_view key) const {
    for (const Attribute& a : attributes) {
        if (a.name == key) return &a.value;
    }
    return nullptr;
}

// An existing attribute keeps its place in the order; a new one goes last.
void Element::setAttribute(std::string_view key, std::string value) {
    for (Attribute& a : attributes) {
        if (a.name == key) {
            a.value = std::move(value);
            return;
        }
    }
    attributes.push_back({std::string(key), std::move(value)});
}

Element parseSvg(std::string_view text, const std::string& file) { return Reader(text, file).document(); }

std::string writeSvg(const Element& element) {
    std::string out;
    writeInto(element, out, 0);
    out += '\n';
    return out;
}

// Leaves rgb untouched when it returns false.
bool parseColour(std::string_view text, unsigned& rgb) {
    if (text.size() != 4 && text.size() != 7) return false;
    if (text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else {
            return false;
        }
        value = value * 16 + digit;
        // The short form doubles each digit: "#1af" grows through 0x11 and 0x11aa to 0x11aaff.
        if (text.size() == 4) value = value * 16 + digit;
    }
    rgb = value;
    return true;
}

std::string formatColour(unsigned rgb) {
    // Room for '#', six digits and the terminating null; the mask below keeps the number to six
    // digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb & 0xFFFFFFu);
    return buffer;
}

// Checks one element and then its children. ids must hold the ids of the whole document, not just
// of this subtree.
void checkDrawing(const Element& e, const std::string& file, ColourRule rule, const std::vector<std::string>& ids) {
    auto fail = [&](const std::string& message) { throw ArtError(file, e.line, e.column, message); };
    if (std::find(kDrawingElements.begin(), kDrawingElements.end(), e.name) == kDrawingElements.end()) {
        fail("<" + e.name + "> is not drawn by the renderer; use paths and plain shapes");
    }
    for (const Attribute& a : e.attributes) {
        if (a.name == "class" || a.name == "style")
            fail("attribute " + a.name + ": write presentation attributes instead");
        if (a.name.starts_with("on")) fail("attribute " + a.name + ": pictures run no script");
        if (a.name == "href" || a.name == "xlink:href") {
            if (!a.value.starts_with("#") || !knownId(ids, std::string_view(a.value).substr(1))) {
                fail(a.name + "=\"" + a.value + "\" names nothing in this file");
            }
            // A reference is not a colour, so fill="url(#sky)" must leave the loop before the
            // colour test, which would refuse it.
            continue;
        }
        size_t url = a.value.find("url(");
        if (url != std::string::npos) {
            size_t close = a.value.find(')', url);
            // For "url(#sky)", url is 0 and close is 8, so four characters from index 4 give
            // "#sky". With no closing bracket the rest is taken, and the next test refuses it.
            std::string_view inside = std::string_view(a.value).substr(
                url + 4, close == std::string::npos ? std::string::npos : close - url - 4);
            if (close == std::string::npos || !inside.starts_with("#") || !knownId(ids, inside.substr(1))) {
                fail(a.name + "=\"" + a.value + "\" names nothing in this file");
            }
            continue;
        }
        if (std::find(kColourAttributes.begin(), kColourAttributes.end(), a.name) != kColourAttributes.end()) {
            unsigned rgb;
            bool ok = a.value == "none" || parseColour(a.value, rgb) ||
                      (rule == ColourRule::AllowSlots && isColourSlot(a.value));
            if (!ok) fail(a.name + "=\"" + a.value + "\" is not a colour (#rgb, #rrggbb or none)");
        }
    }
    for (const Element& child : e.children) checkDrawing(child, file, rule, ids);
}

void checkPicture(const Element& root, const std::string& file) {
    auto fail = [&](const std::string& message) { throw ArtError(file, root.line, root.column, message); };
    if (root.name != "svg") fail("the document element must be <svg>");
    const std::string* ns = root.attribute("xmlns");
    if (!ns || *ns != "http://www.w3.org/2000/svg") fail("<svg> lacks xmlns=\"http://www.w3.org/2000/svg\"");
    const std::string* viewBox = root.attribute("viewBox");
    double x, y, w, h;
    // The numbers must be separated by white space: "0 0 320 480" passes, but "0,0,320,480" stops
    // after the first number. The size is read only once all four are filled.
    if (!viewBox || std::sscanf(viewBox->c_str(), "%lf %lf %lf %lf", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0) {
        fail("<svg> needs a viewBox of four numbers with a positive size");
    }
    std::vector<std::string> ids;
    collectIds(root, ids);
    for (size_t i = 0; i < ids.size(); ++i) {
        if (std::find(ids.begin() + static_cast<long>(i) + 1, ids.end(), ids[i]) != ids.end())
            fail("id \"" + ids[i] + "\" is given twice");
    }
    bool usesXlink = false;
    // Repeated here because checkDrawing never sees the root.
    for (const Attribute& a : root.attributes) {
        if (a.name == "style" || a.name == "class")
            fail("attribute " + a.name + ": write presentation attributes instead");
    }
    // Walks the tree with an explicit stack; the order does not matter, since only the presence of
    // one attribute is sought.
    std::vector<const Element*> stack = {&root};
    while (!stack.empty()) {
        const Element* e = stack.back();
        stack.pop_back();
        if (e->attribute("xlink:href")) usesXlink = true;
        for (const Element& c : e->children) stack.push_back(&c);
    }
    if (usesXlink && !root.attribute("xmlns:xlink")) fail("xlink:href is used but xmlns:xlink is not declared");
    // Starts at the children because checkDrawing would refuse the name "svg". Plain means that a
    // colour slot still left in a finished picture is an error.
    for (const Element& child : root.children) checkDrawing(child, file, ColourRule::Plain, ids);
}

}  // namespace artbuild
