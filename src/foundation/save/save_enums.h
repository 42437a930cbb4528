// Enumerations that the save record stores as their numbers. Their owners give their meaning; they are
// declared here because the record, which the foundation keeps, holds them.
#pragma once

enum class Sex { None = 0, Male = 1, Female = 2 };

enum class Time_Day { None = 0, D1 = 1, D2 = 2, D3 = 3, D4 = 4, D5 = 5, D6 = 6, D7 = 7 };

enum class Qualifying_BigLevel {
    None = 0,
    Qingtong = 1,
    Baiyin = 2,
    Huangjin = 3,
    Bojin = 4,
    Zuanshi = 5,
    Zongshi = 6,
    Wangzhe = 7
};

enum class Qualifying_SmallLevel { None = 0, Level5 = 1, Level4 = 2, Level3 = 3, Level2 = 4, Level1 = 5, Infinite = 6 };

enum class HeirloomQuality { None = 0, N = 1, R = 2, SR = 3, SSR = 4, ALL = 5 };
