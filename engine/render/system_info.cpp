/*
 * Answers what the machine has by taking an override first, then the system's or the renderer's
 * figure. The reported device name also decides where the graphics memory figure comes from: a
 * name known as a software renderer makes it the system memory.
 */
#include "engine/render/system_info.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace engine::SystemInfo {
namespace {

struct State {
    Overrides overrides;
    std::string device_name;
    int device_memory = 0;
};
State& Get() {
    static State state;
    return state;
}

int RealSystemMemory() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long page_size = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 when it cannot tell; the answer is then 0.
    if (pages <= 0 || page_size <= 0)
        return 0;
    // 2097152 pages of 4096 bytes give 8192 megabytes; the wider type keeps the product from
    // overflowing where long has 32 bits.
    return static_cast<int>(static_cast<long long>(pages) * page_size / (1024 * 1024));
}

}  // namespace

int systemMemorySize() {
    return Get().overrides.systemMemorySize.value_or(RealSystemMemory());
}
int graphicsMemorySize() {
    if (Get().overrides.graphicsMemorySize)
        return *Get().overrides.graphicsMemorySize;
    return graphicsDeviceIsSoftware() ? systemMemorySize() : Get().device_memory;
}
int processorCount() {
    // The library may return 0 for an unknown count, which becomes 1.
    unsigned real = std::thread::hardware_concurrency();
    return Get().overrides.processorCount.value_or(real > 0 ? static_cast<int>(real) : 1);
}
std::string graphicsDeviceName() {
    return Get().device_name;
}

bool graphicsDeviceIsSoftware() {
    return IsSoftwareRendererName(Get().device_name);
}

bool IsSoftwareRendererName(std::string_view deviceName) {
    std::string lower(deviceName);
    // tolower needs a non-negative value, hence the unsigned char. The marks below must be lower
    // case to match.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view mark : {"llvmpipe", "softpipe", "swrast", "swiftshader",
                                  "software rasterizer", "microsoft basic render"})
        if (lower.find(mark) != std::string::npos)
            return true;
    return false;
}

void ReportGraphicsDevice(std::string name, int memoryMegabytes) {
    Get().device_name = std::move(name);
    Get().device_memory = memoryMegabytes;
}

void Override(const Overrides& overrides) {
    Get().overrides = overrides;
}

}  // namespace engine::SystemInfo
