/*
 * Converts between JSON and a .NET binary object graph. GraphWriter appends records to out_: Begin
 * comes first, then the objects, then End, which gives the bytes away. Reader works in two passes:
 * Record turns the bytes into Node trees and registers them by id, then ToJson walks from the root
 * and resolves references, which may point forward because every object is known by then. In JSON,
 * shared objects are expressed with $id and $ref, and class names with $type. Reader rejects
 * malformed or unaccepted records with an NrbfError.
 */
#include "framework/Tool/Nrbf.h"

#include <bit>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Types.h"

namespace framework::nrbf {

namespace {

// Bounds the recursion of both Record and ToJson, so deeply nested input gives an error instead of
// exhausting the stack.
constexpr int kMaxDepth = 200;

// ---- writing

/// The primitive code a JSON scalar is written with; 0 when it is not a scalar.
std::uint8_t PrimitiveOf(const engine::Json& v) {
  if (v.is_boolean()) return kBoolean;
  // Tested before the general integer case, which also accepts unsigned values. They use kInt64 as
  // long as they fit: 5 becomes kInt64, 9223372036854775808 becomes kUInt64.
  if (v.is_number_unsigned())
    return v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? kUInt64
               : kInt64;
  if (v.is_number_integer()) return kInt64;
  if (v.is_number_float()) return kDouble;
  return 0;
}

/// The one primitive code for every element (integers become doubles beside a float); 0 when the array
/// holds something else, or nothing.
std::uint8_t ArrayPrimitiveOf(const engine::Json& array) {
  if (array.empty()) return 0;
  std::uint8_t code = 0;
  for (const auto& e : array) {
    std::uint8_t c = PrimitiveOf(e);
    if (c == 0) return 0;
    // [1, 2] ends as kInt64 and [1, 2.5] as kDouble. Booleans mix with nothing else, and kUInt64
    // with neither floats nor kInt64, so [true, 1] gives 0 and is written as an array of objects.
    if (code == 0 || code == c) {
      code = c;
    } else if ((code == kDouble || c == kDouble) && code != kBoolean && c != kBoolean && code != kUInt64 &&
               c != kUInt64) {
      code = kDouble;
    } else {
      return 0;
    }
  }
  return code;
}

}  // namespace

// The header names the root's id, so the root object must later be written with kRootId. The
// library record follows at once because class records refer to kLibraryId, and Reader refuses a
// library id it has not met yet. The 1 and 0 are the version numbers that Reader::Graph insists
// on.
void GraphWriter::Begin() {
  U8(kHeader);
  I32(kRootId);
  I32(-1);
  I32(1);
  I32(0);
  U8(kLibrary);
  I32(kLibraryId);
  Lps(kLibraryName);
}

Bytes GraphWriter::End() {
  U8(kMessageEnd);
  return std::move(out_);
}

void GraphWriter::Lps(std::string_view s) {
  if (s.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw NrbfError("string too long");
  // 7 bits a byte, low bits first; the top bit says another byte follows.
  auto n = static_cast<std::uint32_t>(s.size());
  // A length of 300 is written as AC 02: the low seven bits, 2C, with the top bit set, then 2. The
  // loop runs at least once, so an empty string still gets its length byte 0.
  do {
    std::uint8_t b = n & 0x7f;
    n >>= 7;
    U8(n ? b | 0x80 : b);
  } while (n);
  out_.insert(out_.end(), s.begin(), s.end());
}

void GraphWriter::String(std::string_view s) {
  U8(kObjectString);
  I32(NewId());
  Lps(s);
}

// Which types carry extra information, and in what form, must match Reader::SkipTypeInfo; a
// difference would shift everything that follows.
void GraphWriter::TypeInfoOf(const TypeInfo& t) {
  switch (t.binaryType) {
    case kPrimitive:
    case kPrimitiveArray:
      U8(t.primitive);
      break;
    case kSystemClass:
      Lps(t.className);
      break;
    case kClass:
      Lps(t.className);
      I32(kLibraryId);
      break;
    default:
      break;
  }
}

void GraphWriter::ClassHead(std::uint8_t record, std::int32_t id, std::string_view name,
                            const std::vector<Member>& members) {
  U8(record);
  I32(id);
  Lps(name);
  I32(static_cast<std::int32_t>(members.size()));
  // Names, type bytes and extra type information form three separate runs, not one entry per
  // member. Reader::Class reads them in this order, and the values follow later in the same member
  // order, without names.
  for (const auto& m : members) Lps(m.name);
  for (const auto& m : members) U8(m.type.binaryType);
  for (const auto& m : members) TypeInfoOf(m.type);
  if (record == kClassWithMembersAndTypes) I32(kLibraryId);
}

void GraphWriter::ArrayHead(std::int32_t length, const TypeInfo& element) {
  U8(kBinaryArray);
  I32(NewId());
  U8(0);  // single: one dimension, lower bound 0
  I32(1);
  I32(length);
  U8(element.binaryType);
  TypeInfoOf(element);
}

void GraphWriter::PrimitiveArrayHead(std::int32_t length, std::uint8_t code) {
  U8(kArraySinglePrimitive);
  I32(NewId());
  I32(length);
  U8(code);
}

void GraphWriter::JsonScalar(const engine::Json& v, std::uint8_t code) {
  switch (code) {
    case kBoolean:
      U8(v.get<bool>() ? 1 : 0);
      break;
    case kInt64:
      Le(static_cast<std::uint64_t>(v.get<std::int64_t>()), 8);
      break;
    case kUInt64:
      Le(v.get<std::uint64_t>(), 8);
      break;
    // Also reached with an integer when ArrayPrimitiveOf has widened the array to kDouble; get
    // converts it before its bits are stored.
    default:
      Le(std::bit_cast<std::uint64_t>(v.get<double>()), 8);
      break;
  }
}

void GraphWriter::JsonObject(const engine::Json& obj, std::string_view cls, std::int32_t id) {
  std::string name(cls);
  // A $type in the object wins over the class passed in; with neither, the object is written as a
  // plain kRecordClass.
  if (auto t = obj.find("$type"); t != obj.end() && t->is_string()) name = t->get<std::string>();
  if (name.empty()) name = kRecordClass;
  // Registered before the members are written, so that a $ref from inside the object back to it
  // can be resolved.
  if (auto j = obj.find("$id"); j != obj.end()) jsonIds_[j->get<std::int64_t>()] = id;
  // The class head needs all names and types before the first value, so each value's writing is
  // put off in a closure. The closures point into obj, which must stay unchanged until they run at
  // the end.
  std::vector<Member> members;
  for (const auto& [key, value] : obj.items()) {
    if (!key.empty() && key[0] == '$') continue;
    const engine::Json* v = &value;
    TypeInfo type;
    // Primitive members are written as bare bytes, since the head already gives their code; other
    // members become full records through JsonValue.
    if (auto code = PrimitiveOf(value)) {
      type = {kPrimitive, code, {}};
      members.push_back({key, type, [this, v, code] { JsonScalar(*v, code); }});
      continue;
    }
    if (value.is_string())
      type = {kString, 0, {}};
    else if (value.is_array())
      type = ArrayPrimitiveOf(value) ? TypeInfo{kPrimitiveArray, ArrayPrimitiveOf(value), {}}
                                     : TypeInfo{kObjectArray, 0, {}};
    members.push_back({key, type, [this, v] { JsonValue(*v); }});
  }
  ClassHead(kClassWithMembersAndTypes, id, name, members);
  for (auto& m : members) m.write();
}

void GraphWriter::JsonValue(const engine::Json& v) {
  if (v.is_null()) {
    U8(kObjectNull);
  } else if (auto code = PrimitiveOf(v)) {
    U8(kMemberPrimitiveTyped);
    U8(code);
    JsonScalar(v, code);
  } else if (v.is_string()) {
    String(v.get_ref<const std::string&>());
  } else if (v.is_array()) {
    // JsonObject declares the member's type by the same test, so the declaration and the record
    // written here agree. An empty array takes the object form.
    if (auto element = ArrayPrimitiveOf(v)) {
      PrimitiveArrayHead(static_cast<std::int32_t>(v.size()), element);
      for (const auto& e : v) JsonScalar(e, element);
    } else {
      ArrayHead(static_cast<std::int32_t>(v.size()), {kObject, 0, {}});
      for (const auto& e : v) JsonValue(e);
    }
  } else if (auto ref = v.find("$ref"); ref != v.end()) {
    // The ids in the JSON are mapped to the ids of this graph, which may differ. An object can be
    // referenced only once its writing has begun.
    auto it = jsonIds_.find(ref->get<std::int64_t>());
    if (it == jsonIds_.end()) throw NrbfError("a reference to an object not yet written");
    U8(kMemberReference);
    I32(it->second);
  } else {
    JsonObject(v, {}, NewId());
  }
}

namespace {

// ---- reading

struct Node {
  enum Kind { Null, Scalar, String, Object, Array, Reference } kind = Null;
  engine::Json scalar;
  std::string text;  // a string's value, or an object's class
  bool system = false;
  std::int32_t id = 0;  // own id, or the referenced id
  // For an object, names and values run in parallel; an array uses values alone. A Reference keeps
  // only the target's id until ToJson looks it up.
  std::vector<std::string> names;
  std::vector<std::shared_ptr<Node>> values;
};
using NodePtr = std::shared_ptr<Node>;

class Reader {
 public:
  explicit Reader(ByteView bytes) : in_(bytes) {}

  engine::Json Graph(std::string_view rootClass) {
    if (U8() != kHeader) throw NrbfError("not an object graph: no header");
    std::int32_t rootId = I32();
    I32();  // header id
    if (I32() != 1 || I32() != 0) throw NrbfError("unknown format version");
    for (;;) {
      // Peeked, not consumed, because Record reads the type byte itself. The end mark and
      // libraries produce no node and are handled here.
      std::uint8_t type = Peek();
      if (type == kMessageEnd) {
        ++at_;
        break;
      }
      if (type == kLibrary) {
        ++at_;
        Library();
        continue;
      }
      Record(0);
    }
    if (at_ != in_.size()) throw NrbfError("bytes after the end of the graph");
    auto root = objects_.find(rootId);
    if (root == objects_.end() || root->second->kind != Node::Object)
      throw NrbfError("the root object is missing");
    if (root->second->system || root->second->text != rootClass)
      throw NrbfError(fmt::format("a graph of \"{}\", not \"{}\"", root->second->text, rootClass));
    return ToJson(root->second, 0, true);
  }

 private:
  std::size_t Left() const { return in_.size() - at_; }
  void Need(std::size_t n) const {
    if (n > Left()) throw NrbfError("the data ends inside a record");
  }
  std::uint8_t Peek() const {
    Need(1);
    return in_[at_];
  }
  std::uint8_t U8() {
    Need(1);
    return in_[at_++];
  }
  std::uint64_t Le(int bytes) {
    Need(static_cast<std::size_t>(bytes));
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(in_[at_++]) << (8 * i);
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(4))); }
  /// A count of things that each take at least `each` bytes: bounded by what is left.
  std::size_t Count(std::size_t each) {
    std::int32_t n = I32();
    if (n < 0) throw NrbfError("a negative count");
    auto count = static_cast<std::size_t>(n);
    // Dividing instead of multiplying avoids overflow: with 7 bytes left and 2 per item, a count
    // of 3 passes and 4 fails.
    if (count > Left() / each) throw NrbfError("a count larger than the data left");
    return count;
  }
  std::string Lps() {
    std::uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0, 7, 14, 21 and 28 cover the five bytes a 32-bit length can need. The bytes AC 02
      // give 44 + 2 * 128 = 300.
      if (shift > 28) throw NrbfError("a string length longer than five bytes");
      std::uint8_t b = U8();
      n |= static_cast<std::uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (n > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
      throw NrbfError("a string length out of range");
    Need(n);
    std::string s(reinterpret_cast<const char*>(in_.data() + at_), n);
    at_ += n;
    return s;
  }
  static std::size_t SizeOf(std::uint8_t code) {
    switch (code) {
      case kBoolean:
      case kByte:
      case kSByte:
        return 1;
      case kInt16:
      case kUInt16:
        return 2;
      case kInt32:
      case kUInt32:
      case kSingle:
        return 4;
      case kInt64:
      case kUInt64:
      case kDouble:
        return 8;
      default:
        throw NrbfError(fmt::format("primitive type {} is not accepted", code));
    }
  }
  engine::Json ScalarOf(std::uint8_t code) {
    std::size_t size = SizeOf(code);
    std::uint64_t raw = Le(static_cast<int>(size));
    switch (code) {
      case kBoolean:
        return raw != 0;
      case kByte:
      case kUInt16:
      case kUInt32:
        return raw;
      // The signed cases narrow first so that the sign bit counts: a kSByte of FF becomes -1, not
      // 255.
      case kSByte:
        return static_cast<std::int8_t>(raw);
      case kInt16:
        return static_cast<std::int16_t>(raw);
      case kInt32:
        return static_cast<std::int32_t>(raw);
      case kInt64:
        return static_cast<std::int64_t>(raw);
      case kUInt64:
        return raw;
      case kSingle:
        return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(raw)));
      default:
        return std::bit_cast<double>(raw);
    }
  }
  void Library() {
    std::int32_t id = I32();
    std::string name = Lps();
    // The name may be followed by a comma and further details. Requiring the comma keeps out
    // longer names that merely begin the same way.
    if (name != kLibraryName && name.rfind(std::string(kLibraryName) + ",", 0) != 0)
      throw NrbfError(fmt::format("library \"{}\" is not the game's", name));
    libraries_.insert(id);
  }
  NodePtr Own(NodePtr node) {
    // Ids must be positive and unique. Arrays and classes are registered before their contents are
    // read, so a nested object that repeats the id is refused.
    if (node->id <= 0 || !objects_.emplace(node->id, node).second)
      throw NrbfError(fmt::format("object id {} is not new", node->id));
    return node;
  }

  NodePtr Record(int depth) {
    if (depth > kMaxDepth) throw NrbfError("records nested too deeply");
    std::uint8_t type = U8();
    // Libraries may stand before a nested record too; a loop takes them in, so they cost no depth.
    while (type == kLibrary) {
      Library();
      type = U8();
    }
    auto node = std::make_shared<Node>();
    switch (type) {
      case kObjectNull:
        return node;
      case kMemberPrimitiveTyped: {
        node->kind = Node::Scalar;
        node->scalar = ScalarOf(U8());
        return node;
      }
      case kMemberReference:
        node->kind = Node::Reference;
        node->id = I32();
        // The target may not have been read yet. ToJson later gives a $id only to objects whose id
        // is in this set.
        referenced_.insert(node->id);
        return node;
      case kObjectString:
        node->kind = Node::String;
        node->id = I32();
        node->text = Lps();
        return Own(node);
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes:
        return Class(node, type == kSystemClassWithMembersAndTypes, depth);
      case kArraySinglePrimitive: {
        node->kind = Node::Array;
        node->id = I32();
        std::int32_t n = I32();
        std::uint8_t code = U8();
        if (n < 0 || static_cast<std::size_t>(n) > Left() / SizeOf(code))
          throw NrbfError("an array longer than the data left");
        Own(node);
        for (std::int32_t i = 0; i < n; ++i) node->values.push_back(Scalar(ScalarOf(code)));
        return node;
      }
      case kArraySingleObject:
      case kArraySingleString: {
        node->kind = Node::Array;
        node->id = I32();
        // Each element is a record of at least one byte, and no accepted record stands for several
        // elements, so this bounds the count before the loop.
        std::size_t n = Count(1);
        Own(node);
        for (std::size_t i = 0; i < n; ++i) node->values.push_back(Record(depth + 1));
        return node;
      }
      case kBinaryArray: {
        node->kind = Node::Array;
        node->id = I32();
        if (U8() != 0) throw NrbfError("only single arrays are accepted");
        if (I32() != 1) throw NrbfError("only arrays of rank 1 are accepted");
        std::size_t n = Count(1);
        std::uint8_t element = U8();
        std::uint8_t code = element == kPrimitive ? U8() : 0;
        if (element != kPrimitive) SkipTypeInfo(element);
        // Count assumed one byte per element: with 16 bytes left, 8 kInt64 values pass it but need
        // 64 bytes.
        if (code && n > Left() / SizeOf(code)) throw NrbfError("an array longer than the data left");
        Own(node);
        for (std::size_t i = 0; i < n; ++i)
          node->values.push_back(code ? Scalar(ScalarOf(code)) : Record(depth + 1));
        return node;
      }
      default:
        throw NrbfError(fmt::format("record type {} is not accepted", type));
    }
  }
  static NodePtr Scalar(engine::Json v) {
    auto n = std::make_shared<Node>();
    n->kind = Node::Scalar;
    n->scalar = std::move(v);
    return n;
  }
  /// The extra type information of a member or element type; only a primitive code is kept.
  std::uint8_t SkipTypeInfo(std::uint8_t binaryType) {
    switch (binaryType) {
      case kPrimitive:
      case kPrimitiveArray:
        return U8();
      case kString:
      case kObject:
      case kObjectArray:
      case kStringArray:
        return 0;
      case kSystemClass:
        Lps();
        return 0;
      case kClass:
        Lps();
        if (!libraries_.count(I32())) throw NrbfError("a class of an unknown library");
        return 0;
      default:
        throw NrbfError(fmt::format("member type {} is not accepted", binaryType));
    }
  }
  NodePtr Class(NodePtr node, bool system, int depth) {
    node->kind = Node::Object;
    node->system = system;
    node->id = I32();
    node->text = Lps();
    std::size_t count = Count(2);  // a name and a type byte at least
    for (std::size_t i = 0; i < count; ++i) node->names.push_back(Lps());
    // Reading the names used up bytes that Count had seen, so the room for the type bytes is
    // checked again before they are copied as a block.
    Need(count);
    std::vector<std::uint8_t> types(in_.begin() + static_cast<std::ptrdiff_t>(at_),
                                    in_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
    at_ += count;
    std::vector<std::uint8_t> codes;
    for (std::uint8_t t : types) codes.push_back(SkipTypeInfo(t));
    if (!system && !libraries_.count(I32())) throw NrbfError("a class of an unknown library");
    Own(node);
    for (std::size_t i = 0; i < count; ++i)
      node->values.push_back(types[i] == kPrimitive ? Scalar(ScalarOf(codes[i])) : Record(depth + 1));
    return node;
  }

  engine::Json ToJson(const NodePtr& node, int depth, bool root = false) {
    // Following a reference also costs a level. Arrays are never replaced by a $ref, so an array
    // that contains itself ends here.
    if (depth > kMaxDepth) throw NrbfError("references nested too deeply");
    // References to strings and arrays are copied: a budget keeps a small file from growing huge.
    if (++made_ > 64 * in_.size() + 1024) throw NrbfError("references repeat too often");
    switch (node->kind) {
      case Node::Null:
        return nullptr;
      case Node::Scalar:
        return node->scalar;
      case Node::String:
        return node->text;
      case Node::Array: {
        engine::Json out = engine::Json::array();
        for (const auto& v : node->values) out.push_back(ToJson(v, depth + 1));
        return out;
      }
      case Node::Reference: {
        auto it = objects_.find(node->id);
        if (it == objects_.end()) throw NrbfError(fmt::format("a reference to no object ({})", node->id));
        return ToJson(it->second, depth + 1);
      }
      case Node::Object:
        break;
    }
    bool shared = referenced_.count(node->id) != 0;
    // For a shared class object, the first visit writes it out with its $id and later ones give
    // only the $ref. Marking it before its members are visited turns a cycle into a $ref instead
    // of endless recursion.
    if (shared && !emitted_.insert(node->id).second) return engine::Json{{"$ref", node->id}};
    if (node->system) return Dictionary(*node, depth);
    engine::Json out = engine::Json::object();
    if (shared) out["$id"] = node->id;
    // Every class keeps its name: where a base pointer holds it, the strict reader makes only
    // registered types; plain records ignore it and have their fields checked.
    if (!root && node->text != kRecordClass) out["$type"] = node->text;
    for (std::size_t i = 0; i < node->names.size(); ++i) {
      const std::string& name = node->names[i];
      // A name starting with $ could be mistaken for $id, $type or $ref, and a repeated name would
      // overwrite the earlier value.
      if (name.empty() || name[0] == '$' || out.contains(name))
        throw NrbfError(fmt::format("member name \"{}\" is not accepted", name));
      out[name] = ToJson(node->values[i], depth + 1);
    }
    return out;
  }

  /// A map: an object when its keys are strings, else [key, value] pairs.
  engine::Json Dictionary(const Node& node, int depth) {
    // The key type is read from the start of the generic class name. Matching through the closing
    // bracket and comma keeps a longer type name from passing as the string type.
    const std::string stringKeyed = std::string(kDictionary) + "[[" + std::string(kStringName) + "],";
    bool byString = node.text.rfind(stringKeyed, 0) == 0;
    if (!byString && node.text.rfind(std::string(kDictionary) + "[[", 0) != 0)
      throw NrbfError(fmt::format("system class \"{}\" is not accepted", node.text));
    const Node* pairs = nullptr;
    for (std::size_t i = 0; i < node.names.size(); ++i)
      if (node.names[i] == "KeyValuePairs") pairs = node.values[i].get();
    if (!pairs || pairs->kind != Node::Array) throw NrbfError("a map without its pairs");
    // String keys give a form like {"a": 1}; other keys give one like [[3, "x"]], because the keys
    // of a JSON object must be strings.
    engine::Json out = byString ? engine::Json::object() : engine::Json::array();
    for (const auto& pair : pairs->values) {
      // A pair must be written in place as a system object with exactly key and value, in that
      // order; a null or a reference is refused.
      if (pair->kind != Node::Object || !pair->system || pair->names.size() != 2 || pair->names[0] != "key" ||
          pair->names[1] != "value" || pair->text.rfind(std::string(kKeyValuePair) + "[[", 0) != 0)
        throw NrbfError("a map pair of another shape");
      engine::Json key = ToJson(pair->values[0], depth + 1);
      engine::Json value = ToJson(pair->values[1], depth + 1);
      if (byString) {
        if (!key.is_string()) throw NrbfError("a map key of another type");
        if (out.contains(key.get<std::string>())) throw NrbfError("a map key appears twice");
        out[key.get<std::string>()] = std::move(value);
      } else {
        out.push_back(engine::Json::array({std::move(key), std::move(value)}));
      }
    }
    return out;
  }

  ByteView in_;
  std::size_t at_ = 0;
  std::set<std::int32_t> libraries_;
  std::unordered_map<std::int32_t, NodePtr> objects_;
  // Filled by Record during the first pass, so it is complete before ToJson asks which objects are
  // shared.
  std::unordered_set<std::int32_t> referenced_;
  std::unordered_set<std::int32_t> emitted_;
  std::size_t made_ = 0;
};

}  // namespace

// A new Reader for each call keeps ids, libraries and the value budget from carrying over between
// graphs.
engine::Json ReadGraph(ByteView bytes, std::string_view rootClass) { return Reader(bytes).Graph(rootClass); }

}  // namespace framework::nrbf
