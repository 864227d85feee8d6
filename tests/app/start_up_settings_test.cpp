#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "support/loopback_server.h"
#include "support/temp_folder.h"

extern char** environ;

namespace qf::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A game that never asks is stopped after this long, so that the test fails in place of hanging.
constexpr auto kLongestWaitForTheGame = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr std::string_view kTime = R"({"datetime":"2025-03-10T12:00:00+00:00"})";

// One of the programs as a player or a script starts it, with these variables added to the environment.
class Program {
 public:
  Program(std::vector<std::string> arguments, const std::map<std::string, std::string>& variables,
          const std::string& output) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (!variables.contains(text.substr(0, text.find('=')))) environment.push_back(text);
    }
    for (const auto& [name, value] : variables) environment.push_back(name + "=" + value);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const auto pointers = [](std::vector<std::string>& texts) {
      std::vector<char*> list;
      for (std::string& text : texts) list.push_back(text.data());
      list.push_back(nullptr);
      return list;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&files);
  }

  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }

  bool Started() const { return pid_ > 0; }

  // Its exit code, or -1 when it did not exit by itself.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
};

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

struct Address {
  const char* variable;
  const char* path;  // what the game asks first, and what the variable's address is given
  std::string_view answer;
};

void PrintTo(const Address& address, std::ostream* out) { *out << address.variable; }

const Address kAddresses[] = {
    {"QUILLFEN_TIME_HOST", "/api/", kTime},
    {"QUILLFEN_PROBE_URL", "/probe", ""},
    {"QUILLFEN_REMOTE_CONFIG_URL", "/remote.json", "{}"},
};

class StartUpSettings : public ::testing::TestWithParam<Address> {
 protected:
  std::map<std::string, std::string> Pointing() {
    server_.Answer(200, std::string(GetParam().answer));
    const std::string path = GetParam().path;
    // The time host is a base address: the game adds the service's own paths to it.
    return {{GetParam().variable, server_.Url() + (path == "/api/" ? "" : path)}};
  }

  bool WasAsked() {
    const std::vector<std::string> paths = server_.Paths();
    return std::any_of(paths.begin(), paths.end(), [](const std::string& p) { return p.starts_with(GetParam().path); });
  }

  LoopbackServer server_;
  TempFolder folder_;
};

TEST_P(StartUpSettings, TheDriverAsksTheAddressOfTheEnvironment) {
  folder_.Write("wait.play", "wait 10\n");
  Program drive({QUILLFEN_DRIVE, "--data", folder_.Path() + "/data", folder_.Path() + "/wait.play"}, Pointing(),
                folder_.Path() + "/log");
  ASSERT_TRUE(drive.Started());
  EXPECT_EQ(drive.Wait(), 0) << ReadAll(folder_.Path() + "/log");
  EXPECT_TRUE(WasAsked()) << testing::PrintToString(server_.Paths());
}

TEST_P(StartUpSettings, TheGameInItsWindowAsksTheAddressOfTheEnvironment) {
  std::map<std::string, std::string> variables = Pointing();
  variables["SDL_VIDEODRIVER"] = "offscreen";
  variables["SDL_AUDIODRIVER"] = "dummy";
  Program game({QUILLFEN_GAME, "--data", folder_.Path(), "--size", "270x480"}, variables, folder_.Path() + "/log");
  ASSERT_TRUE(game.Started());
  for (const auto giveUp = std::chrono::steady_clock::now() + kLongestWaitForTheGame;
       !WasAsked() && std::chrono::steady_clock::now() < giveUp;) {
    std::this_thread::sleep_for(kPoll);
  }
  EXPECT_TRUE(WasAsked()) << ReadAll(folder_.Path() + "/log");
}

INSTANTIATE_TEST_SUITE_P(EachAddress, StartUpSettings, ::testing::ValuesIn(kAddresses),
                         [](const auto& info) { return std::string(info.param.variable); });

// An address that cannot be asked is an error that names its variable, and the game goes on as built.
TEST(StartUpSettings, AnAddressThatCannotBeAskedIsLoggedAndTheBuiltInOneStays) {
  LoopbackServer server;
  TempFolder folder;
  folder.Write("refused.play",
               "allow error \"QUILLFEN_PROBE_URL\"\n"
               "allow error \"QUILLFEN_REMOTE_CONFIG_URL\"\n"
               "wait 10\n"
               "expect error \"QUILLFEN_PROBE_URL\"\n"
               "expect error \"QUILLFEN_REMOTE_CONFIG_URL\"\n");
  // Without its scheme the web layer would guess one and ask the server anyway.
  const std::string schemeless = server.Url().substr(std::string_view("http://").size()) + "/probe";
  Program drive({QUILLFEN_DRIVE, "--strict", "--data", folder.Path() + "/data", folder.Path() + "/refused.play"},
                {{"QUILLFEN_PROBE_URL", schemeless}, {"QUILLFEN_REMOTE_CONFIG_URL", "gopher://127.0.0.1/remote"}},
                folder.Path() + "/log");
  ASSERT_TRUE(drive.Started());
  EXPECT_EQ(drive.Wait(), 0) << ReadAll(folder.Path() + "/log");
  EXPECT_THAT(server.Paths(), IsEmpty());
  const std::string log = ReadAll(folder.Path() + "/log");
  EXPECT_THAT(log, HasSubstr("QUILLFEN_PROBE_URL"));
  EXPECT_THAT(log, Not(HasSubstr(schemeless)));
}

}  // namespace
}  // namespace qf::test
