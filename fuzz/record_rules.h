#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/records/record_json.h"

namespace qf::fuzz {

// A broken promise: the fuzzer keeps the input that led here.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// What every reader of outside text promises: bad text throws JsonError and leaves the record as it was, and what the
// writer makes of an accepted record reads back to the same record.
template <class Record>
void CheckReading(std::string_view text, Record& record) {
  const std::string before = WriteRecord(record);
  try {
    ReadRecord(text, record);
  } catch (const JsonError&) {
    if (WriteRecord(record) != before) Fail("A rejected text changed the record");
    return;
  }
  const std::string written = WriteRecord(record);
  Record again{};
  ReadRecord(written, again);
  if (const std::string rewritten = WriteRecord(again); rewritten != written) {
    const auto [at, _] = std::mismatch(written.begin(), written.end(), rewritten.begin(), rewritten.end());
    const size_t from = std::max<std::ptrdiff_t>(at - written.begin() - 60, 0);
    std::fprintf(stderr, "written:   ...%s\nread back: ...%s\n", written.substr(from, 120).c_str(),
                 rewritten.substr(std::min(from, rewritten.size()), 120).c_str());
    Fail("A record does not read back as it was written");
  }
}

// The first byte chooses what the rest is read as.
struct Input {
  Input(const uint8_t* data, size_t size)
      : choice(size ? data[0] : 0), text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), size ? size - 1 : 0) {}

  uint8_t choice;
  std::string_view text;
};

}  // namespace qf::fuzz
