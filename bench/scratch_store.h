#pragma once
// A preferences store on a real file in a folder of its own, removed afterwards: what a saved
// game costs, rather than the in-memory store's much cheaper writes.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/preferences.h"

namespace bench_support {

class ScratchStore {
  public:
    explicit ScratchStore(const char* name = "prefs")
        : dir_(std::filesystem::temp_directory_path() /
               (("railmoor-bench-" + std::string(name) + "-") + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        engine::prefs::Open(dir_ / "prefs.sqlite");
    }
    ~ScratchStore() {
        engine::prefs::OpenInMemory();
        std::filesystem::remove_all(dir_);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

  private:
    std::filesystem::path dir_;
};

}  // namespace bench_support
