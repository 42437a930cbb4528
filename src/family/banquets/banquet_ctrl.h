// Banquets: the hero buys one-off rewards by lobbying guests. The banquet level follows the highest
// reputation of the life and never falls; three slots offer a guest of the grade below, of the level's
// own grade and of the grade above. A lobbying attempt costs money and succeeds by chance; a success
// grants the guest's reward, retires the guest for the life and leaves the slot empty until the level
// rises. The slots, their lobby counts and the candidates are plain data that the buttons show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "family/banquets/banquet_data.h"
#include "family/banquets/banquet_panels.h"
#include "family/banquets/banquet_skill.h"
#include "foundation/language/replace.h"
#include "tsl/ordered_map.h"

namespace family {

enum class BanquetType : int { LowLevel = 0, SameLevel = 1, HighLevel = 2 };

class BanquetCtrl : public engine::Panel {
public:
    static constexpr std::array<double, 3> kSlotFactor{0.5, 1.0, 1.5};
    static constexpr std::array<double, 3> kSuccessChance{0.5, 0.3, 0.3};

    explicit BanquetCtrl(engine::Node* parent);
    ~BanquetCtrl() override;

    static inline engine::Ref<BanquetCtrl> instance;

    int maxReputation = 0;
    int level = -1;
    bool isUpdateLevel = false;
    int curUpGradeNum = 0;
    /// The life's guest clones in table order.
    std::vector<BanquetData> listAll;
    tsl::ordered_map<int, std::size_t> dicAll;
    tsl::ordered_map<int, std::vector<std::size_t>> dicAllList;
    std::array<std::vector<std::size_t>, 3> entertainLists;
    /// The guest in each slot (an index into listAll), or none.
    std::array<std::optional<std::size_t>, 3> selectBanquetDic;
    /// Attempts already paid for the guest in each slot.
    std::array<int, 3> lobbyCount{};
    bool isInit = false;
    bool tag_allowShowLvUpHintAtOnce = true;

    engine::Label text_level{this, "text_level"};
    engine::Label text_MaxReputation{this, "text_MaxReputation"};
    TextReplace tx_ui_banquet{this, "tx_ui_banquet"};
    TextReplace tx_ui_banquetLevel{this, "tx_ui_banquetLevel"};
    TextReplace tx_ui_banquetMaxReputation{this, "tx_ui_banquetMaxReputation"};
    TextReplace tx_ui_banquetLow{this, "tx_ui_banquetLow"};
    TextReplace tx_ui_banquetSame{this, "tx_ui_banquetSame"};
    TextReplace tx_ui_banquetHigh{this, "tx_ui_banquetHigh"};
    TextReplace tx_ui_banquetSeatEmpty{this, "tx_ui_banquetSeatEmpty"};
    engine::Button btnClose{this, "btnClose"};
    std::array<std::unique_ptr<BanquetBtn>, 3> m_BanquetBtns;
    BanquetSelectTap m_BanquetSelectTap{this, *this};
    BanquetSkill m_BanquetSkill{*this};

    void Init();
    void UpdateEntertain();
    /// The banquet's part of a reputation change, right after it.
    void AfterReputationChange();
    BanquetData* GetSelectBanquetDicValue(BanquetType key);
    std::string GetNameInBanquetData(const BanquetData* banquet) const;
    std::string GetHeadInBanquetData(const BanquetData* banquet) const;
    /// The name of the guest in a slot, empty for an empty slot.
    std::string GuestName(BanquetType key) const;
    double GetLobbyCost(BanquetType slot) const;
    void SetSelectBanquetDic(BanquetType key, std::optional<std::size_t> guest);
    void RemoveSelectBanquetDic(BanquetType key);
    /// Empties a slot after its guest was won.
    void SuccessNegotiate(BanquetType slot);
    void ShowHintUpLevel(const std::string& text);
    /// Changes nothing: lobbying has no yearly limit.
    void SetCanNegotiate() {}
    int ReturnLv() const { return level; }
    bool GetUpTag() const { return isUpdateLevel; }
    const std::vector<std::size_t>* GetEntertainList(int type) const;
    static double GetSuccessProbability(int type);
    bool ChildBuffShown() const { return m_BanquetSkill.tag_childBuff_gui; }
    /// Refreshes the level, the highest reputation and the three buttons.
    void UpdateUI();
    void Show();

    /// The reward row of an id (rewards read their own row), or null.
    const BanquetData* Row(int id) const;

    /// The candidates of the three slots for the current level, won guests left out.
    void RebuildCandidates();

private:
    void CarryLobbyCounts(int rise);
    void Refill(int rise);
    std::optional<std::size_t> DrawFrom(const std::vector<std::size_t>& list);
    void QueueLevelUps(int oldLevel, int rise, const std::vector<std::optional<std::size_t>>& arriving,
                       const std::vector<std::optional<std::size_t>>& leaving);
    bool Usable(const std::optional<std::size_t>& guest) const;
};

}  // namespace family
