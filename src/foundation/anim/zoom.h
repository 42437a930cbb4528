// A pulse that grows and shrinks an element while it wants attention (the daily-mission claim). Its
// "scale" property rises for half a cycle and falls for the next; stopping puts the scale back but keeps
// the phase, so playing again goes on where it was.
#pragma once

#include <string>

#include "engine/node.h"

class Zoom : public engine::Node {
public:
    Zoom(engine::Node* parent, std::string name, bool active = true);
    ~Zoom() override;

    /// The pulse that was initialised last, or null once it is gone.
    static Zoom* insatnce();

    void Init();
    void Play();
    void Stop();

    void OnUpdate(double deltaTime) override;

    bool isPlay = false;
    float speedX = 10;
    float speedY = 10;
    /// Seconds of one half-cycle.
    float playTime = 0.5f;
    float curPlayTime = 0;
    int dir = 1;
    float startScale[3] = {1, 1, 1};

private:
    float m_scale[3] = {1, 1, 1};
    void WriteScale();
};
