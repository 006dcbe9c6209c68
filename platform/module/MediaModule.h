#pragma once
// The media module, loaded on the first call that needs it, from any thread;
// later calls share the one load.

#include "MediaFunctions.h"

class MediaModule {
public:
    // nullptr when the module cannot be loaded; why is said once on stderr.
    static const MediaFunctions* Functions();

    // When the file was shot; nullopt also when the module is missing, so
    // the file sorts as one its headers give no time for.
    static std::optional<FileTicks> ReadShotTime(const std::string& nativePath);
};
