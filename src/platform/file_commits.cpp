#include "platform/file_commits.h"

#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "platform/files.h"

namespace qf::platform {
namespace {

using Contents = std::map<std::string, std::string, std::less<>>;

// The journal: this line, the number of files, then each file's name, its size and its bytes, and last a checksum of
// everything before it. A journal cut short or garbled by a lost write fails the checksum and is dropped.
constexpr std::string_view kJournalHead = "quillfen journal 1\n";
// Far more than every record of a player, each a few kilobytes, in one commit.
constexpr std::uintmax_t kLargestJournal = 64 << 20;

// Whoever asks whether a group failed asks within a few frames of its end.
constexpr std::size_t kFailuresKept = 64;
// A journal that cannot be read is read again at once, since one read error of a disk is often the last.
constexpr int kJournalReads = 3;
// A failed commit is tried again after a second of frames, then after twice as long each time, up to about a minute,
// so that a disk that stays full is not asked, nor the log filled, every frame.
constexpr int kFirstRetryFrames = 60;
constexpr int kLongestRetryFrames = 64 * kFirstRetryFrames;

std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t kOffset = 14695981039346656037ULL;
  constexpr std::uint64_t kPrime = 1099511628211ULL;
  std::uint64_t hash = kOffset;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
  return hash;
}

std::string Encode(const Contents& files) {
  std::string text(kJournalHead);
  text += fmt::format("{}\n", files.size());
  for (const auto& [name, bytes] : files) {
    text += fmt::format("{}\n{}\n", name, bytes.size());
    text += bytes;
  }
  text += fmt::format("{:016x}\n", Checksum(text));
  return text;
}

// Takes a line off the front.
std::optional<std::string_view> Line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

std::optional<std::size_t> Number(std::string_view& text, int base = 10) {
  const auto line = Line(text);
  std::size_t value = 0;
  if (!line || line->empty()) return std::nullopt;
  const auto [end, error] = std::from_chars(line->data(), line->data() + line->size(), value, base);
  if (error != std::errc() || end != line->data() + line->size()) return std::nullopt;
  return value;
}

std::optional<Contents> Decode(std::string_view whole) {
  std::string_view text = whole;
  if (!text.starts_with(kJournalHead)) return std::nullopt;
  text.remove_prefix(kJournalHead.size());
  const auto count = Number(text);
  if (!count) return std::nullopt;
  Contents files;
  for (std::size_t i = 0; i < *count; ++i) {
    const auto name = Line(text);
    const auto size = Number(text);
    if (!name || name->empty() || !size || *size > text.size()) return std::nullopt;
    files.insert_or_assign(std::string(*name), std::string(text.substr(0, *size)));
    text.remove_prefix(*size);
  }
  const std::string_view body = whole.substr(0, whole.size() - text.size());
  const auto checksum = Number(text, 16);
  if (!checksum || !text.empty() || *checksum != Checksum(body)) return std::nullopt;
  return files;
}

// A journal is read from the disk, where it may be damaged or planted: it may name only files inside the data folder,
// and never itself.
bool IsInsideFolder(std::string_view name) {
  if (name.empty() || name.front() == '/' || name == FileCommits::kJournal ||
      name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return false;
  }
  for (std::string_view rest = name;;) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

// The names of a map's files.
std::string Names(const auto& files) {
  std::vector<std::string_view> names;
  for (const auto& entry : files) names.push_back(entry.first);
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

struct FileCommits::State {
  State(Files& disk, bool isLockStep) : files(disk), lockStep(isLockStep) {}

  void Work();
  void Commit(std::map<std::string, Bytes, std::less<>> group, std::uint64_t id);
  void Apply();
  void Recover();
  void Settle(std::uint64_t id, bool failed);
  // Main thread: seals a group of nothing, in which the worker tries again what failed.
  void SealRetry();
  void Wait();

  // A forked copy of the process, as a rehearsal of moves is, has no worker, and the worker that was not copied may
  // have held the mutex: the copy writes nothing, and its saves count as done at once.
  bool IsCopy() const { return ::getpid() != owner; }
  // The mutex, but not in a copy, which has no other thread.
  std::unique_lock<std::mutex> Lock() const {
    return IsCopy() ? std::unique_lock<std::mutex>() : std::unique_lock<std::mutex>(mutex);
  }

  Files& files;
  const bool lockStep;
  const pid_t owner = ::getpid();

  // The main thread's.
  std::map<std::string, Bytes, std::less<>> open;
  std::uint64_t openId = 1;
  std::uint64_t lastStaged = 0;
  int framesToRetry = kFirstRetryFrames;
  int retryWait = kFirstRetryFrames;
  // The spell of failures that the player was last told of.
  std::uint64_t toldSpell = 0;

  mutable std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable settled;
  // Sealed groups that the worker has not taken yet, as one, under the number of the last.
  std::map<std::string, Bytes, std::less<>> sealed;
  std::uint64_t sealedId = 0;
  bool working = false;
  bool closing = false;
  std::uint64_t doneThrough = 0;
  int failedCount = 0;
  // The groups of the latest failed commits, first and last, oldest first.
  std::deque<std::pair<std::uint64_t, std::uint64_t>> failedGroups;
  // Files of the journal that are not yet in their own files.
  Contents pending;
  // Whether a failed commit waits to be tried again, and whether the journal's files wait to be written out.
  bool isUnsaved = false;
  // Counts the spells of failures, each from a commit that failed after one that did not, so that one that ends and
  // another that begins between two questions are told of too.
  std::uint64_t failureSpell = 0;
  bool owesRetry = false;
  // The journal that the last run left could not be read. It may hold the only copies of some files, and this run read
  // their older ones, so nothing is written in this run: the next start reads the journal again.
  bool isBlocked = false;

  // The worker's: whether the journal may be on the disk, so that the next group must replace it.
  bool journalLeft = false;
  // The worker's: the files of a group that failed, whole, which the next group takes in.
  Contents unwritten;
  std::thread thread;
};

void FileCommits::State::Work() {
  for (;;) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] { return closing || sealedId != 0; });
    if (sealedId == 0) return;
    auto group = std::move(sealed);
    sealed.clear();
    const std::uint64_t id = std::exchange(sealedId, 0);
    working = true;
    lock.unlock();
    Commit(std::move(group), id);
    lock.lock();
    working = false;
    if (!isUnsaved && !unwritten.empty() && !isBlocked) ++failureSpell;
    isUnsaved = !unwritten.empty();
    owesRetry = !isBlocked && (isUnsaved || !pending.empty());
    settled.notify_all();
  }
}

void FileCommits::State::Settle(std::uint64_t id, bool failed) {
  const std::lock_guard lock(mutex);
  if (failed) {
    ++failedCount;
    failedGroups.emplace_back(doneThrough + 1, id);
    if (failedGroups.size() > kFailuresKept) failedGroups.pop_front();
  }
  doneThrough = id;
  settled.notify_all();
}

void FileCommits::State::Commit(std::map<std::string, Bytes, std::less<>> group, std::uint64_t id) {
  Contents files;
  try {
    for (auto& [name, bytes] : group) files.emplace(name, bytes());
  } catch (const std::exception& failure) {
    log::Error("Not saved, so these keep their old copies: {} ({})", Names(group), failure.what());
    return Settle(id, true);
  }
  // What failed before goes with this group, unless it has newer copies: a later frame that saves only some of the
  // files of a failed one must not bring those to the disk without the others.
  files.merge(unwritten);
  unwritten.clear();
  if (isBlocked) {
    unwritten = std::move(files);
    return Settle(id, true);
  }
  if (files.empty()) {
    // A retry, with only the journal's files left to write out, or the journal to remove: the commit held already.
    if (journalLeft) Apply();
    return Settle(id, false);
  }

  if (files.size() == 1 && !journalLeft) {
    const auto& [name, bytes] = *files.begin();
    try {
      this->files.WriteAtomically(name, bytes);
    } catch (const std::exception& failure) {
      log::Error("Not saved, so this keeps its old copy until the next save: {} ({})", name, failure.what());
      unwritten = std::move(files);
      return Settle(id, true);
    }
    return Settle(id, false);
  }

  {
    // What an earlier journal still holds goes into this one, which replaces it.
    const std::lock_guard lock(mutex);
    for (const auto& entry : pending) files.insert(entry);
  }
  try {
    this->files.WriteAtomically(std::string(kJournal), Encode(files));
  } catch (const std::exception& failure) {
    // No file is written until a journal's rename is on the disk, since a power cut could take the rename back but
    // leave the files. This journal may be there all the same, so the next group replaces it.
    journalLeft = true;
    log::Error("Not saved, so these keep their old copies until the next save: {} ({})", Names(files), failure.what());
    unwritten = std::move(files);
    return Settle(id, true);
  }
  journalLeft = true;
  {
    const std::lock_guard lock(mutex);
    pending = std::move(files);
  }
  Settle(id, false);
  Apply();
}

// Writes the journal's files; the journal goes once they all are in place.
void FileCommits::State::Apply() {
  Contents left;
  {
    const std::lock_guard lock(mutex);
    left = pending;
  }
  std::string failures;
  for (const auto& [name, bytes] : left) {
    try {
      files.WriteAtomically(name, bytes);
      const std::lock_guard lock(mutex);
      pending.erase(name);
    } catch (const std::exception& failure) {
      failures += fmt::format("{}{} ({})", failures.empty() ? "" : ", ", name, failure.what());
    }
  }
  if (!failures.empty()) {
    log::Error("Saved in {}, whose copies these files take at the next save or start: {}", kJournal, failures);
    return;
  }
  try {
    // Before a file is next written by itself, the journal must be gone from the disk, or a start after a power cut
    // would write its older copy over that file.
    files.Remove(std::string(kJournal));
    files.SyncFolderOf(std::string(kJournal));
    journalLeft = false;
  } catch (const std::exception& failure) {
    log::Error("The files are saved, but {} is left: {}", kJournal, failure.what());
  }
}

void FileCommits::State::Recover() {
  const std::string name(kJournal);
  std::optional<Contents> journal;
  std::uintmax_t size = 0;
  std::string error;
  for (int read = 0; read < kJournalReads; ++read) {
    try {
      error.clear();
      const Entry entry = files.Find(name);
      if (entry == Entry::None) return;
      // A folder or a link by the journal's name holds no commit of the game's, and would stop every save.
      if (entry == Entry::Other) {
        try {
          files.MoveAsideUnlessFile(name);
        } catch (const FileError& failure) {
          // The journal's next write moves it aside, or fails.
          log::Error("{}", failure.what());
        }
        return;
      }
      // A damaged folder may hold a journal of any size, and reading it whole could take the memory of the process. A
      // size that cannot be known is left for the read to fail on.
      std::error_code unknown;
      size = std::filesystem::file_size(files.PathOf(name), unknown);
      if (unknown) size = 0;
      if (size <= kLargestJournal) journal = Decode(files.Read(name));
      break;
    } catch (const std::exception& failure) {
      error = failure.what();
    }
  }
  if (!error.empty()) {
    // It may hold the only copies of its files, so it must not be replaced, nor its files overwritten by older ones.
    isBlocked = true;
    failureSpell = 1;
    log::Error("{} cannot be read, so nothing can be saved until the game starts again and reads it: {}", kJournal,
               error);
    return;
  }
  std::string refusal;
  if (size > kLargestJournal) {
    refusal = fmt::format("is larger than any commit, {} bytes", size);
  } else if (!journal) {
    refusal = "is cut short or damaged";
  } else if (const auto outside =
                 std::ranges::find_if(*journal, [](const auto& f) { return !IsInsideFolder(f.first); });
             outside != journal->end()) {
    refusal = fmt::format("names '{}', which is no file of the data folder", outside->first);
  }
  if (!refusal.empty()) {
    log::Error("{} {}, so it is dropped and the files keep the copies from before its save", kJournal, refusal);
    try {
      files.Remove(name);
    } catch (const std::exception& failure) {
      journalLeft = true;
      log::Error("{} cannot be removed: {}", kJournal, failure.what());
    }
    return;
  }
  log::Info("Finishing the save of {} that the last run left in {}", Names(*journal), kJournal);
  journalLeft = true;
  pending = std::move(*journal);
  Apply();
  // What the disk did not take yet is tried again, as a failed commit is.
  owesRetry = !pending.empty();
}

FileCommits::FileCommits(Files& files, bool lockStep) : state_(std::make_unique<State>(files, lockStep)) {
  state_->Recover();
  state_->thread = std::thread([state = state_.get()] { state->Work(); });
}

FileCommits::~FileCommits() {
  State& state = *state_;
  Flush();
  if (!state.IsCopy()) {
    // The disk may be fine by now: what failed is tried once more before the game closes.
    bool owesRetry = false;
    {
      const std::lock_guard lock(state.mutex);
      owesRetry = state.owesRetry;
    }
    if (owesRetry) {
      state.SealRetry();
      state.Wait();
    }
  }
  {
    const std::lock_guard lock(state.mutex);
    state.closing = true;
  }
  state.wake.notify_one();
  state.thread.join();
  if (state.IsCopy()) return;
  // Said plainly, since the game is closing and nothing will try again.
  if (state.isBlocked && !state.unwritten.empty()) {
    log::Error("Nothing of this run was saved, since {} could not be read, so these keep their old copies: {}",
               kJournal, Names(state.unwritten));
  } else if (!state.unwritten.empty()) {
    // A journal whose rename went through, though its folder's sync failed, still holds them.
    bool isJournalThere = true;
    try {
      isJournalThere = state.files.Exists(std::string(kJournal));
    } catch (const FileError&) {
    }
    if (isJournalThere) {
      log::Error(
          "The game closed with these not saved, so they keep their old copies, or take those of {} at the next "
          "start where it holds them: {}",
          kJournal, Names(state.unwritten));
    } else {
      log::Error("The game closed with these not saved, so they keep their old copies: {}", Names(state.unwritten));
    }
  }
  if (!state.pending.empty()) {
    log::Error("These are saved in {} only, and take its copies at the next start: {}", kJournal, Names(state.pending));
  }
}

void FileCommits::State::SealRetry() {
  {
    const std::lock_guard lock(mutex);
    if (sealedId == 0) sealedId = openId;
  }
  ++openId;
  wake.notify_one();
}

void FileCommits::State::Wait() {
  std::unique_lock lock(mutex);
  settled.wait(lock, [this] { return sealedId == 0 && !working; });
}

void FileCommits::Stage(std::string name, Bytes bytes) {
  state_->open.insert_or_assign(std::move(name), std::move(bytes));
  state_->lastStaged = state_->openId;
}

void FileCommits::Seal() {
  State& state = *state_;
  if (state.IsCopy()) return state.open.clear();
  if (!state.open.empty()) {
    {
      const std::lock_guard lock(state.mutex);
      for (auto& [name, bytes] : state.open) state.sealed.insert_or_assign(name, std::move(bytes));
      state.sealedId = state.openId;
    }
    state.open.clear();
    state.wake.notify_one();
    // It carries what failed before.
    state.framesToRetry = state.retryWait;
    ++state.openId;
    return;
  }
  bool isBusy = false;
  bool owesRetry = false;
  {
    const std::lock_guard lock(state.mutex);
    isBusy = state.sealedId != 0 || state.working;
    owesRetry = state.owesRetry;
  }
  if (isBusy) {
    // The count waits until the worker has had its say.
  } else if (!owesRetry) {
    state.retryWait = state.framesToRetry = kFirstRetryFrames;
  } else if (--state.framesToRetry <= 0) {
    state.retryWait = std::min(2 * state.retryWait, kLongestRetryFrames);
    state.framesToRetry = state.retryWait;
    return state.SealRetry();
  }
  ++state.openId;
}

std::uint64_t FileCommits::OpenGroup() const { return state_->openId; }

bool FileCommits::IsDone(std::uint64_t group) {
  State& state = *state_;
  const std::uint64_t wanted = std::min(group, state.lastStaged);
  if (state.IsCopy()) return true;
  std::unique_lock lock(state.mutex);
  if (state.doneThrough >= wanted) return true;
  if (!state.lockStep || wanted >= state.openId) return false;
  state.settled.wait(lock, [&] { return state.doneThrough >= wanted; });
  return true;
}

void FileCommits::Flush() {
  Seal();
  if (!state_->IsCopy()) state_->Wait();
}

bool FileCommits::IsFailing() const {
  const auto lock = state_->Lock();
  return state_->isBlocked || state_->isUnsaved;
}

bool FileCommits::TellOfFailure() {
  std::uint64_t spell = 0;
  {
    const auto lock = state_->Lock();
    if (!state_->isBlocked && !state_->isUnsaved) return false;
    spell = state_->failureSpell;
  }
  return std::exchange(state_->toldSpell, spell) != spell;
}

void FileCommits::TellOfFailureAgain() { state_->toldSpell = 0; }

int FileCommits::FailedCount() const {
  const auto lock = state_->Lock();
  return state_->failedCount;
}

bool FileCommits::HasFailed(std::uint64_t group) const {
  const std::lock_guard lock(state_->mutex);
  return std::ranges::any_of(state_->failedGroups,
                             [group](const auto& failed) { return failed.first <= group && group <= failed.second; });
}

bool FileCommits::Exists(const std::string& name) const {
  {
    const auto lock = state_->Lock();
    if (state_->pending.contains(name)) return true;
  }
  return state_->files.Exists(name);
}

std::string FileCommits::Read(const std::string& name) const {
  {
    const auto lock = state_->Lock();
    if (const auto found = state_->pending.find(name); found != state_->pending.end()) return found->second;
  }
  return state_->files.Read(name);
}

}  // namespace qf::platform
