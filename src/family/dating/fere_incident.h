// Jealousy: with two or more spouses every year may bring an incident. Each spouse may be annoyed; the
// annoyed ones must be pacified with money or risk divorce.
#pragma once

#include <vector>

#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"

namespace family {

class FereIncident;

class FereIncidentItem : public engine::Node {
public:
    FereIncidentItem(engine::Node* list, FereIncident& owner, FerePersonBase& spouse);

    engine::Ref<FerePersonBase> fereData;
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txProperty{this, "txProperty"};
    engine::Label txCost{this, "txCost"};
    engine::Button btnPacify{this, "btnPacify"};
    engine::Image hasPacify{this, "hasPacify", false};

    void UpdateUI();
    void Pacify();

private:
    FereIncident& m_owner;
};

/// The closing report of who stayed and who left.
class FereAfterIncident : public engine::Panel {
public:
    explicit FereAfterIncident(engine::Node* parent);

    engine::Label txContent{this, "txContent"};
    engine::Button btnClose{this, "btnClose"};
    TextReplace tx_ui_afterIncidentTitle{this, "tx_ui_afterIncidentTitle"};

    void Init(const std::vector<engine::Ref<FerePersonBase>>& annoyed);
    void Close();
    /// The report's lines: spouses who stayed first, then those who left.
    static std::string Report(const std::vector<engine::Ref<FerePersonBase>>& annoyed);
};

class FereIncident : public engine::Panel {
public:
    explicit FereIncident(engine::Node* parent);

    bool tag_Annoy = false;
    bool tag_mustDivorce = false;
    engine::Label txTip2{this, "txTip2"};
    engine::Label txAside{this, "txAside"};
    engine::List<FereIncidentItem> tfContent{this, "tfContent"};
    engine::Button btnIgnore{this, "btnIgnore"};
    TextReplace tx_ui_fereIncidentTitle{this, "tx_ui_fereIncidentTitle"};
    TextReplace tx_ui_fereIncidentPacified{this, "tx_ui_fereIncidentPacified"};
    TextReplace tx_ui_fereIncidentPacify{this, "tx_ui_fereIncidentPacify"};
    TextReplace tx_ui_fereIncidentIgnore{this, "tx_ui_fereIncidentIgnore"};
    FereAfterIncident fereAfterIncident;
    /// This year's annoyed spouses, in marriage order.
    std::vector<engine::Ref<FerePersonBase>> listFere;
    bool tag_finish = false;

    void CheckFereIncident();
    void Init();
    void UpdateUI();
    void Ignore();
    void OnClickClose();
};

}  // namespace family
