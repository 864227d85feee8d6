// The saved record files.
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "foundation/records/enum_names.h"
#include "foundation/save/record_file.h"

namespace qf::drive {
namespace {

// Takes the first word of the arguments as the record's kind, so callers must read their own
// arguments after this call.
RecordFile OpenRecord(Driver& driver, Arguments& arguments) {
  const std::string kind = arguments.Word();
  const std::optional<DataType> type = EnumFromName<DataType>(kind);
  if (!type) throw Failure("there is no record " + kind);
  driver.Game();
  // Writes still pending must reach the file before a caller reads it.
  platform::Platform::Current().FlushWrites();
  return RecordFile(*type);
}

const Command kRecord("record", [](Driver& driver, Arguments& arguments) {
  driver.RequireNotStarted();
  const RecordFile file = OpenRecord(driver, arguments);
  // The rest of the line goes in as it stands, without being parsed as JSON here.
  file.Write(arguments.Rest());
});

const Command kExpectRecord("expect record", [](Driver& driver, Arguments& arguments) {
  const auto record = nlohmann::json::parse(OpenRecord(driver, arguments).Read());
  const nlohmann::json& found = record.at(nlohmann::json::json_pointer(arguments.Word()));
  // Compared as JSON values, not text: 5 matches 5.0, key order is ignored, and a string needs its
  // quotes.
  if (found != nlohmann::json::parse(arguments.Rest())) throw Failure("it is " + found.dump());
});

const Command kPrintRecord("print record", [](Driver& driver, Arguments& arguments) {
  Driver::Print(OpenRecord(driver, arguments).Read());
});

}  // namespace
}  // namespace qf::drive
