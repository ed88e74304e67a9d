/*
 * Maps an errno to the library's input/output error, grouping related causes under one message and
 * code so that callers handle few distinct cases.
 */
#include "platform/rtl/io_error.h"

#include <cerrno>
#include <string>

namespace korv::rtl::detail {

EInOutError IoErrorFromErrno(int err) {
  switch (err) {
    case ENOENT: return {msg::kFileNotFound, io_code::kFileNotFound};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return {msg::kInvalidFilename, io_code::kInvalidFilename};
    case EMFILE:
    case ENFILE: return {msg::kTooManyOpenFiles, io_code::kTooManyOpenFiles};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:  // a socket, or a device that is not there
    case ETXTBSY:
    case EBUSY: return {msg::kFileAccessDenied, io_code::kAccessDenied};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {msg::kDiskFull, io_code::kDiskFull};
    // The raw errno doubles as the error code here, so ErrorCode is not limited to the io_code
    // values.
    default: return {"I/O error " + std::to_string(err), err};
  }
}

}  // namespace korv::rtl::detail
