// What the table loader hands to the salt mines once per process: the settings row, the speeds, the
// events and the mine rows, and the names drawn since start-up.
#pragma once

#include <vector>

#include "events/salt_mines/salina_data.h"

namespace events {

class SalinaStatics {
public:
    static SalinaStatics& Instance();

    /// The loader's step: takes the four tables' rows.
    void Load();
    /// The rules of a life: the tables and the name parts of the current language pack.
    SalinaRules Rules() const;
    const std::vector<SalinaData>& SalinaData_List() const;

    /// The settings row with ID 1, or null when the table lacks it.
    const SalinaConfigData* m_ConfigData = nullptr;
    const std::vector<SalinaExploitState>* m_ExploitState = nullptr;
    const std::vector<SalinaEvent>* event_List = nullptr;
    const std::vector<SalinaData>* salinaRows = nullptr;
    SalinaNames nameList;
};

}  // namespace events
