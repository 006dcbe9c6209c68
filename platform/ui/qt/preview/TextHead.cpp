#include "TextHead.h"

#include "TextForms.h"
#include "Utf8Sequence.h"

namespace {

// The longest UTF-8 sequence is four bytes, a Shift_JIS character two: a cut
// leaves at most three bytes of a character behind.
constexpr std::size_t kLongestCut = 3;

bool ReadsWhole(const std::string& text)
{
    return DisplayUtf8(text).find("\xEF\xBF\xBD") == std::string::npos;
}

void DropCutCharacter(std::string& head)
{
    // A UTF-8 text cut inside its last character: the bytes left would
    // otherwise read as a Latin-1 letter ("x\xE3" as "xã").
    for (std::size_t drop = 1; drop <= kLongestCut && drop < head.size(); ++drop) {
        const std::string shorter = head.substr(0, head.size() - drop);
        if (!IsValidUtf8(head) && IsValidUtf8(shorter)) {
            head = shorter;
            return;
        }
    }
    if (ReadsWhole(head))
        return;
    for (std::size_t drop = 1; drop <= kLongestCut && drop < head.size(); ++drop) {
        const std::string shorter = head.substr(0, head.size() - drop);
        if (ReadsWhole(shorter)) {
            head = shorter;
            return;
        }
    }
}

}  // namespace

QString ShownTextHead(std::string head, bool cut)
{
    if (cut)
        DropCutCharacter(head);
    QString shown = QString::fromStdString(DisplayUtf8(head));
    // A NUL would end the text where it is drawn.
    shown.replace(QChar(u'\0'), QChar(0xFFFD));
    return shown;
}
