#include "foundation/save/player_prfs_tools.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/log.h"
#include "engine/runtime.h"

namespace {

engine::PreferenceStore& Store() { return *engine::Runtime::Current().GetPorts().prefs; }

TalentSaveLeaf& FindOrAddLeaf(TalentSave& tree, std::int32_t markID) {
    for (auto& leaf : tree.allLeaves)
        if (leaf.leafID == markID) return leaf;
    tree.allLeaves.push_back(TalentSaveLeaf{markID, 0});
    return tree.allLeaves.back();
}

}  // namespace

LocalSelfJsonData& PlayerPrfsTools::PlayData() { return Instance().m_playData; }
bool PlayerPrfsTools::isNewUser() { return Instance().m_isNewUser; }
std::int32_t PlayerPrfsTools::loginDays() { return Instance().m_loginDays; }
PlayerPrfsHooks& PlayerPrfsTools::Hooks() { return Instance().m_hooks; }

// --- Loading ------------------------------------------------------------------------------------------

void PlayerPrfsTools::GetUserData() {
    auto& self = Instance();
    self.m_restoredRecord = false;
    self.m_restoredHeirlooms = false;
    if (Store().HasKey(kLocalSaveData)) {
        self.LoadUserData(kLocalSaveData);
    } else {
        engine::Log().info("新建立存档");
        SaveUserData(self.m_playData);
    }
    // Records from before heirlooms were stored apart still carry them: move them to their own key now,
    // so that loading the heirlooms reads them back.
    if (self.m_playData.heirloomSaveList.curMarkID != 0)
        self.SaveBackUpData(self.GetWriteData(self.m_playData.heirloomSaveList), kLocalHeirloomData);
    self.LoadHeirloomData();
    if (!Store().HasKey(kRefreshTimeRecord)) SaveRefreshTime();
}

void PlayerPrfsTools::LoadUserData(const std::string& key) {
    const std::string text = Store().GetString(key, "");
    const std::string json = GetReadData(text);
    if (json.empty()) {
        engine::Log().error("读取数据出现错误  重新恢复存档");
        RestoreUserData();
        return;
    }
    LocalSelfJsonData loaded;
    try {
        FromSaveJson(json, loaded);
    } catch (const std::exception& error) {
        engine::Log().error("解析数据出现错误  重新恢复存档{}", error.what());
        RestoreUserData();
        return;
    }
    m_playData = std::move(loaded);
    if (ifNeedSave) {
        SaveUserData(m_playData);
        ifNeedSave = false;
    }
    SaveBackUpData(text, kBackUpSaveData);
}

void PlayerPrfsTools::RestoreUserData() {
    // One restore per start: a backup that fails as well gives way to the live, new record.
    if (!m_restoredRecord && ReadBackUpData(kBackUpSaveData, kLocalSaveData)) {
        m_restoredRecord = true;
        LoadUserData(kLocalSaveData);
        return;
    }
    SaveUserData(m_playData);
}

void PlayerPrfsTools::LoadHeirloomData() {
    if (!Store().HasKey(kLocalHeirloomData)) {
        engine::Log().info("新建立传家宝存档");
        HeirloomSaveList empty;
        SaveBackUpData(GetWriteData(empty), kLocalHeirloomData);
        m_playData.heirloomSaveList = empty;
        return;
    }
    const std::string text = Store().GetString(kLocalHeirloomData, "");
    const std::string json = GetReadData(text);
    if (json.empty()) {
        engine::Log().error("读取数据出现错误  恢复传家宝存档");
        RestoreHeirloomData();
        return;
    }
    HeirloomSaveList loaded;
    try {
        FromSaveJson(json, loaded);
    } catch (const std::exception& error) {
        engine::Log().error("解析数据出现错误  恢复传家宝存档{}", error.what());
        RestoreHeirloomData();
        return;
    }
    m_playData.heirloomSaveList = std::move(loaded);
    if (ifNeedSave) {
        SaveHeirloomData();
        ifNeedSave = false;
    }
    SaveBackUpData(text, kBackUpHeirData);
}

void PlayerPrfsTools::RestoreHeirloomData() {
    if (!m_restoredHeirlooms && ReadBackUpData(kBackUpHeirData, kLocalHeirloomData)) {
        m_restoredHeirlooms = true;
        LoadHeirloomData();
        return;
    }
    SaveBackUpData(GetWriteData(HeirloomSaveList{}), kLocalHeirloomData);
}

TimeTool::DateTime PlayerPrfsTools::RegisterDay() {
    static const auto kDefault = *TimeTool::ParseDateTime(kDefaultRegisterTime);
    const auto text = Store().GetString(kRegisterTime);
    if (!text) return kDefault;
    // Damaged text must not stop the start: it counts as the day every installation registers on.
    const auto parsed = TimeTool::ParseDateTime(*text);
    if (!parsed) engine::Log().warn("注册时间无法读取，按 {} 计：{}", kDefaultRegisterTime, *text);
    return TimeTool::DatePart(parsed.value_or(kDefault));
}

void PlayerPrfsTools::RefreshNewUser() {
    auto& self = Instance();
    if (Store().HasKey(kRegisterTime)) {
        const auto today = TimeTool::DatePart(TimeTool::ChinaNow());
        self.m_isNewUser = TimeTool::WholeDays(RegisterDay(), today) == 0;
    } else {
        self.m_isNewUser = false;
        Store().SetString(kRegisterTime, kDefaultRegisterTime);
    }
}

// --- Saving -------------------------------------------------------------------------------------------

void PlayerPrfsTools::SaveUserData(const LocalSelfJsonData& t_PlayData) {
    auto& self = Instance();
    if (&t_PlayData != &self.m_playData) self.m_playData = t_PlayData;
    // The copy is taken now, so a change made after the call waits for the next save. The heirlooms are
    // stored apart, under their own key.
    auto copy = std::make_shared<LocalSelfJsonData>(self.m_playData.Clone());
    copy->heirloomSaveList = HeirloomSaveList{};
    self.PlayerPrfsCore::DoSaveData(
        self, [&self, copy] { return self.GetWriteData(*copy); }, kLocalSaveData);
}

void PlayerPrfsTools::SaveHeirloomData(const HeirloomSaveList* ls) {
    auto& self = Instance();
    if (!ls || ls == &self.m_playData.heirloomSaveList) {
        // The live list as it stands when the text is built.
        self.PlayerPrfsCore::DoSaveData(
            self, [&self] { return self.GetWriteData(self.m_playData.heirloomSaveList); }, kLocalHeirloomData);
        return;
    }
    auto copy = std::make_shared<HeirloomSaveList>(*ls);
    self.PlayerPrfsCore::DoSaveData(
        self, [&self, copy] { return self.GetWriteData(*copy); }, kLocalHeirloomData);
}

void PlayerPrfsTools::SaveHookData(const HookSaveData& t_HookData, bool ifCanWrite) {
    PlayData().hookSave = t_HookData;
    if (ifCanWrite) SaveUserData(PlayData());
}

void PlayerPrfsTools::WriteTalentData(std::int32_t markID, std::int32_t curLevel, LocalSelfJsonData* ls) {
    auto& record = ls ? *ls : PlayData();
    auto& findLeaf = Hooks().FindLeaf;
    TalentSaveLeaf& leaf = findLeaf ? findLeaf(record.talentSave, markID) : FindOrAddLeaf(record.talentSave, markID);
    leaf.curLevel = curLevel;
    SaveUserData(record);
}

void PlayerPrfsTools::WriteAchievementSaveData(const AchievementSave& pSaveData, LocalSelfJsonData* ls) {
    auto& record = ls ? *ls : PlayData();
    for (auto& save : record.achievementSaveList.listACMSave) {
        if (save.markID != pSaveData.markID) continue;
        save.count = pSaveData.count;
        save.tag_get = pSaveData.tag_get;
        save.tag_getReward = pSaveData.tag_getReward;
    }
    SaveUserData(record);
}

void PlayerPrfsTools::WriteHeirloomData(LocalSelfJsonData* ls, bool tag_single, HeirloomQuality pQuality) {
    auto& record = ls ? *ls : PlayData();
    const auto& current = Hooks().CurrentHeirloomSaves;
    auto rebuild = [&](HeirloomQuality quality) {
        auto* saved = record.heirloomSaveList.GetSaveList(quality);
        if (!saved) return;
        saved->clear();
        for (const HeirloomSave* save : current(quality))
            if (save) saved->push_back(*save);
    };
    if (!current) {
        // Without the registry a rebuild would empty the saved lists.
        engine::Log().error("传家宝列表不可用，未重建存档");
    } else if (tag_single) {
        rebuild(pQuality);
    } else {
        for (auto quality : {HeirloomQuality::N, HeirloomQuality::R, HeirloomQuality::SR, HeirloomQuality::SSR})
            rebuild(quality);
    }
    SaveHeirloomData(&record.heirloomSaveList);
}

void PlayerPrfsTools::WriteHeirloomEquipData(LocalSelfJsonData* ls) {
    auto& record = ls ? *ls : PlayData();
    if (const auto& update = Hooks().UpdateEquipData) record.heirloomSaveList.listEquip = update();
    SaveHeirloomData(&record.heirloomSaveList);
}

void PlayerPrfsTools::WriteHeirloomEquipGrooveData(std::int32_t GrooveNo, LocalSelfJsonData* ls) {
    auto& record = ls ? *ls : PlayData();
    auto& unlock = record.heirloomEquipGrooveUnlockSave.listUnlock;
    if (GrooveNo < 0 || static_cast<std::size_t>(GrooveNo) >= unlock.size())
        throw std::out_of_range("传家宝槽位超出范围：" + std::to_string(GrooveNo));
    unlock[static_cast<std::size_t>(GrooveNo)] = 1;
    SaveUserData(record);
}

std::vector<HeirloomSave*> PlayerPrfsTools::GetHeirloomSaveData(HeirloomQuality pHeirloomQuality) {
    const auto& current = Hooks().CurrentHeirloomSaves;
    return current ? current(pHeirloomQuality) : std::vector<HeirloomSave*>{};
}

// --- Backup and reset ---------------------------------------------------------------------------------

void PlayerPrfsTools::BackUpAllData() {
    auto& self = Instance();
    self.DoBackUp<LocalSelfJsonData>(kBackUpSaveData, kLocalSaveData);
    self.DoBackUp<HeirloomSaveList>(kBackUpHeirData, kLocalHeirloomData);
}

void PlayerPrfsTools::SaveRefreshTime() {
    const std::string stamp = TimeTool::FormatDateTime(TimeTool::ChinaNow());
    Store().SetString(kRefreshTimeRecord, stamp);
    auto& data = PlayData();
    data.tag_freeLottery = true;
    data.heirloomADBoxTime = 0;
    data.heirloomSilverTime = 0;
    data.heirloomGoldTime = 0;
    data.doublePointTimes_AD = 0;
    data.hook_Income_ADCount = kHookIncomeAdsPerDay;
    data.diamondAdTime = 0;
    data.dramaADcount = 0;
    data.dailyMissionData.isInitToday = false;
    SaveUserData(data);
    if (const auto& refresh = Hooks().RefreshMenuAfterDailyReset) refresh();
    UpdateAramaShow_Main();
    engine::Log().info("刷新记录时间，时间点：{}", stamp);
}

void PlayerPrfsTools::GetUserLoginDays(TimeTool::DateTime dateTime) {
    const int days = TimeTool::WholeDays(RegisterDay(), dateTime);
    Instance().m_loginDays = days < 0 ? -1 : days;
}

void PlayerPrfsTools::UpdateAramaShow_Main() {
    if (const auto& update = Hooks().UpdateAramaShow_Main) update();
}
