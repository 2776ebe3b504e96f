#include "vantorel/platform/toolkit/Panel.h"

#include <utility>
#include <vector>

namespace Vantorel::Platform::Toolkit {

Panel::Panel()
    : root_(std::make_unique<Element>()) {
    root_->AttachTree(*this);
}

Panel::~Panel() {
    SetFocus(nullptr);
    root_->DetachTree(*this);
}

void Panel::SendKeyDown(KeyEvent event) {
    if (Element* focused = GetFocused()) {
        focused->SendKeyDown(std::move(event));
    }
}

namespace {

void CollectTree(Element& element, std::vector<Handle<Element>>& elements) {
    elements.emplace_back(&element);
    for (std::size_t index = 0; index < element.GetChildCount(); ++index) {
        CollectTree(element.GetChild(index), elements);
    }
}

} // namespace

void Panel::Update() {
    ++frame_;
    UpdateBindingsOfTree();
    // The tree as it is now: what handlers add waits for the next frame, what they remove is skipped.
    std::vector<Handle<Element>> elements;
    CollectTree(*root_, elements);
    for (const Handle<Element>& element : elements) {
        if (Element* alive = element.Get(); alive != nullptr && alive->GetPanel() == this) {
            alive->OnUpdate();
        }
    }
    // Rows that lists realised just now are drawn this frame: their bindings run before that.
    UpdateBindingsOfTree();
}

void Panel::UpdateBindingsOfTree() {
    std::vector<Handle<Element>> elements;
    CollectTree(*root_, elements);
    for (const Handle<Element>& element : elements) {
        Element* alive = element.Get();
        // Once a frame each: the second pass only reaches what the first did not see.
        if (alive != nullptr && alive->GetPanel() == this && alive->bindingsFrame_ != frame_) {
            alive->bindingsFrame_ = frame_;
            alive->UpdateBindings();
        }
    }
}

void Panel::SetFocus(Element* element) {
    requested_ = element;
    if (changingFocus_) {
        return;
    }
    changingFocus_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{changingFocus_};
    // One step at a time: the focus leaves the old element before any other element gains it.
    for (;;) {
        Element* target = requested_.Get();
        if (target != nullptr && target->GetPanel() != this) {
            requested_.Reset();
            target = nullptr;
        }
        Element* current = focused_.Get();
        if (current == target) {
            break;
        }
        if (current != nullptr) {
            focused_.Reset();
            current->RaiseFocusChange(false);
        } else {
            focused_ = target;
            target->RaiseFocusChange(true);
        }
    }
}

} // namespace Vantorel::Platform::Toolkit
