#include "foundation/save/player_prfs_tools.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/log.h"
#include "engine/ports/store_keeping.h"
#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"

namespace {

engine::PreferenceStore& Store() { return *engine::Runtime::Current().GetPorts().prefs; }
/// The store's keeping through faults; null for a store in memory.
engine::StoreKeeping* Keeping() { return engine::StoreKeeping::Of(Store()); }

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
    self.TellOpening();
    self.LoadUserData();
    // Records from before heirlooms were stored apart still carry them: move them to their own key now,
    // so that loading the heirlooms reads them back.
    if (self.m_playData.heirloomSaveList.curMarkID != 0)
        self.SaveBackUpData(self.GetWriteData(self.m_playData.heirloomSaveList), kLocalHeirloomData);
    self.LoadHeirloomData();
    if (!Store().HasKey(kRefreshTimeRecord)) SaveRefreshTime();
    // The values are vouched for now: the copy kept apart from the store may follow them.
    if (auto* keeping = Keeping()) keeping->Flush();
}

namespace {

/// A text that a record may be read from, and whether it is the store's own value of the key.
struct Source {
    std::string text;
    bool own = false;
};

/// The texts a record may come from, best first: the store's value, the copy kept apart from the store
/// (which follows every save within a quarter of a second), then the backup, as of the last start or pause, in the
/// store and in the copy. Empty and repeated texts are left out.
std::vector<Source> SourcesOf(const char* key, const char* backUpKey) {
    std::vector<Source> found;
    const auto add = [&found](std::optional<std::string> text, bool own) {
        if (!text || text->empty()) return;
        for (const auto& source : found)
            if (source.text == *text) return;
        found.push_back({std::move(*text), own});
    };
    const auto* keeping = Keeping();
    add(Store().GetString(key), true);
    if (keeping) add(keeping->KeptCopy(key), false);
    add(Store().GetString(backUpKey), false);
    if (keeping) add(keeping->KeptCopy(backUpKey), false);
    return found;
}

/// The first source that decodes and parses as a Record, with the texts tried before it that did not.
template <class Record>
struct Loaded {
    std::optional<Record> record;
    std::string text;
    bool own = false;
    bool fromCompressed = false;
    std::vector<std::string> unreadable;
};

template <class Record>
Loaded<Record> LoadFirst(PlayerPrfsCore& core, const std::vector<Source>& sources, const char* readError,
                         const char* parseError) {
    Loaded<Record> loaded;
    for (const auto& source : sources) {
        const std::string json = core.GetReadData(source.text);
        if (json.empty()) {
            engine::Log().error("{}", readError);
            loaded.unreadable.push_back(source.text);
            continue;
        }
        Record record;
        try {
            FromSaveJson(json, record);
        } catch (const std::exception& error) {
            engine::Log().error("{}{}", parseError, error.what());
            loaded.unreadable.push_back(source.text);
            continue;
        }
        loaded.record = std::move(record);
        loaded.text = source.text;
        loaded.own = source.own;
        loaded.fromCompressed = core.ifNeedSave;
        core.ifNeedSave = false;
        return loaded;
    }
    return loaded;
}

/// Keeps each unreadable text in a file of its own before anything is written over it.
void SetAside(const char* key, const std::vector<std::string>& texts, std::vector<std::string>& keptAt) {
    auto* keeping = Keeping();
    if (!keeping) return;
    for (const auto& text : texts) {
        // Texts that could not be set aside yet stay in the one store, said once.
        auto path = keeping->SetAsideText(key, text);
        if (!path.empty() && std::find(keptAt.begin(), keptAt.end(), path) == keptAt.end()) {
            keptAt.push_back(std::move(path));
        }
    }
}

}  // namespace

void PlayerPrfsTools::LoadUserData() {
    const bool present = Store().HasKey(kLocalSaveData);
    const auto sources = SourcesOf(kLocalSaveData, kBackUpSaveData);
    if (!present && sources.empty()) {
        engine::Log().info("新建立存档");
        SaveUserData(m_playData);
        return;
    }
    auto loaded = LoadFirst<LocalSelfJsonData>(*this, sources, "读取数据出现错误  重新恢复存档",
                                               "解析数据出现错误  重新恢复存档");
    std::vector<std::string> keptAt;
    SetAside(kLocalSaveData, loaded.unreadable, keptAt);
    if (!loaded.record) {
        // Nothing reads: the live record, a new one, replaces the texts just set aside.
        SaveUserData(m_playData);
        TellLoad(false, loaded.unreadable.size(), keptAt);
        return;
    }
    m_playData = std::move(*loaded.record);
    if (!loaded.own) {
        engine::Log().warn("存档已从备份恢复");
        SaveBackUpData(loaded.text, kLocalSaveData);
        TellLoad(true, loaded.unreadable.size(), keptAt);
    }
    if (loaded.fromCompressed) SaveUserData(m_playData);
    SaveBackUpData(loaded.text, kBackUpSaveData);
}

void PlayerPrfsTools::LoadHeirloomData() {
    const bool present = Store().HasKey(kLocalHeirloomData);
    const auto sources = SourcesOf(kLocalHeirloomData, kBackUpHeirData);
    if (!present && sources.empty()) {
        engine::Log().info("新建立传家宝存档");
        HeirloomSaveList empty;
        SaveBackUpData(GetWriteData(empty), kLocalHeirloomData);
        m_playData.heirloomSaveList = empty;
        return;
    }
    auto loaded = LoadFirst<HeirloomSaveList>(*this, sources, "读取数据出现错误  恢复传家宝存档",
                                              "解析数据出现错误  恢复传家宝存档");
    std::vector<std::string> keptAt;
    SetAside(kLocalHeirloomData, loaded.unreadable, keptAt);
    if (!loaded.record) {
        SaveBackUpData(GetWriteData(HeirloomSaveList{}), kLocalHeirloomData);
        TellLoad(false, loaded.unreadable.size(), keptAt);
        return;
    }
    m_playData.heirloomSaveList = std::move(*loaded.record);
    if (!loaded.own) {
        engine::Log().warn("传家宝存档已从备份恢复");
        SaveBackUpData(loaded.text, kLocalHeirloomData);
        TellLoad(true, loaded.unreadable.size(), keptAt);
    }
    if (loaded.fromCompressed) SaveHeirloomData();
    SaveBackUpData(loaded.text, kBackUpHeirData);
}

// --- Telling the player -------------------------------------------------------------------------------

SaveNotice* PlayerPrfsTools::Notice() { return Instance().m_notice.get(); }

namespace {

/// A text of the notes; a language pack that cannot be read must not stop the start that reports a
/// lost save, so the key stands in for its text then (and the log has why).
std::string NoteText(const char* key) {
    try {
        return Util::ToLanguageText(key);
    } catch (const std::exception& error) {
        engine::Log().error("存档提示的文本无法读取：{}", error.what());
        return key;
    }
}

}  // namespace

void PlayerPrfsTools::Tell(const char* key, const char* secondKey, std::string path) {
    if (!m_notice) {
        m_notice = std::make_unique<SaveNotice>(&engine::Runtime::Current().Top(), NoteText("tx_save_noticeTitle"),
                                                NoteText("tx_save_noticeOk"));
    }
    m_notice->Tell(NoteText(key), std::move(path), secondKey ? NoteText(secondKey) : std::string());
}

void PlayerPrfsTools::TellOpening() {
    if (m_toldOpening) return;
    m_toldOpening = true;
    const auto* keeping = Keeping();
    if (!keeping) return;
    const auto opening = keeping->Opening();
    if (!opening.setAside.empty()) {
        Tell("tx_save_storeKept", opening.fromCopy ? "tx_save_fromCopy" : "tx_save_startOver", opening.setAside);
    } else if (opening.fromCopy) {
        Tell("tx_save_storeBack");
    } else if (opening.caughtUp) {
        Tell("tx_save_copyNewer");
    } else if (opening.missingBack > 0) {
        Tell("tx_save_recordBack");
    }
    if (!opening.logUnread.empty()) Tell("tx_save_recordKept", nullptr, opening.logUnread);
    if (!opening.copySetAside.empty()) Tell("tx_save_copyKept", nullptr, opening.copySetAside);
}

void PlayerPrfsTools::TellLoad(bool restored, std::size_t unreadable, const std::vector<std::string>& keptAt) {
    std::string paths;
    for (const auto& path : keptAt) paths += (paths.empty() ? "" : "\n") + path;
    if (!restored) {
        Tell("tx_save_recordKept", "tx_save_startOver", paths);
    } else if (unreadable == 0) {
        // The value was missing, and nothing had to be set aside.
        Tell("tx_save_recordBack");
    } else {
        Tell("tx_save_recordKept", "tx_save_fromCopy", paths);
    }
}

void PlayerPrfsTools::OnUpdate() {
    auto* store = Keeping();
    if (!store) return;
    store->Tend();
    const bool unsaved = store->Unsaved() > 0;
    const double now = engine::Runtime::Current().UnscaledTime();
    if (unsaved && !m_toldUnsaved && (m_lastToldUnsaved < 0 || now - m_lastToldUnsaved >= kRetellSeconds)) {
        // Once for each time the disk stops taking the save, and not again soon after it came back.
        m_toldUnsaved = true;
        m_lastToldUnsaved = now;
        Tell("tx_save_writeFailed");
    } else if (!unsaved && m_toldUnsaved) {
        m_toldUnsaved = false;
        Tell("tx_save_writesBack");
    }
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
