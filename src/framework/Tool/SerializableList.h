#pragma once
// A list wrapped in a record, so that it can be written as a JSON object {"target": [...]}.
#include <vector>

namespace framework {

template <class T>
struct SerializableList {
  std::vector<T> target;

  SerializableList() = default;
  explicit SerializableList(std::vector<T> list) : target(std::move(list)) {}
  std::vector<T> ToList() const { return target; }

  template <class V>
  void Fields(V& v) {
    v("target", target);
  }
};

}  // namespace framework
