/*
 * Reports superuser status by checking whether the effective user ID is zero.
 */
#include <unistd.h>

#include "platform/privileges.h"

namespace vantro::platform {

bool runningAsRoot() { return geteuid() == 0; }

}  // namespace vantro::platform
