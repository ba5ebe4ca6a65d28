// What the ground is like to roll on at one point: how well a tyre grips it, how much it holds
// back a rolling wheel (and more so at speed), and how deep the standing water over it is. Firm dry
// ground is the default; surface patches (SurfacePatch) make stretches of it differ, and the
// physics world answers for any point (PhysicsWorld::SurfaceAt).
#pragma once

namespace engine {

struct GroundSurface {
    float grip = 1;              // multiplies a tyre's own friction
    float rollingResistance = 0; // extra share of a wheel's load that holds back its rolling
    // Share of a wheel's load per (m/s)^2 that holds it back as it ploughs through thick mud:
    // the faster it goes, the more it has to push aside.
    float ploughDrag = 0;
    float waterDepth = 0; // metres of water standing over the point

    bool operator==(const GroundSurface&) const = default;
};

} // namespace engine
