#include "MediaModule.h"

#include <cstdio>
#include <dlfcn.h>

namespace {

// The module stays loaded for the life of the process: its code may be on
// any worker's stack until the process ends.
const MediaFunctions* Load()
{
    void* handle = ::dlopen(kMediaModuleName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "sorabun: cannot load the preview and shooting-time module: %s\n", ::dlerror());
        return nullptr;
    }
    using Entry = const MediaFunctions* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kMediaEntry));
    const MediaFunctions* functions = entry ? entry() : nullptr;
    if (!functions || functions->interface != kMediaInterface) {
        std::fprintf(stderr, "sorabun: %s belongs to another build of the program\n", kMediaModuleName);
        return nullptr;
    }
    return functions;
}

}  // namespace

const MediaFunctions* MediaModule::Functions()
{
    static const MediaFunctions* const functions = Load();
    return functions;
}

std::optional<FileTicks> MediaModule::ReadShotTime(const std::string& nativePath)
{
    const MediaFunctions* functions = Functions();
    if (!functions)
        return std::nullopt;
    return functions->readShotTime(nativePath);
}
