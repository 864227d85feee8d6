/*
 * Opens one SQLite connection and runs SQL over it, handing results back as rows of text. Result
 * codes end in Check, which turns a failure into a DatabaseError and decides whether the file
 * itself is to blame. Value is a thin layer over Query.
 */
#include "platform/local/database.h"

#include <sqlite3.h>

namespace qf::platform {

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &connection,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  // The handle is taken before the code is checked: SQLite usually gives one even when opening
  // fails. It still has to be closed, and Check reads the message from it.
  connection_.reset(connection);
  Check(code);
}

void Database::Execute(const char* script) {
  Check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Query(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement on every way out, including a throw from a bind or a step.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) {
    const auto* text = std::get_if<std::string>(&parameter);
    // SQLite counts parameters from 1, hence the increment before use. SQLITE_STATIC makes no
    // copy, which holds because the parameters outlive the statement.
    Check(text ? sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC)
               : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
  }

  std::vector<Row> rows;
  int code;
  while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back(sqlite3_column_count(statement));
    for (int column = 0; column < static_cast<int>(row.size()); ++column) {
      if (const auto* text = sqlite3_column_text(statement, column)) row[column] = reinterpret_cast<const char*>(text);
    }
  }
  if (code != SQLITE_DONE) Check(code);
  return rows;
}

std::optional<std::string> Database::Value(const char* sql, std::initializer_list<Parameter> parameters) {
  const std::vector<Row> rows = Query(sql, parameters);
  // No row at all and a NULL in the first column both come back as nullopt.
  return rows.empty() ? std::nullopt : rows.front().front();
}

void Database::Check(int code) const {
  if (code == SQLITE_OK) return;
  // Our statements are fixed, so a plain error means that the tables are not the ones we made.
  const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection_.get()), damaged);
}

}  // namespace qf::platform
