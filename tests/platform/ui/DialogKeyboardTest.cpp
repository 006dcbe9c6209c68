// The dialog manager's keys on a small dialog of every kind of control,
// built by hand: Tab order, the default button, Escape, Alt+F4, F1 and the
// access keys of labels and group boxes.

#include "DialogKeyboard.h"
#include "RecordingDialog.h"
#include "ResourceTypes.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each id names one control of the template, and Widget() looks a control up by it, so every id
// here must be distinct.
constexpr int kName = 101;
constexpr int kKinds = 102;
constexpr int kOne = 103;
constexpr int kTwo = 104;
constexpr int kOk = 105;
constexpr int kCancel = 106;
constexpr int kDisabled = 107;
constexpr int kHidden = 108;

// Every control is a visible child; each entry ORs in only WS_TABSTOP, WS_GROUP or the
// default-button style it needs.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// In template order, which is the tab order.
const ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, u8"&Name:", 0, 0, 40, 8, kChild},
    {kName, ControlKind::Edit, u8"", 0, 10, 80, 12, kChild | WS_TABSTOP},
    {kKinds, ControlKind::GroupBox, u8"&Kind", 0, 30, 80, 40, kChild},
    {kOne, ControlKind::RadioButton, u8"one", 4, 40, 60, 10, kChild | WS_TABSTOP | WS_GROUP},
    {kTwo, ControlKind::RadioButton, u8"two", 4, 52, 60, 10, kChild},
    {kOk, ControlKind::PushButton, u8"OK", 0, 80, 40, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {kCancel, ControlKind::PushButton, u8"Cancel", 44, 80, 40, 14, kChild | WS_TABSTOP},
    {kDisabled, ControlKind::PushButton, u8"Off", 88, 80, 40, 14, kChild | WS_TABSTOP},
    {kHidden, ControlKind::Edit, u8"", 0, 100, 80, 12, kChild | WS_TABSTOP},
};
// These are indexes into kControls, not ids: EnterAfterFrame takes a position in the template.
// Inserting a row above the label or the group box shifts them.
constexpr std::size_t kLabelIndex = 0;
constexpr std::size_t kKindsIndex = 2;

// Maps a template kind to a Qt widget: check boxes share QRadioButton, list boxes share QLabel,
// and an edit drops the template text. If no case matches it falls through to nullptr.
QWidget* Build(const ControlTemplate& control, QWidget* window)
{
    // The u8 text is handed to fromUtf8 as plain char bytes.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(control.text));
    switch (control.kind) {
    case ControlKind::PushButton:
        return new QPushButton(text, window);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return new QRadioButton(text, window);
    case ControlKind::GroupBox:
        return new QGroupBox(text, window);
    case ControlKind::Edit:
        return new QLineEdit(window);
    case ControlKind::ListBox:
    case ControlKind::Static:
        return new QLabel(text, window);
    }
    return nullptr;
}

// One call of the keyboard's focus callback: the id it was asked to focus and the reason it
// passed. The defaulted == lets EXPECT_EQ compare whole vectors of moves.
struct Move {
    int id;
    Qt::FocusReason reason;
    bool operator==(const Move&) const = default;
};

// Lets gtest print a failing Move as "105 (reason 1)" rather than as raw bytes.
void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.id << " (reason " << move.reason << ")";
}

// The window shown and active, the focus on nothing yet.
class DialogKeyboardTest : public testing::Test {
protected:
    // Builds the widgets in template order so m_controls keeps the tab order. Clicks of push
    // buttons are logged by id, and kDisabled and kHidden are made the two controls Tab has to
    // pass over. The window must be active before any test sets the focus.
    void SetUp() override
    {
        for (const ControlTemplate& control : kControls) {
            QWidget* widget = Build(control, &m_window);
            // Every widget may take the focus as far as Qt is concerned, so any control the tests
            // expect to be skipped is skipped by the dialog keyboard, not by Qt's focus policy.
            widget->setFocusPolicy(Qt::StrongFocus);
            m_controls.push_back({&control, widget});
            // Only push buttons are connected; the id is captured by value because the loop
            // variable changes on each pass.
            if (auto* button = qobject_cast<QPushButton*>(widget))
                QObject::connect(button, &QPushButton::clicked, [this, id = control.id] { clicked.push_back(id); });
        }
        Widget(kDisabled)->setEnabled(false);
        Widget(kHidden)->hide();
        // The callback both records the move and really moves the focus. Each following
        // MoveTabFocus then starts from the control just reached.
        m_keyboard = std::make_unique<DialogKeyboard>(dialog, m_window, m_controls, [this](int id, Qt::FocusReason reason) {
            moves.push_back({id, reason});
            Widget(id)->setFocus(reason);
        });
        m_window.show();
        m_window.activateWindow();
        // A fatal failure here stops the test before its body runs, so no test sees a window that
        // never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Linear search over the built controls by template id; an id not in kControls gives nullptr.
    QWidget* Widget(int id)
    {
        for (const DialogControl& control : m_controls) {
            if (control.tmpl->id == id)
                return control.widget;
        }
        return nullptr;
    }

    // Sets the focus directly, not through the keyboard, then empties the record so that a row
    // starts with no moves.
    void Focus(int id)
    {
        Widget(id)->setFocus(Qt::OtherFocusReason);
        moves.clear();
    }

    // Hands the event straight to HandleKey rather than sending it to a widget. The bool is
    // whether the dialog keyboard consumed the key rather than leaving it to the focused control.
    bool Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return m_keyboard->HandleKey(event);
    }

    // Collects the command notes the keyboard raises, compared below with CommandNote strings.
    RecordingDialog dialog{IDD_MAIN_DIALOG};
    std::vector<Move> moves;
    std::vector<int> clicked;
    std::unique_ptr<DialogKeyboard> m_keyboard;

private:
    // The window is the parent of every built widget, so it owns them.
    QWidget m_window;
    std::vector<DialogControl> m_controls;
};

TEST_F(DialogKeyboardTest, TabGoesThroughTheEnabledVisibleTabStopsInTemplateOrder)
{
    struct Row {
        const char* label;
        int from;  // 0: no control has the focus
        bool next;
        std::vector<int> reached;
    };
    // The tab stops that are both enabled and visible are kName, kOne, kOk and kCancel, so a Tab
    // from kName goes kOne, kOk, kCancel and wraps back to kName. The kTwo row starts from a
    // control with no tab stop and still lands on kOk, the next stop after it in the template.
    const Row rows[] = {
        {"Tab from the edit, round past the disabled and the hidden", kName, true, {kOne, kOk, kCancel, kName}},
        {"Shift+Tab from the edit, round the other way", kName, false, {kCancel, kOk, kOne, kName}},
        {"Tab from a radio button without a tab stop", kTwo, true, {kOk}},
        {"Tab with no focus: the first tab stop", 0, true, {kName}},
        {"Shift+Tab with no focus: the last tab stop", 0, false, {kCancel}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // With no focus wanted, whatever widget holds the focus from an earlier row is cleared.
        if (row.from != 0)
            Focus(row.from);
        else if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        moves.clear();
        std::vector<Move> expected;
        for (const int id : row.reached) {
            // Each call starts where the previous one's callback left the focus, so reached lists
            // consecutive stops, not jumps from row.from.
            m_keyboard->MoveTabFocus(row.next);
            expected.push_back({id, row.next ? Qt::TabFocusReason : Qt::BacktabFocusReason});
        }
        EXPECT_EQ(moves, expected);
    }
}

// The label is skipped because it has no tab stop. Once kName is disabled, the group box, which
// has no tab stop either, is passed over as well, leaving kOne.
TEST_F(DialogKeyboardTest, FirstTabStopSkipsWhatCannotTakeTheFocus)
{
    EXPECT_EQ(m_keyboard->FirstTabStop(), kName);
    Widget(kName)->setEnabled(false);
    EXPECT_EQ(m_keyboard->FirstTabStop(), kOne);
}

TEST_F(DialogKeyboardTest, KeysOfTheDialogManager)
{
    struct Row {
        const char* label;
        int focus;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool handled;
        std::vector<int> clicked;
        std::vector<std::string> notes;
    };
    const std::vector<std::string> none;
    // Enter clicks the focused push button, and from any other control it clicks the
    // BS_DEFPUSHBUTTON one, kOk. Escape and Alt+F4 raise IDCANCEL as a note without clicking
    // kCancel, whose id is not IDCANCEL.
    const Row rows[] = {
        {"Enter in the edit: the default button", kName, Qt::Key_Return, Qt::NoModifier, true, {kOk}, none},
        {"Enter on a push button: that button", kCancel, Qt::Key_Return, Qt::NoModifier, true, {kCancel}, none},
        {"Enter on a radio button: the default button", kOne, Qt::Key_Return, Qt::NoModifier, true, {kOk}, none},
        {"keypad Enter", kName, Qt::Key_Enter, Qt::KeypadModifier, true, {kOk}, none},
        {"Shift+Enter", kName, Qt::Key_Return, Qt::ShiftModifier, true, {kOk}, none},
        {"Ctrl+Enter is the control's", kName, Qt::Key_Return, Qt::ControlModifier, false, {}, none},
        {"Escape: the Cancel command", kName, Qt::Key_Escape, Qt::NoModifier, true, {},
         {CommandNote(IDCANCEL, BN_CLICKED)}},
        {"Shift+Escape is the control's", kName, Qt::Key_Escape, Qt::ShiftModifier, false, {}, none},
        {"Alt+F4: close, which is Cancel by default", kName, Qt::Key_F4, Qt::AltModifier, true, {},
         {CommandNote(IDCANCEL, BN_CLICKED)}},
        {"F1: help", kName, Qt::Key_F1, Qt::NoModifier, true, {}, {CommandNote(ID_HELP, BN_CLICKED)}},
        {"a letter is the control's", kName, Qt::Key_A, Qt::NoModifier, false, {}, none},
        {"Tab is not a key of HandleKey (the window's focus chain calls MoveTabFocus)", kName, Qt::Key_Tab,
         Qt::NoModifier, false, {}, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Focus(row.focus);
        clicked.clear();
        dialog.notes.clear();
        // A false result means the key goes on to the focused control, as in the Ctrl+Enter,
        // Shift+Escape, letter and Tab rows.
        EXPECT_EQ(Press(row.key, row.modifiers), row.handled);
        EXPECT_EQ(clicked, row.clicked);
        EXPECT_EQ(dialog.notes, row.notes);
    }
}

// Enter is still consumed, but with the default button disabled nothing else is tried in its
// place.
TEST_F(DialogKeyboardTest, EnterWithTheDefaultButtonDisabledDoesNothing)
{
    Widget(kOk)->setEnabled(false);
    Focus(kName);
    EXPECT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(dialog.notes.empty()) << "no OK command either";
}

TEST_F(DialogKeyboardTest, AccessKeysEnterTheControlAfterTheLabelOrFrame)
{
    struct Row {
        const char* label;
        std::size_t index;
        int checked;         // 0: none
        bool radiosEnabled;
        int reached;
    };
    const Row rows[] = {
        {"the label: the edit after it", kLabelIndex, 0, true, kName},
        {"the frame, nothing checked: the first radio button", kKindsIndex, 0, true, kOne},
        {"the frame, the second checked: the checked one", kKindsIndex, kTwo, true, kTwo},
        {"the frame, its radio buttons disabled: the next that can take the focus", kKindsIndex, 0, false, kOk},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto* one = static_cast<QRadioButton*>(Widget(kOne));
        auto* two = static_cast<QRadioButton*>(Widget(kTwo));
        // Auto-exclusion is switched off while the row sets its check states and switched on again
        // afterwards.
        one->setAutoExclusive(false);
        one->setChecked(row.checked == kOne);
        two->setChecked(row.checked == kTwo);
        one->setAutoExclusive(true);
        one->setEnabled(row.radiosEnabled);
        two->setEnabled(row.radiosEnabled);
        // The focus starts on kCancel, away from the label and the frame, so the one move recorded
        // can only come from EnterAfterFrame.
        Focus(kCancel);
        m_keyboard->EnterAfterFrame(row.index);
        // In the last row both radio buttons are disabled, so the search goes past the frame's
        // buttons to kOk.
        EXPECT_EQ(moves, (std::vector<Move>{{row.reached, Qt::ShortcutFocusReason}}));
    }
}

// A template without a default push button: Enter is the OK command, which
// the dialog's table handles as its own.
TEST(DialogKeyboard, EnterWithoutADefaultButtonIsTheOkCommand)
{
    // No control carries BS_DEFPUSHBUTTON, so Enter has no button to click. The window is never
    // shown, and the callback ignores moves because only the note matters here.
    static const ControlTemplate controls[] = {
        {kName, ControlKind::Edit, u8"", 0, 0, 80, 12, kChild | WS_TABSTOP},
        {kCancel, ControlKind::PushButton, u8"Cancel", 0, 20, 40, 14, kChild | WS_TABSTOP},
    };
    QWidget window;
    std::vector<DialogControl> built;
    for (const ControlTemplate& control : controls)
        built.push_back({&control, Build(control, &window)});
    RecordingDialog dialog(IDD_MAIN_DIALOG);
    DialogKeyboard keyboard(dialog, window, built, [](int, Qt::FocusReason) {});
    EXPECT_TRUE(keyboard.HandleKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier)));
    EXPECT_EQ(dialog.notes, (std::vector<std::string>{CommandNote(IDOK, BN_CLICKED)}));
}

}  // namespace
