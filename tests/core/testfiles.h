// Files for the core's tests, with the standard library only: a temporary folder, whole-file
// reads and writes, the entries of a folder, and standard error captured. Paths are UTF-8 text,
// as the core takes them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path_; }
    // `name` inside the folder, joined with '/' (which both platforms accept).
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::filesystem::path PathOf(const std::string& utf8);
std::string Utf8Of(const std::filesystem::path& path);

bool WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder);

// Runs `action` with standard error going to a file; gives what was written there.
std::string CaptureStderr(const std::function<void()>& action);
