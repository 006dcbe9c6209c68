#include "ResourceTables.h"

#include "resource.h"

// The pictures are XPM, which is C: each file defines one array of lines.
#include "icon128_16.xpm"
#include "icon128_32.xpm"
#include "icon128_64.xpm"
#include "icon128_128.xpm"

namespace {

constexpr IconImage kImages[] = {
    {16, icon128_16},
    {32, icon128_32},
    // The 32-pixel drawing, larger, for scaled screens (tools/render-icons.sh).
    {64, icon128_64},
    {128, icon128_128},
};

}  // namespace

constinit const IconTemplate g_mainIconTemplate{IDR_MAINFRAME, kImages};
