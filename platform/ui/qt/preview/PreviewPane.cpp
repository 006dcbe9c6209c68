#include "PreviewPane.h"

#include "PreviewCanvas.h"
#include "PreviewResult.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 4;

}  // namespace

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_canvas = new PreviewCanvas(this);
    m_info = new QLabel(this);
    m_info->setTextFormat(Qt::PlainText);
    m_info->setFocusPolicy(Qt::NoFocus);
    m_info->setTextInteractionFlags(Qt::NoTextInteraction);
    // Two lines always, the name and the facts: the picture area keeps its
    // size whatever is shown, so a picture decoded ahead fits when it comes.
    m_info->setWordWrap(false);
    m_info->setFixedHeight(FactsHeight());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(m_canvas, 1);
    layout->addWidget(m_info);
}

int PreviewPane::FactsHeight() const
{
    return fontMetrics().lineSpacing() * 2 + 2;
}

void PreviewPane::SetFactsShown(bool shown)
{
    m_info->setVisible(shown);
}

void PreviewPane::ShowBlank()
{
    m_canvas->ShowBlank();
    m_canvas->setAccessibleName(QString());
    SetLines(QString(), QString());
}

void PreviewPane::ShowPending(const QString& name)
{
    m_canvas->ShowBlank();
    m_canvas->setAccessibleName(name);
    SetLines(name, QString());
}

void PreviewPane::Show(const QString& name, const PreviewResult& result)
{
    m_canvas->Show(result);
    m_canvas->setAccessibleName(name);
    SetLines(name, result.facts.join(QStringLiteral("  ·  ")));
}

QSize PreviewPane::DeviceBox() const
{
    return m_canvas->DeviceBox();
}

QString PreviewPane::InfoText() const
{
    return m_facts.isEmpty() ? m_name : m_name + u'\n' + m_facts;
}

void PreviewPane::SetLines(const QString& name, const QString& facts)
{
    m_name = name;
    m_facts = facts;
    // Read whole by a screen reader, however narrow the pane draws it.
    m_info->setAccessibleName(InfoText());
    Elide();
}

void PreviewPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Elide();
}

// A line longer than the pane ends in "…" rather than being cut mid-letter.
void PreviewPane::Elide()
{
    const QFontMetrics metrics = m_info->fontMetrics();
    const int width = std::max(0, m_info->width());
    const QString name = metrics.elidedText(m_name, Qt::ElideMiddle, width);
    const QString facts = metrics.elidedText(m_facts, Qt::ElideRight, width);
    m_info->setText(facts.isEmpty() ? name : name + u'\n' + facts);
}
