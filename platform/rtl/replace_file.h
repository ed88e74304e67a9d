// Internal to the library: putting the bytes of a text file into place.
#pragma once

#include <string>

namespace korv::rtl::detail {

// Where the new content waits for its commit: in a file without a name in the
// target's folder (Linux's O_TMPFILE; where the file system has none, a named
// one is used instead), or in a hidden file ".<name>.XXXXXX" beside it.
enum class TempFileKind { Unnamed, Named };

// Replaces the plain file `path` with `bytes`, or creates it. A symbolic link
// is followed and stays. The new content is written and synced, then renamed
// into place, so the target is either the old file or the whole new one; a
// replaced file keeps its permissions, and its owner and group where the
// process may set them. What is not a plain file (a folder, a pipe, a device)
// is refused, and so is a read-only file. Temporary files left by saves of
// the same target that were killed are removed first.
// Throws EInOutError "File access denied", "Disk full", "File not found", ...
void ReplaceFile(const std::string& path, const std::string& bytes,
                 TempFileKind kind = TempFileKind::Unnamed);

}  // namespace korv::rtl::detail
