// The save service. It holds the live save record, loads it at start (creating it on the first launch,
// restoring it from its backup, or from the copy the store keeps apart, when it is broken or missing),
// keeps the heirlooms under a key of their own, stores the record two frames after each change that a
// feature reports, backs both values up when the game pauses, runs the daily reset and keeps the
// registration day. A text that does not read is set aside before anything is written over it, and the
// player is told on screen of a lost or restored save and of a disk that does not take the save. Its
// state belongs to the runtime.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save/local_self_json_data.h"
#include "foundation/save/player_prfs_base.h"
#include "foundation/save/save_notice.h"
#include "foundation/stream/time_tool.h"

/// Calls into the features that the service needs; each may stay empty.
struct PlayerPrfsHooks {
    /// The daily reset's refreshes of the open menu (free heirloom time, diamond videos, lottery,
    /// daily missions); the hook itself checks that the menu is open.
    std::function<void()> RefreshMenuAfterDailyReset;
    /// The scenario picker's season jump, when the menu shows it.
    std::function<void()> UpdateAramaShow_Main;
    /// The save entries of the live heirlooms of one quality, in their list's order.
    std::function<std::vector<HeirloomSave*>(HeirloomQuality)> CurrentHeirloomSaves;
    /// Refreshes the equipped heirlooms and gives their mark ids, one per slot, -1 for an empty slot.
    std::function<std::vector<std::int32_t>()> UpdateEquipData;
    /// The talent leaf of a mark id in a record's talent tree, made at level 0 when missing. Without this
    /// hook the leaf is looked up by `leafID` and appended when missing.
    std::function<TalentSaveLeaf&(TalentSave&, std::int32_t markID)> FindLeaf;
};

class PlayerPrfsTools final : public PlayerPrfsBase<PlayerPrfsTools> {
public:
    static constexpr const char* kTypeName = "PlayerPrfsTools";

    // Preference-store keys.
    static constexpr const char* kLocalSaveData = "LocalSaveData";
    static constexpr const char* kLocalHeirloomData = "LocalHeirloomData";
    static constexpr const char* kBackUpSaveData = "BackUpSaveData";
    static constexpr const char* kBackUpHeirData = "BackUpHeirData";
    static constexpr const char* kRefreshTimeRecord = "RefreshTimeRecord";
    static constexpr const char* kRegisterTime = "RegisterTime";
    /// Every installation registers on this day.
    static constexpr const char* kDefaultRegisterTime = "2019/6/15";
    static constexpr std::int32_t kHookIncomeAdsPerDay = 5;

    /// The live record: defaults until GetUserData has run.
    static LocalSelfJsonData& PlayData();
    /// True until RefreshNewUser has run; then whether today is the registration day.
    static bool isNewUser();
    /// -1 until GetUserLoginDays has run.
    static std::int32_t loginDays();
    static PlayerPrfsHooks& Hooks();

    // --- Loading (once at start) ------------------------------------------------------------------------
    /// Loads or creates the record, then the heirlooms, then stamps the first daily reset.
    static void GetUserData();
    /// Sets isNewUser, and "RegisterTime" on the first launch. Unreadable text counts as the default day.
    static void RefreshNewUser();

    // --- Saving ---------------------------------------------------------------------------------------
    /// The live record becomes `t_PlayData`; a copy of it without heirlooms is written two frames later.
    static void SaveUserData(const LocalSelfJsonData& t_PlayData);
    /// Writes a heirloom list (null: the live one) two frames later, as it stands one frame from now.
    static void SaveHeirloomData(const HeirloomSaveList* ls = nullptr);
    static void SaveHookData(const HookSaveData& t_HookData, bool ifCanWrite);
    static void WriteTalentData(std::int32_t markID, std::int32_t curLevel, LocalSelfJsonData* ls = nullptr);
    static void WriteAchievementSaveData(const AchievementSave& pSaveData, LocalSelfJsonData* ls = nullptr);
    static void WriteHeirloomData(LocalSelfJsonData* ls, bool tag_single, HeirloomQuality pQuality);
    static void WriteHeirloomEquipData(LocalSelfJsonData* ls = nullptr);
    /// Throws std::out_of_range for a slot outside the list.
    static void WriteHeirloomEquipGrooveData(std::int32_t GrooveNo, LocalSelfJsonData* ls = nullptr);
    static std::vector<HeirloomSave*> GetHeirloomSaveData(HeirloomQuality pHeirloomQuality);

    // --- Backup and reset -------------------------------------------------------------------------------
    /// Backs both values up (when the game pauses).
    static void BackUpAllData();
    /// The daily reset: stamps China time now and resets the day's counters.
    static void SaveRefreshTime();
    /// loginDays = whole days from the registration day to `dateTime`; a negative count is -1.
    static void GetUserLoginDays(TimeTool::DateTime dateTime);
    static void UpdateAramaShow_Main();

    /// The registration day, read from "RegisterTime" (the default day when missing or unreadable).
    static TimeTool::DateTime RegisterDay();

    // --- Faults -----------------------------------------------------------------------------------------
    /// The note about the save on screen, or null before there was one.
    static SaveNotice* Notice();

private:
    friend class SingletonMono<PlayerPrfsTools>;
    PlayerPrfsTools() = default;

    void LoadUserData();
    void LoadHeirloomData();
    void TellOpening();
    /// Tells how a value was loaded when it did not simply read: restored from a backup, or started over.
    void TellLoad(bool restored, std::size_t unreadable, const std::vector<std::string>& keptAt);
    void Tell(const char* key, const char* secondKey = nullptr, std::string path = {});

    void OnUpdate() override;

    LocalSelfJsonData m_playData;
    bool m_isNewUser = true;
    std::int32_t m_loginDays = -1;
    PlayerPrfsHooks m_hooks;
    std::unique_ptr<SaveNotice> m_notice;
    bool m_toldOpening = false;
    /// Whether the player was told that the disk does not take the save, and has not heard since that
    /// it does again; and when, in unscaled seconds (-1: never).
    bool m_toldUnsaved = false;
    double m_lastToldUnsaved = -1;
    static constexpr double kRetellSeconds = 10;
};
