// File failures as error numbers and their "error is ..." message.
#include "document/file_error.h"

#include <cerrno>
#include <utility>

namespace quorvel {

// Reduces errno values and std::error_code failures to one small set of error numbers, and builds
// the message text from number and description. A std::error_code is first brought to an errno
// value where it has one, so both kinds go through the same switch. Whatever has no closer match
// ends as PathFileAccessError. Each FileError carries its finished message as the exception's
// what() text.
std::string standardDescription(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::Overflow:
            return "Overflow";
        case ErrorNumber::TypeMismatch:
            return "Type mismatch";
        case ErrorNumber::BadFileName:
            return "Bad file name or number";
        case ErrorNumber::FileNotFound:
            return "File not found";
        case ErrorNumber::DeviceIoError:
            return "Device I/O error";
        case ErrorNumber::InputPastEndOfFile:
            return "Input past end of file";
        case ErrorNumber::PermissionDenied:
            return "Permission denied";
        case ErrorNumber::PathFileAccessError:
            return "Path/File access error";
        case ErrorNumber::PathNotFound:
            return "Path not found";
    }
    // Reached only by a value cast from outside the enumerators. Leaving out a default case lets
    // compilers warn when a new enumerator has no text.
    return "Path/File access error";
}

FileError::FileError(ErrorNumber number) : FileError(number, standardDescription(number)) {}

// The base class is initialised before the members, so the message is built from the description
// before it is moved away.
FileError::FileError(ErrorNumber number, std::string description)
    : std::runtime_error(errorMessage(static_cast<int>(number), description)),
      number_(number),
      description_(std::move(description)) {}

FileError fileErrorFromErrno(int errnoValue, FileAccess access) {
    switch (errnoValue) {
        case ENOENT:
            return FileError(access == FileAccess::Read ? ErrorNumber::FileNotFound
                                                        : ErrorNumber::PathNotFound);
        // A part of the path used as a folder is something else, so the answer is the same for
        // reading and writing.
        case ENOTDIR:
            return FileError(ErrorNumber::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS:
            return FileError(ErrorNumber::PermissionDenied);
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return FileError(ErrorNumber::BadFileName);
        case EIO:
        case ENOSPC:
        case EFBIG:
        case ENXIO:
            return FileError(ErrorNumber::DeviceIoError);
        default:
            return FileError(ErrorNumber::PathFileAccessError);
    }
}

FileError fileErrorFromCode(const std::error_code& code, FileAccess access) {
    // The portable condition carries an errno value whatever the system's own codes are.
    const std::error_condition condition = code.default_error_condition();
    // A code without a portable equivalent keeps its own category. Its value is then no errno
    // value and must not reach the switch.
    if (condition.category() == std::generic_category()) {
        return fileErrorFromErrno(condition.value(), access);
    }
    return FileError(ErrorNumber::PathFileAccessError);
}

// A number that is not negative gets a blank in the place of the sign, so 53 gives two blanks,
// "error is  53 File not found", and -1 gives one, "error is -1 ...".
std::string errorMessage(int number, const std::string& description) {
    const std::string digits = std::to_string(number);
    return "error is " + (number < 0 ? digits : " " + digits) + " " + description;
}

std::string errorMessage(const FileError& error) {
    return errorMessage(static_cast<int>(error.number()), error.description());
}

}  // namespace quorvel
