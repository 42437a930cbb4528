/*
 * Shows one reusable note with the path of the shared file.
 */
#include "standins/share/stand_in_share.h"

#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"

namespace standins {

StandInShareNote::StandInShareNote(engine::Node* parent) : engine::Panel(parent, "StandInShare", false) {
    SetLayer(kLayer);
    SetModal(true);
    Set("view", std::string("StandInShare"));
    txNote.SetText(Util::ToLanguageText("tx_standin_shareNote"));
    btnClose.Set("text", Util::ToLanguageText("tx_standin_shareClose"));
    // Closing only hides the note, so the next share finds it already built.
    btnClose.onClick.Add([this] { SetActive(false); });
}

void StandInShare::ShareFile(const std::filesystem::path& file) {
    // Built on the first share rather than with the object, because it needs the runtime's top
    // node.
    if (!m_note) m_note = std::make_unique<StandInShareNote>(&engine::Runtime::Current().Top());
    // A path is shown literally, never as rich text.
    m_note->txPath.SetText(file.string());
    m_note->SetAsLastSibling();
    m_note->SetActive(true);
}

}  // namespace standins
