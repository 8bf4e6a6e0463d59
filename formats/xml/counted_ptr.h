#pragma once

#include <utility>

namespace xmlbind {

/// A counted reference to an object that keeps its own count, in a member `references_`. It is one
/// word wide, which matters in a tree of a million of them.
template <class T>
class CountedPtr {
public:
    CountedPtr() = default;
    CountedPtr(T* object) : object_(object) {
        if (object_) {
            ++object_->references_;
        }
    }
    CountedPtr(const CountedPtr& other) : CountedPtr(other.object_) {}
    CountedPtr(CountedPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    CountedPtr& operator=(CountedPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~CountedPtr() {
        if (object_ && --object_->references_ == 0) {
            T::Destroy(object_);
        }
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace xmlbind
