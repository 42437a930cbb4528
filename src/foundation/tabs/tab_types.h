// The keys of the tabs of the three tab-group families. Values are fixed by their order.
#pragma once

// Entries are numbered by position, so one inserted in the middle shifts all that follow; add new
// keys after the last. Within one group a key should be unique, since the key map keeps the later
// tab.
enum class TabType_Normal {
    None = 0,
    CareRoll,
    Diamond,
    Talent,
    Summary,
    HeirloomTreasure,
    Payment_Recreation,
    Payment_House,
    Payment_Car,
    Payment_Hospital,
    ScienceTree_Talent,
    ScienceTree_Influence,
    ScienceTree_Market,
    ScienceTree_Heirloom,
    Store_CardRoll,
    Store_Diamond,
    Store_Talent,
    Store_Heirloom,
    Top_National,
    Top_Last,
    Top_Local,
    ItemShop_bg,
    ItemShop_seal,
    ItemShop_title,
    FriendsList,
    TopList,
    Martket,  // 26
    Company,
    Entertain,
    Family,
    Fere,
    House,
    Child,
    Heirloom,
    Club,  // 34
    TimePerson,
    Lottery,
    Equip,
    UpStar,
    N,
    R,
    SR,
    SSR,
    salina_01,  // 43
    salina_02,
    salina_03,
    salina_04,
    salina_05,
    HeirloomAll,  // 48
    HookPort,
    Bank,
    Army,  // 51
};

// Numbered separately from TabType_Normal: HeirloomAll is 5 here and 48 there, so the integers
// cannot be exchanged.
enum class TabType_Normal_RedPoint {
    None = 0,
    Fere,
    House,
    Child,
    Heirloom,
    HeirloomAll,
    HeirloomLottery,
    HeirloomEquip,
    HeirloomUpStar,
};

enum class TabType_OutLine { None = 0, CareRoll, Diamond, Talent, HeirloomTreasure };

// Pins four values at compile time: an entry inserted before Martket would make it 27 and stop the
// build.
static_assert(static_cast<int>(TabType_Normal::Martket) == 26 && static_cast<int>(TabType_Normal::Club) == 34 &&
              static_cast<int>(TabType_Normal::salina_01) == 43 && static_cast<int>(TabType_Normal::Army) == 51);
