#pragma once
// An arm and a bucket with the arm-to-bucket counter-turn, from the keyboard only.
#include "game/machines/ArmAndBucket.h"

namespace game::machines {

class RotatePosC : public ArmAndBucket {
public:
    /// Limit order, the arm keys and the bucket keys, then the nodes take the stored angles.
    void update() override;

    static void describe(engine::TypeBuilder<RotatePosC>& t);
};

} // namespace game::machines
