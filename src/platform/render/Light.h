/*
 * Carries a light's settings as plain public fields on a Behaviour, with defaults that give a
 * white directional light.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/math/Color.h"

namespace VMR::Platform {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour {
public:
    LightType Type = LightType::Directional;
    Color LightColor = Color::White();
    float Intensity = 1.0f;
    float Range = 10.0f;
    float SpotAngle = 30.0f;
};

}  // namespace VMR::Platform
