#pragma once
// Encrypted object files: a graph in the binary record format (Nrbf.h), encrypted with AES-128-CBC and
// PKCS#7 padding, key and IV both the 16 ASCII bytes of the caller's key string; the file holds the
// ciphertext alone. Also deep and field-by-field copies, a stopwatch line and the JSON form of a list.
// Every failure is thrown to the caller; nothing is logged here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldCopy.h"
#include "engine/core/Json.h"
#include "framework/Tool/Nrbf.h"
#include "framework/Tool/SerializableList.h"

namespace framework {

class Tool {
 public:
  /// Replaces `fileName` atomically. A key string that is not 16 ASCII characters throws
  /// std::invalid_argument before the file is touched.
  template <class T>
  static void SerializeObjectToFile(const std::filesystem::path& fileName, const T& obj,
                                    std::string_view keyString) {
    CheckKey(keyString);
    WriteEncrypted(fileName, nrbf::Serialize(obj), keyString);
  }
  /// Throws for a missing file, a wrong key, damaged content or a graph of another type; the file is
  /// left as it is.
  template <class T>
  static T DeserializeObjectFromFile(const std::filesystem::path& fileName, std::string_view keyString) {
    CheckKey(keyString);
    nrbf::Bytes plain = ReadDecrypted(fileName, keyString);
    return nrbf::Deserialize<T>(plain);
  }

  /// A deep copy through the binary form.
  template <class T>
  static T Clone(const T& realObject) {
    return nrbf::Deserialize<T>(nrbf::Serialize(realObject));
  }
  /// Copies the fields that the two share by name through their field lists: delegates and other
  /// values as they are, objects with field lists deeply (engine/core/FieldCopy.h). The target's other
  /// fields stay.
  template <class A, class B>
  static void Clone(const A& sourceObj, B& targetObj) {
    engine::CopyFields(sourceObj, targetObj);
  }

  /// Milliseconds since the last Watch (0 without `msg`); logs "msg total: N ms" when they exceed
  /// `cost`. Restarts the stopwatch.
  static std::int64_t Watch(const char* msg, std::int64_t cost);

  template <class T>
  static std::string ListToJson(const std::vector<T>& l) {
    engine::JsonWriter w;
    return w.Write(SerializableList<T>(l)).dump();
  }
  /// Throws engine::FieldError for text that is not such a list.
  template <class T>
  static std::vector<T> ListFromJson(const std::string& str) {
    engine::Json json = engine::Json::parse(str, nullptr, false);
    if (json.is_discarded()) throw engine::FieldError("list: not JSON");
    SerializableList<T> list;
    engine::JsonReader r("list");
    r.Read(json, list);
    return list.ToList();
  }

  static void CheckKey(std::string_view keyString);

  /// The key string of the user-data files: a setting that the game loads at start-up (empty until
  /// then, which the file operations refuse).
  static const std::string& UserDataKey() { return userDataKey_; }
  static void SetUserDataKey(std::string key) { userDataKey_ = std::move(key); }

 private:
  static void WriteEncrypted(const std::filesystem::path& fileName, const nrbf::Bytes& plain,
                             std::string_view keyString);
  static nrbf::Bytes ReadDecrypted(const std::filesystem::path& fileName, std::string_view keyString);
  static inline std::string userDataKey_;
};

}  // namespace framework
