/*
 * Counts a label's number towards its target in equal steps, one per frame, as a routine that
 * suspends between frames.
 */
#include "foundation/format/set_num_dynamically.h"

#include "engine/numbers.h"
#include "engine/runtime.h"

namespace SetNumDynamically {

engine::Routine SetNumByAdding(int targetNum, float timeNum, engine::Label& targetText, std::string preStr,
                               float baseNum) {
    // The label may be gone when the routine resumes, so the reference is tested before each
    // write.
    const engine::Ref<engine::Label> text(targetText);
    const auto show = [&](double value) {
        if (text) text->SetText(preStr + std::to_string(engine::RoundToInt(value)));
    };
    const float target = static_cast<float>(targetNum);
    // The step carries its sign: 0 to 100 in one second is 100 / 50 = 2 a frame, 100 to 0 is -2.
    const float step = (target - baseNum) / (timeNum / static_cast<float>(engine::Runtime::kFixedStep));
    show(baseNum);
    const bool up = baseNum <= target;
    while (up ? baseNum < target : baseNum > target) {
        baseNum += step;
        if (up ? baseNum > target : baseNum < target) {
            // The integer itself is shown here, free of the summed float's rounding.
            show(targetNum);
            co_return;
        }
        show(baseNum);
        co_await engine::NextFrame{};
    }
}

}  // namespace SetNumDynamically
