#pragma once
// The input/output errors of files on the disk: the run-time code of a
// system error number, and the error of a file that cannot be written,
// saying what is wrong and with which file or folder.

#include <string>

#include "platform/core/errors.h"

namespace rtl {

// The run-time code for a system error number:
//   ENOENT                          2 "File not found" (3 when creating: the folder is missing)
//   ENOTDIR, ENAMETOOLONG, ELOOP    3
//   EMFILE, ENFILE                  4 "Too many open files"
//   EACCES, EPERM, EROFS, EISDIR,
//   ETXTBSY                         5 "File access denied"
//   ENOSPC, EDQUOT, EFBIG           101 "Disk full"
//   anything else                   the error number itself ("I/O error 28"),
//                                   or 1000 + the number when it would be
//                                   taken for one of the codes above
//                                   (EIO, 5 on Linux, gives "I/O error 1005").
int InOutCodeFromErrno(int err, bool creating);

// The error of a file that could not be created or replaced at `path`,
// failing with the system error `err`: the run-time text where one fits,
// what is wrong, and the path:
//   "The folder /home/me/gone does not exist (/home/me/gone/hall.ven)"
//   "Invalid filename: 260 bytes, more than the 255 a name in /home/me can hold (...)"
//   "File access denied: the file is read-only (/home/me/hall.ven)"
// `examined` is the path whose folders and file tell why (where a link
// leads); the path itself when empty.
InOutError CannotWriteError(int err, const std::string& path, const std::string& examined = {});

// Why a file cannot be created or replaced at `path`, found without
// touching the disk: the system error number a write would meet (ENOENT for
// a missing folder, ENOTDIR, ENAMETOOLONG, EISDIR, EACCES, EROFS), or 0 when
// nothing is seen to be in the way.
int WhyCannotWrite(const std::string& path);

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);
// The name part of a path: all after the last "/".
std::string FileNameOf(const std::string& path);

// The most bytes a name in `folder` can hold (255 where the system does
// not say).
long NameMaxOf(const std::string& folder);

}  // namespace rtl
