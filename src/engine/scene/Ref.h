#pragma once
// Ref<T>: a checked handle to something the scene owns (an object or a component). It reads as empty
// once its target is destroyed; using an empty one throws EmptyRef. Destruction takes effect at the end
// of the frame, so a Ref stays usable for the rest of the frame in which Destroy was called.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

class EmptyRef : public std::logic_error {
 public:
  EmptyRef() : std::logic_error("use of an empty Ref") {}
};

/// Base of everything a Ref can point at: a shared lifeline that dies with the target.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;
  std::weak_ptr<const int> Lifeline() const { return life_; }

 protected:
  /// Ends the lifeline before the object itself goes (for a plain object that its owner retires): every
  /// Ref to it, and every listener watching it, reads as gone from now on.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) life_ = static_cast<const Lifetime*>(target)->Lifeline();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.GetOrNull()) {
    if (ptr_) life_ = static_cast<const Lifetime*>(ptr_)->Lifeline();
  }

  bool IsEmpty() const { return ptr_ == nullptr || life_.expired(); }
  explicit operator bool() const { return !IsEmpty(); }

  /// Throws EmptyRef when empty.
  T* Get() const {
    if (IsEmpty()) throw EmptyRef();
    return ptr_;
  }
  T* GetOrNull() const { return IsEmpty() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  /// Two empty refs are equal; otherwise equal when they name the same live target.
  friend bool operator==(const Ref& a, const Ref& b) { return a.GetOrNull() == b.GetOrNull(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.IsEmpty(); }

  /// A ref to a component of type U, or empty when the target is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(GetOrNull()));
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const int> life_;
};

}  // namespace engine
