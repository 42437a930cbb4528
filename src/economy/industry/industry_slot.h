// One land slot of the industry board: an empty plot, an industry under construction or an open one.
// The slot keeps the plot's state (its industry, its earning streak, the year's return) and shows it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/shared_enums.h"
#include "economy/industry/industry_data.h"
#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/widgets/auto_adt_render.h"

namespace economy {

class IndustryCtrl;
class Industry_Type_pf;

enum class IndustryState : std::int32_t { None = 0, Build = 1, Open = 2 };

/// The coins that pour from an open industry now and then.
class MoneyPour : public engine::Panel {
public:
    explicit MoneyPour(Industry_Type_pf& slot);
    void Init(Industry_Type_pf& slot) { m_Ctrl = &slot; }
    /// Starts the clip from its beginning unless it is already pouring.
    void PlayAni();
    void AniPlayOver();
    void AniPlaySound() {}

    engine::Animator animator{this, "animator"};

private:
    Industry_Type_pf* m_Ctrl;
};

class Industry_Type_pf : public engine::Panel {
public:
    Industry_Type_pf(engine::Node* parent, IndustryCtrl& board, int industryNo);

    static constexpr int kDefaultMaxUp = 10;
    static constexpr float kPourPauseMax = 2.0f;

    // --- The plot ----------------------------------------------------------------------------------------
    int industry_No;
    std::unique_ptr<IndustryData> m_data;
    IndustryState state = IndustryState::None;
    /// The fixed texts of the current industry are shown.
    bool hasInit = false;
    /// Consecutive year turns with a positive payout.
    int continueEearningYears = 0;
    /// Upgrades allowed in one year for this industry.
    int maxUp = kDefaultMaxUp;
    /// This year's return after the multipliers and before the heirloom coefficient.
    double imcomeRecord = 0;
    IndustryCtrl& m_IndustryCtrl;

    void Init(IndustryCtrl& ctrl, int no);
    void BuildIndustry(std::unique_ptr<IndustryData> t_data);
    void NextYear();
    void DoNextYear();
    void CheckState();
    void UpLevel(bool tag_cost);
    void DownLevel();
    void SaleIndustry();
    void SupIndustry(double supMoney);
    void IndustryClose();
    double GetRealVale() const { return m_data ? m_data->GetRealVale() : 0; }
    IndustryData* GetData() const { return m_data.get(); }
    IndustryData* GetDataLevel() const { return m_data.get(); }
    int GetIndustry_No() const { return industry_No; }
    double GetIncomeRecord() const { return imcomeRecord; }

    // --- The view ------------------------------------------------------------------------------------------
    engine::Image bg_Image{this, "bg_Image"};
    engine::Panel notChoose_Obj{this, "notChoose_Obj"};
    engine::Button btnChoose{&notChoose_Obj, "btnChoose"};
    engine::Panel hasChoose_Obj{this, "hasChoose_Obj", false};
    engine::Image state_Icon{&hasChoose_Obj, "state_Icon", false};
    engine::Image industry_Icon{&hasChoose_Obj, "industry_Icon"};
    engine::Label industry_Name{&hasChoose_Obj, "industry_Name"};
    engine::Label txType{&hasChoose_Obj, "txType"};
    engine::Panel buil_Obj{&hasChoose_Obj, "buil_Obj", false};
    engine::Label buildTime_Text{&buil_Obj, "buildTime_Text"};
    engine::Panel open_Obj{&hasChoose_Obj, "open_Obj", false};
    engine::Label value_Text{&open_Obj, "value_Text"};
    engine::Label level_Text{&open_Obj, "level_Text"};
    engine::Button up_Obj{&open_Obj, "up_Obj"};
    engine::Label up_Obj_text{&up_Obj, "up_Obj_text"};
    engine::Button btnSup{&open_Obj, "btnSup"};
    engine::Button btnDown{&open_Obj, "btnDown"};
    engine::Button btnDetail{&hasChoose_Obj, "btnDetail"};
    engine::Label txZhanggui{&hasChoose_Obj, "txZhanggui"};
    engine::Image imgChildIcon{&hasChoose_Obj, "imgChildIcon", false};
    MoneyPour money_Ani{*this};
    /// The burst of a level gained. It spreads past the plot, above the page, so it is kept to the
    /// board's visible band: scrolled under the header or the tabs, it hides.
    AutoAdtRender upEffect{this, "upEffect", false};
    static constexpr double kUpEffectSeconds = 1.2;
    /// Background sprites: [0] an empty plot, [1] a plot with an industry.
    std::array<std::string, 2> bg_sprites{"industry/plot_empty", "ui/scroll_tile"};
    float waitTime = 1;
    bool ifRecordTime = false;

    void RefreshUI();
    void Refesh_BuildUI();
    void Refesh_OpendUI();
    /// Each frame while open: the upgrade button's label and tint, and the level-cap missions.
    void UpdateBtnState();
    void UpdateUI_ZhangGui();
    static std::string GetChildPropertyWord(core::ChildPropertyType pType);
    void PlayAni() { money_Ani.PlayAni(); }
    void EndPlayAni();
    /// Words for a carried loss as a share of the value, in tenths; empty outside one to ten.
    static std::string GetLossContent(double loss, double value);

    void OnClickChoose();
    void OnClickUplevel();
    void OnClickSup();
    void OnClickDownlevel();
    void ShowDetail();
    /// The manager button of the detail view.
    void OnClickTru();

    void OnShown() override;
    void OnUpdate(double deltaTime) override;

private:
    void SetFixedTexts();
    void PlayUpEffect();
    engine::Routine EndUpEffect();
    void RecordIncome(const std::string& text, double amount);
    void CloseAtLossLine();
};

}  // namespace economy
