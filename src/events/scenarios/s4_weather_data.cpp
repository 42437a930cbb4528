/*
 * Turns the numbered columns of the two S4 tables into lists for use during play. MakeEntity reads
 * one row into fixed arrays, and Init then runs Build on each loaded row, so the built lists stay
 * empty until Init has run. For weather rows Build also lays the jumps out on a running weight
 * scale, which PickJump searches with a draw.
 */
#include "events/scenarios/s4_weather_data.h"

#include <string>
#include <utility>

namespace events {

namespace {

std::string Numbered(const char* prefix, int index) { return std::string(prefix) + std::to_string(index); }

}  // namespace

// Clearing first lets a second call replace the lists instead of doubling them. The rates must be
// set before the sort, which compares them.
void DramaSeasonData_S4_Events::Build() {
    listEvent.clear();
    listGood.clear();
    for (int i = 0; i < kSlots; ++i) {
        listEvent.push_back({ID, static_cast<float>(listWeight[i]), 0, listJumpID[i]});
        if (listIfeID[i] != 0) listGood.push_back({listIfeID[i], listIfeValue[i]});
    }
    SetRate();
    OrdeByASC();
}

// Weights 30, 0, 50 and 20 give rates 0, 30, 30 and 80, and an allWeight of 100.
void DramaSeasonData_S4_Events::SetRate() {
    allWeight = 0;
    for (auto& jump : listEvent) {
        jump.rate = allWeight;
        allWeight += jump.weight;
    }
}

void DramaSeasonData_S4_Events::OrdeByASC() {
    // Adding to pass rather than subtracting from the unsigned size keeps an empty list from
    // wrapping around.
    for (std::size_t pass = 0; pass + 1 < listEvent.size(); ++pass)
        for (std::size_t i = 0; i + 1 < listEvent.size() - pass; ++i)
            if (listEvent[i].rate > listEvent[i + 1].rate) std::swap(listEvent[i], listEvent[i + 1]);
}

// With rates 0, 30, 30 and 80, a draw of 45 passes over 80 and takes the third jump; the second,
// of zero weight, is hidden behind it. The pointer leads into listEvent, so a new Build
// invalidates it.
const DramaEventData_S4* DramaSeasonData_S4_Events::PickJump(float r) const {
    for (auto it = listEvent.rbegin(); it != listEvent.rend(); ++it)
        if (it->rate <= r) return &*it;
    return nullptr;
}

DramaSeasonData_S4_Events DramaSeasonData_S4_EventsDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    DramaSeasonData_S4_Events row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.tag_root = Util::ToBool(parse.GetFieldValue("tag_root"));
    row.des = Util::ToText(parse.GetFieldValue("des"));
    for (int i = 0; i < DramaSeasonData_S4_Events::kSlots; ++i) {
        row.listWeight[i] = Util::ToInt(parse.GetFieldValue(Numbered("listWeight_", i)));
        row.listJumpID[i] = Util::ToInt(parse.GetFieldValue(Numbered("listJumpID_", i)));
        row.listIfeID[i] = Util::ToInt(parse.GetFieldValue(Numbered("listIfeID_", i)));
        row.listIfeValue[i] = Util::ToDouble(parse.GetFieldValue(Numbered("listIfeValue_", i)));
    }
    return row;
}

void DramaSeasonData_S4_EventsDBModel::Init() {
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) row.Build();
}

void DramaSeasonData_S4_Goods::Build() {
    listGood.clear();
    for (int i = 0; i < kSlots; ++i)
        if (listIfeID[i] != 0) listGood.push_back({listIfeID[i], listIfeValue[i]});
}

DramaSeasonData_S4_Goods DramaSeasonData_S4_GoodsDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    DramaSeasonData_S4_Goods row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.baseGoodID = Util::ToInt(parse.GetFieldValue("baseGoodID"));
    for (int i = 0; i < DramaSeasonData_S4_Goods::kSlots; ++i) {
        row.listIfeID[i] = Util::ToInt(parse.GetFieldValue(Numbered("listIfeID_", i)));
        row.listIfeValue[i] = Util::ToDouble(parse.GetFieldValue(Numbered("listIfeValue_", i)));
    }
    return row;
}

void DramaSeasonData_S4_GoodsDBModel::Init() {
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) {
        row.Build();
        // The map points into m_lst, whose rows must therefore stay in place from here on. If a
        // baseGoodID repeats, the last row wins.
        dic[row.baseGoodID] = &row;
    }
}

const DramaSeasonData_S4_Goods* DramaSeasonData_S4_GoodsDBModel::Find(std::int32_t goodID) const {
    const auto found = dic.find(goodID);
    return found == dic.end() ? nullptr : found->second;
}

}  // namespace events
