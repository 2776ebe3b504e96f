#pragma once

#include "common/RootModelFixture.h"
#include "vantorel/common/blackboard/BlackboardModel.h"
#include "vantorel/common/blackboard/BlackboardTypes.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/common/math/Float2.h"
#include "vantorel/common/math/Int3.h"

#include <memory>

namespace Vantorel::Common::Fixtures {

/// A small document for the view framework's end-to-end tests: a list of variables of every value
/// type, two values of the foundation's own vector types and a response curve.
class PaletteModel : public RootModelStub {
public:
    std::shared_ptr<BlackboardModel> variables = std::make_shared<BlackboardModel>();
    Float2 offset;
    Int3 cell;
    InfluenceCurve curve;
};

class PaletteAsset : public DataAssetOf<PaletteModel, RootObjectStub> {
public:
    [[nodiscard]] std::int32_t GetCurrentDataVersion() const override { return 1; }
    [[nodiscard]] std::string GetFrameworkVersion() const override { return "1.0"; }
};

inline void RegisterPaletteTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterRootModelStub();
    RegisterBlackboardTypes();
    auto& types = Platform::TypeRegistry::Instance();
    types.Class<PaletteModel, RootModelStub>("Tests.PaletteModel")
        .Field("Variables", &PaletteModel::variables)
        .Field("Offset", &PaletteModel::offset)
        .Field("Cell", &PaletteModel::cell)
        .Field("Curve", &PaletteModel::curve);
    types.Class<PaletteAsset, DataAsset>("Tests.PaletteAsset");
}

} // namespace Vantorel::Common::Fixtures
