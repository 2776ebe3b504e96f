#include "vantorel/decision/library/WaitActions.h"

#include "vantorel/common/extensions/RandomExtension.h"

namespace Vantorel::Cognara::Lib {

UpdateStatus Wait::OnUpdate(float deltaTime) {
    elapsed_ += deltaTime;
    // Strictly greater: a wait of 1 s ends on the first update after 1 s has added up.
    return elapsed_ > waitTime.GetValue() ? UpdateStatus::Success : UpdateStatus::Running;
}

void RandomWait::OnStart() {
    elapsed_ = 0.0f;
    waitTime_ = Common::Extensions::RandomExtension::NextFloat(random_, waitTimeMin.GetValue(),
                                                               waitTimeMax.GetValue());
}

UpdateStatus RandomWait::OnUpdate(float deltaTime) {
    elapsed_ += deltaTime;
    return elapsed_ > waitTime_ ? UpdateStatus::Success : UpdateStatus::Running;
}

} // namespace Vantorel::Cognara::Lib
