// The language variants a pack may hold. The game stays on zh_CN; only zh_TW selects the other column.
#pragma once

enum class PlatLanguage { zh_CN = 0, zh_TW = 1, ja = 2, th = 3, ko = 4, none = 5 };
