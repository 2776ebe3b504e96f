/*
 * Creates the block an object shares with its handles on first request, and marks it dead in the
 * destructor.
 */
#include "vantorel/platform/core/Object.h"

namespace Vantorel::Platform {

Object::~Object() {
    if (handleBlock_) {
        handleBlock_->alive = false;
    }
}

const std::shared_ptr<Detail::HandleBlock>& Object::GetHandleBlock() const {
    if (!handleBlock_) {
        handleBlock_ = std::make_shared<Detail::HandleBlock>();
    }
    return handleBlock_;
}

} // namespace Vantorel::Platform
