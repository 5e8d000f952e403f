// The program's file failure: an error number and description in the form the messages show.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace quorvel {

// The error numbers the program's "error is ..." messages use, with their fixed descriptions.
enum class ErrorNumber : int {
    Overflow = 6,
    TypeMismatch = 13,
    BadFileName = 52,
    FileNotFound = 53,
    DeviceIoError = 57,
    InputPastEndOfFile = 62,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// The description that goes with a number ("Type mismatch" for 13).
std::string standardDescription(ErrorNumber number);

class FileError final : public std::runtime_error {
  public:
    explicit FileError(ErrorNumber number);
    FileError(ErrorNumber number, std::string description);

    ErrorNumber number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }

  private:
    ErrorNumber number_;
    std::string description_;
};

// Whether a failing operation meant to read an existing file or to create one; a missing
// file is "File not found" when reading, a missing folder "Path not found" when writing.
enum class FileAccess { Read, Write };

// The nearest error number of an errno value or of a std::filesystem failure.
FileError fileErrorFromErrno(int errnoValue, FileAccess access);
FileError fileErrorFromCode(const std::error_code& code, FileAccess access);

// "error is " + number (one leading blank when not negative) + " " + description.
std::string errorMessage(int number, const std::string& description);
std::string errorMessage(const FileError& error);

}  // namespace quorvel
