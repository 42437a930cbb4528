// What the save service has to tell the player about the save itself: an old save that could not be
// read and where it was kept, a disk that will not take the save, and the save written again. One note
// at a time on the top layer, over any scene and the loading screen; each is written to the log too.
#pragma once

#include <deque>
#include <string>

#include "engine/widgets.h"

class SaveNotice : public engine::Panel {
public:
    /// Above the loading overlay: a start that lost its save says so before the menu shows.
    static constexpr int kLayer = 395;

    SaveNotice(engine::Node* parent, const std::string& title, const std::string& ok);

    /// Shows the text, then a path to show literally (may be empty), then a text that follows it (may be
    /// empty); after the note shown now.
    void Tell(std::string text, std::string path = {}, std::string after = {});
    /// Notes still to come after the one shown.
    std::size_t Waiting() const { return m_waiting.size(); }

    engine::Label txNote{this, "txNote"};
    engine::Label txPath{this, "txPath"};
    engine::Label txAfter{this, "txAfter"};
    engine::Button btnOk{this, "btnOk"};

private:
    struct Note {
        std::string text;
        std::string path;
        std::string after;
    };
    void ShowNext();

    std::deque<Note> m_waiting;
};
