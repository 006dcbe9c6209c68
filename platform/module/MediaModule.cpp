#include "MediaModule.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Free {
    void operator()(void* memory) const { std::free(memory); }
};

// The folders dlopen searches for the program itself, in its order, with its
// run path's $ORIGIN expanded. dlopen by a bare name would search them only
// when the program calls it directly; a sanitizer's interceptor calling it
// in between makes it search the interceptor's instead.
std::vector<std::string> ProgramSearchPath()
{
    void* program = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    const std::unique_ptr<Dl_serinfo, Free> info(static_cast<Dl_serinfo*>(std::malloc(size.dls_size)));
    if (!info || ::dlinfo(program, RTLD_DI_SERINFOSIZE, info.get()) != 0 ||
        ::dlinfo(program, RTLD_DI_SERINFO, info.get()) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i)
        folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

void* OpenModule()
{
    for (const std::string& folder : ProgramSearchPath()) {
        const std::string path = folder + "/" + kMediaModuleName;
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    return ::dlopen(kMediaModuleName, RTLD_NOW | RTLD_LOCAL);
}

// The module stays loaded for the life of the process: its code may be on
// any worker's stack until the process ends.
const MediaFunctions* Load()
{
    void* handle = OpenModule();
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
