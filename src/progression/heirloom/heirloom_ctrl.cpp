/*
 * Fills and keeps the heirloom registry that drawing, equipping and saving work on. LoadTable
 * drops the old state, files the used rows and pools, rebuilds the owned heirlooms from the save
 * and then prepares the pools for drawing. m_owned holds the entities, while the maps and lists
 * hold plain pointers to them, so a grant or removal must change them together. The save service
 * reaches the live data through hooks installed at load.
 */
#include "progression/heirloom/heirloom_ctrl.h"

#include <algorithm>
#include <array>

#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/lottery_rules.h"
#include "progression/heirloom/weighted_pick.h"
#include "progression/links/links.h"
#include "progression/talent/talent_ctrl.h"

namespace progression {
namespace {

constexpr std::array kQualities{HeirloomQuality::N, HeirloomQuality::R, HeirloomQuality::SR, HeirloomQuality::SSR};

/// A damaged save may hold fewer than three entries in a groove list: the missing ones take their defaults.
void PadGrooveLists(LocalSelfJsonData& save) {
    // A list {7} becomes {7, -1, -1}. LoadTable copies exactly kEquipGrooves entries and would
    // read past the end of a shorter list.
    auto& equip = save.heirloomSaveList.listEquip;
    while (equip.size() < HeirloomCtrl::kEquipGrooves) equip.push_back(HeirloomCtrl::kEmpty);
    // Missing unlock entries are filled by position: a list with one entry takes the second and
    // third defaults, and what is already there stays.
    const HeirloomEquipGrooveUnlockSave defaults;
    auto& unlock = save.heirloomEquipGrooveUnlockSave.listUnlock;
    while (unlock.size() < defaults.listUnlock.size()) unlock.push_back(defaults.listUnlock[unlock.size()]);
}

}  // namespace

HeirloomCtrl& HeirloomCtrl::Instance() { return engine::Runtime::Current().Single<HeirloomCtrl>(); }

// The box rows are kept, because their table is loaded before the heirloom table, whose LoadTable
// calls this. The entities are freed last, after the lists that point to them are emptied.
void HeirloomCtrl::Clear() {
    dicAllOriData.clear();
    for (auto* pool : {&listRollBoxN, &listRollBoxR, &listRollBoxSR, &listRollBoxSSR}) pool->clear();
    dicAllCurHeirloom.clear();
    for (auto* list : {&listCurHeirloomN, &listCurHeirloomR, &listCurHeirloomSR, &listCurHeirloomSSR}) list->clear();
    listCurHeirloom.clear();
    listEquip.assign(kEquipGrooves, kEmpty);
    dicEquipEntity.clear();
    m_owned.clear();
}

void HeirloomCtrl::LoadTable(const std::vector<HeirloomData>& rows) {
    Clear();
    for (const auto& loaded : rows) {
        if (!loaded.tag_factUse) continue;
        HeirloomData row = loaded.Clone();
        // An unknown quality name gives None, which has no pool and no owned list. Such a row
        // stays in the map, but LoadSave and AddHeirloomEntity both refuse it.
        row.quality = ParseQuality(row.qualityName);
        // Rows kept out of the pools still enter the map below, so they can be granted directly
        // and loaded from a save.
        if (row.ID != kNeverDrawnID && !row.tag_quailfyReward)
            if (auto* pool = GetRollBox(row.quality)) pool->push_back(row);
        dicAllOriData[row.ID] = row;
    }
    auto& save = PlayerPrfsTools::PlayData();
    PadGrooveLists(save);
    save.heirloomRamdomSSR = std::clamp(save.heirloomRamdomSSR, 0, LotteryRules::kSSRMustBingo);
    auto& saved = save.heirloomSaveList;
    // The rows must be filed by now, since LoadSave looks each one up. It sorts an entry by the
    // row's quality, not by the save list it came from.
    for (const auto quality : kQualities)
        for (const auto& entry : *saved.GetSaveList(quality)) LoadSave(entry);
    // A number already taken must never be handed out again.
    for (const auto* entity : listCurHeirloom)
        if (entity->MarkID() >= saved.curMarkID) saved.curMarkID = entity->MarkID() + 1;
    std::copy_n(saved.listEquip.begin(), kEquipGrooves, listEquip.begin());
    ConnectHeirloomSaves();
    Init();
}

HeirloomEntity* HeirloomCtrl::LoadSave(const HeirloomSave& save) {
    const auto* row = GetRow(save.ID);
    if (!row) {
        engine::Log().warn("存档中的传家宝 {}（编号 {}）在表中没有可用的行，已略过", save.ID, save.markID);
        return nullptr;
    }
    auto* list = GetCurList(row->quality);
    if (!list) {
        engine::Log().warn("传家宝 {} 的品质无法识别，已略过", save.ID);
        return nullptr;
    }
    // The number is the key of the map, so the first entry with it stays and later ones are
    // dropped.
    if (dicAllCurHeirloom.contains(save.markID)) {
        engine::Log().warn("存档中的传家宝编号 {} 重复，已略过", save.markID);
        return nullptr;
    }
    HeirloomSave kept = save;
    // With a starLimit of 4, a saved star of 6 becomes 4 and one of -1 becomes 0. A negative limit
    // is raised to 0 first, because std::clamp needs its upper bound not to lie below its lower
    // one.
    kept.star = std::clamp(save.star, 0, std::max(row->starLimit, 0));
    if (kept.star != save.star)
        engine::Log().warn("传家宝 {} 的星级 {} 超出范围，按 {} 计", save.markID, save.star, kept.star);
    // Each entity has its own allocation, so its address holds when m_owned grows and the pointers
    // stored below stay valid.
    auto& entity = *m_owned.emplace_back(std::make_unique<HeirloomEntity>());
    entity.Init(kept);
    dicAllCurHeirloom[kept.markID] = &entity;
    listCurHeirloom.push_back(&entity);
    list->push_back(&entity);
    return &entity;
}

void HeirloomCtrl::SerializeBoxRows() {
    CalAllRollWeight(listSilverBoxTriggerData);
    OrderByRollRate(listSilverBoxTriggerData);
    CalAllRollWeight(listGoldBoxTriggerData);
    OrderByRollRate(listGoldBoxTriggerData);
}

void HeirloomCtrl::Init() {
    for (auto* pool : {&listRollBoxN, &listRollBoxR, &listRollBoxSR, &listRollBoxSSR}) SerializeList(*pool);
}

void HeirloomCtrl::SerializeList(std::vector<HeirloomData>& list) {
    // Weights of 50, 30 and 20 give starts of 0, 50 and 80. The starts are set before the
    // ordering, which works on them.
    CalAllRollWeight(list);
    OrderByRollRate(list);
}

std::vector<HeirloomData>* HeirloomCtrl::GetRollBox(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N: return &listRollBoxN;
        case HeirloomQuality::R: return &listRollBoxR;
        case HeirloomQuality::SR: return &listRollBoxSR;
        case HeirloomQuality::SSR: return &listRollBoxSSR;
        default: return nullptr;
    }
}

std::vector<HeirloomEntity*>* HeirloomCtrl::GetCurList(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N: return &listCurHeirloomN;
        case HeirloomQuality::R: return &listCurHeirloomR;
        case HeirloomQuality::SR: return &listCurHeirloomSR;
        case HeirloomQuality::SSR: return &listCurHeirloomSSR;
        default: return nullptr;
    }
}

std::vector<HeirloomEntity*> HeirloomCtrl::GetCurHeirloomList(HeirloomQuality quality) const {
    // The cast only reuses the lookup of GetCurList; the lists are copied from here, not changed.
    auto& self = const_cast<HeirloomCtrl&>(*this);
    if (quality != HeirloomQuality::ALL) {
        const auto* list = self.GetCurList(quality);
        return list ? *list : std::vector<HeirloomEntity*>{};
    }
    std::vector<HeirloomEntity*> all;
    for (const auto q : {HeirloomQuality::SSR, HeirloomQuality::SR, HeirloomQuality::R, HeirloomQuality::N}) {
        const auto& list = *self.GetCurList(q);
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

const HeirloomData* HeirloomCtrl::GetRow(std::int32_t ID) const {
    const auto found = dicAllOriData.find(ID);
    return found == dicAllOriData.end() ? nullptr : &found->second;
}

// The result points into the pool itself, so it must not be kept beyond a reload or another change
// of that pool.
const HeirloomData* HeirloomCtrl::DrawFromPool(const std::vector<HeirloomData>& pool) {
    const auto index = Pick(pool, engine::Runtime::Current().Rng());
    return index ? &pool[*index] : nullptr;
}

// This is the first of two draws: a box row decides the quality, and the caller then draws the
// heirloom from the returned pool. Any box number but 0 means gold. A drawn row with an unknown
// quality also gives null.
std::vector<HeirloomData>* HeirloomCtrl::RollBox(int box) {
    const auto& rows = box == 0 ? listSilverBoxTriggerData : listGoldBoxTriggerData;
    const auto index = Pick(rows, engine::Runtime::Current().Rng());
    return index ? GetRollBox(rows[*index].quality) : nullptr;
}

HeirloomEntity* HeirloomCtrl::AddHeirloomEntity(const HeirloomData& row, bool refreshMenu) {
    // The passed row serves only for its ID; the ID and quality that are stored come from the
    // registry's own row.
    const auto* used = GetRow(row.ID);
    if (!used || !GetCurList(used->quality)) {
        engine::Log().error("传家宝 {} 不在可用的表行中，无法获得", row.ID);
        return nullptr;
    }
    auto& saved = PlayerPrfsTools::PlayData().heirloomSaveList;
    HeirloomSave save;
    save.ID = used->ID;
    save.quality = used->quality;
    save.markID = saved.curMarkID;
    // The counter moves on before the write below, so the number cannot be given twice: a counter
    // of 10 gives this heirloom 10 and leaves 11.
    saved.curMarkID = save.markID + 1;
    auto& entity = *m_owned.emplace_back(std::make_unique<HeirloomEntity>());
    entity.Init(save);
    listCurHeirloom.push_back(&entity);
    dicAllCurHeirloom[save.markID] = &entity;
    GetCurList(used->quality)->push_back(&entity);
    // The entity is already in its quality list here, so SavesOf, which answers the save service,
    // includes it.
    PlayerPrfsTools::WriteHeirloomData(nullptr, true, used->quality);
    if (refreshMenu) UpdateUI_MainScene(entity);
    return &entity;
}

// The entity is freed in the last step because the steps before it still read its row and compare
// its address. listEquip is not touched: a number left there is no longer found, and
// SetDicEquipEntity passes over it.
void HeirloomCtrl::RemoveHeirloomEntity(std::int32_t markID) {
    auto* entity = Find(markID);
    if (!entity) return;
    dicAllCurHeirloom.erase(markID);
    std::erase(listCurHeirloom, entity);
    if (entity->oriData)
        if (auto* list = GetCurList(entity->oriData->quality)) std::erase(*list, entity);
    std::erase_if(m_owned, [entity](const auto& owned) { return owned.get() == entity; });
}

HeirloomEntity* HeirloomCtrl::Find(std::int32_t markID) const {
    const auto found = dicAllCurHeirloom.find(markID);
    return found == dicAllCurHeirloom.end() ? nullptr : found->second;
}

bool HeirloomCtrl::OwnsRow(std::int32_t ID) const {
    return std::ranges::any_of(listCurHeirloom, [ID](const HeirloomEntity* entity) { return entity->ID() == ID; });
}

void HeirloomCtrl::SetDicEquipEntity() {
    // The map is emptied before the level check, so a life below the unlock level has no equipped
    // heirlooms, not those of the life before.
    dicEquipEntity.clear();
    if (TalentCtrl::Instance().SummedLevel() < links::Run().heirloomUnlockLv) return;
    for (const std::int32_t markID : listEquip) {
        auto* entity = Find(markID);
        // When two grooves hold heirlooms of one table ID, the lower groove wins and the other has
        // no entry.
        if (!entity || dicEquipEntity.contains(entity->ID())) continue;
        dicEquipEntity[entity->ID()] = entity;
    }
}

HeirloomEntity* HeirloomCtrl::Equipped(std::int32_t ID) const {
    const auto found = dicEquipEntity.find(ID);
    return found == dicEquipEntity.end() ? nullptr : found->second.get();
}

void HeirloomCtrl::UpdateEquipData() {
    // Without the menu's heirloom panel there are no grooves to read, and the list keeps its last
    // contents.
    if (!equipGrooveContents) return;
    auto contents = equipGrooveContents();
    // A shorter answer is filled up with kEmpty and a longer one is cut, so listEquip keeps its
    // three entries.
    contents.resize(kEquipGrooves, kEmpty);
    listEquip = std::move(contents);
}

// The pointers lead into the live entities, so they hold only until an heirloom is removed or the
// registry is cleared.
std::vector<HeirloomSave*> HeirloomCtrl::SavesOf(HeirloomQuality quality) {
    std::vector<HeirloomSave*> saves;
    if (const auto* list = GetCurList(quality))
        for (auto* entity : *list) saves.push_back(&entity->saveData);
    return saves;
}

void HeirloomCtrl::UpdateUI_MainScene(HeirloomEntity& entity) {
    if (refreshMenuLists) refreshMenuLists(entity);
}

void ConnectHeirloomSaves() {
    auto& hooks = PlayerPrfsTools::Hooks();
    hooks.CurrentHeirloomSaves = [](HeirloomQuality quality) { return HeirloomCtrl::Instance().SavesOf(quality); };
    // The grooves are copied into the registry before the list is returned, so a save gets what
    // the open menu shows.
    hooks.UpdateEquipData = [] {
        auto& registry = HeirloomCtrl::Instance();
        registry.UpdateEquipData();
        return registry.listEquip;
    };
}

}  // namespace progression
