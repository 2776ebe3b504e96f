/*
 * Seeds a default-constructed generator with 64 bits, joined from two draws of std::random_device,
 * the first shifted 32 bits up.
 */
#include "vantorel/common/extensions/Random.h"

namespace Vantorel::Common::Extensions {
namespace {

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
}

} // namespace

Random::Random()
    : engine_(EntropySeed()) {
}

} // namespace Vantorel::Common::Extensions
