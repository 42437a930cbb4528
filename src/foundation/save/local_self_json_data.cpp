/*
 * Turns the player's save records into JSON text and back. The Fields overloads hand each member's
 * stored key and a reference to a visitor; WriteValue passes one that fills a JSON object, and
 * Reader passes one that looks the key up and reads into the member. Both recurse through nested
 * records, lists and scrambled values. Reading is lenient about single members but throws
 * SaveJsonError when the text as a whole is not a JSON object, and it works on a fresh record that
 * replaces the caller's at the end.
 */
#include "foundation/save/local_self_json_data.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

using nlohmann::ordered_json;

// Each record lists its fields once, in stored order; the writer and the reader walk that list.
namespace {

// The quoted key is the stored format and is matched letter for letter, while the member beside it
// may be renamed freely. Changing a key makes existing saves lose that field, which then reads as
// its default. A member left out of its record's list is neither written nor read.
template <class V>
void Fields(GiftState& r, V&& v) {
    v("giftName", r.giftName);
    v("state", r.state);
}
template <class V>
void Fields(GiftStateList& r, V&& v) {
    v("giftList", r.giftList);
}
template <class V>
void Fields(DailyMissionData& r, V&& v) {
    v("isEligibleForAward", r.isEligibleForAward);
    v("ID_MissionList", r.ID_MissionList);
    v("missionAccomplishedCount", r.missionAccomplishedCount);
    v("isFinished", r.isFinished);
    v("isInitToday", r.isInitToday);
    // Comes back with whatever length was stored; FillFixedArrays then brings a short one up to
    // kValueCount.
    v("values", r.values);
}
template <class V>
void Fields(AchievementLevel& r, V&& v) {
    v("treasure", r.treasure);
    v("honor", r.honor);
    v("matchmaker", r.matchmaker);
    v("exhausted", r.exhausted);
    v("opportunity", r.opportunity);
    v("transaction", r.transaction);
    v("industry", r.industry);
    v("collapse", r.collapse);
    v("harmonious", r.harmonious);
    v("broken", r.broken);
    v("isInit", r.isInit);
    // Padded after reading in the same way, up to kFinishedCount.
    v("isFinishedAchievements", r.isFinishedAchievements);
}
template <class V>
void Fields(FereMarried& r, V&& v) {
    v("fereID", r.fereID);
    v("marriedCount", r.marriedCount);
}
template <class V>
void Fields(FereMarriedList& r, V&& v) {
    v("FemaleFereMarriedList", r.FemaleFereMarriedList);
    v("MaleFereMarriedList", r.MaleFereMarriedList);
}
template <class V>
void Fields(GoodsState& r, V&& v) {
    v("leafID", r.leafID);
    v("tag_sell", r.tag_sell);
    v("tag_unlock", r.tag_unlock);
}
template <class V>
void Fields(GoodsStateList& r, V&& v) {
    v("listGoodsState", r.listGoodsState);
}
template <class V>
void Fields(HeirloomSave& r, V&& v) {
    v("ID", r.ID);
    v("markID", r.markID);
    v("tag_equip", r.tag_equip);
    v("quality", r.quality);
    v("star", r.star);
}
// The four quality lists hold HeirloomSave records, each written as an object of its own. An empty
// list is stored as [] and not left out.
template <class V>
void Fields(HeirloomSaveList& r, V&& v) {
    v("curMarkID", r.curMarkID);
    v("listHeirloomSaveN", r.listHeirloomSaveN);
    v("listHeirloomSaveR", r.listHeirloomSaveR);
    v("listHeirloomSaveSR", r.listHeirloomSaveSR);
    v("listHeirloomSaveSSR", r.listHeirloomSaveSSR);
    v("listEquip", r.listEquip);
}
template <class V>
void Fields(HeirloomEquipGrooveUnlockSave& r, V&& v) {
    v("listUnlock", r.listUnlock);
}
template <class V>
void Fields(CurQualifyingMsg& r, V&& v) {
    v("bigLv", r.bigLv);
    v("smallLv", r.smallLv);
    v("curIntegral", r.curIntegral);
}
template <class V>
void Fields(TalentSaveLeaf& r, V&& v) {
    v("leafID", r.leafID);
    v("curLevel", r.curLevel);
}
template <class V>
void Fields(TalentSave& r, V&& v) {
    v("allLeaves", r.allLeaves);
}
template <class V>
void Fields(HookSaveData& r, V&& v) {
    v("hook_Lv", r.hook_Lv);
    v("hook_money", r.hook_money);
    v("hook_totalMoney", r.hook_totalMoney);
    v("hook_LvMoney", r.hook_LvMoney);
    v("ship_countLv", r.ship_countLv);
    v("ship_loadLv", r.ship_loadLv);
    v("ship_speedLv", r.ship_speedLv);
    v("port_Lv", r.port_Lv);
    v("save_PortList", r.save_PortList);
    v("adTime_remain", r.adTime_remain);
    v("incomeTime", r.incomeTime);
}
template <class V>
void Fields(HookRewardData& r, V&& v) {
    v("rewardRecord", r.rewardRecord);
}
template <class V>
void Fields(SignInExtRewardRec& r, V&& v) {
    v("listExt", r.listExt);
}
template <class V>
void Fields(AchievementSave& r, V&& v) {
    v("markID", r.markID);
    v("count", r.count);
    v("tag_get", r.tag_get);
    v("tag_getReward", r.tag_getReward);
}
template <class V>
void Fields(AchievementSaveList& r, V&& v) {
    v("listACMSave", r.listACMSave);
}

// The root of the save. Members that are records themselves need no special treatment here: the
// visitor sees that their type has a Fields overload and nests them as objects under their key. A
// new member needs a line here to be saved, and older saves without its key leave it at its
// default.
template <class V>
void Fields(LocalSelfJsonData& r, V&& v) {
    v("tag_unlockRollIdentity", r.tag_unlockRollIdentity);
    v("tag_FirstTimeIn", r.tag_FirstTimeIn);
    v("tag_FirstTimeInQuailifying", r.tag_FirstTimeInQuailifying);
    v("fereSex", r.fereSex);
    v("name", r.name);
    v("historicHighMoney", r.historicHighMoney);
    v("allRound", r.allRound);
    v("retireMoneyAvg", r.retireMoneyAvg);
    v("onHookAdSpeedTime", r.onHookAdSpeedTime);
    v("onHookAd30Time", r.onHookAd30Time);
    v("diamondAdTime", r.diamondAdTime);
    v("curSeason", r.curSeason);
    v("wangzheMedalTime", r.wangzheMedalTime);
    v("millionaireTime", r.millionaireTime);
    v("multimillionaireTime", r.multimillionaireTime);
    v("oneHundredMillion", r.oneHundredMillion);
    v("unknownTime", r.unknownTime);
    v("littleFameTime", r.littleFameTime);
    v("wellKnownTime", r.wellKnownTime);
    v("LegendsTime", r.LegendsTime);
    v("talentPoint", r.talentPoint);
    v("diamond", r.diamond);
    v("talentVersion", r.talentVersion);
    v("tag_deleteAD", r.tag_deleteAD);
    v("tag_Sound", r.tag_Sound);
    v("tag_BgSound", r.tag_BgSound);
    v("tag_comment", r.tag_comment);
    v("tag_unlockQualifying", r.tag_unlockQualifying);
    v("tag_unlockFamilyInfluence", r.tag_unlockFamilyInfluence);
    v("tag_unlockHeirloom", r.tag_unlockHeirloom);
    v("familyInfItemCurLevel", r.familyInfItemCurLevel);
    v("doublePointTimes", r.doublePointTimes);
    v("doublePointTimes_AD", r.doublePointTimes_AD);
    v("hook_Income_ADCount", r.hook_Income_ADCount);
    v("hook_adTime_remain", r.hook_adTime_remain);
    v("tag_onHookGuid", r.tag_onHookGuid);
    v("m_GiftStateList", r.m_GiftStateList);
    v("dailyMissionData", r.dailyMissionData);
    v("achievementLevel", r.achievementLevel);
    v("fereMarriedList", r.fereMarriedList);
    v("goodsStateList", r.goodsStateList);
    v("heirloomSaveList", r.heirloomSaveList);
    v("heirloomEquipGrooveUnlockSave", r.heirloomEquipGrooveUnlockSave);
    v("tag_freeLottery", r.tag_freeLottery);
    v("heirloomADBoxTime", r.heirloomADBoxTime);
    v("heirloomSilverTime", r.heirloomSilverTime);
    v("heirloomGoldTime", r.heirloomGoldTime);
    v("heirloomRamdomSSR", r.heirloomRamdomSSR);
    v("m_CurQualifyingMsg", r.m_CurQualifyingMsg);
    v("talentSave", r.talentSave);
    v("hookSave", r.hookSave);
    v("hookReward", r.hookReward);
    v("signInTime_7", r.signInTime_7);
    v("signInRewardIndex_7", r.signInRewardIndex_7);
    v("tag_signInGetAward_7", r.tag_signInGetAward_7);
    v("tag_signInAllowAward_7", r.tag_signInAllowAward_7);
    v("gameVersion", r.gameVersion);
    v("isCompleteChallenge", r.isCompleteChallenge);
    v("isCompleteAchievement_1012", r.isCompleteAchievement_1012);
    v("isCompleteAchievement_1014", r.isCompleteAchievement_1014);
    v("isShowAchievement_1014", r.isShowAchievement_1014);
    v("warmCal", r.warmCal);
    v("signInExtRewardRec", r.signInExtRewardRec);
    v("dramaPlayCount", r.dramaPlayCount);
    v("dramaADcount", r.dramaADcount);
    v("dramaPlayDay", r.dramaPlayDay);
    v("dramaBestRecord_s1", r.dramaBestRecord_s1);
    v("dramaBestRecord_s2", r.dramaBestRecord_s2);
    v("dramaBestRecord_s3_1", r.dramaBestRecord_s3_1);
    v("dramaBestRecord_s4", r.dramaBestRecord_s4);
    v("dramaBestRecord_s5", r.dramaBestRecord_s5);
    v("dramaBestRecord_s6", r.dramaBestRecord_s6);
    v("dramaBestRecord_s7", r.dramaBestRecord_s7);
    v("achievementSaveList", r.achievementSaveList);
    v("cumulationMoney", r.cumulationMoney);
    v("cumulationReputation", r.cumulationReputation);
    v("cumulationMeetFere", r.cumulationMeetFere);
    v("collectSalina", r.collectSalina);
    v("sealEearning", r.sealEearning);
    v("expandRoom", r.expandRoom);
    v("buildUpIndustry", r.buildUpIndustry);
    v("industryBrokeDown", r.industryBrokeDown);
    v("bankBreakUpTime", r.bankBreakUpTime);
    v("upGradeHouse", r.upGradeHouse);
    v("fereIncident", r.fereIncident);
    v("tag_famousFamily", r.tag_famousFamily);
}

// True for a type that some Fields overload accepts, which is how writer and reader tell a record
// from a plain value. New overloads belong above this point: they live in the unnamed namespace,
// where argument-dependent lookup does not reach, so one declared further down would not be found
// and its type would be treated as a plain value.
template <class T>
concept Record = requires(T& record) {
    Fields(record, [](const char*, auto&) {});
};

// --- Writing ------------------------------------------------------------------------------------------

ordered_json Write(const auto& value);

// Handles records, enums and plain values; lists and scrambled values have their own, more
// specialized overloads below, which win for those types.
template <class T>
ordered_json WriteValue(const T& value) {
    if constexpr (Record<T>) {
        ordered_json object = ordered_json::object();
        // Fields takes a non-const reference because the reader shares it; the cast is harmless
        // since this visitor only takes const references. An ordered_json object keeps insertion
        // order, so the text follows the order of the field list.
        Fields(const_cast<T&>(value), [&object](const char* name, const auto& field) { object[name] = Write(field); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as their number, so renumbering the enumerators changes what existing
        // saves mean.
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return value;
    }
}

template <class T>
ordered_json WriteValue(const std::vector<T>& list) {
    ordered_json array = ordered_json::array();
    // The cast gives Write a real T even where the iterator of a std::vector<bool> yields a proxy
    // object instead of a bool.
    for (const auto& item : list) array.push_back(Write(static_cast<const T&>(item)));
    return array;
}

// The JSON holds the plain value that Get returns, not the form kept in memory.
template <class T>
ordered_json WriteValue(const engine::Scrambled<T>& value) {
    return value.Get();
}

// Defined after the three WriteValue overloads so that its lookup sees them all. They recurse
// through Write, declared ahead of them, because the first overload calling WriteValue directly
// would miss the ones that follow it.
ordered_json Write(const auto& value) { return WriteValue(value); }

// --- Reading ------------------------------------------------------------------------------------------

/// A member of the wrong type keeps the field's default, as a lenient reader of plain records does;
/// the rest of the record still reads.
struct Reader {
    std::string path;

    // Returns nothing, so callers can write `return Mismatch(where)` and leave the field as it
    // was. `where` is the path from the root, such as
    // "LocalSelfJsonData.heirloomSaveList.listHeirloomSaveN[].star".
    void Mismatch(const std::string& where) const { engine::Log().warn("存档字段类型不符，保留默认值：{}", where); }

    template <class T>
    void Read(const ordered_json& json, T& field, const std::string& where) const {
        if constexpr (Record<T>) {
            if (!json.is_object()) return Mismatch(where);
            // The walk follows the record's own list and not the JSON, so unknown members in the
            // text are ignored and absent ones keep their default without a warning.
            Fields(field, [&](const char* name, auto& member) {
                const auto found = json.find(name);
                if (found != json.end()) Read(*found, member, where + "." + name);
            });
        } else if constexpr (std::is_same_v<T, bool>) {
            // Bool has to be tested before the integral types, because std::is_integral_v<bool> is
            // true. A stored 1 or 0 is a mismatch here.
            if (!json.is_boolean()) return Mismatch(where);
            field = json.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            if (!json.is_number_integer()) return Mismatch(where);
            field = static_cast<T>(json.get<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            // A number written with a fraction part is a float to the parser, so 3.0 does not fit
            // an integer field and the default stays.
            if (!json.is_number_integer()) return Mismatch(where);
            field = json.get<T>();
        } else if constexpr (std::is_floating_point_v<T>) {
            // Integers are welcome here: a stored 5 reads as 5.0.
            if (!json.is_number()) return Mismatch(where);
            field = json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            // An absent text is stored as "", and may come back as null from other writers.
            if (json.is_null()) return void(field.clear());
            if (!json.is_string()) return Mismatch(where);
            field = json.get<std::string>();
        }
    }

    template <class T>
    void Read(const ordered_json& json, engine::Scrambled<T>& field, const std::string& where) const {
        // Starts from the field's current value, so that after a mismatch the assignment below
        // puts the same value back.
        T plain = field.Get();
        Read(json, plain, where);
        field = plain;
    }

    // Reads into a separate list that replaces the default one as a whole, so stored and default
    // items never mix. An item of the wrong type becomes T{} but keeps its place, so later indexes
    // do not shift: a list of int stored as [1, "x", 3] reads as 1, 0, 3. The path marks items
    // with "[]" and gives no index.
    template <class T>
    void Read(const ordered_json& json, std::vector<T>& list, const std::string& where) const {
        if (json.is_null()) return list.clear();
        if (!json.is_array()) return Mismatch(where);
        std::vector<T> read;
        for (const auto& item : json) {
            T value{};
            Read(item, value, where + "[]");
            read.push_back(std::move(value));
        }
        list = std::move(read);
    }

    // Being no template, this overload is preferred for a list of bool. An item that is not a
    // boolean counts as false without a warning: [true, 1, false] reads as true, false, false.
    void Read(const ordered_json& json, std::vector<bool>& list, const std::string& where) const {
        if (json.is_null()) return list.clear();
        if (!json.is_array()) return Mismatch(where);
        std::vector<bool> read;
        for (const auto& item : json) read.push_back(item.is_boolean() && item.get<bool>());
        list = std::move(read);
    }
};

// Empty or cut-off text and a valid non-object such as [] both end in SaveJsonError, so callers
// have one exception type to catch for unusable text.
ordered_json ParseObject(std::string_view json) {
    ordered_json parsed;
    try {
        parsed = ordered_json::parse(json);
    } catch (const ordered_json::exception& error) {
        throw SaveJsonError(error.what());
    }
    if (!parsed.is_object()) throw SaveJsonError("存档不是 JSON 对象");
    return parsed;
}

/// The per-day arrays are indexed by mission and achievement number: a shorter stored array would
/// leave those indexes out of bounds, so it is filled up to its full length.
void FillFixedArrays(LocalSelfJsonData& record) {
    // Must run after reading, because a stored array replaces the default one together with its
    // length. Stored entries stay in front and the added ones are 0.0; a longer array is left as
    // it is.
    if (record.dailyMissionData.values.size() < DailyMissionData::kValueCount)
        record.dailyMissionData.values.resize(DailyMissionData::kValueCount, 0.0);
    if (record.achievementLevel.isFinishedAchievements.size() < AchievementLevel::kFinishedCount)
        record.achievementLevel.isFinishedAchievements.resize(AchievementLevel::kFinishedCount, false);
}

}  // namespace

// The pointer leads to the member list itself, so changes through it change the save, and it lasts
// only as long as this object. A quality outside the four cases gives null, which callers have to
// check for.
std::vector<HeirloomSave>* HeirloomSaveList::GetSaveList(HeirloomQuality quality) {
    switch (quality) {
        case HeirloomQuality::N: return &listHeirloomSaveN;
        case HeirloomQuality::R: return &listHeirloomSaveR;
        case HeirloomQuality::SR: return &listHeirloomSaveSR;
        case HeirloomQuality::SSR: return &listHeirloomSaveSSR;
        default: return nullptr;
    }
}

// Compares the save texts, so a member absent from the Fields lists makes no difference, apart
// from what the heirloom list's own comparison looks at. Each call serializes both records in
// full, which is costly when done often.
bool LocalSelfJsonData::operator==(const LocalSelfJsonData& other) const {
    return ToSaveJson(*this) == ToSaveJson(other) && heirloomSaveList == other.heirloomSaveList;
}

// The text is compact, without line breaks or indentation. dump throws nlohmann's own exception
// when a string is not valid UTF-8, and that passes through to the caller.
std::string ToSaveJson(const LocalSelfJsonData& record) { return WriteValue(record).dump(); }
std::string ToSaveJson(const HeirloomSaveList& list) { return WriteValue(list).dump(); }

// The caller's record is replaced only after everything has been read: if parsing throws, it keeps
// its old content. Starting from a fresh record also means that an absent member gets its default
// and not the value the caller's record held before.
void FromSaveJson(std::string_view json, LocalSelfJsonData& record) {
    LocalSelfJsonData read;
    Reader{}.Read(ParseObject(json), read, "LocalSelfJsonData");
    FillFixedArrays(read);
    record = std::move(read);
}

// Replaces the list only on success, like the reader above. No padding is needed, since the two
// fixed arrays belong to other records.
void FromSaveJson(std::string_view json, HeirloomSaveList& list) {
    HeirloomSaveList read;
    Reader{}.Read(ParseObject(json), read, "HeirloomSaveList");
    list = std::move(read);
}
