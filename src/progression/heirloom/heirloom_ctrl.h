// The heirloom registry of the process: the used table rows by ID, the four draw pools, the box rows,
// the owned heirlooms by instance number and by quality, the three equipped instance numbers, and for
// the life being played the equipped heirlooms by table ID. Every heirloom is granted through
// AddHeirloomEntity; the star-up removes them through RemoveHeirloomEntity.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/save/local_self_json_data.h"
#include "progression/heirloom/heirloom_data.h"
#include "progression/heirloom/heirloom_entity.h"
#include "progression/heirloom/heirloom_skill.h"
#include "tsl/ordered_map.h"

namespace progression {

class HeirloomCtrl {
public:
    static HeirloomCtrl& Instance();

    static constexpr std::size_t kEquipGrooves = 3;
    static constexpr std::int32_t kEmpty = HeirloomSaveList::kEmptySlot;
    /// The heirloom that no box gives: only the sign-in calendar grants it.
    static constexpr std::int32_t kNeverDrawnID = 4002;

    HeirloomSkill heirloomSkill;

    std::vector<HeirloomBoxTriggerData> listSilverBoxTriggerData, listGoldBoxTriggerData;
    tsl::ordered_map<std::int32_t, HeirloomData> dicAllOriData;
    std::vector<HeirloomData> listRollBoxN, listRollBoxR, listRollBoxSR, listRollBoxSSR;

    tsl::ordered_map<std::int32_t, HeirloomEntity*> dicAllCurHeirloom;
    std::vector<HeirloomEntity*> listCurHeirloomN, listCurHeirloomR, listCurHeirloomSR, listCurHeirloomSSR;
    /// Every owned entity, in the order loaded or granted.
    std::vector<HeirloomEntity*> listCurHeirloom;
    std::vector<std::int32_t> listEquip = std::vector<std::int32_t>(kEquipGrooves, kEmpty);
    /// The life's equipped heirlooms by table ID (the trial heirloom included).
    tsl::ordered_map<std::int32_t, engine::Ref<HeirloomEntity>> dicEquipEntity;

    /// Set by the menu's heirloom panel while it exists: its equip grooves' contents (an instance number
    /// per groove, -1 for an empty one), and the rebuild of its lists after a grant.
    std::function<std::vector<std::int32_t>()> equipGrooveContents;
    std::function<void(HeirloomEntity&)> refreshMenuLists;

    /// Forgets rows, pools and owned heirlooms.
    void Clear();
    /// Takes the loaded table in: used rows, pools, the save's owned heirlooms and equipped list.
    void LoadTable(const std::vector<HeirloomData>& rows);
    /// Sets the starts of the box rows.
    void SerializeBoxRows();
    /// Sets the starts of the four pools.
    void Init();
    void SerializeList(std::vector<HeirloomData>& list);

    /// The pool of N to SSR, null for any other quality.
    std::vector<HeirloomData>* GetRollBox(HeirloomQuality quality);
    /// The live owned list of N to SSR; for ALL a new list, SSR first, then SR, R and N.
    std::vector<HeirloomEntity*> GetCurHeirloomList(HeirloomQuality quality) const;
    std::vector<HeirloomEntity*>* GetCurList(HeirloomQuality quality);
    /// A used row, or null.
    const HeirloomData* GetRow(std::int32_t ID) const;

    /// Draws a row from a pool with the rules' generator; null for an empty pool.
    static const HeirloomData* DrawFromPool(const std::vector<HeirloomData>& pool);
    /// The pool of the quality drawn from a box's rows (0 silver, 1 gold); null when none.
    std::vector<HeirloomData>* RollBox(int box);

    /// Grants one heirloom of a used row: a new instance at star 0, stored at once. `refreshMenu` rebuilds
    /// the menu's lists of it. Null for a row that is not used.
    HeirloomEntity* AddHeirloomEntity(const HeirloomData& row, bool refreshMenu);
    /// Takes an owned heirloom out of every list and the map (the star-up eats it); stores nothing.
    void RemoveHeirloomEntity(std::int32_t markID);
    /// Takes a loaded save in, as at load: skipped (logged) when its row is not used or its number is
    /// taken. Its star is kept within 0 to the row's top.
    HeirloomEntity* LoadSave(const HeirloomSave& save);

    /// The owned heirloom of an instance number, or null.
    HeirloomEntity* Find(std::int32_t markID) const;
    /// Whether the player owns one of that row now.
    bool OwnsRow(std::int32_t ID) const;

    /// The life's equipped map, from the three grooves, once the summed talent level opens heirlooms.
    void SetDicEquipEntity();
    /// The equipped heirloom of the life with that table ID, or null.
    HeirloomEntity* Equipped(std::int32_t ID) const;
    /// Copies the equip grooves' contents into the equipped list.
    void UpdateEquipData();
    /// The save entries of one quality's owned heirlooms, for the save service.
    std::vector<HeirloomSave*> SavesOf(HeirloomQuality quality);

    /// The menu's lists of this heirloom's tab of every quality and of its quality are rebuilt.
    void UpdateUI_MainScene(HeirloomEntity& entity);

private:
    std::vector<std::unique_ptr<HeirloomEntity>> m_owned;
};

/// Installs the registry's answers in the save service (owned saves of a quality, equipped list).
void ConnectHeirloomSaves();

}  // namespace progression
