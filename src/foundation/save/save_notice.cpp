/*
 * Queues notes for the player and shows them one at a time on a modal panel. Tell appends a note
 * and opens the panel only when it is hidden; the OK button hides the panel before ShowNext brings
 * up the next note, if one waits.
 */
#include "foundation/save/save_notice.h"

#include "engine/log.h"

SaveNotice::SaveNotice(engine::Node* parent, const std::string& title, const std::string& ok)
    : engine::Panel(parent, "SaveNotice", false) {
    SetLayer(kLayer);
    SetModal(true);
    Set("view", std::string("SaveNotice"));
    Set("title", title);
    btnOk.Set("text", ok);
    btnOk.onClick.Add([this] {
        SetActive(false);
        ShowNext();
    });
}

void SaveNotice::Tell(std::string text, std::string path, std::string after) {
    engine::Log().warn("存档提示：{}{}{}", text, path.empty() ? "" : " " + path, after);
    m_waiting.push_back({std::move(text), std::move(path), std::move(after)});
    if (!IsActiveSelf()) ShowNext();
}

void SaveNotice::ShowNext() {
    if (m_waiting.empty()) return;
    // Moving the strings out empties the front note, so it has to be popped below before the queue
    // is read again.
    txNote.SetText(std::move(m_waiting.front().text));
    // A path is shown literally, never as rich text.
    txPath.SetText(std::move(m_waiting.front().path));
    txPath.SetActive(!txPath.GetText().empty());
    txAfter.SetText(std::move(m_waiting.front().after));
    txAfter.SetActive(!txAfter.GetText().empty());
    m_waiting.pop_front();
    SetAsLastSibling();
    SetActive(true);
}
