// The dating side of the entertainment screen. It owns this life's copies of every partner, decides
// which partners take part in the life (idle-port, sign-in and scenario joins), keeps the pool that the
// paid roll meets partners from, and the list of dating cards. It also keeps harmony mode, the other set
// rule, for every partner rule, and the offer to re-roll the met partners' properties for a video.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "family/dating/date_fere_msg.h"
#include "family/dating/date_item.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"
#include "tsl/ordered_map.h"

namespace family {

class EntertainCtrl;
class FerePs_1002;
class FerePs_2001;
class FerePs_2002;
class FerePs_2003;
class FerePs_2004;
class FerePs_2005;
class FerePs_2006;
class FerePs_2007;

class DateCtrl : public engine::Panel {
public:
    static constexpr int kBlankCards = 5;
    static constexpr int kRefreshesPerLife = 3;

    explicit DateCtrl(engine::Node* parent);
    ~DateCtrl() override;

    // --- Switches of the scene --------------------------------------------------------------------------
    bool tag_testShowAllFere = false;
    /// Every marriage condition passes.
    bool tag_ignoreMarryCondition = false;
    bool tag_adjustRollWeight = false;
    bool tag_fere3007Imitate = false;
    std::int32_t fere3007ImitateID = 1001;
    bool tag_testIgnoreSignIn = false;

    // --- Panels and widgets ----------------------------------------------------------------------------------
    TextReplace tx_ui_dateTitle{this, "tx_ui_dateTitle"};
    engine::List<DateItem> tfContent{this, "tfContent"};
    engine::Label txFereNone{this, "txFereNone", false};
    TextReplace tx_ui_rollFere{this, "tx_ui_rollFere"};
    TextReplace tx_ui_dateCardMasked{this, "tx_ui_dateCardMasked"};
    TextReplace tx_ui_dateCardWaived{this, "tx_ui_dateCardWaived"};
    engine::Button roll_btn{this, "roll_btn"};
    engine::Image roll_Image{&roll_btn, "roll_Image"};
    engine::Panel roll_child{&roll_btn, "roll_child"};
    engine::Animator roll_Ani{&roll_btn, "roll_Ani"};
    engine::Label txRollCost{&roll_btn, "txRollCost"};
    engine::Button ad_Refesh{this, "ad_Refesh", false};
    engine::Label txAdTime{&ad_Refesh, "txAdTime"};
    engine::Animator ad_Ani{&ad_Refesh, "ad_Ani"};
    engine::Button btnClose{this, "btnClose"};
    engine::Panel objRollFereAskTab{this, "objRollFereAskTab", false};
    engine::Label txRollFereAsk{&objRollFereAskTab, "txRollFereAsk"};
    engine::Button btnRollSure{&objRollFereAskTab, "btnRollSure"};
    engine::Button btnRollCancel{&objRollFereAskTab, "btnRollCancel"};
    TextReplace tx_ui_rollAskTitle{&objRollFereAskTab, "tx_ui_rollFere"};
    TextReplace tx_ui_rollFereSure{&objRollFereAskTab, "tx_ui_rollFereSure"};
    TextReplace tx_ui_cancel{&objRollFereAskTab, "tx_ui_cancel"};
    /// A question of the life scene that this panel only hides.
    engine::Panel objAskSex{this, "objAskSex", false};
    DateFereMsg dateFereMsg{this};

    // --- The life's partners and pools ---------------------------------------------------------------
    /// This life's copies, by partner id in table order.
    tsl::ordered_map<int, std::unique_ptr<FerePersonBase>> dicFere;
    /// The roll pool, ascending by slice start.
    std::vector<engine::Ref<FerePersonBase>> listFactRollFere;
    /// The candidates of the first marriage.
    std::vector<engine::Ref<FerePersonBase>> listDefaultFere;
    /// Idle-port partners whose first appearance is due: the next rolls meet them for sure.
    std::vector<engine::Ref<FerePersonBase>> listMustBingoFere;
    /// The cards in list order; the last ones are blank.
    std::vector<DateItem*> listDateItem;
    engine::Ref<FerePersonBase> rollFereTemp;
    engine::Ref<FerePersonBase> curPerson;
    /// Loaded partners that the idle port had locked at set-up.
    tsl::ordered_map<int, engine::Ref<FerePersonBase>> dicHookLockPerson;

    double roundNum = 0;
    float allWeight = 0;
    double rollFereN = 500, rollFrerP = 2;
    float FereBingoRate = 50;
    float nullFereBingoRateDaefault = 50;
    float nullFereBingoRateFact = 50;
    int mustBingoCalFrontier = 3;
    int mustBingoCal = 0;
    EntertainCtrl* m_Ctrl = nullptr;
    bool ifShow = false;
    bool tag_harmoney = false;
    int heCombineStep = 6;

    /// Typed shortcuts for the trigger points; null when the partner is not in this life.
    FerePs_1002* ferePs_1002 = nullptr;
    FerePs_2001* ferePs_2001 = nullptr;
    FerePs_2002* ferePs_2002 = nullptr;
    FerePs_2003* ferePs_2003 = nullptr;
    FerePs_2004* ferePs_2004 = nullptr;
    FerePs_2005* ferePs_2005 = nullptr;
    FerePs_2006* ferePs_2006 = nullptr;
    FerePs_2007* ferePs_2007 = nullptr;

    // --- Operations -----------------------------------------------------------------------------------------
    /// Set-up at life start: the life's partners, joins and pools.
    void Init(EntertainCtrl& host);
    /// Builds the cards; the partner left over from the first marriage, if any, is met and first.
    void CreateFereItem(FerePersonBase* notChosen);
    void CalAllRollWeight();
    void OrderFactRollPersonByASC();
    double GetSpendMoney() const;
    void ShowRollFereAskTab();
    void Sure_RollFere();
    /// Picks one partner of the pool (a due idle-port partner first) into rollFereTemp.
    void RollFere(bool checkAppear);
    void RemoveTargetFere(FerePersonBase& fere);
    void ShowNoneText();
    /// The cards of met partners that show.
    std::vector<DateItem*> GetShowFere() const;
    void RefeshADState();
    void OnClickADRefeshFere();
    void DoRefeshFere();
    void RefreshFereGoodfeeling();
    void ShowFereMsgTab(DateItem& item);
    void ChooseFemale();
    void ChooseMale();
    void Show();
    void OnClickClose();

    template <class T>
    T* GetTargetFere(int id) const {
        const auto found = dicFere.find(id);
        return found == dicFere.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }
    FerePersonBase* Find(int id) const;

    // --- Cards, for the partner rules ------------------------------------------------------------------------
    bool HasItem(const FerePersonBase& fere) const;
    /// Shown and uncovered at the top of the list, or hidden and covered.
    void SwitchItem(FerePersonBase& fere, bool on);
    void SetItemShown(FerePersonBase& fere, bool shown);
    void ShowGoodFeeling(FerePersonBase& fere);
    /// A partner met or married leaves the pool and the sure-hit queue.
    void LeavePools(FerePersonBase& fere);

    void OnShown() override;
    void OnUpdate(double deltaTime) override;

private:
    DateItem* ItemOf(const FerePersonBase& fere) const;
    void MoveToTop(DateItem& item);
    void ApplyOrder();
    void RemoveFromPool(const FerePersonBase& fere);
    void UpdateRollButton();
    void JoinIdlePort();
    void JoinSignIn();
    void JoinScenario();
    void BuildPools();
    void BindShortcuts();
};

}  // namespace family
