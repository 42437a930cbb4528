// A debug aid: logs where its node stands whenever that changes, and how far it is from a target.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

class ShowPosition : public engine::Node {
public:
    ShowPosition(engine::Node* parent, std::string name, bool active = true);

    bool tag_pause = false;
    bool tag_alwaysShow = false;
    engine::Ref<engine::Node> target;
    std::string word;

    void OnUpdate(double deltaTime) override;

private:
    std::vector<double> m_last;
};
