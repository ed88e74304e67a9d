// Internal to the library: the EInOutError for a failed system call.
#pragma once

#include "platform/rtl/errors.h"

namespace korv::rtl::detail {

// ENOENT -> "File not found", EACCES, EROFS, EISDIR, ENXIO, ... -> "File
// access denied", ENOSPC, EDQUOT, EFBIG -> "Disk full", and so on; an errno
// without a text of its own gives "I/O error <errno>".
EInOutError IoErrorFromErrno(int err);

}  // namespace korv::rtl::detail
