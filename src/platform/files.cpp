#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace qf::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void Fail(std::string_view operation, const fs::path& path, int error) {
  throw FileError(fmt::format("Cannot {} {}: {}", operation, path.string(), std::generic_category().message(error)));
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {
    if (fd_ < 0) Fail("open", path_, errno);
  }
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::string ReadAll() {
    std::string bytes;
    std::array<char, 16384> block;
    for (;;) {
      const ssize_t count = ::read(fd_, block.data(), block.size());
      if (count == 0) return bytes;
      if (count < 0 && errno != EINTR) Fail("read", path_, errno);
      if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(fd_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", path_, errno);
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Sync() {
    if (::fsync(fd_) != 0) Fail("sync", path_, errno);
  }

 private:
  fs::path path_;
  int fd_;
};

class DiskFiles final : public Files {
 public:
  explicit DiskFiles(std::string folder) : folder_(std::move(folder)) { MakeFolder(folder_); }

  std::string PathOf(const std::string& name) const override { return (folder_ / name).string(); }

  bool Exists(const std::string& name) const override {
    std::error_code error;
    const bool exists = fs::exists(folder_ / name, error);
    if (error) Fail("look for", folder_ / name, error.value());
    return exists;
  }

  std::string Read(const std::string& name) const override { return Descriptor(folder_ / name, O_RDONLY).ReadAll(); }
  void Write(const std::string& name, std::string_view bytes) override { Put(name, bytes, O_TRUNC); }
  void Append(const std::string& name, std::string_view bytes) override { Put(name, bytes, O_APPEND); }
  void Sync(const std::string& name) override { Descriptor(folder_ / name, O_RDONLY).Sync(); }

  void Rename(const std::string& from, const std::string& to) override {
    std::error_code error;
    fs::rename(folder_ / from, folder_ / to, error);
    if (error) Fail("rename", folder_ / from, error.value());
  }

  void Remove(const std::string& name) override {
    std::error_code error;
    fs::remove(folder_ / name, error);
    if (error) Fail("remove", folder_ / name, error.value());
  }

 private:
  // A folder that cannot be made shows as the error of the write that needed it.
  static void MakeFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
  }

  void Put(const std::string& name, std::string_view bytes, int mode) {
    const fs::path path = folder_ / name;
    MakeFolder(path.parent_path());
    Descriptor(path, O_WRONLY | O_CREAT | mode).WriteAll(bytes);
  }

  fs::path folder_;
};

}  // namespace

void Files::WriteAtomically(const std::string& name, std::string_view bytes) {
  const std::string temporary = name + ".tmp";
  Write(temporary, bytes);
  Sync(temporary);
  Rename(temporary, name);
  try {
    SyncFolderOf(name);
  } catch (const FileError& failure) {
    // The new copy is in place all the same: only a power cut could still take the rename back.
    log::Error("{} is in place, but may not outlast a power cut: {}", name, failure.what());
  }
}

void Files::SyncFolderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  Sync(slash == std::string::npos ? "." : name.substr(0, slash));
}

std::unique_ptr<Files> OpenDiskFiles(std::string folder) { return std::make_unique<DiskFiles>(std::move(folder)); }

}  // namespace qf::platform
