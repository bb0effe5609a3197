/*
 * Prints by running the system's lpstat and lp commands and judging them by exit code and output.
 * Accepting asks lpstat about a queue; Submit writes the document to a temporary file and hands
 * its path to lp. Both go through RunClient, which spawns the command without a shell, collects
 * what it says until end of file or a deadline, and reaps it. On failure Said turns the outcome
 * into the one-line reason given to the caller.
 */
#include "platform/print_queue.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace pw {

namespace {

// What a client said (its output and error output together) and how it ended.
struct ClientRun {
  // Also true for a client that failed or died from a signal, so success needs exit_code 0 as
  // well.
  bool ran = false;  // started and ended by itself
  int exit_code = -1;
  std::string output;
  std::string problem;  // when it did not run or was stopped
};

// The environment of this program with the clients' messages in English.
std::vector<std::string> ClientEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    // The old LC_ALL is dropped so that the one added below is the only one. LANG and the other
    // LC_ entries may stay, because LC_ALL outranks them.
    if (entry.starts_with("LC_ALL=") || entry.starts_with("LANGUAGE=")) continue;
    env.emplace_back(entry);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// Builds the null-terminated array that argv and envp need. The pointers lead into `texts`, which
// must outlive the spawn call and not be changed before it.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// The spawned child's attributes: default signal handling and no blocked
// signals whatever the program holds, and a session without a terminal.
class ChildAttributes {
 public:
  // Ignored signals and the signal mask are inherited across exec, so both are reset here;
  // otherwise a client could start with SIGTERM blocked, for example.
  ChildAttributes() {
    posix_spawnattr_init(&attr_);
    sigset_t none, to_default;
    sigemptyset(&none);
    sigemptyset(&to_default);
    for (int s :
         {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGCONT})
      sigaddset(&to_default, s);
    posix_spawnattr_setsigmask(&attr_, &none);
    posix_spawnattr_setsigdefault(&attr_, &to_default);
    // The attributes set above take effect only through these flags. The new session also keeps a
    // Ctrl-C typed at the terminal from reaching the client.
    posix_spawnattr_setflags(&attr_,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
  }
  ~ChildAttributes() { posix_spawnattr_destroy(&attr_); }
  ChildAttributes(const ChildAttributes&) = delete;
  ChildAttributes& operator=(const ChildAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

// Runs args[0], looked up in PATH, and waits for it. `args` is taken by value because argv needs
// writable strings.
ClientRun RunClient(std::vector<std::string> args, int timeout_ms) {
  ClientRun run;
  int out[2];
  // Close-on-exec keeps the pipe's own descriptors out of the client; the copies that dup2 makes
  // as 1 and 2 stay open there.
  if (pipe2(out, O_CLOEXEC) != 0) {
    run.problem = std::strerror(errno);
    return run;
  }
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&files, out[1], 1);
  posix_spawn_file_actions_adddup2(&files, out[1], 2);
  const ChildAttributes attributes;
  std::vector<std::string> env = ClientEnvironment();
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);
  pid_t child = -1;
  const int spawned =
      posix_spawnp(&child, argv[0], &files, attributes.get(), argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  // The parent must give up its write end, or the read below would never see end of file once the
  // client has closed its own.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    run.problem = spawned == ENOENT ? "the print spooler's " + args[0] + " is not installed"
                                    : args[0] + ": " + std::strerror(spawned);
    return run;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  bool stopped = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The time left is worked out anew on each round, so neither signals nor a steady trickle of
    // output can extend the deadline.
    if (left.count() <= 0) {
      kill(child, SIGKILL);
      stopped = true;
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes means that every write end is closed, which is the normal way out of the loop.
    if (n <= 0) break;
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  // Reaps the client after a kill too, so no zombie remains; a signal arriving meanwhile just
  // repeats the wait.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (stopped) {
    run.problem = "the print spooler did not answer";
    return run;
  }
  run.ran = true;
  // Death by a signal has no exit code and stays -1, which the callers treat as a refusal.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The client's own words for what went wrong, on one line.
std::string Said(const ClientRun& run) {
  // Output collected before a failed start or a timeout is passed over in favour of the stated
  // problem. Otherwise runs of blanks shrink to one: "lp: Error -\n  no such printer\n" becomes
  // "lp: Error - no such printer".
  if (!run.ran) return run.problem;
  std::string text;
  for (char c : run.output) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!blank)
      text += c;
    else if (!text.empty() && text.back() != ' ')
      text += ' ';
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? "the print spooler refused it" : text;
}

// A file of our own for the document, removed again at the end of the job.
class TemporaryDocument {
 public:
  bool Write(std::string_view document, std::string& reason) {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/panelwise-XXXXXX.pdf";
    // Fills in the X's inside path_ itself and creates the file under a name not yet in use, open
    // to its owner only. The 4 is the length of ".pdf", which must stay behind the X's.
    const int fd = mkostemps(path_.data(), 4, O_CLOEXEC);
    if (fd < 0) {
      reason = std::string("cannot keep the document for the spooler: ") + std::strerror(errno);
      // No file was made, so the destructor must find nothing to remove. The later failures keep
      // path_, so that a partly written file is removed.
      path_.clear();
      return false;
    }
    std::size_t done = 0;
    while (done < document.size()) {
      const ssize_t n = write(fd, document.data() + done, document.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        reason = std::string("cannot keep the document for the spooler: ") + std::strerror(errno);
        close(fd);
        return false;
      }
      done += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so the document counts as kept only
    // when this succeeds.
    if (close(fd) == 0) return true;
    reason = std::string("cannot keep the document for the spooler: ") + std::strerror(errno);
    return false;
  }
  ~TemporaryDocument() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

bool SpoolerQueues::Accepting(const std::string& name, std::string& reason) {
  if (name.empty()) {
    reason = "no print queue is named";
    return false;
  }
  // The answer's wording decides, not just the exit code: for a queue Office, "Office accepting
  // requests since ..." passes, while "Office not accepting requests ..." fails and becomes the
  // reason.
  const ClientRun run = RunClient({"lpstat", "-a", name}, timeout_ms_);
  // "NAME accepting requests since ..." or "NAME not accepting requests ...".
  const bool accepting =
      run.ran && run.exit_code == 0 && run.output.starts_with(name + " accepting requests");
  if (!accepting) reason = Said(run);
  return accepting;
}

bool SpoolerQueues::Submit(const std::string& name, const std::string& title,
                           std::string_view document, std::string& reason) {
  // Must live until RunClient has returned, because its destructor deletes the file that lp reads.
  TemporaryDocument file;
  if (!file.Write(document, reason)) return false;
  // Each argument reaches lp as it is, so blanks or quotes in the title need no escaping; "--"
  // ends the options before the path.
  const ClientRun run = RunClient({"lp", "-d", name, "-t", title, "--", file.Path()}, timeout_ms_);
  if (run.ran && run.exit_code == 0) return true;
  reason = Said(run);
  return false;
}

}  // namespace pw
