#pragma once

#include <utility>

namespace ZURARADir::platform {

/// The one way to a service of the system. `Service::System()` is the real one; while a Seam object
/// lives, its stand-in answers instead, which is how the tests make a step fail.
template <class Service>
class Seam {
public:
    static Service& Get() { return standIn_ ? *standIn_ : Service::System(); }

    explicit Seam(Service& standIn) : previous_(std::exchange(standIn_, &standIn)) {}
    ~Seam() { standIn_ = previous_; }
    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

private:
    static inline Service* standIn_ = nullptr;
    Service* previous_;
};

}  // namespace ZURARADir::platform
