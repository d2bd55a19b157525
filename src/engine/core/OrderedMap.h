#pragma once
// A map that walks in insertion order. Adding a key that is already there throws, so a registry
// never silently replaces an entry; `Set` is the explicit overwrite.
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class DuplicateKey : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  /// Throws DuplicateKey when `key` is present.
  V& Add(const K& key, V value) {
    if (index_.count(key)) throw DuplicateKey("key already present");
    index_.emplace(key, items_.size());
    items_.emplace_back(key, std::move(value));
    return items_.back().second;
  }
  /// Adds or replaces; a replaced key keeps its place.
  V& Set(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) return items_[it->second].second = std::move(value);
    return Add(key, std::move(value));
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t at = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : index_)
      if (i > at) --i;
    return true;
  }
  bool Contains(const K& key) const { return index_.count(key) != 0; }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  /// Throws std::out_of_range when absent.
  V& At(const K& key) {
    if (V* v = Find(key)) return *v;
    throw std::out_of_range("key not present");
  }
  const V& At(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("key not present");
  }
  void Clear() {
    items_.clear();
    index_.clear();
  }
  size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

  bool operator==(const OrderedMap& o) const { return items_ == o.items_; }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, size_t, Hash> index_;
};

}  // namespace engine
