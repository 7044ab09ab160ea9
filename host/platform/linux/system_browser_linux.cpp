#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/system_browser.h"

extern char** environ;

namespace vantro::platform {

bool openInSystemBrowser(const std::string& url) {
  // xdg-open gets the address as one argument: no shell ever parses it.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // Reap it in the background so no zombie stays behind.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace vantro::platform
