// The resources are data the framework trusts: these tests pin what a slip of
// the keyboard in a table would break, not every row.

#include "CString.h"
#include "LoadString.h"
#include "ResourceTypes.h"
#include "TextForms.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The dialogs each test walks; adding a template here brings it under every per-dialog check
// below.
constexpr int kDialogIds[] = {IDD_ABOUTBOX, IDD_MAIN_DIALOG, IDD_RENAME_DIALOG, IDD_SHOT_TIME_PROGRESS};

// Throws rather than returning null, so a test that reads a missing template fails at once instead
// of dereferencing nothing.
const DialogTemplate& Dialog(int id)
{
    const DialogTemplate* dialog = FindDialogTemplate(id);
    if (dialog == nullptr)
        throw std::runtime_error("no dialog template " + std::to_string(id));
    return *dialog;
}

// The low four style bits hold the button type, so the other style flags on a push button do not
// hide the default one.
bool IsDefaultPushButton(const ControlTemplate& control)
{
    return control.kind == ControlKind::PushButton
        && (control.style & 0xF) == BS_DEFPUSHBUTTON;
}

// Each lookup must return the template whose own id matches the one asked for, not merely some
// template.
TEST(ResourceLookup, FindsEachResourceUnderItsOwnIdAndNothingElse)
{
    for (int id : kDialogIds) {
        SCOPED_TRACE(id);
        const DialogTemplate* dialog = FindDialogTemplate(id);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->id, id);
    }
    ASSERT_NE(FindMenuTemplate(IDR_MAIN_MENU), nullptr);
    EXPECT_EQ(FindMenuTemplate(IDR_MAIN_MENU)->id, IDR_MAIN_MENU);
    ASSERT_NE(FindIconTemplate(IDR_MAINFRAME), nullptr);
    EXPECT_EQ(FindIconTemplate(IDR_MAINFRAME)->id, IDR_MAINFRAME);

    // Neighbouring numbers of another kind must not be found by accident.
    EXPECT_EQ(FindDialogTemplate(IDR_MAINFRAME), nullptr);
    // A number that belongs to one resource kind has to miss in every other kind's table.
    EXPECT_EQ(FindDialogTemplate(IDR_MAIN_MENU), nullptr);
    EXPECT_EQ(FindMenuTemplate(IDD_MAIN_DIALOG), nullptr);
    EXPECT_EQ(FindIconTemplate(IDD_RENAME_DIALOG), nullptr);
    EXPECT_EQ(FindStringResource(IDD_RENAME_DIALOG), nullptr);
}

// A menu id of 0 means the dialog has no menu bar.
TEST(ResourceLookup, ReferencesBetweenResourcesResolve)
{
    EXPECT_EQ(Dialog(IDD_MAIN_DIALOG).menuId, IDR_MAIN_MENU);
    EXPECT_EQ(Dialog(IDD_RENAME_DIALOG).menuId, 0);
    EXPECT_EQ(Dialog(IDD_ABOUTBOX).menuId, 0);

    // This counts every static control drawn as an icon across all dialogs, and checks that each
    // one names an icon that exists.
    int icons = 0;
    for (int id : kDialogIds) {
        for (const ControlTemplate& control : Dialog(id).controls) {
            // As with push buttons, only the low four style bits are compared with SS_ICON.
            if (control.kind != ControlKind::Static || (control.style & 0xF) != SS_ICON)
                continue;
            ++icons;
            EXPECT_NE(FindIconTemplate(control.iconId), nullptr) << "icon " << control.iconId;
        }
    }
    EXPECT_EQ(icons, 1) << "only the about box shows the icon";
}

// Each row names the one control that must be the default push button; a second default or a
// missing one makes the vector comparison fail.
TEST(DialogTemplates, EachHasExactlyOneDefaultPushButton)
{
    struct Row {
        const char* label;
        int dialogId;
        int defaultId;
    };
    const Row rows[] = {
        {"main", IDD_MAIN_DIALOG, IDC_RENAME},
        {"rename", IDD_RENAME_DIALOG, IDOK},
        {"about", IDD_ABOUTBOX, IDOK},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        std::vector<int> defaults;
        for (const ControlTemplate& control : Dialog(row.dialogId).controls) {
            if (IsDefaultPushButton(control))
                defaults.push_back(control.id);
        }
        EXPECT_EQ(defaults, std::vector<int>{row.defaultId});
    }
}

// IDC_STATIC is shared by every label, so it is the one id allowed to repeat.
TEST(DialogTemplates, ControlIdsAreUniqueExceptStatic)
{
    for (int id : kDialogIds) {
        SCOPED_TRACE(id);
        std::set<int> seen;
        for (const ControlTemplate& control : Dialog(id).controls) {
            if (control.id == IDC_STATIC)
                continue;
            EXPECT_TRUE(seen.insert(control.id).second) << "control " << control.id << " twice";
        }
    }
}

// Each control must be a visible child with a positive size, and its right and bottom edges,
// position plus extent, must not pass the dialog's width and height.
TEST(DialogTemplates, EveryControlIsVisibleAndLiesInsideItsDialog)
{
    for (int id : kDialogIds) {
        const DialogTemplate& dialog = Dialog(id);
        for (const ControlTemplate& control : dialog.controls) {
            SCOPED_TRACE(testing::Message() << "dialog " << id << ", control " << control.id
                                            << " at " << control.x << "," << control.y);
            EXPECT_EQ(control.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_GT(control.cx, 0);
            EXPECT_GT(control.cy, 0);
            EXPECT_LE(control.x + control.cx, dialog.cx);
            EXPECT_LE(control.y + control.cy, dialog.cy);
        }
    }
}

// Every text the program shows is shown as written: a broken byte in a
// literal would show as U+FFFD.
TEST(ResourceTexts, EveryTextShowsAsWritten)
{
    // This gathers every caption, font face, control text, menu text and string used below, so a
    // single loop checks them all.
    std::vector<const char8_t*> texts;
    for (int id : kDialogIds) {
        const DialogTemplate& dialog = Dialog(id);
        texts.push_back(dialog.caption);
        texts.push_back(dialog.fontFace);
        for (const ControlTemplate& control : dialog.controls)
            texts.push_back(control.text);
    }
    for (const PopupTemplate& popup : FindMenuTemplate(IDR_MAIN_MENU)->popups) {
        texts.push_back(popup.text);
        for (const MenuItemTemplate& item : popup.items) {
            // Separators carry a null text, so they are left out.
            if (item.text != nullptr)
                texts.push_back(item.text);
        }
    }
    texts.push_back(FindStringResource(IDS_ABOUTBOX));
    texts.push_back(FindStringResource(IDS_VERSION));

    // DisplayUtf8 has to return its input unchanged; a byte sequence that is not valid UTF-8 would
    // differ.
    for (const char8_t* text : texts) {
        ASSERT_NE(text, nullptr);
        const std::string utf8(reinterpret_cast<const char*>(text));
        SCOPED_TRACE(utf8);
        EXPECT_EQ(DisplayUtf8(utf8), utf8);
    }
}

// An item has id 0 exactly when its text is null, so an item with a label but no id fails, and so
// does an id with no label.
TEST(ResourceTexts, MenuSeparatorsHaveNoIdAndItemsHaveBoth)
{
    for (const PopupTemplate& popup : FindMenuTemplate(IDR_MAIN_MENU)->popups) {
        for (const MenuItemTemplate& item : popup.items) {
            SCOPED_TRACE(item.id);
            EXPECT_EQ(item.id == 0, item.text == nullptr);
        }
    }
}

// The bytes are compared, not the displayed text, so a difference in any single byte shows up.
TEST(StringTable, LoadStringGivesTheText)
{
    struct Row {
        const char* label;
        unsigned id;
        const char8_t* expected;
    };
    const Row rows[] = {
        {"about menu item", IDS_ABOUTBOX, u8"ﾊﾞｰｼﾞｮﾝ情報(Sorabun) (&A)..."},
        {"version", IDS_VERSION, u8"Version " SORABUN_VERSION},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        CString text;
        EXPECT_TRUE(LoadString(text, row.id));
        EXPECT_EQ(text.Bytes(), CString(row.expected).Bytes());
    }
}

// The string must already hold text, so that the test can tell a LoadString that empties it on
// failure from one that leaves it alone.
TEST(StringTable, LoadStringOfAMissingIdFailsAndEmptiesTheString)
{
    CString text(u8"前の内容");
    // No string resource has this id, as the last line confirms.
    EXPECT_FALSE(LoadString(text, 57344));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(FindStringResource(57344), nullptr);
}

// Header values of an XPM picture; all stay zero when the header cannot be read.
struct XpmImage {
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
};

// Reads the header and checks that every pixel row has the declared width and
// uses only declared colour keys; a hand edit that breaks either shows here.
XpmImage CheckXpm(const char* const* lines)
{
    XpmImage image;
    // The first line holds width, height, colour count and characters per pixel, separated by
    // spaces.
    std::istringstream header(lines[0]);
    header >> image.width >> image.height >> image.colours >> image.charsPerPixel;
    EXPECT_FALSE(header.fail()) << "header \"" << lines[0] << "\"";
    EXPECT_EQ(image.charsPerPixel, 1);
    // The rest of the check indexes one character per pixel, so an unreadable header or a wider
    // key stops it here.
    if (header.fail() || image.charsPerPixel != 1)
        return image;

    std::set<char> keys;
    // Colour lines take lines[1] to lines[colours]. Each must begin with its one-character key
    // followed by " c ", and no key may appear twice.
    for (int i = 1; i <= image.colours; ++i) {
        const std::string line = lines[i];
        EXPECT_EQ(line.substr(1, 3), " c ") << "colour line \"" << line << "\"";
        EXPECT_TRUE(keys.insert(line[0]).second) << "colour key '" << line[0] << "' twice";
    }
    for (int row = 0; row < image.height; ++row) {
        // Pixel rows follow the colour lines; with 4 colours, row 0 is lines[5].
        const std::string pixels = lines[1 + image.colours + row];
        EXPECT_EQ(static_cast<int>(pixels.size()), image.width) << "row " << row;
        for (char pixel : pixels)
            EXPECT_TRUE(keys.count(pixel)) << "row " << row << " uses undeclared '" << pixel << "'";
    }
    return image;
}

// Each picture has to be square at its declared size and use between 1 and 16 colours.
TEST(Icon, HasTheTwoDrawingsAndTheLargerPicturesOfAtMost16Colours)
{
    const IconTemplate* icon = FindIconTemplate(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);

    std::set<int> sizes;
    for (const IconImage& image : icon->images) {
        SCOPED_TRACE(image.size);
        sizes.insert(image.size);
        const XpmImage xpm = CheckXpm(image.xpm);
        EXPECT_EQ(xpm.width, image.size);
        EXPECT_EQ(xpm.height, image.size);
        EXPECT_GE(xpm.colours, 1);
        EXPECT_LE(xpm.colours, 16);
    }
    // 64 and 128 serve scaled screens: a 32-pixel icon at 200% or 250%.
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 64, 128}));
    // The set alone would accept a duplicated size, so the number of images is checked as well.
    EXPECT_EQ(icon->images.size(), 4u);
}

// The larger pictures are the 32-pixel drawing, each pixel a square of the
// same colour key, so a change of the drawing cannot leave them behind.
TEST(Icon, LargerPicturesRepeatThe32PixelDrawing)
{
    const IconTemplate* icon = FindIconTemplate(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    // If more than one image were 32 pixels, the last one would be taken.
    const IconImage* drawing = nullptr;
    for (const IconImage& image : icon->images) {
        if (image.size == 32)
            drawing = &image;
    }
    ASSERT_NE(drawing, nullptr);
    const int colours = CheckXpm(drawing->xpm).colours;
    for (const IconImage& image : icon->images) {
        if (image.size <= 32)
            continue;
        SCOPED_TRACE(image.size);
        // This is 2 for the 64-pixel picture and 4 for the 128-pixel one.
        const int factor = image.size / 32;
        ASSERT_EQ(CheckXpm(image.xpm).colours, colours);
        for (int i = 1; i <= colours; ++i)
            EXPECT_STREQ(image.xpm[i], drawing->xpm[i]) << "colour line " << i;
        for (int y = 0; y < image.size; ++y) {
            const std::string row = image.xpm[1 + colours + y];
            // Each pixel maps back by integer division; at factor 2, pixel (7, 5) must equal the
            // drawing's pixel (3, 2).
            const std::string source = drawing->xpm[1 + colours + y / factor];
            for (int x = 0; x < image.size; ++x) {
                if (row[x] != source[x / factor]) {
                    ADD_FAILURE() << "pixel " << x << ", " << y;
                    // Only the first differing pixel is reported, so a wrong picture does not
                    // flood the output with thousands of failures.
                    return;
                }
            }
        }
    }
}

}  // namespace
