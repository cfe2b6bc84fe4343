#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A scratch folder of this run under the temporary folder, removed when the program ends.
inline const std::filesystem::path& FuzzFolder() {
    struct TFolder {
        std::filesystem::path path;
        TFolder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-fuzz-XXXXXX");
            path = mkdtemp(pattern.data());
        }
        ~TFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const TFolder folder;
    return folder.path;
}
