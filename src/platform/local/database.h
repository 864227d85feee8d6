#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace qf::platform {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool damaged) : std::runtime_error(what), damaged_(damaged) {}

  // The file is at fault, and trying again will not help; a full or locked disk is not damage.
  bool IsDamage() const { return damaged_; }

 private:
  bool damaged_;
};

// An SQLite file. Every failure is a DatabaseError.
class Database {
 public:
  using Parameter = std::variant<std::int64_t, std::string>;
  // Each column as text, or nothing for NULL.
  using Row = std::vector<std::optional<std::string>>;

  explicit Database(const std::string& path);

  // Several statements, without parameters.
  void Execute(const char* script);
  std::vector<Row> Query(const char* sql, std::initializer_list<Parameter> parameters = {});
  // The first column of the first row.
  std::optional<std::string> Value(const char* sql, std::initializer_list<Parameter> parameters = {});

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace qf::platform
