/*
 * Defines the container and reference types for inputs with Input only forward-declared; the
 * constructor and destructor are just declared here.
 */
#pragma once

#include "vantorel/common/containers/ItemReference.h"
#include "vantorel/decision/members/CognaraMemberContainer.h"

namespace Vantorel::Cognara {

class Input;

/// The inputs of one intelligence.
class InputContainer final : public NoTargetContainer<Input> {
public:
    InputContainer();
    ~InputContainer() override;
};

using InputReference = Common::ItemReference<Input, InputContainer>;

} // namespace Vantorel::Cognara
