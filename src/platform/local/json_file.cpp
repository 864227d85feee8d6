/*
 * Reads and replaces whole JSON files and appends to journals of JSON lines. Reading happens in
 * the calling thread, while writes are turned into text first and then queued on the dispatcher.
 */
#include "platform/local/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace qf::platform {

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void LoadJsonFile(const LocalContext& context, const std::string& name, const std::function<void(const Json&)>& read) {
  try {
    // The inner handler deals with bad JSON, the outer one with file errors, including one thrown
    // by the rename in the inner handler.
    try {
      if (context.commits.Exists(name)) read(Json::parse(context.commits.Read(name)));
    } catch (const Json::exception& error) {
      // The exception's text can quote the file, and with it the device id.
      log::Error("{} is damaged (JSON error {}) and was set aside", name, error.id);
      context.files.Rename(name, name + ".damaged");
    }
  } catch (const FileError& error) {
    log::Error("{}", error.what());
  }
}

void SaveJsonFile(const LocalContext& context, const std::string& name, const Json& json) {
  // The text is made before queuing, so later changes to the caller's object do not reach the
  // file.
  context.dispatcher.Write([&files = context.files, name, text = ToText(json)] { files.WriteAtomically(name, text); });
}

void Journal::Add(Json entry) {
  entry["time"] = std::chrono::floor<std::chrono::milliseconds>(context_.clock.UtcNow()).time_since_epoch().count();
  context_.dispatcher.Write([this, entry = std::move(entry)] { Write(ToText(entry) + '\n'); });
}

void Journal::Erase() {
  context_.dispatcher.Write([this] {
    size_.reset();
    context_.files.Remove(name_);
    context_.files.Remove(name_ + ".1");
  });
}

void Journal::Write(const std::string& line) {
  Files& files = context_.files;
  if (!size_) size_ = files.Exists(name_) ? files.Read(name_).size() : 0;
  // The check comes before the append, so a file one byte short of the limit still takes a whole
  // line.
  if (*size_ >= kMaxBytes) {
    // Forgotten first, so that if the rename throws, the next write measures the file again.
    size_.reset();
    files.Rename(name_, name_ + ".1");
    size_ = 0;
  }
  files.Append(name_, line);
  *size_ += line.size();
}

}  // namespace qf::platform
