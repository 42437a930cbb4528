// The share sheet of this build: the screenshot stays in the data folder, and a note tells the player
// where to find it.
#pragma once

#include <memory>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "services/share/native_share_port.h"

namespace standins {

class StandInShareNote : public engine::Panel {
public:
    static constexpr int kLayer = 390;
    explicit StandInShareNote(engine::Node* parent);

    engine::Label txNote{this, "txNote"};
    engine::Label txPath{this, "txPath"};
    engine::Button btnClose{this, "btnOk"};
};

class StandInShare final : public services::NativeSharePort, public engine::Object {
public:
    void ShareFile(const std::filesystem::path& file) override;
    StandInShareNote* Note() const { return m_note.get(); }

private:
    std::unique_ptr<StandInShareNote> m_note;
};

}  // namespace standins
