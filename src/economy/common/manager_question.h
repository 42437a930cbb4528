// The question a business asks before a child takes over as its manager: whether to replace the
// current manager, or, when there is none, whether to go and pick a child. Both answers lead to the
// family's child tab; the bank and the industries each word the question and close their own detail.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace economy {

class ManagerQuestion : public engine::Panel {
public:
    ManagerQuestion(engine::Node* parent, std::string name);

    engine::Panel objAsk{this, "objAsk", false};
    engine::Label txTitle{&objAsk, "txTitle"};
    engine::Button btnOk{&objAsk, "btnOk"};
    engine::Button btnCancel{&objAsk, "btnCancel"};
    engine::Panel objTurnToChildAsk{this, "objTurnToChildAsk", false};
    engine::Label txTurnToChild{&objTurnToChildAsk, "txTurnToChild"};
    engine::Button btnTurnOk{&objTurnToChildAsk, "btnTurnOk"};
    engine::Button btnTurnCancel{&objTurnToChildAsk, "btnTurnCancel"};

    /// No manager yet: asks whether to go and pick a child.
    void TurnToChild();
    /// Either question's yes: off to the child tab, and the business's detail closes.
    void OK();
    void Close();

protected:
    /// Shows the replace question with its title.
    void AskToReplace(const std::string& title);
    /// The business's detail panel that a yes closes.
    virtual void CloseDetail() = 0;
};

/// The manager's effect as the questions write it: a whole percent with its sign.
std::string SignedPercent(int percent);

}  // namespace economy
