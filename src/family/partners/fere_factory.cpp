// The class of each partner id.
#include <memory>

#include "family/partners/fere_person_data.h"
#include "family/partners/fere_ps_1000.h"
#include "family/partners/fere_ps_2000.h"
#include "family/partners/fere_ps_3000.h"
#include "family/partners/fere_ps_3007.h"

namespace family {

// Makes a new object at each call and passes its ownership to the caller. The id alone picks the
// class, and no table row is read here. Other code casts a partner with id 3007 straight to
// FerePs_3007, so that pairing of id and class must hold. A partner added to the table also needs
// its own case in this switch.
std::unique_ptr<FerePersonBase> FerePersonDataDBModel::ReturnFerePerson(std::int32_t id) {
    switch (id) {
        case 0: return std::make_unique<FerePs_0>();
        case 1001: return std::make_unique<FerePs_1001>();
        case 1002: return std::make_unique<FerePs_1002>();
        case 1003: return std::make_unique<FerePs_1003>();
        case 1004: return std::make_unique<FerePs_1004>();
        case 2001: return std::make_unique<FerePs_2001>();
        case 2002: return std::make_unique<FerePs_2002>();
        case 2003: return std::make_unique<FerePs_2003>();
        case 2004: return std::make_unique<FerePs_2004>();
        case 2005: return std::make_unique<FerePs_2005>();
        case 2006: return std::make_unique<FerePs_2006>();
        case 2007: return std::make_unique<FerePs_2007>();
        case 3001: return std::make_unique<FerePs_3001>();
        case 3002: return std::make_unique<FerePs_3002>();
        case 3003: return std::make_unique<FerePs_3003>();
        case 3004: return std::make_unique<FerePs_3004>();
        case 3005: return std::make_unique<FerePs_3005>();
        case 3006: return std::make_unique<FerePs_3006>();
        case 3007: return std::make_unique<FerePs_3007>();
        case 3008: return std::make_unique<FerePs_3008>();
        case 3009: return std::make_unique<FerePs_3009>();
        case 3010: return std::make_unique<FerePs_3010>();
        case 3011: return std::make_unique<FerePs_3011>();
        case 3012: return std::make_unique<FerePs_3012>();
        // An id without a class gives null, so a caller has to test the result before using it.
        default: return nullptr;
    }
}

}  // namespace family
