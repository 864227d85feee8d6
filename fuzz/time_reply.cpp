// The world-time service's reply, which a hostile network can fill with anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/clock/time_data.h"
#include "foundation/records/json_reader.h"
#include "record_rules.h"

using namespace qf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The whole input is the reply; unlike the record fuzzers, no leading byte is taken as a choice.
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  TimeData reply;
  try {
    reply = TimeData::Parse(body);
  } catch (const JsonError&) {
    // Refusing the text with JsonError is a valid outcome; an exception of another type escapes
    // and ends the run.
    return 0;
  }
  const auto wallClock = reply.WallClock();
  const auto onDevice = reply.OnDeviceClock();
  if (onDevice && !wallClock) fuzz::Fail("A reply with no wall clock gave a device time");
  // The sum is dropped: the call is there to run the arithmetic on whatever time was accepted.
  if (wallClock) (void)wallClock->AddSeconds(1);
  return 0;
}
