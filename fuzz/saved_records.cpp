// Saved records as they come off the disk: whatever a damaged or edited file holds. Each record keeps what earlier
// inputs left in it, so a rejected text is checked against a record that is not new.
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/records/data_type.h"
#include "record_rules.h"
#include "world.h"

using namespace qf;

namespace {

std::vector<ZKDataAsset*> SavedRecords() {
  std::vector<ZKDataAsset*> records;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<DataType>>([&](auto kind) {
    if (ZKDataAsset* record = FindSavedRecord(kind.value)) records.push_back(record);
  });
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::World world;
  static const std::vector<ZKDataAsset*> records = SavedRecords();
  const fuzz::Input input(data, size);
  ZKDataAsset& record = *records[input.choice % records.size()];

  const std::string before = record.ToJson();
  try {
    record.FromJson(input.text);
  } catch (const JsonError&) {
    if (record.ToJson() != before) fuzz::Fail("A rejected text changed the record");
    return 0;
  }
  const std::string written = record.ToJson();
  record.FromJson(written);
  if (record.ToJson() != written) fuzz::Fail("A record does not read back as it was written");
  return 0;
}
