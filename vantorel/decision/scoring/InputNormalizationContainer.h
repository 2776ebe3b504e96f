#pragma once

#include "vantorel/decision/members/CognaraMemberContainer.h"

namespace Vantorel::Cognara {

class InputNormalization;

/// The input normalizations of one intelligence.
class InputNormalizationContainer final : public NoTargetContainer<InputNormalization> {
public:
    InputNormalizationContainer();
    ~InputNormalizationContainer() override;
};

} // namespace Vantorel::Cognara
