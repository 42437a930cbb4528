// The save record and the save service: first launch, timing, older forms, restores, quit and the
// daily reset.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>

#include "engine/ports/machine.h"
#include "foundation/save/daily_reset.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/save/save_text.h"
#include "foundation_fixture.h"

using P = PlayerPrfsTools;

namespace {

// An undecodable text gives an empty string here, and StoredJson then throws a parse error on it,
// so a missing or damaged text fails the test instead of comparing as an empty record.
std::string JsonOf(const std::string& text) {
    const auto decoded = SaveText::Decode(text);
    return decoded ? decoded->json : std::string();
}

// Parsed as ordered_json so that the names keep the order in which they were written; a plain json
// object would sort them.
nlohmann::ordered_json StoredJson(const std::string& text) { return nlohmann::ordered_json::parse(JsonOf(text)); }

class SaveServiceTest : public test::FoundationTest {
protected:
    // Writes straight into the fixture's map, past the save service, so the value is there at once
    // and no frames have to pass. Tests use it to lay out a store before GetUserData reads it.
    void Put(const std::string& key, const std::string& value) { (*values)[key] = value; }
};

}  // namespace

TEST(SaveRecord, StoredNamesOrderAndDefaults) {
    const auto json = nlohmann::ordered_json::parse(ToSaveJson(LocalSelfJsonData{}));
    // An assertion that stops the test, because stepping back from the end of an empty object
    // below would be undefined.
    ASSERT_EQ(json.size(), 86u);
    EXPECT_EQ(json.begin().key(), "tag_unlockRollIdentity");
    EXPECT_EQ(std::prev(json.end()).key(), "tag_famousFamily");
    // These spellings are the stored names. Correcting one in the writer changes the save format
    // and fails here.
    for (const char* misspelt : {"tag_FirstTimeInQuailifying", "heirloomRamdomSSR", "sealEearning"})
        EXPECT_TRUE(json.contains(misspelt)) << misspelt;
    // Enums are stored as plain numbers; the next test reads the number 1 back as Sex::Male.
    EXPECT_EQ(json["fereSex"], 2);
    EXPECT_EQ(json["talentPoint"], 180.0);
    EXPECT_EQ(json["dramaBestRecord_s3_1"], 2e11);
    EXPECT_EQ(json["signInRewardIndex_7"], -1);
    EXPECT_EQ(json["onHookAdSpeedTime"], "5/23/2019 0:00:00 AM");
    EXPECT_EQ(json["dailyMissionData"]["values"].size(), 51u);
    EXPECT_EQ(json["achievementLevel"]["isFinishedAchievements"].size(), 51u);
    EXPECT_EQ(json["heirloomSaveList"]["listEquip"], nlohmann::ordered_json::parse("[-1,-1,-1]"));
    EXPECT_EQ(json["heirloomEquipGrooveUnlockSave"]["listUnlock"], nlohmann::ordered_json::parse("[1,0,0]"));
    EXPECT_EQ(json["m_CurQualifyingMsg"]["smallLv"], 3);
    EXPECT_EQ(json["hookSave"]["hook_money"], 80.0);
}

TEST(SaveRecord, ReadsOlderAndForeignJson) {
    LocalSelfJsonData record;
    // Written by hand as an older version would have: no warmCal, an unknown member, a text as null,
    // a short fixed array and one member of the wrong type.
    FromSaveJson(R"({"name":null,"diamond":12,"fereSex":1,"unknownThing":{"a":1},"tag_Sound":"yes",)"
                 R"("dailyMissionData":{"values":[1.5,2]},"goodsStateList":{"listGoodsState":[{"leafID":1006}]}})",
                 record);
    // Each odd member is absorbed on its own: the missing number gives 0, the null text an empty
    // string, and the wrongly typed tag_Sound stays true. The two given values land in front and
    // the array still has 51 slots.
    EXPECT_EQ(record.warmCal, 0);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.diamond, 12.0);
    EXPECT_EQ(record.fereSex, Sex::Male);
    EXPECT_TRUE(record.tag_Sound);
    ASSERT_EQ(record.dailyMissionData.values.size(), 51u);
    EXPECT_EQ(record.dailyMissionData.values[1], 2.0);
    ASSERT_EQ(record.goodsStateList.listGoodsState.size(), 1u);
    EXPECT_TRUE(record.goodsStateList.listGoodsState[0].tag_unlock);  // a member it lacks keeps its default
    // A whole JSON document that is not an object and a text that breaks off raise the same
    // exception type, so a caller can handle both in one place.
    EXPECT_THROW(FromSaveJson("[1,2]", record), SaveJsonError);
    EXPECT_THROW(FromSaveJson("{\"name\":", record), SaveJsonError);

    // Writing and reading a default record must lose nothing, which covers members that the
    // hand-written JSON above does not name.
    LocalSelfJsonData fresh, back;
    FromSaveJson(ToSaveJson(fresh), back);
    EXPECT_EQ(back, fresh);
}

TEST_F(SaveServiceTest, FirstLaunchCreatesTheRecordTheHeirloomsAndTheStamp) {
    P::GetUserData();
    P::RefreshNewUser();
    EXPECT_FALSE(P::isNewUser());
    // With nothing stored, the registration day becomes this fixed date, not the clock's day,
    // which is why the player does not count as new.
    EXPECT_EQ(Stored(P::kRegisterTime), "2019/6/15");
    // The clock starts at 12:00 UTC, and eight hours ahead of that is 8:00 PM.
    EXPECT_EQ(Stored(P::kRefreshTimeRecord), "3/1/2027 8:00:00 PM");  // China time
    // The heirloom text is already there before any frame has run, unlike the main record.
    EXPECT_TRUE(HasStored(P::kLocalHeirloomData));
    EXPECT_FALSE(HasStored(P::kLocalSaveData));  // two frames later
    Frames(2);
    auto stored = StoredJson(Stored(P::kLocalSaveData));
    EXPECT_EQ(stored["hook_Income_ADCount"], 5);
    EXPECT_TRUE(stored["tag_FirstTimeIn"].get<bool>());

    Restart();
    P::GetUserData();
    // Apart from this one counter, the record read back after a restart must equal a default one.
    LocalSelfJsonData expected;
    expected.hook_Income_ADCount = 5;
    EXPECT_EQ(P::PlayData(), expected);
}

TEST_F(SaveServiceTest, WritesTwoFramesLaterInStartOrderFromACopy) {
    P::GetUserData();
    // Lets the first launch's own write land, so the store holds diamond 0 and the later checks
    // can tell old from new.
    Frames(3);
    P::PlayData().diamond = 10;
    P::SaveUserData(P::PlayData());
    P::PlayData().diamond = 20;  // after the call: waits for the next save
    P::PlayData().name = "second";
    // Copied after both changes, so it carries diamond 20 as well. The first save took its copy at
    // 10, the second at 20 with warmCal 3; both land in the second frame, and the later one must
    // win.
    LocalSelfJsonData other = P::PlayData();
    other.warmCal = 3;
    P::SaveUserData(other);  // same frame; the live record becomes this one
    EXPECT_EQ(P::PlayData().warmCal, 3);
    Frame();
    // One frame after the calls the store still shows the first launch's value; neither 10 nor 20
    // may appear yet.
    EXPECT_EQ(StoredJson(Stored(P::kLocalSaveData))["diamond"], 0.0);
    Frame();
    auto stored = StoredJson(Stored(P::kLocalSaveData));
    EXPECT_EQ(stored["diamond"], 20.0);
    EXPECT_EQ(stored["warmCal"], 3);
}

TEST_F(SaveServiceTest, StoredRecordNeverHoldsHeirloomsAndTheirListIsReadAFrameLater) {
    P::GetUserData();
    // A reference into the live record, so the push made after both save calls changes the same
    // list that SaveHeirloomData reads a frame later.
    auto& list = P::PlayData().heirloomSaveList;
    list.curMarkID = 2;
    list.listHeirloomSaveSSR.push_back(HeirloomSave{4001, 1, true, HeirloomQuality::SSR, 2});
    P::SaveUserData(P::PlayData());
    P::SaveHeirloomData();
    list.listHeirloomSaveN.push_back(HeirloomSave{1001, 2, false, HeirloomQuality::N, 0});  // still in time
    Frames(2);
    const auto main = StoredJson(Stored(P::kLocalSaveData));
    // The live list has curMarkID 2, yet the main text holds an emptied list: heirlooms are stored
    // under their own key, and the main record must not carry a second copy.
    EXPECT_EQ(main["heirloomSaveList"]["curMarkID"], 0);
    EXPECT_TRUE(main["heirloomSaveList"]["listHeirloomSaveSSR"].empty());
    const auto heirlooms = StoredJson(Stored(P::kLocalHeirloomData));
    EXPECT_EQ(heirlooms["listHeirloomSaveSSR"][0]["ID"], 4001);
    EXPECT_EQ(heirlooms["listHeirloomSaveN"].size(), 1u);
}

TEST_F(SaveServiceTest, OlderRecordWithHeirloomsInsideKeepsThem) {
    // The heirlooms sit inside the main record and no separate heirloom text exists, so loading
    // has to take them from here. The last argument selects the two-byte length.
    Put(P::kLocalSaveData, test::SaveTextOf(R"({"name":"老存档","heirloomSaveList":{"curMarkID":3,)"
                                            R"("listHeirloomSaveR":[{"ID":2002,"markID":2,"quality":2,"star":1}]}})",
                                            2));
    // A stamp from the same China day after five o'clock. With the clock at 8:00 PM the reset rule
    // finds nothing due, so the checks see the loaded values alone.
    Put(P::kRefreshTimeRecord, "3/1/2027 6:00:00 AM");
    P::GetUserData();
    EXPECT_EQ(P::PlayData().name, "老存档");
    ASSERT_EQ(P::PlayData().heirloomSaveList.listHeirloomSaveR.size(), 1u);
    EXPECT_EQ(P::PlayData().heirloomSaveList.listHeirloomSaveR[0].star, 1);
    // Checked without running a frame: the inner heirlooms must be under their own key as soon as
    // GetUserData returns, since later main records are written without them.
    EXPECT_EQ(StoredJson(Stored(P::kLocalHeirloomData))["curMarkID"], 3);
}

TEST_F(SaveServiceTest, CompressedFormIsStoredAgainInTheCurrentFormAndBackedUpAsRead) {
    const std::string old = test::SaveTextOf(R"({"warmCal":9})", 4, true);
    const std::string oldHeirlooms = test::SaveTextOf(R"({"curMarkID":5})", 2, true);
    Put(P::kLocalSaveData, old);
    Put(P::kLocalHeirloomData, oldHeirlooms);
    Put(P::kRefreshTimeRecord, "3/1/2027 6:00:00 AM");
    P::GetUserData();
    EXPECT_EQ(P::PlayData().warmCal, 9);
    EXPECT_EQ(P::PlayData().heirloomSaveList.curMarkID, 5);
    // Compares the texts and not their JSON: the backup is the compressed text exactly as it was
    // read, and it exists before the rewritten form lands two frames later.
    EXPECT_EQ(Stored(P::kBackUpSaveData), old);
    EXPECT_EQ(Stored(P::kBackUpHeirData), oldHeirlooms);
    Frames(2);
    const auto rewritten = SaveText::Decode(Stored(P::kLocalSaveData));
    ASSERT_TRUE(rewritten);
    EXPECT_FALSE(rewritten->fromCompressed);
    EXPECT_FALSE(SaveText::Decode(Stored(P::kLocalHeirloomData))->fromCompressed);
}

TEST_F(SaveServiceTest, DamagedRecordComesBackFromItsBackup) {
    // The two records are damaged at different stages: this one fails to decode, while the
    // heirloom text below decodes but holds broken JSON. Each must fall back to its own backup.
    Put(P::kLocalSaveData, "@@not base64@@");
    Put(P::kBackUpSaveData, test::SaveTextOf(R"({"allRound":4,"diamond":30})"));
    Put(P::kLocalHeirloomData, test::SaveTextOf("{\"curMarkID\":"));  // decodes, does not parse
    Put(P::kBackUpHeirData, test::SaveTextOf(R"({"curMarkID":8})"));
    Put(P::kRefreshTimeRecord, "3/1/2027 6:00:00 AM");
    P::GetUserData();
    EXPECT_EQ(P::PlayData().allRound, 4.0);
    EXPECT_EQ(P::PlayData().diamond, 30.0);
    EXPECT_EQ(P::PlayData().heirloomSaveList.curMarkID, 8);
    // The backup's text is also put back under the main key, so the restart below reads a good
    // record directly.
    EXPECT_EQ(Stored(P::kLocalSaveData), Stored(P::kBackUpSaveData));
    Restart();
    P::GetUserData();
    EXPECT_EQ(P::PlayData().allRound, 4.0);
}

TEST_F(SaveServiceTest, DamagedRecordAndBackupGiveANewRecord) {
    // With both the record and its backup unreadable, loading must still end with a usable default
    // record instead of failing the start.
    Put(P::kLocalSaveData, test::SaveTextOf("not json"));
    Put(P::kBackUpSaveData, "AAAA");
    Put(P::kLocalHeirloomData, "");
    Put(P::kBackUpHeirData, "");
    Put(P::kRefreshTimeRecord, "3/1/2027 6:00:00 AM");
    P::GetUserData();
    EXPECT_EQ(P::PlayData(), LocalSelfJsonData{});
    // The new heirloom text is stored at once, while the new main record needs the two frames
    // below.
    EXPECT_EQ(StoredJson(Stored(P::kLocalHeirloomData))["curMarkID"], 0);
    Frames(2);
    EXPECT_EQ(StoredJson(Stored(P::kLocalSaveData))["talentPoint"], 180.0);
}

TEST_F(SaveServiceTest, QuitFinishesWaitingWritesAndBackupsInStartOrder) {
    P::GetUserData();
    Frames(2);
    // Two saves and a backup wait at the same time. The order matters: a backup that ran before
    // the second write would hold diamond 1 while the main text holds 2.
    P::PlayData().diamond = 1;
    P::SaveUserData(P::PlayData());
    P::PlayData().diamond = 2;
    P::SaveUserData(P::PlayData());
    P::BackUpAllData();
    // Nothing has run a frame since the calls, so Quit itself has to carry out the waiting work;
    // otherwise the restart would read the first launch's record.
    runtime->Quit();  // the window closed before the two frames passed
    Restart();
    P::GetUserData();
    EXPECT_EQ(P::PlayData().diamond, 2.0);
    // The backup ran after both writes.
    EXPECT_EQ(JsonOf(Stored(P::kBackUpSaveData)), JsonOf(Stored(P::kLocalSaveData)));
}

TEST_F(SaveServiceTest, BackupCopiesOnlyATextThatReads) {
    Put(P::kLocalSaveData, test::SaveTextOf(R"({"warmCal":1})"));
    P::BackUpAllData();
    Frames(2);
    EXPECT_EQ(Stored(P::kBackUpSaveData), Stored(P::kLocalSaveData));
    // No heirloom text is stored, so there is nothing to copy and no backup key may be created.
    EXPECT_FALSE(HasStored(P::kBackUpHeirData));
    // This text decodes, but its JSON does not parse. Copying it would destroy the last good
    // backup, so the backup must still hold warmCal 1 afterwards.
    Put(P::kLocalSaveData, test::SaveTextOf("[oops"));
    P::BackUpAllData();
    Frames(2);
    EXPECT_EQ(JsonOf(Stored(P::kBackUpSaveData)), R"({"warmCal":1})");
}

TEST_F(SaveServiceTest, DailyResetTouchesOnlyTheDaysCounters) {
    P::GetUserData();
    auto& data = P::PlayData();
    // Every value is moved away from what the reset should leave. The ad count goes from 0 to 5
    // and the gold time from 3 to 0, while dramaPlayCount 2 and heirloomRamdomSSR 17 must survive.
    data.hook_Income_ADCount = 0;
    data.dramaPlayCount = 2;
    data.heirloomRamdomSSR = 17;
    data.heirloomGoldTime = 3;
    data.tag_freeLottery = false;
    data.dailyMissionData.isInitToday = true;
    int menuRefreshes = 0, seasonJumps = 0;
    P::Hooks().RefreshMenuAfterDailyReset = [&] { ++menuRefreshes; };
    P::Hooks().UpdateAramaShow_Main = [&] { ++seasonJumps; };
    // This call does the whole reset, not just the stamp, and it does so at once: the live record
    // and both hook counters are checked without running a frame.
    P::SaveRefreshTime();
    EXPECT_EQ(data.hook_Income_ADCount, 5);
    EXPECT_EQ(data.dramaPlayCount, 2);
    EXPECT_EQ(data.heirloomRamdomSSR, 17);
    EXPECT_EQ(data.heirloomGoldTime, 0);
    EXPECT_TRUE(data.tag_freeLottery);
    EXPECT_FALSE(data.dailyMissionData.isInitToday);
    EXPECT_EQ(menuRefreshes, 1);
    EXPECT_EQ(seasonJumps, 1);
}

TEST_F(SaveServiceTest, RegistrationDayAndLoginDays) {
    P::RefreshNewUser();
    EXPECT_FALSE(P::isNewUser());
    using TimeTool::MakeDateTime;
    // The days count from 2019-06-15 00:00. This moment is 23 hours before it and gives 0; the
    // next is 25 hours before and gives -1; the third is ten and a half days after and gives 10.
    P::GetUserLoginDays(MakeDateTime(2019, 6, 14, 1));
    EXPECT_EQ(P::loginDays(), 0);  // less than a day before: toward zero
    P::GetUserLoginDays(MakeDateTime(2019, 6, 13, 23));
    EXPECT_EQ(P::loginDays(), -1);
    P::GetUserLoginDays(MakeDateTime(2019, 6, 25, 12));
    EXPECT_EQ(P::loginDays(), 10);

    // The stored date is now the clock's own day, which is what makes a player new.
    Put(P::kRegisterTime, "3/1/2027 1:00:00 AM");
    P::RefreshNewUser();
    EXPECT_TRUE(P::isNewUser());
    // Damaged text counts as the default day instead of stopping the start.
    Put(P::kRegisterTime, "~~~");
    P::RefreshNewUser();
    EXPECT_FALSE(P::isNewUser());
    P::GetUserLoginDays(MakeDateTime(2019, 6, 16, 0));
    EXPECT_EQ(P::loginDays(), 1);
}

TEST_F(SaveServiceTest, WritersOfFeatureData) {
    P::GetUserData();
    auto& data = P::PlayData();
    // The same ID written twice must update its one entry and not add a second.
    P::WriteTalentData(501, 3);
    P::WriteTalentData(501, 4);
    ASSERT_EQ(data.talentSave.allLeaves.size(), 1u);
    EXPECT_EQ(data.talentSave.allLeaves[0].curLevel, 4);

    data.achievementSaveList.listACMSave = {{1003, 1, false, false}, {1004, 0, false, false}};
    // The entry is found by its ID: 1003 takes the new count and its neighbour 1004 stays as it
    // was.
    P::WriteAchievementSaveData(AchievementSave{1003, 9, true, false});
    EXPECT_EQ(data.achievementSaveList.listACMSave[0].count, 9.0);
    EXPECT_EQ(data.achievementSaveList.listACMSave[1].count, 0.0);

    HeirloomSave live{3001, 4, true, HeirloomQuality::SR, 1};
    // The service asks this hook for pointers to the live heirlooms. They point at the local
    // above, so the test owns the object.
    P::Hooks().CurrentHeirloomSaves = [&](HeirloomQuality q) {
        return q == HeirloomQuality::SR ? std::vector<HeirloomSave*>{&live} : std::vector<HeirloomSave*>{};
    };
    data.heirloomSaveList.listHeirloomSaveN = {HeirloomSave{}};
    P::WriteHeirloomData(nullptr, true, HeirloomQuality::SR);
    EXPECT_EQ(data.heirloomSaveList.listHeirloomSaveN.size(), 1u);  // only the one quality
    // With false the quality argument does not limit the write: every list is rebuilt from the
    // hook. The hook returns nothing for N, so its entry disappears, and SR receives a copy of the
    // live one.
    P::WriteHeirloomData(nullptr, false, HeirloomQuality::None);
    EXPECT_TRUE(data.heirloomSaveList.listHeirloomSaveN.empty());
    EXPECT_EQ(data.heirloomSaveList.listHeirloomSaveSR, std::vector<HeirloomSave>{live});
    // The same address and not an equal copy: callers get the live objects.
    EXPECT_EQ(P::GetHeirloomSaveData(HeirloomQuality::SR)[0], &live);

    P::Hooks().UpdateEquipData = [] { return std::vector<std::int32_t>{4, -1, -1}; };
    P::WriteHeirloomEquipData();
    EXPECT_EQ(data.heirloomSaveList.listEquip, (std::vector<std::int32_t>{4, -1, -1}));
    // Index 2 turns the default 1,0,0 into 1,0,1. The list has three entries, so index 3 throws
    // instead of growing it.
    P::WriteHeirloomEquipGrooveData(2);
    EXPECT_EQ(data.heirloomEquipGrooveUnlockSave.listUnlock, (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_THROW(P::WriteHeirloomEquipGrooveData(3), std::out_of_range);

    HookSaveData port;
    port.hook_Lv = 7;
    // With false the live record changes but no save starts, so the store still shows level 1
    // after the frames below.
    P::SaveHookData(port, false);
    EXPECT_EQ(data.hookSave.hook_Lv, 7);
    Frames(2);
    EXPECT_EQ(StoredJson(Stored(P::kLocalHeirloomData))["listEquip"][0], 4);
    EXPECT_EQ(StoredJson(Stored(P::kLocalSaveData))["hookSave"]["hook_Lv"], 1);  // not written without ifCanWrite
}

// --- The daily reset over days, in two local time zones --------------------------------------------------

namespace {

/// The one-second watcher's decision, asked every ten minutes over four days from 2027-03-01 12:00 UTC.
std::vector<std::string> ResetTimes(test::FoundationTest& fixture, engine::SteppedClock& clock) {
    (void)fixture;
    std::vector<std::string> resets;
    // Four days of 144 steps each, 576 in all, at 600 seconds a step. Starting from 8:00 PM China
    // time, step 54 lands exactly on 5:00:00 AM, so the stamps come out on the full hour.
    for (int step = 0; step < 4 * 24 * 6; ++step) {
        clock.Advance(600);
        // Read anew at each step, because a reset moves the stamp; an old copy would make the
        // reset due again ten minutes later.
        const std::string stamp =
            engine::Runtime::Current().GetPorts().prefs->GetString(PlayerPrfsTools::kRefreshTimeRecord, "2019/6/15");
        if (DailyReset::IsDue(stamp, TimeTool::ChinaNow(), 5)) {
            PlayerPrfsTools::SaveRefreshTime();
            resets.push_back(
                engine::Runtime::Current().GetPorts().prefs->GetString(PlayerPrfsTools::kRefreshTimeRecord, ""));
        }
    }
    return resets;
}

}  // namespace

TEST_F(SaveServiceTest, DailyResetOncePerDayAtFiveChinaTimeInAnyZone) {
    const std::vector<std::string> expected{"3/2/2027 5:00:00 AM", "3/3/2027 5:00:00 AM", "3/4/2027 5:00:00 AM",
                                            "3/5/2027 5:00:00 AM"};
    Put(P::kRefreshTimeRecord, "3/1/2027 8:00:00 PM");
    EXPECT_EQ(ResetTimes(*this, *clock_), expected);  // TZ=Asia/Kathmandu, from the test's environment

    // Five o'clock in China is 2:45 AM in Kathmandu and 1:00 PM of the previous day in Los
    // Angeles, so any use of local time would shift the result. tzset makes the C library take up
    // the changed variable.
    setenv("TZ", "America/Los_Angeles", 1);
    tzset();
    Restart();
    // The first pass moved the clock on by four days. It and the stamp both go back, since a stamp
    // of 3/5 would lie in the future and no reset would fall due.
    clock_->SetNow(StartTime());
    Put(P::kRefreshTimeRecord, "3/1/2027 8:00:00 PM");
    EXPECT_EQ(ResetTimes(*this, *clock_), expected);
    // The zone belongs to the whole process, so it is put back for the tests that run after this
    // one.
    setenv("TZ", "Asia/Kathmandu", 1);
    tzset();
}

TEST(DailyResetRule, CasesAroundFive) {
    using TimeTool::MakeDateTime;
    // One minute before five the date has changed but no reset is due, which is where IsDue and
    // DateChanged part. At 5:00 sharp it is due.
    EXPECT_FALSE(DailyReset::IsDue("3/1/2024 6:10:00 AM", MakeDateTime(2024, 3, 2, 4, 59), 5));
    EXPECT_TRUE(DailyReset::DateChanged("3/1/2024 6:10:00 AM", MakeDateTime(2024, 3, 2, 4, 59)));
    EXPECT_TRUE(DailyReset::IsDue("3/1/2024 6:10:00 AM", MakeDateTime(2024, 3, 2, 5, 0), 5));
    // Stamp and clock share a date here, yet five o'clock lies between them, so comparing dates
    // alone would miss this reset.
    EXPECT_TRUE(DailyReset::IsDue("3/2/2024 3:00:00 AM", MakeDateTime(2024, 3, 2, 5, 0), 5));
    EXPECT_FALSE(DailyReset::IsDue("3/2/2024 5:30:00 AM", MakeDateTime(2024, 3, 2, 23, 0), 5));
    EXPECT_FALSE(DailyReset::IsDue("3/9/2024 5:30:00 AM", MakeDateTime(2024, 3, 2, 23, 0), 5));  // in the future
    // Without a readable stamp the reset is due at once, even at 1:00 AM.
    EXPECT_TRUE(DailyReset::IsDue("", MakeDateTime(2024, 3, 2, 1, 0), 5));
    EXPECT_TRUE(DailyReset::IsDue("damaged", MakeDateTime(2024, 3, 2, 1, 0), 5));
}

TEST(SaveServiceOnDisk, QuitKeepsTheLastChangeInTheRealStore) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    // Each call builds a new runtime over the same two folders, so the second one sees just what
    // the first left on disk.
    auto start = [&dir] {
        engine::Runtime::Config config;
        config.clock = std::make_unique<engine::SteppedClock>(test::FoundationTest::StartTime());
        config.strict = true;
        config.ports.files = std::make_unique<engine::DiskFiles>(dir.Path() / "content", dir.Path() / "data");
        std::string reason;
        config.ports.prefs = engine::OpenPreferenceStore(dir.Path() / "data", reason);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // pointer.
        EXPECT_NE(config.ports.prefs, nullptr) << reason;
        return std::make_unique<engine::Runtime>(std::move(config));
    };
    auto runtime = start();
    P::GetUserData();
    P::PlayData().name = "沈掌柜";
    P::SaveUserData(P::PlayData());
    runtime->Quit();  // before the two frames: the write must not be lost
    // Destroys the first runtime and its store before the next one opens the folder; assigning
    // from start() alone would have both alive at once.
    runtime.reset();
    runtime = start();
    P::GetUserData();
    EXPECT_EQ(P::PlayData().name, "沈掌柜");
    EXPECT_TRUE(runtime->Failures().empty());
}
