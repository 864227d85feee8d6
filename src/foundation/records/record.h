#pragma once

// What a header needs to declare a record. A record is a plain struct followed by the list of its stored fields:
//
//   struct Gift { int Level = 1; std::vector<Item> Items; };
//   BOOST_DESCRIBE_STRUCT(Gift, (), (Level, Items))
//
// Reading and writing are in record_json.h, which only source files include.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace qf::inline foundation {

// Base of the saved records. Each is one shared object that its users change in place before they ask for a save.
struct ZKDataAsset {
  virtual ~ZKDataAsset() = default;

  // Back to the state of a new player.
  virtual void Reset() {}
  virtual std::string ToJson() const = 0;
  // Fills the record in place. Bad text throws JsonError and changes nothing.
  virtual void FromJson(std::string_view text) = 0;
};

// Base of the configuration assets that can show themselves as text, in the form their remote values take.
struct ZKConfigAsset {
  virtual ~ZKConfigAsset() = default;

  virtual std::string ToJson() const = 0;
  void LogToJson() const;
};

// The first of `rows` whose `field` equals `key`, or null: the lookup of nearly every table in a record.
template <class Rows, class Row, class Field, class Key>
auto FindRow(Rows& rows, Field Row::*field, const Key& key) -> decltype(&*rows.begin()) {
  for (auto& row : rows) {
    if (row.*field == key) return &row;
  }
  return nullptr;
}

}  // namespace qf::inline foundation
