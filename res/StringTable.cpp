#include "ResourceTables.h"

#include "LoadString.h"
#include "resource.h"

namespace {

// No entry for 57344: a lookup of it must fail, so none is added.
constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, u8"ﾊﾞｰｼﾞｮﾝ情報(Sorabun) (&A)..."},
    {IDS_VERSION, u8"Version " SORABUN_VERSION},  // the project's version, from the build
    {IDS_SC_MOVE, u8"移動(&M)"},
    {IDS_SC_CLOSE, u8"閉じる(&C)\tAlt+F4"},
};

}  // namespace

constinit const std::span<const StringResource> g_stringTable{kStrings};

bool LoadString(CString& text, unsigned id)
{
    const char8_t* found = FindStringResource(id);
    if (found == nullptr) {
        text.Empty();
        return false;
    }
    text = CString(found);
    return true;
}
