// The hero's married partners: the lists by property and the combined set whose level their skills act
// with. The partners themselves belong to the family.
#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"

#include "family/dating/date_ctrl.h"
#include "family/partners/fere_person_base.h"

namespace core {
namespace {

constexpr int kMostSkillLevel = 4;

/// The level of a combined set: one more than the complete Heaven-Earth-Man triples, four from three.
int TripleLevel(std::size_t triples) { return triples >= 3 ? kMostSkillLevel : static_cast<int>(triples) + 1; }

}  // namespace

namespace {

/// The level in harmony mode: one more than the spouses per step, at most four.
int HarmonyLevel(std::size_t spouses, int step) {
    const int quotient = step == 0 ? 0 : static_cast<int>(spouses) / step;
    return std::min(kMostSkillLevel, quotient + 1);
}

Player::FereList* ListOf(Player& hero, PropertyType type) {
    switch (type) {
        case PropertyType::Heaven: return &hero.listFereHeaven;
        case PropertyType::Earth: return &hero.listFereEarth;
        case PropertyType::Man: return &hero.listFereMan;
        case PropertyType::Harmoney: return &hero.listFereHarmoney;
        case PropertyType::None: break;
    }
    // A partner whose property is not drawn yet belongs to no list.
    return nullptr;
}

void Combine(family::FerePersonBase& fere, int level, Player::FereList& combined) {
    fere.tag_combine = true;
    fere.curSkillLevel = level;
    combined.emplace_back(&fere);
}

}  // namespace

void Player::AddOrRemoveFere(Fere& fere, bool add) {
    auto* list = ListOf(*this, fere.property.type);
    if (!list) return;
    if (add) {
        list->emplace_back(&fere);
    } else {
        std::erase_if(*list, [&fere](const engine::Ref<Fere>& entry) { return entry.get() == &fere; });
    }
}

void Player::CombineFere() {
    const auto* date = GameCtrl::instance ? GameCtrl::instance->dateCtrl : nullptr;
    listFereCombine.clear();
    if (date && date->tag_harmoney) {
        const int level = HarmonyLevel(listFereHarmoney.size(), date->heCombineStep);
        for (const auto& fere : listFereHarmoney)
            if (fere) Combine(*fere, level, listFereCombine);
        curFereSkillLevel = level;
        return;
    }
    const std::size_t triples = std::min({listFereHeaven.size(), listFereEarth.size(), listFereMan.size()});
    const int level = TripleLevel(triples);
    for (const auto& fere : listFere)
        if (fere) fere->tag_combine = false;
    for (std::size_t i = 0; i < triples; ++i)
        for (const auto* list : {&listFereHeaven, &listFereEarth, &listFereMan})
            if (const auto& fere = (*list)[i]) Combine(*fere, level, listFereCombine);
    curFereSkillLevel = level;
}

void Player::UpdateFereSkillMul() {
    for (const auto& fere : listFere)
        if (fere) fere->UpdateSkillForce();
}

void Player::ClearAllFere() {
    for (auto* list : {&listFere, &listFereHeaven, &listFereEarth, &listFereMan, &listFereHarmoney}) list->clear();
}

void Player::AllFereMoveToHarmoneyList() {
    for (auto* list : {&listFereHeaven, &listFereEarth, &listFereMan}) {
        listFereHarmoney.insert(listFereHarmoney.end(), list->begin(), list->end());
        list->clear();
    }
}

}  // namespace core
