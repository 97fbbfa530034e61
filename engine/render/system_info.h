#pragma once
// What the device has: memory and processors, read from the operating system, and the graphics
// device as the renderer reports it once it has a context. Tests override any value.
#include <optional>
#include <string>
#include <string_view>

namespace engine::SystemInfo {

int systemMemorySize();  // megabytes
// Megabytes; 0 until a graphics device reports it. A software renderer draws in system memory,
// so all of that is its graphics memory and none is left over beside it: a low-end device.
int graphicsMemorySize();
int processorCount();
std::string graphicsDeviceName();  // empty without a graphics device
// The reported device rasterises on the processor (llvmpipe, softpipe, SwiftShader, ...).
bool graphicsDeviceIsSoftware();
bool IsSoftwareRendererName(std::string_view deviceName);

// Called by the renderer when it knows its device.
void ReportGraphicsDevice(std::string name, int memoryMegabytes);

struct Overrides {
    std::optional<int> systemMemorySize;
    std::optional<int> graphicsMemorySize;
    std::optional<int> processorCount;
};
// Values set here win over the real ones until the next call; Override({}) clears them.
void Override(const Overrides& overrides);

}  // namespace engine::SystemInfo
