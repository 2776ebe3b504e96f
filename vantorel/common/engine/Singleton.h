#pragma once

namespace Vantorel::Common {

/// One shared `T`, made with its parameterless constructor on first use and kept for the life of the
/// program. Main thread only: there is no lock.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace Vantorel::Common
