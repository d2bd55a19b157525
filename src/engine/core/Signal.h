#pragma once
// A listener list that may change while it is raised: a listener added during a raise first hears the
// next one; a listener removed during a raise is not called again, not even later in the same raise.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  int Connect(Fn fn) {
    slots_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void Disconnect(int id) {
    for (auto& s : slots_)
      if (s.id == id) s.id = 0;
    Compact();
  }
  void Clear() {
    for (auto& s : slots_) s.id = 0;
    Compact();
  }
  void Raise(Args... args) {
    ++depth_;
    size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
      if (slots_[i].id == 0) continue;
      Fn fn = slots_[i].fn;  // the slot may move if a listener connects another
      fn(args...);
    }
    --depth_;
    Compact();
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& s : slots_) n += s.id != 0;
    return n;
  }

 private:
  struct Slot {
    int id;
    Fn fn;
  };
  void Compact() {
    if (depth_ == 0) std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
  }
  std::vector<Slot> slots_;
  int next_ = 1;
  int depth_ = 0;
};

}  // namespace engine
