// Spouse 3007's skill choice: two candidates from the life's pool, the chosen one's skill imitated.
#pragma once

#include <memory>

#include "family/dating/fere_begin_marry.h"

namespace family {

class Fere3007ChooseSkill : public TwoPartnerChoice {
public:
    explicit Fere3007ChooseSkill(engine::Node* parent);

    std::unique_ptr<FerePersonBase> fere1, fere2;

    void Show();
    /// Two distinct candidate ids of the life's pool, 0 and 3007 left out; false with fewer than two.
    bool PickUpTwoFere();
    void OK() override;

protected:
    FerePersonBase* Option(int index) override { return index == 0 ? fere1.get() : fere2.get(); }
};

}  // namespace family
