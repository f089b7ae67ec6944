// The running program's instance handle: there is exactly one per process.
#include "platform/entry.h"

instance_handle program_instance() {
    return instance_handle{1};
}
