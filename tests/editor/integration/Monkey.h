#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Element.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// A user who does random things to whatever the editor shows: it finds the controls by walking the
// element tree as the drawing side does (nothing under display none, hidden or disabled elements,
// only the active tab's page, only an open foldout's content) and drives them through their
// user-level operations.

namespace Vantorel::Cognara::UI::Fixtures {

class Monkey {
public:
    /// What a control offers the user.
    enum class Kind { Tab, Foldout, Button, Toggle, Popup, Text, NumberDrag, List, Split, Menu };

    struct Control {
        Platform::Handle<Platform::Toolkit::Element> element;
        Kind kind;
    };

    explicit Monkey(std::uint64_t seed)
        : random_(seed) {}

    /// Every control a user can reach under `root` now, depth first.
    [[nodiscard]] static std::vector<Control> FindControls(Platform::Toolkit::Element& root);

    /// One random operation on a control reachable under `root`; what was done, for the failure log.
    std::string Act(Platform::Toolkit::Element& root);

    /// A uniform draw in [0, bound); 0 for a bound of 0.
    std::size_t Draw(std::size_t bound);
    /// True with the probability `chance`.
    bool Chance(double chance);

private:
    std::string Operate(const Control& control);
    std::string TypeInto(Platform::Toolkit::Element& input);
    [[nodiscard]] std::string PickText(bool numeric);

    std::mt19937_64 random_;
};

} // namespace Vantorel::Cognara::UI::Fixtures
