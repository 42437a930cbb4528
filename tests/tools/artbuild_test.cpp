/*
 * Feeds small SVG texts, layers and CSV tables to the art tool and checks what it accepts, what it
 * composes and where it places each fault. Single pictures go through parseSvg and then
 * checkPicture. Layers go through parseLayer into a Library, readPeople checks table rows against
 * that library, and compose stacks the chosen parts into one SVG text. The composed text is then
 * sent back through the picture checks. Faults are compared by row, column and a piece of the
 * message, so the line breaks and spaces inside the test strings are part of what is tested.
 */
#include "people.h"
#include "svg.h"

#include <gtest/gtest.h>

#include <functional>

using namespace artbuild;

namespace {

// Expects `action` to fail with an ArtError at the given place whose message holds `words`.
void expectFault(const std::function<void()>& action, int row, int column, const std::string& words) {
    // Reaching the line after the action means nothing was thrown, which is itself the failure. An
    // exception of another type is not caught here and fails the test through gtest.
    try {
        action();
        ADD_FAILURE() << "no fault; expected one mentioning \"" << words << "\"";
    } catch (const ArtError& e) {
        // The full message is printed with each mismatch, since a wrong place is hard to
        // understand without it.
        EXPECT_EQ(e.row(), row) << e.what();
        EXPECT_EQ(e.column(), column) << e.what();
        EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
}

// Runs both stages, so a case need not say whether parsing or checking finds its fault.
void checkText(const std::string& text) { checkPicture(parseSvg(text, "p.svg"), "p.svg"); }

// The opening tag ends without a line break, so the body begins on row 1, behind that tag.
std::string picture(const std::string& body) {
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)~" + body + "</svg>";
}

TEST(Picture, PlainShapesGradientsAndInnerReferencesPass) {
    EXPECT_NO_THROW(checkText(picture(R"~(
        <!-- a comment -->
        <defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#efcf9f"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
        <g stroke="#33261d" stroke-linejoin="round"><rect width="64" height="64" fill="url(#sky)"/>
        <path d="M0 0L9 9" fill="none"/><circle r="3" fill="#b8382b"/></g>)~")));
    // The older xlink:href form must resolve as well, here to a group that stands in defs.
    EXPECT_NO_THROW(checkText(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 9 9">
        <defs><g id="roof"><path d="M0 0h9"/></g></defs><use xlink:href="#roof" x="2"/></svg>)~"));
}

TEST(Picture, WhatTheRendererCannotDrawIsRejectedWhereItStands) {
    // The column counts from 1 within the body, because the wrapper below puts the body at the
    // start of row 2. In the first case the stray x follows the six characters of the opening tag,
    // so it stands at 7. A bad attribute is placed at the start of its element, hence the many
    // cases at 1.
    struct Case {
        std::string body;
        int column;
        std::string words;
    } cases[] = {
        {"<text>x</text>", 7, "holds text"},
        {"<g><text/></g>", 4, "<text> is not drawn"},
        {"<filter id=\"f\"/>", 1, "<filter>"},
        {"<mask id=\"m\"/>", 1, "<mask>"},
        {"<image href=\"a.png\"/>", 1, "<image>"},
        {"<rect class=\"red\"/>", 1, "attribute class"},
        {"<rect style=\"fill:red\"/>", 1, "attribute style"},
        {"<rect onclick=\"x()\"/>", 1, "script"},
        {"<use href=\"other.svg#a\"/>", 1, "names nothing"},
        {"<rect fill=\"url(#missing)\"/>", 1, "names nothing"},
        {"<rect fill=\"url(http://x/y)\"/>", 1, "names nothing"},
        {"<rect fill=\"red\"/>", 1, "is not a colour"},
        {"<rect stroke=\"#12345\"/>", 1, "is not a colour"},
        {"<rect fill=\"@robe\"/>", 1, "is not a colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The line break after the opening svg tag puts every body on row 2. A slot such as @robe
        // is a fault here, as a finished picture must hold real colours; layers may use it.
        expectFault(
            [&] { checkText("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n" + c.body + "</svg>"); },
            2, c.column, c.words);
    }
}

TEST(Picture, DocumentFaultsAreRejected) {
    expectFault([] { checkText("<svg viewBox=\"0 0 9 9\"/>"); }, 1, 1, "xmlns");
    expectFault([] { checkText("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"); }, 1, 1, "viewBox");
    // A viewBox that is present but has zero width is refused like a missing one.
    expectFault([] { checkText("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 9\"/>"); }, 1, 1, "viewBox");
    expectFault([] { checkText("<!DOCTYPE svg [<!ENTITY x \"y\">]><svg/>"); }, 1, 1, "doctype");
    // A repeated id is placed at the start of the document, not at the second group.
    expectFault([] { checkText(picture("<g id=\"a\"/><g id=\"a\"/>")); }, 1, 1, "twice");
    // The place is that of the wrong closing tag: two spaces and the three characters of the open
    // group come before it, so it stands at column 6.
    expectFault([] { checkText("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n  <g></svg>"); }, 2, 6,
                "closes <g>");
    // Column 11 is the bare value itself, behind two spaces and the eight characters up to and
    // including the equals sign.
    expectFault(
        [] { checkText("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 9 9\">\n  <rect x=1/></svg>"); }, 2, 11,
        "not quoted");
}

// A small library whose parts paint with marker colours, so that the order of parts in a
// composed picture can be read off its text.
Library fixtureLibrary() {
    // Layers share this 320 by 480 canvas, and a layer with another viewBox is refused. Fixed
    // colours from #000001 to #000005 mark parts that take no colour from the table; names with @
    // are slots filled from a person's row.
    const std::string open = R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 480">)~";
    Library library;
    library.add(parseLayer(
        LayerKind::Face, "adult",
        open +
            R"~(<g id="neck"><path fill="#000001"/></g><g id="head"><path fill="@skin"/><path fill="@hair_dark"/></g></svg>)~",
        "adult.svg"));
    // The child has no neck part and carries its own body scale and neck height, which the
    // composition test finds again in the transform of the body.
    library.add(parseLayer(
        LayerKind::Face, "child",
        R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 480" data-body-scale="0.75" data-neck-y="240"><g id="head"><path fill="@skin"/></g></svg>)~",
        "child.svg"));
    // The hair has a part behind the head and one before it. The front paints with @hair, so a row
    // that picks this bun must give hair_color.
    library.add(parseLayer(
        LayerKind::Hair, "bun",
        open + R"~(<g id="back"><path fill="#000002"/></g><g id="front"><path fill="@hair"/></g></svg>)~", "bun.svg"));
    library.add(parseLayer(LayerKind::Headwear, "cap", open + R"~(<g id="front"><path fill="@hat_light"/></g></svg>)~",
                           "cap.svg"));
    library.add(parseLayer(
        LayerKind::Robe, "gown",
        open +
            R"~(<g id="body"><path fill="@robe"/></g><g id="arms"><path fill="#000003"/></g><g id="collar"><path fill="@trim"/></g></svg>)~",
        "gown.svg"));
    // This prop brings its own arms, which take the place of the gown's. The transform on its
    // front group must survive composing.
    library.add(parseLayer(
        LayerKind::Prop, "fan",
        open +
            R"~(<g id="arms"><path fill="#000004"/></g><g id="front" transform="rotate(5)"><path fill="@prop"/></g></svg>)~",
        "fan.svg"));
    // The cup has no arms and no colour slot, so the gown's arms stay and prop_color may be empty.
    library.add(
        parseLayer(LayerKind::Prop, "cup", open + R"~(<g id="front"><path fill="#000005"/></g></svg>)~", "cup.svg"));
    return library;
}

// The expected columns of faulty rows are positions in this list, counted from 1: robe is 8,
// prop_color 12 and note 13.
const std::string kHeader =
    "key,face,skin,hair,hair_color,headwear,headwear_color,robe,robe_color,robe_trim,prop,prop_color,note\n";

TEST(Layer, FaultsNameTheLayerFileAndLine) {
    // The line break at the end puts the layer's content on row 2, counted from column 1.
    const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 480\">\n";
    expectFault([&] { parseLayer(LayerKind::Robe, "x", open + "<g id=\"sleeve\"/></svg>", "x.svg"); }, 2, 1,
                "has no part \"sleeve\"");
    // The opening group tag is 13 characters long, so the path inside it starts at column 14.
    expectFault(
        [&] { parseLayer(LayerKind::Robe, "x", open + "<g id=\"body\"><path fill=\"@gown\"/></g></svg>", "x.svg"); }, 2,
        14, "unknown colour slot @gown");
    // Parts of several layers end up in one document, where a repeated id is a fault, so an id
    // inside a part is refused.
    expectFault([&] { parseLayer(LayerKind::Robe, "x", open + "<g id=\"body\"><g id=\"y\"/></g></svg>", "x.svg"); }, 2,
                14, "clash");
    expectFault([&] { parseLayer(LayerKind::Robe, "x", open + "<path/></svg>", "x.svg"); }, 2, 1, "only groups");
    expectFault(
        [&] {
            parseLayer(LayerKind::Robe, "x", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 64 64\"/>",
                       "x.svg");
        },
        1, 1, "viewBox");
    expectFault(
        [&] {
            parseLayer(LayerKind::Face, "x",
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 480\" data-body-scale=\"big\"/>",
                       "x.svg");
        },
        1, 1, "data-body-scale");
}

TEST(People, BadRowsStopWithRowAndColumn) {
    Library library = fixtureLibrary();
    // A valid row comes before each bad one, so the fault must be placed at the bad row, and the
    // key hero is already taken for the duplicate case. The colour #333 shows that three digits
    // are accepted.
    const std::string good = "hero,adult,#fbe3cb,bun,#2b2226,cap,#333,gown,#6aa58c,#fdf7e7,fan,#b8382b,the hero\n";
    // The cases also fix finer rules: headwear may be none but a face may not, a four-digit colour
    // is refused, and a colour may stay empty unless the chosen layer paints with it. A row one
    // cell short is placed at 13, the first cell it lacks.
    struct Case {
        std::string row;
        int column;
        std::string words;
    } cases[] = {
        {"a,adult,#fbe3cb,bun,#222,none,,robe_x,#6aa58c,#fff,none,,\n", 8, "unknown robe \"robe_x\" (known: gown)"},
        {"a,nobody,#fbe3cb,bun,#222,none,,gown,#6aa58c,#fff,none,,\n", 2, "unknown face"},
        {"a,none,#fbe3cb,bun,#222,none,,gown,#6aa58c,#fff,none,,\n", 2, "unknown face"},
        {"a,adult,#fbe3cb,bun,#222,hat,,gown,#6aa58c,#fff,none,,\n", 6, "unknown headwear \"hat\" (known: cap, none)"},
        {"a,adult,#fbe3cb,bun,#222,none,,gown,green,#fff,none,,\n", 9, "robe_color \"green\" is not a colour"},
        {"a,adult,#fbe3cb,bun,#222,none,,gown,#6aa58c,#ffff,none,,\n", 10, "not a colour"},
        {"a,adult,#fbe3cb,bun,,none,,gown,#6aa58c,#fff,none,,\n", 5,
         "face \"adult\" paints with hair_color, which is empty"},
        {"a,adult,#fbe3cb,bun,#222,none,,gown,#6aa58c,#fff,fan,,\n", 12, "prop \"fan\" paints with prop_color"},
        {"hero,adult,#fbe3cb,bun,#222,none,,gown,#6aa58c,#fff,none,,\n", 1, "given twice"},
        {"../hero,adult,#fbe3cb,bun,#222,none,,gown,#6aa58c,#fff,none,,\n", 1, "must be lower-case"},
        {"a,adult,#fbe3cb,bun,#222,none,,gown,#6aa58c,#fff,none,\n", 13, "12 cells, the header 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        expectFault([&] { readPeople(kHeader + good + "\n" + c.row, "people.csv", library); }, 4, c.column, c.words);
    }
    expectFault([&] { readPeople("key,face,colour\n", "people.csv", library); }, 1, 3, "unknown column \"colour\"");
    // A column that is absent has no place in the header, so the fault gives column 0.
    expectFault([&] { readPeople("key,face\n", "people.csv", library); }, 1, 0, "lacks the column \"hair\"");
    // Quotes around a cell are allowed, and a comma inside them does not split it. The count of 2
    // is the good row and this one.
    EXPECT_EQ(readPeople(kHeader + good +
                             "\"quiet\",adult,#fbe3cb,none,#000,none,,gown,#123,#456,none,,\"a note, with a comma\"\n",
                         "people.csv", library)
                  .size(),
              2u);
}

TEST(People, CompositionStacksPartsAndFillsColours) {
    Library library = fixtureLibrary();
    // The checks below rely on the row order: hero at 0, tea at 1 and kid at 2. The last two leave
    // the colour empty where they wear no headwear, and kid where it has no hair.
    std::vector<Person> people =
        readPeople(kHeader +
                       "hero,adult,#fbe3cb,bun,#2b2226,cap,#333333,gown,#6aa58c,#fdf7e7,fan,#b8382b,\n"
                       "tea,adult,#fbe3cb,bun,#2b2226,none,,gown,#6aa58c,#fdf7e7,cup,,\n"
                       "kid,child,#fbe3cb,none,,none,,gown,#6aa58c,#fdf7e7,none,,\n",
                   "people.csv", library);
    ASSERT_EQ(people.size(), 3u);

    std::string hero = compose(people[0], View::Half);
    // From back to front: back hair, robe body, neck, collar, skin, front hair, the fan's arms and
    // the fan.
    std::vector<std::string> order = {"#000002", "#6aa58c", "#000001", "#fdf7e7",
                                      "#fbe3cb", "#2b2226", "#000004", "#b8382b"};
    size_t at = 0;
    for (const std::string& mark : order) {
        // Each search starts where the last mark was found, so a mark that appears only earlier in
        // the text counts as missing.
        size_t found = hero.find(mark, at);
        ASSERT_NE(found, std::string::npos) << mark << " missing or out of order in\n" << hero;
        at = found;
    }
    EXPECT_EQ(hero.find("#000003"), std::string::npos) << "a prop with its own arms replaces the robe's";
    // The hair colour #2b2226 turns into #2d2323: red goes from 43 to 45, green from 34 to 35 and
    // blue from 38 to 35.
    EXPECT_NE(hero.find("#2d2323"), std::string::npos) << "hair_dark is the hair colour mixed toward ink";
    EXPECT_NE(hero.find("#8e8b84"), std::string::npos) << "hat_light is the headwear colour mixed toward card";
    EXPECT_NE(hero.find("rotate(5)"), std::string::npos);
    EXPECT_EQ(hero.find("transform=\"translate"), std::string::npos) << "an adult's body is not moved";

    std::string tea = compose(people[1], View::Half);
    EXPECT_NE(tea.find("#000003"), std::string::npos) << "a prop without arms keeps the robe's";
    EXPECT_LT(tea.find("#000003"), tea.find("#000005"));

    std::string kid = compose(people[2], View::Half);
    // SVG applies these from right to left: the point 160,250 moves to the origin, the body
    // shrinks to 0.75 and then moves to the child's neck at height 240. A point at height 350 thus
    // lands at 240 + 100 * 0.75 = 315.
    EXPECT_NE(kid.find("transform=\"translate(160 240) scale(0.75) translate(-160 -250)\""), std::string::npos) << kid;

    for (const Person& p : people) {
        // A colour slot left unfilled would fail here, since the picture check refuses names with
        // @ as colours.
        for (View view : kViews) EXPECT_NO_THROW(checkPicture(parseSvg(compose(p, view), "out.svg"), "out.svg"));
    }
    // The circle must follow the opening tag directly, which puts it behind all the parts.
    EXPECT_NE(compose(people[0], View::Portrait).find("viewBox=\"0 0 320 360\">\n<circle cx=\"160\" cy=\"190\""),
              std::string::npos);
    // The circle sits in the middle of the square: 46 + 228 / 2 = 160 and 34 + 228 / 2 = 148.
    EXPECT_NE(compose(people[0], View::Head).find("viewBox=\"46 34 228 228\">\n<circle cx=\"160\" cy=\"148\""),
              std::string::npos);
    EXPECT_EQ(compose(people[0], View::Half).find("<circle"), std::string::npos);
}

}  // namespace
